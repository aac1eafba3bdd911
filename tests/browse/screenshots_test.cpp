// Grabs the browse screens to PNG files for a look by eye, with the thumbnails of the sample
// cloud's catalogue. Runs only when asked:
//
//     QUILLORY_GRAB_DIR=/tmp/shots QUILLORY_CLOUD_CONTENT=build/cloud-content
//         build/tests/browse_tests --gtest_filter='Screenshots*'
//
// QUILLORY_GRAB_IDIOM=pad grabs the pad layout.
#include "app/customtabbarcontroller.h"
#include "browse/browsescreens.h"
#include "browse/downloadvc.h"
#include "browse/homevc.h"
#include "browse/searchvc.h"
#include "browse/seeallvc.h"
#include "browse/templateinnercell.h"
#include "browse/templatemaincell.h"
#include "browsetestsupport.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/ui/layoutdirection.h"
#include "services/firebasemanager.h"
#include "ui/imagewidget.h"
#include "ui/loader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Windows are captured at m_size: 430 x 932 by default, or 834 x 1194 in the pad idiom. Every file
// of the content folder is served through scripted routes, so thumbnails load with no network.
class ScreenshotsTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        m_out = qEnvironmentVariable("QUILLORY_GRAB_DIR");
        m_content = qEnvironmentVariable("QUILLORY_CLOUD_CONTENT");
        // Without both variables the test is skipped before the base SetUp runs, so nothing is
        // built. TearDown repeats the same check so that the base TearDown only runs after the
        // base SetUp did.
        if (m_out.isEmpty() || m_content.isEmpty())
            GTEST_SKIP() << "QUILLORY_GRAB_DIR and QUILLORY_CLOUD_CONTENT name where to work";
        ScreenTest::SetUp();
        // The idiom is set before the screens are registered and shown, so they lay out in pad
        // form. TearDown always puts it back to Phone for later tests.
        if (qEnvironmentVariable("QUILLORY_GRAB_IDIOM") == QLatin1String("pad")) {
            Device::setIdiom(Idiom::Pad);
            m_size = QSize(834, 1194);
        }
        registerBrowseScreens();
        // mkpath creates the output folder along with any missing parents, and succeeds if it
        // already exists.
        QDir().mkpath(m_out);
        serveContent();
        // The sample catalogue's templates.json is stored as the catalogue text, so the home rows
        // list the sample content whose files serveContent has routed.
        QFile index(m_content + QStringLiteral("/templates.json"));
        ASSERT_TRUE(index.open(QIODevice::ReadOnly));
        storeCatalogText(index.readAll());
    }

    void TearDown() override
    {
        Device::setIdiom(Idiom::Phone);
        if (!m_out.isEmpty() && !m_content.isEmpty())
            ScreenTest::TearDown();
    }

    // Every object of the content folder at its download path.
    void serveContent()
    {
        QDirIterator files(m_content, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The route is keyed by the file's path relative to the content folder, passed through
            // escapeObjectPath and placed after the bucket's object prefix. A file that cannot be
            // opened is skipped rather than failing setup.
            const QString object = QDir(m_content).relativeFilePath(path);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            cloud.route("GET",
                "/v0/b/bucket/o/" + FirebaseManager::escapeObjectPath(object).toUtf8(),
                ScriptedResponse::text(file.readAll()));
        }
    }

    // Waits until every thumbnail on screen has its picture, then saves the window.
    void grab(const QString& name)
    {
        // Only visible TemplateInnerCells are counted, since cells off screen may never load.
        // After 5 s the failure names the shot, but the window is still saved.
        const bool loaded = QTest::qWaitFor(
            [this] {
                for (TemplateInnerCell* cell : window->findChildren<TemplateInnerCell*>()) {
                    if (cell->isVisible() && cell->img()->image().isNull())
                        return false;
                }
                return true;
            },
            5000);
        EXPECT_TRUE(loaded) << qPrintable(name);
        drainEvents();
        QTest::qWait(50); // one paint after the last picture arrived
        // save returns false when the PNG cannot be written, so a bad output folder fails each
        // shot by name.
        EXPECT_TRUE(window->grab().save(m_out + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    void showShell()
    {
        // Assigning a new Window destroys the previous shell. The window is sized before
        // setRootTabBar, so the tab bar and its screens are built at m_size.
        window = std::make_unique<Window>();
        window->resize(m_size);
        window->show();
        VCRoutes::shared().setRootTabBar();
        drainEvents();
    }

    // findChild returns the first HomeVC under the window, or null if none is built, which is why
    // callers assert on it.
    [[nodiscard]] HomeVC* home() const { return window->findChild<HomeVC*>(); }

    QString m_out;
    QString m_content;
    QSize m_size { 430, 932 };
};

// Each step builds on the state the one before it left behind, so the shots have to be taken in
// this order.
TEST_F(ScreenshotsTest, GrabEveryScreen)
{
    FocusRing::install();
    showShell();
    ASSERT_NE(home(), nullptr);
    grab(QStringLiteral("home"));
    // Focus is given with TabFocusReason, as the Tab key would give it, so the shot shows keyboard
    // focus on that control.
    home()
        ->view()
        ->findChild<QPushButton*>(QStringLiteral("generateBtn"))
        ->setFocus(Qt::TabFocusReason);
    grab(QStringLiteral("home-focus-generate"));
    home()
        ->view()
        ->findChild<QWidget*>(QStringLiteral("searchTxtFieldView"))
        ->setFocus(Qt::TabFocusReason);
    grab(QStringLiteral("home-focus-search"));
    TemplateMainCell* firstRow = home()->view()->findChild<TemplateMainCell*>();
    ASSERT_NE(firstRow, nullptr);
    firstRow->collectionView()->setFocus(Qt::TabFocusReason);
    grab(QStringLiteral("home-focus-row"));

    home()->showSearch();
    drainEvents();
    grab(QStringLiteral("search"));
    QTest::keyClicks(home()->searchPanel()->searchTxtField(), QStringLiteral("t"));
    grab(QStringLiteral("search-typed"));
    // Two suggestions are picked, with the search panel reopened in between, so home ends up with
    // two names. The wait makes sure the panel has slid out before the collapsed chip bar is
    // captured.
    home()->searchPanel()->pickSuggestion(0);
    drainEvents();
    home()->showSearch();
    home()->searchPanel()->pickSuggestion(1);
    drainEvents();
    (void)QTest::qWaitFor([this] { return home()->searchContainerView()->isHidden(); });
    grab(QStringLiteral("home-chips-collapsed"));
    // filterBtnTapped expands the chip bar for the next shot.
    home()->filterBtnTapped();
    drainEvents();
    grab(QStringLiteral("home-chips"));
    home()->removeFilter(2);
    home()->removeFilter(1);
    drainEvents();

    // The interface in Arabic, built again as a language pick does.
    Localizer::shared().setCurrentLanguage(QStringLiteral("ar"));
    LayoutDirection::shared().applyForLanguage(QStringLiteral("ar"));
    VCRoutes::shared().setRootTabBar();
    drainEvents();
    grab(QStringLiteral("home-ar"));
    home()->showSearch();
    drainEvents();
    grab(QStringLiteral("search-ar"));
    // English and the default direction are restored and the shell is rebuilt, so the later shots
    // are laid out left to right again.
    Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
    LayoutDirection::shared().resetForTests();
    VCRoutes::shared().setRootTabBar();
    drainEvents();

    // The first argument (false) opens the category view rather than the featured one.
    // selectCategory(3) then switches tabs in place before the second shot.
    VCRoutes::shared().openSeeAll(false, QStringLiteral("Food Thumbnail Cards"));
    (void)QTest::qWaitFor([this] { return window->findChild<SeeAllVC*>() != nullptr; });
    drainEvents();
    grab(QStringLiteral("seeall"));
    window->findChild<SeeAllVC*>()->selectCategory(3);
    grab(QStringLiteral("seeall-tab"));
    QTest::mouseClick(window->findChild<SeeAllVC*>()->backBtn(), Qt::LeftButton);
    drainEvents();

    // The progress screen over the home screen, its work held.
    Storyboard::main().registerFactory(QStringLiteral("DownloadVC"), [] {
        DownloadVC::Services services = DownloadVC::sharedServices();
        // generateImage is replaced by a function that never calls back, so the progress screen
        // and its loader stay up while the shot is taken.
        services.generateImage = [](const QString&, auto) {
        };
        return std::unique_ptr<ViewController>(new DownloadVC(services));
    });
    GlobalVariableManager::shared().selectedPrompt = QStringLiteral("a neon city");
    VCRoutes::shared().isPrompt = true;
    VCRoutes::shared().openTemplate();
    (void)QTest::qWaitFor([] { return Loader::shared().currentLoader() != nullptr; });
    QTest::qWait(300); // the indicator turns a little
    grab(QStringLiteral("progress"));
    // Registering the browse screens again brings back the normal DownloadVC factory. Resetting
    // the window discards the held progress screen before the new-project shot.
    registerBrowseScreens();
    window.reset();
    drainEvents();

    showShell();
    auto* shell = window->findChild<CustomTabBarController*>();
    ASSERT_NE(shell, nullptr);
    // Tab 1 opens the new-project sheet. The 400 ms wait lets its slide-in finish before the
    // capture.
    shell->selectTab(1);
    QTest::qWait(400);
    drainEvents();
    grab(QStringLiteral("newproject"));
}

// Home and see-all at a large window and at a phone's, where the covers take their own shape.
TEST_F(ScreenshotsTest, GrabCoversAtWindowSizes)
{
    // m_size is read only in showShell, so each size gets a fresh shell. The window is reset at
    // the end of each pass, giving suffixes such as "-1400" and "-390".
    for (const QSize size : { QSize(1400, 900), QSize(390, 844) }) {
        const QString suffix = QStringLiteral("-%1").arg(size.width());
        m_size = size;
        showShell();
        ASSERT_NE(home(), nullptr);
        grab(QStringLiteral("home") + suffix);
        VCRoutes::shared().openSeeAll(false, QStringLiteral("Travel Thumbnail Cards"));
        (void)QTest::qWaitFor([this] { return window->findChild<SeeAllVC*>() != nullptr; });
        drainEvents();
        grab(QStringLiteral("seeall") + suffix);
        window.reset();
        drainEvents();
    }
}

// The home screen, its search panel and the new-project sheet at a desktop window and at a
// phone's size, left to right and right to left.
TEST_F(ScreenshotsTest, GrabHomeAtEverySizeInBothDirections)
{
    FocusRing::install();
    // Languages form the outer loop and sizes the inner one, so there are four passes with
    // suffixes such as "-ar-390x844". Each language is applied before its shells are built.
    for (const char* language : { "en", "ar" }) {
        Localizer::shared().setCurrentLanguage(QString::fromLatin1(language));
        LayoutDirection::shared().applyForLanguage(QString::fromLatin1(language));
        for (const QSize size : { QSize(1400, 900), QSize(390, 844) }) {
            const QString suffix = QStringLiteral("-%1-%2x%3")
                                       .arg(QString::fromLatin1(language))
                                       .arg(size.width())
                                       .arg(size.height());
            m_size = size;
            showShell();
            ASSERT_NE(home(), nullptr);
            grab(QStringLiteral("home") + suffix);
            TemplateMainCell* firstRow = home()->view()->findChild<TemplateMainCell*>();
            ASSERT_NE(firstRow, nullptr);
            firstRow->collectionView()->setFocus(Qt::TabFocusReason);
            grab(QStringLiteral("home-focus-row") + suffix);
            home()
                ->view()
                ->findChild<QPushButton*>(QStringLiteral("promptChangeBtn"))
                ->setFocus(Qt::TabFocusReason);
            grab(QStringLiteral("home-focus-shuffle") + suffix);
            home()->showSearch();
            (void)QTest::qWaitFor([this] { return home()->searchContainerView()->y() == 0; });
            grab(QStringLiteral("search") + suffix);
            home()->searchPanel()->postSelectedFilters(); // closes it
            (void)QTest::qWaitFor([this] { return home()->searchContainerView()->isHidden(); });
            auto* shell = window->findChild<CustomTabBarController*>();
            ASSERT_NE(shell, nullptr);
            shell->selectTab(1);
            QTest::qWait(400);
            drainEvents();
            grab(QStringLiteral("newproject") + suffix);
            window.reset();
            drainEvents();
        }
    }
    // Putting back English and the default direction keeps later tests left to right.
    Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
    LayoutDirection::shared().resetForTests();
}

// The prompt box in Arabic holding an English prompt of several lines, at a phone's width and
// at a large window's.
TEST_F(ScreenshotsTest, GrabAnEnglishPromptInArabic)
{
    FocusRing::install(); // as the app does at launch
    Localizer::shared().setCurrentLanguage(QStringLiteral("ar"));
    LayoutDirection::shared().applyForLanguage(QStringLiteral("ar"));
    for (const QSize size : { QSize(390, 844), QSize(1400, 900) }) {
        // The window first opens 9 px wider than the target, for example 399 for 390, so the later
        // resize narrows it after the text has been laid out.
        m_size = size + QSize(9, 0);
        showShell();
        ASSERT_NE(home(), nullptr);
        home()->promptTextView()->setPlainText(
            QStringLiteral("Wide shot of a lighthouse on a rocky cliff at dusk, waves breaking "
                           "below, warm light in every window, cinematic and moody, with a "
                           "small boat heading home"));
        // Narrowed a little, as a window edge is dragged, after the text was laid out.
        window->resize(size);
        drainEvents();
        grab(QStringLiteral("home-prompt-ar-%1").arg(size.width()));
        // The same box is then captured holding the Arabic prompt at the same size, for comparison
        // with the English one.
        home()->promptTextView()->setPlainText(QString::fromUtf8(kArabicPrompt));
        drainEvents();
        grab(QStringLiteral("home-prompt-arabic-ar-%1").arg(size.width()));
        window.reset();
        drainEvents();
    }
    Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
    LayoutDirection::shared().resetForTests();
}
} // namespace
