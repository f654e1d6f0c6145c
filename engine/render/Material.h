#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader is known by name. Shader::Find returns the registered shader of
// that name, or makes and registers a new empty one, so any name the game
// asks for works headless. A shader may declare property defaults that new
// materials start from, and a render queue.
class Shader {
public:
    explicit Shader(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    int renderQueue = 2000;  // geometry; 3000 is transparent

    void SetDefaultColor(const std::string& property, const Color& value) { m_colors[property] = value; }
    void SetDefaultFloat(const std::string& property, float value) { m_floats[property] = value; }
    void SetDefaultVector(const std::string& property, const Vector4& value) { m_vectors[property] = value; }
    const std::map<std::string, Color>& defaultColors() const { return m_colors; }
    const std::map<std::string, float>& defaultFloats() const { return m_floats; }
    const std::map<std::string, Vector4>& defaultVectors() const { return m_vectors; }

    static std::shared_ptr<Shader> Find(const std::string& name);
    // The id of a property name; the same name always gives the same id.
    static int PropertyToID(const std::string& name);
    static const std::string& IdToProperty(int id);
    // Global values that every material falls back to (Shader.SetGlobal*).
    static void SetGlobalColor(const std::string& name, const Color& value);
    static Color GetGlobalColor(const std::string& name);
    static void SetGlobalFloat(const std::string& name, float value);
    static float GetGlobalFloat(const std::string& name);
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static Vector4 GetGlobalVector(const std::string& name);
    // Forgets registered shaders and globals (tests).
    static void ResetRegistry();

private:
    std::string m_name;
    std::map<std::string, Color> m_colors;
    std::map<std::string, float> m_floats;
    std::map<std::string, Vector4> m_vectors;
};

// A material: a shader and named properties (colours, floats, ints, vectors,
// matrices, textures with offset and scale), keywords and a render queue.
// Copying a material makes an independent instance, which is what a
// renderer's `material` does on first access.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    explicit Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string name;

    const std::shared_ptr<Shader>& shader() const { return m_shader; }
    // A new shader keeps the properties already set and adds its defaults for the missing ones.
    void setShader(std::shared_ptr<Shader> shader);

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void setColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(const Vector2& v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void setMainTextureScale(const Vector2& v) { SetTextureScale("_MainTex", v); }

    // Reading a property that was never set gives the shader global of that
    // name, else zero (black with zero alpha for colours).
    void SetColor(const std::string& name, const Color& value) { m_colors[name] = value; }
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { m_ints[name] = value; }
    int GetInt(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value) { m_vectors[name] = value; }
    Vector4 GetVector(const std::string& name) const;
    void SetMatrix(const std::string& name, const Matrix4x4& value) { m_matrices[name] = value; }
    Matrix4x4 GetMatrix(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { m_textures[name] = std::move(value); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& v) { m_textureOffsets[name] = v; }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& v) { m_textureScales[name] = v; }
    Vector2 GetTextureScale(const std::string& name) const;
    // True for a property set on this material or declared by its shader.
    bool HasProperty(const std::string& name) const;

    void EnableKeyword(const std::string& keyword) { m_keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { m_keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return m_keywords.count(keyword) != 0; }
    std::vector<std::string> shaderKeywords() const { return {m_keywords.begin(), m_keywords.end()}; }
    void setShaderKeywords(const std::vector<std::string>& keywords)
    {
        m_keywords = {keywords.begin(), keywords.end()};
    }

    // -1 means "the shader's queue".
    int renderQueue() const { return m_renderQueue >= 0 ? m_renderQueue : (m_shader ? m_shader->renderQueue : 2000); }
    void setRenderQueue(int queue) { m_renderQueue = queue; }

    bool enableInstancing = false;

    // Every property set on the material, by kind (for writers and inspectors).
    const std::map<std::string, Color>& colorProperties() const { return m_colors; }
    const std::map<std::string, float>& floatProperties() const { return m_floats; }
    const std::map<std::string, int>& intProperties() const { return m_ints; }
    const std::map<std::string, Vector4>& vectorProperties() const { return m_vectors; }
    const std::map<std::string, std::shared_ptr<Texture>>& textureProperties() const { return m_textures; }
    bool hasOwnRenderQueue() const { return m_renderQueue >= 0; }

    // Takes every property and keyword of `other`; keeps this material's shader and name.
    void CopyPropertiesFromMaterial(const Material& other);
    void Lerp(const Material& start, const Material& end, float t);

private:
    std::shared_ptr<Shader> m_shader;
    std::map<std::string, Color> m_colors;
    std::map<std::string, float> m_floats;
    std::map<std::string, int> m_ints;
    std::map<std::string, Vector4> m_vectors;
    std::map<std::string, Matrix4x4> m_matrices;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::map<std::string, Vector2> m_textureOffsets;
    std::map<std::string, Vector2> m_textureScales;
    std::set<std::string> m_keywords;
    int m_renderQueue = -1;
};

}  // namespace engine
