#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/Texture.h"

namespace engine {

// The values a kernel sees when it runs: the shader's values and the kernel's
// own textures and buffers, by property name. Reading a name never set gives
// the fallback.
struct ShaderBindings {
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Matrix4x4> matrices;
    std::map<std::string, std::vector<Vector4>> vectorArrays;
    std::map<std::string, std::shared_ptr<RenderTexture>> textures;
    std::map<std::string, std::shared_ptr<ComputeBuffer>> buffers;

    float Float(const std::string& name, float fallback = 0.0f) const;
    int Int(const std::string& name, int fallback = 0) const;
    bool Bool(const std::string& name) const { return Int(name) != 0; }
    Vector4 Vector(const std::string& name, const Vector4& fallback = Vector4::zero) const;
    Matrix4x4 Matrix(const std::string& name, const Matrix4x4& fallback = Matrix4x4::identity) const;
    RenderTexture* Texture(const std::string& name) const;
    const ComputeBuffer* Buffer(const std::string& name) const;
};

// One thread group of a dispatch: its index and the kernel's group size.
struct ThreadGroup {
    int x = 0, y = 0, z = 0;
    std::array<int, 3> size{1, 1, 1};
};

// A kernel body: runs every thread of one group. Groups of one dispatch run in
// parallel, so a body writes only the texels of its own group.
using KernelBody = std::function<void(const ShaderBindings&, const ThreadGroup&)>;

// A kernel that reads its values once per dispatch: the setup runs on the
// dispatching thread with the bindings and returns the body of every group
// (run in parallel, so it only reads what the setup made). The bindings
// outlive the groups.
using KernelGroups = std::function<void(const ThreadGroup&)>;
using KernelSetup = std::function<KernelGroups(const ShaderBindings&)>;

// A compute shader asset: its kernels come from bodies registered under the
// asset's name. Values are set for the whole shader, textures and buffers per
// kernel, as the device binds them.
class ComputeShader {
public:
    // The shader of that asset name, or null when no kernel was registered under it.
    static std::shared_ptr<ComputeShader> Load(const std::string& assetName);
    // Registers (or replaces) a kernel body under an asset; numthreads is the group size.
    static void RegisterKernel(const std::string& assetName, const std::string& kernel, std::array<int, 3> numthreads,
                               KernelBody body);
    static void RegisterPreparedKernel(const std::string& assetName, const std::string& kernel,
                                       std::array<int, 3> numthreads, KernelSetup setup);
    static void ResetRegistry();

    const std::string& name() const { return m_name; }
    // The kernel's index, or -1 (with an error logged) when the shader has none of that name.
    int FindKernel(const std::string& kernel) const;
    bool HasKernel(const std::string& kernel) const;
    std::array<int, 3> GetKernelThreadGroupSizes(int kernel) const;

    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value);
    void SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }
    void SetVector(const std::string& name, const Vector4& value);
    void SetMatrix(const std::string& name, const Matrix4x4& value);
    void SetVectorArray(const std::string& name, const std::vector<Vector4>& values);
    void SetTexture(int kernel, const std::string& name, std::shared_ptr<RenderTexture> texture);
    void SetBuffer(int kernel, const std::string& name, std::shared_ptr<ComputeBuffer> buffer);

    // Runs x × y × z groups of the kernel on the device's pool. A bad kernel
    // index or a group count below 1 runs nothing (logged).
    void Dispatch(int kernel, int x, int y, int z);

    // What the kernel would see now (the shader's values and its own resources).
    ShaderBindings BindingsFor(int kernel) const;

private:
    struct Kernel {
        std::string name;
        std::array<int, 3> numthreads{1, 1, 1};
        KernelSetup setup;
        std::map<std::string, std::shared_ptr<RenderTexture>> textures;
        std::map<std::string, std::shared_ptr<ComputeBuffer>> buffers;
    };
    explicit ComputeShader(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
    std::vector<Kernel> m_kernels;
    ShaderBindings m_values;
};

}  // namespace engine
