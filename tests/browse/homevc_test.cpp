/*
 * Exercises the home screen, HomeVC, as the root of ScreenTest's navigation stack, reading a
 * catalogue stored in the user defaults. It covers thumbnail and See all taps, the row filter, the
 * prompt box and its buttons, keyboard focus with the focus ring, and mirroring for Arabic. The
 * download and see-all screens are registered as InputsVC screens that keep what they receive, so
 * tests read what a tap routed instead of running it. HomeDirectionTest restores English after
 * each test, and one test builds the whole tab shell through VCRoutes to see what survives a
 * language switch.
 */
#include "browse/browsescreens.h"
#include "browse/homevc.h"
#include "browse/templateinnercell.h"
#include "browse/templatemaincell.h"
#include "browsetestsupport.h"
#include "model/userdefaultsmanager.h"
#include "platform/apppaths.h"
#include "platform/firebase/firebaseauth.h"
#include "platform/firebase/firebasestorage.h"
#include "platform/http/httpclient.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/ui/layoutdirection.h"
#include "services/firebasemanager.h"
#include "support/logcapture.h"
#include "ui/appconstants.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {
class HomeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        registerBrowseScreens(); // the home screen embeds the search panel
        screens.add<DownloadStandIn>(QStringLiteral("DownloadVC"));
        screens.add<SeeAllStandIn>(QStringLiteral("SeeAllVC"));
        // Three categories, one with no templates; tests that need another catalogue store it
        // before showHome.
        storeCatalog(catalogOf({ { "Abstract", 3 }, { "Empty", 0 }, { "Cinema", 5 } }));
    }

    // The picker chooses which sample prompt Change puts in the box; one test passes its own to
    // fix the choice.
    HomeVC* showHome(PromptRules::IndexPicker picker = PromptRules::randomPicker())
    {
        home = show(std::make_unique<HomeVC>(std::move(picker)));
        return home;
    }

    [[nodiscard]] TemplateMainCell* row(const QString& name) const
    {
        // Rows are found by object name, row_ followed by the category name, not its value.
        return home->view()->findChild<TemplateMainCell*>(QStringLiteral("row_") + name);
    }

    [[nodiscard]] DownloadStandIn* download() const
    {
        return dynamic_cast<DownloadStandIn*>(presented());
    }

    HomeVC* home = nullptr;
};

TEST_F(HomeTest, AThumbnailTapRecordsTheCategoryNameAndTheNumberAndOpensIt)
{
    showHome();
    TemplateMainCell* cinema = row(QStringLiteral("Cinema"));
    ASSERT_NE(cinema, nullptr);
    auto* first = qobject_cast<TemplateInnerCell*>(cinema->collectionView()->cellForItem(0));
    ASSERT_NE(first, nullptr);
    // Thumbnail addresses are one-based, so item 0 of Cinema asks for thumbnails/1.png.
    EXPECT_TRUE(first->thumbnailUrl()
                    .toString(QUrl::FullyEncoded)
                    .contains(QStringLiteral("/o/v1%2Ftemplates%2FCinema%2Fthumbnails%2F1.png?")));

    QTest::mouseClick(first, Qt::LeftButton);
    drainEvents();

    const GlobalVariableManager& selection = GlobalVariableManager::shared();
    EXPECT_EQ(selection.selectedTemplateName, QStringLiteral("Cinema")); // the name, not the value
    // Item 0 records number 1, in line with the one-based thumbnail address.
    EXPECT_EQ(selection.selectedTemplateNo, 1);
    EXPECT_FALSE(VCRoutes::shared().isPrompt);
    ASSERT_NE(download(), nullptr);
    EXPECT_FALSE(download()->received->isPrompt);
}

TEST_F(HomeTest, RowsFollowTheFilterAndATapTakesTheVisibleRow)
{
    showHome();
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 3);
    // Setting filter alone changes nothing on screen; reloadData then leaves one row.
    home->filter = { QStringLiteral("Cinema") };
    home->templateCollectionView()->reloadData();
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 1);
    // Row 0 is now Cinema, the only visible row, and item 2 records number 3.
    home->templateSelected(0, 2);
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateName, QStringLiteral("Cinema"));
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateNo, 3);
}

TEST_F(HomeTest, AnEmptyCategoryShowsItsTitleAndSeeAllWhichOpensTheCategory)
{
    showHome();
    TemplateMainCell* empty = row(QStringLiteral("Empty"));
    ASSERT_NE(empty, nullptr);
    // A row with zero templates keeps its title and See all, so the category can still be opened.
    EXPECT_EQ(empty->lbl()->text(), QStringLiteral("Empty"));
    EXPECT_FALSE(empty->seeAllBtn()->isHidden());
    EXPECT_EQ(empty->collectionView()->numberOfItems(), 0);

    QTest::mouseClick(empty->seeAllBtn(), Qt::LeftButton);
    drainEvents();
    auto* seeAll = dynamic_cast<SeeAllStandIn*>(nav->topViewController());
    ASSERT_NE(seeAll, nullptr);
    EXPECT_EQ(seeAll->received->selected, QStringLiteral("Empty"));
    // See all on a plain row passes the category name as selected, with isFeatured false.
    EXPECT_FALSE(seeAll->received->isFeatured);
}

TEST_F(HomeTest, ARowsTapAfterTheScreenIsGoneDoesNothing)
{
    showHome();
    TemplateMainCell* cinema = row(QStringLiteral("Cinema"));
    ASSERT_NE(cinema, nullptr);
    // Copies the row's callbacks, destroys the window and the home screen with it, then calls
    // them. The selection stays unset, so the calls reach nothing.
    const std::function<void(int)> tap = cinema->selectedTemplate;
    const std::function<void()> seeAll = cinema->seeAllPressed;
    window.reset();
    drainEvents();
    tap(0);
    seeAll();
    EXPECT_FALSE(GlobalVariableManager::shared().selectedTemplateName.has_value());
}

TEST_F(HomeTest, AnUnreadableCatalogueShowsNoRowsAndThePromptStillWorks)
{
    // Broken JSON in the user defaults leaves the shared template data empty and shows no rows,
    // but generate still routes to the download screen.
    storeCatalogText("{ not json");
    LogCapture log;
    showHome();
    EXPECT_FALSE(GlobalVariableManager::shared().templateData.has_value());
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 0);
    home->generate();
    ASSERT_NE(download(), nullptr);
    EXPECT_TRUE(download()->received->isPrompt);
}

// Whatever goes wrong with a launch's refresh of the home catalogue, the home screen shows the
// catalogue of the last good one.
TEST_F(HomeTest, ARefreshThatFailsLeavesThePreviousCatalogueOnScreen)
{
    // A real FirebaseManager on a real HTTP client, with the bucket named bucket, so its index
    // request reaches the scripted server at path.
    QNetworkAccessManager network;
    HttpClient http(&network);
    FirebaseAuth auth(
        http,
        [] { return QStringLiteral("key"); },
        AppPaths::dataFolder() + QStringLiteral("/FirebaseUser.json"),
        systemCloudClock());
    FirebaseStorage storage(http, &auth, [] { return QStringLiteral("bucket"); });
    FirebaseManager manager({ &auth, &storage, &http, {} });
    const QByteArray path = "/v0/b/bucket/o/templates.json";
    const QByteArray tooMany = R"({"allCategories":[{"name":"New","value":"new","total_item":)"
                               R"(1000000000}]})";
    const struct
    {
        const char* name;
        ScriptedResponse answer;
    } cases[] = {
        { "server error", ScriptedResponse::json("{}", 500) },
        { "not UTF-8", ScriptedResponse::json("{\"allCategories\":\"\xff\"}") },
        { "not an object", ScriptedResponse::json("[1,2,3]") },
        { "a broken entry",
            ScriptedResponse::json(R"({"allCategories":[{"name":"New","value":"new"}]})") },
        { "a billion templates", ScriptedResponse::json(tooMany) },
    };
    // Each case waits until the server has seen one more index request and the client has none in
    // flight, then for the pooled thread that checks the answer, before it shows a fresh home
    // screen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        cloud.route("GET", path, c.answer);
        const int asked = cloud.requestCount(path);
        manager.fetchIndexFiles();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return cloud.requestCount(path) > asked && http.activeRequestCount() == 0; },
            30'000));
        drainEvents();
        QThreadPool::globalInstance()->waitForDone(); // the answer is checked on a pooled thread
        showHome();
        // The stored three rows remain, and New, which appears in two of the answers, never shows.
        EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 3);
        EXPECT_NE(row(QStringLiteral("Cinema")), nullptr);
        EXPECT_EQ(row(QStringLiteral("New")), nullptr);
    }
}

struct PromptCase
{
    const char* name;
    QString text;
    bool accepted;
};

class PromptTest : public HomeTest, public ::testing::WithParamInterface<PromptCase>
{ };

TEST_P(PromptTest, GenerateSendsEveryTextButEmptyAndOneBlank)
{
    const PromptCase& c = GetParam();
    showHome();
    // Typed by setting the text directly, then sent with a real click on the generate button.
    home->promptTextView()->setPlainText(c.text);
    QTest::mouseClick(
        home->view()->findChild<QPushButton*>(QStringLiteral("generateBtn")), Qt::LeftButton);
    drainEvents();
    // Only the empty text and a single space are refused; two spaces, a lone line break and padded
    // words go through.
    if (!c.accepted) {
        EXPECT_EQ(presented(), nullptr);
        EXPECT_TRUE(GlobalVariableManager::shared().selectedPrompt.isEmpty());
        return;
    }
    ASSERT_NE(download(), nullptr);
    EXPECT_TRUE(download()->received->isPrompt);
    EXPECT_TRUE(VCRoutes::shared().isPrompt);
    EXPECT_EQ(GlobalVariableManager::shared().selectedPrompt, c.text); // unchanged, not trimmed
}

INSTANTIATE_TEST_SUITE_P(Home,
    PromptTest,
    ::testing::Values(PromptCase { "Empty", "", false },
        PromptCase { "OneBlank", " ", false },
        PromptCase { "SeveralBlanks", "  ", true },
        PromptCase { "LineBreak", "\n", true },
        PromptCase { "Word", " neon city ", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, ChangeAndClearSetTheTextAndThePlaceholder)
{
    int askedCount = 0;
    // The picker records how many samples it was offered and picks the last one.
    showHome([&askedCount](int count) {
        askedCount = count;
        return count - 1;
    });
    // The box opens with the first sample whatever the picker would choose.
    EXPECT_EQ(home->promptTextView()->toPlainText(), samplePrompts().first());

    home->clearPrompt();
    EXPECT_TRUE(home->promptTextView()->toPlainText().isEmpty());
    // Clearing empties the box and shows its placeholder; the sample put in by Change hides it
    // again.
    EXPECT_FALSE(home->promptTextViewPlaceholder()->isHidden());

    QTest::mouseClick(
        home->view()->findChild<QPushButton*>(QStringLiteral("promptChangeBtn")), Qt::LeftButton);
    // Change asks the picker with the full count of samples and shows the sample at the index it
    // returns.
    EXPECT_EQ(askedCount, samplePrompts().size());
    EXPECT_EQ(home->promptTextView()->toPlainText(), samplePrompts().last());
    EXPECT_TRUE(home->promptTextViewPlaceholder()->isHidden());
}
TEST_F(HomeTest, TabLeavesThePromptAndEveryStopShowsAFocusRing)
{
    FocusRing::install();
    showHome();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QPlainTextEdit* prompt = home->promptTextView();
    const QString text = prompt->toPlainText();
    prompt->setFocus(Qt::MouseFocusReason);
    // Tab in the prompt box must move the focus on instead of inserting a tab character.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(prompt->toPlainText(), text) << "no tab character in the prompt";
    EXPECT_NE(QApplication::focusWidget(), prompt) << "Tab moved the focus on";

    // Round the whole chain from the side bar button: each stop is ringed where it is.
    home->view()
        ->findChild<QPushButton*>(QStringLiteral("sideBarBtn"))
        ->setFocus(Qt::TabFocusReason);
    QStringList stops;
    // Eight presses from the side bar button. At each stop a ring must overlap the control and be
    // drawn blue: at one point below its top edge, midway across, blue must exceed red by more
    // than 60.
    for (int press = 0; press < 8; ++press) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        stops << focused->objectName();
        QWidget* ring = FocusRing::visibleRing();
        ASSERT_NE(ring, nullptr) << focused->objectName().toStdString();
        // Around the control, or inside the item of a list it rings.
        const QRect ringBox(ring->mapTo(window.get(), QPoint()), ring->size());
        const QRect controlBox(focused->mapTo(window.get(), QPoint()), focused->size());
        EXPECT_TRUE(ringBox.intersects(controlBox)) << focused->objectName().toStdString();
        const QImage shot = window->grab().toImage();
        const QPoint top = ring->mapTo(window.get(), QPoint(ring->width() / 2, 1));
        EXPECT_GT(shot.pixelColor(top).blue(), shot.pixelColor(top).red() + 60)
            << "a blue ring above " << focused->objectName().toStdString();
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    }
    // The stops passed must include the search field, the clear button, the prompt box, Change and
    // Generate.
    for (const char* stop :
        { "searchTxtFieldView", "clearBtn", "promptTextView", "promptChangeBtn", "generateBtn" })
        EXPECT_TRUE(stops.contains(QLatin1String(stop))) << stop;

    // A click leaves no ring on a button.
    auto* clear = home->view()->findChild<QPushButton*>(QStringLiteral("clearBtn"));
    QTest::mouseClick(clear, Qt::LeftButton);
    QWidget* ring = FocusRing::visibleRing();
    // After a mouse click, any ring still showing must not enclose the clear button.
    EXPECT_TRUE(!ring || !ring->geometry().contains(clear->geometry()));
}

TEST_F(HomeTest, EveryStopOfALongListShowsItsRingBothWaysAndSeeAllIsAStop)
{
    QList<std::pair<QString, qint64>> categories;
    // Nine rows of four templates each; forty presses each way must reach the first row's See all
    // and the last row's list.
    for (int i = 0; i < 9; ++i)
        categories.append({ QStringLiteral("Category%1").arg(i), 4 });
    storeCatalog(catalogOf(categories));
    FocusRing::install();
    showHome();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        home->view()
            ->findChild<QPushButton*>(QStringLiteral("sideBarBtn"))
            ->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(window->windowHandle(), key);
            drainEvents();
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            // Stops are named object@parent, since every row has a seeAllBtn and a collectionView
            // of the same names.
            const QString name = focused->objectName() + QLatin1Char('@')
                + (focused->parentWidget() ? focused->parentWidget()->objectName() : QString());
            stops << name;
            QWidget* ring = FocusRing::visibleRing();
            ASSERT_NE(ring, nullptr) << name.toStdString();
            // The ring must be at least partly in view at every stop, whichever way the focus
            // moves.
            EXPECT_FALSE(ring->visibleRegion().isEmpty())
                << name.toStdString() << " has its ring out of view";
        }
        EXPECT_TRUE(stops.contains(QStringLiteral("seeAllBtn@row_Category0"))) << key;
        EXPECT_TRUE(stops.contains(QStringLiteral("collectionView@row_Category8"))) << key;
    }
}

TEST_F(HomeTest, ReturnPressesTheFocusedControl)
{
    FocusRing::install();
    showHome();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    home->view()
        ->findChild<QWidget*>(QStringLiteral("searchTxtFieldView"))
        ->setFocus(Qt::TabFocusReason);
    // Return on the search field opens the search panel and Escape closes it again.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return home->searchContainerView()->isVisible(); }));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return home->searchContainerView()->isHidden(); }));

    // A row: the arrows move along its templates, Return opens the one the ring is on.
    CollectionView* cinema = row(QStringLiteral("Cinema"))->collectionView();
    cinema->setFocus(Qt::TabFocusReason);
    // Focusing a row's list puts its current item at 0; Right moves it to 1 and the ring shares
    // that cell's parent.
    EXPECT_EQ(cinema->currentItem(), 0);
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(cinema->currentItem(), 1);
    ASSERT_NE(FocusRing::visibleRing(), nullptr);
    EXPECT_EQ(FocusRing::visibleRing()->parentWidget(), cinema->cellForItem(1)->parentWidget());
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return download() != nullptr; }));
    EXPECT_FALSE(download()->received->isPrompt);
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateName, QStringLiteral("Cinema"));
    // The second template is number 2, as selection numbers are one-based.
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateNo, 2);
    // Dismissed, so the Return on Generate can present the download screen again.
    download()->dismiss(Animated::No);
    drainEvents();

    home->view()
        ->findChild<QPushButton*>(QStringLiteral("generateBtn"))
        ->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return download() != nullptr; }));
    EXPECT_TRUE(download()->received->isPrompt);
}

// Switches the language the way the language screen does.
void switchLanguage(const QString& code)
{
    // Sets the text language and the layout direction, then lets queued layout work run.
    Localizer::shared().setCurrentLanguage(code);
    LayoutDirection::shared().applyForLanguage(code);
    drainEvents();
}

class HomeDirectionTest : public HomeTest
{
protected:
    void TearDown() override
    {
        // English and the default direction come back before the base TearDown, so no later test
        // starts in Arabic.
        switchLanguage(QStringLiteral("en"));
        LayoutDirection::shared().resetForTests();
        HomeTest::TearDown();
    }

    // Where the row's first thumbnail sits in the row: its distance from the left and from
    // the right edge of the row's list (thumbnails are a fraction of the width, so these are
    // exact to a point).
    [[nodiscard]] std::pair<qreal, qreal> firstThumbnail(const QString& name) const
    {
        CollectionView* list = row(name)->collectionView();
        const QRectF frame = list->frameForItem(0);
        // Returns the gap on the left and the gap on the right of item 0 within the viewport. A
        // right-to-left row is checked through the second value.
        return { frame.left(), list->viewport()->width() - frame.right() };
    }
};

TEST_F(HomeDirectionTest, EachRowStartsAtItsFirstTemplateOnTheReadingSide)
{
    showHome();
    // The first thumbnail sits 20 points from the row's reading edge, give or take 1.
    EXPECT_NEAR(firstThumbnail(QStringLiteral("Cinema")).first, 20, 1) << "left to right";

    switchLanguage(QStringLiteral("ar")); // while the rows are on screen
    EXPECT_NEAR(firstThumbnail(QStringLiteral("Cinema")).second, 20, 1);
    EXPECT_NEAR(firstThumbnail(QStringLiteral("Abstract")).second, 20, 1);

    showHome(); // the interface built again in the new language
    EXPECT_NEAR(firstThumbnail(QStringLiteral("Cinema")).second, 20, 1);
    EXPECT_NEAR(firstThumbnail(QStringLiteral("Abstract")).second, 20, 1);
    EXPECT_NE(row(QStringLiteral("Cinema"))->collectionView()->cellForItem(0), nullptr);

    switchLanguage(QStringLiteral("en"));
    EXPECT_NEAR(firstThumbnail(QStringLiteral("Cinema")).first, 20, 1);
}

// Where each named part of the home screen and its search panel sits in the window.
QHash<QString, QRect> placesOf(HomeVC* home, const QStringList& names)
{
    QHash<QString, QRect> places;
    QWidget* window = home->view()->window();
    for (const QString& name : names) {
        const QWidget* part = home->view()->findChild<QWidget*>(name);
        // Hidden or missing parts are left out, so the later contains checks fail with the part's
        // name.
        if (part && part->isVisible())
            places.insert(name, QRect(part->mapTo(window, QPoint()), part->size()));
    }
    return places;
}

TEST_F(HomeDirectionTest, TheSearchBarPromptBoxAndSearchPanelAreMirroredFromTheRight)
{
    storeCatalog(catalogOf({ { "Abstract", 3 }, { "Cinema", 5 } }, { "Cinema" }));
    const QStringList homeParts { "searchIcon",
        "searchPlaceholder",
        "promptCaption",
        "clearBtn",
        "promptChangeBtn",
        "generateBtn" };
    const QStringList panelParts { "searchFieldBox", "closeBtn", "PopularCell", "SuggestionCell" };
    // Records the home parts, opens the search panel and waits until it is visible at the top,
    // then adds the panel parts and the suggestion's label.
    const auto measure = [&] {
        QHash<QString, QRect> places = placesOf(home, homeParts);
        home->showSearch();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return home->searchContainerView()->isVisible()
                && home->searchContainerView()->y() == 0;
        }));
        drainEvents();
        const QHash<QString, QRect> panel = placesOf(home, panelParts);
        for (auto part = panel.cbegin(); part != panel.cend(); ++part)
            places.insert(part.key(), part.value());
        // The name in a suggestion row, and the glyph beside it.
        const auto* suggestion =
            home->view()->findChild<QWidget*>(QStringLiteral("SuggestionCell"));
        if (const QLabel* name = suggestion ? suggestion->findChild<QLabel*>() : nullptr)
            places.insert(QStringLiteral("suggestionName"),
                QRect(name->mapTo(home->view()->window(), QPoint()), name->size()));
        return places;
    };

    showHome();
    const QHash<QString, QRect> leftToRight = measure();
    switchLanguage(QStringLiteral("ar"));
    showHome();
    const QHash<QString, QRect> rightToLeft = measure();

    const int width = window->width();
    for (const QString& part : homeParts + panelParts + QStringList { "suggestionName" }) {
        ASSERT_TRUE(leftToRight.contains(part)) << part.toStdString();
        ASSERT_TRUE(rightToLeft.contains(part)) << part.toStdString();
        const QRect ltr = leftToRight.value(part);
        // Mirroring keeps size and y and reflects x across the window width: a 40 wide part at x
        // 20 in a 430 wide window lands at x 370.
        const QRect mirrored(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
        EXPECT_EQ(rightToLeft.value(part), mirrored) << part.toStdString();
    }
    // Texts start at the right, next to their icons, whatever their script.
    const auto* placeholder = home->view()->findChild<QLabel*>(QStringLiteral("searchPlaceholder"));
    EXPECT_TRUE(placeholder->alignment() & Qt::AlignRight);
    const auto* suggestion = home->view()->findChild<QWidget*>(QStringLiteral("SuggestionCell"));
    ASSERT_NE(suggestion, nullptr);
    EXPECT_TRUE(suggestion->findChild<QLabel*>()->alignment() & Qt::AlignRight);
    // AlignAbsolute makes AlignRight mean the right edge even in a right-to-left layout, instead
    // of being swapped.
    EXPECT_TRUE(suggestion->findChild<QLabel*>()->alignment() & Qt::AlignAbsolute);
}

TEST_F(HomeDirectionTest, APromptTheUserTypedStaysThroughALanguageSwitch)
{
    // Builds the full tab shell through the router instead of show, because a language switch
    // rebuilds that shell.
    window = std::make_unique<Window>();
    window->resize(430, 932);
    window->makeKeyAndVisible();
    VCRoutes::shared().setRootTabBar();
    drainEvents();
    // A QPointer shows whether the rebuild destroyed the old home screen.
    QPointer<HomeVC> before = window->findChild<HomeVC*>();
    ASSERT_TRUE(before);
    before->clearPrompt();
    QTest::keyClicks(before->promptTextView(), QStringLiteral("a lighthouse in a storm"));

    // What the language screen does after a pick.
    switchLanguage(QStringLiteral("ar"));
    VCRoutes::shared().setRootTabBar();
    drainEvents();
    EXPECT_TRUE(before.isNull()) << "the shell was built again";
    auto* after = window->findChild<HomeVC*>();
    ASSERT_NE(after, nullptr);
    // The typed prompt carries over to the rebuilt home screen, with its placeholder still hidden.
    EXPECT_EQ(after->promptTextView()->toPlainText(), QStringLiteral("a lighthouse in a storm"));
    EXPECT_TRUE(after->promptTextViewPlaceholder()->isHidden());

    // A cleared box stays empty too, with its placeholder.
    after->clearPrompt();
    switchLanguage(QStringLiteral("en"));
    VCRoutes::shared().setRootTabBar();
    drainEvents();
    auto* cleared = window->findChild<HomeVC*>();
    ASSERT_NE(cleared, nullptr);
    EXPECT_TRUE(cleared->promptTextView()->toPlainText().isEmpty());
    EXPECT_FALSE(cleared->promptTextViewPlaceholder()->isHidden());
}

// A prompt in each script, in an interface of each direction.
struct PromptDirection
{
    const char* name;
    const char* language;
    const char* prompt;
    bool rightToLeftText;
};

constexpr const char* kEnglishPrompt =
    "A high-contrast tech thumbnail with glowing blue accents and futuristic icons, with bold "
    "text placed prominently in the foreground for a futuristic feel.";

class PromptInsetTable : public HomeDirectionTest,
                         public ::testing::WithParamInterface<PromptDirection>
{
protected:
    // Where each line of the prompt's text starts and ends across the box, in the box's
    // coordinates.
    [[nodiscard]] static QList<std::pair<int, int>> lineExtents(
        QPlainTextEdit* text, const QWidget* box)
    {
        QList<std::pair<int, int>> extents;
        const QTextBlock block = text->document()->firstBlock();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const bool last = i == layout->lineCount() - 1;
            // The end before the space a line breaks at.
            const int end = line.textStart() + line.textLength() - (last ? 0 : 1);
            QTextCursor cursor(text->document());
            cursor.setPosition(block.position() + line.textStart());
            // Each end is the centre of the cursor rectangle at that position, mapped into the
            // box. The pair is then ordered as left and right whatever the text's direction.
            const int first = text->viewport()->mapTo(box, text->cursorRect(cursor).center()).x();
            cursor.setPosition(block.position() + end);
            const int second = text->viewport()->mapTo(box, text->cursorRect(cursor).center()).x();
            extents.append({ std::min(first, second), std::max(first, second) });
        }
        return extents;
    }
};

TEST_P(PromptInsetTable, EveryLineKeepsTheBoxsInsetOnBothSidesAsTheWindowNarrows)
{
    const PromptDirection& c = GetParam();
    switchLanguage(QString::fromLatin1(c.language));
    showHome();
    QPlainTextEdit* text = home->promptTextView();
    const auto* box = home->view()->findChild<QWidget*>(QStringLiteral("promptBox"));
    ASSERT_NE(box, nullptr);
    text->setPlainText(QString::fromUtf8(c.prompt));
    drainEvents();
    // A window edge dragged in, point by point, from the phone's size down to the narrowest.
    constexpr int kInset = 18;
    // At every width the text must wrap to at least two lines, and each line must stay within the
    // 18-point inset, give or take 1, of both box edges.
    for (int width = 430; width >= 320; --width) {
        window->resize(width, 932);
        QCoreApplication::processEvents();
        const QList<std::pair<int, int>> lines = lineExtents(text, box);
        ASSERT_GE(lines.size(), 2) << width;
        for (const auto& [left, right] : lines) {
            ASSERT_GE(left, kInset - 1) << "window " << width << " line " << left << "-" << right;
            ASSERT_LE(right, box->width() - kInset + 1) << "window " << width;
        }
        // The first line starts at the inset on its reading side.
        const int start = c.rightToLeftText ? box->width() - kInset - lines.first().second
                                            : lines.first().first - kInset;
        ASSERT_NEAR(start, 0, 1) << "window " << width;
    }
}

// English text in an Arabic interface keeps left-to-right lines, so the reading side follows the
// text, not the interface.
INSTANTIATE_TEST_SUITE_P(Home,
    PromptInsetTable,
    ::testing::Values(PromptDirection { "englishInArabic", "ar", kEnglishPrompt, false },
        PromptDirection { "arabicInArabic", "ar", kArabicPrompt, true },
        PromptDirection { "englishInEnglish", "en", kEnglishPrompt, false }),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
