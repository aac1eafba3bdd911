#include "platform/ui/navigationcontroller.h"

#include "platform/log.h"
#include "platform/ui/animator.h"

#include <QWidget>

#include <utility>

namespace {
constexpr double kPushSeconds = 0.35;
constexpr qreal kParallax = 0.3; // how far the covered screen moves with a push
} // namespace

NavigationController::NavigationController(ViewController* root, QObject* parent)
    : ViewController(parent)
{
    setModalPresentationStyle(PresentationStyle::FullScreen);
    if (root)
        setViewControllers({ root }, Animated::No);
}

NavigationController::NavigationController(std::unique_ptr<ViewController> root, QObject* parent)
    : NavigationController(static_cast<ViewController*>(nullptr), parent)
{
    ViewController* raw = root.release();
    if (raw && !raw->parent())
        raw->setParent(this);
    if (raw)
        setViewControllers({ raw }, Animated::No);
}

NavigationController::~NavigationController()
{
    // A push or pop under way ends with the stack: the screens it moves come to rest, and the
    // one it pops is let go as a pop lets it go, with its view when the stack only borrowed it.
    finishTransition();
}

QList<ViewController*> NavigationController::viewControllers() const
{
    return childViewControllers();
}

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> stack = viewControllers();
    return stack.isEmpty() ? nullptr : stack.last();
}

ViewController* NavigationController::visibleViewController() const
{
    if (ViewController* presented = presentedViewController())
        return presented;
    return topViewController();
}

void NavigationController::setNavigationBarHidden(bool hidden, Animated animated)
{
    Q_UNUSED(animated);
    m_barHidden = hidden;
}

void NavigationController::push(std::unique_ptr<ViewController> screen, Animated animated)
{
    ViewController* raw = screen.release();
    if (raw && !raw->parent())
        raw->setParent(this);
    pushViewController(raw, animated);
}

void NavigationController::pushViewController(ViewController* screen, Animated animated)
{
    if (!screen || screen->parentViewController() || screen->presentingViewController()) {
        logLine(QStringLiteral("Warning: Pushing a view controller that is already shown is "
                               "not supported."));
        if (screen && screen->parent() == this && !screen->parentViewController())
            screen->deleteLater();
        return;
    }
    ViewController* from = topViewController();
    addChildViewController(screen);
    transition(from, screen, true, animated);
    screen->didMoveToParentViewController(this);
    emit stackChanged();
}

ViewController* NavigationController::popViewController(Animated animated)
{
    const QList<ViewController*> stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    ViewController* popped = stack.last();
    popped->willMoveToParentViewController(nullptr);
    removeChildQuietly(popped);
    transition(popped, stack.at(stack.size() - 2), false, animated);
    emit stackChanged();
    return popped;
}

QList<ViewController*> NavigationController::popToRootViewController(Animated animated)
{
    const QList<ViewController*> stack = viewControllers();
    if (stack.isEmpty())
        return {};
    return popToViewController(stack.first(), animated);
}

QList<ViewController*> NavigationController::popToViewController(
    ViewController* screen, Animated animated)
{
    const QList<ViewController*> stack = viewControllers();
    const qsizetype at = stack.indexOf(screen);
    if (at < 0 || at == stack.size() - 1)
        return {};
    const QList<ViewController*> popped = stack.mid(at + 1);
    setViewControllers(stack.mid(0, at + 1), animated);
    return popped;
}

void NavigationController::setViewControllers(
    const QList<ViewController*>& screens, Animated animated)
{
    QList<ViewController*> wanted;
    for (ViewController* screen : screens) {
        if (!screen || wanted.contains(screen))
            continue;
        if ((screen->parentViewController() && screen->parentViewController() != this)
            || screen->presentingViewController()) {
            logLine(QStringLiteral("Warning: Pushing a view controller that is already shown is "
                                   "not supported."));
            continue;
        }
        wanted.append(screen);
    }
    const QList<ViewController*> old = viewControllers();
    ViewController* from = old.isEmpty() ? nullptr : old.last();
    ViewController* to = wanted.isEmpty() ? nullptr : wanted.last();

    QList<ViewController*> gone;
    for (ViewController* screen : old) {
        removeChildQuietly(screen);
        if (!wanted.contains(screen))
            gone.append(screen);
    }
    for (ViewController* screen : std::as_const(wanted)) {
        if (!screen->parent())
            screen->setParent(this);
        addChildViewController(screen);
    }
    // Screens that leave from under the top go at once; the old top leaves with the transition.
    QList<ViewController*> hidden = gone;
    hidden.removeAll(from);
    for (ViewController* screen : std::as_const(hidden))
        screen->willMoveToParentViewController(nullptr);
    releaseScreens(hidden);
    if (from != to) {
        if (from && gone.contains(from))
            from->willMoveToParentViewController(nullptr);
        transition(from, to, !old.contains(to), animated);
    }
    for (ViewController* screen : std::as_const(wanted)) {
        if (!old.contains(screen))
            screen->didMoveToParentViewController(this);
    }
    emit stackChanged();
}

void NavigationController::releaseScreens(const QList<ViewController*>& screens)
{
    for (ViewController* screen : screens) {
        if (!screen)
            continue;
        if (!screen->isDisappearing() && (screen->hasAppeared() || screen->isAppearing())) {
            screen->beginAppearanceTransition(false, Animated::No);
            screen->endAppearanceTransition();
        }
        detachViewOf(screen);
        screen->didMoveToParentViewController(nullptr);
        if (screen->parent() == this)
            screen->deleteLater();
    }
}

void NavigationController::transition(
    ViewController* from, ViewController* to, bool forward, Animated animated)
{
    if (!isViewLoaded()) {
        // The view shows the top screen when it loads; a screen that left goes now.
        if (from && !viewControllers().contains(from))
            releaseScreens({ from });
        return;
    }
    finishTransition();
    const bool onScreen = hasAppeared() || isAppearing();
    QWidget* host = view();
    if (to) {
        QWidget* toView = to->view();
        toView->setParent(host);
        toView->setGeometry(host->rect());
        toView->show();
        toView->raise();
        if (!forward && from && from->viewIfLoaded())
            from->viewIfLoaded()->raise();
    }
    if (from && onScreen)
        from->beginAppearanceTransition(false, animated);
    if (to && onScreen)
        to->beginAppearanceTransition(true, animated);

    const bool slides = runsOverTime(animated) && onScreen && from;
    // The screens take no input while they slide: the guard goes with the end of the
    // transition, also when it is cut short or this controller goes first.
    std::shared_ptr<InputBlocker> block;
    if (slides)
        block = blockInput({ from->viewIfLoaded(), to ? to->viewIfLoaded() : nullptr });
    QPointer<ViewController> fromGuard(from);
    QPointer<ViewController> toGuard(to);
    const int token = ++m_transitionToken;
    m_finishTransition = [this, fromGuard, toGuard, onScreen, token, block]() mutable {
        block.reset();
        if (token != m_transitionToken)
            return;
        ++m_transitionToken;
        if (fromGuard) {
            if (onScreen)
                fromGuard->endAppearanceTransition();
            // Asked only now: a popped screen may have been pushed again meanwhile.
            if (!viewControllers().contains(fromGuard.data()))
                releaseScreens({ fromGuard.data() });
            else if (fromGuard.data() == topViewController())
                showAgain(fromGuard.data());
            else if (QWidget* fromView = fromGuard->viewIfLoaded()) {
                fromView->hide();
                fromView->move(0, 0);
            }
        }
        if (toGuard) {
            if (QWidget* toView = toGuard->viewIfLoaded())
                toView->move(0, 0);
            if (onScreen)
                toGuard->endAppearanceTransition();
        }
    };
    const int width = host->width();
    const int direction = host->layoutDirection() == Qt::RightToLeft ? -1 : 1;
    QPointer<QWidget> toView(to ? to->viewIfLoaded() : nullptr);
    QPointer<QWidget> fromView(from ? from->viewIfLoaded() : nullptr);
    auto step = [=](qreal t) {
        const qreal incoming = forward ? (1 - t) * width : -(1 - t) * width * kParallax;
        const qreal outgoing = forward ? -t * width * kParallax : t * width;
        if (toView)
            toView->move(qRound(direction * incoming), 0);
        if (fromView)
            fromView->move(qRound(direction * outgoing), 0);
    };
    Animator::Options options;
    options.duration = slides ? kPushSeconds : 0.0;
    options.curve = AnimationCurve::EaseInOut;
    if (options.duration == 0.0)
        step(1.0);
    Animator::animate(
        this, options, options.duration > 0 ? step : Animator::Step {}, [this, token](bool) {
            if (token == m_transitionToken)
                finishTransition();
        });
}

void NavigationController::showAgain(ViewController* top)
{
    // The screen pushed over it went before its push ended: the one below is the top again.
    if (QWidget* topView = top->viewIfLoaded())
        topView->move(0, 0);
    if (hasAppeared() && !top->hasAppeared()) {
        top->beginAppearanceTransition(true, Animated::No);
        top->endAppearanceTransition();
    }
}

void NavigationController::finishTransition()
{
    // Moved out first: the function may start another transition that sets a new one.
    std::function<void()> finish = std::exchange(m_finishTransition, {});
    if (finish)
        finish();
}

void NavigationController::viewDidLoad()
{
    view()->setObjectName(QStringLiteral("navigationView"));
    if (ViewController* top = topViewController()) {
        QWidget* topView = top->view();
        topView->setParent(view());
        topView->setGeometry(view()->rect());
        topView->show();
    }
}

void NavigationController::layoutSubviews()
{
    const QList<ViewController*> stack = viewControllers();
    for (ViewController* screen : stack) {
        if (QWidget* screenView = screen->viewIfLoaded();
            screenView && screenView->parentWidget() == view())
            screenView->resize(view()->size());
    }
}

QList<ViewController*> NavigationController::childrenForAppearance() const
{
    ViewController* top = topViewController();
    if (!top)
        return {};
    return { top };
}
