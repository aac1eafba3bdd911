#pragma once

#include "platform/ui/viewcontroller.h"
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

// Runs queued main-queue work and deferred deletions until nothing is left.
inline void drainUiEvents()
{
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A shown key window whose root is a plain white screen.
struct KeyWindowWithScreen
{
    KeyWindowWithScreen()
    {
        window = std::make_unique<Window>();
        screen = new ViewController;
        screen->view()->setObjectName(QStringLiteral("screenView"));
        screen->view()->setStyleSheet(QStringLiteral("background: #F4F5F9;"));
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        drainUiEvents();
    }
    ~KeyWindowWithScreen()
    {
        window.reset();
        drainUiEvents();
    }

    std::unique_ptr<Window> window;
    ViewController* screen = nullptr;
};
