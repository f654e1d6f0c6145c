/*
 * Software rasteriser behind a camera render: DrawCamera turns mesh triangles and line segments
 * into view-space triangles, clips them against the near plane and fills them into float colour
 * and depth buffers. Meshes and lines share the one depth buffer, so they hide each other whatever
 * their drawing order. Everything that draws goes through FillTriangle; FillBand builds wireframe
 * edges and lines out of triangles for it. Image effects run only after the drawing, each
 * replacing the picture's colour texture, and a file-level pointer exposes the picture to them
 * meanwhile.
 */
#include "engine/render/CameraPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderHooks.h"
#include "engine/render/GL.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Projection.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Keeps the part of a triangle in front of the near plane (a polygon of up to four corners).
std::vector<Vector3> ClipNear(const Vector3 (&tri)[3], float nearPlane)
{
    // Walks the edges in order, keeping each corner in front and adding a point where an edge
    // crosses the plane. One corner in front gives three points, two give four, none gives an
    // empty result. The order round the outline is kept, which lets callers split it as a fan.
    std::vector<Vector3> out;
    for (int i = 0; i < 3; ++i) {
        const Vector3& a = tri[i];
        const Vector3& b = tri[(i + 1) % 3];
        const bool ina = a.z >= nearPlane, inb = b.z >= nearPlane;
        if (ina) out.push_back(a);
        if (ina != inb) {
            // The ends lie on opposite sides here, so b.z - a.z is never zero. With the plane at
            // 0.3, an edge from z 0.1 to 0.5 is cut at t = 0.5.
            const float t = (nearPlane - a.z) / (b.z - a.z);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

// Borrows the texel arrays by reference, so it must not outlive the textures that own them.
struct Target {
    int width, height;
    std::vector<float>& color;  // 4 floats a pixel
    std::vector<float>& depth;  // 1 float a pixel
};

// Takes corners in view space, already clipped to the near plane. One corner that fails the
// projection check drops the whole triangle.
void FillTriangle(Target& t, const Matrix4x4& projection, const Vector3 (&v)[3], float farPlane, const Color& c)
{
    float sx[3], sy[3], invz[3];
    for (int i = 0; i < 3; ++i) {
        const Vector4 clip = projection * Vector4(v[i].x, v[i].y, v[i].z, 1.0f);
        // Written as a negated comparison so that a NaN w is rejected along with zero and negative
        // ones.
        if (!(clip.w > 0.0f) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) return;
        // Maps -1..1 to 0..width: x / w = 0.5 on a 200 pixel row lands at 150. The same mapping
        // for y puts row 0 at the bottom.
        sx[i] = (clip.x / clip.w * 0.5f + 0.5f) * t.width;
        sy[i] = (clip.y / clip.w * 0.5f + 0.5f) * t.height;
        // Reciprocals are kept because they can be blended linearly on screen: halfway between
        // corners at depth 2 and 6 the result is 3, not 4. The lower bound avoids a division by
        // zero.
        invz[i] = 1.0f / std::max(v[i].z, 1e-6f);
    }
    // Twice the signed area. Dividing the weights by it cancels the sign, so triangles of either
    // winding are filled; a near-zero area is dropped before that division.
    const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (std::fabs(area) < 1e-12f) return;
    // Clamped as floats first: a corner just past the near plane projects far off screen.
    auto column = [&](float v) { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(t.width))); };
    auto row = [&](float v) { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(t.height))); };
    // A triangle wholly off one side yields an empty range: to the left x1 becomes -1, to the
    // right x0 becomes width while x1 stops at width - 1.
    const int x0 = std::max(0, column(std::floor(std::min({sx[0], sx[1], sx[2]}))));
    const int x1 = std::min(t.width - 1, column(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
    const int y0 = std::max(0, row(std::floor(std::min({sy[0], sy[1], sy[2]}))));
    const int y1 = std::min(t.height - 1, row(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Coverage is tested at the pixel's centre. A centre exactly on an edge counts as
            // inside.
            const float px = x + 0.5f, py = y + 0.5f;
            float w0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
            float w1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
            float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            // 1 / depth is linear across the screen.
            const float z = 1.0f / (w0 * invz[0] + w1 * invz[1] + w2 * invz[2]);
            // Depth is stored as a fraction of the far plane. Anything at or beyond that plane
            // clamps to 1 and fails the next test, since the buffer starts at 1; this is what cuts
            // the scene off at the far plane.
            const float d = std::clamp(z / farPlane, 0.0f, 1.0f);
            const size_t i = static_cast<size_t>(y) * t.width + x;
            // At equal depth the earlier triangle keeps the pixel.
            if (d >= t.depth[i]) continue;
            t.depth[i] = d;
            t.color[i * 4 + 0] = c.r;
            t.color[i * 4 + 1] = c.g;
            t.color[i * 4 + 2] = c.b;
            t.color[i * 4 + 3] = c.a;
        }
    }
}

// A flat band from a to b (view space), `width` across, facing the camera.
void FillBand(Target& t, const Matrix4x4& projection, const Vector3& a, const Vector3& b, float width, float nearPlane,
              float farPlane, const Color& c)
{
    const Vector3 along = b - a;
    // The camera sits at the origin of view space, so the segment's midpoint is also the sight
    // line to it. The cross product is perpendicular to both, which turns the band's flat side to
    // the viewer.
    Vector3 side = Vector3::Cross(along, (a + b) * 0.5f);
    // A segment pointing straight at the camera gives no such direction, so up stands in. A
    // zero-length segment fails both attempts and draws nothing.
    if (side.magnitude() < 1e-9f) side = Vector3::Cross(along, Vector3::up);
    if (side.magnitude() < 1e-9f) return;
    side = side.normalized() * (width * 0.5f);
    const Vector3 quad[2][3] = {{a - side, a + side, b + side}, {a - side, b + side, b - side}};
    for (const auto& tri : quad) {
        const std::vector<Vector3> poly = ClipNear(tri, nearPlane);
        // Splits the clipped polygon into triangles around its first corner. Comparing k + 1 with
        // the size, rather than k with size - 1, keeps an empty polygon from wrapping the unsigned
        // value.
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            const Vector3 fan[3] = {poly[0], poly[k], poly[k + 1]};
            FillTriangle(t, projection, fan, farPlane, c);
        }
    }
}

// The width of one pixel at view depth z.
float PixelWidth(const Camera& camera, int height, float z)
{
    // The view's height at depth z shared among the rows: at 60 degrees, z 10 and 600 rows, 2 * 10
    // * 0.577 / 600 is about 0.019. Depths nearer than the near plane count as on it, so the width
    // never turns negative for points behind the camera.
    return 2.0f * std::max(z, camera.nearClipPlane) * std::tan(camera.fieldOfView * 0.5f * 0.017453292f) /
           static_cast<float>(std::max(height, 1));
}

// The hook interface knows nothing of being enabled, hence the cast across to Behaviour. A
// component that is not a Behaviour is called regardless.
template <class Hook>
void CallRenderHooks(Camera& camera, Hook hook)
{
    for (CameraRenderHooks* hooks : camera.gameObject()->GetComponents<CameraRenderHooks>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(hooks);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        hook(*hooks);
    }
}

// Set only while image effects run. It points at a local of DrawCamera, so an effect must not keep
// it beyond its own call.
const CameraPicture* g_current = nullptr;

}  // namespace

const CameraPicture* CurrentCameraPicture() { return g_current; }

CameraPicture DrawCamera(Camera& camera)
{
    // At least one pixel each way, so a zero-sized viewport still gives a usable picture.
    const int w = std::max(1, camera.pixelWidth()), h = std::max(1, camera.pixelHeight());
    CameraPicture picture;
    picture.color = std::make_shared<RenderTexture>(w, h, 24);
    picture.color->name = "CameraColor";
    picture.color->format = RenderTextureFormat::ARGBFloat;
    picture.color->Create();
    picture.depth = std::make_shared<RenderTexture>(w, h, 0);
    picture.depth->name = "CameraDepth";
    picture.depth->format = RenderTextureFormat::RFloat;
    // Point filtering stops a lookup from mixing the depths of neighbouring surfaces.
    picture.depth->filterMode = FilterMode::Point;
    picture.depth->wrapMode = TextureWrapMode::Clamp;
    picture.depth->Create();

    // These references belong to the first colour texture. All drawing through them has to end
    // before the effects loop below replaces picture.color.
    std::vector<float>& color = picture.color->texels();
    std::vector<float>& depth = picture.depth->texels();
    // Every mode but Nothing clears to the background colour, Skybox and Depth included.
    Color clear = camera.clearFlags == CameraClearFlags::Nothing ? Color::black : camera.backgroundColor;
    clear.a = 1.0f;
    for (size_t i = 0; i < depth.size(); ++i) {
        depth[i] = 1.0f;
        for (int k = 0; k < 4; ++k) color[i * 4 + k] = clear[k];
    }

    // The clear is already done and the size fixed, but wireframe, projection and view are read
    // afterwards, so a hook that changes those affects this picture.
    CallRenderHooks(camera, [](CameraRenderHooks& hooks) { hooks.OnPreRender(); });
    const bool wireframe = GL::wireframe;
    Target target{w, h, color, depth};
    const Matrix4x4 projection = ProjectionMatrix(camera);
    const Matrix4x4 view = camera.worldToCameraMatrix();
    for (MeshRenderer* renderer : Object::FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isVisible()) continue;
        // Layer 3 tests bit 8 of the mask, and the default mask of -1 accepts every layer. Masking
        // with 31 keeps the shift within an int.
        if ((camera.cullingMask & (1 << (renderer->gameObject()->layer() & 31))) == 0) continue;
        MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh) continue;
        const Mesh& mesh = *filter->sharedMesh;
        const auto material = renderer->sharedMaterial();
        const Color c = material ? material->GetColor("_Color") : Color::white;
        const Matrix4x4 toView = view * renderer->transform()->localToWorldMatrix();
        // Stops before an incomplete last triple of indices.
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            Vector3 tri[3];
            bool ok = true;
            for (int k = 0; k < 3; ++k) {
                const int index = mesh.triangles[i + static_cast<size_t>(k)];
                // One bad index skips its triangle only; the rest of the mesh is still drawn.
                if (index < 0 || index >= mesh.vertexCount())
                    ok = false;
                else
                    tri[k] = toView.MultiplyPoint3x4(mesh.vertices[static_cast<size_t>(index)]);
            }
            if (!ok) continue;
            if (wireframe) {
                for (int k = 0; k < 3; ++k) {
                    const Vector3& a = tri[k];
                    const Vector3& b = tri[(k + 1) % 3];
                    // The nearer end sets the width of the whole edge.
                    const float z = std::min(a.z, b.z);
                    FillBand(target, projection, a, b, PixelWidth(camera, h, z), camera.nearClipPlane,
                             camera.farClipPlane, c);
                }
                continue;
            }
            // Clipping has to come before projection: FillTriangle discards a triangle with any
            // corner behind the camera, even when part of it is in view.
            const std::vector<Vector3> poly = ClipNear(tri, camera.nearClipPlane);
            for (size_t k = 1; k + 1 < poly.size(); ++k) {
                const Vector3 fan[3] = {poly[0], poly[k], poly[k + 1]};
                FillTriangle(target, projection, fan, camera.farClipPlane, c);
            }
        }
    }
    // Lines: bands of their width along their points, facing the camera, in
    // their material's "_Color" when it has one, else their own colours.
    for (LineRenderer* line : Object::FindObjectsOfType<LineRenderer>()) {
        if (!line->isVisible()) continue;
        if ((camera.cullingMask & (1 << (line->gameObject()->layer() & 31))) == 0) continue;
        const std::vector<Vector3> points = line->WorldPositions();
        if (points.size() < 2) continue;
        const auto material = line->sharedMaterial();
        const bool painted = material && material->HasProperty("_Color");
        // Four points make three segments, or four when looped. A loop of two points stays at one,
        // as closing it would draw the same segment again.
        const size_t segments = points.size() - 1 + (line->loop && points.size() > 2 ? 1 : 0);
        for (size_t i = 0; i < segments; ++i) {
            // Width and colour are sampled once, at the segment's middle, and hold along all of
            // it: four segments use 0.125, 0.375, 0.625 and 0.875.
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
            const Vector3 a = view.MultiplyPoint3x4(points[i]);
            const Vector3 b = view.MultiplyPoint3x4(points[(i + 1) % points.size()]);
            const float width = line->WidthAt(t);
            if (!(width > 0.0f)) continue;
            FillBand(target, projection, a, b, width, camera.nearClipPlane, camera.farClipPlane,
                     painted ? material->GetColor("_Color") : line->ColorAt(t));
        }
    }
    CallRenderHooks(camera, [](CameraRenderHooks& hooks) { hooks.OnPostRender(); });

    // The image effects, each reading what the one before it wrote.
    const CameraPicture* outer = g_current;
    // The previous value is put back after the loop, so an effect that draws another camera finds
    // its own picture again afterwards.
    g_current = &picture;
    for (ImageEffect* effect : camera.gameObject()->GetComponents<ImageEffect>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(effect);
        if (behaviour && !behaviour->isActiveAndEnabled()) continue;
        // A fresh texture for each effect means none reads the texture it is writing.
        auto destination = std::make_shared<RenderTexture>(w, h, 0);
        destination->name = "CameraEffect";
        destination->format = RenderTextureFormat::ARGBFloat;
        destination->Create();
        destination->texels();
        effect->OnRenderImage(picture.color, destination);
        picture.color = destination;
    }
    g_current = outer;

    if (camera.targetTexture) {
        RenderTexture& t = *camera.targetTexture;
        if (!t.IsCreated()) t.Create();
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                t.SetTexel(x, y, 0, picture.color->Sample((x + 0.5f) / t.width(), (y + 0.5f) / t.height()));
        // Converts the texels written just above, so it must follow that loop.
        t.SetPixels32(PictureToTexture(t)->pixels());
    }
    return picture;
}

std::shared_ptr<Texture2D> PictureToTexture(const RenderTexture& color)
{
    auto out = std::make_shared<Texture2D>(color.width(), color.height(), TextureFormat::RGBA32, false);
    std::vector<Color32> pixels(static_cast<size_t>(color.width()) * color.height());
    for (int y = 0; y < color.height(); ++y)
        for (int x = 0; x < color.width(); ++x) {
            Color c(color.GetTexel(x, y, 0));
            // A single-channel texture such as the depth picture shows as grey: 0.25 becomes
            // (0.25, 0.25, 0.25).
            if (color.channels() == 1) c = Color(c.r, c.r, c.r, 1.0f);
            c.a = 1.0f;
            // Float colours may exceed 1 and are cut to the range that 8 bits can hold.
            for (int k = 0; k < 3; ++k) c[k] = std::clamp(c[k], 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * color.width() + x] = Color32(c);
        }
    out->SetPixels32(pixels);
    return out;
}

}  // namespace engine
