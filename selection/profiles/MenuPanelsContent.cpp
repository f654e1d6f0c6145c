/*
 * Builds the fixed content of the profiles and playlists panels in code, with no image files. The
 * rows and default profiles are plain tables tied by position: entry i of a profile's values picks
 * a value within row i, so reordering rows changes what the profiles mean. The sprites share one
 * painter, which calls a small function for each pixel. Each call builds its result anew.
 */
#include "selection/profiles/MenuPanelsContent.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <string>

namespace orvex::MenuPanelsContent {

namespace {

// The three lists run in parallel: entry i of each describes the same value, so they must have
// equal lengths.
SingleModifier Row(std::string name, std::vector<float> values, std::vector<std::string> valuesNames,
                   std::vector<std::string> valuesText)
{
    SingleModifier row;
    row.name = std::move(name);
    row.values = std::move(values);
    row.valuesNames = std::move(valuesNames);
    row.valuesText = std::move(valuesText);
    return row;
}

// The values are positions within the rows, not points. Both text and texture colours start white.
ModifiersProfile Profile(std::string name, std::vector<std::int32_t> values, GameplayType type, int icon,
                         const engine::Color& top, const engine::Color& bottom)
{
    ModifiersProfile profile;
    profile.Name = std::move(name);
    profile.ModIndexValue = std::move(values);
    profile.GameplayType = type;
    profile.SelectedIconIndex = icon;
    profile.GradientColor1 = top;
    profile.GradientColor2 = bottom;
    profile.TextColor = engine::Color::white;
    profile.TextureColor = engine::Color::white;
    return profile;
}

// The pixel function is a bare function pointer, so the lambdas passed in cannot capture; k is how
// the variant number reaches them. Apply follows the last SetPixel, since it is what uploads the
// pixels.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, int size,
                                        engine::Color (*pixel)(int x, int y, int n, int k), int k)
{
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->name = name;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texture->SetPixel(x, y, pixel(x, y, size, k));
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect{0, 0, static_cast<float>(size), static_cast<float>(size)});
}

}  // namespace

std::vector<SingleModifier> ModifierRows()
{
    // Shared by the plain switches, where position 0 is off and 1 is on. The walls row names its
    // own values because there 0 means the walls are on.
    const std::vector<std::string> offOn = {"modsValueOff", "modsValueOn"};
    // No-fail and walls off scale a note's points (their difference is the
    // factor); the others add points to it.
    return {
        Row("modsSpinModeLabel", {0, 0, 0, 0, 0},
            {"modsValueOff", "modsSpinQuarter", "modsSpinHalf", "modsSpinFull", "modsSpinPlus"},
            {"+0", "+0", "+0", "+0", "+0"}),
        Row("modsNoFailLabel", {1.0f, 0.5f}, offOn, {"x1", "x0.5"}),
        Row("modsObstaclesLabel", {0.0f, 0.25f}, {"modsWallsOn", "modsWallsOff"}, {"x1", "x0.75"}),
        Row("modsHoloLabel", {0, 0}, offOn, {"+0", "+0"}),
        Row("modsSpeedLabel", {0, 50, 100, 150, 200},
            {"modsSpeedNormal", "modsSpeedFast", "modsSpeedFaster", "modsSpeedFastest", "modsSpeedTop"},
            {"+0", "+50", "+100", "+150", "+200"}),
        Row("modsRainbowLabel", {0, 100}, offOn, {"+0", "+100"}),
        Row("modsSuddenDeathLabel", {0, 200}, offOn, {"+0", "+200"}),
        Row("modsNoteSizeLabel", {0, 50, 50}, {"modsSizeNormal", "modsSizeSmall", "modsSizeBig"}, {"+0", "+50", "-50"}),
        Row("modsVanishLabel", {0, 150}, offOn, {"+0", "+150"}),
        Row("modsSpinStyleLabel", {0, 50, 100}, {"modsStyleMild", "modsStyleStyled", "modsStyleWild"},
            {"+0", "+50", "+100"}),
        Row("modsSpiralModeLabel", {0, 0, 0, 0}, {"modsValueOff", "modsStyleMild", "modsStyleStyled", "modsStyleWild"},
            {"+0", "+0", "+0", "+0"}),
    };
}

std::vector<ModifiersProfile> DefaultProfiles()
{
    // Expert, traced through the rows: position 4 is speed at 1 (+50), position 6 sudden death at
    // 1 (+200), position 7 note size at 1, small (+50). Relaxed differs from Standard in its
    // values by no-fail alone, and Force by its gameplay type alone.
    return {
        Profile("Standard", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, GameplayType::RHYTHM, 1, {0.0f, 0.87f, 1.0f, 1.0f},
                {0.0f, 0.5f, 0.9f, 1.0f}),
        Profile("Relaxed", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, GameplayType::RHYTHM, 2, {0.3f, 0.9f, 0.4f, 1.0f},
                {0.1f, 0.6f, 0.3f, 1.0f}),
        Profile("Expert", {0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0}, GameplayType::RHYTHM, 3, {1.0f, 0.3f, 0.2f, 1.0f},
                {0.6f, 0.0f, 0.2f, 1.0f}),
        Profile("Force", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, GameplayType::FORCE, 4, {1.0f, 0.6f, 0.0f, 1.0f},
                {1.0f, 0.9f, 0.0f, 1.0f}),
    };
}

std::vector<std::shared_ptr<engine::Sprite>> CoverTextures()
{
    // Texture 0 is plain; the others are stripes, checks and dots of growing size.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int k = 0; k < 11; ++k)
        sprites.push_back(Picture(
            "CoverTexture_" + std::to_string(k), 16,
            [](int x, int y, int, int kind) {
                if (kind == 0) return engine::Color::white;
                // Kinds 1 to 3 give stripes 2 to 4 pixels wide, 4 to 7 checks of 1 to 4, and 8 to
                // 10 single dots every 3 to 5 pixels. For kind 2 the step is 3, so columns 0 to 2
                // are white and 3 to 5 clear.
                const int step = 1 + kind % 4;
                const bool on = kind < 4   ? (x / step) % 2 == 0
                                : kind < 8 ? ((x / step) + (y / step)) % 2 == 0
                                           : (x % (step + 2) == 0 && y % (step + 2) == 0);
                // Clear pixels keep white as their colour, so smoothing towards a lit neighbour
                // fades the alpha without a dark rim.
                return on ? engine::Color::white : engine::Color{1, 1, 1, 0};
            },
            k));
    return sprites;
}

std::vector<std::shared_ptr<engine::Sprite>> CoverIcons()
{
    // Icon 0 stands for the initial and draws nothing; the others are marks
    // of their own shape on an 8 × 8 grid.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int k = 0; k < 21; ++k)
        sprites.push_back(Picture(
            "CoverIcon_" + std::to_string(k), 8,
            [](int x, int y, int n, int kind) {
                if (kind == 0) return engine::Color{1, 1, 1, 0};
                // An ellipse around pixel (4, 4), with kind % 5 + 1 weighing x and kind / 5 + 1
                // weighing y against a limit of 24. Kind 1 is narrow, since 2 * dx * dx must stay
                // below 24; kind 20 is flat, with 5 * dy * dy allowing at most two rows either
                // way.
                const int dx = x - n / 2, dy = y - n / 2;
                const bool on = (dx * dx * (kind % 5 + 1) + dy * dy * (kind / 5 + 1)) < 3 * n;
                return on ? engine::Color::white : engine::Color{1, 1, 1, 0};
            },
            k));
    return sprites;
}

std::shared_ptr<engine::Sprite> PickerColours()
{
    auto sprite = Picture(
        "PickerColours", 64,
        [](int x, int y, int n, int) {
            // Hue divides by n, so the last column is 63/64 and red is not repeated at the right
            // edge. Saturation divides by n - 1, so the top row reaches exactly 1.
            const float hue = static_cast<float>(x) / static_cast<float>(n);
            const float saturation = static_cast<float>(y) / static_cast<float>(n - 1);
            engine::Color c = engine::Color::HSVToRGB(hue, saturation, 1.0f, false);
            c.a = 1.0f;
            return c;
        },
        0);
    // With repeat wrapping, a smoothed sample at the top edge would mix in the white bottom row.
    sprite->texture()->wrapMode = engine::TextureWrapMode::Clamp;
    return sprite;
}

}  // namespace orvex::MenuPanelsContent
