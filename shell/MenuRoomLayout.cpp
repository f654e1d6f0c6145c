#include "shell/MenuRoomLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/Slider3D.h"
#include "selection/colour/ColorPicker.h"
#include "selection/menu/SongSelectionManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace orvex {

namespace {

using engine::GameObject;
using engine::Vector3;

// The panels stand this far before the player's spot, their centre at chest height.
const Vector3 PANEL_CENTRE(0.0f, 1.4f, 2.0f);
constexpr float KEY_GAP = 0.04f;
// The top of the practice panel's key rows on the song panel, below the difficulty row.
constexpr float PRACTICE_KEYS_TOP = -0.3f;
constexpr float PANEL_LEFT = MENU_PANEL_LEFT, PANEL_RIGHT = MENU_PANEL_RIGHT, PANEL_TOP = MENU_PANEL_TOP;

bool IsKey(GameObject* object) { return object->GetComponent<engine::Interactable>() != nullptr; }
bool IsCanvas(GameObject* object) { return object->GetComponent<engine::Canvas>() != nullptr; }

GameObject* ChildNamed(GameObject* parent, const std::string& name)
{
    engine::Transform* t = parent->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

// Keys shown only while another is hidden stand in that one's place: the
// list header's back key over a favourites or search list, its picture key
// over a pack or playlist.
struct SharedSpot {
    const char* key;
    const char* standsFor;
};
constexpr SharedSpot SHARED_SPOTS[] = {{"HeaderBack", "ShowPackInfo"}};

bool StandsInAnothersPlace(GameObject* key)
{
    for (const SharedSpot& spot : SHARED_SPOTS)
        if (key->name() == spot.key) return true;
    return false;
}

// Lays the keys among `container`'s children in rows from (left, top), a
// row ending where the next key would pass `right`; a key that takes turns
// with another gets that one's spot.
void RowsOfKeys(GameObject* container, float left, float top, float right)
{
    if (!container) return;
    float x = left, y = top, rowHeight = 0.0f;
    engine::Transform* t = container->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        GameObject* key = t->GetChild(i)->gameObject();
        if (!IsKey(key) || StandsInAnothersPlace(key)) continue;
        const auto* rect = key->GetComponent<engine::RectTransform>();
        const float w = rect ? rect->sizeDelta.x : 0.3f, h = rect ? rect->sizeDelta.y : 0.1f;
        if (x > left && x + w > right) {
            x = left;
            y -= rowHeight + KEY_GAP;
            rowHeight = 0.0f;
        }
        key->transform()->SetLocalPosition(Vector3(x + w * 0.5f, y - h * 0.5f, 0.0f));
        x += w + KEY_GAP;
        rowHeight = std::max(rowHeight, h);
    }
    for (const SharedSpot& spot : SHARED_SPOTS) {
        GameObject* key = ChildNamed(container, spot.key);
        GameObject* other = ChildNamed(container, spot.standsFor);
        if (key && other) key->transform()->SetLocalPosition(other->transform()->localPosition());
    }
}

// A control of the practice panel made a face the laser finds and a player
// reads: its rect, a dark face, and for a key its name on it.
void Face(GameObject* control, const Vector3& at, engine::Vector2 size, const char* name = nullptr)
{
    if (!control) return;
    control->transform()->SetLocalPosition(at);
    engine::RectTransform::Of(control)->sizeDelta = size;
    if (!control->GetComponent<engine::Image>())
        control->AddComponent<engine::Image>()->setColor(engine::Color(0.22f, 0.24f, 0.3f, 1.0f));
    if (!name || ChildNamed(control, "Label")) return;
    GameObject* label = GameObject::CreateChild(control, "Label");
    engine::RectTransform::Of(label)->sizeDelta = {size.x - 0.02f, size.y - 0.01f};
    auto* text = label->AddComponent<engine::Text>();
    text->fitToRect = true;
    text->alignment = engine::TextAlignment::Center;
    text->setText(name);
}

void ReadOut(GameObject* settings, const char* name, const Vector3& at, float width)
{
    GameObject* readout = ChildNamed(settings, name);
    if (!readout) return;
    readout->transform()->SetLocalPosition(at);
    engine::RectTransform::Of(readout)->sizeDelta = {width, 0.04f};
    if (auto* text = readout->GetComponent<engine::Text>()) {
        text->fitToRect = true;
        text->alignment = engine::TextAlignment::Left;
    }
}

// The practice panel on the song panel, above its play and cancel keys: the
// start and the loop's end, each a track the laser sets where it points,
// with the hand's handle running just under it and its time beside it;
// then the preview, slower, faster and loop keys with the speed and the
// loop's state. The resume slider is the pause menu's, not the song panel's.
void LayOutPracticeSettings(GameObject* settings, float left)
{
    constexpr float TRACK = 0.6f, TRACK_HEIGHT = 0.04f, HANDLE = 0.04f, HANDLE_BELOW = 0.045f, NEAR = -0.02f;
    constexpr float READ_LEFT = TRACK + 0.03f, READ_WIDTH = 0.26f;
    const float trackMiddle = left + TRACK * 0.5f;
    struct Row {
        const char* slider;
        const char* handle;
        const char* time;
        float y;
    };
    for (const Row& row : {Row{"Start Slider", "Start Slider 3D", "Start Time", PRACTICE_KEYS_TOP + 0.27f},
                           Row{"Loop Slider", "Loop Slider 3D", "Loop Time", PRACTICE_KEYS_TOP + 0.17f}}) {
        Face(ChildNamed(settings, row.slider), Vector3(trackMiddle, row.y, 0.0f), {TRACK, TRACK_HEIGHT});
        ReadOut(settings, row.time, Vector3(left + READ_LEFT + READ_WIDTH * 0.5f, row.y, 0.0f), READ_WIDTH);
        if (GameObject* handle = ChildNamed(settings, row.handle)) {
            auto* slider = handle->GetComponent<engine::Slider3D>();
            const float y = row.y - HANDLE_BELOW;
            if (slider) {
                slider->minimumPosition = Vector3(left, y, NEAR);
                slider->maximumPosition = Vector3(left + TRACK, y, NEAR);
                slider->SetValue(slider->GetValue());
            }
            if (auto* box = handle->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(HANDLE, HANDLE, HANDLE));
        }
    }
    ReadOut(settings, "Loop Zone", Vector3(left + READ_LEFT + READ_WIDTH * 1.5f, PRACTICE_KEYS_TOP + 0.17f, 0.0f),
            READ_WIDTH);
    for (const char* name : {"Resume Slider", "Resume Slider 3D", "Resume Time"})
        if (GameObject* part = ChildNamed(settings, name)) part->SetActive(false);
    constexpr float KEY = 0.16f, KEY_HEIGHT = 0.07f, GAP = 0.02f, KEYS_Y = PRACTICE_KEYS_TOP + 0.07f;
    float x = left;
    for (const auto& [name, text] : {std::pair{"Preview", "Preview"}, std::pair{"Slower", "Slower"},
                                     std::pair{"Faster", "Faster"}, std::pair{"Loop Switch", "Loop"}}) {
        Face(ChildNamed(settings, name), Vector3(x + KEY * 0.5f, KEYS_Y, 0.0f), {KEY, KEY_HEIGHT}, text);
        x += KEY + GAP;
    }
    ReadOut(settings, "Play Speed", Vector3(x + GAP + READ_WIDTH * 0.5f, KEYS_Y, 0.0f), READ_WIDTH);
    // The panel's keys are the laser's by their colliders; these widgets by
    // their faces, so the controls stand on a board of their own that the
    // laser's widget ray reads: from the tracks' top to the keys' foot.
    if (!settings->GetComponent<engine::Canvas>()) {
        settings->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
        settings->AddComponent<engine::GraphicRaycaster>();
    }
    constexpr float TOP = PRACTICE_KEYS_TOP + 0.27f + TRACK_HEIGHT, BOTTOM = KEYS_Y - KEY_HEIGHT;
    const float boardLeft = left - GAP, boardRight = PANEL_RIGHT;
    auto* board = engine::RectTransform::Of(settings);
    board->sizeDelta = {boardRight - boardLeft, TOP - BOTTOM};
    board->pivot = {-boardLeft / (boardRight - boardLeft), -BOTTOM / (TOP - BOTTOM)};
}

// Every canvas with no canvas above it stands before the player; every
// object that holds keys lays them out in rows over the whole panel.
void LayOutTree(GameObject* object, bool underCanvas, GameObject* keepAsIs)
{
    if (object == keepAsIs) return;
    // A colour picker keeps its own parts where its widget puts them (its
    // keys beside its colour image); only the picker as a whole is placed.
    if (object->GetComponent<Utils::ColorPicker>()) return;
    const bool canvas = IsCanvas(object);
    if (canvas && !underCanvas) object->transform()->SetPosition(PANEL_CENTRE);
    RowsOfKeys(object, PANEL_LEFT, PANEL_TOP, PANEL_RIGHT);
    engine::Transform* t = object->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (!IsKey(child)) LayOutTree(child, underCanvas || canvas, keepAsIs);
    }
}

// Grows `bounds` (in `panel`'s plane) by every rect below `object` that the
// panel itself holds; a canvas below it is a board of its own and holds its own.
void GrowByRects(const engine::Transform& panel, GameObject* object, engine::Rect& bounds)
{
    if (const auto* rect = object->GetComponent<engine::RectTransform>()) {
        const engine::Rect r = rect->rect();
        for (const Vector3& corner : {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f)}) {
            const Vector3 p = panel.InverseTransformPoint(object->transform()->TransformPoint(corner));
            const float x0 = std::min(bounds.xMin(), p.x), x1 = std::max(bounds.xMax(), p.x);
            const float y0 = std::min(bounds.yMin(), p.y), y1 = std::max(bounds.yMax(), p.y);
            bounds = engine::Rect(x0, y0, x1 - x0, y1 - y0);
        }
    }
    if (IsCanvas(object) && object->transform() != &panel) return;
    engine::Transform* t = object->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) GrowByRects(panel, t->GetChild(i)->gameObject(), bounds);
}

// The song panel's columns (packs, play modes, the board) stand beside its
// middle; its rect grows to hold them, about its own centre so that nothing
// moves, and the panel's picture shows them where the player sees them.
void HoldWhatThePanelShows(GameObject* panel)
{
    engine::Rect bounds = engine::RectTransform::Of(panel)->rect();
    GrowByRects(*panel->transform(), panel, bounds);
    auto* rect = engine::RectTransform::Of(panel);
    const float halfWidth = std::max(std::abs(bounds.xMin()), std::abs(bounds.xMax()));
    const float halfHeight = std::max(std::abs(bounds.yMin()), std::abs(bounds.yMax()));
    rect->sizeDelta = {2.0f * halfWidth, 2.0f * halfHeight};
}

void LayOutSongPanel(SongSelectionManager& menu)
{
    GameObject* panel = menu.songSelectionPanel;
    if (!panel) return;
    // The list on the left, its top row at the panel's top.
    if (GameObject* list = ChildNamed(panel, "SongList")) {
        list->transform()->SetLocalPosition(Vector3(PANEL_LEFT, PANEL_TOP, 0.0f));
        list->transform()->SetLocalScale(Vector3(SONG_LIST_SCALE, SONG_LIST_SCALE, SONG_LIST_SCALE));
        if (auto* recycled = list->GetComponent<engine::RecycledList>()) recycled->crossCellSize = SONG_CELL_WIDTH;
        // Its board is a page of cells, from its top left corner, as the cells stand.
        auto* rect = engine::RectTransform::Of(list);
        rect->pivot = {0.0f, 1.0f};
        rect->sizeDelta = {SONG_CELL_WIDTH, SONG_CELL_HEIGHT * static_cast<float>(SONG_CELLS_A_PAGE)};
    }
    const float keysLeft = PANEL_LEFT + SONG_CELL_WIDTH * SONG_LIST_SCALE + 0.1f;
    RowsOfKeys(panel, keysLeft, PANEL_TOP, PANEL_RIGHT);
    if (GameObject* row = menu.difficultyRow) {
        row->transform()->SetLocalPosition(Vector3(0.0f, -0.1f, 0.0f));
        RowsOfKeys(row, keysLeft, 0.0f, PANEL_RIGHT);
    }
    // The practice panel's keys stand under the keys it hides (the difficulty
    // row, play and practice), clear of the ones that stay.
    if (GameObject* practice = menu.practicePanel) {
        practice->transform()->SetLocalPosition(Vector3::zero);
        RowsOfKeys(practice, keysLeft, PRACTICE_KEYS_TOP, PANEL_RIGHT);
        if (GameObject* settings = ChildNamed(practice, "Practice Settings"))
            LayOutPracticeSettings(settings, keysLeft);
    }
    // The play modes, preview volume and stage keys: a column beside the panel's right edge.
    if (GameObject* column = ChildNamed(panel, "ModesRow")) {
        column->transform()->SetLocalPosition(Vector3(PANEL_RIGHT + 0.1f, 0.0f, 0.0f));
        RowsOfKeys(column, 0.0f, PANEL_TOP, 0.7f);
    }
    // The song's lines under the list, with the preview's volume, the stage
    // and the background state, each in a line's rect as wide as the list.
    constexpr float LINE_HEIGHT = 0.04f;
    const float linesTop =
        PANEL_TOP - SONG_CELL_HEIGHT * SONG_LIST_SCALE * static_cast<float>(SONG_CELLS_A_PAGE) - 0.03f;
    float lineY = linesTop;
    const auto line = [&](GameObject* label) {
        if (!label) return;
        label->transform()->SetLocalPosition(Vector3(PANEL_LEFT + 0.3f, lineY, 0.0f));
        if (auto* rect = label->GetComponent<engine::RectTransform>()) rect->sizeDelta = {0.6f, LINE_HEIGHT};
        lineY -= LINE_HEIGHT;
    };
    if (GameObject* info = ChildNamed(panel, "SongInfoPanel")) {
        info->transform()->SetLocalPosition(Vector3::zero);
        engine::Transform* t = info->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i) line(t->GetChild(i)->gameObject());
    }
    // The open pack's information takes the song's lines' place (they hide
    // while it shows): its name, description and totals, then its non-stop
    // keys, all under the list and clear of its cells.
    const float afterSongLines = lineY;
    if (GameObject* pack = menu.packInfoPanel) {
        pack->transform()->SetLocalPosition(Vector3::zero);
        lineY = linesTop;
        for (const char* name : {"Title", "Description", "TotalSongs", "TotalDuration"}) line(ChildNamed(pack, name));
        RowsOfKeys(pack, PANEL_LEFT, lineY - 0.01f, keysLeft);
        lineY = afterSongLines;
    }
    for (const char* name : {"StagePreview", "PreviewVolume", "StageBackground"}) line(ChildNamed(panel, name));
    // The board under the difficulty keys, its song line across their width.
    if (GameObject* board = ChildNamed(panel, "[LeaderboardPanel]")) {
        board->transform()->SetLocalPosition(Vector3((keysLeft + PANEL_RIGHT) * 0.5f, -0.42f, 0.0f));
        if (GameObject* title = ChildNamed(board, "SongTitle")) {
            engine::RectTransform::Of(title)->sizeDelta = {PANEL_RIGHT - keysLeft, 0.12f};
            if (auto* text = title->GetComponent<engine::Text>()) {
                text->fitToRect = true;
                text->alignment = engine::TextAlignment::Center;
            }
        }
    }
    // An empty list says so in the list's place, across its width.
    if (GameObject* empty = ChildNamed(panel, "NoSongsFound")) {
        const float listWidth = SONG_CELL_WIDTH * SONG_LIST_SCALE;
        empty->transform()->SetLocalPosition(Vector3(PANEL_LEFT + listWidth * 0.5f, PANEL_TOP - 0.1f, 0.0f));
        if (GameObject* text = ChildNamed(empty, "Text")) {
            text->transform()->SetLocalPosition(Vector3::zero);
            if (auto* rect = text->GetComponent<engine::RectTransform>()) rect->sizeDelta = {listWidth, 0.12f};
        }
    }
    if (GameObject* descriptions = ChildNamed(panel, "ModeDescriptions"))
        descriptions->transform()->SetLocalPosition(Vector3(PANEL_RIGHT + 0.45f, -0.1f, 0.0f));
    // The sort and filter panel stands beside the left edge, beyond the pack
    // pages' column, its keys in rows over its width.
    if (GameObject* sort = ChildNamed(panel, "SortFilterPanel"))
        sort->transform()->SetLocalPosition(Vector3(2.0f * PANEL_LEFT - 0.6f, 0.0f, 0.0f));
    // The board panel stands beyond the play mode column and the modifiers
    // panel beside it, its keys along its top.
    if (GameObject* board = ChildNamed(panel, "[LeaderboardPanel]"))
        board->transform()->SetLocalPosition(Vector3(2.0f * PANEL_RIGHT + 1.9f, 0.0f, 0.0f));
    if (GameObject* anchor = menu.searchKeyboardAnchorDisplay)
        anchor->transform()->SetLocalPosition(Vector3(0.0f, -0.5f, -0.3f));
}

// The tutorial panel as a page: its back key, the title and what the
// tutorials are, then each tutorial's key with what its song teaches beside it.
void LayOutTutorialPanel(SongSelectionManager& menu)
{
    GameObject* panel = menu.playableTutorialPanel;
    if (!panel) return;
    const auto text = [panel](const char* name, float y, engine::Vector2 size, float x,
                              engine::TextAlignment alignment = engine::TextAlignment::Center) {
        GameObject* object = ChildNamed(panel, name);
        if (!object) return;
        object->transform()->SetLocalPosition(Vector3(x, y, 0.0f));
        if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
        if (auto* label = object->GetComponent<engine::Text>()) label->alignment = alignment;
    };
    constexpr float WIDTH = PANEL_RIGHT - PANEL_LEFT;
    text("Title", 0.33f, {WIDTH, 0.1f}, 0.0f);
    text("Text", 0.22f, {WIDTH, 0.08f}, 0.0f);
    constexpr float KEY_WIDTH = 0.3f, ROW = 0.16f, FIRST_ROW = 0.05f;
    constexpr float CAPTION_LEFT = PANEL_LEFT + KEY_WIDTH + KEY_GAP, CAPTION_WIDTH = PANEL_RIGHT - CAPTION_LEFT;
    const std::pair<const char*, const char*> rows[] = {{"PlayTutorialBasic", "tutorialPanelBasic"},
                                                        {"PlayTutorialRhythm", "tutorialPanelRhythm"},
                                                        {"PlayTutorialForce", "tutorialPanelForce"}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const float y = FIRST_ROW - ROW * static_cast<float>(i);
        if (GameObject* key = ChildNamed(panel, rows[i].first))
            key->transform()->SetLocalPosition(Vector3(PANEL_LEFT + KEY_WIDTH * 0.5f, y, 0.0f));
        text(rows[i].second, y, {CAPTION_WIDTH, 0.1f}, CAPTION_LEFT + CAPTION_WIDTH * 0.5f,
             engine::TextAlignment::Left);
    }
}

// The stage panel: under its keys, each switch's state under its key, then
// the stage's name and its place among the stages.
void LayOutStagePanel(SongSelectionManager& menu)
{
    GameObject* panel = menu.stageSelectionPanel;
    if (!panel) return;
    const auto place = [panel](const char* name, const Vector3& at, engine::Vector2 size) {
        GameObject* object = ChildNamed(panel, name);
        if (!object) return;
        object->transform()->SetLocalPosition(at);
        if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
    };
    const std::pair<const char*, const char*> states[] = {{"RandomState", "ToggleRandomBG"},
                                                          {"MovingState", "ToggleStaticBG"}};
    float below = PANEL_TOP;
    for (const auto& [label, keyName] : states) {
        GameObject* key = ChildNamed(panel, keyName);
        const auto* rect = key ? key->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const Vector3 at = key->transform()->localPosition();
        const float y = at.y - rect->sizeDelta.y * 0.5f - 0.035f;
        place(label, Vector3(at.x, y, 0.0f), {rect->sizeDelta.x, 0.05f});
        below = std::min(below, y - 0.025f);
    }
    place("StageName", Vector3(0.0f, below - 0.1f, 0.0f), {PANEL_RIGHT - PANEL_LEFT, 0.1f});
    place("StageCount", Vector3(0.0f, below - 0.2f, 0.0f), {0.6f, 0.06f});
}

}  // namespace

void LayOutMenuRoom(GameObject* root, SongSelectionManager* menu, GameObject* keepAsIs)
{
    if (!root) return;
    LayOutTree(root, false, keepAsIs);
    if (menu) LayOutSongPanel(*menu);
    if (menu) LayOutTutorialPanel(*menu);
    if (menu) LayOutStagePanel(*menu);
}

void HoldWhatTheSongPanelShows(SongSelectionManager& menu)
{
    if (menu.songSelectionPanel) HoldWhatThePanelShows(menu.songSelectionPanel);
}

void HoldWhatThePanelShowsOf(GameObject* panel, GameObject* part)
{
    if (!panel || !part) return;
    engine::Rect bounds = engine::RectTransform::Of(panel)->rect();
    GrowByRects(*panel->transform(), part, bounds);
    const float halfWidth = std::max(std::abs(bounds.xMin()), std::abs(bounds.xMax()));
    const float halfHeight = std::max(std::abs(bounds.yMin()), std::abs(bounds.yMax()));
    engine::RectTransform::Of(panel)->sizeDelta = {2.0f * halfWidth, 2.0f * halfHeight};
}

void LayOutKeyRows(GameObject* container, float left, float top, float right)
{
    RowsOfKeys(container, left, top, right);
}

void LayOutKeyboard(GameObject* wrapper)
{
    if (!wrapper) return;
    constexpr float left = -0.7f, right = 0.7f;
    if (GameObject* field = ChildNamed(wrapper, "DefaultField")) {
        field->transform()->SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
        RowsOfKeys(field, right - 0.1f, 0.05f, right);
        // What is asked above what is typed, both clear of the field's clear key on the right.
        constexpr float TEXT_WIDTH = 2.0f * (right - 0.15f);
        const std::pair<const char*, float> lines[] = {{"Title", 0.1f}, {"Field", 0.0f}};
        for (const auto& [name, y] : lines)
            if (GameObject* line = ChildNamed(field, name)) {
                line->transform()->SetLocalPosition(Vector3(0.0f, y, 0.0f));
                if (auto* rect = line->GetComponent<engine::RectTransform>()) rect->sizeDelta = {TEXT_WIDTH, 0.08f};
            }
    }
    for (const char* set : {"AlphaKeyboard", "NumericKeyboard"}) {
        if (GameObject* keys = ChildNamed(wrapper, set)) {
            keys->transform()->SetLocalPosition(Vector3(0.0f, 0.15f, 0.0f));
            RowsOfKeys(keys, left, 0.0f, right);
        }
    }
    RowsOfKeys(wrapper, left, -0.3f, right);
}

}  // namespace orvex
