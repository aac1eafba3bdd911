#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Text from outside (files, the store) must be exact UTF-8: a lossy decode would quietly turn
// bad bytes into replacement characters and save them back that way.
namespace Utf8 {
// The text of the bytes, or nothing when they are not valid UTF-8.
[[nodiscard]] std::optional<QString> decodeStrict(const QByteArray& bytes);
} // namespace Utf8
