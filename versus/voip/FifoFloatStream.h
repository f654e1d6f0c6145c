#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace orvex::Versus::Utils {

// A first-in first-out float buffer made of fixed blocks, so a long voice
// stream never moves what it already holds. Freed blocks are kept for reuse,
// up to MaxBlocksInCache. Every operation holds the stream's lock: one thread
// may write while another reads.
class FifoFloatStream {
public:
    static constexpr std::size_t BlockSize = 16384;
    static constexpr std::size_t MaxBlocksInCache = 192;

    // Floats held.
    std::size_t Length() const;
    void Write(std::span<const float> buf, std::size_t ofs, std::size_t count);
    // Copies up to count floats out and consumes them; returns how many.
    std::size_t Read(std::span<float> buf, std::size_t ofs, std::size_t count);
    // Copies up to count floats out without consuming them.
    std::size_t Peek(std::span<float> buf, std::size_t ofs, std::size_t count) const;
    // Consumes up to count floats; returns how many.
    std::size_t Advance(std::size_t count);
    // Frees every block.
    void Flush();
    void Close() { Flush(); }

    // Blocks in use, and spare blocks kept for reuse.
    std::size_t BlockCount() const;
    std::size_t SpareBlockCount() const;

private:
    using Block = std::unique_ptr<float[]>;
    Block TakeBlock();
    void FreeBlock(Block block);
    std::size_t PeekLocked(std::span<float> buf, std::size_t ofs, std::size_t count) const;
    std::size_t AdvanceLocked(std::size_t count);
    void FlushLocked();

    mutable std::mutex m_lock;
    std::size_t m_Size = 0;
    std::size_t m_RPos = 0;
    std::size_t m_WPos = 0;
    std::vector<Block> m_UsedBlocks;
    std::deque<Block> m_Blocks;
};

}  // namespace orvex::Versus::Utils
