#pragma once

#include "model/globalvariablemanager.h"
#include "model/thumbnaildata.h"
#include "model/userdefaultsmanager.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/imageloader.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/window.h"
#include "services/toasthook.h"
#include "store/datamanager.h"
#include "support/scopedscreens.h"
#include "support/scriptedhttpserver.h"
#include "ui/screeninputs.h"
#include "ui/vcroutes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

// Stand-ins for the screens at the end of a path (the editor, the progress screen), kept under
// their class names, that remember what the router handed them.
template<typename Inputs>
using InputsStandIn = InputsVC<Inputs>;
using EditorStandIn = InputsStandIn<EditorInputs>;
using DownloadStandIn = InputsStandIn<DownloadInputs>;
using SeeAllStandIn = InputsStandIn<SeeAllInputs>;

class PlainScreen final : public ViewController
{ };

// Runs queued work and deferred deletions until nothing is left.
inline void drainEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A catalogue of plain categories: each pair is a name and its number of templates; every
// value is the name in lower case, so a test can tell name and value apart.
inline ThumbnailData catalogOf(
    const QList<std::pair<QString, qint64>>& categories, const QStringList& featured = {})
{
    ThumbnailData catalog;
    for (const auto& [name, total] : categories)
        catalog.allCategories.append({ name, name.toLower() + QStringLiteral("-value"), total });
    for (const QString& name : featured)
        catalog.featuredCategory.append(
            { name, name.toLower(), QStringLiteral("#FFFFFF"), 3, QStringLiteral("https://x") });
    return catalog;
}

// A key window whose root is a navigation stack over `root`: the presenter of every route, as
// the tab shell's screens see it. The shared selection, router and store start afresh.
class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ImageLoader::shared().clearMemoryCache();
        VCRoutes::resetForTests();
        GlobalVariableManager::resetForTests();
        DataManager::resetForTests();
        ToastHook::install([this](const ToastRequest& request) { toasts << request.message; });
        VCRoutes::Dependencies fakes;
        fakes.isConnectedToNetwork = [] {
            return true;
        };
        fakes.installFonts = [](const Frame&, std::function<void(bool)> done) {
            done(true);
        };
        VCRoutes::shared().setDependenciesForTests(fakes);
        // Every cloud address leads to this machine: thumbnails the test does not serve 404.
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, cloud.baseUrl());
        UserDefaultsManager::shared().setString(
            UserDefaultsManager::kBucketIds, QStringLiteral("bucket"));
        UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, QStringLiteral("U"));
    }

    void TearDown() override
    {
        window.reset();
        drainEvents();
        // Pictures still being decoded or written to the disk cache finish inside this test's
        // data folder, not after it is gone.
        QThreadPool::globalInstance()->waitForDone();
        ToastHook::install({});
        VCRoutes::resetForTests();
        GlobalVariableManager::resetForTests();
        DataManager::resetForTests();
    }

    // Shows the screen as the root of a navigation stack in a key window of the phone's size.
    template<typename T>
    T* show(std::unique_ptr<T> screen, QSize size = QSize(430, 932))
    {
        T* raw = screen.get();
        window = std::make_unique<Window>();
        window->resize(size);
        nav = new NavigationController(std::unique_ptr<ViewController>(screen.release()));
        nav->setNavigationBarHidden(true, Animated::No);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        drainEvents();
        return raw;
    }

    [[nodiscard]] ViewController* presented() const
    {
        return nav ? nav->presentedViewController() : nullptr;
    }

    ScriptedHttpServer cloud;
    ScopedScreens screens;
    std::unique_ptr<Window> window;
    NavigationController* nav = nullptr;
    QStringList toasts;
};

// A prompt of a few lines in Arabic, in UTF-8: "a thumbnail for a trip to the mountains at
// sunset, with a blue lake, a golden sky and a large title in the middle".
inline constexpr const char* kArabicPrompt =
    "\u0635\u0648\u0631\u0629 \u0645\u0635\u063a\u0631\u0629 \u0644\u0631\u062d\u0644\u0629 "
    "\u0625\u0644\u0649 \u0627\u0644\u062c\u0628\u0627\u0644 \u0639\u0646\u062f "
    "\u0627\u0644\u063a\u0631\u0648\u0628 \u0645\u0639 \u0628\u062d\u064a\u0631\u0629 "
    "\u0632\u0631\u0642\u0627\u0621 \u0648\u0633\u0645\u0627\u0621 \u0630\u0647\u0628\u064a\u0629 "
    "\u0648\u0639\u0646\u0648\u0627\u0646 \u0643\u0628\u064a\u0631 \u0641\u064a "
    "\u0627\u0644\u0648\u0633\u0637";

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Stores the catalogue as the home index text, the way a refresh leaves it in the user
// defaults; the home screen decodes it when it loads.
void storeCatalog(const ThumbnailData& catalog);
void storeCatalogText(const QByteArray& text);
