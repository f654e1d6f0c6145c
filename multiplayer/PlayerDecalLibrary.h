#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex {

// One sprite of a badge set, with the name the badge editor shows.
struct PlayerDecalSprite {
    std::shared_ptr<engine::Sprite> Sprite;
    std::string Label;
};

// One season of badge sprites.
struct PlayerDecalSet {
    std::vector<PlayerDecalSprite> DecalSet;
    std::string Label;
};

// The badge sprites of the menu scene and the user's own badge image. A
// badge record names its sprites by season and index only; every look-up
// clamps both (season first), so an old or foreign record still draws.
class PlayerDecalLibrary : public engine::Behaviour {
public:
    // The current library: the last one created; none once it is destroyed.
    static inline PlayerDecalLibrary* s_instance = nullptr;

    // Raised once the user's image has become a sprite.
    engine::Event<> OnCustomDecalLoad;

    // Scene data: backgrounds and icons (back and front share the icons), one set a season.
    std::vector<PlayerDecalSet> backgroundSet;
    std::vector<PlayerDecalSet> iconSet;

    std::string m_TextureName = "CustomDecal.*";
    static constexpr const char* root_path = "/CustomDecal/";
    // The folder looked in for the user's image, made when the library is created.
    std::string customPathSB;
    std::shared_ptr<engine::Sprite> customDecal;

    static std::shared_ptr<engine::Sprite> GetBackground(int season, int icon);
    static std::shared_ptr<engine::Sprite> GetBackIcon(int season, int icon);
    static std::shared_ptr<engine::Sprite> GetFrontIcon(int season, int icon);
    static std::string GetBackgroundName(int season, int icon);
    static std::string GetIconName(int season, int icon);
    static std::string GetSeasonName(int season);
    // The highest index of a season's entries.
    static int GetBackgroundMax(int season);
    static int GetFrontMax(int season);
    static int GetBackMax(int season) { return GetFrontMax(season); }
    // The number of seasons (not the highest index: the badge editor takes one off).
    static int GetSeasonMax();
    static std::shared_ptr<engine::Sprite> GetCustomDecal();

    // The user's image is loaded and may stand for the badge; false again
    // once a library is destroyed.
    static bool CustomDecalIsLoaded() { return s_customDecalIsLoaded; }
    static void SetCustomDecalIsLoaded(bool loaded);

    // The sets we ship: "decals/decals.json" of the packaged content, each
    // sprite drawn from its shape there. Empty sets when the file is missing.
    void LoadBuiltInSets();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine GetCustomDecalTexture(std::string path);

    static inline bool s_customDecalIsLoaded = false;
};

}  // namespace orvex
