#pragma once

#include "platform/ui/uikittypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class NavigationController;
class QAbstractButton;
class TabBarController;
class PresentationContainer;

// A screen: a lazily built view (a QWidget) with the platform's life-cycle hooks, containment
// of child screens and modal presentation.
//
// Life cycle, in this order: loadView() and viewDidLoad() on the first call to view(); then
// viewWillAppear / viewDidAppear and viewWillDisappear / viewDidDisappear around each
// transition; viewWillLayoutSubviews / viewDidLayoutSubviews whenever the view's size changes
// or setNeedsLayout() was called. Containers forward the appearance calls to the children
// they show (a navigation controller to its top screen, a tab bar controller to the selected
// one, any other screen to all its children).
//
// Ownership: a container owns what it adopted. A screen handed over without a QObject parent
// (or as a std::unique_ptr) is adopted by the container it is pushed on, added to, presented
// from or installed in, and freed (deleteLater) when that container lets it go: popped,
// removed, dismissed or replaced. A screen that already has a parent is only borrowed and
// stays alive. Weak references to screens are QPointers.
class ViewController : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void()>;

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    // The view, built on first use (loadView, then viewDidLoad).
    [[nodiscard]] QWidget* view();
    void loadViewIfNeeded();
    [[nodiscard]] bool isViewLoaded() const { return !m_view.isNull(); }
    // The view if it is loaded, without loading it.
    [[nodiscard]] QWidget* viewIfLoaded() const { return m_view.data(); }

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // -- Appearance state
    [[nodiscard]] bool isAppearing() const { return m_appearance == Appearance::Appearing; }
    [[nodiscard]] bool hasAppeared() const { return m_appearance == Appearance::Appeared; }
    [[nodiscard]] bool isDisappearing() const { return m_appearance == Appearance::Disappearing; }

    // -- Layout
    // Schedules one layout pass (coalesced) on the main queue.
    void setNeedsLayout();
    // Runs a pending layout pass now.
    void layoutIfNeeded();

    // -- Containment
    [[nodiscard]] ViewController* parentViewController() const { return m_parent.data(); }
    [[nodiscard]] QList<ViewController*> childViewControllers() const;
    // Adds a child (adopted when it has no QObject parent). The caller adds the child's view
    // to its own view and then calls child->didMoveToParentViewController(this).
    void addChildViewController(ViewController* child);
    void addChildViewController(std::unique_ptr<ViewController> child);
    // Detaches this screen from its parent container; its view leaves the parent's view. When
    // the parent had adopted it, it is freed later.
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(ViewController* parent);
    virtual void didMoveToParentViewController(ViewController* parent);

    // The nearest navigation controller among this screen and its ancestors (containment and
    // presentation: a screen presented from inside a navigation stack has none of its own).
    [[nodiscard]] NavigationController* navigationController() const;
    [[nodiscard]] TabBarController* tabBarController() const;

    // -- Presentation
    [[nodiscard]] PresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(PresentationStyle style) { m_presentationStyle = style; }
    [[nodiscard]] TransitionStyle modalTransitionStyle() const { return m_transitionStyle; }
    void setModalTransitionStyle(TransitionStyle style) { m_transitionStyle = style; }
    // A page sheet that must not be closed by a drag or Escape.
    [[nodiscard]] bool isModalInPresentation() const { return m_modalInPresentation; }
    void setModalInPresentation(bool modal) { m_modalInPresentation = modal; }

    // The screen this one (or the container it lives in) presents, and the one that presents
    // this screen.
    [[nodiscard]] ViewController* presentedViewController() const;
    [[nodiscard]] ViewController* presentingViewController() const;
    [[nodiscard]] bool isBeingPresented() const { return m_beingPresented; }
    [[nodiscard]] bool isBeingDismissed() const { return m_beingDismissed; }

    // Presents a screen over this one's window. The presentation starts from the outermost
    // container of this screen. Refused (with a console line, no completion) when that
    // container already presents something or the screen is already shown somewhere.
    // A refused screen that nobody else holds is freed (by the raw-pointer form later, so a
    // caller still running on it is safe).
    // The completion runs after the transition, always later than the call.
    void present(ViewController* screen, Animated animated, Completion completion = {});
    void present(
        std::unique_ptr<ViewController> screen, Animated animated, Completion completion = {});
    // Dismisses what this screen presents, or, when it presents nothing, this screen itself
    // (together with everything above it). The completion runs after the transition, always
    // later than the call; with nothing to dismiss it still runs, later.
    void dismiss(Animated animated, Completion completion = {});

    // -- Keyboard
    // The button that Return (or Enter) presses while this screen is in front of its window:
    // the screen's main action, such as Next or Done. Only a visible, enabled button is
    // pressed; a text field or editor that uses Return itself keeps it.
    void setReturnKeyButton(QAbstractButton* button);
    [[nodiscard]] QAbstractButton* returnKeyButton() const;
    // The button that Escape presses while this screen is in front: its cancel, close or down
    // button. Only a visible, enabled button is pressed, so the cancel button of a popup that
    // is hidden leaves Escape alone.
    void setEscapeKeyButton(QAbstractButton* button);
    [[nodiscard]] QAbstractButton* escapeKeyButton() const;
    // Return and Escape that nothing inside the window used reach the screen in front (the
    // children it shows first). Answer true when the key did something.
    virtual bool returnKeyPressed();
    virtual bool escapeKeyPressed();

    // Appearance forwarding, used by containers and the window.
    void beginAppearanceTransition(bool appearing, Animated animated);
    void endAppearanceTransition();

signals:
    void viewLoaded();

protected:
    // Builds the view. The default makes a plain widget; override to build another kind.
    virtual std::unique_ptr<QWidget> loadView();
    virtual void viewDidLoad() { }
    virtual void viewWillAppear(Animated animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(Animated animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(Animated animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(Animated animated) { Q_UNUSED(animated); }
    virtual void viewWillLayoutSubviews() { }
    // Containers place their children's views here; screens override it for their own layout.
    virtual void layoutSubviews() { }
    virtual void viewDidLayoutSubviews() { }
    // The children that receive appearance calls with this screen.
    virtual QList<ViewController*> childrenForAppearance() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // For containers that run their own transitions: takes a child out of the list without
    // touching its view or its appearance.
    void removeChildQuietly(ViewController* child);
    // Takes the screen's view out of whatever it sits in (hidden, no parent).
    static void detachViewOf(ViewController* screen);

    // While the returned guard lives, mouse, key and wheel input to these views and everything
    // inside them is dropped, so a fast second tap cannot act on a screen that is still sliding.
    // Transitions keep the guard with their end, so it goes however they end.
    class InputBlocker;
    [[nodiscard]] static std::shared_ptr<InputBlocker> blockInput(const QList<QWidget*>& views);
    // Whether a transition asked to animate really runs over time (not with instant animations).
    [[nodiscard]] static bool runsOverTime(Animated animated);

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
    friend class PresentationContainer;
    friend class PresentationController;

    friend class Window;

    void runLayout();
    void detachFromContainer(ViewController* child);
    ViewController* presentationRoot();
    // What a full-screen presentation hides of this presenter: the frame it sits in when it is
    // presented itself, else its view.
    [[nodiscard]] QWidget* presentationFrame() const;
    [[nodiscard]] bool canPresent(ViewController* screen);
    // A screen nobody holds: no QObject owner, no container, no presentation, and not this
    // screen's own presentation root or one of its ancestors.
    [[nodiscard]] bool isOwnerless(const ViewController* screen) const;
    // Completes an appearance cycle the presentation above cut off: the presenter ends up shown.
    void finishReappearing();
    void finishDismissal();
    // Takes this screen and everything above it off screen at once, without animation. A
    // transition under way is ended first, its completion run.
    void tearDownPresentation();
    // The same for everything this screen presents, leaving this screen as it is.
    void tearDownPresented();
    // Takes this screen and everything above it off screen at once because its presenter
    // goes: the transitions under way are dropped with their completions, and the screens
    // are left at rest, disappeared.
    void abandonPresentation();

    QPointer<QWidget> m_view;
    QPointer<QAbstractButton> m_returnKeyButton;
    QPointer<QAbstractButton> m_escapeKeyButton;
    QString m_title;
    Appearance m_appearance = Appearance::Disappeared;
    Animated m_lastAnimated = Animated::No;
    bool m_layoutPending = false;
    bool m_inLayout = false;

    QPointer<ViewController> m_parent;
    QList<QPointer<ViewController>> m_children;

    PresentationStyle m_presentationStyle = PresentationStyle::PageSheet;
    TransitionStyle m_transitionStyle = TransitionStyle::CoverVertical;
    bool m_modalInPresentation = false;
    bool m_beingPresented = false;
    bool m_beingDismissed = false;
    bool m_coveredPresenter = false; // a full-screen presentation made the presenter disappear
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    QPointer<PresentationContainer> m_container; // the frame a presented screen sits in
};
