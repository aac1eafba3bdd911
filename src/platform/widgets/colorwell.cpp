/*
 * Paints a round colour swatch inside a rainbow ring and, when clicked, opens the colour picker in
 * WhileChanging mode with the well itself as the context. Each reported colour updates the held
 * colour and emits valueChanged(). The cancel callback restores the colour held when the picker
 * opened, which may be none.
 */
#include "platform/widgets/colorwell.h"

#include "platform/widgets/colorpicker.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

ColorWell::ColorWell(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &ColorWell::openPicker);
}

void ColorWell::setSelectedColor(const std::optional<QColor>& color)
{
    m_selected = color;
    update();
}

void ColorWell::openPicker()
{
    const std::optional<QColor> before = m_selected;
    // A well that holds nothing, or holds a fully transparent colour, starts the picker at the
    // fallback colour.
    const QColor start = before && before->alpha() > 0 ? *before : m_fallback;
    ColorPicker::present(
        window(),
        start,
        this,
        [this](const QColor& color) {
            if (!color.isValid())
                return;
            setSelectedColor(color);
            emit valueChanged();
        },
        ColorPicker::Reporting::WhileChanging,
        [this, before] {
            setSelectedColor(before);
            emit valueChanged();
        });
}

void ColorWell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    const QRectF outer((width() - side) / 2, (height() - side) / 2, side, side);
    // The ring is 12% of the side but at least 3 px: a 36 px side gives 4.32, and a 20 px side
    // gives 3.
    const qreal ring = qMax(3.0, side * 0.12);

    // The gradient starts at 90°, the top; the last stop repeats red so there is no jump at the
    // seam where 1.0 meets 0.0.
    QConicalGradient rainbow(outer.center(), 90);
    const QColor stops[] = { Qt::red, Qt::magenta, Qt::blue, Qt::cyan, Qt::green, Qt::yellow };
    for (int i = 0; i < 6; ++i)
        rainbow.setColorAt(i / 6.0, stops[i]);
    rainbow.setColorAt(1.0, Qt::red);
    QPainterPath ringPath;
    ringPath.addEllipse(outer);
    // Under the default odd-even fill, the inner ellipse is cut out of the outer one and only the
    // ring is filled.
    ringPath.addEllipse(outer.adjusted(ring, ring, -ring, -ring));
    painter.fillPath(ringPath, rainbow);

    // A white gap between the ring and the colour, as the platform's well draws it.
    const QRectF inner = outer.adjusted(ring + 2, ring + 2, -ring - 2, -ring - 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected.value_or(QColor(Qt::white)));
    painter.drawEllipse(inner);
    // A faint outline keeps an empty, clear or near-white swatch visible; near-white here means
    // lightness above 235 of 255.
    if (!m_selected || m_selected->alpha() == 0 || m_selected->lightness() > 235) {
        painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(inner);
    }
    // The whole well darkens while it is pressed.
    if (isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawEllipse(outer);
    }
}
