#pragma once

#include "platform/device.h"
#include "platform/ui/layoutdirection.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/window.h"
#include "platform/urlopener.h"
#include "settings/mailcomposer.h"
#include "settings/reviewprompt.h"
#include "settings/settingsscreens.h"
#include "ui/vcroutes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Runs queued work, finished animations and deferred deletions until nothing is left.
inline void drainEvents()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Keeps every address it is asked to open instead of handing it to the desktop.
class RecordingUrlOpener final : public UrlOpener
{
public:
    QList<QUrl> opened;

protected:
    bool openValidated(const QUrl& url) override
    {
        opened << url;
        return true;
    }
};

class CountingReviewPrompt final : public ReviewPrompt
{
public:
    int requests = 0;
    void requestReview() override { ++requests; }
};

class PlainScreen final : public ViewController
{ };

// A window whose root is a navigation stack over a plain screen, the screens of this area
// registered with the storyboard, and the interface left-to-right in English.
class SettingsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCRoutes::resetForTests();
        LayoutDirection::shared().resetForTests();
        Device::setIdiom(Idiom::Phone);
        registerSettingsScreens();
        window = std::make_unique<Window>();
        home = new PlainScreen;
        nav = new NavigationController(std::unique_ptr<ViewController>(home));
        nav->setObjectName(QStringLiteral("testNavigation"));
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        drainEvents();
    }

    void TearDown() override
    {
        window.reset();
        drainEvents();
        LayoutDirection::shared().resetForTests();
        Device::setIdiom(Idiom::Phone);
        VCRoutes::resetForTests();
    }

    // The screen on top of the test's stack, as its class.
    template<typename T>
    [[nodiscard]] T* top() const
    {
        return nav ? qobject_cast<T*>(nav->topViewController()) : nullptr;
    }

    std::unique_ptr<Window> window;
    QPointer<PlainScreen> home;
    QPointer<NavigationController> nav;
};
