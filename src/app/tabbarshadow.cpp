#include "app/tabbarshadow.h"

#include "app/customtabbarview.h"

#include <QPainter>

namespace {
constexpr qreal kShadowOpacity = 0.3;
constexpr qreal kShadowRadius = 10;
} // namespace

TabBarShadow::TabBarShadow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBarShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TabBarShadow::follow(const CustomTabBarView& bar)
{
    const bool shown = !bar.isHidden() && !bar.size().isEmpty();
    setVisible(shown);
    if (!shown)
        return;
    if (m_shadowSize != bar.size()) {
        m_shadow = SoftShadow::of(bar.shape(), Qt::black, kShadowOpacity, kShadowRadius);
        m_shadowSize = bar.size();
    }
    const int spread = m_shadow.spread;
    setGeometry(bar.geometry().adjusted(-spread, -spread, spread, spread));
}

void TabBarShadow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter(this).drawImage(0, 0, m_shadow.image);
}
