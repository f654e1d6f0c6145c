/*
 * Runs the renderer in process and compares texels, events and log records with values worked out
 * by hand. Kernels and image programs are plain C++ functions registered by name, which Dispatch
 * and Blit then look up, so registration has to come before Load or Blit. Camera tests build a
 * small scene, draw it with DrawCamera or a whole Frame, and read single pixels back. Thread
 * count, resolution, wireframe flag and device log are reached through static members, so a test
 * that changes one has to think of what runs after it.
 */
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/CameraRenderHooks.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/RenderCallbacks.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

using rendertest::RenderTest;

// Makes a texture that kernels can write to. Create() takes no arguments and can go only by what
// the object already holds, so format, depth and dimension are set before it. A depth of 1 gives a
// Tex2D, anything deeper a Tex3D.
std::shared_ptr<RenderTexture> Volume(int w, int h, int d, RenderTextureFormat format)
{
    auto t = std::make_shared<RenderTexture>(w, h, 0);
    t->format = format;
    t->volumeDepth = d;
    t->textureDimension = d > 1 ? TextureDimension::Tex3D : TextureDimension::Tex2D;
    t->enableRandomWrite = true;
    t->Create();
    return t;
}

// Writes, per texel, a value made from its coordinates and the bound scale.
void RegisterFill()
{
    // A group covers 4×4×1 texels, so a dispatch of 4×2×3 groups fills exactly the 16×8×3 volume
    // used below.
    ComputeShader::RegisterKernel("Shaders/Test", "Fill", {4, 4, 1}, [](const ShaderBindings& b, const ThreadGroup& g) {
        RenderTexture* out = b.Texture("_Out");
        const float scale = b.Float("_Scale");
        for (int ty = 0; ty < g.size[1]; ++ty)
            for (int tx = 0; tx < g.size[0]; ++tx) {
                // Group index times group size plus the place within the group: group (3, 1, 2)
                // with tx = ty = 3 writes texel (15, 7, 2).
                const int x = g.x * g.size[0] + tx, y = g.y * g.size[1] + ty;
                // With x and y below 100, the sum differs for each texel, so a texel written by
                // the wrong group or left out shows up as a wrong value. Groups are one texel
                // deep, which makes g.z the slice itself.
                out->SetTexel(x, y, g.z, {scale * (x + 100.0f * y + 10000.0f * g.z), 0, 0, 0});
            }
    });
}

TEST_F(RenderTest, KernelsRunEveryGroupAndGiveTheSameTexelsOnOneOrSixThreads)
{
    RegisterFill();
    std::vector<float> results[2];
    for (int run = 0; run < 2; ++run) {
        RenderDevice::SetThreadCount(run == 0 ? 1 : 6);
        auto shader = ComputeShader::Load("Shaders/Test");
        ASSERT_TRUE(shader);
        const int kernel = shader->FindKernel("Fill");
        auto out = Volume(16, 8, 3, RenderTextureFormat::RHalf);
        shader->SetFloat("_Scale", 0.5f);
        shader->SetTexture(kernel, "_Out", out);
        shader->Dispatch(kernel, 4, 2, 3);
        // The last texel of the last group, 10357.5. Half precision moves in steps of 8 at this
        // size, so the check also holds an RHalf texture to keeping the full float.
        EXPECT_FLOAT_EQ(out->GetTexel(15, 7, 2).x, 0.5f * (15 + 700 + 20000));
        results[run] = out->texels();
    }
    // Exact equality, with no tolerance: a texel's value may not depend on which thread wrote it
    // or in what order the groups ran.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(RenderDevice::threadCount(), 6);
    // A request above the limit does not fail; the count ends up at MAX_THREADS.
    RenderDevice::SetThreadCount(40);
    EXPECT_EQ(RenderDevice::threadCount(), RenderDevice::MAX_THREADS);
}

// Each thread runs its own part of a job and then takes what is left of the
// others': every index must still run once, whatever the thread count of this
// job and of the one before (a job with fewer threads leaves workers out).
TEST_F(RenderTest, ParallelForRunsEveryIndexOnceAcrossThreadCountsAndJobSizes)
{
    struct Case {
        int threads, count;
    };
    // Mixes jobs smaller than the pool (1 and 5 indices for 6 threads), an even split (96 = 6 ×
    // 16) and splits with one index left over (97, 577, and 7 for 3 threads). The drops from 6
    // threads to 2, 1 and 3 leave workers idle that had a part in the job before.
    const Case cases[] = {{6, 1},    {6, 5},  {6, 96},  {6, 97}, {6, 1000},
                          {2, 1000}, {1, 37}, {6, 577}, {3, 7},  {6, 20000}};
    for (const Case& c : cases) {
        RenderDevice::SetThreadCount(c.threads);
        // Atomics cannot be moved, so the vector gets its full size here and never grows. The
        // elements start at zero.
        std::vector<std::atomic<int>> runs(static_cast<size_t>(c.count));
        std::atomic<int> badRanges{0};
        RenderDevice::ParallelFor(c.count, [&](int begin, int end) {
            // Ranges are half open, [begin, end), and an empty one counts as an error too.
            if (begin < 0 || end > c.count || begin >= end) ++badRanges;
            for (int i = begin; i < end; ++i) ++runs[static_cast<size_t>(i)];
            // A loop started from within a job runs on the thread it was started
            // on; started from a loop that ran in place (one chunk) it may spread
            // over the pool, so its count is atomic.
            std::atomic<int> inner{0};
            RenderDevice::ParallelFor(3, [&](int b, int e) { inner += e - b; });
            if (inner != 3) ++badRanges;
        });
        EXPECT_EQ(badRanges.load(), 0) << c.threads << " threads, " << c.count;
        int once = 0;
        // Counts the indices that ran exactly once. A skipped index and one run twice both lower
        // the total, where a plain sum of runs could let one hide the other.
        for (const auto& r : runs) once += r.load() == 1;
        EXPECT_EQ(once, c.count) << c.threads << " threads, " << c.count;
    }
}

// Jobs back to back, as a frame's passes come: the workers wait awake for the
// next job and the caller for the end of its own, so a job must not be seen as
// done while a chunk of it is still running, nor a worker run a chunk of a job
// it has not been given (a job with fewer threads follows one with more).
TEST_F(RenderTest, ParallelForReturnsOnlyOnceEveryChunkOfItsJobHasRun)
{
    const int threadCounts[] = {6, 2, 6, 1, 4};
    for (int job = 0; job < 2000; ++job) {
        RenderDevice::SetThreadCount(threadCounts[job % 5]);
        // Sizes jump about between 1 and 700: job 0 has 1 index, job 1 has 38, job 19 has 1 + 703
        // % 700 = 4. As 37 and 700 share no factor, 700 jobs in a row go through each size once.
        const int count = 1 + (job * 37) % 700;
        // Plain ints suffice because each index belongs to one chunk. Both this vector and the
        // counter live for one pass of the loop and are captured by reference, so a chunk still
        // running after ParallelFor returned would write to dead memory.
        std::vector<int> slots(static_cast<size_t>(count), 0);
        std::atomic<int> done{0};
        RenderDevice::ParallelFor(count, [&](int begin, int end) {
            // Stores job + 1 rather than job, so that even job 0 leaves a value different from the
            // initial 0.
            for (int i = begin; i < end; ++i) slots[static_cast<size_t>(i)] = job + 1;
            // Added after the chunk's slots are written, so a full count means the writes came
            // before it.
            done.fetch_add(end - begin);
        });
        ASSERT_EQ(done.load(), count) << "job " << job;
        ASSERT_EQ(std::count(slots.begin(), slots.end(), job + 1), count) << "job " << job;
    }
}

TEST_F(RenderTest, APreparedKernelReadsItsValuesOncePerDispatchAndEveryGroupSeesThem)
{
    // The setup runs on the dispatching thread: a plain counter is safe.
    int setups = 0;
    // The outer function is the setup: it reads the bindings and returns the function to run per
    // group. RegisterFill's kernel, by contrast, looks its values up again in each group.
    ComputeShader::RegisterPreparedKernel("Shaders/Test", "Fill", {4, 4, 1},
                                          [&setups](const ShaderBindings& b) -> KernelGroups {
                                              ++setups;
                                              RenderTexture* out = b.Texture("_Out");
                                              const float scale = b.Float("_Scale");
                                              if (!out) return {};  // nothing to draw into: no group runs
                                              // Captures by value, since the setup's locals are
                                              // gone by the time the groups run. out is a raw
                                              // pointer and owns nothing, so the texture has to
                                              // outlive the dispatch.
                                              return [out, scale](const ThreadGroup& g) {
                                                  for (int ty = 0; ty < g.size[1]; ++ty)
                                                      for (int tx = 0; tx < g.size[0]; ++tx)
                                                          out->SetTexel(g.x * g.size[0] + tx, g.y * g.size[1] + ty, 0,
                                                                        {scale + g.x + 10.0f * g.y, 0, 0, 0});
                                              };
                                          });
    RenderDevice::SetThreadCount(6);
    auto shader = ComputeShader::Load("Shaders/Test");
    const int kernel = shader->FindKernel("Fill");
    shader->SetFloat("_Scale", 0.5f);
    // The setup still runs and is counted here; it finds no texture and returns an empty
    // KernelGroups.
    shader->Dispatch(kernel, 4, 2, 1);  // no texture bound yet
    EXPECT_EQ(setups, 1);

    auto out = Volume(16, 8, 1, RenderTextureFormat::RFloat);
    shader->SetTexture(kernel, "_Out", out);
    shader->Dispatch(kernel, 4, 2, 1);
    EXPECT_EQ(setups, 2);  // once for all 8 groups
    EXPECT_FLOAT_EQ(out->GetTexel(0, 0, 0).x, 0.5f);
    // Texel (15, 7) lies in group (15 / 4, 7 / 4) = (3, 1), which writes 0.5 + 3 + 10 = 13.5 into
    // all its texels.
    EXPECT_FLOAT_EQ(out->GetTexel(15, 7, 0).x, 0.5f + 3 + 10);
    // A value set between dispatches reaches the next one.
    shader->SetFloat("_Scale", 2.0f);
    shader->Dispatch(kernel, 4, 2, 1);
    // Texel (5, 5) lies in group (1, 1), hence 2 + 1 + 10 = 13.
    EXPECT_FLOAT_EQ(out->GetTexel(5, 5, 0).x, 2.0f + 1 + 10);
    EXPECT_EQ(setups, 3);
}

TEST_F(RenderTest, TheDeviceLogsBindsAndEachDispatchWithTheValuesItRanWith)
{
    RegisterFill();
    auto shader = ComputeShader::Load("Shaders/Test");
    const int kernel = shader->FindKernel("Fill");
    auto out = Volume(4, 4, 1, RenderTextureFormat::RHalf);
    shader->SetTexture(kernel, "_Out", out);
    shader->SetFloat("_Scale", 1.0f);
    shader->Dispatch(kernel, 1, 1, 1);
    shader->SetFloat("_Scale", 2.0f);
    shader->Dispatch(kernel, 1, 1, 1);

    auto dispatches = RenderDevice::Dispatches("Fill");
    ASSERT_EQ(dispatches.size(), 2u);
    // Each record has its own copy of the values: the first still reads 1 although _Scale was set
    // to 2 before the log was looked at.
    EXPECT_FLOAT_EQ(dispatches[0]->bindings->Float("_Scale"), 1.0f);
    EXPECT_FLOAT_EQ(dispatches[1]->bindings->Float("_Scale"), 2.0f);
    EXPECT_EQ(dispatches[1]->groups, (std::array<int, 3>{1, 1, 1}));
    // The log holds binds as well as dispatches, in order of call, so the SetTexture above is its
    // first entry.
    EXPECT_EQ(RenderDevice::log().front().property, "_Out");
    EXPECT_EQ(RenderDevice::log().front().kernel, "Fill");

    // An unknown kernel name gives -1, the same index the next call passes to Dispatch.
    EXPECT_EQ(shader->FindKernel("Missing"), -1);
    shader->Dispatch(-1, 1, 1, 1);  // refused, not a crash
    EXPECT_EQ(ComputeShader::Load("Shaders/Nothing"), nullptr);
}

TEST_F(RenderTest, TexelsFollowTheirFormatAndFilter)
{
    auto r8 = Volume(2, 1, 1, RenderTextureFormat::R8);
    r8->SetTexel(0, 0, 0, {3.0f, 0, 0, 0});
    EXPECT_FLOAT_EQ(r8->GetTexel(0, 0).x, 1.0f);  // normalised: clamped
    auto half = Volume(2, 1, 2, RenderTextureFormat::ARGBHalf);
    // Storage is one float per channel: 2 wide × 1 high × 2 deep × 4 channels = 16.
    EXPECT_EQ(half->texels().size(), 2u * 1 * 2 * 4);
    // Two of the four texels get a value, at opposite corners of the x–z square, and the others
    // stay 0. The sample at the centre weighs all four by a quarter: (2 + 4 + 0 + 0) / 4 = 1.5.
    half->SetTexel(0, 0, 0, {2.0f, 0, 0, 0});
    half->SetTexel(1, 0, 1, {4.0f, 0, 0, 0});
    half->wrapMode = TextureWrapMode::Clamp;
    half->filterMode = FilterMode::Bilinear;
    // Halfway between the two texels on every axis.
    EXPECT_FLOAT_EQ(half->Sample(0.5f, 0.5f, 0.5f).x, (2.0f + 4.0f) / 4.0f);
    half->filterMode = FilterMode::Point;
    // 0.2 of 2 texels is 0.4, which falls in texel 0 on both x and z, so point filtering returns
    // that texel unmixed.
    EXPECT_FLOAT_EQ(half->Sample(0.2f, 0.5f, 0.2f).x, 2.0f);
    half->Release();
    EXPECT_FALSE(half->hasTexels());
}

TEST(ComputeBuffer, HoldsRecordsUntilReleased)
{
    struct Rec {
        float a, b;
    };
    // Buffers alive elsewhere would count as well, so the checks compare with this starting value
    // and not with zero.
    const int before = ComputeBuffer::liveCount();
    {
        ComputeBuffer buffer(2, sizeof(Rec));
        EXPECT_EQ(ComputeBuffer::liveCount(), before + 1);
        EXPECT_TRUE(buffer.SetData(std::vector<Rec>{{1, 2}, {3, 4}}));
        EXPECT_FLOAT_EQ(buffer.Get<Rec>(1).b, 4.0f);
        // Index 2 is one past the end and reads as a zeroed record.
        EXPECT_FLOAT_EQ(buffer.Get<Rec>(2).a, 0.0f);
        buffer.Release();
        EXPECT_FALSE(buffer.IsValid());
        EXPECT_FALSE(buffer.SetData(std::vector<Rec>{{1, 2}}));
    }
    // The buffer was released by hand and then destroyed, and together the two may lower the count
    // only once.
    EXPECT_EQ(ComputeBuffer::liveCount(), before);
}

TEST_F(RenderTest, CullingGroupsReportSpheresEnteringAndLeavingTheView)
{
    GameObject* go = GameObject::Create("cam");
    auto* cam = go->AddComponent<Camera>();
    cam->farClipPlane = 100.0f;
    CullingGroup group;
    group.targetCamera = cam;
    std::vector<CullingGroupEvent> events;
    group.onStateChanged = [&](const CullingGroupEvent& e) { events.push_back(e); };
    // The camera sits at the origin looking along +z. In order: in front, behind, beyond the far
    // plane at 100, and centred at 100.5 with radius 1, so that it reaches back to 99.5 and still
    // touches the view.
    group.SetBoundingSpheres({{{0, 0, 10}, 1}, {{0, 0, -10}, 1}, {{0, 0, 150}, 1}, {{0, 0, 100.5f}, 1}});
    Frame();
    // Spheres that start out of view send nothing; an event marks a change, not a state.
    ASSERT_EQ(events.size(), 2u);  // in front, and just past the far plane but touching it
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].hasBecomeVisible());
    EXPECT_EQ(events[1].index, 3);
    events.clear();
    Frame();
    EXPECT_TRUE(events.empty());                // nothing changed
    // spheres() gives access to the group's own records, so the move is picked up without calling
    // SetBoundingSpheres again.
    group.spheres()[0].position = {50, 0, 10};  // far to the side
    Frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].hasBecomeInvisible());
    EXPECT_FALSE(group.IsVisible(0));
    group.Dispose();
    // Back in view, this sphere would raise an event if the group were still being updated. The
    // count stays at 1 because Dispose() ended that.
    group.spheres()[0].position = {0, 0, 10};
    Frame();
    EXPECT_EQ(events.size(), 1u);
}

// Adds a fixed colour to the whole picture and counts OnRenderObject calls. Adding, rather than
// replacing, lets the result show how many effects took part.
struct Tint : RenderCallbacks, ImageEffect {
    Color add;
    int renders = 0;
    void OnRenderObject() override { ++renders; }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override
    {
        for (int y = 0; y < source->height(); ++y)
            for (int x = 0; x < source->width(); ++x)
                destination->SetTexel(x, y, 0, Vector4(source->GetTexel(x, y)) + Vector4(add));
    }
};

// Puts a square in the x–y plane at depth z, centred on the view axis. Each call makes its own
// mesh and material, so quads never share a colour.
GameObject* Quad(const char* name, float z, float halfSize, const Color& color)
{
    GameObject* go = GameObject::Create(name);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {
        {-halfSize, -halfSize, 0}, {halfSize, -halfSize, 0}, {halfSize, halfSize, 0}, {-halfSize, halfSize, 0}};
    // Two triangles share the edge from corner 0 to corner 2, which also appears as a line in
    // wireframe.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto material = std::make_shared<Material>("Unlit/Color");
    material->SetColor("_Color", color);
    go->AddComponent<MeshRenderer>()->setSharedMaterial(material);
    go->transform()->SetPosition({0, 0, z});
    return go;
}

TEST_F(RenderTest, ACameraDrawsTheNearestTriangleThenItsImageEffectsInOrder)
{
    Screen::SetResolution(32, 16, false);
    GameObject* go = GameObject::Create("cam");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color::black;
    cam->farClipPlane = 100.0f;
    Quad("far", 50.0f, 100.0f, Color::red);
    Quad("near", 10.0f, 1.0f, Color::green);  // covers the middle only

    CameraPicture picture = DrawCamera(*cam);
    EXPECT_EQ(picture.color->width(), 32);
    EXPECT_EQ(Color(picture.color->GetTexel(16, 8)), Color::green);
    EXPECT_EQ(Color(picture.color->GetTexel(1, 1)), Color::red);
    // Depth is distance over far plane: 10 / 100 = 0.1 for the near quad and 50 / 100 = 0.5 for
    // the far one.
    EXPECT_NEAR(picture.depth->GetTexel(16, 8).x, 0.1f, 1e-4f);
    EXPECT_NEAR(picture.depth->GetTexel(1, 1).x, 0.5f, 1e-4f);

    auto* first = go->AddComponent<Tint>();
    first->add = {0, 0, 0.25f, 0};
    auto* second = go->AddComponent<Tint>();
    second->add = {0, 0, 0.5f, 0};
    picture = DrawCamera(*cam);
    EXPECT_NEAR(picture.color->GetTexel(1, 1).z, 0.75f, 1e-5f);  // both ran, each on the other's output
    Frame();
    // DrawCamera has drawn with this effect as well, yet the count is 1 after both it and the
    // frame.
    EXPECT_EQ(first->renders, 1);

    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    // The middle is green plus the 0.25 and 0.5 of blue the effects add: 0.75 × 255 = 191.25,
    // stored as 191.
    EXPECT_EQ(shot->GetPixel32(16, 8), Color32(0, 255, 191, 255));
    Screen::Reset();
}

// Hears when the camera draws, and what the picture held then.
struct DrawWatch : Behaviour, CameraRenderHooks {
    std::vector<std::string> heard;
    // Notes the flag as it stands when the hook is called, so the test can tell which draws ran in
    // wireframe.
    void OnPreRender() override { heard.push_back(GL::wireframe ? "pre, wireframe" : "pre"); }
    void OnPostRender() override { heard.push_back("post"); }
};

TEST_F(RenderTest, LinesDrawAsBandsOfTheirWidthAndTheWireframeOnlyTheEdges)
{
    Screen::SetResolution(64, 32, false);
    GameObject* go = GameObject::Create("cam");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color::black;
    cam->farClipPlane = 100.0f;
    auto* watch = go->AddComponent<DrawWatch>();
    Quad("quad", 10.0f, 3.0f, Color::green);

    // A line across the view in front of the quad: its own colour without a material, else the material's.
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-20, 0, 5}, {20, 0, 5}});
    // Half the width is 0.25 at depth 5, which looks as tall as 0.5 at the quad's depth of 10. The
    // quad reaches 3 from the centre, so green shows above and below the band.
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = Color::blue;
    CameraPicture picture = DrawCamera(*cam);
    EXPECT_EQ(Color(picture.color->GetTexel(2, 16)), Color::blue) << "across the whole view";
    EXPECT_EQ(Color(picture.color->GetTexel(32, 16)), Color::blue) << "in front of the quad";
    EXPECT_EQ(Color(picture.color->GetTexel(32, 22)), Color::green) << "only its width";
    auto paint = std::make_shared<Material>("Unlit/Color");
    paint->SetColor("_Color", Color::yellow);
    line->setSharedMaterial(paint);
    picture = DrawCamera(*cam);
    EXPECT_EQ(Color(picture.color->GetTexel(2, 16)), Color::yellow);
    // The line crosses row 16, where the quad's edges are counted below, and would otherwise add
    // to the picture there.
    line->SetEnabled(false);

    GL::wireframe = true;
    picture = DrawCamera(*cam);
    // Four columns and four rows off the centre, within the quad but clear of its sides and of the
    // edge the two triangles share.
    EXPECT_EQ(Color(picture.color->GetTexel(36, 12)), Color::black) << "the quad's inside is not filled";
    int edge = 0;
    for (int x = 0; x < 64; ++x) edge += Color(picture.color->GetTexel(x, 16)) == Color::green;
    EXPECT_GE(edge, 2) << "its sides (and the diagonal) are drawn";
    // Three DrawCamera calls, one pre/post pair each. The flag was set before the third, so only
    // that one reports it.
    EXPECT_EQ(watch->heard, (std::vector<std::string>{"pre", "post", "pre", "post", "pre, wireframe", "post"}));
    // The flag is global and would turn later draws into wireframe. The checks above are EXPECTs,
    // which do not leave the test, so a failure still gets here.
    GL::wireframe = false;
    Screen::Reset();
}

TEST_F(RenderTest, BlitsRunTheMaterialsProgramElseCopy)
{
    // Fills row 0 alone, which is the whole target here as both textures are one texel high. The
    // source is ignored, which is why the first Blit can pass null.
    Graphics::RegisterImageProgram("Test/Fill", [](const Material& m, const RenderTexture*, RenderTexture& dst) {
        for (int x = 0; x < dst.width(); ++x) dst.SetTexel(x, 0, 0, Vector4(m.GetColor("_Fill")));
    });
    auto a = Volume(4, 1, 1, RenderTextureFormat::ARGBFloat);
    auto b = Volume(2, 1, 1, RenderTextureFormat::ARGBFloat);
    Material fill("Test/Fill");
    fill.SetColor("_Fill", Color::cyan);
    Graphics::Blit(nullptr, a, &fill);
    EXPECT_EQ(Color(a->GetTexel(3, 0)), Color::cyan);
    // The sizes differ, 4 texels into 2, but the source is one colour throughout, so the result
    // does not depend on which texels are picked.
    Graphics::Blit(a, b);
    EXPECT_EQ(Color(b->GetTexel(1, 0)), Color::cyan);
    // Each Blit leaves one record. The first names the material's shader and still gives access to
    // the material's values.
    ASSERT_EQ(RenderDevice::log().size(), 2u);
    EXPECT_EQ(RenderDevice::log()[0].shader, "Test/Fill");
    EXPECT_EQ(RenderDevice::log()[0].material->GetColor("_Fill"), Color::cyan);
}

TEST_F(RenderTest, LightsKeepTheirCommandListsPerEvent)
{
    auto* light = GameObject::Create("sun")->AddComponent<Light>();
    auto list = std::make_shared<CommandBuffer>();
    auto map = std::make_shared<RenderTexture>(8, 8);
    list->SetShadowSamplingMode(BuiltinRenderTextureType::CurrentActive, ShadowSamplingMode::RawDepth);
    list->Blit(BuiltinRenderTextureType::CurrentActive, map);
    light->AddCommandBuffer(LightEvent::AfterShadowMap, list);
    ASSERT_EQ(light->GetCommandBuffers(LightEvent::AfterShadowMap).size(), 1u);
    EXPECT_TRUE(light->GetCommandBuffers(LightEvent::BeforeShadowMap).empty());
    // The Blit was recorded second, so it is the last command, and it refers to the very texture
    // passed in.
    EXPECT_EQ(list->commands().back().destination, map);
}

}  // namespace
}  // namespace engine
