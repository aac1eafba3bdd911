#pragma once

#include "editor/editorscreens.h"
#include "platform/ui/animationspeed.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/window.h"
#include "ui/vcroutes.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>
#include <memory>

// Runs queued work, finished animations and deferred deletions until nothing is left.
inline void drainEditorEvents()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A shown key window whose root stands in for the editor, with the editor's screens known to
// the router, so a sheet opens the way the editor opens it.
class EditorSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Transitions end at once, whatever a suite run before this one left behind.
        AnimationSpeed::setInstant(true);
        VCRoutes::resetForTests();
        registerEditorScreens();
        window = std::make_unique<Window>();
        editor = new ViewController;
        window->setRootViewController(editor);
        window->resize(Window::kDefaultSize);
        window->makeKeyAndVisible();
        drainEditorEvents();
    }
    void TearDown() override
    {
        window.reset();
        drainEditorEvents();
    }

    // The screen the stand-in editor presents, as its class.
    template<typename T>
    T* presented() const
    {
        return qobject_cast<T*>(editor->presentedViewController());
    }

    std::unique_ptr<Window> window;
    ViewController* editor = nullptr;
};
