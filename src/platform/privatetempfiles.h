#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QString>

// Copies that the app hands to other programs (shared files, previews) live in a folder of
// their own inside the private temp folder: the folder is 0700, every file in it 0600, and it
// is emptied at start and at exit, so nothing lingers in a place other users can read.
namespace PrivateTempFiles {
// <private temp folder>/Outbox, created on use.
[[nodiscard]] QString folder();
// A new path in the folder: a fresh UUID (upper-case, with hyphens) and the extension.
[[nodiscard]] QString newPath(const QString& extension);
// Writes the bytes atomically and restricts the file to its owner.
[[nodiscard]] Status write(const QString& path, const QByteArray& data);
// Removes the folder with everything in it.
void clear();
} // namespace PrivateTempFiles
