#include "stages/fog/FogShaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <xmmintrin.h>

#include "engine/math/Mathf.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "stages/fog/Buffers.h"
#include "stages/fog/FroxelSpans.h"

// A plain single-scattering model of the fog, written for the CPU back-end.
// The grid is frustum aligned: froxel (i, j, k) sits at the centre of pixel
// column (i, j) of a W x H grid and between view depths near + range x k / D
// and near + range x (k + 1) / D, range being the scaled render distance
// times (far - near).

namespace orvex::Nimbra {
namespace {

using engine::Color;
using engine::Matrix4x4;
using engine::ShaderBindings;
using engine::ThreadGroup;
using engine::Vector3;
using engine::Vector4;

constexpr float PI = 3.14159265358979f;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
float Smooth01(float t)
{
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }

// Four floats worked lane by lane in one instruction each: every lane is
// rounded as the same float sum or product alone would be, so it gives the
// bits Vector4's arithmetic gives.
struct F4 {
    using Lanes = float __attribute__((vector_size(16)));
    Lanes v;
    static F4 Load(const float* p)
    {
        F4 r;
        std::memcpy(&r.v, p, sizeof r.v);
        return r;
    }
    static F4 Of(const Vector4& a) { return {Lanes{a.x, a.y, a.z, a.w}}; }
    static F4 All(float t) { return {Lanes{t, t, t, t}}; }
    void Store(float* p) const { std::memcpy(p, &v, sizeof v); }
    Vector4 ToVector() const { return {v[0], v[1], v[2], v[3]}; }
    // Clamp01 of each lane (a lane that is not a number stays as it is).
    F4 Clamped01() const
    {
        const Lanes zero{0, 0, 0, 0}, one{1, 1, 1, 1};
        return {v < zero ? zero : (v > one ? one : v)};
    }
    friend F4 operator+(F4 a, F4 b) { return {a.v + b.v}; }
    friend F4 operator-(F4 a, F4 b) { return {a.v - b.v}; }
    friend F4 operator*(F4 a, float t) { return {a.v * All(t).v}; }
    friend F4 operator/(F4 a, F4 b) { return {a.v / b.v}; }
};
// a + (b - a) t, as Vector4's.
F4 Lerp4(F4 a, F4 b, float t) { return a + (b - a) * t; }

// A matrix by columns, for products with a point: lane r of the product sums
// row r in the order Matrix4x4's own product does.
struct Columns4 {
    F4 c[4];
    Columns4() : c{F4::All(0), F4::All(0), F4::All(0), F4::All(0)} {}
    explicit Columns4(const Matrix4x4& m)
    {
        for (int k = 0; k < 4; ++k) c[k] = F4::Of({m(0, k), m(1, k), m(2, k), m(3, k)});
    }
    F4 Times(float x, float y, float z, float w) const { return c[0] * x + c[1] * y + c[2] * z + c[3] * w; }
    // Matrix4x4::MultiplyPoint3x4: the last column added as it is (times 1 it is the same).
    Vector3 Point(const Vector3& p) const
    {
        const F4 r = c[0] * p.x + c[1] * p.y + c[2] * p.z + c[3];
        return {r.v[0], r.v[1], r.v[2]};
    }
};

// Fast texel access for kernels: the device made the texels before the groups run.
struct View {
    float* data = nullptr;
    int w = 0, h = 0, d = 1, ch = 1;
    size_t row = 0, plane = 0;  // the floats from one row, one slice, to the next
    bool unorm = false;
    explicit View(engine::RenderTexture* t)
    {
        if (!t) return;
        data = t->texels().data();
        w = t->width();
        h = t->height();
        d = t->depthSlices();
        ch = t->channels();
        unorm = t->normalised();
        row = static_cast<size_t>(std::max(w, 0)) * ch;
        plane = row * static_cast<size_t>(std::max(h, 0));
    }
    explicit operator bool() const { return data != nullptr && w > 0 && h > 0; }
    size_t Index(int x, int y, int z) const { return ((static_cast<size_t>(z) * h + y) * w + x) * ch; }
    float* At(int x, int y, int z) const { return data + Index(x, y, z); }
    void Write(int x, int y, int z, const Vector4& v) const { WriteAt(At(x, y, z), v); }
    // Write into the texel at p, one of this texture's.
    void WriteAt(float* p, const Vector4& v) const
    {
        if (ch == 4) {
            F4 lanes = F4::Of(v);
            if (unorm) lanes = lanes.Clamped01();
            lanes.Store(p);
            return;
        }
        if (ch == 1) {
            p[0] = unorm ? Clamp01(v.x) : v.x;
            return;
        }
        for (int k = 0; k < 4; ++k) p[k] = unorm ? Clamp01(v[k]) : v[k];
    }
    Vector4 Read(int x, int y, int z) const
    {
        const float* p = At(x, y, z);
        return ch == 1 ? Vector4(p[0], 0, 0, 0) : Vector4(p[0], p[1], p[2], p[3]);
    }
    // The eight texels and weights of a trilinear lookup, clamped to the edge.
    struct Corners {
        int x0, y0, z0, x1, y1, z1;
        float tx, ty, tz;
    };
    Corners ClampCorners(float u, float v, float s) const
    {
        const float fx = std::clamp(u * w - 0.5f, 0.0f, w - 1.0f), fy = std::clamp(v * h - 0.5f, 0.0f, h - 1.0f),
                    fz = std::clamp(s * d - 0.5f, 0.0f, d - 1.0f);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy), z0 = static_cast<int>(fz);
        return {x0,      y0,      z0,     std::min(x0 + 1, w - 1), std::min(y0 + 1, h - 1), std::min(z0 + 1, d - 1),
                fx - x0, fy - y0, fz - z0};
    }
    bool SameSize(const View& o) const { return w == o.w && h == o.h && d == o.d; }
    // Where the eight texels of a lookup lie: the first corner's floats and
    // the steps from it along each axis to the other corner.
    struct Taps8 {
        const float* p;
        size_t dx, dy, dz;
    };
    Taps8 TapsAt(const Corners& c) const
    {
        return {At(c.x0, c.y0, c.z0), static_cast<size_t>(c.x1 - c.x0) * ch, static_cast<size_t>(c.y1 - c.y0) * row,
                static_cast<size_t>(c.z1 - c.z0) * plane};
    }
    // Trilinear at normalised coordinates, clamped to the edge.
    Vector4 SampleClamp(float u, float v, float s) const { return SampleAt(ClampCorners(u, v, s)); }
    // SampleAt of a four-channel texture, four lanes at a time.
    F4 SampleAt4(const Corners& c) const
    {
        const Taps8 t = TapsAt(c);
        auto slice = [&](const float* q) {
            return Lerp4(Lerp4(F4::Load(q), F4::Load(q + t.dx), c.tx),
                         Lerp4(F4::Load(q + t.dy), F4::Load(q + t.dy + t.dx), c.tx), c.ty);
        };
        return Lerp4(slice(t.p), slice(t.p + t.dz), c.tz);
    }
    Vector4 SampleAt(const Corners& c) const
    {
        auto lerp4 = [](const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; };
        auto plane = [&](int z) {
            return lerp4(lerp4(Read(c.x0, c.y0, z), Read(c.x1, c.y0, z), c.tx),
                         lerp4(Read(c.x0, c.y1, z), Read(c.x1, c.y1, z), c.tx), c.ty);
        };
        return lerp4(plane(c.z0), plane(c.z1), c.tz);
    }
    // The first channel of SampleAt alone (each channel is blended on its own).
    float SampleFirstAt(const Corners& c) const
    {
        const Taps8 t = TapsAt(c);
        auto slice = [&](const float* q) {
            return Lerp(Lerp(q[0], q[t.dx], c.tx), Lerp(q[t.dy], q[t.dy + t.dx], c.tx), c.ty);
        };
        return Lerp(slice(t.p), slice(t.p + t.dz), c.tz);
    }
    // Where a normalised coordinate falls between two texels of a side n
    // texels long, clamped to the edge: the same figures SampleSlice takes.
    struct Taps {
        int lo = 0, hi = 0;
        float t = 0.0f;
    };
    static Taps TapsOf(float u, int n)
    {
        const float f = std::clamp(u * n - 0.5f, 0.0f, n - 1.0f);
        const int lo = static_cast<int>(f);
        return {lo, std::min(lo + 1, n - 1), f - lo};
    }
    // SampleSliceAt of a four-channel texture, four lanes at a time.
    F4 SampleSliceAt4(const Taps& x, const Taps& y, int z) const
    {
        return Lerp4(Lerp4(F4::Load(At(x.lo, y.lo, z)), F4::Load(At(x.hi, y.lo, z)), x.t),
                     Lerp4(F4::Load(At(x.lo, y.hi, z)), F4::Load(At(x.hi, y.hi, z)), x.t), y.t);
    }
    // SampleSlice at taps found beforehand.
    Vector4 SampleSliceAt(const Taps& x, const Taps& y, int z) const
    {
        auto lerp4 = [](const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; };
        return lerp4(lerp4(Read(x.lo, y.lo, z), Read(x.hi, y.lo, z), x.t),
                     lerp4(Read(x.lo, y.hi, z), Read(x.hi, y.hi, z), x.t), y.t);
    }
    // Bilinear within one slice, clamped to the edge.
    Vector4 SampleSlice(float u, float v, int z) const
    {
        const float fx = std::clamp(u * w - 0.5f, 0.0f, w - 1.0f), fy = std::clamp(v * h - 0.5f, 0.0f, h - 1.0f);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const float tx = fx - x0, ty = fy - y0;
        auto lerp4 = [](const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; };
        return lerp4(lerp4(Read(x0, y0, z), Read(x1, y0, z), tx), lerp4(Read(x0, y1, z), Read(x1, y1, z), tx), ty);
    }
};

// Trilinear with wrapping (the noise lookup repeats), its wrapping worked
// out by products and its texel offsets per axis.
struct RepeatLookup {
    View view;
    Modulo wrapX, wrapY, wrapZ;
    size_t row = 0, plane = 0;

    explicit RepeatLookup(engine::RenderTexture* t) : view(t)
    {
        if (!view) return;
        wrapX = Modulo(view.w);
        wrapY = Modulo(view.h);
        wrapZ = Modulo(view.d);
        row = static_cast<size_t>(view.w) * view.ch;
        plane = row * view.h;
    }
    explicit operator bool() const { return static_cast<bool>(view); }
    float Sample(float u, float v, float s) const
    {
        const float fx = u * view.w - 0.5f, fy = v * view.h - 0.5f, fz = s * view.d - 0.5f;
        const float bx = std::floor(fx), by = std::floor(fy), bz = std::floor(fz);
        const float tx = fx - bx, ty = fy - by, tz = fz - bz;
        // The next texel of one already wrapped.
        auto next = [](int i, int n) { return i + 1 == n ? 0 : i + 1; };
        const int x0 = wrapX(static_cast<int>(bx)), y0 = wrapY(static_cast<int>(by)), z0 = wrapZ(static_cast<int>(bz));
        const size_t cx0 = static_cast<size_t>(x0) * view.ch, cx1 = static_cast<size_t>(next(x0, view.w)) * view.ch;
        const size_t ry0 = static_cast<size_t>(y0) * row, ry1 = static_cast<size_t>(next(y0, view.h)) * row;
        const float* p0 = view.data + static_cast<size_t>(z0) * plane;
        const float* p1 = view.data + static_cast<size_t>(next(z0, view.d)) * plane;
        const float a = Lerp(Lerp(p0[ry0 + cx0], p0[ry0 + cx1], tx), Lerp(p0[ry1 + cx0], p0[ry1 + cx1], tx), ty);
        const float b = Lerp(Lerp(p1[ry0 + cx0], p1[ry0 + cx1], tx), Lerp(p1[ry1 + cx0], p1[ry1 + cx1], tx), ty);
        return Lerp(a, b, tz);
    }
};

// The camera and grid values every pass is given.
struct Frustum {
    Vector3 position, up, right, front;
    float tanY = 0.0f, tanX = 0.0f, nearPlane = 0.0f, farPlane = 1.0f, range = 1.0f;
    int w = 1, h = 1, d = 1;

    explicit Frustum(const ShaderBindings& b)
    {
        position = Xyz(b.Vector("_CameraPosition"));
        up = Xyz(b.Vector("_CameraUp", {0, 1, 0, 0}));
        right = Xyz(b.Vector("_CameraRight", {1, 0, 0, 0}));
        front = Xyz(b.Vector("_CameraFront", {0, 0, 1, 0}));
        tanY = b.Float("_CameraFOV") * 0.5f;
        tanX = tanY * b.Float("_CameraAspect", 1.0f);
        nearPlane = b.Float("_CameraNear");
        farPlane = b.Float("_CameraFar", 1.0f);
        range = b.Float("_RenderDistance") * (farPlane - nearPlane);
        const Vector4 g = b.Vector("_VolumeResolution");
        w = std::max(1, static_cast<int>(g.x));
        h = std::max(1, static_cast<int>(g.y));
        d = std::max(1, static_cast<int>(g.z));
    }
    // The unnormalised ray through normalised screen (u, v): view depth 1 along it.
    Vector3 Ray(float u, float v) const
    {
        return front + right * ((u * 2.0f - 1.0f) * tanX) + up * ((v * 2.0f - 1.0f) * tanY);
    }
    Vector3 ColumnRay(int i, int j) const { return Ray((i + 0.5f) / w, (j + 0.5f) / h); }
    float SliceDepth(float k) const { return nearPlane + range * k / d; }
};

// What the froxel loops need of the camera, worked out once per dispatch for
// a grid of w x h columns and d slices: each column's ray, each slice's view
// depth at its centre and at its jittered sample, and for each of `reaches`
// every column's span of slices within it. The rays and all the spans are
// one job for the render threads: the spans of a column need only its ray,
// and a frame's passes are many short jobs, each with its hand-offs.
struct GridRays {
    int w = 0, h = 0;
    std::vector<Vector3> rays;
    std::vector<float> centres, samples;
    FroxelLayout layout;
    std::vector<std::vector<SliceSpan>> spans;  // one list of columns' spans per reach

    GridRays() = default;
    GridRays(const Frustum& f, int w_, int h_, int d, float jitter, const std::vector<Reach>& reaches = {})
        : w(std::max(w_, 0)),
          h(std::max(h_, 0)),
          layout{f.position, f.nearPlane, f.range, jitter, f.d, d}
    {
        const size_t columns = static_cast<size_t>(w) * h;
        rays.resize(columns);
        std::vector<SpanSearch> searches;
        searches.reserve(reaches.size());
        for (const Reach& r : reaches) searches.emplace_back(layout, r);
        spans.assign(reaches.size(), std::vector<SliceSpan>(columns));
        engine::RenderDevice::ParallelFor(h, [&](int begin, int end) {
            for (int j = begin; j < end; ++j)
                for (int i = 0; i < w; ++i) {
                    const size_t c = static_cast<size_t>(j) * w + i;
                    rays[c] = f.ColumnRay(i, j);
                    for (size_t n = 0; n < searches.size(); ++n) spans[n][c] = searches[n].Column(rays[c]);
                }
        });
        centres.resize(static_cast<size_t>(std::max(d, 0)));
        samples.resize(centres.size());
        for (int k = 0; k < d; ++k) {
            centres[static_cast<size_t>(k)] = f.SliceDepth(k + 0.5f);
            samples[static_cast<size_t>(k)] = f.SliceDepth(k + 0.5f + jitter);
        }
    }
    const Vector3& Ray(int i, int j) const { return rays[static_cast<size_t>(j) * w + i]; }
};

// The sub-slice offset of this frame's jitter (none without temporal filtering).
float Jitter(const ShaderBindings& b)
{
    const int cycle = b.Int("_TemporalFilter");
    if (cycle <= 0) return 0.0f;
    const float f = b.Int("_TSSAAFrame") * 0.618034f;
    return f - std::floor(f) - 0.5f;
}

float HenyeyGreenstein(float g, float cosTheta)
{
    // Scaled by 4 pi so that an even spread is 1.
    const float denom = std::max(1.0f + g * g - 2.0f * g * cosTheta, 1e-6f);
    return (1.0f - g * g) / (denom * std::sqrt(denom));
}

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    std::uint32_t h = x * 73856093u ^ y * 19349663u ^ z * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Value noise on a lattice that repeats every `period` cells.
float PeriodicNoise(float x, float y, float z, const int (&period)[3])
{
    const float bx = std::floor(x), by = std::floor(y), bz = std::floor(z);
    const float tx = Smooth01(x - bx), ty = Smooth01(y - by), tz = Smooth01(z - bz);
    auto lattice = [&](int i, int j, int k) {
        auto wrap = [](int v, int n) { return static_cast<std::uint32_t>(((v % n) + n) % n); };
        return (Hash(wrap(i, period[0]), wrap(j, period[1]), wrap(k, period[2])) & 0xffffu) / 65535.0f;
    };
    const int x0 = static_cast<int>(bx), y0 = static_cast<int>(by), z0 = static_cast<int>(bz);
    const float a = Lerp(Lerp(lattice(x0, y0, z0), lattice(x0 + 1, y0, z0), tx),
                         Lerp(lattice(x0, y0 + 1, z0), lattice(x0 + 1, y0 + 1, z0), tx), ty);
    const float b = Lerp(Lerp(lattice(x0, y0, z0 + 1), lattice(x0 + 1, y0, z0 + 1), tx),
                         Lerp(lattice(x0, y0 + 1, z0 + 1), lattice(x0 + 1, y0 + 1, z0 + 1), tx), ty);
    return Lerp(a, b, tz);
}

// Each kernel reads its values once per dispatch (its constructor) and then
// runs every group from them (its call operator); Ready says whether there is
// anything to draw into.
struct NoiseKernel {
    View out;
    float scale = 1.0f;
    int period[3], period2[3];

    explicit NoiseKernel(const ShaderBindings& b) : out(b.Texture("_VolumeMediumMap"))
    {
        const Vector4 f = b.Vector("_NoiseFrequency", {1, 1, 1, 0});
        scale = b.Float("_NoiseDensityScale", 1.0f);
        // 19 lattice cells across the lookup at frequency 1, so it tiles.
        for (int a = 0; a < 3; ++a) {
            period[a] = std::max(1, static_cast<int>(std::lround(19.0f * std::max(f[a], 0.0f))));
            period2[a] = period[a] * 2;
        }
    }
    bool Ready() const { return static_cast<bool>(out); }
    void operator()(const ThreadGroup& g) const;
};

void NoiseKernel::operator()(const ThreadGroup& g) const
{
    for (int tz = 0; tz < g.size[2]; ++tz)
        for (int ty = 0; ty < g.size[1]; ++ty)
            for (int tx = 0; tx < g.size[0]; ++tx) {
                const int x = g.x * g.size[0] + tx, y = g.y * g.size[1] + ty, z = g.z * g.size[2] + tz;
                if (x >= out.w || y >= out.h || z >= out.d) continue;
                const float u = (x + 0.5f) / out.w, v = (y + 0.5f) / out.h, s = (z + 0.5f) / out.d;
                const float n = PeriodicNoise(u * period[0], v * period[1], s * period[2], period) * 0.66f +
                                PeriodicNoise(u * period2[0], v * period2[1], s * period2[2], period2) * 0.34f;
                out.Write(x, y, z, {n * scale, 0, 0, 0});
            }
}

// The sun's light reaching a point: 1 in the open, towards 0 behind what its shadow map saw.
struct SunShadow {
    View map, matrices;
    int cascades = 1;
    Vector4 nearEnds, farEnds;
    float sharpness = 50.0f, bias = 0.0f;
    // Each cascade's world-to-shadow matrix, read from its texture rows once.
    Matrix4x4 cascade[4];
    Columns4 cascadeColumns[4];

    explicit SunShadow(const ShaderBindings& b)
        : map(b.Texture("_DirectionalShadow")),
          matrices(b.Texture("_ShadowProjMatrices"))
    {
        cascades = b.Int("_CascadeCount", 1);
        nearEnds = b.Vector("_LSPN");
        farEnds = b.Vector("_LSPF");
        sharpness = b.Float("_Shadow", 50.0f);
        bias = b.Float("_DepthOffset");
        if (matrices)
            for (int c = 0; c < 4 && matrices.w >= (c + 1) * 4; ++c)
                for (int r = 0; r < 4; ++r) cascade[c].SetRow(r, matrices.Read(c * 4 + r, 0, 0));
        for (int c = 0; c < 4; ++c) cascadeColumns[c] = Columns4(cascade[c]);
    }

    float Visibility(const Vector3& p, float depthFraction) const
    {
        if (!map || !matrices) return 1.0f;
        int c = 0;
        if (cascades == 2 || cascades == 4) {
            c = -1;
            for (int i = 0; i < cascades; ++i)
                if (depthFraction >= nearEnds[i] && depthFraction < farEnds[i]) c = i;
            if (c < 0) return 1.0f;  // past the shadow distance
        }
        if (matrices.w < (c + 1) * 4) return 1.0f;
        const Vector3 s = cascadeColumns[c].Point(p);
        // Written so that a NaN falls outside too.
        if (!(s.x >= 0 && s.x < 1 && s.y >= 0 && s.y < 1 && s.z >= 0 && s.z <= 1)) return 1.0f;
        const float stored = map.At(static_cast<int>(s.x * map.w), static_cast<int>(s.y * map.h), 0)[0];
        if (stored <= 0.0f) return 1.0f;  // nothing drawn there
        const float occluder = 1.0f - stored;
        return Clamp01(1.0f - (s.z - occluder - bias) * sharpness);
    }
};

struct RadianceKernel {
    View out;
    Frustum f;
    SunShadow sun;
    // Each slice's view depth and its share of the camera's depth range.
    std::vector<float> depths, fractions;
    explicit RadianceKernel(const ShaderBindings& b) : out(b.Texture("_RadianceMap")), f(b), sun(b)
    {
        const float span = f.farPlane - f.nearPlane;
        for (int k = 0; k < out.d; ++k) {
            depths.push_back(f.SliceDepth(k + 0.5f));
            fractions.push_back((depths.back() - f.nearPlane) / span);
        }
    }
    bool Ready() const { return static_cast<bool>(out); }
    void operator()(const ThreadGroup& g) const;
};

void RadianceKernel::operator()(const ThreadGroup& g) const
{
    for (int ty = 0; ty < g.size[1]; ++ty)
        for (int tx = 0; tx < g.size[0]; ++tx) {
            const int i = g.x * g.size[0] + tx, j = g.y * g.size[1] + ty;
            if (i >= out.w || j >= out.h) continue;
            const Vector3 ray = f.ColumnRay(i, j);
            for (int k = 0; k < out.d; ++k) {
                const float visible = sun.Visibility(f.position + ray * depths[static_cast<size_t>(k)],
                                                     fractions[static_cast<size_t>(k)]);
                out.Write(i, j, k, {visible, 0, 0, 0});
            }
        }
}

// The current and previous members of the medium pairs, and the blend between them.
struct Medium {
    View volume, radiance, previousVolume, previousRadiance;
    bool reproject = false;
    float blend = 1.0f;
    Matrix4x4 history;
    Columns4 historyColumns;

    explicit Medium(const ShaderBindings& b)
        : volume(b.Texture("_PMVolume")),
          radiance(b.Texture("_PMRadiance")),
          previousVolume(b.Texture("_PreviousPMVolume")),
          previousRadiance(b.Texture("_PreviousPMRadiance"))
    {
        history = b.Matrix("_PVHistory");
        historyColumns = Columns4(history);
        const int cycle = b.Int("_TemporalFilter");
        // Without a history yet (identity) there is nothing to blend with.
        reproject =
            b.Bool("_TemporalReprojection") && cycle > 0 && !history.isIdentity() && previousVolume && previousRadiance;
        blend = cycle > 0 ? 1.0f / static_cast<float>(cycle) : 1.0f;
    }

    // Mixes this frame's value of the froxel at p into where p was last frame.
    // Kept inline in both kernels: a call per froxel, with the texel passed
    // through memory, costs more than the repeated code.
    [[gnu::always_inline]] void Reproject(const Frustum& f, const Vector3& p, Vector4& vol, float& rad) const
    {
        if (!reproject) return;
        const F4 clip = historyColumns.Times(p.x, p.y, p.z, 1.0f);
        const float cx = clip.v[0], cy = clip.v[1], cw = clip.v[3];
        if (cw <= 1e-6f) return;
        // The three quotients in one go, each lane the scalar quotient.
        const F4 q = F4{F4::Lanes{cx, cy, cw - f.nearPlane, 1.0f}} / F4{F4::Lanes{cw, cw, f.range, 1.0f}};
        const float u = q.v[0] * 0.5f + 0.5f, v = q.v[1] * 0.5f + 0.5f;
        const float s = q.v[2];  // clip w is the view depth
        if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1 && s >= 0 && s <= 1)) return;
        const View::Corners corners = previousVolume.ClampCorners(u, v, s);
        const float pr = previousRadiance.SampleFirstAt(
            previousRadiance.SameSize(previousVolume) ? corners : previousRadiance.ClampCorners(u, v, s));
        if (previousVolume.ch == 4) {
            vol = Lerp4(previousVolume.SampleAt4(corners), F4::Of(vol), blend).ToVector();
        } else {
            const Vector4 pv = previousVolume.SampleAt(corners);
            vol = pv + (vol - pv) * blend;
        }
        rad = pr + (rad - pr) * blend;
    }

    // Reproject for four froxels of a row, a lane each: the clip position,
    // the quotients and the lookup's corners are worked out lane by lane with
    // the scalar's float operations in its order, the texels read per froxel,
    // so every froxel gets Reproject's bits.
    [[gnu::always_inline]] void Reproject4(const Frustum& f, const Vector3 (&p)[4], Vector4 (&vol)[4],
                                           float (&rad)[4]) const
    {
        if (!reproject) return;
        using Lanes = F4::Lanes;
        using Ints = int __attribute__((vector_size(16)));
        auto all = [](float t) { return Lanes{t, t, t, t}; };
        const Lanes x{p[0].x, p[1].x, p[2].x, p[3].x}, y{p[0].y, p[1].y, p[2].y, p[3].y},
            z{p[0].z, p[1].z, p[2].z, p[3].z};
        // Row r of the history's product, as Columns4::Times sums it (the point's w is 1).
        auto row = [&](int r) {
            const F4* c = historyColumns.c;
            return all(c[0].v[r]) * x + all(c[1].v[r]) * y + all(c[2].v[r]) * z + all(c[3].v[r]) * all(1.0f);
        };
        const Lanes cx = row(0), cy = row(1), cw = row(3);
        const Lanes u = cx / cw * all(0.5f) + all(0.5f), v = cy / cw * all(0.5f) + all(0.5f);
        const Lanes s = (cw - all(f.nearPlane)) / all(f.range);
        const auto inside = ~(cw <= all(1e-6f)) & (u >= all(0.0f)) & (u <= all(1.0f)) & (v >= all(0.0f)) &
                            (v <= all(1.0f)) & (s >= all(0.0f)) & (s <= all(1.0f));
        if (!(inside[0] | inside[1] | inside[2] | inside[3])) return;
        // ClampCorners, lane by lane; a lane outside looks up nothing.
        auto axis = [&](Lanes at, int n, Ints& lo, Ints& hi, Lanes& t) {
            at = inside ? at : all(0.0f);
            Lanes fx = at * all(static_cast<float>(n)) - all(0.5f);
            fx = fx < all(0.0f) ? all(0.0f) : (all(n - 1.0f) < fx ? all(n - 1.0f) : fx);
            lo = __builtin_convertvector(fx, Ints);
            const Ints last{n - 1, n - 1, n - 1, n - 1};
            hi = lo + 1 < last ? lo + 1 : last;
            t = fx - __builtin_convertvector(lo, Lanes);
        };
        Ints x0, x1, y0, y1, z0, z1;
        Lanes tx, ty, tz;
        axis(u, previousVolume.w, x0, x1, tx);
        axis(v, previousVolume.h, y0, y1, ty);
        axis(s, previousVolume.d, z0, z1, tz);
        const bool shared = previousRadiance.SameSize(previousVolume);
        for (int l = 0; l < 4; ++l) {
            if (!inside[l]) continue;
            const View::Corners corners{x0[l], y0[l], z0[l], x1[l], y1[l], z1[l], tx[l], ty[l], tz[l]};
            const float pr =
                previousRadiance.SampleFirstAt(shared ? corners : previousRadiance.ClampCorners(u[l], v[l], s[l]));
            if (previousVolume.ch == 4) {
                vol[l] = Lerp4(previousVolume.SampleAt4(corners), F4::Of(vol[l]), blend).ToVector();
            } else {
                const Vector4 pv = previousVolume.SampleAt(corners);
                vol[l] = pv + (vol[l] - pv) * blend;
            }
            rad[l] = pr + (rad[l] - pr) * blend;
        }
    }
};

// Density between the fog's bottom and top heights, none outside.
struct HeightFog {
    float bottom, top, densityBottom, densityTop;
    explicit HeightFog(const ShaderBindings& b)
        : bottom(b.Float("_HeightBottom")),
          top(b.Float("_HeightTop")),
          densityBottom(b.Float("_DensityBottom")),
          densityTop(b.Float("_DensityTop"))
    {
    }
    float At(float y) const
    {
        if (y < bottom || y > top || top <= bottom) return 0.0f;
        return Lerp(densityBottom, densityTop, (y - bottom) / (top - bottom));
    }
};

struct InjectMediumKernel {
    Medium medium;
    Frustum f;
    View sunRadiance;
    RepeatLookup noise;
    bool clouds = false, occlusion = false, fills = false;
    float noiseSize = 0.0f, nhb = 0.0f, nht = 0.0f, fadeBottom = 0.0f, fadeTop = 0.0f;
    float influenceBottom = 0.0f, influenceTop = 0.0f, occlusionStep = 0.0f, occlusionStrength = 0.0f, jitter = 0.0f;
    Vector3 wind, sunDirection;
    HeightFog heightFog;
    std::vector<POINT_LIGHT_DATA> pointData;
    std::vector<SPOT_LIGHT_DATA> spotData;
    std::vector<std::pair<BOX_VOLUME_DATA, bool>> volumes;  // record, ellipsoid
    std::vector<Columns4> volumeColumns;                    // each volume's world-to-volume matrix
    GridRays grid;
    // Per light, per column: the slices within its range.
    std::vector<std::vector<SliceSpan>> pointReach, spotReach;

    explicit InjectMediumKernel(const ShaderBindings& b)
        : medium(b),
          f(b),
          sunRadiance(b.Texture("_RadianceMap")),
          noise(b.Texture("_NoiseLUT")),
          heightFog(b)
    {
        clouds = b.Bool("_Noise") && static_cast<bool>(noise);
        noiseSize = b.Float("_NoiseSize");
        wind = Xyz(b.Vector("_WindVelocity"));
        nhb = b.Float("_NoiseHeightBottom");
        nht = b.Float("_NoiseHeightTop");
        fadeBottom = b.Float("_NoiseFadeBottomHeight");
        fadeTop = b.Float("_NoiseFadeTopHeight");
        influenceBottom = b.Float("_NoiseInfluenceBottom");
        influenceTop = b.Float("_NoiseInfluenceTop");
        occlusion = b.Bool("_NoiseOcclusion") && static_cast<bool>(noise);
        sunDirection = Xyz(b.Vector("_SunDirection", {0, -1, 0, 0}));
        occlusionStep = b.Float("_OcclusionRayDistance");
        occlusionStrength = b.Float("_OcclusionStrength");
        jitter = Jitter(b);

        const engine::ComputeBuffer* points = b.Buffer("_PointLightData");
        const engine::ComputeBuffer* spots = b.Buffer("_SpotLightData");
        const engine::ComputeBuffer* boxes = b.Buffer("_BoxVolumeData");
        const engine::ComputeBuffer* ellipsoids = b.Buffer("_EllipsoidVolumeData");
        const int pointCount = points ? std::min(b.Int("_PointLightCount"), points->count()) : 0;
        const int spotCount = spots ? std::min(b.Int("_SpotLightCount"), spots->count()) : 0;
        const int boxCount = boxes ? std::min(b.Int("_BoxVolumeCount"), boxes->count()) : 0;
        const int ellipsoidCount = ellipsoids ? std::min(b.Int("_EllipsoidVolumeCount"), ellipsoids->count()) : 0;
        pointData.resize(static_cast<size_t>(std::max(pointCount, 0)));
        for (int i = 0; i < pointCount; ++i) pointData[static_cast<size_t>(i)] = points->Get<POINT_LIGHT_DATA>(i);
        spotData.resize(static_cast<size_t>(std::max(spotCount, 0)));
        for (int i = 0; i < spotCount; ++i) spotData[static_cast<size_t>(i)] = spots->Get<SPOT_LIGHT_DATA>(i);
        for (int i = 0; i < boxCount; ++i) volumes.push_back({boxes->Get<BOX_VOLUME_DATA>(i), false});
        for (int i = 0; i < ellipsoidCount; ++i) volumes.push_back({ellipsoids->Get<ELLIPSOID_VOLUME_DATA>(i), true});
        for (const auto& v : volumes) {
            fills = fills || v.first.Mode == static_cast<int>(VOLUME_TYPE::FillWithClouds);
            volumeColumns.emplace_back(v.first.PV);
        }

        std::vector<Reach> reaches;
        for (const POINT_LIGHT_DATA& l : pointData) reaches.push_back({Xyz(l.PositionRange), l.PositionRange.w});
        for (const SPOT_LIGHT_DATA& l : spotData)
            reaches.push_back(
                SpotReach(Xyz(l.PositionRange), Xyz(l.DirectionAngle), l.DirectionAngle.w, l.PositionRange.w));
        grid = GridRays(f, medium.volume.w, medium.volume.h, medium.volume.d, jitter, reaches);
        // The points' spans first, then the spots', as the reaches were listed.
        auto spotsFrom = grid.spans.begin() + static_cast<std::ptrdiff_t>(pointData.size());
        pointReach.assign(std::make_move_iterator(grid.spans.begin()), std::make_move_iterator(spotsFrom));
        spotReach.assign(std::make_move_iterator(spotsFrom), std::make_move_iterator(grid.spans.end()));
        grid.spans.clear();
    }
    bool Ready() const { return medium.volume && medium.radiance; }
    float CloudAt(const Vector3& p) const
    {
        const Vector3 q = (p + wind) * noiseSize;
        return noise.Sample(q.x, q.y, q.z);
    }
    void operator()(const ThreadGroup& g) const;
};

void InjectMediumKernel::operator()(const ThreadGroup& g) const
{
    for (int tz = 0; tz < g.size[2]; ++tz)
        for (int ty = 0; ty < g.size[1]; ++ty)
            for (int tx = 0; tx < g.size[0]; ++tx) {
                const int i = g.x * g.size[0] + tx, j = g.y * g.size[1] + ty, k = g.z * g.size[2] + tz;
                if (i >= medium.volume.w || j >= medium.volume.h || k >= medium.volume.d) continue;
                const size_t column = static_cast<size_t>(j) * grid.w + i;
                const Vector3& ray = grid.rays[column];
                const Vector3 centre = f.position + ray * grid.centres[static_cast<size_t>(k)];
                const Vector3 p = f.position + ray * grid.samples[static_cast<size_t>(k)];

                // The cloud noise between its heights, faded in and out at both ends.
                float cloud = 1.0f, noiseValue = 0.0f;
                if ((clouds || fills) && noise) noiseValue = CloudAt(p);
                if (clouds && p.y >= nhb && p.y <= nht) {
                    const float fade = std::min(fadeBottom > 0 ? Clamp01((p.y - nhb) / fadeBottom) : 1.0f,
                                                fadeTop > 0 ? Clamp01((nht - p.y) / fadeTop) : 1.0f);
                    const float influence =
                        Lerp(influenceBottom, influenceTop, nht > nhb ? (p.y - nhb) / (nht - nhb) : 0.0f);
                    cloud = Lerp(1.0f, noiseValue, Clamp01(influence) * fade);
                }

                bool cutEverything = false, cutClouds = false, cutDensity = false;
                float added = 0.0f;
                Vector3 light(0, 0, 0);
                for (size_t n = 0; n < volumes.size(); ++n) {
                    const auto& [v, ellipsoid] = volumes[n];
                    const Vector3 local = volumeColumns[n].Point(p);
                    const bool inside = ellipsoid ? local.sqrMagnitude() <= 0.25f
                                                  : std::fabs(local.x) <= 0.5f && std::fabs(local.y) <= 0.5f &&
                                                        std::fabs(local.z) <= 0.5f;
                    if (!inside) continue;
                    switch (static_cast<VOLUME_TYPE>(v.Mode)) {
                    case VOLUME_TYPE::Opaque:
                        added += v.Absorption;
                        light = light + Vector3(v.Emission.r, v.Emission.g, v.Emission.b);
                        break;
                    case VOLUME_TYPE::CutEverything: cutEverything = true; break;
                    case VOLUME_TYPE::CutClouds: cutClouds = true; break;
                    case VOLUME_TYPE::CutDensity: cutDensity = true; break;
                    case VOLUME_TYPE::FillWithClouds: added += noiseValue; break;
                    }
                }
                float density = cutDensity ? 0.0f : heightFog.At(p.y) * (cutClouds ? 1.0f : cloud);
                density += added;

                // A light whose reach the froxel's column leaves by this slice adds nothing.
                for (size_t n = 0; n < pointData.size(); ++n) {
                    if (!pointReach[n][column].Holds(k)) continue;
                    const POINT_LIGHT_DATA& l = pointData[n];
                    const float a = LightFalloff((p - Xyz(l.PositionRange)).magnitude(), l.PositionRange.w);
                    if (a > 0) light = light + Xyz(l.ColorIntensity) * (l.ColorIntensity.w * a);
                }
                for (size_t n = 0; n < spotData.size(); ++n) {
                    if (!spotReach[n][column].Holds(k)) continue;
                    const SPOT_LIGHT_DATA& l = spotData[n];
                    const Vector3 to = p - Xyz(l.PositionRange);
                    const float a = LightFalloff(to.magnitude(), l.PositionRange.w) *
                                    ConeFalloff(to, Xyz(l.DirectionAngle), l.DirectionAngle.w);
                    if (a > 0) light = light + Xyz(l.ColorIntensity) * (l.ColorIntensity.w * a);
                }

                float sun = sunRadiance ? sunRadiance.At(std::min(i, sunRadiance.w - 1), std::min(j, sunRadiance.h - 1),
                                                         std::min(k, sunRadiance.d - 1))[0]
                                        : 1.0f;
                if (occlusion) {
                    // Clouds towards the sun shade this froxel.
                    const float toward = CloudAt(p - sunDirection * (occlusionStep * 100.0f));
                    sun *= std::exp(-toward * occlusionStrength * 0.1f);
                }
                if (cutEverything) {
                    density = 0.0f;
                    light = Vector3(0, 0, 0);
                }
                Vector4 vol(light.x, light.y, light.z, density);
                medium.Reproject(f, centre, vol, sun);
                medium.volume.Write(i, j, k, vol);
                medium.radiance.Write(i, j, k, {sun, 0, 0, 0});
            }
}

struct InjectShadowedKernel {
    Medium medium;
    Frustum f;
    View map;
    Columns4 projectionColumns;
    float strength = 1.0f, cosHalf = 0.0f, intensity = 0.0f, range = 0.0f, jitter = 0.0f;
    Vector3 color, direction, position;
    GridRays grid;
    std::vector<SliceSpan> reach;  // per column, the slices the light may light

    explicit InjectShadowedKernel(const ShaderBindings& b)
        : medium(b),
          f(b),
          map(b.Texture("_ShadowMap")),
          projectionColumns(b.Matrix("_ShadowProjection")),
          strength(b.Float("_ShadowStrength", 1.0f)),
          cosHalf(b.Float("_Angle")),
          intensity(b.Float("_Intensity")),
          range(b.Float("_Range")),
          jitter(Jitter(b)),
          color(Xyz(b.Vector("_Color"))),
          direction(Xyz(b.Vector("_Direction", {0, 0, 1, 0}))),
          position(Xyz(b.Vector("_Position"))),
          grid(f, medium.volume.w, medium.volume.h, medium.volume.d, jitter,
               {SpotReach(position, direction, cosHalf, range)}),
          reach(std::move(grid.spans.front()))
    {
    }
    bool Ready() const { return medium.volume && medium.radiance; }
    void operator()(const ThreadGroup& g) const;
    [[gnu::always_inline]] bool Light(int i, int j, int k, Vector3& centre, Vector4& vol, float& rad) const;
};

// The froxel's values with this light added, and its centre; false where
// the light adds nothing.
inline bool InjectShadowedKernel::Light(int i, int j, int k, Vector3& centre, Vector4& vol, float& rad) const
{
    const SliceSpan& span = reach[static_cast<size_t>(j) * grid.w + i];
    const Vector3& ray = grid.Ray(i, j);
    Vector3 p;
    float a = 0.0f;
    if (span.Holds(k)) {
        p = f.position + ray * grid.samples[static_cast<size_t>(k)];
        const Vector3 toPoint = p - position;
        // Out of the light's reach the cone does not matter (the product is 0 anyway).
        const float falloff = LightFalloff(toPoint.magnitude(), range);
        a = falloff > 0.0f ? falloff * ConeFalloff(toPoint, direction, cosHalf) : falloff;
    }
    centre = f.position + ray * grid.centres[static_cast<size_t>(k)];
    const float* const volumeTexel = medium.volume.At(i, j, k);
    vol = medium.volume.ch == 1 ? Vector4(volumeTexel[0], 0, 0, 0)
                                : Vector4(volumeTexel[0], volumeTexel[1], volumeTexel[2], volumeTexel[3]);
    rad = medium.radiance.At(i, j, k)[0];
    if (!(a > 0)) return false;
    if (map) {
        const Vector4 clip = projectionColumns.Times(p.x, p.y, p.z, 1.0f).ToVector();
        if (clip.w > 1e-6f) {
            const float u = clip.x / clip.w * 0.5f + 0.5f, v = clip.y / clip.w * 0.5f + 0.5f;
            const float depth = clip.z / clip.w * 0.5f + 0.5f;
            if (u >= 0 && u < 1 && v >= 0 && v < 1) {
                const float stored = map.At(static_cast<int>(u * map.w), static_cast<int>(v * map.h), 0)[0];
                if (stored > 0.0f && depth > 1.0f - stored + 1e-4f) a *= 1.0f - Clamp01(strength);
            }
        }
    }
    if (a > 0) {
        const Vector3 add = color * (intensity * a);
        vol = vol + Vector4(add.x, add.y, add.z, 0.0f);
    }
    return true;
}

void InjectShadowedKernel::operator()(const ThreadGroup& g) const
{
    const int k0 = g.z * g.size[2], k1 = std::min(k0 + g.size[2], medium.volume.d);
    // Row by row through each slice, as the texels lie; where every froxel is
    // reprojected, four of a row go through the reprojection side by side.
    for (int k = k0; k < k1; ++k)
        for (int ty = 0; ty < g.size[1]; ++ty)
            for (int tx = 0; tx < g.size[0];) {
                const int i = g.x * g.size[0] + tx, j = g.y * g.size[1] + ty;
                if (i >= medium.volume.w || j >= medium.volume.h) {
                    ++tx;
                    continue;
                }
                if (medium.reproject && tx + 4 <= g.size[0] && i + 4 <= medium.volume.w) {
                    Vector3 centres[4];
                    Vector4 vols[4];
                    float rads[4];
                    for (int l = 0; l < 4; ++l) Light(i + l, j, k, centres[l], vols[l], rads[l]);
                    medium.Reproject4(f, centres, vols, rads);
                    for (int l = 0; l < 4; ++l) {
                        medium.volume.WriteAt(medium.volume.At(i + l, j, k), vols[l]);
                        medium.radiance.WriteAt(medium.radiance.At(i + l, j, k), {rads[l], 0, 0, 0});
                    }
                    tx += 4;
                    continue;
                }
                ++tx;
                const SliceSpan& span = reach[static_cast<size_t>(j) * grid.w + i];
                // Without the reprojection a froxel the light misses keeps its
                // values: only the slices within its reach are visited.
                if (!medium.reproject && !span.Holds(k)) continue;
                Vector3 centre;
                Vector4 vol;
                float rad = 0.0f;
                // A froxel the light misses keeps its values: nothing to write unless it is reprojected.
                if (!Light(i, j, k, centre, vol, rad) && !medium.reproject) continue;
                medium.Reproject(f, centre, vol, rad);
                medium.volume.WriteAt(medium.volume.At(i, j, k), vol);
                medium.radiance.WriteAt(medium.radiance.At(i, j, k), {rad, 0, 0, 0});
            }
}

struct InscatterKernel {
    View out, volume, radiance;
    Frustum f;
    float density = 0.0f, scattering = 0.0f, absorption = 0.0f, gSun = 0.0f, gAtmosphere = 0.0f, lobe = 0.0f;
    float radialBlend = 0.0f, rampStart = 0.0f, rampEnd = 0.0f, rampStartDensity = 1.0f, rampEndDensity = 1.0f;
    float rampInfluence = 0.0f, sliceDepth = 0.0f;
    std::vector<float> ramps;  // per slice
    Vector3 sunDirection, sunLight, atmosphere, ambient, shadowColor;

    explicit InscatterKernel(const ShaderBindings& b)
        : out(b.Texture("_SMediaMap")),
          volume(b.Texture("_PMVolume")),
          radiance(b.Texture("_PMRadiance")),
          f(b)
    {
        density = b.Float("_Density") * DENSITY_UNIT * b.Float("_DensityInfluence", 1.0f);
        scattering = b.Float("_Scattering");
        absorption = b.Float("_Absorption");
        sunDirection = Xyz(b.Vector("_SunDirection", {0, -1, 0, 0}));
        sunLight = Xyz(b.Vector("_SunColor")) * b.Float("_SunIntensity");
        atmosphere = Xyz(b.Vector("_AtmosphereColor"));
        ambient = Xyz(b.Vector("_AmbientColor"));
        shadowColor = Xyz(b.Vector("_ShadowColor"));
        gSun = b.Float("_SunAnistropy");
        gAtmosphere = b.Float("_AtmosphereAnistropy");
        lobe = b.Float("_RadialLobe");
        radialBlend = Clamp01(b.Float("_RadialBlend"));
        rampStart = b.Float("_RampStart");
        rampEnd = b.Float("_RampEnd");
        rampStartDensity = b.Float("_RampStartDensity", 1.0f);
        rampEndDensity = b.Float("_RampEndDensity", 1.0f);
        rampInfluence = Clamp01(b.Float("_RampInfluence"));
        sliceDepth = f.range / f.d;
        // The density ramp's factor depends on the slice alone.
        for (int k = 0; k < out.d; ++k) {
            const float t = (k + 0.5f) / f.d;
            const float ramp = Lerp(rampStartDensity, rampEndDensity,
                                    Smooth01(rampEnd > rampStart ? (t - rampStart) / (rampEnd - rampStart) : 1.0f));
            ramps.push_back(Lerp(1.0f, ramp, rampInfluence));
        }
    }
    bool Ready() const { return out && volume && radiance; }
    void operator()(const ThreadGroup& g) const;
    void March(int i, int j) const;
    void March4(int i, int j) const;
};

// One column, slice by slice from the camera.
void InscatterKernel::March(int i, int j) const
{
    const Vector3 ray = f.ColumnRay(i, j);
    const float stepLength = sliceDepth * ray.magnitude();
    const float cosTheta = Vector3::Dot(ray.normalized(), -sunDirection);
    const float sunPhase = HenyeyGreenstein(gSun, cosTheta);
    const float atmospherePhase = Lerp(1.0f, 0.75f * (1.0f + cosTheta * cosTheta), Clamp01(lobe)) *
                                  HenyeyGreenstein(gAtmosphere * 0.5f, cosTheta);
    Vector3 scattered(0, 0, 0);
    float opticalDepth = 0.0f, after = 1.0f;
    for (int k = 0; k < out.d; ++k) {
        const Vector4 medium =
            volume.Read(std::min(i, volume.w - 1), std::min(j, volume.h - 1), std::min(k, volume.d - 1));
        const float sun =
            radiance.At(std::min(i, radiance.w - 1), std::min(j, radiance.h - 1), std::min(k, radiance.d - 1))[0];
        const float base = density * std::max(medium.w, 0.0f) * ramps[static_cast<size_t>(k)];
        const float extinction = base * (scattering + absorption);
        const float before = after;
        opticalDepth += extinction * stepLength;
        after = extinction > 0.0f ? std::exp(-opticalDepth) : before;
        if (extinction > 0.0f) {
            const Vector3 direct = sunLight * (sun * sunPhase) + shadowColor * (1.0f - sun);
            const Vector3 sky = Vector3::Scale(atmosphere, sunLight) * (sun * atmospherePhase);
            const Vector3 incoming = sky + (direct - sky) * radialBlend + ambient + Xyz(medium);
            // The slice's light, scattered and dimmed by what lies before it (exact for a uniform slice).
            scattered = scattered + incoming * (base * scattering / extinction * (before - after));
        }
        out.Write(i, j, k, {scattered.x, scattered.y, scattered.z, after});
    }
}

// Four neighbouring columns side by side, a lane each: every lane is worked
// out with the same float operations in the same order as March's, so it
// gives the same bits (the fall-off's exp is the same call per lane).
void InscatterKernel::March4(int i, int j) const
{
    using Lanes = F4::Lanes;
    auto all = [](float t) { return Lanes{t, t, t, t}; };
    Lanes stepLength, sunPhase, atmospherePhase;
    for (int l = 0; l < 4; ++l) {
        const Vector3 ray = f.ColumnRay(i + l, j);
        stepLength[l] = sliceDepth * ray.magnitude();
        const float cosTheta = Vector3::Dot(ray.normalized(), -sunDirection);
        sunPhase[l] = HenyeyGreenstein(gSun, cosTheta);
        atmospherePhase[l] = Lerp(1.0f, 0.75f * (1.0f + cosTheta * cosTheta), Clamp01(lobe)) *
                             HenyeyGreenstein(gAtmosphere * 0.5f, cosTheta);
    }
    const float rate = scattering + absorption;
    const Vector3 skyLight = Vector3::Scale(atmosphere, sunLight);
    Lanes sx = all(0.0f), sy = all(0.0f), sz = all(0.0f), opticalDepth = all(0.0f), after = all(1.0f);
    for (int k = 0; k < out.d; ++k) {
        // The four texels lie side by side: read them as rows, use them as lanes.
        const float* m = volume.At(i, j, k);
        Lanes mx, my, mz, mw;
        for (int l = 0; l < 4; ++l) {
            mx[l] = m[l * 4];
            my[l] = m[l * 4 + 1];
            mz[l] = m[l * 4 + 2];
            mw[l] = m[l * 4 + 3];
        }
        Lanes sun;
        std::memcpy(&sun, radiance.At(i, j, k), sizeof sun);
        const Lanes base = all(density) * (mw < all(0.0f) ? all(0.0f) : mw) * all(ramps[static_cast<size_t>(k)]);
        const Lanes extinction = base * all(rate);
        const Lanes before = after;
        opticalDepth = opticalDepth + extinction * stepLength;
        const auto lit = extinction > all(0.0f);
        for (int l = 0; l < 4; ++l)
            if (lit[l]) after[l] = std::exp(-opticalDepth[l]);
        if (lit[0] | lit[1] | lit[2] | lit[3]) {
            const Lanes share = base * all(scattering) / extinction * (before - after);
            auto channel = [&](float light, float shadow, float skyOf, float ambientOf, const Lanes& own) {
                const Lanes direct = all(light) * (sun * sunPhase) + all(shadow) * (all(1.0f) - sun);
                const Lanes sky = all(skyOf) * (sun * atmospherePhase);
                return sky + (direct - sky) * all(radialBlend) + all(ambientOf) + own;
            };
            sx = lit ? sx + channel(sunLight.x, shadowColor.x, skyLight.x, ambient.x, mx) * share : sx;
            sy = lit ? sy + channel(sunLight.y, shadowColor.y, skyLight.y, ambient.y, my) * share : sy;
            sz = lit ? sz + channel(sunLight.z, shadowColor.z, skyLight.z, ambient.z, mz) * share : sz;
        }
        for (int l = 0; l < 4; ++l) out.Write(i + l, j, k, {sx[l], sy[l], sz[l], after[l]});
    }
}

void InscatterKernel::operator()(const ThreadGroup& g) const
{
    // Four columns at a time where the textures are the grid's own shape.
    const bool lanes = volume.ch == 4 && radiance.ch == 1 && volume.SameSize(out) && radiance.SameSize(out);
    for (int ty = 0; ty < g.size[1]; ++ty)
        for (int tx = 0; tx < g.size[0];) {
            const int i = g.x * g.size[0] + tx, j = g.y * g.size[1] + ty;
            if (i >= out.w || j >= out.h) {
                ++tx;
                continue;
            }
            if (lanes && tx + 4 <= g.size[0] && i + 4 <= out.w) {
                March4(i, j);
                tx += 4;
            } else {
                March(i, j);
                ++tx;
            }
        }
}

void ShadowProjectionProgram(const engine::Material& m, const engine::RenderTexture*, engine::RenderTexture& dst)
{
    const int cascades = std::max(1, m.GetInt("_Cascades"));
    for (int c = 0; c < cascades && (c + 1) * 4 <= dst.width(); ++c) {
        const Matrix4x4 matrix = m.GetMatrix("_WorldToShadow" + std::to_string(c));
        for (int r = 0; r < 4; ++r) dst.SetTexel(c * 4 + r, 0, 0, matrix.GetRow(r));
    }
}

void ComposeProgram(const engine::Material& m, const engine::RenderTexture* source, engine::RenderTexture& dst)
{
    const engine::Texture* depthTexture = m.GetTexture("_CameraDepthTexture").get();
    const auto* depthMap = dynamic_cast<const engine::RenderTexture*>(depthTexture);
    const auto* shading = dynamic_cast<const engine::RenderTexture*>(m.GetTexture("_PMediaMap0").get());
    const int w = dst.width(), h = dst.height();
    if (w <= 0 || h <= 0) return;
    const Vector3 position = Xyz(m.GetVector("_CameraPosition")), up = Xyz(m.GetVector("_CameraUp"));
    const Vector3 right = Xyz(m.GetVector("_CameraRight")), front = Xyz(m.GetVector("_CameraFront"));
    const float tanY = m.GetFloat("_CameraFOV") * 0.5f, tanX = tanY * m.GetFloat("_CameraAspect");
    const float nearPlane = m.GetFloat("_CameraNear"), farPlane = m.GetFloat("_CameraFar");
    const float range = m.GetFloat("_RenderDistance") * (farPlane - nearPlane);
    const float finalClamp = m.GetFloat("_FinalClamp"), skyClamp = m.GetFloat("_SkyClamp");
    const float analyticalClamp = m.GetFloat("_AnalyticalClamp"),
                skyClampAnalytical = m.GetFloat("_SkyClampAnalytical");
    const bool analytical = m.GetInt("_AnalyticalFog") != 0, merge = m.GetFloat("_Merge") != 0.0f;
    const float scattering = m.GetFloat("_Scattering"), absorption = m.GetFloat("_Absorption");
    const float fogDensity = m.GetFloat("_FogDensity") * DENSITY_UNIT;
    const float hb = m.GetFloat("_HeightBottom"), ht = m.GetFloat("_HeightTop");
    const float db = m.GetFloat("_DensityBottom"), dt = m.GetFloat("_DensityTop");
    const Color sunColor = m.GetColor("_SunColor"), ambient = m.GetColor("_AmbientColor"),
                atmosphere = m.GetColor("_AtmosphereColor");
    const float sunIntensity = m.GetFloat("_SunIntensity"), radialBlend = Clamp01(m.GetFloat("_RadialBlend"));
    const Vector3 sunDirection = Xyz(m.GetVector("_SunDirection"));
    const float gSun = m.GetFloat("_SunAnistropy");
    const View grid(const_cast<engine::RenderTexture*>(shading));
    const View depthView(const_cast<engine::RenderTexture*>(depthMap));
    const View src(const_cast<engine::RenderTexture*>(source));
    const View out(&dst);

    // What depends on the column alone (or the row alone) is worked out once.
    struct Line {
        float at = 0.0f;  // the normalised coordinate of the pixel's centre
        int depthTexel = 0;
        View::Taps grid;
    };
    auto lines = [&](int n, int depthSide, int gridSide) {
        std::vector<Line> out(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Line& l = out[static_cast<size_t>(i)];
            l.at = (i + 0.5f) / n;
            if (depthSide > 0) l.depthTexel = std::min(static_cast<int>(l.at * depthSide), depthSide - 1);
            if (gridSide > 0) l.grid = View::TapsOf(l.at, gridSide);
        }
        return out;
    };
    const std::vector<Line> columns = lines(w, depthView ? depthView.w : 0, grid ? grid.w : 0);
    const std::vector<Line> rows = lines(h, depthView ? depthView.h : 0, grid ? grid.h : 0);
    std::vector<Vector3> across(static_cast<size_t>(w));  // the ray's part that the column gives
    for (int x = 0; x < w; ++x)
        across[static_cast<size_t>(x)] = front + right * ((columns[static_cast<size_t>(x)].at * 2 - 1) * tanX);

    // What the fog past the grid takes that no pixel changes.
    const Vector3 sunLight(sunColor.r, sunColor.g, sunColor.b), towardSun = -sunDirection;
    const Vector3 sky3 = Vector3(atmosphere.r, atmosphere.g, atmosphere.b) * sunIntensity;
    const Vector3 ambient3(ambient.r, ambient.g, ambient.b);
    const float albedo = scattering + absorption > 0 ? scattering / (scattering + absorption) : 0.0f;
    const float skyAmountClamp = Clamp01(skyClampAnalytical), amountClamp = Clamp01(analyticalClamp);

    const float gridEnd = nearPlane + range;
    // A pixel whose ray goes on past the grid, waiting for the fog in closed form.
    struct Beyond {
        Vector3 ray, scattered;
        float rest, transmittance;
        Vector4 colour;
        int x;
        bool sky;
    };
    engine::RenderDevice::ParallelFor(h, [&](int begin, int end) {
        // A row's pixels whose rays go on past the grid wait in a list, so that
        // the closed form's roots and quotients run four pixels at a time.
        std::vector<Beyond> beyond;
        beyond.reserve(static_cast<size_t>(w));
        for (int y = begin; y < end; ++y) {
            beyond.clear();
            for (int x = 0; x < w; ++x) {
                const Line& column = columns[static_cast<size_t>(x)];
                const Line& row = rows[static_cast<size_t>(y)];
                const float u = column.at, v = row.at;
                Vector4 colour =
                    src ? (src.w == w && src.h == h ? src.Read(x, y, 0) : source->Sample(u, v)) : Vector4(0, 0, 0, 1);
                if (src && src.ch == 1) colour = {colour.x, colour.x, colour.x, 1.0f};
                float depth01 = 1.0f;
                if (depthView) depth01 = depthView.At(column.depthTexel, row.depthTexel, 0)[0];
                const bool sky = depth01 >= 0.9999f;
                const float viewDepth = depth01 * farPlane;
                const Vector3 ray = across[static_cast<size_t>(x)] + up * ((v * 2 - 1) * tanY);

                // Scattering and transmittance up to the pixel's depth, between slice ends.
                Vector3 scattered(0, 0, 0);
                float transmittance = 1.0f;
                if (grid && range > 0.0f) {
                    const float s = (viewDepth - nearPlane) / range * grid.d;
                    auto slice = [&](int k) {
                        return grid.ch == 4 ? grid.SampleSliceAt4(column.grid, row.grid, k).ToVector()
                                            : grid.SampleSliceAt(column.grid, row.grid, k);
                    };
                    Vector4 value(0, 0, 0, 1);
                    if (s >= grid.d) {
                        value = slice(grid.d - 1);
                    } else if (s > 1.0f) {
                        const int k = static_cast<int>(std::floor(s)) - 1;
                        const Vector4 a = slice(k), c = slice(std::min(k + 1, grid.d - 1));
                        value = a + (c - a) * (s - std::floor(s));
                    } else if (s > 0.0f) {
                        value = Vector4(0, 0, 0, 1) + (slice(0) - Vector4(0, 0, 0, 1)) * s;
                    }
                    scattered = Xyz(value);
                    transmittance = Clamp01(value.w);
                    // The clamps keep far things (and the sky) showing through.
                    const float limit = sky ? skyClamp : finalClamp;
                    const float amount = 1.0f - transmittance;
                    if (amount > limit && amount > 0.0f) {
                        scattered = scattered * (Clamp01(limit) / amount);
                        transmittance = 1.0f - Clamp01(limit);
                    }
                }

                // Past the grid: fog in closed form, below, for the pixels whose ray goes on.
                if (analytical && (sky || viewDepth > gridEnd)) {
                    const float rest = (sky ? farPlane : viewDepth) - gridEnd;
                    if (rest > 0.0f) {
                        beyond.push_back({ray, scattered, rest, transmittance, colour, x, sky});
                        continue;
                    }
                }
                const Vector3 behind = merge ? Xyz(colour) : Vector3(0, 0, 0);
                const Vector3 result = behind * transmittance + scattered;
                out.Write(x, y, 0, {result.x, result.y, result.z, colour.w});
            }
            // The fog at the height halfway along the rest of the ray, four
            // pixels at a time, a lane each: every lane takes the scalar's
            // float operations in its order (the exp the same libm call), so
            // the bits stay the same.
            size_t n = 0;
            for (; n + 4 <= beyond.size(); n += 4) {
                using Lanes = F4::Lanes;
                auto all = [](float t) { return Lanes{t, t, t, t}; };
                Lanes rx, ry, rz, rest, sky;
                for (int l = 0; l < 4; ++l) {
                    const Beyond& p = beyond[n + static_cast<size_t>(l)];
                    rx[l] = p.ray.x;
                    ry[l] = p.ray.y;
                    rz[l] = p.ray.z;
                    rest[l] = p.rest;
                    sky[l] = p.sky ? 1.0f : 0.0f;
                }
                const Lanes middleY = all(position.y) + ry * (all(gridEnd) + rest * all(0.5f));
                const auto outside =
                    (middleY < all(hb)) | (middleY > all(ht)) | (all(ht <= hb ? 1.0f : 0.0f) > all(0.0f));
                const Lanes height =
                    outside ? all(0.0f) : all(db) + (all(dt) - all(db)) * ((middleY - all(hb)) / (all(ht) - all(hb)));
                const Lanes extinction = all(fogDensity) * height * all(scattering + absorption);
                const Lanes length = _mm_sqrt_ps(rx * rx + ry * ry + rz * rz);
                const Lanes power = -extinction * rest * length;
                Lanes amount;
                for (int l = 0; l < 4; ++l) amount[l] = 1.0f - std::exp(power[l]);
                const Lanes cap = sky > all(0.0f) ? all(skyAmountClamp) : all(amountClamp);
                amount = cap < amount ? cap : amount;
                const auto along = length > all(1e-5f);
                const Lanes dx = along ? rx / length : all(0.0f), dy = along ? ry / length : all(0.0f),
                            dz = along ? rz / length : all(0.0f);
                const Lanes cosTheta = dx * all(towardSun.x) + dy * all(towardSun.y) + dz * all(towardSun.z);
                Lanes denom = all(1.0f + gSun * gSun) - all(2.0f * gSun) * cosTheta;
                denom = denom < all(1e-6f) ? all(1e-6f) : denom;
                const Lanes phase = all(sunIntensity) * (all(1.0f - gSun * gSun) / (denom * _mm_sqrt_ps(denom)));
                auto channel = [&](float light, float skyOf, float ambientOf) {
                    const Lanes sun = all(light) * phase;
                    return (all(skyOf) + (sun - all(skyOf)) * all(radialBlend) + all(ambientOf)) * all(albedo);
                };
                const Lanes fx = channel(sunLight.x, sky3.x, ambient3.x), fy = channel(sunLight.y, sky3.y, ambient3.y),
                            fz = channel(sunLight.z, sky3.z, ambient3.z);
                for (int l = 0; l < 4; ++l) {
                    const Beyond& p = beyond[n + static_cast<size_t>(l)];
                    Vector3 behind = merge ? Xyz(p.colour) : Vector3(0, 0, 0);
                    behind = behind + (Vector3(fx[l], fy[l], fz[l]) - behind) * amount[l];
                    const Vector3 result = behind * p.transmittance + p.scattered;
                    out.Write(p.x, y, 0, {result.x, result.y, result.z, p.colour.w});
                }
            }
            for (; n < beyond.size(); ++n) {
                const Beyond& p = beyond[n];
                Vector3 behind = merge ? Xyz(p.colour) : Vector3(0, 0, 0);
                const Vector3 middle = position + p.ray * (gridEnd + p.rest * 0.5f);
                const float height =
                    middle.y < hb || middle.y > ht || ht <= hb ? 0.0f : Lerp(db, dt, (middle.y - hb) / (ht - hb));
                const float extinction = fogDensity * height * (scattering + absorption);
                // One length for the distance and the direction (Vector3::normalized's own rule).
                const float length = p.ray.magnitude();
                float amount = 1.0f - std::exp(-extinction * p.rest * length);
                amount = std::min(amount, p.sky ? skyAmountClamp : amountClamp);
                const Vector3 direction = length > 1e-5f ? p.ray / length : Vector3::zero;
                const float cosTheta = Vector3::Dot(direction, towardSun);
                const Vector3 sun = sunLight * (sunIntensity * HenyeyGreenstein(gSun, cosTheta));
                const Vector3 fogColour = (sky3 + (sun - sky3) * radialBlend + ambient3) * albedo;
                behind = behind + (fogColour - behind) * amount;
                const Vector3 result = behind * p.transmittance + p.scattered;
                out.Write(p.x, y, 0, {result.x, result.y, result.z, p.colour.w});
            }
        }
    });
}

template <class K>
void RegisterPrepared(const char* asset, const char* kernel, std::array<int, 3> numthreads)
{
    engine::ComputeShader::RegisterPreparedKernel(asset, kernel, numthreads,
                                                  [](const ShaderBindings& b) -> engine::KernelGroups {
                                                      auto k = std::make_shared<const K>(b);
                                                      if (!k->Ready()) return {};
                                                      return [k](const ThreadGroup& g) { (*k)(g); };
                                                  });
}

}  // namespace

void RegisterFogShaders()
{
    RegisterPrepared<NoiseKernel>("Shaders/Noise", "Noise", {4, 4, 4});
    RegisterPrepared<RadianceKernel>("Shaders/Radiance", "VolumeRadiance", {8, 8, 1});
    RegisterPrepared<InjectMediumKernel>("Shaders/PMInjection", "InjectParticipatingMedium", {4, 4, 4});
    RegisterPrepared<InjectShadowedKernel>("Shaders/PMInjection", "InjectShadowedLight", {4, 4, 4});
    RegisterPrepared<InscatterKernel>("Shaders/Inscatter", "VolumeInscatter", {8, 8, 1});
    engine::Graphics::RegisterImageProgram("Nimbra/ShadowProjection", ShadowProjectionProgram);
    engine::Graphics::RegisterImageProgram("Nimbra/Compose", ComposeProgram);
}

}  // namespace orvex::Nimbra
