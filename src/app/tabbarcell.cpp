#include "app/tabbarcell.h"

#include "app/customtabbarcontroller.h"
#include "app/tabbarmetrics.h"
#include "platform/assets.h"
#include "platform/ui/focusring.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {
QPixmap tinted(const QImage& icon, const QColor& tint)
{
    QImage image = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint.isValid()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return QPixmap::fromImage(image);
}
} // namespace

TabbarCell::TabbarCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setAttribute(Qt::WA_TranslucentBackground);
    m_mainView = new QWidget(this);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_selectedView = new QWidget(m_mainView);
    m_selectedView->setObjectName(QStringLiteral("selectedView"));
    QColor pill = Assets::color(QStringLiteral("AccentColor"));
    pill.setAlphaF(0.12);
    const TabBarMetrics metrics = TabBarMetrics::current();
    m_selectedView->setStyleSheet(QStringLiteral("background-color: %1; border-radius: %2px;")
                                      .arg(pill.name(QColor::HexArgb))
                                      .arg(metrics.pillHeight / 2));
    m_image = new QLabel(m_mainView);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setAlignment(Qt::AlignCenter);
    m_nameLbl = new QLabel(m_mainView);
    m_nameLbl->setObjectName(QStringLiteral("nameLbl"));
    m_nameLbl->setAlignment(Qt::AlignCenter);
    m_nameLbl->setTextFormat(Qt::PlainText);
    m_nameLbl->setFont(metrics.labelFont(false));
    FocusRing::setRingShape(this,
        metrics.ringInsets(CustomTabBarController::tabBarHeight()),
        TabBarMetrics::kRingRadius);
    for (QWidget* child : { static_cast<QWidget*>(m_image), static_cast<QWidget*>(m_nameLbl) })
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TabbarCell::setIcon(const QImage& icon, const QColor& tint)
{
    m_image->setPixmap(icon.isNull() ? QPixmap() : tinted(icon, tint));
}

void TabbarCell::setTextColor(const QColor& color)
{
    QPalette palette = m_nameLbl->palette();
    palette.setColor(QPalette::WindowText, color);
    m_nameLbl->setPalette(palette);
    m_nameLbl->setFont(TabBarMetrics::current().labelFont(!m_selectedView->isHidden()));
}

void TabbarCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const TabBarMetrics metrics = TabBarMetrics::current();
    m_mainView->setGeometry(rect());
    const int centre = width() / 2;
    const QRect pill(
        centre - metrics.pillWidth / 2, metrics.pillTop, metrics.pillWidth, metrics.pillHeight);
    m_selectedView->setGeometry(pill);
    m_image->setGeometry(pill);
    m_nameLbl->setGeometry(0, metrics.labelTop, width(), metrics.labelHeight);
}
