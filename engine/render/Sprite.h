#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture cut from a texture: the texture, the rectangle in its pixels, a
// pivot (0..1 of the rect) and the pixels per world unit. Shared like textures.
class Sprite {
public:
    std::string name;

    // A sprite over `rect` of `texture`; the pivot is normalised, (0.5, 0.5) the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    const Rect& textureRect() const { return m_rect; }
    // The pivot in pixels from the rect's bottom-left corner, as the engine reports it.
    Vector2 pivot() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    const Vector2& normalizedPivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // World-space size of the sprite at scale 1.
    Vector3 boundsSize() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit, 0.0f}; }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
};

inline std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                              const Vector2& pivot, float pixelsPerUnit)
{
    auto sprite = std::make_shared<Sprite>();
    if (texture) sprite->name = texture->name;
    sprite->m_texture = std::move(texture);
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

}  // namespace engine
