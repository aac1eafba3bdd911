/*
 * Tests SeeAllVC, which lists one category's templates under a scrolling strip of category tabs.
 * The catalogue has twelve categories of two templates each plus "Gaming" twice, with 4 and then 9
 * templates, and a featured list holding "Featured". DownloadVC is registered as a DownloadStandIn
 * that records its inputs. The tests cover an unknown name, the duplicate, tapping a template,
 * switching tabs, featured mode and the back button.
 */
#include "browse/categorycell.h"
#include "browse/seeallvc.h"
#include "browse/templateinnercell.h"
#include "browsetestsupport.h"
#include "model/userdefaultsmanager.h"
#include "platform/ui/collectionview.h"
#include "support/logcapture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {
class SeeAllTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        screens.add<DownloadStandIn>(QStringLiteral("DownloadVC"));
        // Many tabs, so that the strip has to scroll to reach the last ones.
        QList<std::pair<QString, qint64>> categories;
        for (int i = 0; i < 12; ++i)
            categories.append({ QStringLiteral("Category%1").arg(i), 2 });
        // Together with Category0 to Category11 this makes 14 tabs, with the two Gaming tabs at
        // indices 12 and 13.
        categories.append({ QStringLiteral("Gaming"), 4 });
        categories.append({ QStringLiteral("Gaming"), 9 });
        GlobalVariableManager::shared().templateData = catalogOf(categories, { "Featured" });
    }

    SeeAllVC* open(const QString& selected, bool isFeatured = false)
    {
        auto screen = std::make_unique<SeeAllVC>();
        // The inputs are set before the screen is shown, as whether it is featured and the name to
        // select.
        screen->setInputs({ isFeatured, selected });
        seeAll = show(std::move(screen));
        drainEvents(); // the strip scrolls to the selection after the first pass
        return seeAll;
    }

    // This collects the index of every CategoryCell drawn as selected, so a test can see that more
    // than one tab is styled at once.
    [[nodiscard]] QList<int> selectedTabs() const
    {
        QList<int> found;
        CollectionView* strip = seeAll->categoryCollectionView();
        for (int i = 0; i < strip->numberOfItems(); ++i) {
            auto* tab = qobject_cast<CategoryCell*>(strip->cellForItem(i));
            if (tab && tab->isSelectedTab())
                found << i;
        }
        return found;
    }

    SeeAllVC* seeAll = nullptr;
};

TEST_F(SeeAllTest, AnUnknownNameGivesNoSelectedTabAnEmptyGridAndNoScroll)
{
    open(QStringLiteral("Nature"));
    // An unknown name still fills the strip with all 14 tabs, selects none, leaves the offset at 0
    // and shows the name itself as the title.
    EXPECT_EQ(seeAll->templateCount(), 0);
    EXPECT_EQ(seeAll->templateCollectionView()->numberOfItems(), 0);
    EXPECT_EQ(seeAll->categoryCollectionView()->numberOfItems(), 14);
    EXPECT_TRUE(selectedTabs().isEmpty());
    EXPECT_EQ(seeAll->categoryCollectionView()->contentOffset().x(), 0);
    EXPECT_EQ(seeAll->categoryNameLbl()->text(), QStringLiteral("Nature"));
}

TEST_F(SeeAllTest, ADuplicateNameUsesTheFirstEntryAndStylesBothTabs)
{
    open(QStringLiteral("Gaming"));
    // Only the first Gaming entry's count of 4 is used. Both tabs are styled, though, because they
    // match by name. The strip scrolls after the first pass, hence the wait.
    EXPECT_EQ(seeAll->templateCount(), 4);
    EXPECT_EQ(selectedTabs(), (QList<int> { 12, 13 }));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return seeAll->categoryCollectionView()->contentOffset().x() > 0; }));
}

TEST_F(SeeAllTest, ATemplateTapOpensItemPlusOneOfTheShownCategory)
{
    open(QStringLiteral("Gaming"));
    auto* first =
        qobject_cast<TemplateInnerCell*>(seeAll->templateCollectionView()->cellForItem(0));
    ASSERT_NE(first, nullptr);
    // Thumbnails are numbered from 1, so item 0 shows thumbnail 1, with slashes in the object path
    // escaped as %2F.
    EXPECT_TRUE(first->thumbnailUrl()
                    .toString(QUrl::FullyEncoded)
                    .contains(QStringLiteral("/o/v1%2Ftemplates%2FGaming%2Fthumbnails%2F1.png?")));

    LogCapture log;
    QTest::mouseClick(seeAll->templateCollectionView()->cellForItem(2), Qt::LeftButton);
    drainEvents();
    // Tapping item 2 logs the category and then "3", the item index plus one. It stores the same
    // pair in the shared globals and presents the download screen with isPrompt false.
    EXPECT_EQ(log.lines().mid(0, 2), (QStringList { "Gaming", "3" }));
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateName, QStringLiteral("Gaming"));
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateNo, 3);
    EXPECT_FALSE(VCRoutes::shared().isPrompt);
    auto* download = dynamic_cast<DownloadStandIn*>(presented());
    ASSERT_NE(download, nullptr);
    EXPECT_FALSE(download->received->isPrompt);
}

TEST_F(SeeAllTest, ATabSwitchesTheCategoryInPlace)
{
    open(QStringLiteral("Gaming"));
    // Tapping tab 0 switches the selected name, the title and the grid in place, and leaves only
    // that tab styled.
    QTest::mouseClick(seeAll->categoryCollectionView()->cellForItem(0), Qt::LeftButton);
    EXPECT_EQ(seeAll->selected, QStringLiteral("Category0"));
    EXPECT_EQ(seeAll->categoryNameLbl()->text(), QStringLiteral("Category0"));
    EXPECT_EQ(seeAll->templateCollectionView()->numberOfItems(), 2);
    EXPECT_EQ(selectedTabs(), QList<int> { 0 });
}

TEST_F(SeeAllTest, FeaturedTabsListTheFeaturedEntries)
{
    // In featured mode the strip holds a single tab, and the grid lists three templates.
    open(QStringLiteral("Featured"), true);
    EXPECT_EQ(seeAll->categoryCollectionView()->numberOfItems(), 1);
    EXPECT_EQ(seeAll->templateCount(), 3);
}

TEST_F(SeeAllTest, TheBackButtonPopsTheScreen)
{
    auto root = std::make_unique<PlainScreen>();
    PlainScreen* home = show(std::move(root));
    auto screen = std::make_unique<SeeAllVC>();
    screen->setInputs({ false, QStringLiteral("Gaming") });
    SeeAllVC* pushed = screen.get();
    // The screen is pushed onto the navigation stack above a PlainScreen root, so the back button
    // has somewhere to pop to.
    nav->push(std::move(screen), Animated::No);
    drainEvents();
    ASSERT_EQ(nav->topViewController(), pushed);
    QTest::mouseClick(pushed->backBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nav->topViewController() == home; }));
}
} // namespace
