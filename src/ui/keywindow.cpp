#include "ui/keywindow.h"

#include "platform/ui/window.h"
#include "ui/customloader.h"

Window* currentKeyWindow()
{
    const QList<Window*> windows = Window::windows();
    for (Window* window : windows) {
        if (window->isKeyWindow())
            return window;
    }
    return nullptr;
}

ViewController* currentPresenter()
{
    Window* window = currentKeyWindow();
    if (!window)
        return nullptr;
    return CustomLoader::topViewController(window->rootViewController());
}
