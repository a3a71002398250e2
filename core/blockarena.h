#pragma once

#include "platform.h"

#include <cstddef>
#include <new>
#include <vector>

namespace pluvex {

// Objects made in blocks of 2 MB and destroyed with the arena, never one by one. Many thousand
// small objects that live as long as each other then fill a few large blocks, which the
// system may map in large pages: each small page mapped costs a fault.
template<typename T>
class BlockArena
{
public:
    BlockArena() = default;
    BlockArena(const BlockArena &) = delete;
    BlockArena &operator=(const BlockArena &) = delete;

    ~BlockArena()
    {
        for (const Block &block : m_blocks) {
            for (std::size_t i = 0; i < block.used; ++i)
                block.items[i].~T();
            ::operator delete(block.items, blockAlignment);
        }
    }

    // A new value-initialised T.
    T *make()
    {
        if (m_blocks.empty() || m_blocks.back().used == perBlock) {
            m_blocks.reserve(m_blocks.size() + 1);
            void *memory = ::operator new(blockSize, blockAlignment);
            adviseLargePages(memory, blockSize);
            m_blocks.push_back({static_cast<T *>(memory), 0});
        }
        Block &block = m_blocks.back();
        T *item = new (block.items + block.used) T();
        ++block.used;
        return item;
    }

private:
    static constexpr std::size_t blockSize = std::size_t(2) << 20;
    static constexpr std::align_val_t blockAlignment{blockSize};
    static constexpr std::size_t perBlock = blockSize / sizeof(T);
    static_assert(perBlock > 0 && alignof(T) <= blockSize);

    struct Block
    {
        T *items;
        std::size_t used;
    };
    std::vector<Block> m_blocks;
};

} // namespace pluvex
