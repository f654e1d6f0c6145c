/*
 * Runs compute kernels as ordinary functions. A process-wide registry holds kernels by asset name,
 * and Load copies them into a shader, so they must be registered first and later changes do not
 * reach shaders already loaded. The setters store values on the shader and resources on one
 * kernel; Dispatch takes a snapshot of both, lets the kernel's setup read it once on the calling
 * thread, then spreads the groups over RenderDevice::ParallelFor.
 */
#include "engine/render/ComputeShader.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

struct RegisteredKernel {
    std::string name;
    std::array<int, 3> numthreads;
    KernelSetup setup;
};

// A function-local static is built on first use, so kernels can be registered during static
// initialisation in any order.
std::map<std::string, std::vector<RegisteredKernel>>& Registry()
{
    static std::map<std::string, std::vector<RegisteredKernel>> registry;
    return registry;
}

// The fallback's type is taken from the map rather than deduced, so arguments convert to the
// stored type. The result is a copy.
template <class Map>
auto Lookup(const Map& map, const std::string& name, decltype(map.begin()->second) fallback)
{
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// An empty kernel name marks a value set for the whole shader.
void LogBind(const std::string& shader, const std::string& kernel, const std::string& property)
{
    if (!RenderDevice::logging()) return;
    DeviceCommand c;
    c.kind = DeviceCommand::Kind::Bind;
    c.shader = shader;
    c.kernel = kernel;
    c.property = property;
    RenderDevice::Record(std::move(c));
}

}  // namespace

float ShaderBindings::Float(const std::string& name, float fallback) const { return Lookup(floats, name, fallback); }
int ShaderBindings::Int(const std::string& name, int fallback) const { return Lookup(ints, name, fallback); }
Vector4 ShaderBindings::Vector(const std::string& name, const Vector4& fallback) const
{
    return Lookup(vectors, name, fallback);
}
Matrix4x4 ShaderBindings::Matrix(const std::string& name, const Matrix4x4& fallback) const
{
    return Lookup(matrices, name, fallback);
}
RenderTexture* ShaderBindings::Texture(const std::string& name) const
{
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second.get();
}
const ComputeBuffer* ShaderBindings::Buffer(const std::string& name) const
{
    auto it = buffers.find(name);
    // A name never set, a null buffer and a released one all read as null, so a kernel has a
    // single case to check.
    return it == buffers.end() || !it->second || !it->second->IsValid() ? nullptr : it->second.get();
}

std::shared_ptr<ComputeShader> ComputeShader::Load(const std::string& assetName)
{
    auto it = Registry().find(assetName);
    if (it == Registry().end()) return nullptr;
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<ComputeShader> shader(new ComputeShader(assetName));
    // Copied in registration order, which fixes the indices that FindKernel returns. Resources
    // start out empty.
    for (const RegisteredKernel& k : it->second) shader->m_kernels.push_back({k.name, k.numthreads, k.setup, {}, {}});
    return shader;
}

void ComputeShader::RegisterKernel(const std::string& assetName, const std::string& kernel,
                                   std::array<int, 3> numthreads, KernelBody body)
{
    KernelSetup setup;
    // An empty body leaves the setup empty too, and Dispatch then runs nothing for that kernel.
    if (body)
        setup = [body = std::move(body)](const ShaderBindings& b) -> KernelGroups {
            // The bindings are captured by reference because they outlive the groups; the body is
            // copied so the returned function owns it.
            return [&b, body](const ThreadGroup& g) { body(b, g); };
        };
    RegisterPreparedKernel(assetName, kernel, numthreads, std::move(setup));
}

void ComputeShader::RegisterPreparedKernel(const std::string& assetName, const std::string& kernel,
                                           std::array<int, 3> numthreads, KernelSetup setup)
{
    auto& list = Registry()[assetName];
    // Replacing in place keeps the kernel's position, and so its index in shaders loaded later.
    for (RegisteredKernel& k : list)
        if (k.name == kernel) {
            k.numthreads = numthreads;
            k.setup = std::move(setup);
            return;
        }
    list.push_back({kernel, numthreads, std::move(setup)});
}

void ComputeShader::ResetRegistry() { Registry().clear(); }

int ComputeShader::FindKernel(const std::string& kernel) const
{
    for (size_t i = 0; i < m_kernels.size(); ++i)
        if (m_kernels[i].name == kernel) return static_cast<int>(i);
    Log::Error("Kernel '" + kernel + "' not found in the compute shader " + m_name);
    return -1;
}

bool ComputeShader::HasKernel(const std::string& kernel) const
{
    for (const Kernel& k : m_kernels)
        if (k.name == kernel) return true;
    return false;
}

std::array<int, 3> ComputeShader::GetKernelThreadGroupSizes(int kernel) const
{
    // Unlike FindKernel, a bad index is answered with zeros and no log entry.
    if (kernel < 0 || kernel >= static_cast<int>(m_kernels.size())) return {0, 0, 0};
    return m_kernels[static_cast<size_t>(kernel)].numthreads;
}

void ComputeShader::SetFloat(const std::string& name, float value)
{
    // Each value type has its own map, so a name set here is not seen by Int(), and the same name
    // may hold both.
    m_values.floats[name] = value;
    LogBind(m_name, {}, name);
}
void ComputeShader::SetInt(const std::string& name, int value)
{
    m_values.ints[name] = value;
    LogBind(m_name, {}, name);
}
void ComputeShader::SetVector(const std::string& name, const Vector4& value)
{
    m_values.vectors[name] = value;
    LogBind(m_name, {}, name);
}
void ComputeShader::SetMatrix(const std::string& name, const Matrix4x4& value)
{
    m_values.matrices[name] = value;
    LogBind(m_name, {}, name);
}
void ComputeShader::SetVectorArray(const std::string& name, const std::vector<Vector4>& values)
{
    m_values.vectorArrays[name] = values;
    LogBind(m_name, {}, name);
}

void ComputeShader::SetTexture(int kernel, const std::string& name, std::shared_ptr<RenderTexture> texture)
{
    if (kernel < 0 || kernel >= static_cast<int>(m_kernels.size())) {
        Log::Error("SetTexture on a kernel the compute shader " + m_name + " does not have");
        return;
    }
    Kernel& k = m_kernels[static_cast<size_t>(kernel)];
    // The kernel shares ownership until the name is bound again. A null texture is stored as such
    // and skipped by Dispatch.
    k.textures[name] = std::move(texture);
    LogBind(m_name, k.name, name);
}

void ComputeShader::SetBuffer(int kernel, const std::string& name, std::shared_ptr<ComputeBuffer> buffer)
{
    if (kernel < 0 || kernel >= static_cast<int>(m_kernels.size())) {
        Log::Error("SetBuffer on a kernel the compute shader " + m_name + " does not have");
        return;
    }
    Kernel& k = m_kernels[static_cast<size_t>(kernel)];
    k.buffers[name] = std::move(buffer);
    LogBind(m_name, k.name, name);
}

ShaderBindings ComputeShader::BindingsFor(int kernel) const
{
    // Values are copied, but textures and buffers are shared, so their contents stay live. A bad
    // index gives the shader's values alone.
    ShaderBindings b = m_values;
    if (kernel >= 0 && kernel < static_cast<int>(m_kernels.size())) {
        const Kernel& k = m_kernels[static_cast<size_t>(kernel)];
        b.textures = k.textures;
        b.buffers = k.buffers;
    }
    return b;
}

void ComputeShader::Dispatch(int kernel, int x, int y, int z)
{
    if (kernel < 0 || kernel >= static_cast<int>(m_kernels.size())) {
        Log::Error("Dispatch of a kernel the compute shader " + m_name + " does not have");
        return;
    }
    const Kernel& k = m_kernels[static_cast<size_t>(kernel)];
    // Later setter calls do not alter this snapshot. Shared ownership lets a recorded command keep
    // it after the dispatch ends.
    auto bindings = std::make_shared<const ShaderBindings>(BindingsFor(kernel));
    if (RenderDevice::logging()) {
        DeviceCommand c;
        c.kind = DeviceCommand::Kind::Dispatch;
        c.shader = m_name;
        c.kernel = k.name;
        c.groups = {x, y, z};
        c.bindings = bindings;
        RenderDevice::Record(std::move(c));
    }
    // Checked after recording, so a dispatch with an empty count still appears in the device log.
    if (x < 1 || y < 1 || z < 1) {
        Log::Error("Dispatch of " + k.name + " with an empty group count");
        return;
    }
    if (!k.setup) return;
    // Texels are made here, on the calling thread, so the groups only write into them.
    for (auto& [name, texture] : bindings->textures)
        if (texture) texture->texels();
    // Runs once per dispatch; only the function it returns runs for each group.
    const KernelGroups body = k.setup(*bindings);
    if (!body) return;
    const std::array<int, 3> size = k.numthreads;
    const int groups = x * y * z;
    // The lambda holds locals by reference, so it depends on ParallelFor returning only when all
    // groups are done.
    RenderDevice::ParallelFor(groups, [&](int begin, int end) {
        for (int g = begin; g < end; ++g) {
            ThreadGroup group;
            // Unpacks the flat index with x fastest, then y, then z: with x = 4 and y = 3, group
            // 17 becomes (1, 1, 1), as 1 + 1 * 4 + 1 * 12 = 17.
            group.x = g % x;
            group.y = (g / x) % y;
            group.z = g / (x * y);
            group.size = size;
            body(group);
        }
    });
}

}  // namespace engine
