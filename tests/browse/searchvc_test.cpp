/*
 * Tests the home screen's search panel and the filter chips it produces. Each test shows a HomeVC
 * at a fixed width over a stored catalogue. An observer records the selectedFilters list of every
 * hideSearchTemplate post in `posted`. Picks, edge swipes, the close button and Escape all close
 * the panel through that notification. Home turns the posted names into chips, a count badge and a
 * filtered template grid. Further tests cover chip bar heights by row count, keeping the list
 * clear of the keyboard, the badge's round shape and click-through, and reopening the panel while
 * it slides out.
 */
#include "browse/browsescreens.h"
#include "browse/filtercell.h"
#include "browse/homevc.h"
#include "browse/opacity.h"
#include "browse/searchvc.h"
#include "browsetestsupport.h"
#include "platform/keyboard.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/appconstants.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The lengths matter: with kTen alone the 300-wide chip bar has one row, and adding kTwelve makes
// it two.
const QString kTen = QStringLiteral("Tencharsxx");
const QString kTwelve = QStringLiteral("Twelvecharsx");

class SearchTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        registerBrowseScreens();
        // Each post appends its list, so tests compare exact sequences of posts. A post whose user
        // info has no selectedFilters value appends an empty list.
        NotificationCenter::defaultCenter().addObserver(&observer,
            QString(NotificationName::hideSearchTemplate),
            [this](const QVariantMap& userInfo) {
                posted << userInfo.value(QString(NotificationKey::selectedFilters)).toStringList();
            });
    }

    // The home screen 340 wide, so that its chip bar is 300 wide.
    void showHome(const ThumbnailData& catalog, int width = 340)
    {
        // The catalogue is stored before HomeVC is built, so the screen reads it when it loads.
        // The panel is the home screen's own SearchVC.
        storeCatalog(catalog);
        home = show(std::make_unique<HomeVC>(), QSize(width, 900));
        panel = home->searchPanel();
        ASSERT_NE(panel, nullptr);
    }

    void openPanel()
    {
        home->showSearch();
        // A y of 0 means the container has finished sliding in, not just started.
        ASSERT_TRUE(QTest::qWaitFor([this] { return home->searchContainerView()->y() == 0; }));
        EXPECT_TRUE(home->searchContainerView()->isVisible());
    }

    // The panel has slid out and is hidden again.
    [[nodiscard]] bool panelClosed() const
    {
        // qWaitFor's default timeout applies, so false means the container was still visible after
        // it.
        return QTest::qWaitFor([this] { return home->searchContainerView()->isHidden(); });
    }

    // The post has the shape a panel pick produces. Events are then drained so home has built its
    // chips before the test checks them.
    void receive(const QStringList& names)
    {
        NotificationCenter::defaultCenter().post(QString(NotificationName::hideSearchTemplate),
            { { QString(NotificationKey::selectedFilters), names } });
        drainEvents();
    }

    [[nodiscard]] QWidget* suggestionCell(int index) const
    {
        return panel->suggestionCollectionView()->cellForItem(index);
    }

    QObject observer;
    QList<QStringList> posted;
    HomeVC* home = nullptr;
    SearchVC* panel = nullptr;
};

// Four categories of two templates each. Of the two popular names, only Cinema is also a category.
const ThumbnailData kCatalog = catalogOf(
    { { "Abstract", 2 }, { "Bag", 2 }, { "Fab", 2 }, { "Cinema", 2 } }, { "Trending", "Cinema" });

TEST_F(SearchTest, ThePanelOffersTheRemainingNamesAndFiltersThemWhileTyping)
{
    showHome(kCatalog);
    // With Cinema already chosen, the suggestions leave it out. Typing "ab" then keeps "Abstract"
    // and "Fab" but drops "Bag", whose letters come in the order b-a.
    home->mainData = { QStringLiteral("Cinema") };
    openPanel();
    EXPECT_EQ(panel->suggestions, (QStringList { "Abstract", "Bag", "Fab" }));
    EXPECT_EQ(panel->popularData, (QStringList { "Trending", "Cinema" }));

    QTest::keyClicks(panel->searchTxtField(), QStringLiteral("ab"));
    EXPECT_EQ(panel->filteredSuggestions, (QStringList { "Abstract", "Fab" }));
    EXPECT_EQ(panel->suggestionCollectionView()->numberOfItems(), 2);

    QTest::keyClick(panel->searchTxtField(), Qt::Key_Backspace);
    QTest::keyClick(panel->searchTxtField(), Qt::Key_Backspace);
    EXPECT_EQ(panel->filteredSuggestions, panel->suggestions);

    // Reopened with an old query still in the field, the panel lists every remaining name.
    QTest::keyClicks(panel->searchTxtField(), QStringLiteral("zz"));
    EXPECT_FALSE(panel->noSuggestionLbl()->isHidden());
    home->showSearch();
    EXPECT_EQ(panel->filteredSuggestions, (QStringList { "Abstract", "Bag", "Fab" }));
    EXPECT_TRUE(panel->noSuggestionLbl()->isHidden());
}

TEST_F(SearchTest, APickRemovesTheSuggestionPostsItAndBecomesAChip)
{
    showHome(kCatalog);
    openPanel();
    QTest::keyClicks(panel->searchTxtField(), QStringLiteral("ab"));
    ASSERT_NE(suggestionCell(1), nullptr);
    // After "ab", item 1 is "Fab". The pick posts just ["Fab"] and leaves selectedFilters empty.
    // Fab drops out of both lists, and Cinema is offered again because nothing has chosen it.
    QTest::mouseClick(suggestionCell(1), Qt::LeftButton); // "Fab"

    EXPECT_EQ(posted, QList<QStringList> { QStringList { "Fab" } });
    EXPECT_TRUE(panel->selectedFilters.isEmpty());
    EXPECT_EQ(panel->filteredSuggestions, QStringList { "Abstract" });
    EXPECT_EQ(panel->suggestions, (QStringList { "Abstract", "Bag", "Cinema" }));
    EXPECT_TRUE(panelClosed());

    // Home shows the one chip collapsed behind a badge reading "1", and the grid holds only the
    // Fab row.
    EXPECT_EQ(home->filter, QStringList { "Fab" });
    EXPECT_EQ(home->mainData, home->filter);
    EXPECT_FALSE(home->showFilters); // collapsed: the badge carries the count
    EXPECT_EQ(home->filterNoLbl()->text(), QStringLiteral("1"));
    EXPECT_FALSE(home->filterNoView()->isHidden());
    EXPECT_FALSE(home->filterBtn()->isHidden());
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 1);

    openPanel();
    EXPECT_EQ(panel->suggestions, (QStringList { "Abstract", "Bag", "Cinema" }));
}

TEST_F(SearchTest, PopularPicksAddOnlyNewNamesAndAlwaysClose)
{
    showHome(kCatalog);
    // Cinema is already a filter, so picking it from the popular list closes the panel without
    // adding a duplicate. Trending is then appended, but as it is not a category the grid still
    // shows only Cinema.
    receive({ QStringLiteral("Cinema") });
    openPanel();
    QTest::mouseClick(panel->popularCollectionView()->cellForItem(1), Qt::LeftButton); // Cinema
    EXPECT_TRUE(panelClosed());
    EXPECT_EQ(home->filter, QStringList { "Cinema" });

    openPanel();
    QTest::mouseClick(panel->popularCollectionView()->cellForItem(0), Qt::LeftButton); // Trending
    EXPECT_TRUE(panelClosed());
    EXPECT_EQ(home->filter, (QStringList { "Cinema", "Trending" }));
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 1); // Trending is no category
}

TEST_F(SearchTest, WithEveryCategoryChosenThePanelSaysSo)
{
    showHome(kCatalog);
    // With all four categories chosen there is nothing left to suggest, so the list hides and the
    // label shows.
    receive({ "Abstract", "Bag", "Fab", "Cinema" });
    openPanel();
    EXPECT_TRUE(panel->suggestions.isEmpty());
    EXPECT_FALSE(panel->noSuggestionLbl()->isHidden());
    EXPECT_TRUE(panel->suggestionCollectionView()->isHidden());
}

TEST_F(SearchTest, ALeftEdgeSwipeClosesThePanelWithoutAChip)
{
    showHome(kCatalog);
    openPanel();
    QWidget* surface = panel->view();
    // The press at x 4 counts as starting on the left edge, and the rightward drag to 140 closes
    // the panel with one empty post. The second drag starts at x 120 and is ignored, so the post
    // count stays at 1.
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(4, 400));
    QTest::mouseMove(surface, QPoint(60, 402));
    QTest::mouseMove(surface, QPoint(140, 404));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(140, 404));
    EXPECT_EQ(posted, QList<QStringList> { QStringList() });
    EXPECT_TRUE(panelClosed());
    EXPECT_TRUE(home->filter.isEmpty());
    EXPECT_TRUE(home->filterBtn()->isHidden());

    // A drag that starts away from the edge is no swipe.
    openPanel();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(120, 400));
    QTest::mouseMove(surface, QPoint(260, 400));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(260, 400));
    EXPECT_EQ(posted.size(), 1);

    // The close button and Escape, the desktop's ways out, close it the same way.
    QTest::mouseClick(panel->closeBtn(), Qt::LeftButton);
    EXPECT_EQ(posted.size(), 2);
    EXPECT_TRUE(panelClosed());
    openPanel();
    QTest::keyClick(panel->searchTxtField(), Qt::Key_Escape);
    EXPECT_EQ(posted, (QList<QStringList> { {}, {}, {} }));
    EXPECT_TRUE(panelClosed());
    EXPECT_TRUE(home->filter.isEmpty());
}

TEST_F(SearchTest, TheChipBarGrowsByRowsAndTheBadgeFadesWhileExpanded)
{
    showHome(catalogOf({ { kTen, 1 }, { kTwelve, 1 } }));
    // Checks the chip bar widths. Collapsed, the search view is 50 high whatever the row count.
    // Expanded, one row gives 115 and 100, and two rows give 155 and 140, so each extra row adds
    // 40 to both. The badge fades to 0 while expanded and returns to 1 when new names collapse the
    // bar.
    ASSERT_EQ(home->filterCollectionView()->width(), 300);
    receive({ kTen });
    EXPECT_EQ(home->filterRowCount(), 1);
    EXPECT_EQ(home->searchViewHeight(), 50); // collapsed

    QTest::mouseClick(home->filterBtn(), Qt::LeftButton);
    EXPECT_EQ(home->searchViewHeight(), 115);
    EXPECT_EQ(home->filterCollectionViewHeight(), 100);
    EXPECT_FALSE(home->filterCollectionView()->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([this] { return widgetOpacity(home->filterNoView()) == 0; }));

    receive({ kTwelve }); // new names collapse the bar again
    EXPECT_EQ(home->filterRowCount(), 2);
    EXPECT_EQ(home->searchViewHeight(), 50);
    ASSERT_TRUE(QTest::qWaitFor([this] { return widgetOpacity(home->filterNoView()) == 1; }));
    QTest::mouseClick(home->filterBtn(), Qt::LeftButton);
    EXPECT_EQ(home->searchViewHeight(), 155);
    EXPECT_EQ(home->filterCollectionViewHeight(), 140);
    EXPECT_EQ(home->filterNoLbl()->text(), QStringLiteral("2"));
}

TEST_F(SearchTest, DeletingChipsKeepsTheBarOpenUntilTheLastOneRestoresIt)
{
    showHome(kCatalog);
    // Chips start at item 1, so with Bag and Cinema the list holds three items and item 1 is Bag.
    // After that deletion, item 1 is Cinema.
    receive({ "Bag", "Cinema" });
    QTest::mouseClick(home->filterBtn(), Qt::LeftButton);
    ASSERT_EQ(home->filterCollectionView()->numberOfItems(), 3);

    auto deleteChip = [this](int item) {
        auto* chip = qobject_cast<FilterCell*>(home->filterCollectionView()->cellForItem(item));
        ASSERT_NE(chip, nullptr);
        QTest::mouseClick(chip->deleteBtn(), Qt::LeftButton);
        drainEvents();
    };
    deleteChip(1);
    EXPECT_EQ(home->filter, QStringList { "Cinema" });
    EXPECT_EQ(home->mainData, home->filter);
    // Deleting one of several chips leaves the bar expanded and deleteFilter cleared. The grid
    // narrows to the one remaining category.
    EXPECT_TRUE(home->showFilters);
    EXPECT_FALSE(home->deleteFilter);
    EXPECT_FALSE(home->filterCollectionView()->isHidden());
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 1);

    deleteChip(1);
    EXPECT_TRUE(home->filter.isEmpty());
    // Deleting the last chip hides the bar, its line, the button and the badge. The heights go
    // back to 50 and 0, and the grid lists all four categories again.
    EXPECT_TRUE(home->filterCollectionView()->isHidden());
    EXPECT_TRUE(home->filterAboveLineView()->isHidden());
    EXPECT_TRUE(home->filterBtn()->isHidden());
    EXPECT_TRUE(home->filterNoView()->isHidden());
    EXPECT_EQ(home->searchViewHeight(), 50);
    EXPECT_EQ(home->filterCollectionViewHeight(), 0);
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 4);

    home->removeFilter(5); // outside the list: nothing happens
    EXPECT_TRUE(home->filter.isEmpty());
}

TEST_F(SearchTest, NamesArriveOnlyAsAListOfText)
{
    showHome(kCatalog);
    // Neither a single string under selectedFilters nor a post with no user info adds a chip: home
    // takes names only from a list of strings.
    NotificationCenter::defaultCenter().post(QString(NotificationName::hideSearchTemplate),
        { { QString(NotificationKey::selectedFilters), QStringLiteral("Bag") } });
    NotificationCenter::defaultCenter().post(QString(NotificationName::hideSearchTemplate), {});
    drainEvents();
    EXPECT_TRUE(home->filter.isEmpty());
}

TEST_F(SearchTest, TheSuggestionListKeepsClearOfTheKeyboard)
{
    showHome(kCatalog);
    openPanel();
    // The keyboard frame covers y 600 to 900 of the 900-high window. The test expects the list's
    // bottom offset to become 220 and its bottom edge to sit exactly 220 above the panel's bottom.
    Keyboard::show(QRectF(0, 600, 340, 300));
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel->suggestionCollectionViewBottom() == 220; }));
    const int listBottom = panel->suggestionCollectionView()->geometry().bottom() + 1;
    EXPECT_EQ(listBottom, panel->view()->height() - 220);

    // A didShow post with no frame in its user info leaves the offset as it was. Hiding the
    // keyboard brings it back to 0.
    NotificationCenter::defaultCenter().post(QString(Keyboard::didShowNotification), {});
    drainEvents();
    EXPECT_EQ(panel->suggestionCollectionViewBottom(), 220); // no frame: nothing changes

    Keyboard::hide();
    ASSERT_TRUE(QTest::qWaitFor([this] { return panel->suggestionCollectionViewBottom() == 0; }));
}
TEST_F(SearchTest, TheFadedBadgeLetsClicksThroughToTheFilterButton)
{
    showHome(kCatalog);
    receive({ "Bag" });
    QTest::mouseClick(home->filterBtn(), Qt::LeftButton);
    ASSERT_TRUE(home->showFilters);
    ASSERT_TRUE(QTest::qWaitFor([this] { return widgetOpacity(home->filterNoView()) == 0; }));

    // The top-right quarter of the button, where the unseen badge lies.
    QPushButton* button = home->filterBtn();
    // The point three quarters across and a quarter down the filter button is mapped into the
    // search bar's coordinates, the frame the badge's geometry is in. This confirms the badge lies
    // over that point.
    const QPoint quarter(button->width() * 3 / 4, button->height() / 4);
    const QPoint inBar = button->mapTo(home->searchView(), quarter);
    ASSERT_TRUE(home->filterNoView()->geometry().contains(inBar));
    QTest::mouseClick(
        window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window.get(), quarter));
    drainEvents();
    // At opacity 0 the click reaches the button beneath and collapses the bar instead of opening
    // the panel.
    EXPECT_FALSE(home->showFilters) << "the click collapsed the bar";
    EXPECT_TRUE(home->searchContainerView()->isHidden()) << "the panel stayed closed";

    // Seen again, the badge takes its clicks again: it opens the panel.
    ASSERT_TRUE(QTest::qWaitFor([this] { return widgetOpacity(home->filterNoView()) == 1; }));
    QTest::mouseClick(
        window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window.get(), quarter));
    EXPECT_TRUE(QTest::qWaitFor([this] { return home->searchContainerView()->isVisible(); }));
}

TEST_F(SearchTest, TheBadgeIsRound)
{
    showHome(kCatalog);
    receive({ "Bag" });
    QWidget* badge = home->filterNoView();
    // A radius of half the height, together with clipping, makes the badge a circle. A point 6 px
    // left of its centre shows the accent colour, while the pixel just inside the top-left corner
    // falls outside the circle and does not.
    EXPECT_EQ(cornerRadius(badge), badge->height() / 2.0);
    EXPECT_TRUE(masksToBounds(badge));
    const QImage bar = home->searchView()->grab().toImage();
    const QPoint centre = badge->geometry().center();
    const QPoint corner = badge->geometry().topLeft() + QPoint(1, 1);
    EXPECT_EQ(bar.pixelColor(centre + QPoint(-6, 0)), WidgetStyle::accent()) << "the badge";
    EXPECT_NE(bar.pixelColor(corner), WidgetStyle::accent()) << "its corner is cut away";
}

TEST_F(SearchTest, ReopeningThePanelWhileItSlidesOutKeepsItOpen)
{
    showHome(kCatalog);
    openPanel();
    NotificationCenter::defaultCenter().post(QString(NotificationName::hideSearchTemplate),
        { { QString(NotificationKey::selectedFilters), QStringList() } });
    // The reopen comes while the slide-out from the post is still running. The test expects that
    // ending the slide-out does not then hide the panel or move it from y 0.
    home->showSearch(); // before the slide-out has ended
    drainEvents();
    EXPECT_TRUE(home->searchContainerView()->isVisible());
    EXPECT_EQ(home->searchContainerView()->y(), 0);
}

} // namespace
