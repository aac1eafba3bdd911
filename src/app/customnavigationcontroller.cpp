#include "app/customnavigationcontroller.h"

#include "app/customtabbarcontroller.h"

CustomNavigationController::CustomNavigationController(ViewController* root, QObject* parent)
    : NavigationController(root, parent)
{ }

void CustomNavigationController::pushViewController(ViewController* screen, Animated animated)
{
    CustomTabBarController* shell = CustomTabBarController::current();
    if (!shell || shell->viewControllers().contains(screen)) {
        NavigationController::pushViewController(screen, animated);
        return;
    }
    shell->hideTabBar();
    NavigationController* outer = shell->navigationController();
    if (!outer) {
        // Nowhere to push. A screen this stack adopted (or would have adopted) is ours to free;
        // left as our child it would live on unseen for as long as the shell does.
        if (screen && (!screen->parent() || screen->parent() == this))
            screen->deleteLater();
        return;
    }
    if (screen && screen->parent() == this)
        screen->setParent(outer); // adopted by the stack that shows it, freed when popped
    outer->pushViewController(screen, Animated::Yes);
}
