#pragma once

#include "platform/view/textalignment.h"
#include "platform/view/view.h"

#include <QFont>

// The Qt alignment that lines text up the same way (Left and Right absolute, Natural leading).
[[nodiscard]] Qt::Alignment qtAlignment(TextAlignment alignment);

// A view that draws plain text (never markup): font, colour, alignment (justified included),
// underline and a line limit, wrapped at word boundaries (a word longer than the width breaks
// anywhere) and centred vertically in the bounds like the platform's label.
// A font's point size counts in canvas points, which are logical pixels (as on the phone), on
// every screen; a font given by pixel size is used as it is.
class Label : public View
{
public:
    Label();
    explicit Label(const QRectF& frame);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont& font);
    [[nodiscard]] QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    [[nodiscard]] TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment);
    [[nodiscard]] bool isUnderline() const { return m_underline; }
    void setUnderline(bool underline);
    // 0: as many lines as the text needs. The last line shown is elided when text remains.
    [[nodiscard]] int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);

    // The size the text takes when wrapped to `size.width()` (unlimited when not positive).
    QSizeF sizeThatFits(QSizeF size) const override;
    void paint(QPainter& painter) const override;
    // Large text is drawn as glyph outlines: costly, so the painter keeps the drawn text.
    [[nodiscard]] bool cachesDrawing() const override { return true; }
    [[nodiscard]] std::function<void(QPainter&)> contentSnapshot() const override;

    // The bounding size of `text` in `font` wrapped to `maxWidth` (unlimited when not
    // positive), line heights including the font's leading: what font fitting measures.
    // Lines break at "\n" and at word boundaries; no line limit applies.
    [[nodiscard]] static QSizeF measureText(
        const QString& text, const QFont& font, double maxWidth);
    // `font` as Qt must be given it to draw its point size as that many logical pixels.
    [[nodiscard]] static QFont canvasFont(const QFont& font);

private:
    [[nodiscard]] QFont drawingFont() const;

    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
    TextAlignment m_alignment = TextAlignment::Natural;
    int m_numberOfLines = 1;
    bool m_underline = false;
};
