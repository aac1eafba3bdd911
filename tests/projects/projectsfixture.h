#pragma once

#include "app/customtabbarcontroller.h"
#include "platform/device.h"
#include "platform/fileopener.h"
#include "platform/jobqueue.h"
#include "platform/mediaauthorization.h"
#include "platform/photolibrary.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "projects/imagesaver.h"
#include "projects/myprojectvc.h"
#include "projects/presentationqueue.h"
#include "projects/projectsscreens.h"
#include "settings/settingsscreens.h"
#include "support/testenvironment.h"
#include "ui/keywindow.h"
#include "ui/vcroutes.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The photo library answers every request with a fixed status.
inline void answerPhotoRequests(AuthorizationStatus status)
{
    MediaAuthorization::Backend backend;
    backend.status = [status](MediaKind) {
        return status;
    };
    backend.request = [status](MediaKind, MediaAuthorization::Answer answer) {
        answer(status);
    };
    MediaAuthorization::shared().setBackendForTests(backend);
}

// Runs queued work, finished animations and deferred deletions until nothing is left.
inline void drainEvents()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A canvas-like picture: a gradient with a few shapes, opaque or with a see-through corner.
inline QImage sampleCanvas(QSize size = QSize(320, 180), bool transparent = false)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : QColor(0x6C, 0x4C, 0xF5));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0xFF, 0x8A, 0x5B));
    gradient.setColorAt(1, QColor(0x6C, 0x4C, 0xF5));
    const QRectF area =
        transparent ? QRectF(image.rect()).adjusted(20, 20, -20, -20) : QRectF(image.rect());
    painter.fillRect(area, gradient);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(
        QPointF(size.width() * 0.3, size.height() * 0.5), size.height() / 4.0, size.height() / 4.0);
    painter.setBrush(QColor(0x1F, 0x1F, 0x29));
    painter.drawRoundedRect(
        QRectF(size.width() * 0.5, size.height() * 0.3, size.width() * 0.35, size.height() * 0.4),
        12,
        12);
    return image;
}

// Keeps what it is asked to open instead of handing it to the desktop.
class RecordingFileOpener final : public FileOpener
{
public:
    QStringList opened;
    QStringList shown;
    bool openFile(const QString& path) override
    {
        opened << path;
        return true;
    }
    bool showInFileManager(const QString& path) override
    {
        shown << path;
        return true;
    }
};

class PlainScreen final : public ViewController
{ };

// A key window whose root is a navigation stack over a plain screen; the projects and settings
// screens registered; the saver writing into the test's data folder and a photo library of
// its own.
class ProjectsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCRoutes::resetForTests();
        ImageSaver::resetForTests();
        PresentationQueue::shared().resetForTests();
        Device::setIdiom(Idiom::Phone);
        registerSettingsScreens();
        registerProjectsScreens();
        photos =
            std::make_unique<PhotoLibrary>(testDataFolder() + QStringLiteral("/Pictures/Quillory"));
        ImageSaver::Dependencies deps;
        deps.photoLibrary = photos.get();
        deps.fileOpener = &opener;
        deps.openAppSettings = [this] {
            ++settingsOpened;
        };
        deps.pickerDirectory = testDataFolder();
        ImageSaver::shared().setDependenciesForTests(deps);
        window = std::make_unique<Window>();
        home = new PlainScreen;
        nav = new NavigationController(std::unique_ptr<ViewController>(home));
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        drainEvents();
    }

    void TearDown() override
    {
        // Exports still being written finish inside this test's data folder, not after it.
        EXPECT_TRUE(QTest::qWaitFor([] { return !JobQueue::shared().isBusy(); }));
        window.reset();
        drainEvents();
        PresentationQueue::shared().resetForTests();
        ImageSaver::resetForTests();
        VCRoutes::resetForTests();
    }

    [[nodiscard]] static QString savedFolder()
    {
        return testDataFolder() + QStringLiteral("/Documents/Data");
    }
    [[nodiscard]] static QStringList savedFiles()
    {
        return QDir(savedFolder()).entryList(QDir::Files, QDir::Name);
    }

    // The screen on top of everything, as its class.
    template<typename T>
    [[nodiscard]] static T* topScreen()
    {
        return dynamic_cast<T*>(currentPresenter());
    }

    // Waits until the top-most screen is of that class.
    template<typename T>
    [[nodiscard]] static T* waitForTop()
    {
        if (!QTest::qWaitFor([] {
                drainEvents();
                return topScreen<T>() != nullptr;
            }))
            return nullptr;
        return topScreen<T>();
    }

    // Waits until `screen` is the top-most screen again; false when it does not come back.
    [[nodiscard]] static bool waitUntilOnTop(const ViewController* screen)
    {
        return QTest::qWaitFor([screen] {
            drainEvents();
            return currentPresenter() == screen;
        });
    }

    // Waits until the projects cells have every picture they asked for: the thumbnail threads
    // are idle and what they read has reached the cells. False when they are still busy.
    [[nodiscard]] static bool waitForCellPictures(int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [] {
                drainEvents();
                if (MyProjectVC::thumbnailPool().activeThreadCount() != 0)
                    return false;
                drainEvents(); // what the last read posted
                return true;
            },
            timeoutMs);
    }

    // The app's shell of tabs as the router sets it up at launch; null when there is none.
    [[nodiscard]] CustomTabBarController* openShell() const
    {
        VCRoutes::shared().setRootTabBar();
        drainEvents();
        auto* root = qobject_cast<NavigationController*>(window->rootViewController());
        EXPECT_NE(root, nullptr);
        return root ? qobject_cast<CustomTabBarController*>(root->topViewController()) : nullptr;
    }

    // Taps the alert's button of that index.
    static void tapAlertAction(AlertController* alert, int index)
    {
        auto* button =
            alert->view()->findChild<QPushButton*>(QStringLiteral("alertAction%1").arg(index));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        drainEvents();
    }

    std::unique_ptr<Window> window;
    QPointer<PlainScreen> home;
    QPointer<NavigationController> nav;
    std::unique_ptr<PhotoLibrary> photos;
    RecordingFileOpener opener;
    int settingsOpened = 0;
};
