#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The text-to-image stand-in: a deterministic abstract picture seeded by the prompt (the same
// prompt always gives the same picture), 1280 x 720, opaque.
[[nodiscard]] QImage generatedPicture(const QString& prompt);
[[nodiscard]] QByteArray generatedPicturePng(const QString& prompt);
