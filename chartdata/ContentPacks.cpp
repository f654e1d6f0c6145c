/*
 * Sorts built-in charts into song packs by comparing each chart's tags with one fixed table. Shows
 * decides whether a pack lists a chart, and Shown and ShownRow build the visible list on it. Of
 * instead picks a single pack, so a chart with two pack tags is listed twice but filed once.
 */
#include "chartdata/ContentPacks.h"

#include <algorithm>

#include "chartdata/Chart.h"

namespace orvex {

namespace {

bool HasTag(const Chart& chart, const std::string& tag)
{
    return chart.Tags && std::find(chart.Tags->begin(), chart.Tags->end(), tag) != chart.Tags->end();
}

}  // namespace

const std::array<ContentPack, ContentPacks::PACK_COUNT>& ContentPacks::PackList()
{
    // Base and Custom pick rows by index, so BASE_PACK must stay at index 2 and CUSTOM_PACK last;
    // each position equals its row's index.
    static const std::array<ContentPack, PACK_COUNT> packs = {{
        {"PACK_NEON", "Neon Nights", 0},
        {"PACK_RETRO", "Retro Wave", 1},
        {BASE_PACK, "Orvex Originals", 2},
        {"PACK_TIDAL", "Tidal Currents", 3},
        {"PACK_ROCK", "Rock Anthems", 4},
        {"PACK_LATIN", "Latin Heat", 5},
        {"PACK_CLASSIC", "Classics Reworked", 6},
        {"PACK_ANIME", "Anime Openings", 7},
        {"PACK_HIPHOP", "Hip Hop Beats", 8},
        {"PACK_EDM", "Festival EDM", 9},
        {"PACK_HOLIDAY", "Holiday Special", 10},
        {CUSTOM_PACK, "Custom Songs", 11},
    }};
    return packs;
}

const ContentPack& ContentPacks::Base() { return PackList()[2]; }
const ContentPack& ContentPacks::Custom() { return PackList()[PACK_COUNT - 1]; }

bool ContentPacks::IsTagPack(const ContentPack& pack) { return pack.tag != BASE_PACK && pack.tag != CUSTOM_PACK; }

bool ContentPacks::InBasePack(const Chart& chart) { return chart.IsAdminOnly && Shows(Base(), chart); }

bool ContentPacks::Shows(const ContentPack& pack, const Chart& chart)
{
    if (IsTagPack(pack)) return HasTag(chart, pack.tag);
    if (pack.tag == CUSTOM_PACK) return HasTag(chart, CUSTOM_TEST_TAG);
    if (!chart.Tags) return true;
    // Only the base pack gets this far. A CUSTOMTEST chart belongs to the user's songs, so it is
    // kept out here.
    if (HasTag(chart, CUSTOM_TEST_TAG)) return false;
    for (const auto& other : PackList())
        if (IsTagPack(other) && HasTag(chart, other.tag)) return false;
    return true;
}

std::vector<ContentPack> ContentPacks::Shown(const std::vector<std::shared_ptr<Chart>>& builtIn)
{
    std::vector<ContentPack> shown;
    for (const auto& pack : PackList()) {
        if (pack.tag == CUSTOM_PACK) continue;
        const bool holds = std::any_of(builtIn.begin(), builtIn.end(), [&](const std::shared_ptr<Chart>& chart) {
            // Null charts count for no pack.
            return chart && Shows(pack, *chart);
        });
        if (holds) shown.push_back(pack);
    }
    shown.push_back(Custom());
    return shown;
}

// Rows close up over packs left out: if PACK_NEON shows nothing, PACK_RETRO has position 1 but row
// 0. A result of 0 can therefore mean the first row or not listed.
int ContentPacks::ShownRow(const ContentPack& pack, const std::vector<std::shared_ptr<Chart>>& builtIn)
{
    const std::vector<ContentPack> shown = Shown(builtIn);
    for (std::size_t row = 0; row < shown.size(); ++row)
        if (shown[row].tag == pack.tag) return static_cast<int>(row);
    return 0;
}

const ContentPack& ContentPacks::Of(const Chart& chart)
{
    // Tag packs are tried before CUSTOMTEST, so a chart tagged PACK_ROCK and CUSTOMTEST is filed
    // under PACK_ROCK, though both packs show it.
    for (const auto& pack : PackList())
        if (IsTagPack(pack) && HasTag(chart, pack.tag)) return pack;
    return HasTag(chart, CUSTOM_TEST_TAG) ? Custom() : Base();
}

}  // namespace orvex
