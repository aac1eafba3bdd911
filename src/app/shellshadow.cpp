#include "app/shellshadow.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

ShellShadow::ShellShadow(QWidget* shellView)
    : QWidget(shellView->parentWidget())
    , m_shellView(shellView)
{
    setObjectName(QStringLiteral("shellShadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    shellView->installEventFilter(this);
    connect(shellView, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
}

bool ShellShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_shellView) {
        switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShellShadow::follow()
{
    QWidget* shell = m_shellView.data();
    QWidget* parent = shell ? shell->parentWidget() : nullptr;
    if (parentWidget() != parent) {
        setParent(parent); // hides the widget until it is placed again
    }
    const bool shown = parent && !shell->isHidden() && !shell->size().isEmpty();
    if (!shown) {
        hide();
        return;
    }
    if (m_shadowSize != shell->size()) {
        QPainterPath outline;
        outline.addRect(QRectF(QPointF(0, 0), QSizeF(shell->size())));
        m_shadow = SoftShadow::of(outline, Qt::black, kOpacity, kRadius);
        m_shadowSize = shell->size();
    }
    const int spread = m_shadow.spread;
    setGeometry(shell->geometry().adjusted(-spread, -spread, spread, spread));
    show();
    stackUnder(shell);
}

void ShellShadow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter(this).drawImage(0, 0, m_shadow.image);
}
