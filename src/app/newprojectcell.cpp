#include "app/newprojectcell.h"

#include "app/customtabbarcontroller.h"
#include "app/tabbarmetrics.h"
#include "platform/assets.h"
#include "platform/ui/focusring.h"

#include <QLabel>
#include <QPixmap>

NewProjectCell::NewProjectCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setAttribute(Qt::WA_TranslucentBackground);
    const TabBarMetrics metrics = TabBarMetrics::current();
    m_mainView = new QWidget(this);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_btnView = new QWidget(m_mainView);
    m_btnView->setObjectName(QStringLiteral("btnView"));
    m_img = new QLabel(m_btnView);
    m_img->setObjectName(QStringLiteral("img"));
    m_img->setAlignment(Qt::AlignCenter);
    const int side = metrics.addButtonSize;
    m_img->setPixmap(
        QPixmap::fromImage(Assets::image(QStringLiteral("addproject"), QSize(side, side))));
    m_lbl = new QLabel(m_mainView);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setTextFormat(Qt::PlainText);
    m_lbl->setFont(metrics.labelFont(true));
    FocusRing::setRingShape(this,
        metrics.ringInsets(CustomTabBarController::tabBarHeight()),
        TabBarMetrics::kRingRadius);
    QPalette palette = m_lbl->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1F, 0x1F, 0x29));
    m_lbl->setPalette(palette);
    for (QWidget* child : { static_cast<QWidget*>(m_btnView), static_cast<QWidget*>(m_lbl) })
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NewProjectCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const TabBarMetrics metrics = TabBarMetrics::current();
    m_mainView->setGeometry(rect());
    const int side = metrics.addButtonSize;
    m_btnView->setGeometry(width() / 2 - side / 2, metrics.addButtonTop, side, side);
    m_img->setGeometry(0, 0, side, side);
    m_lbl->setGeometry(0, metrics.labelTop, width(), metrics.labelHeight);
}
