#include "platform/view/label.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The text laid out paragraph by paragraph ("\n" ends one; the last line of each paragraph is
// never justified).
struct TextBlock
{
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    struct Line
    {
        QTextLayout* layout;
        int index;
    };
    std::vector<Line> lines;
    double width = 0.0; // of the widest line
};

TextBlock layoutText(const QString& text,
    const QFont& font,
    double width,
    TextAlignment alignment,
    Qt::LayoutDirection direction = QGuiApplication::layoutDirection())
{
    TextBlock block;
    const bool unlimited = !(width > 0.0) || !std::isfinite(width);
    const double lineWidth = unlimited ? 1e7 : width;
    QTextOption option(qtAlignment(alignment));
    option.setWrapMode(unlimited ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    double y = 0.0;
    for (const QString& paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, y));
            y += line.height();
            block.width = std::max(block.width, line.naturalTextWidth());
            block.lines.push_back({ layout.get(), line.lineNumber() });
        }
        layout->endLayout();
        block.paragraphs.push_back(std::move(layout));
    }
    return block;
}

double linesHeight(const TextBlock& block, std::size_t count)
{
    double height = 0.0;
    for (std::size_t i = 0; i < count && i < block.lines.size(); ++i)
        height += block.lines[i].layout->lineAt(block.lines[i].index).height();
    return height;
}

// What a label draws, copied so that it can be drawn on any thread.
struct LabelDrawing
{
    QString text;
    QFont font; // the drawing font: canvas-sized, underlined when asked
    QColor color;
    TextAlignment alignment = TextAlignment::Natural;
    int numberOfLines = 1;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

LabelDrawing drawingOf(const Label& label)
{
    QFont font = Label::canvasFont(label.font());
    font.setUnderline(label.isUnderline());
    return { label.text(),
        font,
        label.textColor(),
        label.alignment(),
        label.numberOfLines(),
        QGuiApplication::layoutDirection() };
}

void drawLabel(QPainter& painter, const LabelDrawing& drawing, const QRectF& area)
{
    if (drawing.text.isEmpty() || !drawing.color.isValid() || area.width() <= 0)
        return;
    const QFont& font = drawing.font;
    const TextBlock block =
        layoutText(drawing.text, font, area.width(), drawing.alignment, drawing.direction);
    // As many lines as the limit allows and the height holds (always the first).
    std::size_t shown = block.lines.size();
    if (drawing.numberOfLines > 0)
        shown = std::min(shown, static_cast<std::size_t>(drawing.numberOfLines));
    while (shown > 1 && linesHeight(block, shown) > area.height() + 0.5)
        --shown;
    const double height = linesHeight(block, shown);
    const double top = area.top() + (area.height() - height) / 2.0;
    const bool truncated = shown < block.lines.size();

    painter.setPen(drawing.color);
    painter.setFont(font);
    for (std::size_t i = 0; i < shown; ++i) {
        const QTextLine line = block.lines[i].layout->lineAt(block.lines[i].index);
        const QPointF origin(
            area.left(), top - block.lines[0].layout->lineAt(block.lines[0].index).y());
        if (!truncated || i + 1 < shown) {
            line.draw(&painter, origin);
            continue;
        }
        // The last line shown ends with an ellipsis standing for the text left out; the
        // paragraphs after it join the tail so that they count as left out too.
        QString tail = block.lines[i].layout->text().mid(line.textStart());
        bool after = false;
        for (const auto& paragraph : block.paragraphs) {
            if (after)
                tail += QLatin1Char(' ') + paragraph->text();
            after = after || paragraph.get() == block.lines[i].layout;
        }
        const QString elided = QFontMetricsF(font).elidedText(tail, Qt::ElideRight, area.width());
        const QRectF lineRect(area.left(), origin.y() + line.y(), area.width(), line.height());
        const Qt::Alignment horizontal = drawing.alignment == TextAlignment::Justified
            ? Qt::Alignment(Qt::AlignLeading)
            : qtAlignment(drawing.alignment);
        painter.drawText(lineRect, int(horizontal | Qt::AlignTop | Qt::TextSingleLine), elided);
    }
}

} // namespace

Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlignment::Justified:
        return Qt::AlignJustify;
    case TextAlignment::Natural:
        break;
    }
    return Qt::AlignLeading;
}

Label::Label()
{
    m_font.setPointSizeF(17.0);
}

Label::Label(const QRectF& frame)
    : Label()
{
    setFrame(frame);
}

void Label::setText(const QString& text)
{
    m_text = text;
    setNeedsDisplay();
}

void Label::setFont(const QFont& font)
{
    m_font = font;
    setNeedsDisplay();
}

void Label::setTextColor(const QColor& color)
{
    m_textColor = color;
    setNeedsDisplay();
}

void Label::setAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay();
}

void Label::setUnderline(bool underline)
{
    m_underline = underline;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines)
{
    m_numberOfLines = std::max(0, lines);
    setNeedsDisplay();
}

QFont Label::canvasFont(const QFont& font)
{
    if (!(font.pointSizeF() > 0))
        return font; // sized in pixels already
    // Qt turns points into pixels by the screen's logical dots per inch; the canvas wants one
    // pixel per point. Text without a paint device is laid out at that same resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont result = font;
    result.setPointSizeF(font.pointSizeF() * 72.0 / (dpi > 0 ? dpi : 96.0));
    return result;
}

QFont Label::drawingFont() const
{
    QFont font = canvasFont(m_font);
    font.setUnderline(m_underline);
    return font;
}

QSizeF Label::measureText(const QString& text, const QFont& font, double maxWidth)
{
    if (text.isEmpty())
        return {};
    const TextBlock block = layoutText(text, canvasFont(font), maxWidth, TextAlignment::Left);
    return { block.width, linesHeight(block, block.lines.size()) };
}

QSizeF Label::sizeThatFits(QSizeF size) const
{
    if (m_text.isEmpty())
        return {};
    const TextBlock block = layoutText(m_text, drawingFont(), size.width(), m_alignment);
    std::size_t count = block.lines.size();
    if (m_numberOfLines > 0)
        count = std::min(count, static_cast<std::size_t>(m_numberOfLines));
    return { std::ceil(block.width), std::ceil(linesHeight(block, count)) };
}

void Label::paint(QPainter& painter) const
{
    drawLabel(painter, drawingOf(*this), bounds());
}

std::function<void(QPainter&)> Label::contentSnapshot() const
{
    if (m_text.isEmpty() || !m_textColor.isValid())
        return {};
    return [drawing = drawingOf(*this), area = bounds()](QPainter& painter) {
        drawLabel(painter, drawing, area);
    };
}
