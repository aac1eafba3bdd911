#include "platform/view/button.h"

#include "platform/view/gesturerecognizer.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"

#include <QFontMetricsF>
#include <QPainter>

Button::Button()
    : m_tap(std::make_shared<TapGestureRecognizer>())
{
    // The recogniser is owned by the view's list as well; it reaches the button through its
    // view pointer, which the view clears when it goes, so no capture of `this` outlives it.
    m_tap->setAction([](GestureRecognizer& recognizer) {
        if (auto* button = dynamic_cast<Button*>(recognizer.view()))
            button->sendTap();
    });
    addGestureRecognizer(m_tap);
}

Button::Button(const QRectF& frame)
    : Button()
{
    setFrame(frame);
}

Button::~Button() = default;

void Button::setImage(const QImage& image)
{
    m_image = image;
    setNeedsDisplay();
}

void Button::setTintColor(const QColor& color)
{
    m_tint = color;
    setNeedsDisplay();
}

void Button::setImageInsets(const QMarginsF& insets)
{
    m_insets = insets;
    setNeedsDisplay();
}

void Button::setTitle(const QString& title)
{
    m_title = title;
    setNeedsDisplay();
}

void Button::setTitleColor(const QColor& color)
{
    m_titleColor = color;
    setNeedsDisplay();
}

void Button::setFont(const QFont& font)
{
    m_font = font;
    setNeedsDisplay();
}

void Button::sendTap()
{
    if (m_tapAction) {
        const auto action = m_tapAction; // the action may replace itself or drop the button
        action();
    }
}

QSizeF Button::sizeThatFits(QSizeF) const
{
    QSizeF size(m_insets.left() + m_insets.right(), m_insets.top() + m_insets.bottom());
    if (!m_image.isNull())
        size += m_image.deviceIndependentSize();
    if (!m_title.isEmpty()) {
        const QSizeF text =
            QFontMetricsF(Label::canvasFont(m_font)).size(Qt::TextSingleLine, m_title);
        size = QSizeF(size.width() + text.width(), std::max(size.height(), text.height()));
    }
    return size;
}

void Button::paint(QPainter& painter) const
{
    const QRectF area = bounds().marginsRemoved(m_insets);
    QRectF textArea = area;
    if (!m_image.isNull() && area.isValid()) {
        QRectF imageArea = area;
        if (!m_title.isEmpty()) {
            // Image at the leading side, the title after it.
            const double side = std::min(area.height(), area.width());
            imageArea = QRectF(area.topLeft(), QSizeF(side, area.height()));
            textArea = area.adjusted(side + 4.0, 0, 0, 0);
        }
        const QRectF target = ImageView::contentRect(
            ContentMode::ScaleAspectFit, m_image.deviceIndependentSize(), imageArea);
        ImageView::drawImage(painter, m_image, target, m_tint);
    }
    if (!m_title.isEmpty() && m_titleColor.isValid()) {
        painter.setPen(m_titleColor);
        painter.setFont(Label::canvasFont(m_font));
        const Qt::Alignment align =
            m_image.isNull() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        painter.drawText(textArea, int(align | Qt::TextSingleLine), m_title);
    }
}
