#include "engine/math/Random.h"

namespace engine {

void RandomGenerator::InitState(int seed)
{
    // Spread the seed over the four words; xorshift must not start all-zero.
    uint32_t s = static_cast<uint32_t>(seed);
    m_state.s0 = s;
    m_state.s1 = m_state.s0 * 1812433253u + 1u;
    m_state.s2 = m_state.s1 * 1812433253u + 1u;
    m_state.s3 = m_state.s2 * 1812433253u + 1u;
}

uint32_t RandomGenerator::NextUInt()
{
    uint32_t t = m_state.s0 ^ (m_state.s0 << 11);
    m_state.s0 = m_state.s1;
    m_state.s1 = m_state.s2;
    m_state.s2 = m_state.s3;
    m_state.s3 = m_state.s3 ^ (m_state.s3 >> 19) ^ t ^ (t >> 8);
    return m_state.s3;
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(NextUInt() % span));
}

float RandomGenerator::value()
{
    // 23 random bits over 2^23 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float min, float max)
{
    float result = min + (max - min) * value();
    // Rounding in the blend must not step past either end.
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector3 RandomGenerator::insideUnitSphere()
{
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 RandomGenerator::insideUnitCircle()
{
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::onUnitSphere()
{
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sqr = p.sqrMagnitude();
        // Points near the centre have no reliable direction.
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Quaternion RandomGenerator::rotation()
{
    // Shoemake's method: three uniforms give a uniform unit quaternion.
    float u1 = value();
    float u2 = value() * 2.0f * Mathf::PI;
    float u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

RandomGenerator& Random::global()
{
    static RandomGenerator generator(DEFAULT_SEED);
    return generator;
}

}  // namespace engine
