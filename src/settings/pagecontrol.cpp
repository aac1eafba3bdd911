#include "settings/pagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr qreal kDot = 8;
constexpr qreal kCurrentWidth = 24;
constexpr qreal kGap = 8;
} // namespace

PageControl::PageControl(QWidget* parent)
    : QWidget(parent)
{ }

void PageControl::setNumberOfPages(int pages)
{
    m_pages = std::max(0, pages);
    setCurrentPage(m_current);
    updateGeometry();
}

void PageControl::setCurrentPage(int page)
{
    m_current = m_pages == 0 ? 0 : std::clamp(page, 0, m_pages - 1);
    update();
}

void PageControl::setPageIndicatorTintColor(const QColor& color)
{
    m_dot = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor& color)
{
    m_currentDot = color;
    update();
}

QSize PageControl::sizeHint() const
{
    const qreal width = m_pages == 0 ? 0 : kCurrentWidth + (m_pages - 1) * (kDot + kGap);
    return QSize(static_cast<int>(width) + 2, static_cast<int>(kDot) + 12);
}

void PageControl::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_pages == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal total = kCurrentWidth + (m_pages - 1) * (kDot + kGap);
    qreal x = (width() - total) / 2;
    const qreal y = (height() - kDot) / 2;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (int index = 0; index < m_pages; ++index) {
        const int page = mirrored ? m_pages - 1 - index : index;
        const qreal dotWidth = page == m_current ? kCurrentWidth : kDot;
        painter.setBrush(page == m_current ? m_currentDot : m_dot);
        painter.drawRoundedRect(QRectF(x, y, dotWidth, kDot), kDot / 2, kDot / 2);
        x += dotWidth + kGap;
    }
}

void PageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
