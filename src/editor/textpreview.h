#pragma once

#include "model/textdata.h"
#include "platform/view/textalignment.h"

#include <QColor>
#include <QFont>

class QTextEdit;

// How the text tool's field shows its text: the one text field is both where the user types
// and the preview of the element the text becomes.
struct TextPreviewStyle
{
    QFont font; // its size in canvas points
    QColor color = Qt::black;
    bool isUnderline = false;
    TextAlignment alignment = TextAlignment::Left;
    // Shown in capitals, the letters kept as typed.
    bool isUpperCase = false;
};

namespace TextPreview {
// The field's font by the tool's bold rule: with bold, the "-Bold" face of the font if there
// is one, else the font itself given the bold trait (the bold stand-in for the system font
// when no font carries the name); without bold, the named font or the system font.
[[nodiscard]] QFont previewFont(const TextData& textData);

// Brings the field to hold `text` in the style, in place: only the stretch that differs from
// what the field holds is rewritten, so the cursor, the selection and an input-method
// composition survive every restyle. Upper case is the font's capitalization, so the field
// always holds the letters as typed. Text typed next takes the same style.
void restyle(QTextEdit& field, const QString& text, const TextPreviewStyle& style);

// Replaces the field's whole text: only for showing or clearing the placeholder, never while
// the user types.
void replaceText(QTextEdit& field, const QString& text, const TextPreviewStyle& style);
} // namespace TextPreview
