#include "platform/ui/presentationcontainer.h"

#include "platform/device.h"
#include "platform/ui/animator.h"
#include "platform/ui/layereffect.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/window.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kSheetTopGap = 40; // the dimmed presenter shows above the card
constexpr int kPadSheetWidth = 704; // a pad's page sheet is a centred form
constexpr qreal kSheetRadius = 12;
constexpr qreal kBackdropAlpha = 0.4;
constexpr double kTransitionSeconds = 0.35;
constexpr qreal kCloseFraction = 0.25; // of the card's height, dragged down to close
} // namespace

// The card of a page sheet: a white panel with rounded top corners and a grabber, which
// follows a downward drag on any part that the screen's own controls leave alone.
class PresentationContainer::Card final : public QWidget
{
public:
    explicit Card(PresentationContainer* owner)
        : QWidget(owner)
        , m_owner(owner)
    {
        setObjectName(QStringLiteral("pageSheetCard"));
        // It holds the focus for Escape, but is no stop of Tab's.
        setFocusPolicy(Qt::ClickFocus);
        setAutoFillBackground(false);
    }

    QWidget* grabber = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(rect());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressY = event->globalPosition().toPoint().y();
        m_dragging = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_dragging)
            m_owner->dragBy(event->globalPosition().toPoint().y() - m_pressY);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!m_dragging)
            return;
        m_dragging = false;
        m_owner->endDrag(event->globalPosition().toPoint().y() - m_pressY);
    }
    void keyPressEvent(QKeyEvent* event) override { m_owner->keyPressEvent(event); }

private:
    PresentationContainer* m_owner;
    int m_pressY = 0;
    bool m_dragging = false;
};

PresentationContainer::PresentationContainer(QWidget* host, ViewController* screen)
    : QWidget(host)
    , m_host(host)
    , m_screen(screen)
    , m_view(screen->view())
    , m_style(screen->modalPresentationStyle())
    , m_transition(screen->modalTransitionStyle())
{
    setObjectName(QStringLiteral("presentationContainer"));
    m_keyboard.rememberFocus();
    if (m_style == PresentationStyle::PageSheet) {
        auto* card = new Card(this);
        LayerEffect* layer = LayerEffect::of(card);
        layer->setCornerRadius(kSheetRadius);
        layer->setMasksToBounds(true);
        m_content = card;
        m_view->setParent(card);
        card->grabber = new QWidget(card);
        card->grabber->setObjectName(QStringLiteral("pageSheetGrabber"));
        card->grabber->setAttribute(Qt::WA_TransparentForMouseEvents);
        card->grabber->setStyleSheet(
            QStringLiteral("background: rgba(60, 60, 67, 76); border-radius: 2px;"));
    } else {
        m_content = new QWidget(this);
        m_content->setObjectName(QStringLiteral("presentationFrame"));
        if (m_style == PresentationStyle::FullScreen) {
            m_content->setAutoFillBackground(true);
            QPalette palette = m_content->palette();
            palette.setColor(QPalette::Window, Qt::white);
            m_content->setPalette(palette);
        }
        m_view->setParent(m_content);
    }
    m_view->show();
    host->installEventFilter(this);
    fitToHost();
    raise();
    show();
}

PresentationContainer::~PresentationContainer()
{
    if (m_host)
        m_host->removeEventFilter(this);
}

bool PresentationContainer::keepsKeyboard() const
{
    return m_view && m_screen && m_screen->presentingViewController()
        && !m_screen->isBeingDismissed();
}

QRect PresentationContainer::restingContentGeometry() const
{
    const QRect area = rect();
    if (m_style != PresentationStyle::PageSheet)
        return area;
    const Window* window = qobject_cast<const Window*>(m_host.data());
    const int top = (window ? window->safeAreaInsets().top() : 0) + kSheetTopGap;
    int width = area.width();
    if (Device::isPad())
        width = std::min(width, kPadSheetWidth);
    return QRect((area.width() - width) / 2, top, width, std::max(0, area.height() - top));
}

void PresentationContainer::fitToHost()
{
    if (!m_host)
        return;
    setGeometry(m_host->rect());
    applyProgress(m_shown);
}

void PresentationContainer::applyProgress(qreal shown)
{
    m_shown = shown;
    const QRect resting = restingContentGeometry();
    QRect geometry = resting;
    if (m_transition == TransitionStyle::CoverVertical) {
        const int travel = height() - resting.top();
        geometry.translate(0, qRound((1 - shown) * travel) + m_dragOffset);
    } else {
        geometry.translate(0, m_dragOffset);
        if (shown >= 1) {
            setGraphicsEffect(nullptr);
        } else {
            auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
            if (!opacity) {
                opacity = new QGraphicsOpacityEffect(this);
                setGraphicsEffect(opacity);
            }
            opacity->setOpacity(shown);
        }
    }
    m_content->setGeometry(geometry);
    if (m_view)
        m_view->setGeometry(m_content->rect());
    if (auto* card = dynamic_cast<Card*>(m_content)) {
        card->grabber->setGeometry((card->width() - 36) / 2, 5, 36, 5);
        card->grabber->raise();
    }
    update();
}

void PresentationContainer::transitionIn(Animated animated, std::function<void()> done)
{
    runTransition(true, animated, std::move(done));
    KeyboardLayer::takeFocus(this, m_content);
}

void PresentationContainer::transitionOut(Animated animated, std::function<void()> done)
{
    runTransition(false, animated, std::move(done));
}

void PresentationContainer::runTransition(bool in, Animated animated, std::function<void()> done)
{
    finishTransition();
    const int token = ++m_token;
    m_pendingDone = std::move(done);
    const qreal from = m_shown;
    const qreal to = in ? 1.0 : 0.0;
    const int dragFrom = m_dragOffset;
    auto step = [this, from, to, dragFrom](qreal t) {
        m_dragOffset = qRound(dragFrom * (1 - t));
        applyProgress(from + (to - from) * t);
    };
    auto finished = [this, token](bool) {
        if (token == m_token)
            finishTransition();
    };
    if (!isAnimated(animated)) {
        step(1.0);
        // Completions always come later than the call that asked for them.
        Animator::animate(this, { 0.0, 0.0, AnimationCurve::Linear }, {}, finished);
        return;
    }
    Animator::Options options;
    options.duration = kTransitionSeconds;
    options.curve = in ? AnimationCurve::EaseOut : AnimationCurve::EaseIn;
    Animator::animate(this, options, step, finished);
}

void PresentationContainer::finishTransition()
{
    if (!m_pendingDone)
        return;
    ++m_token;
    std::function<void()> done = std::move(m_pendingDone);
    m_pendingDone = {};
    done();
}

void PresentationContainer::releaseView()
{
    if (!m_view)
        return;
    const bool hadFocus = KeyboardLayer::holdsFocus(this);
    m_view->hide();
    m_view->setParent(nullptr);
    m_view = nullptr;
    if (hadFocus)
        m_keyboard.giveFocusBack();
}

bool PresentationContainer::canCloseInteractively() const
{
    return m_style == PresentationStyle::PageSheet && m_screen && !m_screen->isModalInPresentation()
        && !m_screen->presentedViewController() && !m_pendingDone;
}

void PresentationContainer::dragBy(int dy)
{
    if (!canCloseInteractively())
        return;
    m_dragOffset = std::max(0, dy);
    applyProgress(m_shown);
}

void PresentationContainer::endDrag(int dy)
{
    if (!canCloseInteractively())
        return;
    if (dy > m_content->height() * kCloseFraction) {
        m_screen->dismiss(Animated::Yes);
        return;
    }
    Animator::Options options;
    options.duration = 0.25;
    options.curve = AnimationCurve::EaseOut;
    const int from = m_dragOffset;
    Animator::animate(this, options, [this, from](qreal t) {
        m_dragOffset = qRound(from * (1 - t));
        applyProgress(m_shown);
    });
}

bool PresentationContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        fitToHost();
    return QWidget::eventFilter(watched, event);
}

void PresentationContainer::paintEvent(QPaintEvent*)
{
    if (m_style != PresentationStyle::PageSheet)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(255 * kBackdropAlpha * m_shown)));
}

void PresentationContainer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && canCloseInteractively()) {
        m_screen->dismiss(Animated::Yes);
        return;
    }
    QWidget::keyPressEvent(event);
}
