#include "browse/categorycell.h"

#include "platform/assets.h"
#include "platform/widgets/widgetstyle.h"

#include <QLabel>

CategoryCell::CategoryCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_mainView = new QWidget(this);
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAttribute(Qt::WA_StyledBackground);
    m_mainView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_name = new QLabel(m_mainView);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(WidgetStyle::font(12, QFont::DemiBold));
    applySelection(false);
}

void CategoryCell::applySelection(bool selected)
{
    m_selected = selected;
    const QString body = selected ? QStringLiteral("background: %1; border: 0px solid transparent;")
                                        .arg(Assets::color(QStringLiteral("AccentColor")).name())
                                  : QStringLiteral("background: transparent; border: 1px solid %1;")
                                        .arg(Assets::color(QStringLiteral("searchBorder")).name());
    m_mainView->setStyleSheet(QStringLiteral("#mainView { %1 border-radius: 10px; }").arg(body));
    const QColor text = selected ? QColor(Qt::white) : Assets::color(QStringLiteral("filterText"));
    m_name->setStyleSheet(QStringLiteral("color: %1;").arg(text.name()));
}

void CategoryCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_mainView->setGeometry(rect().adjusted(0, 4, 0, -4));
    m_name->setGeometry(QRect(QPoint(2, 0), m_mainView->size() - QSize(4, 0)));
}
