#include "ui/customloader.h"

#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/tabbarcontroller.h"
#include "ui/indicators/indicatorview.h"
#include "ui/keywindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CustomLoader::CustomLoader(std::optional<QString> message,
    const QFont& messageFont,
    IndicatorTypes animationType,
    const QColor& color,
    QSizeF loaderSize,
    qreal padding)
    : m_loaderSize(loaderSize)
    , m_message(std::move(message))
    , m_messageFont(messageFont)
    , m_animationType(animationType)
    , m_color(color)
    , m_padding(padding)
{
    setObjectName(QStringLiteral("customLoader"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    m_animationLayer = new IndicatorView(this);
    m_animationLayer->setObjectName(QStringLiteral("loaderAnimation"));
    m_animationLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animationLayer->hide();
    m_messageLabel = new QLabel;
    m_messageLabel->setObjectName(QStringLiteral("loaderMessage"));
    setupMessageLabel();
}

CustomLoader::~CustomLoader()
{
    if (m_host)
        m_host->removeEventFilter(this);
}

void CustomLoader::setupMessageLabel()
{
    m_messageLabel->setText(m_message.value_or(QString()));
    m_messageLabel->setFont(m_messageFont);
    QPalette palette = m_messageLabel->palette();
    palette.setColor(QPalette::WindowText, m_color);
    m_messageLabel->setPalette(palette);
    // Its own style rule, so the screen's style sheet cannot recolour the message.
    m_messageLabel->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(m_color.name(QColor::HexArgb)));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setTextFormat(Qt::PlainText); // messages are never markup
    m_messageLabel->setParent(this);
    m_messageLabel->setVisible(m_message.has_value());
}

ViewController* CustomLoader::topViewController(ViewController* root)
{
    if (!root)
        return nullptr;
    if (auto* nav = qobject_cast<NavigationController*>(root))
        return topViewController(nav->visibleViewController());
    if (auto* tabs = qobject_cast<TabBarController*>(root)) {
        if (ViewController* selected = tabs->selectedViewController())
            return topViewController(selected);
    }
    if (ViewController* presented = root->presentedViewController())
        return topViewController(presented);
    return root;
}

void CustomLoader::show()
{
    ViewController* presenter = currentPresenter();
    if (!presenter) {
        logLine(QStringLiteral("❌ CustomLoader: Could not find top view controller"));
        return;
    }
    QWidget* host = presenter->view();
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = host;
    setParent(host);
    setGeometry(host->rect());
    host->installEventFilter(this); // keeps the overlay pinned to the screen's edges
    raise();
    QWidget::show();
    setFocus(Qt::OtherFocusReason);
    startAnimating();
}

void CustomLoader::startAnimating()
{
    m_animationLayer->setType(m_animationType);
    m_animationLayer->setColor(m_color);
    m_animationLayer->setIndicatorSize(m_loaderSize);
    m_animating = true;
    layoutContent();
    m_animationLayer->show();
    m_animationLayer->startAnimating();
}

void CustomLoader::layoutContent()
{
    const QRectF layer((width() - m_loaderSize.width()) / 2,
        (height() - m_loaderSize.height()) / 2 - 20,
        m_loaderSize.width(),
        m_loaderSize.height());
    m_animationLayer->setGeometry(layer.toRect());
    m_messageLabel->setGeometry(QRectF(20, layer.bottom() + m_padding, width() - 40, 30).toRect());
}

void CustomLoader::hide()
{
    QPointer<CustomLoader> self(this);
    MainQueue::async([self] {
        if (!self)
            return;
        self->m_animationLayer->stopAnimating();
        self->m_animationLayer->hide();
        if (self->m_host)
            self->m_host->removeEventFilter(self);
        self->QWidget::hide();
        self->setParent(nullptr);
        self->deleteLater();
    });
}

void CustomLoader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void CustomLoader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_animating)
        layoutContent();
}

bool CustomLoader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        setGeometry(m_host->rect());
    return QWidget::eventFilter(watched, event);
}

// The overlay swallows all input, so nothing beneath it reacts while it is up.
void CustomLoader::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void CustomLoader::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CustomLoader::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void CustomLoader::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void CustomLoader::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

bool CustomLoader::focusNextPrevChild(bool)
{
    return true; // Tab stays on the overlay
}
