#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

// A structured buffer of `count` records of `stride` bytes, as the render
// device holds it. SetData copies whole records from the start; Release drops
// the storage, after which the buffer is no longer valid and reads nothing.
class ComputeBuffer {
public:
    ComputeBuffer(int count, int stride);
    ~ComputeBuffer() { Release(); }
    ComputeBuffer(const ComputeBuffer&) = delete;
    ComputeBuffer& operator=(const ComputeBuffer&) = delete;

    int count() const { return m_count; }
    int stride() const { return m_stride; }
    bool IsValid() const { return m_valid; }
    void Release();

    // Copies min(bytes, count × stride) bytes; returns false on a released buffer.
    bool SetData(const void* data, size_t bytes);
    template <class T>
    bool SetData(const std::vector<T>& records)
    {
        return SetData(records.data(), records.size() * sizeof(T));
    }

    const std::uint8_t* data() const { return m_bytes.data(); }
    // Record i read as T (T must be `stride` bytes or smaller); out of range gives T{}.
    template <class T>
    T Get(int i) const
    {
        T out{};
        if (!m_valid || i < 0 || i >= m_count) return out;
        std::memcpy(&out, m_bytes.data() + static_cast<size_t>(i) * m_stride,
                    sizeof(T) < static_cast<size_t>(m_stride) ? sizeof(T) : m_stride);
        return out;
    }

    // Buffers created and not yet released, process-wide (tests check for leaks).
    static int liveCount();

private:
    int m_count;
    int m_stride;
    bool m_valid = true;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace engine
