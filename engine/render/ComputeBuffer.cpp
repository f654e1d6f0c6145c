/*
 * Backs each buffer with zero-filled bytes in ordinary memory and tracks unreleased buffers in one
 * process-wide atomic count.
 */
#include "engine/render/ComputeBuffer.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_live{0};
}  // namespace

ComputeBuffer::ComputeBuffer(int count, int stride) : m_count(std::max(0, count)), m_stride(std::max(0, stride))
{
    m_bytes.assign(static_cast<size_t>(m_count) * m_stride, 0);
    ++g_live;
}

void ComputeBuffer::Release()
{
    // The destructor calls this too; returning early keeps an explicit release from lowering the
    // count twice.
    if (!m_valid) return;
    m_valid = false;
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    --g_live;
}

bool ComputeBuffer::SetData(const void* data, size_t bytes)
{
    if (!m_valid || !data) return false;
    std::memcpy(m_bytes.data(), data, std::min(bytes, m_bytes.size()));
    return true;
}

int ComputeBuffer::liveCount() { return g_live.load(); }

}  // namespace engine
