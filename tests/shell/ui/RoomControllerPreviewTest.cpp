// The menu room's controller preview, as the room builds it.
#include "shell/RoomControllerPreview.h"
#include "engine/vr/XR.h"
#include "ui/OrbPreviewFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace orbpreview;

TEST_F(OrbPreviewTest, TheRoomsPreviewHidesItsModelsOnTheControllersUntilShown)
{
    CreateState();
    ControllerCalibrationMenuPreview* room = orvex::MakeRoomControllerPreview();
    EXPECT_EQ(ControllerCalibrationMenuPreview::s_instansce, room);
    for (engine::HandSide hand : {engine::HandSide::Left, engine::HandSide::Right}) {
        engine::Transform* model =
            hand == engine::HandSide::Left ? room->LeftControllerIndicator() : room->RightControllerIndicator();
        // This is an ASSERT because the next two checks dereference the model, so the test must
        // end here on null.
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->parent(), rig->controller(hand));
        // The model's own flag is checked, not whether it is visible in the scene, so a controller
        // switched off above it cannot make this pass. ShowControllerGameObjects below is then
        // called on models that start hidden.
        EXPECT_FALSE(model->gameObject()->activeSelf());
    }
    room->ShowControllerGameObjects();
    EXPECT_EQ(Tint(room->rightControllerHandleRendeer, 1), ControllerCalibrationMenuPreview::DEFAULT_RIGHT);
    EXPECT_EQ(Tint(room->leftControllerRenderer), ControllerCalibrationMenuPreview::DEFAULT_LEFT);
}

}  // namespace
