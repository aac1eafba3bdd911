#pragma once

#include "model/child.h"
#include "model/layerproperties.h"
#include "platform/expected.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One design file: the template's frame and its direct layers, decoded leniently. A missing or
// unusable key takes its default; only a document that is not a JSON object fails.
struct Frame : LayerProperties
{
    QList<Child> children;

    // Lenient; fails only when the value is not an object.
    [[nodiscard]] static std::optional<Frame> decode(const QJsonValue& value);
    friend bool operator==(const Frame&, const Frame&) = default;
};

// Design files larger than this are refused before parsing: no real template comes near it,
// and a hostile file must not make us build a huge document in memory.
inline constexpr qsizetype kMaxDesignFileBytes = 10 * 1024 * 1024;

// The frame of a design file's text, or nothing (after the line "Error decoding JSON: " and
// the reason) when the text is too large, not JSON, or its top level is not an object.
[[nodiscard]] std::optional<Frame> parseTemplateFrame(const QString& text);
// The same for the file's bytes, which must be UTF-8.
[[nodiscard]] std::optional<Frame> parseTemplateFrame(const QByteArray& utf8);
// The frame of a design file's bytes, or the reason there is none; prints nothing.
[[nodiscard]] Expected<Frame> decodeTemplateFrame(const QByteArray& utf8);

// The frame of a design file that the app keeps and opens: as decodeTemplateFrame, and also
// within CatalogBounds::checkDesignFile, so that a file with no usable template (`{}`, absurd
// sizes, names that cannot be file names) is refused; prints nothing.
[[nodiscard]] Expected<Frame> decodeUsableTemplateFrame(const QByteArray& utf8);
// The same for a design file's text, after the line "Error decoding JSON: " and the reason
// when it is refused.
[[nodiscard]] std::optional<Frame> parseUsableTemplateFrame(const QString& text);
