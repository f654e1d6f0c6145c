/*
 * Queues floats in a deque of fixed blocks: Write fills the last block at m_WPos while reading
 * drains the first from m_RPos. Public methods take m_lock once, then call the Locked helpers,
 * which must not lock again because std::mutex is not recursive. Drained blocks pass through
 * FreeBlock to a spare list that TakeBlock draws on before allocating.
 */
#include "versus/voip/FifoFloatStream.h"

#include <algorithm>

namespace orvex::Versus::Utils {

std::size_t FifoFloatStream::Length() const
{
    std::lock_guard lock(m_lock);
    return m_Size;
}

std::size_t FifoFloatStream::BlockCount() const
{
    std::lock_guard lock(m_lock);
    return m_Blocks.size();
}

std::size_t FifoFloatStream::SpareBlockCount() const
{
    std::lock_guard lock(m_lock);
    return m_UsedBlocks.size();
}

FifoFloatStream::Block FifoFloatStream::TakeBlock()
{
    // A reused block still holds old samples; they stay unseen because reads stop at m_WPos in the
    // last block.
    if (m_UsedBlocks.empty()) return std::make_unique<float[]>(BlockSize);
    Block block = std::move(m_UsedBlocks.back());
    m_UsedBlocks.pop_back();
    return block;
}

void FifoFloatStream::FreeBlock(Block block)
{
    // With 192 spares already kept, the block is released when the parameter goes out of scope.
    if (m_UsedBlocks.size() <= MaxBlocksInCache - 1) m_UsedBlocks.push_back(std::move(block));
}

void FifoFloatStream::Write(std::span<const float> buf, std::size_t ofs, std::size_t count)
{
    std::lock_guard lock(m_lock);
    // Never read past the caller's buffer.
    if (ofs >= buf.size()) return;
    count = std::min(count, buf.size() - ofs);
    std::size_t left = count;
    while (left > 0) {
        // m_WPos counts within the last block only. Writing 20000 floats to an empty stream fills
        // 16384 in one block and leaves m_WPos at 3616 in a second.
        if (m_Blocks.empty() || m_WPos == BlockSize) {
            m_Blocks.push_back(TakeBlock());
            m_WPos = 0;
        }
        const std::size_t piece = std::min(left, BlockSize - m_WPos);
        std::copy_n(buf.data() + ofs, piece, m_Blocks.back().get() + m_WPos);
        m_WPos += piece;
        ofs += piece;
        left -= piece;
    }
    m_Size += count;
}

std::size_t FifoFloatStream::PeekLocked(std::span<float> buf, std::size_t ofs, std::size_t count) const
{
    if (ofs > buf.size()) return 0;
    count = std::min({count, buf.size() - ofs, m_Size});
    std::size_t copied = 0;
    std::size_t pos = m_RPos;
    for (std::size_t b = 0; b < m_Blocks.size() && copied < count; ++b) {
        const std::size_t end = b + 1 == m_Blocks.size() ? m_WPos : BlockSize;
        // False when the first block is fully drained but not yet released.
        if (pos < end) {
            const std::size_t piece = std::min(count - copied, end - pos);
            std::copy_n(m_Blocks[b].get() + pos, piece, buf.data() + ofs + copied);
            copied += piece;
        }
        pos = 0;
    }
    return copied;
}

std::size_t FifoFloatStream::Peek(std::span<float> buf, std::size_t ofs, std::size_t count) const
{
    std::lock_guard lock(m_lock);
    return PeekLocked(buf, ofs, count);
}

std::size_t FifoFloatStream::AdvanceLocked(std::size_t count)
{
    std::size_t done = 0;
    while (done < count && m_Size > 0) {
        // A drained block is released only once more data is known to follow, so the deque still
        // has a front after the pop.
        if (m_RPos == BlockSize) {
            FreeBlock(std::move(m_Blocks.front()));
            m_Blocks.pop_front();
            m_RPos = 0;
        }
        const std::size_t end = m_Blocks.size() == 1 ? m_WPos : BlockSize;
        const std::size_t piece = std::min(count - done, end - m_RPos);
        m_RPos += piece;
        m_Size -= piece;
        done += piece;
    }
    return done;
}

std::size_t FifoFloatStream::Advance(std::size_t count)
{
    std::lock_guard lock(m_lock);
    return AdvanceLocked(count);
}

std::size_t FifoFloatStream::Read(std::span<float> buf, std::size_t ofs, std::size_t count)
{
    std::lock_guard lock(m_lock);
    // Advancing by the number copied keeps floats that did not fit in buf, and the single lock
    // stops another reader taking them in between.
    return AdvanceLocked(PeekLocked(buf, ofs, count));
}

void FifoFloatStream::FlushLocked()
{
    while (!m_Blocks.empty()) {
        FreeBlock(std::move(m_Blocks.front()));
        m_Blocks.pop_front();
    }
    m_Size = m_RPos = m_WPos = 0;
}

void FifoFloatStream::Flush()
{
    std::lock_guard lock(m_lock);
    FlushLocked();
}

}  // namespace orvex::Versus::Utils
