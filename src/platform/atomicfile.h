#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QString>

// Replaces a file as a whole and never writes through a link. The new content goes to a fresh
// temporary file in the target's own folder (created exclusively, so no link is followed),
// which is then renamed over the target: whatever entry stood there (a file, a symbolic link,
// a dangling link or nothing) is replaced by the new file, and a file a link pointed to is
// left untouched. A reader sees the old file or the new one, never a part.
class AtomicFile
{
public:
    AtomicFile() = delete;

    // Who may read the new file: its owner only, or whoever the user's umask lets read the
    // files the user makes (for files that are the user's own, such as pictures given away).
    enum class Access { OwnerOnly, UserDefault };

    // Writes `data` as the new file at `path`; the folder must exist.
    [[nodiscard]] static Status write(
        const QString& path, const QByteArray& data, Access access = Access::OwnerOnly);
    // Whether a write failed for want of room: the disk, or the user's quota on it, is full.
    [[nodiscard]] static bool isDiskFull(const QString& error);
    // Moves the finished file `source` over `path`. `source` should lie on the same file
    // system, best in the same folder, for the move to be one step.
    [[nodiscard]] static Status moveOver(const QString& source, const QString& path);
};
