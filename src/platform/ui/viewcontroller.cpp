#include "platform/ui/viewcontroller.h"

#include "platform/log.h"
#include "platform/mainqueue.h"
#include "platform/ui/animationspeed.h"
#include "platform/ui/inputtarget.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/presentationcontainer.h"
#include "platform/ui/presentationevents.h"
#include "platform/ui/tabbarcontroller.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
QString describe(const ViewController* screen)
{
    if (!screen)
        return QStringLiteral("(null)");
    return QString::fromLatin1(screen->metaObject()->className());
}

void detachView(ViewController* screen)
{
    if (QWidget* view = screen->viewIfLoaded()) {
        view->hide();
        view->setParent(nullptr);
    }
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// What Return and Escape do with a screen's button for them.
bool clickIfShown(QAbstractButton* button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}
} // namespace

// Watches the whole application rather than each widget: a child added during the transition,
// a focused field and a shortcut are all covered without touching the widgets themselves.
class ViewController::InputBlocker final : public QObject
{
public:
    explicit InputBlocker(const QList<QWidget*>& views)
    {
        for (QWidget* view : views) {
            if (view)
                m_views.append(view);
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputBlocker() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isUserInput(event->type()))
            return false;
        QWidget* target = inputTarget(watched);
        if (!target)
            return false;
        for (const QPointer<QWidget>& view : std::as_const(m_views)) {
            if (view && (view == target || view->isAncestorOf(target)))
                return true;
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_views;
};

std::shared_ptr<ViewController::InputBlocker> ViewController::blockInput(
    const QList<QWidget*>& views)
{
    if (!QCoreApplication::instance())
        return {};
    return std::make_shared<InputBlocker>(views);
}

bool ViewController::runsOverTime(Animated animated)
{
    return isAnimated(animated) && !AnimationSpeed::isInstant();
}

ViewController::ViewController(QObject* parent)
    : QObject(parent)
{ }

ViewController::~ViewController()
{
    if (m_view)
        m_view->removeEventFilter(this);
    // A screen presented from here goes with it; one it only borrowed is handed back.
    if (ViewController* presented = m_presented.data()) {
        presented->m_presenting = nullptr;
        if (presented->parent() != this) {
            if (presented->m_container) {
                presented->m_container->releaseView();
                delete presented->m_container.data();
            }
        }
    }
    if (ViewController* presenter = m_presenting.data()) {
        presenter->m_presented = nullptr;
        if (m_presentationStyle == PresentationStyle::FullScreen) {
            if (QWidget* below = presenter->presentationFrame())
                below->show();
        }
        // A transition still running ends with this screen, its completion unrun: the
        // presenter may be half-way through disappearing or reappearing.
        if (m_coveredPresenter)
            presenter->finishReappearing();
    }
    // Borrowed children keep their views: take them out before this view is deleted.
    for (const QPointer<ViewController>& child : std::as_const(m_children)) {
        if (!child)
            continue;
        child->m_parent = nullptr;
        if (child->parent() != this)
            detachView(child);
    }
    delete m_view.data();
    delete m_container.data();
}

QWidget* ViewController::view()
{
    if (m_view)
        return m_view;
    std::unique_ptr<QWidget> built = loadView();
    if (!built)
        built = std::make_unique<QWidget>();
    m_view = built.release();
    if (m_view->objectName().isEmpty())
        m_view->setObjectName(QString::fromLatin1(metaObject()->className()));
    m_view->installEventFilter(this);
    viewDidLoad();
    emit viewLoaded();
    return m_view;
}

void ViewController::loadViewIfNeeded()
{
    if (!m_view)
        static_cast<void>(view());
}

std::unique_ptr<QWidget> ViewController::loadView()
{
    auto view = std::make_unique<QWidget>();
    view->resize(430, 932);
    return view;
}

// -- Layout

void ViewController::setNeedsLayout()
{
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    QPointer<ViewController> self(this);
    MainQueue::async([self] {
        if (self && self->m_layoutPending)
            self->runLayout();
    });
}

void ViewController::layoutIfNeeded()
{
    if (m_layoutPending)
        runLayout();
}

void ViewController::runLayout()
{
    m_layoutPending = false;
    if (m_inLayout || !m_view)
        return;
    m_inLayout = true;
    viewWillLayoutSubviews();
    layoutSubviews();
    viewDidLayoutSubviews();
    m_inLayout = false;
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && (event->type() == QEvent::Resize))
        runLayout();
    return QObject::eventFilter(watched, event);
}

// -- Keyboard

void ViewController::setReturnKeyButton(QAbstractButton* button)
{
    m_returnKeyButton = button;
}

QAbstractButton* ViewController::returnKeyButton() const
{
    return m_returnKeyButton.data();
}

void ViewController::setEscapeKeyButton(QAbstractButton* button)
{
    m_escapeKeyButton = button;
}

QAbstractButton* ViewController::escapeKeyButton() const
{
    return m_escapeKeyButton.data();
}

bool ViewController::returnKeyPressed()
{
    return clickIfShown(m_returnKeyButton.data());
}

bool ViewController::escapeKeyPressed()
{
    return clickIfShown(m_escapeKeyButton.data());
}

// -- Appearance

QList<ViewController*> ViewController::childrenForAppearance() const
{
    return childViewControllers();
}

void ViewController::beginAppearanceTransition(bool appearing, Animated animated)
{
    if (appearing) {
        if (m_appearance == Appearance::Appeared || m_appearance == Appearance::Appearing)
            return;
        loadViewIfNeeded();
        m_appearance = Appearance::Appearing;
        layoutIfNeeded();
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappeared || m_appearance == Appearance::Disappearing)
            return;
        m_appearance = Appearance::Disappearing;
        viewWillDisappear(animated);
    }
    m_lastAnimated = animated;
    const QList<ViewController*> children = childrenForAppearance();
    for (ViewController* child : children)
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_lastAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_lastAnimated);
    } else {
        return;
    }
    const QList<ViewController*> children = childrenForAppearance();
    for (ViewController* child : children)
        child->endAppearanceTransition();
}

// -- Containment

QList<ViewController*> ViewController::childViewControllers() const
{
    QList<ViewController*> children;
    for (const QPointer<ViewController>& child : m_children) {
        if (child)
            children.append(child);
    }
    return children;
}

void ViewController::addChildViewController(ViewController* child)
{
    if (!child || child == this || child->m_parent == this)
        return;
    if (child->m_parent)
        child->removeFromParentViewController();
    if (!child->parent())
        child->setParent(this);
    child->willMoveToParentViewController(this);
    child->m_parent = this;
    m_children.append(child);
}

void ViewController::addChildViewController(std::unique_ptr<ViewController> child)
{
    ViewController* raw = child.release();
    if (raw && !raw->parent())
        raw->setParent(this);
    addChildViewController(raw);
}

void ViewController::removeFromParentViewController()
{
    ViewController* parent = m_parent.data();
    if (!parent)
        return;
    willMoveToParentViewController(nullptr);
    parent->detachFromContainer(this);
    didMoveToParentViewController(nullptr);
    if (this->parent() == parent)
        deleteLater();
}

void ViewController::detachFromContainer(ViewController* child)
{
    if (child->m_appearance != Appearance::Disappeared) {
        child->beginAppearanceTransition(false, Animated::No);
        child->endAppearanceTransition();
    }
    m_children.removeAll(child);
    m_children.removeAll(nullptr);
    child->m_parent = nullptr;
    if (child->m_view && child->m_view->parentWidget() && m_view
        && m_view->isAncestorOf(child->m_view))
        detachView(child);
}

void ViewController::removeChildQuietly(ViewController* child)
{
    m_children.removeAll(child);
    m_children.removeAll(nullptr);
    if (child && child->m_parent == this)
        child->m_parent = nullptr;
}

void ViewController::detachViewOf(ViewController* screen)
{
    if (screen)
        detachView(screen);
}

void ViewController::willMoveToParentViewController(ViewController* parent)
{
    Q_UNUSED(parent);
}

void ViewController::didMoveToParentViewController(ViewController* parent)
{
    // A child whose view was put into a screen on screen appears with it.
    if (parent && parent->hasAppeared() && m_appearance == Appearance::Disappeared && m_view
        && parent->m_view && parent->m_view->isAncestorOf(m_view)) {
        beginAppearanceTransition(true, Animated::No);
        endAppearanceTransition();
    }
}

NavigationController* ViewController::navigationController() const
{
    for (const ViewController* up = m_parent.data(); up; up = up->m_parent.data()) {
        if (auto* nav = qobject_cast<NavigationController*>(const_cast<ViewController*>(up)))
            return nav;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (const ViewController* up = m_parent.data(); up; up = up->m_parent.data()) {
        if (auto* tabs = qobject_cast<TabBarController*>(const_cast<ViewController*>(up)))
            return tabs;
    }
    return nullptr;
}

// -- Presentation

QWidget* ViewController::presentationFrame() const
{
    if (m_container)
        return m_container.data();
    return m_view.data();
}

ViewController* ViewController::presentationRoot()
{
    ViewController* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root;
}

ViewController* ViewController::presentedViewController() const
{
    return const_cast<ViewController*>(this)->presentationRoot()->m_presented.data();
}

ViewController* ViewController::presentingViewController() const
{
    return const_cast<ViewController*>(this)->presentationRoot()->m_presenting.data();
}

void ViewController::present(
    std::unique_ptr<ViewController> screen, Animated animated, Completion completion)
{
    // A refused screen that nobody else holds is dropped here.
    if (!canPresent(screen.get()))
        return;
    ViewController* raw = screen.release();
    raw->setParent(presentationRoot());
    present(raw, animated, std::move(completion));
}

bool ViewController::isOwnerless(const ViewController* screen) const
{
    if (!screen || screen->parent() || screen->m_parent || screen->m_presenting
        || screen->m_presented)
        return false;
    // Freeing it must not take this screen or its container along.
    const QObject* root = const_cast<ViewController*>(this)->presentationRoot();
    for (const QObject* up : { static_cast<const QObject*>(this), root }) {
        for (; up; up = up->parent()) {
            if (up == screen)
                return false;
        }
    }
    return true;
}

bool ViewController::canPresent(ViewController* screen)
{
    ViewController* root = presentationRoot();
    if (!screen || screen == root || screen->presentationRoot() == root) {
        logLine(QStringLiteral("Warning: Attempt to present ") + describe(screen)
            + QStringLiteral(" on ") + describe(root) + QStringLiteral(" which is itself."));
        return false;
    }
    if (root->m_presented) {
        logLine(QStringLiteral("Warning: Attempt to present ") + describe(screen)
            + QStringLiteral(" on ") + describe(root)
            + QStringLiteral(" which is already presenting ") + describe(root->m_presented)
            + QStringLiteral("."));
        return false;
    }
    if (screen->m_presenting || screen->m_parent) {
        logLine(QStringLiteral("Warning: Attempt to present ") + describe(screen)
            + QStringLiteral(" which is already shown elsewhere."));
        return false;
    }
    return true;
}

void ViewController::present(ViewController* screen, Animated animated, Completion completion)
{
    if (!canPresent(screen)) {
        // Handed over and refused, with nobody else holding it: dropped, as the owning
        // overload drops it. Later, since the caller may still be running on it.
        if (isOwnerless(screen))
            screen->deleteLater();
        return;
    }
    ViewController* root = presentationRoot();
    if (!screen->parent())
        screen->setParent(root);

    QWidget* host = root->view()->window();
    root->m_presented = screen;
    screen->m_presenting = root;
    screen->m_beingPresented = true;
    auto* container = new PresentationContainer(host, screen);
    screen->m_container = container;

    const bool coversPresenter = screen->m_presentationStyle == PresentationStyle::FullScreen;
    screen->m_coveredPresenter = false;
    if (coversPresenter && root->m_appearance != Appearance::Disappeared) {
        screen->m_coveredPresenter = true;
        root->beginAppearanceTransition(false, animated);
    }
    screen->beginAppearanceTransition(true, animated);

    std::shared_ptr<InputBlocker> block;
    if (runsOverTime(animated))
        block = blockInput({ root->presentationFrame(), container });
    QPointer<ViewController> presented(screen);
    QPointer<ViewController> presenter(root);
    container->transitionIn(animated,
        [presented,
            presenter,
            coversPresenter,
            host,
            block = std::move(block),
            completion = std::move(completion)]() mutable {
            block.reset();
            if (presenter && coversPresenter) {
                presenter->endAppearanceTransition();
                QWidget* below = presenter->presentationFrame();
                if (below && below != host)
                    below->hide();
            }
            if (presented) {
                presented->m_beingPresented = false;
                presented->endAppearanceTransition();
            }
            emit PresentationEvents::shared().transitionEnded();
            if (completion)
                completion();
        });
}

void ViewController::dismiss(Animated animated, Completion completion)
{
    ViewController* root = presentationRoot();
    ViewController* target = root->m_presented ? root->m_presented.data() : root;
    ViewController* presenter = target->m_presenting.data();
    if (!presenter || target->m_beingDismissed) {
        if (completion)
            MainQueue::async(std::move(completion));
        return;
    }
    if (target->m_container)
        target->m_container->finishTransition();

    // Whatever sits above the target goes at once, top first; only the target animates.
    QList<ViewController*> above;
    for (ViewController* up = target->m_presented; up; up = up->m_presented)
        above.prepend(up);
    for (ViewController* screen : std::as_const(above))
        screen->tearDownPresentation();

    target->m_beingDismissed = true;
    const bool uncoversPresenter = target->m_presentationStyle == PresentationStyle::FullScreen;
    if (uncoversPresenter) {
        if (QWidget* below = presenter->presentationFrame())
            below->show();
        if (target->m_container)
            target->m_container->raise();
    }
    target->beginAppearanceTransition(false, animated);
    if (uncoversPresenter && target->m_coveredPresenter)
        presenter->beginAppearanceTransition(true, animated);

    std::shared_ptr<InputBlocker> block;
    if (target->m_container && runsOverTime(animated))
        block = blockInput({ presenter->presentationFrame(), target->m_container.data() });
    QPointer<ViewController> dismissed(target);
    QPointer<ViewController> revealed(presenter);
    auto finish = [dismissed,
                      revealed,
                      block = std::move(block),
                      completion = std::move(completion)]() mutable {
        block.reset();
        if (dismissed)
            dismissed->endAppearanceTransition();
        if (revealed)
            revealed->endAppearanceTransition();
        if (dismissed)
            dismissed->finishDismissal();
        if (completion)
            completion();
    };
    if (target->m_container)
        target->m_container->transitionOut(animated, std::move(finish));
    else
        MainQueue::async(std::move(finish));
}

void ViewController::finishDismissal()
{
    m_beingDismissed = false;
    endAppearanceTransition();
    ViewController* presenter = m_presenting.data();
    if (presenter && presenter->m_presented == this)
        presenter->m_presented = nullptr;
    m_presenting = nullptr;
    if (m_container) {
        m_container->releaseView();
        m_container->hide();
        m_container->deleteLater();
        m_container = nullptr;
    }
    if (presenter && parent() == presenter)
        deleteLater();
    emit PresentationEvents::shared().transitionEnded();
}

void ViewController::tearDownPresentation()
{
    if (ViewController* above = m_presented.data())
        above->tearDownPresentation();
    if (!m_presenting)
        return;
    if (m_container)
        m_container->finishTransition();
    ViewController* presenter = m_presenting.data();
    if (m_presentationStyle == PresentationStyle::FullScreen) {
        if (QWidget* below = presenter->presentationFrame())
            below->show();
    }
    if (m_appearance != Appearance::Disappeared) {
        beginAppearanceTransition(false, Animated::No);
        endAppearanceTransition();
    }
    if (m_coveredPresenter && presenter->m_appearance == Appearance::Disappeared) {
        presenter->beginAppearanceTransition(true, Animated::No);
        presenter->endAppearanceTransition();
    }
    finishDismissal();
}

void ViewController::finishReappearing()
{
    // Told it would disappear (or did): it is told it appears again. Already reappearing: the
    // willAppear went out, only the didAppear is missing.
    if (m_appearance == Appearance::Appeared)
        return;
    if (m_appearance != Appearance::Appearing)
        beginAppearanceTransition(true, Animated::No);
    endAppearanceTransition();
}
