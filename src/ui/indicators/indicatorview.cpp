#include "ui/indicators/indicatorview.h"

#include "platform/animation/layer.h"
#include "platform/animation/mediaclock.h"
#include "ui/indicators/indicatoranimationdelegate.h"

#include <QPainter>
#include <QTimer>

#include <utility>

namespace {

constexpr int kFrameIntervalMs = 16;

} // namespace

IndicatorView::IndicatorView(QWidget* parent)
    : QWidget(parent)
    , m_clock(&MediaClock::currentMediaTime)
    , m_host(std::make_unique<Layer>())
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("indicatorView"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Whatever lies beneath decides about clicks; the indicator only shows progress.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kFrameIntervalMs);
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    resize(sizeHint());
    m_startTime = m_clock();
    rebuildLayers();
}

IndicatorView::~IndicatorView() = default;

void IndicatorView::setType(IndicatorTypes type)
{
    if (type == m_type)
        return;
    m_type = type;
    rebuildLayers();
}

void IndicatorView::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    rebuildLayers();
}

void IndicatorView::setIndicatorSize(const QSizeF& size)
{
    if (size == m_indicatorSize)
        return;
    m_indicatorSize = size;
    rebuildLayers();
}

void IndicatorView::setClock(std::function<double()> clock)
{
    m_clock = clock ? std::move(clock) : std::function<double()>(&MediaClock::currentMediaTime);
    m_startTime = m_clock();
    rebuildLayers();
}

void IndicatorView::startAnimating()
{
    if (m_animating)
        return;
    m_animating = true;
    m_startTime = m_clock();
    rebuildLayers();
    m_timer->start();
}

void IndicatorView::stopAnimating()
{
    if (!m_animating)
        return;
    m_animating = false;
    m_timer->stop();
    update();
}

const Layer& IndicatorView::hostLayer() const
{
    return *m_host;
}

// The animations count from the start time, so a rebuild for a new size or colour carries on
// where the loop is instead of starting over.
void IndicatorView::rebuildLayers()
{
    m_host = std::make_unique<Layer>();
    m_host->setFrame(QRectF(QPointF(0, 0), QSizeF(size())));
    const QSizeF indicator = m_indicatorSize.isEmpty() ? QSizeF(size()) : m_indicatorSize;
    if (!indicator.isEmpty())
        makeAnimation(m_type)->setUpAnimation(*m_host, indicator, m_color, m_startTime);
    update();
}

QImage IndicatorView::renderFrame(double seconds) const
{
    const qreal scale = devicePixelRatioF();
    QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_host->render(painter, m_startTime + seconds);
    return image;
}

QSize IndicatorView::sizeHint() const
{
    return { 40, 40 };
}

void IndicatorView::paintEvent(QPaintEvent*)
{
    if (!m_animating)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_host->render(painter, m_clock());
}

void IndicatorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rebuildLayers();
}
