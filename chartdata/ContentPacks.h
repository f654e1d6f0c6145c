#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

struct Chart;

// A song pack of the selection screen's pack list.
struct ContentPack {
    std::string tag;          // the PackModel filterName that selects its songs
    std::string displayName;  // its name in the "song_selected" analytics event
    int position = 0;         // its place in the pack list
};

// The one table of song packs, content data of the built-in songs: the pack
// list in display order, nine packs a page. The song list shows a pack's
// songs by its tag, and direct play files a built-in song under the pack
// that shows it, so a later visit to the list finds the song where it went.
class ContentPacks {
public:
    static constexpr const char* BASE_PACK = "KELDORINE";         // built-in songs of no other pack
    static constexpr const char* CUSTOM_PACK = "CUSTOMSONGS";     // the user's songs
    static constexpr const char* CUSTOM_TEST_TAG = "CUSTOMTEST";  // a built-in song listed with the user's
    static constexpr std::size_t PACK_COUNT = 12;

    static const std::array<ContentPack, PACK_COUNT>& PackList();
    static const ContentPack& Base();
    static const ContentPack& Custom();
    // A pack of its own tag (neither the base pack nor the user's songs).
    static bool IsTagPack(const ContentPack& pack);
    // A built-in chart with no tag list, or whose tags name no tag pack and
    // not CUSTOMTEST.
    static bool InBasePack(const Chart& chart);
    // The pack a built-in chart is filed under: the first tag pack in list
    // order whose tag it carries, else the user's songs for CUSTOMTEST, else
    // the base pack.
    static const ContentPack& Of(const Chart& chart);

    // Whether the song list of `pack` would show the built-in `chart`: the
    // tag packs every chart carrying their tag, the base pack the charts of
    // no tag pack, the user's songs the CUSTOMTEST charts.
    static bool Shows(const ContentPack& pack, const Chart& chart);
    // The packs the song panel lists, in list order: every pack that shows
    // one of `builtIn`, then the user's songs, always last (their home, and
    // the random pick weighs the last pack by the user's songs). A pack with
    // nothing to show would only lead a player, or the random key, to an
    // empty list.
    static std::vector<ContentPack> Shown(const std::vector<std::shared_ptr<Chart>>& builtIn);
    // `pack`'s row in `Shown(builtIn)`; 0 when it is not listed.
    static int ShownRow(const ContentPack& pack, const std::vector<std::shared_ptr<Chart>>& builtIn);
};

}  // namespace orvex
