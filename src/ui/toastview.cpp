#include "ui/toastview.h"

#include "platform/device.h"
#include "platform/ui/animator.h"
#include "platform/ui/window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {
constexpr double kSlideSeconds = 0.5;
constexpr int kRestInset = 16;

QMargins safeAreaOf(const QWidget* host)
{
    const Window* window = Window::of(host);
    if (!window)
        return {};
    // The window's insets, as far as they overlap the host.
    const QRect inWindow(host->mapTo(window, QPoint(0, 0)), host->size());
    const QRect safe = window->rect().marginsRemoved(window->safeAreaInsets());
    return QMargins(std::max(0, safe.left() - inWindow.left()),
        std::max(0, safe.top() - inWindow.top()),
        std::max(0, inWindow.right() - safe.right()),
        std::max(0, inWindow.bottom() - safe.bottom()));
}
} // namespace

ToastView::ToastView(const QImage& icon, const QString& message, const QFont& font)
{
    setObjectName(QStringLiteral("toastView"));
    setupLayout();
    if (!icon.isNull()) {
        const int side = iconSize(Device::isPad());
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = QPixmap::fromImage(icon).scaled(
            QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        m_imageView->setPixmap(pixmap);
    }
    m_label->setText(message);
    m_label->setFont(font);
    updateGeometry();
    resize(sizeHint());
    layoutContent();
}

void ToastView::setupLayout()
{
    const bool pad = Device::isPad();
    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("toastIcon"));
    m_imageView->setAlignment(Qt::AlignCenter);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("toastMessage"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(false);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(palette);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(bannerHeight(pad));
}

QSize ToastView::sizeHint() const
{
    const bool pad = Device::isPad();
    const int text = static_cast<int>(
        std::ceil(QFontMetricsF(m_label->font()).horizontalAdvance(m_label->text())));
    return QSize(naturalWidth(text, pad), bannerHeight(pad));
}

void ToastView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void ToastView::layoutContent()
{
    const bool pad = Device::isPad();
    const int side = iconSize(pad);
    m_imageView->setGeometry(10, (height() - side) / 2, side, side);
    const int textLeft = 10 + side + 10;
    m_label->setGeometry(textLeft, 0, std::max(0, width() - textLeft - 10), height());
}

void ToastView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = height() / 2.0;
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(bounds, radius, radius);
    if (m_borderWidth > 0 && m_borderColor.isValid()) {
        const qreal half = m_borderWidth / 2;
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(
            bounds.adjusted(half, half, -half, -half), radius - half, radius - half);
    }
}

QRect ToastView::frame(
    QSize host, const QMargins& safeArea, QSize banner, bool atBottom, bool resting)
{
    const int x = (host.width() - banner.width()) / 2;
    const int guideTop = safeArea.top();
    const int guideBottom = host.height() - safeArea.bottom();
    int y = 0;
    if (atBottom)
        y = resting ? guideBottom - kRestInset - banner.height() : guideBottom;
    else
        y = resting ? guideTop + kRestInset : guideTop - banner.height();
    return QRect(QPoint(x, y), banner);
}

void ToastView::place()
{
    if (!m_host)
        return;
    const QMargins safe = safeAreaOf(m_host);
    const QRect start = frame(m_host->size(), safe, size(), m_atBottom, false);
    const QRect rest = frame(m_host->size(), safe, size(), m_atBottom, true);
    move(start.topLeft() + (rest.topLeft() - start.topLeft()) * m_shown);
}

void ToastView::setShown(qreal shown)
{
    m_shown = shown;
    auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (!opacity) {
        opacity = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(opacity);
    }
    opacity->setOpacity(shown);
    place();
}

bool ToastView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ToastView::showToast(QWidget* host, const ToastRequest& request)
{
    if (!host)
        return;
    auto* toast = new ToastView(request.icon, request.message, request.font);
    toast->m_background = request.background;
    const QColor& textColor = request.textColor;
    QPalette palette = toast->m_label->palette();
    palette.setColor(QPalette::WindowText, textColor);
    toast->m_label->setPalette(palette);
    // Its own style rule, so a screen's style sheet cannot recolour the banner's text.
    toast->m_label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(textColor.name(QColor::HexArgb)));
    toast->m_borderColor = request.borderColor;
    toast->m_borderWidth = request.borderWidth;
    toast->m_host = host;
    toast->m_atBottom = request.atBottom;
    toast->setParent(host);
    host->installEventFilter(toast);
    toast->setShown(0); // starts just outside the safe area
    toast->show();
    toast->raise();

    Animator::Options in;
    in.duration = kSlideSeconds;
    in.curve = AnimationCurve::EaseInOut;
    QPointer<ToastView> guard(toast);
    Animator::animate(
        toast,
        in,
        [guard](qreal t) {
            if (guard)
                guard->setShown(t);
        },
        [guard, delay = request.delay](bool) {
            if (guard)
                guard->hideToast(delay);
        });
}

void ToastView::hideToast(double delay)
{
    Animator::Options out;
    out.duration = kSlideSeconds;
    out.delay = delay;
    out.curve = AnimationCurve::EaseInOut;
    Animator::animate(
        this,
        out,
        [this](qreal t) { setShown(1 - t); },
        [this](bool) {
            if (m_host)
                m_host->removeEventFilter(this);
            hide();
            deleteLater();
        });
}
