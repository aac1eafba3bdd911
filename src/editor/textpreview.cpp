#include "editor/textpreview.h"

#include "editor/editorfonts.h"
#include "platform/view/label.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
constexpr qreal kLargestShownSize = 500; // the largest size a text's font is ever fitted to

// Canvas points are logical pixels: the field draws the size as the element will. A size from
// a damaged draft (not a number, or beyond any canvas) is shown at the nearest sensible one.
QFont inPixels(QFont font)
{
    qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    if (!qIsFinite(size))
        size = kLargestShownSize;
    font.setPixelSize(qRound(qBound<qreal>(1, size, kLargestShownSize)));
    return font;
}

QTextCharFormat charFormat(const TextPreviewStyle& style)
{
    QTextCharFormat format;
    format.setFont(inPixels(style.font), QTextCharFormat::FontPropertiesAll);
    format.setForeground(style.color);
    format.setFontUnderline(style.isUnderline);
    format.setFontCapitalization(style.isUpperCase ? QFont::AllUppercase : QFont::MixedCase);
    return format;
}

// Rewrites the one stretch of the document that differs from `wanted`. Only that stretch is
// rewritten, so cursors before it stay and cursors after it move along.
void rewriteInPlace(QTextDocument& document, QTextCursor& editor, const QString& wanted)
{
    const QString text = document.toPlainText();
    if (text == wanted)
        return;
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(text.size(), wanted.size());
    while (prefix < shorter && text.at(prefix) == wanted.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix
        && text.at(text.size() - 1 - suffix) == wanted.at(wanted.size() - 1 - suffix))
        ++suffix;
    editor.setPosition(static_cast<int>(prefix));
    editor.setPosition(static_cast<int>(text.size() - suffix), QTextCursor::KeepAnchor);
    editor.insertText(wanted.mid(prefix, wanted.size() - suffix - prefix));
}
} // namespace

QFont TextPreview::previewFont(const TextData& textData)
{
    const qreal size = qIsFinite(textData.fontSize) && textData.fontSize > 0
        ? qMin(textData.fontSize, kLargestShownSize)
        : TextData().fontSize;
    if (textData.isBold) {
        if (std::optional<QFont> bold =
                EditorFonts::font(textData.fontName + QStringLiteral("-Bold"), size))
            return *bold;
        return EditorFonts::boldened(
            EditorFonts::font(textData.fontName, size).value_or(EditorFonts::systemFont(size)));
    }
    return EditorFonts::font(textData.fontName, size).value_or(EditorFonts::systemFont(size));
}

void TextPreview::restyle(QTextEdit& field, const QString& text, const TextPreviewStyle& style)
{
    QTextDocument& document = *field.document();
    const QTextCharFormat format = charFormat(style);
    QTextCursor editor(&document);
    editor.beginEditBlock();
    rewriteInPlace(document, editor, text);
    editor.select(QTextCursor::Document);
    editor.setCharFormat(format);
    // An empty line takes its height from the block's own format.
    editor.setBlockCharFormat(format);
    QTextBlockFormat block;
    block.setAlignment(qtAlignment(style.alignment));
    editor.mergeBlockFormat(block);
    editor.endEditBlock();

    // What the user types next takes the same style. With a selection this formats the
    // selection, which already has it; the cursor itself is not moved.
    field.setCurrentCharFormat(format);
}

void TextPreview::replaceText(QTextEdit& field, const QString& text, const TextPreviewStyle& style)
{
    field.setPlainText(text);
    restyle(field, text, style);
}
