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

// Qt draws a font only at whole pixel sizes: text asked for at 14.6 pixels comes out at 15,
// wider than its size says, and breaks its lines where the same text at another size does
// not. Text is therefore laid out and drawn at this one size and scaled to its own, which
// keeps its proportions at every size.
constexpr int kReferencePixels = 128;
// A paragraph this little wider than the width still takes one line: measured to its box at
// another size, a text lands a hair beyond it from the rounding of glyph advances.
constexpr double kFitTolerance = 0.002;

// The resolution at which Qt turns points into pixels, for text without a paint device. The
// screen belongs to the interface thread: only that thread asks for it.
double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// The pixel size Qt gives the font: worked out on the interface thread and handed to wherever
// the text is laid out.
double pixelSizeOf(const QFont& font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * logicalDpi() / 72.0;
}

// The text laid out paragraph by paragraph ("\n" ends one; the last line of each paragraph is
// never justified), in the units of the reference size: `scale` turns them into the font's.
struct TextBlock
{
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    struct Line
    {
        QTextLayout* layout;
        int index;
    };
    std::vector<Line> lines;
    QFont font; // the reference font the lines were laid out in
    double scale = 1.0;
    double width = 0.0; // of the widest line
};

// Lays the paragraph out in lines of `lineWidth` from `y` on; the height it took.
double layoutParagraph(QTextLayout& layout, double lineWidth, double y)
{
    const double top = y;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y - top;
}

// `pixels` is the font's pixel size (pixelSizeOf), so that laying out on any thread reads
// nothing of the interface thread's.
TextBlock layoutText(const QString& text,
    const QFont& font,
    double pixels,
    double width,
    TextAlignment alignment,
    Qt::LayoutDirection direction = QGuiApplication::layoutDirection())
{
    TextBlock block;
    block.font = font;
    if (pixels > 0 && std::isfinite(pixels)) {
        block.font.setPixelSize(kReferencePixels);
        block.scale = pixels / kReferencePixels;
    }
    const bool unlimited = !(width > 0.0) || !std::isfinite(width);
    const double lineWidth = unlimited ? 1e7 : width / block.scale;
    QTextOption wrapped(qtAlignment(alignment));
    wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapped.setTextDirection(direction);
    QTextOption oneLine = wrapped;
    oneLine.setWrapMode(QTextOption::NoWrap);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    double y = 0.0;
    for (const QString& paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, block.font);
        layout->setTextOption(oneLine);
        double height = layoutParagraph(*layout, lineWidth, y);
        const bool tooWide = layout->lineCount() > 0
            && layout->lineAt(0).naturalTextWidth() > lineWidth * (1 + kFitTolerance);
        if (!unlimited && tooWide) {
            layout->setTextOption(wrapped);
            height = layoutParagraph(*layout, lineWidth, y);
        }
        y += height;
        for (int i = 0; i < layout->lineCount(); ++i) {
            block.width = std::max(block.width, layout->lineAt(i).naturalTextWidth());
            block.lines.push_back({ layout.get(), i });
        }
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
    double pixels = 0.0; // its pixel size, worked out where the copy is made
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
        pixelSizeOf(font),
        label.textColor(),
        label.alignment(),
        label.numberOfLines(),
        QGuiApplication::layoutDirection() };
}

void drawLabel(QPainter& painter, const LabelDrawing& drawing, const QRectF& bounds)
{
    if (drawing.text.isEmpty() || !drawing.color.isValid() || bounds.width() <= 0)
        return;
    const TextBlock block = layoutText(drawing.text,
        drawing.font,
        drawing.pixels,
        bounds.width(),
        drawing.alignment,
        drawing.direction);
    // From here on in the units of the reference size the text was laid out in.
    const QRectF area(0, 0, bounds.width() / block.scale, bounds.height() / block.scale);
    // As many lines as the limit allows and the height holds (always the first).
    std::size_t shown = block.lines.size();
    if (drawing.numberOfLines > 0)
        shown = std::min(shown, static_cast<std::size_t>(drawing.numberOfLines));
    while (shown > 1 && linesHeight(block, shown) > area.height() + 0.5 / block.scale)
        --shown;
    const double height = linesHeight(block, shown);
    const double top = (area.height() - height) / 2.0;
    const bool truncated = shown < block.lines.size();

    painter.save();
    painter.translate(bounds.topLeft());
    painter.scale(block.scale, block.scale);
    painter.setPen(drawing.color);
    painter.setFont(block.font);
    for (std::size_t i = 0; i < shown; ++i) {
        const QTextLine line = block.lines[i].layout->lineAt(block.lines[i].index);
        const QPointF origin(0, top - block.lines[0].layout->lineAt(block.lines[0].index).y());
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
        const QString elided =
            QFontMetricsF(block.font).elidedText(tail, Qt::ElideRight, area.width());
        const QRectF lineRect(0, origin.y() + line.y(), area.width(), line.height());
        const Qt::Alignment horizontal = drawing.alignment == TextAlignment::Justified
            ? Qt::Alignment(Qt::AlignLeading)
            : qtAlignment(drawing.alignment);
        painter.drawText(lineRect, int(horizontal | Qt::AlignTop | Qt::TextSingleLine), elided);
    }
    painter.restore();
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
    QFont result = font;
    result.setPointSizeF(font.pointSizeF() * 72.0 / logicalDpi());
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
    const QFont canvas = canvasFont(font);
    const TextBlock block =
        layoutText(text, canvas, pixelSizeOf(canvas), maxWidth, TextAlignment::Left);
    return QSizeF(block.width, linesHeight(block, block.lines.size())) * block.scale;
}

QSizeF Label::sizeThatFits(QSizeF size) const
{
    if (m_text.isEmpty())
        return {};
    const QFont font = drawingFont();
    const TextBlock block = layoutText(m_text, font, pixelSizeOf(font), size.width(), m_alignment);
    std::size_t count = block.lines.size();
    if (m_numberOfLines > 0)
        count = std::min(count, static_cast<std::size_t>(m_numberOfLines));
    return { std::ceil(block.width * block.scale),
        std::ceil(linesHeight(block, count) * block.scale) };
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
