#pragma once

#include "platform/ui/viewcontroller.h"

#include <functional>
#include <memory>

// A stack of screens, the top one shown filling the view. No bar is drawn: screens draw their
// own headers. Pushed screens without a QObject parent are adopted and freed when popped.
class NavigationController : public ViewController
{
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QObject* parent = nullptr);
    explicit NavigationController(std::unique_ptr<ViewController> root, QObject* parent = nullptr);
    ~NavigationController() override;

    // The one push operation that subclasses change.
    virtual void pushViewController(ViewController* screen, Animated animated);
    void push(ViewController* screen, Animated animated) { pushViewController(screen, animated); }
    void push(std::unique_ptr<ViewController> screen, Animated animated);

    // Pops the top screen (never the root). Returns the popped screen, valid until the event
    // loop frees it when it was adopted; nullptr when only the root is left.
    ViewController* popViewController(Animated animated);
    QList<ViewController*> popToRootViewController(Animated animated);
    QList<ViewController*> popToViewController(ViewController* screen, Animated animated);

    void setViewControllers(const QList<ViewController*>& screens, Animated animated);
    void setRoot(ViewController* root) { setViewControllers({ root }, Animated::No); }
    [[nodiscard]] QList<ViewController*> viewControllers() const;

    [[nodiscard]] ViewController* topViewController() const;
    // What is on screen: the screen presented from this stack when there is one, else the top.
    [[nodiscard]] ViewController* visibleViewController() const;

    // The bar is never drawn; the flag is kept for screens that ask.
    [[nodiscard]] bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, Animated animated);

signals:
    void stackChanged();

protected:
    void viewDidLoad() override;
    void layoutSubviews() override;
    QList<ViewController*> childrenForAppearance() const override;

private:
    void transition(ViewController* from, ViewController* to, bool forward, Animated animated);
    void releaseScreens(const QList<ViewController*>& screens);
    void showAgain(ViewController* top);
    void finishTransition();

    bool m_barHidden = false;
    std::function<void()> m_finishTransition; // ends the running push or pop at once
    int m_transitionToken = 0;
};
