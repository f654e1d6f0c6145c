/*
 * Implements shaders known by name and the materials that carry property values for them. A
 * process-wide registry holds shaders, property ids and global values, and its one mutex is taken
 * by each static Shader method here. setShader copies a shader's defaults into the material's own
 * maps; the getters look there first and, for colours, floats, ints and vectors, then fall back to
 * the registry's globals. A material's own maps are not locked.
 */
#include "engine/render/Material.h"
#include "engine/render/RenderGlobals.h"

#include <mutex>
#include <unordered_map>

namespace engine {
namespace {
// Linking this file brings the reset of the rendering globals with it.
const bool kResetsRegistered = (detail::RegisterRenderResets(), true);
}  // namespace
namespace {

struct ShaderRegistry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Shader>> shaders;
    // An id is the name's index in propertyNames, so the two containers must grow together and
    // names must not be removed or reordered.
    std::unordered_map<std::string, int> propertyIds;
    std::vector<std::string> propertyNames;
    std::map<std::string, Color> globalColors;
    std::map<std::string, float> globalFloats;
    std::map<std::string, Vector4> globalVectors;
};

ShaderRegistry& Registry()
{
    static ShaderRegistry registry;
    return registry;
}

// Returns by value, so a caller can release the registry lock without keeping a reference into the
// map.
template <class Map, class Value>
Value Lookup(const Map& map, const std::string& key, const Value& fallback)
{
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name)
{
    ShaderRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    // An unknown name adds an empty slot that is filled under the same lock, so concurrent callers
    // share one shader.
    auto& slot = r.shaders[name];
    if (!slot) slot = std::make_shared<Shader>(name);
    return slot;
}

int Shader::PropertyToID(const std::string& name)
{
    ShaderRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    // The size is read before the insertion: with two names known, a third gets id 2 and lands at
    // index 2. For a known name emplace changes nothing and yields the old id.
    auto [it, inserted] = r.propertyIds.emplace(name, static_cast<int>(r.propertyNames.size()));
    if (inserted) r.propertyNames.push_back(name);
    return it->second;
}

const std::string& Shader::IdToProperty(int id)
{
    static const std::string none;
    ShaderRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    return id >= 0 && id < static_cast<int>(r.propertyNames.size()) ? r.propertyNames[id] : none;
}

void Shader::SetGlobalColor(const std::string& name, const Color& value)
{
    std::lock_guard lock(Registry().mutex);
    Registry().globalColors[name] = value;
}
Color Shader::GetGlobalColor(const std::string& name)
{
    std::lock_guard lock(Registry().mutex);
    return Lookup(Registry().globalColors, name, Color(0, 0, 0, 0));
}
void Shader::SetGlobalFloat(const std::string& name, float value)
{
    std::lock_guard lock(Registry().mutex);
    Registry().globalFloats[name] = value;
}
float Shader::GetGlobalFloat(const std::string& name)
{
    std::lock_guard lock(Registry().mutex);
    return Lookup(Registry().globalFloats, name, 0.0f);
}
void Shader::SetGlobalVector(const std::string& name, const Vector4& value)
{
    std::lock_guard lock(Registry().mutex);
    Registry().globalVectors[name] = value;
}
Vector4 Shader::GetGlobalVector(const std::string& name)
{
    std::lock_guard lock(Registry().mutex);
    return Lookup(Registry().globalVectors, name, Vector4());
}

void Shader::ResetRegistry()
{
    ShaderRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    // Property ids and names are kept, so ids already handed out stay valid. Materials still own
    // their old shaders, while a later Find of the same name makes a new object.
    r.shaders.clear();
    r.globalColors.clear();
    r.globalFloats.clear();
    r.globalVectors.clear();
}

Material::Material(std::shared_ptr<Shader> shader)
{
    // Most of the engine's shaders tint with a white "_Color" unless they say otherwise.
    m_colors["_Color"] = Color::white;
    setShader(std::move(shader));
    if (m_shader) name = m_shader->name();
}

void Material::setShader(std::shared_ptr<Shader> shader)
{
    m_shader = std::move(shader);
    if (!m_shader) return;
    // emplace skips keys already present, where operator[] would overwrite them. The values are
    // copies, so changing the shader's defaults later does not reach this material.
    for (const auto& [k, v] : m_shader->defaultColors()) m_colors.emplace(k, v);
    for (const auto& [k, v] : m_shader->defaultFloats()) m_floats.emplace(k, v);
    for (const auto& [k, v] : m_shader->defaultVectors()) m_vectors.emplace(k, v);
}

Color Material::GetColor(const std::string& name) const
{
    auto it = m_colors.find(name);
    return it != m_colors.end() ? it->second : Shader::GetGlobalColor(name);
}

float Material::GetFloat(const std::string& name) const
{
    auto it = m_floats.find(name);
    if (it != m_floats.end()) return it->second;
    // If a name is set both as float and as int, GetFloat gives the float and GetInt the int.
    auto i = m_ints.find(name);
    return i != m_ints.end() ? static_cast<float>(i->second) : Shader::GetGlobalFloat(name);
}

int Material::GetInt(const std::string& name) const
{
    auto it = m_ints.find(name);
    if (it != m_ints.end()) return it->second;
    // Truncates toward zero, so a float of 2.9 reads as 2 and -2.9 as -2.
    return static_cast<int>(GetFloat(name));
}

Vector4 Material::GetVector(const std::string& name) const
{
    auto it = m_vectors.find(name);
    return it != m_vectors.end() ? it->second : Shader::GetGlobalVector(name);
}

// Matrices have no global fallback; an unset one reads as identity, not zero.
Matrix4x4 Material::GetMatrix(const std::string& name) const { return Lookup(m_matrices, name, Matrix4x4::identity); }

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const
{
    return Lookup(m_textures, name, std::shared_ptr<Texture>());
}

Vector2 Material::GetTextureOffset(const std::string& name) const { return Lookup(m_textureOffsets, name, Vector2()); }

Vector2 Material::GetTextureScale(const std::string& name) const
{
    return Lookup(m_textureScales, name, Vector2(1.0f, 1.0f));
}

bool Material::HasProperty(const std::string& name) const
{
    // Shader defaults count because setShader put them in these maps. Globals, and a texture
    // offset or scale alone, do not.
    return m_colors.count(name) || m_floats.count(name) || m_ints.count(name) || m_vectors.count(name) ||
           m_matrices.count(name) || m_textures.count(name);
}

void Material::CopyPropertiesFromMaterial(const Material& other)
{
    // Whole maps are replaced, so properties that only this material had are dropped.
    m_colors = other.m_colors;
    m_floats = other.m_floats;
    m_ints = other.m_ints;
    m_vectors = other.m_vectors;
    m_matrices = other.m_matrices;
    m_textures = other.m_textures;
    m_textureOffsets = other.m_textureOffsets;
    m_textureScales = other.m_textureScales;
    m_keywords = other.m_keywords;
    // A -1 is copied too, which puts this material back on its own shader's queue.
    m_renderQueue = other.m_renderQueue;
}

void Material::Lerp(const Material& start, const Material& end, float t)
{
    // Only colours and floats found in both materials are blended; everything else keeps this
    // material's value. Floats 2 and 4 at t = 0.25 give 2.5.
    for (const auto& [k, a] : start.m_colors) {
        auto it = end.m_colors.find(k);
        if (it != end.m_colors.end()) m_colors[k] = Color::Lerp(a, it->second, t);
    }
    for (const auto& [k, a] : start.m_floats) {
        auto it = end.m_floats.find(k);
        if (it != end.m_floats.end()) m_floats[k] = Mathf::Lerp(a, it->second, t);
    }
}

}  // namespace engine
