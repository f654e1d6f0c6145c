#pragma once

#include <string>

namespace orvex {

// What the badge page asks of the badge sprite sets: how many icon seasons
// there are, the last index of a season's background and icon sets, and the
// label (string id) of a season or sprite. The badge library answers; until
// one is set every bound is 0 and every label empty.
class DecalCatalogue {
public:
    virtual ~DecalCatalogue() = default;
    virtual int GetSeasonMax() const = 0;
    virtual int GetBackgroundMax(int season) const = 0;
    virtual int GetBackMax(int season) const = 0;
    virtual int GetFrontMax(int season) const = 0;
    virtual std::string GetBackgroundName(int season, int index) const = 0;
    virtual std::string GetIconName(int season, int index) const = 0;
    virtual std::string GetSeasonName(int season) const = 0;

    // The catalogue in use, or null. Cleared by the engine reset.
    static const DecalCatalogue* Current();
    static void SetCurrent(const DecalCatalogue* catalogue);
};

}  // namespace orvex
