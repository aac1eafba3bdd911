#pragma once

#include "platform/view/textalignment.h"

#include <QColor>
#include <QString>

// One text layer of a template, in template coordinates.
struct TextInfo
{
    QString type; // "TEXT" for every record made from a design file
    float textX = 0;
    float textY = 0;
    float textWidth = 0;
    float textHeight = 0;
    QString textCharacters;
    float fontSize = 0; // as the design file gives it; 0 when it gives none
    QString fontFamily; // as the design file names it, blanks included
    QString fontStyle;
    QColor color = QColor(0, 0, 0);
    TextAlignment textAlignHorizontal = TextAlignment::Left;
    QString textAlignVertical; // carried along; nothing reads it

    friend bool operator==(const TextInfo&, const TextInfo&) = default;
};

// "LEFT", "CENTER", "RIGHT" and "JUSTIFIED" in any case; anything else is natural.
[[nodiscard]] TextAlignment textAlignmentFromName(const QString& name);
// The name a draft stores: "LEFT", "CENTER", "RIGHT", "JUSTIFIED" or "NATURAL".
[[nodiscard]] QString textAlignmentName(TextAlignment alignment);
