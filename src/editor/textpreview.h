#pragma once

#include "editor/textdata.h"
#include "platform/view/label.h"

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
    bool isUpperCase = false;
    TextAlignment alignment = TextAlignment::Left;
};

namespace TextPreview {
// The field's font by the tool's bold rule: with bold, the "-Bold" face of the font if there
// is one, else the font itself given the bold trait (the bold stand-in for the system font
// when no font carries the name); without bold, the named font or the system font.
[[nodiscard]] QFont previewFont(const TextData& textData);

// Restyles what the field holds in place: characters keep their positions (upper-cased when
// asked), so the cursor, the selection and an input-method composition survive every
// keystroke. Text typed next takes the same style.
void restyle(QTextEdit& field, const TextPreviewStyle& style);

// Replaces the field's whole text: only for showing or clearing the placeholder, never while
// the user types.
void replaceText(QTextEdit& field, const QString& text, const TextPreviewStyle& style);
} // namespace TextPreview
