/*
 * Checks the sticker catalogue rules first through tables (filtering, clamping stated counts, tab
 * widths), then drives the grid screen and a category's screen against a local StickerCloud. Each
 * screen test resets routes, registers the editor screens, serves kCatalog's pictures and shows a
 * StickerEditor as the window's root. The StickerEditor records every URL it is handed. Tests that
 * need a particular catalogue store its text before opening the tool; the one that stores none
 * sees nine categories. The last tests check the order of dismissal and notification when a
 * sticker is picked, and that malformed notifications and plain closing add nothing.
 */
#include "app/routetestscreens.h"
#include "editor/editorscreens.h"
#include "editor/innerstickercell.h"
#include "editor/mainstickercell.h"
#include "editor/selectedstickervc.h"
#include "editor/stickercatalog.h"
#include "editor/stickercloud.h"
#include "editor/stickerdelegate.h"
#include "editor/stickertypecell.h"
#include "editor/stickervc.h"
#include "model/userdefaultsmanager.h"
#include "platform/imageloader.h"
#include "platform/notificationcenter.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/window.h"
#include "ui/appconstants.h"
#include "ui/imagewidget.h"
#include "ui/vcroutes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {
using Entry = StickerCloud::Entry;

// Four categories. "Food & Drink" carries a space and an ampersand through the path escaping. Only
// these are served, so other categories' pictures return nothing.
const QList<Entry> kCatalog { { QStringLiteral("Animals"), 15 },
    { QStringLiteral("Baby"), 6 },
    { QStringLiteral("Food & Drink"), 3 },
    { QStringLiteral("Celebration"), 12 } };

// The editor as the sticker tool sees it: a screen that takes stickers and records, for every
// sticker, whether the sticker screens were already gone.
class StickerEditor final : public ViewController, public StickerDelegate
{
public:
    // Records the URL and whether the tool had already been dismissed at that moment.
    void addSticker(const QUrl& url) override
    {
        added << url;
        toolGoneAtAdd = presentedViewController() == nullptr;
    }
    QList<QUrl> added;
    bool toolGoneAtAdd = false;
};

// Builds the parsed catalogue directly. A missing count becomes 0, as JSON without "totalCatCount"
// would. It never returns nullopt.
std::optional<ToolsData> catalog(const QList<Entry>& entries, std::optional<qint64> totalCount)
{
    ToolsData data;
    data.totalCount = totalCount.value_or(0);
    for (const Entry& entry : entries)
        data.allCategory.append(Category { entry.name, entry.name.toLower(), entry.total });
    return data;
}

QStringList names(const QList<Category>& categories)
{
    QStringList result;
    for (const Category& category : categories)
        result << category.name;
    return result;
}
} // namespace

// --- What the screens show of the catalogue

struct FilterCase
{
    const char* name;
    QString text;
    QStringList expected;
};

// A failing row prints as its name.
void PrintTo(const FilterCase& c, std::ostream* out)
{
    *out << c.name;
}

class StickerFilterTest : public ::testing::TestWithParam<FilterCase>
{ };

// Matching ignores case and finds text anywhere in the name: "b" hits the inner b of
// "Celebration". The order stays that of the catalogue, and empty text keeps all four.
TEST_P(StickerFilterTest, NamesContainingTheTextInCatalogueOrder)
{
    EXPECT_EQ(names(StickerCatalog::filterCategories(catalog(kCatalog, 4), GetParam().text)),
        GetParam().expected);
}

// Each row's name becomes its test name, so names use underscores.
INSTANTIATE_TEST_SUITE_P(Search,
    StickerFilterTest,
    ::testing::Values(FilterCase { "upper_case", "ANI", { "Animals" } },
        FilterCase { "inner_text", "b", { "Baby", "Celebration" } },
        FilterCase { "ampersand_and_blank", "d & d", { "Food & Drink" } },
        FilterCase { "nothing_matches", "zebra", {} },
        FilterCase {
            "empty_text_is_everything", "", { "Animals", "Baby", "Food & Drink", "Celebration" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StickerCatalogTest, WithoutCatalogueEverythingIsEmpty)
{
    // A missing catalogue gives an empty list, zero counts and no index.
    EXPECT_TRUE(StickerCatalog::filterCategories(std::nullopt, "a").isEmpty());
    EXPECT_EQ(StickerCatalog::categoryCount(std::nullopt), 0);
    EXPECT_EQ(StickerCatalog::stickerCount(std::nullopt), 0);
    EXPECT_EQ(StickerCatalog::indexOfCategory(std::nullopt, "Animals"), std::nullopt);
}

struct CountCase
{
    const char* name;
    qint64 stated;
    int categories; // in the list
    int expectedCategories;
    int expectedStickers; // when `stated` is a category's total
};

// A failing row prints as its name.
void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.name;
}

class StickerCountTest : public ::testing::TestWithParam<CountCase>
{ };

// The category count is the stated count held between 0 and the list length, and at most 500. The
// sticker count is the stated total held to 0 to 500. For example, "above_the_list" states 7 with
// 3 listed, giving 3 categories and 7 stickers.
TEST_P(StickerCountTest, CloudCountsAreClampedBeforeTheySizeAList)
{
    const CountCase& c = GetParam();
    QList<Entry> entries;
    // Names C0, C1 and so on, one sticker each; only the list's length matters here.
    for (int i = 0; i < c.categories; ++i)
        entries.append({ QStringLiteral("C%1").arg(i), 1 });
    EXPECT_EQ(StickerCatalog::categoryCount(catalog(entries, c.stated)), c.expectedCategories);
    EXPECT_EQ(StickerCatalog::stickerCount(Category { "C", "c", c.stated }), c.expectedStickers);
}

INSTANTIATE_TEST_SUITE_P(Counts,
    StickerCountTest,
    ::testing::Values(CountCase { "below_the_list", 2, 3, 2, 2 },
        CountCase { "above_the_list", 7, 3, 3, 7 },
        CountCase { "missing_count", 0, 3, 0, 0 },
        CountCase { "negative", -4, 3, 0, 0 },
        CountCase { "at_the_limit", 500, 600, 500, 500 },
        CountCase { "above_the_limit", 501, 600, 500, 500 },
        CountCase { "huge", 4'000'000'000'000LL, 600, 500, 500 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StickerCatalogTest, TabWidthIsEightPointsPerCharacterPlusEight)
{
    // "Animals" has 7 characters: 7 x 8 + 8 = 64. An empty name gives 8.
    EXPECT_EQ(StickerCatalog::tabWidth(QStringLiteral("Animals")), 64);
    EXPECT_EQ(StickerCatalog::tabWidth(QString()), 8);
    // A letter with a combining accent, and an emoji, count as one character each.
    EXPECT_EQ(StickerCatalog::tabWidth(QStringLiteral("Cafe\u0301 \U0001F600")), 56);
}

// --- The two screens

class StickerToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Routes are reset and the editor screens registered again for every test.
        VCRoutes::resetForTests();
        registerEditorScreens();
        // The cloud is made before the window, so the storage settings already point at it when
        // screens load.
        cloud = std::make_unique<StickerCloud>();
        cloud->serve(kCatalog);
        window = std::make_unique<Window>();
        editor = new StickerEditor;
        window->setRootViewController(editor);
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        // The window goes first, then pending events are drained before the next test.
        window.reset();
        drainEvents();
    }

    // Opens the grid from the editor and waits until it is on screen.
    StickerVC* openStickerTool()
    {
        VCRoutes::shared().openSticker(editor);
        // Waits until the presentation has finished, not merely begun.
        EXPECT_TRUE(QTest::qWaitFor([&] { return settled(editor->presentedViewController()); }));
        return dynamic_cast<StickerVC*>(editor->presentedViewController());
    }

    SelectedStickerVC* openCategory(StickerVC* tool, int index)
    {
        QWidget* cell = tool->stickerCollectionView()->cellForItem(index);
        EXPECT_NE(cell, nullptr);
        // Returns nullptr after recording a failure when the cell is not there.
        if (!cell)
            return nullptr;
        QTest::mouseClick(cell, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return settled(tool->presentedViewController()); }));
        return dynamic_cast<SelectedStickerVC*>(tool->presentedViewController());
    }

    static bool settled(ViewController* screen)
    {
        return screen && screen->hasAppeared() && !screen->isBeingPresented();
    }

    static QStringList cellUrls(CollectionView* grid)
    {
        QStringList urls;
        for (int i = 0; i < grid->numberOfItems(); ++i) {
            auto* cell = qobject_cast<StickerCell*>(grid->cellForItem(i));
            // "no cell" keeps one entry per item, so a mismatch shows its position.
            urls << (cell ? QString::fromUtf8(cell->imageUrl().toEncoded())
                          : QStringLiteral("no cell"));
        }
        return urls;
    }

    // Numbers 1 to count, the same numbering the cloud serves.
    QStringList stickerUrls(const QString& category, int count) const
    {
        QStringList urls;
        for (int n = 1; n <= count; ++n)
            urls << cloud->downloadUrl(StickerCloud::stickerPath(category, n));
        return urls;
    }

    std::unique_ptr<StickerCloud> cloud;
    std::unique_ptr<Window> window;
    StickerEditor* editor = nullptr;
};

TEST_F(StickerToolTest, GridShowsEveryCategoryWithItsThumbnailAndSearchFiltersIt)
{
    StickerCloud::storeCatalog(StickerCloud::catalogJson(kCatalog, 4));
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    CollectionView* grid = tool->stickerCollectionView();
    ASSERT_EQ(grid->numberOfItems(), 4);
    EXPECT_TRUE(tool->stickernotfound()->isHidden());
    auto* first = qobject_cast<MainStickerCell*>(grid->cellForItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title(), "Animals");
    EXPECT_EQ(QString::fromUtf8(first->imageUrl().toEncoded()),
        cloud->downloadUrl(StickerCloud::thumbnailPath(QStringLiteral("Animals"))));
    // The third thumbnail URL keeps "&" as is, with spaces as %20.
    EXPECT_EQ(cellUrls(grid).at(2).toStdString(),
        cloud->downloadUrl("stickers%2Fthumbnail%2FFood%20&%20Drink.png").toStdString());
    // The thumbnails arrive from the cloud.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->img()->image().isNull(); }));
    // Square cells, three to a row.
    EXPECT_NEAR(grid->frameForItem(0).width(), grid->viewport()->width() / 3.0 - 8, 0.01);
    EXPECT_EQ(grid->frameForItem(0).width(), grid->frameForItem(0).height());

    // Setting the text filters at once; clearing it restores all four and hides the not-found
    // label.
    tool->searchTxtField()->setText(QStringLiteral("ANI"));
    EXPECT_TRUE(tool->isSearching);
    ASSERT_EQ(grid->numberOfItems(), 1);
    EXPECT_EQ(qobject_cast<MainStickerCell*>(grid->cellForItem(0))->title(), "Animals");

    tool->searchTxtField()->setText(QStringLiteral("nothing like it"));
    EXPECT_EQ(grid->numberOfItems(), 0);
    EXPECT_FALSE(tool->stickernotfound()->isHidden());

    tool->searchTxtField()->clear();
    EXPECT_FALSE(tool->isSearching);
    EXPECT_EQ(grid->numberOfItems(), 4);
    EXPECT_TRUE(tool->stickernotfound()->isHidden());
}

TEST_F(StickerToolTest, StatedCountAboveTheListShowsOnlyTheCategoriesThatExist)
{
    // A stated 40 with four listed shows four cells and four tabs.
    StickerCloud::storeCatalog(StickerCloud::catalogJson(kCatalog, 40));
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->stickerCollectionView()->numberOfItems(), 4);
    SelectedStickerVC* category = openCategory(tool, 3);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->typeCollectionView()->numberOfItems(), 4);
}

TEST_F(StickerToolTest, BrokenCatalogueShowsTheNotFoundLabel)
{
    // Valid JSON but an array, not an object, so no catalogue is kept.
    StickerCloud::storeCatalog("[1, 2]");
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->stickerData.has_value());
    EXPECT_EQ(tool->stickerCollectionView()->numberOfItems(), 0);
    EXPECT_FALSE(tool->stickernotfound()->isHidden());
}

TEST_F(StickerToolTest, CategoryScreenSelectsAndCentresItsTabAndShowsItsStickers)
{
    // The built-in catalogue: nine categories, a strip wider than the screen.
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    SelectedStickerVC* category = openCategory(tool, 5); // "Business", 5 stickers
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->stickerName()->text(), "Business");

    CollectionView* tabs = category->typeCollectionView();
    ASSERT_EQ(tabs->numberOfItems(), 9);
    for (int i = 0; i < tabs->numberOfItems(); ++i) {
        SCOPED_TRACE(i);
        auto* tab = qobject_cast<StickerTypeCell*>(tabs->cellForItem(i));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->isCurrent(), i == 5);
    }
    // "Business" has 8 characters: 8 x 8 + 8.
    EXPECT_EQ(tabs->frameForItem(5).width(), 8 * 8 + 8);
    const QRectF current = tabs->frameForItem(5);
    // Waits until the current tab's middle lies within a point of the strip's middle.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QRectF shown = tabs->frameForItem(5);
        return std::abs(shown.center().x() - tabs->viewport()->width() / 2.0) < 1.0;
    })) << current.x();
    EXPECT_EQ(cellUrls(category->stickerCollectionView()), stickerUrls("Business", 5));
    // This cloud has no "Business" pictures: the cells keep their empty placeholder.
    const QUrl missing(stickerUrls("Business", 5).first());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ImageLoader::shared().isLoading(missing); }));
    // The missing picture was still requested at least once.
    EXPECT_GE(cloud->server().requestCount(
                  StickerCloud::stickerPath("Business", 1).prepend("/v0/b/B/o/")),
        1);
    EXPECT_TRUE(qobject_cast<StickerCell*>(category->stickerCollectionView()->cellForItem(0))
                    ->img()
                    ->image()
                    .isNull());

    // Another tab: its 6 stickers, pictures 1 to 6 of its folder.
    QTest::mouseClick(tabs->cellForItem(3), Qt::LeftButton);
    EXPECT_EQ(category->selectedStickerName, "Baby");
    EXPECT_EQ(category->stickerName()->text(), "Baby");
    EXPECT_TRUE(qobject_cast<StickerTypeCell*>(tabs->cellForItem(3))->isCurrent());
    EXPECT_FALSE(qobject_cast<StickerTypeCell*>(tabs->cellForItem(5))->isCurrent());
    EXPECT_EQ(cellUrls(category->stickerCollectionView()), stickerUrls("Baby", 6));
}

TEST_F(StickerToolTest, SearchPickInACatalogueWithoutCategoryCountOpensWithoutTabs)
{
    // Without "totalCatCount" the count is 0, so the grid is empty until a search fills it.
    StickerCloud::storeCatalog(StickerCloud::catalogJson(kCatalog, std::nullopt));
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->stickerCollectionView()->numberOfItems(), 0);
    tool->searchTxtField()->setText(QStringLiteral("cele"));
    // After searching "cele", cell 0 is "Celebration". Its screen has no tabs but all 12 stickers.
    SelectedStickerVC* category = openCategory(tool, 0);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->typeCollectionView()->numberOfItems(), 0);
    EXPECT_EQ(cellUrls(category->stickerCollectionView()), stickerUrls("Celebration", 12));
}

TEST_F(StickerToolTest, TappingAStickerClosesBothScreensInOrderThenHandsOverItsUrl)
{
    StickerCloud::storeCatalog(StickerCloud::catalogJson(kCatalog, 4));
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    // QPointer turns null once the category screen is deleted, which the end checks.
    QPointer<SelectedStickerVC> category = openCategory(tool, 1);
    ASSERT_NE(category, nullptr);

    QObject observer;
    QList<QUrl> posted;
    bool categoryGoneAtPost = false;
    bool toolShownAtPost = false;
    // Captures the state at the moment of posting: the category screen must be gone while the tool
    // is still shown.
    NotificationCenter::defaultCenter().addObserver(&observer,
        NotificationName::stickerSelected,
        [&](const NotificationCenter::UserInfo& info) {
            posted << info.value(NotificationKey::url).toUrl();
            categoryGoneAtPost = tool->presentedViewController() == nullptr;
            toolShownAtPost = editor->presentedViewController() == tool;
        });
    // Cell 2 of "Baby" is its third sticker.
    QTest::mouseClick(category->stickerCollectionView()->cellForItem(2), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->added.isEmpty(); }));
    drainEvents();

    const QUrl expected(cloud->downloadUrl(StickerCloud::stickerPath("Baby", 3)));
    EXPECT_EQ(posted, QList<QUrl> { expected });
    EXPECT_TRUE(categoryGoneAtPost);
    EXPECT_TRUE(toolShownAtPost);
    EXPECT_EQ(editor->added, QList<QUrl> { expected });
    // The editor is handed the URL only after the tool is dismissed too.
    EXPECT_TRUE(editor->toolGoneAtAdd);
    EXPECT_EQ(editor->presentedViewController(), nullptr);
    EXPECT_TRUE(category.isNull());
}

TEST_F(StickerToolTest, NotificationWithoutUrlIsIgnored)
{
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    // No URL key, the URL under another key, and the URL as text instead of a QUrl: the tool must
    // ignore all three.
    const QList<NotificationCenter::UserInfo> ignored {
        {},
        { { QStringLiteral("other"), QVariant::fromValue(QUrl("http://127.0.0.1/x.png")) } },
        { { NotificationKey::url, QStringLiteral("http://127.0.0.1/x.png") } }, // text, not a URL
    };
    for (const NotificationCenter::UserInfo& info : ignored)
        NotificationCenter::defaultCenter().post(NotificationName::stickerSelected, info);
    drainEvents();
    EXPECT_EQ(editor->presentedViewController(), tool);
    EXPECT_TRUE(editor->added.isEmpty());
}

TEST_F(StickerToolTest, ClosingEitherScreenWithItsButtonAddsNothing)
{
    StickerCloud::storeCatalog(StickerCloud::catalogJson(kCatalog, 4));
    StickerVC* tool = openStickerTool();
    ASSERT_NE(tool, nullptr);
    SelectedStickerVC* category = openCategory(tool, 0);
    ASSERT_NE(category, nullptr);
    // The category's back button, then the tool's down button, each closes one screen.
    QTest::mouseClick(category->backBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->presentedViewController() == nullptr; }));
    QTest::mouseClick(tool->downBtn(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->presentedViewController() == nullptr; }));
    drainEvents();
    EXPECT_TRUE(editor->added.isEmpty());
}
