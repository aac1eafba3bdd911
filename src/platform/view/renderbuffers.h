#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <mutex>
#include <vector>

// Memory for the large pictures that renders and encodes draw into: an export and a draft
// preview, the scratch space of their layers, the copy of a see-through export on white. When
// a picture is let go its memory comes back here, and the next picture of about its size takes
// it again: on these machines the first write to fresh memory costs a fault for every small
// page, many times the writing itself. Fresh memory is asked for in large pages where the
// system offers them, a fault for every 2 MB.
//
// The memory belongs to the process, not to a thread: a picture mostly leaves the thread that
// drew it (for the export sheet, for the tree's last drawing) and is let go on another one.
// A few blocks are kept, the largest first; what is kept stays resident between jobs.
class RenderBuffers
{
public:
    [[nodiscard]] static RenderBuffers& shared();

    RenderBuffers(const RenderBuffers&) = delete;
    RenderBuffers& operator=(const RenderBuffers&) = delete;

    // A picture of `size` in a 32-bit `format` whose pixels hold whatever its memory held: the
    // caller covers or clears them. Pictures under a megabyte, and those of other depths, are
    // plain ones.
    [[nodiscard]] QImage image(QSize size, QImage::Format format);
    // The memory kept for later pictures and not in use, in bytes.
    [[nodiscard]] qint64 keptBytes() const;
    // All the memory taken from the system and not given back, in pictures or kept, in bytes.
    [[nodiscard]] qint64 heldBytes() const;
    // Gives the kept memory back to the system.
    void clear();

private:
    struct Block
    {
        void* data = nullptr;
        std::size_t capacity = 0;
    };

    RenderBuffers() = default;
    [[nodiscard]] Block take(std::size_t bytes);
    void keep(Block block);
    static void pictureReleased(void* block);

    mutable std::mutex m_mutex;
    std::vector<Block> m_kept;
    qint64 m_heldBytes = 0;
};
