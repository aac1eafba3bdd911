#include "platform/view/renderbuffers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sys/mman.h>

namespace {
constexpr std::size_t kLargePage = std::size_t(2) << 20;
constexpr std::size_t kSmallPage = 4096;
// Smaller pictures are cheap enough to take fresh each time.
constexpr std::size_t kSmallestKeptBytes = std::size_t(1) << 20;
// An export, its copy on white, a draft preview and the scratch space of layers.
constexpr std::size_t kKeptBlocks = 4;

std::size_t inPages(std::size_t bytes)
{
    return (bytes + kSmallPage - 1) / kSmallPage * kSmallPage;
}

// A block that is no more than half again as large as asked: a much larger one stays for the
// picture it was made for.
bool fits(std::size_t capacity, std::size_t bytes)
{
    return capacity >= bytes && capacity <= inPages(bytes + bytes / 2);
}

// `capacity` bytes that start on a large page, so that the system can back them with large
// pages up to the last whole one (the rest is in small pages, not to hold a large page for a
// few bytes).
void* mapLargePages(std::size_t capacity)
{
    const std::size_t span = capacity + kLargePage;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t end = start + span;
    if (end > aligned + capacity)
        munmap(reinterpret_cast<void*>(aligned + capacity), end - (aligned + capacity));
    void* block = reinterpret_cast<void*>(aligned);
    madvise(block, capacity, MADV_HUGEPAGE); // a hint: without large pages it is small ones
    return block;
}
} // namespace

RenderBuffers& RenderBuffers::shared()
{
    static RenderBuffers* const instance = new RenderBuffers; // intentionally leaked
    return *instance;
}

QImage RenderBuffers::image(QSize size, QImage::Format format)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(std::max(0, size.height()));
    if (size.isEmpty() || bytes < kSmallestKeptBytes
        || QImage::toPixelFormat(format).bitsPerPixel() != 32)
        return QImage(size, format);
    const Block block = take(bytes);
    if (!block.data)
        return QImage(size, format);
    return QImage(static_cast<uchar*>(block.data),
        size.width(),
        size.height(),
        bytesPerLine,
        format,
        &RenderBuffers::pictureReleased,
        new Block(block));
}

qint64 RenderBuffers::keptBytes() const
{
    const std::lock_guard lock(m_mutex);
    qint64 bytes = 0;
    for (const Block& block : m_kept)
        bytes += qint64(block.capacity);
    return bytes;
}

qint64 RenderBuffers::heldBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_heldBytes;
}

void RenderBuffers::clear()
{
    std::vector<Block> kept;
    {
        const std::lock_guard lock(m_mutex);
        kept.swap(m_kept);
        for (const Block& block : kept)
            m_heldBytes -= qint64(block.capacity);
    }
    for (const Block& block : kept)
        munmap(block.data, block.capacity);
}

RenderBuffers::Block RenderBuffers::take(std::size_t bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        auto best = m_kept.end();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            if (fits(it->capacity, bytes)
                && (best == m_kept.end() || it->capacity < best->capacity))
                best = it;
        }
        if (best != m_kept.end()) {
            const Block block = *best;
            m_kept.erase(best);
            return block;
        }
    }
    const std::size_t capacity = inPages(bytes);
    void* const data = mapLargePages(capacity);
    if (data) {
        const std::lock_guard lock(m_mutex);
        m_heldBytes += qint64(capacity);
    }
    return { data, capacity };
}

void RenderBuffers::keep(Block block)
{
    Block dropped;
    {
        const std::lock_guard lock(m_mutex);
        m_kept.push_back(block);
        if (m_kept.size() <= kKeptBlocks)
            return;
        const auto smallest = std::min_element(m_kept.begin(),
            m_kept.end(),
            [](const Block& a, const Block& b) { return a.capacity < b.capacity; });
        dropped = *smallest;
        m_kept.erase(smallest);
        m_heldBytes -= qint64(dropped.capacity);
    }
    munmap(dropped.data, dropped.capacity);
}

void RenderBuffers::pictureReleased(void* block)
{
    const std::unique_ptr<Block> released(static_cast<Block*>(block));
    shared().keep(*released);
}
