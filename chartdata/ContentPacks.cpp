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

bool ContentPacks::InBasePack(const Chart& chart)
{
    if (!chart.IsAdminOnly) return false;
    if (!chart.Tags) return true;
    if (HasTag(chart, CUSTOM_TEST_TAG)) return false;
    for (const auto& pack : PackList())
        if (IsTagPack(pack) && HasTag(chart, pack.tag)) return false;
    return true;
}

const ContentPack& ContentPacks::Of(const Chart& chart)
{
    for (const auto& pack : PackList())
        if (IsTagPack(pack) && HasTag(chart, pack.tag)) return pack;
    return HasTag(chart, CUSTOM_TEST_TAG) ? Custom() : Base();
}

}  // namespace orvex
