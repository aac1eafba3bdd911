#include "platform/ui/tabbarcontroller.h"

#include <QWidget>

TabBarController::TabBarController(QObject* parent)
    : ViewController(parent)
{
    setModalPresentationStyle(PresentationStyle::FullScreen);
}

QList<ViewController*> TabBarController::viewControllers() const
{
    return childViewControllers();
}

void TabBarController::setViewControllers(const QList<ViewController*>& screens)
{
    const QList<ViewController*> old = viewControllers();
    for (ViewController* screen : old) {
        if (!screens.contains(screen))
            screen->removeFromParentViewController();
    }
    for (ViewController* screen : screens) {
        if (screen && !old.contains(screen)) {
            addChildViewController(screen);
            if (QWidget* screenView = screen->viewIfLoaded())
                screenView->hide();
        }
    }
    m_selected = -1;
    setSelectedIndex(viewControllers().isEmpty() ? -1 : 0);
}

ViewController* TabBarController::selectedViewController() const
{
    const QList<ViewController*> screens = viewControllers();
    if (m_selected < 0 || m_selected >= screens.size())
        return nullptr;
    return screens.at(m_selected);
}

void TabBarController::setSelectedIndex(int index)
{
    const QList<ViewController*> screens = viewControllers();
    if (index >= screens.size())
        return;
    if (index < 0)
        index = -1;
    ViewController* from = selectedViewController();
    ViewController* to = index >= 0 ? screens.at(index) : nullptr;
    m_selected = index;
    if (from != to && isViewLoaded()) {
        const bool onScreen = hasAppeared() || isAppearing();
        if (from && onScreen)
            from->beginAppearanceTransition(false, Animated::No);
        if (to) {
            QWidget* toView = to->view();
            toView->setParent(view());
            toView->setGeometry(view()->rect());
            toView->show();
            if (onScreen)
                to->beginAppearanceTransition(true, Animated::No);
        }
        if (from && from->viewIfLoaded())
            from->viewIfLoaded()->hide();
        if (from && onScreen)
            from->endAppearanceTransition();
        if (to && onScreen)
            to->endAppearanceTransition();
    }
    emit selectionChanged(m_selected);
}

void TabBarController::layoutSubviews()
{
    ViewController* selected = selectedViewController();
    if (!selected)
        return;
    QWidget* selectedView = selected->view();
    if (selectedView->parentWidget() != view()) {
        selectedView->setParent(view());
        selectedView->show();
    }
    selectedView->setGeometry(view()->rect());
}

QList<ViewController*> TabBarController::childrenForAppearance() const
{
    ViewController* selected = selectedViewController();
    if (!selected)
        return {};
    return { selected };
}
