/*
 * Exercises the mouse-driven parts of the editor view in a small hand-built scene, then the hit
 * sound gate and the grid drawing. The mouse is placed through the camera's own projection, so a
 * test names a point on the surface and the ray from the camera finds it again. Input is read
 * while a frame runs, so mouse and key changes are followed by a Step before their result is
 * checked.
 */
#include "editor/NotesArea.h"
#include "editor/GridManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/vr/Input.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::NaVu::NotesArea;

class NotesAreaTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        auto* cameraObject = engine::GameObject::Create("Center Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -5});
        camera = cameraObject->AddComponent<engine::Camera>();
        surface = engine::GameObject::Create("[Drop Surface]");
        surface->SetLayer(11);
        surface->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.01f});
        auto* frame = engine::GameObject::Create("[Frame]")->AddComponent<engine::SpriteRenderer>();
        auto* go = engine::GameObject::Create("[Notes Area]");
        // The object is inactive while the component is added, so the frame and the separation are
        // in place when it wakes.
        go->SetActive(false);
        area = go->AddComponent<NotesArea>();
        area->m_boundBox = frame;
        area->separationSize = 0.1f;
        go->SetActive(true);
        Step();
    }

    static void Step() { engine::Runtime::Step(1.0 / 64); }

    // The mouse over the world point (x, y) of the surface.
    void MouseAt(float x, float y)
    {
        engine::Input::SetMousePosition(camera->WorldToScreenPoint({x, y, 0}));
        Step();
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* surface = nullptr;
    NotesArea* area = nullptr;
};

TEST_F(NotesAreaTest, TheMarkerSnapsToTheGridAndKeepsItsPlaceWhenTheRayMisses)
{
    engine::PointerEventData data(nullptr);
    EXPECT_EQ(area->selectedNote(), nullptr);
    area->OnPointerEnter(data);
    ASSERT_NE(area->selectedNote(), nullptr);
    EXPECT_TRUE(area->m_boundBox->gameObject()->activeSelf());

    MouseAt(0.26f, -0.14f);
    auto p = area->selectedNote()->transform()->position();
    EXPECT_NEAR(p.x, 0.3f, 1e-3f);
    EXPECT_NEAR(p.y, -0.1f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    // (0.3, -0.1) lies about 0.316 from the centre, within the comfortable limit of 0.35; the
    // point at 0.6 below is past 0.36 and so intense.
    EXPECT_EQ(area->m_boundBox->color, area->comfortable);

    // Frame colours by the snapped point's distance from the centre.
    MouseAt(0.6f, 0.0f);
    EXPECT_EQ(area->m_boundBox->color, area->intense);

    // Off the surface: the ray misses and the marker stays.
    surface->SetActive(false);
    MouseAt(1.5f, 1.5f);
    p = area->selectedNote()->transform()->position();
    EXPECT_NEAR(p.x, 0.6f, 1e-3f);

    area->OnPointerExit(data);
    Step();
    EXPECT_EQ(area->selectedNote(), nullptr);
    EXPECT_FALSE(area->m_boundBox->gameObject()->activeSelf());
}

TEST_F(NotesAreaTest, FreeCameraZoomsWithinItsLimitsAndResets)
{
    auto* free = engine::GameObject::Create("Free Camera");
    auto* freeCamera = free->AddComponent<engine::Camera>();
    freeCamera->fieldOfView = 30;
    free->AddComponent<orvex::NaVu::MoveCamera>();
    Step();
    engine::Input::PressKey(engine::KeyCode::LeftControl);
    for (int i = 0; i < 10; ++i) {
        engine::Input::Scroll({0, 1});
        Step();
    }
    // Scrolling up narrows the view from 30 and stops at 10; scrolling down widens it and stops at
    // 50.
    EXPECT_EQ(freeCamera->fieldOfView, 10);
    for (int i = 0; i < 20; ++i) {
        engine::Input::Scroll({0, -1});
        Step();
    }
    EXPECT_EQ(freeCamera->fieldOfView, 50);
    free->transform()->SetLocalPosition({3, 2, 1});
    engine::Input::PressKey(engine::KeyCode::Alpha8);
    Step();
    engine::Input::ReleaseKey(engine::KeyCode::Alpha8);
    engine::Input::ReleaseKey(engine::KeyCode::LeftControl);
    Step();
    // The reset brings the field of view back to the 30 it began with and the camera back to its
    // local origin.
    EXPECT_EQ(freeCamera->fieldOfView, 30);
    EXPECT_EQ(free->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

// The gate compares with the last depth only, so 10 sounds again once 12 has come between.
TEST(HitSoundGate, OneSoundForEachDepth)
{
    orvex::NaVu::HitSoundGate gate;
    EXPECT_TRUE(gate.ShouldPlay(10));
    EXPECT_FALSE(gate.ShouldPlay(10));
    EXPECT_TRUE(gate.ShouldPlay(12));
    EXPECT_TRUE(gate.ShouldPlay(10));
}

}  // namespace

namespace {

class GridManagerTest : public orvex::testing::GameTest {};

TEST_F(GridManagerTest, DrawsOneLineMorePerAxisThanCellsAndRedrawsOnAResize)
{
    auto* grid = engine::GameObject::Create("[Grid]")->AddComponent<orvex::GridManager>();
    EXPECT_EQ(grid->sizeX, 40);  // before the first drawing
    engine::Runtime::Step(1.0 / 64);
    EXPECT_EQ(grid->sizeX, 16);
    EXPECT_EQ(grid->sizeY, 12);
    // 16 cells need 17 lines and 12 need 13, as both outer edges are drawn.
    EXPECT_EQ(grid->lineCount(), 17 + 13);
    ASSERT_NE(grid->GridLinesParent, nullptr);
    EXPECT_EQ(grid->GridLinesParent->transform()->parent(), grid->transform());
    grid->ChangeGridSize(true);  // already the largest cell
    EXPECT_FLOAT_EQ(grid->separationSize, orvex::GridRules::MAX_SEPARATION);
    grid->separationSize = 0.055f;
    grid->ChangeGridSize(false);
    EXPECT_FLOAT_EQ(grid->separationSize, 0.05f);
    EXPECT_EQ(grid->sizeX, 44);
    EXPECT_EQ(grid->sizeY, 33);
    // 45 + 34 = 79 are the new lines alone, so a redraw has to remove the earlier 30.
    EXPECT_EQ(grid->lineCount(), 45 + 34);
}

}  // namespace
