/*
 * Draws one export option as a rounded, coloured pill with a centred title and lets the keyboard
 * activate it. The outer OptionPill owns an OptionFill inset inside it and a label filling that
 * fill; the two children ignore the mouse, so taps land on the outer pill. A style change blends
 * the label's text colour and the fill colour from whatever they show now towards the target, and
 * a generation counter lets only the newest blend write colours.
 */
#include "projects/optionpill.h"

#include "platform/assets.h"
#include "platform/ui/animator.h"
#include "platform/ui/focusring.h"
#include "projects/projectsstyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kInset = 10;

// Blends each channel, alpha included, linearly in floating point: progress 0 gives `from` and 1
// gives `to`, so halfway from alpha 0 to alpha 1 gives 0.5.
QColor mix(const QColor& from, const QColor& to, qreal progress)
{
    const auto channel = [progress](float a, float b) {
        return a + (b - a) * progress;
    };
    QColor result;
    result.setRgbF(channel(from.redF(), to.redF()),
        channel(from.greenF(), to.greenF()),
        channel(from.blueF(), to.blueF()),
        channel(from.alphaF(), to.alphaF()));
    return result;
}
} // namespace

OptionFill::OptionFill(QWidget* parent)
    : QWidget(parent)
{ }

void OptionFill::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void OptionFill::setCornerRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void OptionFill::paintEvent(QPaintEvent*)
{
    // A fully clear fill has nothing to draw, which is the unselected look.
    if (m_fill.alpha() == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

OptionPill::OptionPill(const QString& title, int tag, QWidget* parent)
    : QWidget(parent)
    , m_tag(tag)
{
    // Tag 2 gives the name "option2".
    setObjectName(QStringLiteral("option%1").arg(tag));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_inner = new OptionFill(this);
    m_inner->setCornerRadius(15);
    m_label = new QLabel(title, m_inner);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(ProjectsStyle::font(16, QFont::Medium));
    // Both children let mouse events through, so the outer pill receives every tap.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_inner->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its visible pill is the inner fill: that is what the keyboard's ring goes round.
    FocusRing::setRingAround(this, m_inner);
    FocusRing::setRingRadius(this, 15);
    // Starts with the unselected look without animating, so the first styleOption blends from it.
    applyStyle(Assets::color(QStringLiteral("filterText")), Qt::transparent);
}

void OptionPill::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A 100 x 60 pill puts the fill at (10, 10), 80 x 40, with the label covering all of it.
    m_inner->setGeometry(rect().adjusted(kInset, kInset, -kInset, -kInset));
    m_label->setGeometry(m_inner->rect());
}

void OptionPill::setKeyActivation(std::function<void()> activate)
{
    m_activate = std::move(activate);
}

void OptionPill::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Without an activation set, these keys fall through to the base handler like any other key.
    if (m_activate && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        m_activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OptionPill::applyStyle(const QColor& text, const QColor& fill)
{
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, text);
    m_label->setPalette(palette);
    m_inner->setFillColor(fill);
}

void OptionPill::styleOption(bool selected)
{
    m_selected = selected;
    // Starting from the colours shown now lets a style change interrupt a running blend without a
    // jump.
    const QColor textFrom = m_label->palette().color(QPalette::WindowText);
    const QColor fillFrom = m_inner->fillColor();
    const QColor textTo =
        selected ? QColor(Qt::white) : Assets::color(QStringLiteral("filterText"));
    const QColor fillTo =
        selected ? Assets::color(QStringLiteral("AccentColor")) : QColor(Qt::transparent);
    const int generation = ++m_styleGeneration; // a newer style wins over a running one
    Animator::Options options;
    options.duration = 0.2;
    Animator::animate(
        this,
        options,
        [=, this](qreal progress) {
            // An older animation's callbacks find a newer generation and leave the colours alone.
            if (generation == m_styleGeneration)
                applyStyle(mix(textFrom, textTo, progress), mix(fillFrom, fillTo, progress));
        },
        [=, this](bool) {
            if (generation == m_styleGeneration)
                applyStyle(textTo, fillTo);
        });
}
