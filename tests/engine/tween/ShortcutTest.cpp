/*
 * Runs the ready-made tweens for transforms, materials, audio, lights and widgets inside the real
 * frame loop. Each test starts shortcuts on an object, steps a number of frames and reads the
 * object's properties back. Beyond the values, the tests check the link between a tween and its
 * target: it can be found and killed through the target, and it ends when the target is destroyed
 * or released.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The real widgets fit the widget shortcuts (checked at compile time: engine/ui
// is not linked into this library)...
static_assert(HasColor<Image> && HasColor<Text> && HasText<Text>);
static_assert(HasAlphaField<CanvasGroup>);

// ...and these stand-ins with the same members drive them here.
class FakeImage : public Behaviour {
public:
    // The getter and setter pair is what the colour shortcuts work through. Fade uses it too and
    // changes only the alpha.
    Color color() const { return m_color; }
    void setColor(const Color& c) { m_color = c; }

private:
    Color m_color = Color::white;
};

// Has a plain alpha field and no colour pair, so Fade has to reach it in another way than it does
// an image.
class FakeGroup : public Behaviour {
public:
    float alpha = 1.0f;
};

// Carries both colour and text, so one target can have a colour tween and a typing tween at the
// same time.
class FakeLabel : public FakeImage {
public:
    const std::string& text() const { return m_text; }
    void setText(const std::string& s) { m_text = s; }

private:
    std::string m_text;
};

// The shortcuts run in the real frame loop: Runtime::Step drives the tweens.
class ShortcutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngine();
        Log::SetConsoleEnabled(false);
        Tweens::Reset();
    }
    void TearDown() override
    {
        // Tweens go first, while the objects they point at still exist.
        Tweens::Reset();
        ResetEngine();
    }
    static void Frames(int n, double dt = 0.1) { Runtime::StepFrames(n, dt); }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(ShortcutTest, TransformMovesScalesAndAxisMovesInTheFrameLoop)
{
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("tile");
    go->transform()->SetParent(parent->transform());
    go->transform()->SetLocalPosition({1, 2, 3});

    // This tween and MoveX both write the position in the same frames, so each may touch only its
    // own axis or it would undo the other. MoveX works in world space: half way is 13, which is
    // local 3 under the parent at 10.
    Tweens::LocalMoveY(*go->transform(), -1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(*go->transform(), 15.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(*go->transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    Frames(5);
    ExpectNear(go->transform()->localPosition(), {3, 0.5f, 3});  // world x 11 -> 15, half way
    ExpectNear(go->transform()->localScale(), {2, 2, 2});
    // Makes 1.1 s in total, so rounding in the summed frame times cannot leave a tween just short
    // of its end.
    Frames(6);
    ExpectNear(go->transform()->position(), {15, -1, 3});
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(ShortcutTest, TweensOfAnObjectStopByItsTargetAndDieWithIt)
{
    GameObject* go = GameObject::Create("record");
    Transform& t = *go->transform();
    bool ended = false;
    Tweens::LocalMove(t, {0, 0, 5}, 1.0f).OnKill([&] { ended = true; });
    Tweens::Scale(t, 2.0f, 1.0f);
    Frames(1);
    // The shortcuts register the transform itself as target, so its address finds both the move
    // and the scale.
    EXPECT_TRUE(Tweens::IsTweening(&t));
    EXPECT_EQ(Tweens::Kill(&t), 2);
    EXPECT_TRUE(ended);

    ended = false;
    Tweens::LocalMove(t, {0, 0, 5}, 1.0f).OnKill([&] { ended = true; });
    Frames(1);
    // Unlike Kill, destroying the target drops the tween without running OnKill, whose code might
    // use the object that is gone.
    DestroyImmediate(go);
    Frames(3);
    EXPECT_FALSE(ended);  // no callback into a destroyed object
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(ShortcutTest, EndlessIncrementalTurnKeepsTurningTheSameWay)
{
    // The turntable: 90 degrees every 0.1 s about local y, each turn on from the last.
    GameObject* go = GameObject::Create("turntable");
    // Relative makes the 90 degrees a turn from the current rotation, and Incremental starts each
    // loop where the last one ended. With restarting loops the angle after 0.125 s would be 22.5,
    // not 112.5.
    Tweens::LocalRotate(*go->transform(), {0, 90, 0}, 0.1f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Frames(5, 0.025);  // 0.125 s: one turn and a quarter of the next
    EXPECT_NEAR(Quaternion::Angle(go->transform()->localRotation(), Quaternion::Euler(0, 112.5f, 0)), 0.0f, 0.1f);
    Frames(10, 0.025);  // 0.375 s: three and three quarters turns
    EXPECT_NEAR(Quaternion::Angle(go->transform()->localRotation(), Quaternion::Euler(0, 337.5f, 0)), 0.0f, 0.1f);
}

TEST_F(ShortcutTest, MaterialFlashCompletedOnKillEndsBlack)
{
    auto material = std::make_shared<Material>("Unlit/Color");
    material->SetColor("_Color", Color::black);
    auto flash = [&] {
        // Kill with completion runs the old flash's OnComplete, which sets black. The new flash
        // therefore starts from black and not from a half-red colour that its yoyo would return
        // to.
        Tweens::Kill(material.get(), true);
        Tweens::ColorTo(material, Color::red, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
            material->SetColor("_Color", Color::black);
        });
    };
    flash();
    Frames(2);
    EXPECT_GT(material->color().r, 0.0f);
    EXPECT_TRUE(Tweens::IsTweening(material.get()));
    // No frame runs between this call and the check, so the black comes from completing the first
    // flash, not from the new one.
    flash();  // a second hit ends the first flash at black and starts afresh
    EXPECT_EQ(material->color(), Color::black);
    // Two loops of 0.5 s need ten frames, and the eleventh leaves room for rounding.
    Frames(11);
    EXPECT_EQ(material->color(), Color::black);
    EXPECT_FALSE(Tweens::IsTweening(material.get()));
}

TEST_F(ShortcutTest, AMaterialTweenDiesWhenTheMaterialIsReleased)
{
    auto material = std::make_shared<Material>("Unlit/Color");
    Tween fade = Tweens::Fade(material, 0.0f, 1.0f);
    Tweens::Float(material, "_DisAmount", 1.0f, 1.0f);
    Frames(1);
    // Gives up the last owner outside the tweens. If they shared ownership, the material would
    // live on and both would keep running, so they must not keep it alive. The handle stays usable
    // and reports the tween as inactive.
    material.reset();
    Frames(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(ShortcutTest, AudioAndLightTargets)
{
    GameObject* go = GameObject::Create("song");
    AudioSource* source = go->AddComponent<AudioSource>();
    Light* light = go->AddComponent<Light>();
    source->setVolume(1.0f);
    light->intensity = 0.0f;
    Tweens::Volume(*source, 0.0f, 2.0f).SetEase(Ease::Linear);
    Tweens::Pitch(*source, 0.5f, 1.0f).SetEase(Ease::Linear);
    Tweens::Intensity(*light, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tweens::ColorTo(*light, Color::blue, 1.0f);
    // The listener volume is global and belongs to no object, so it is set explicitly here, and
    // ListenerTarget serves as the key for finding its tween.
    AudioListener::setVolume(1.0f);
    Tweens::ListenerVolume(0.0f, 0.5f).SetEase(Ease::Linear);
    // At 0.5 s the volume has gone a quarter of its 2 s, to 0.75, the pitch is half way from 1 to
    // 0.5, and the listener tween has just ended.
    Frames(5);
    EXPECT_NEAR(source->volume(), 0.75f, 1e-4f);
    EXPECT_NEAR(source->pitch(), 0.75f, 1e-4f);
    EXPECT_NEAR(light->intensity, 1.0f, 1e-4f);
    EXPECT_NEAR(AudioListener::volume(), 0.0f, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(Tweens::ListenerTarget()));
    // At 2 s both yoyo loops are over, so the intensity is back at 0, while the colour, which has
    // no loops, stays at blue.
    Frames(15);
    EXPECT_NEAR(light->intensity, 0.0f, 1e-4f);
    EXPECT_EQ(light->color, Color::blue);
}

TEST_F(ShortcutTest, WidgetColourAlphaAndTyping)
{
    GameObject* go = GameObject::Create("overlay");
    FakeImage* image = go->AddComponent<FakeImage>();
    FakeGroup* group = go->AddComponent<FakeGroup>();
    FakeLabel* label = go->AddComponent<FakeLabel>();
    image->setColor(Color(1, 1, 1, 0));
    Tweens::Fade(*image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ColorTo(*label, Color::red, 1.0f).SetEase(Ease::Linear);
    Tweens::Text(*label, "<b>Ready</b>", 1.0f);
    // After 0.4 s two of the five letters in "Ready" show. Tags are not counted as letters and
    // come out whole; counting all 12 characters would give only "<b>R".
    Frames(4);
    EXPECT_NEAR(image->color().a, 0.4f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
    EXPECT_NEAR(label->color().g, 0.6f, 1e-4f);
    EXPECT_EQ(label->text(), "<b>Re");
    // Both the colour tween and the typing belong to the label. The fades on the image and the
    // group have other targets.
    EXPECT_EQ(Tweens::Kill(label), 2);

    Tween typing = Tweens::Text(*label, "gone", 1.0f);
    Frames(1);
    // Destroying the game object also ends tweens whose target is one of its components, not just
    // those on its transform.
    DestroyImmediate(go);
    Frames(1);
    EXPECT_FALSE(typing.IsActive());
}

TEST_F(ShortcutTest, TheEngineTimeScaleStopsScaledTweensOnly)
{
    GameObject* go = GameObject::Create("menu");
    Tweens::LocalMoveX(*go->transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time. With the time scale at 0 it still covers
    // 0.5 in five frames, while the x move stays at 0.
    Tweens::LocalMoveY(*go->transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frames(5);
    ExpectNear(go->transform()->localPosition(), {0, 0.5f, 0});
}

}  // namespace
}  // namespace engine
