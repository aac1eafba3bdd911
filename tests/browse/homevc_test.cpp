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
#include "platform/ui/collectionview.h"
#include "services/firebasemanager.h"
#include "support/logcapture.h"
#include "ui/appconstants.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>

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
        storeCatalog(catalogOf({ { "Abstract", 3 }, { "Empty", 0 }, { "Cinema", 5 } }));
    }

    HomeVC* showHome(PromptRules::IndexPicker picker = PromptRules::randomPicker())
    {
        home = show(std::make_unique<HomeVC>(std::move(picker)));
        return home;
    }

    [[nodiscard]] TemplateMainCell* row(const QString& name) const
    {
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
    EXPECT_TRUE(first->thumbnailUrl()
                    .toString(QUrl::FullyEncoded)
                    .contains(QStringLiteral("/o/v1%2Ftemplates%2FCinema%2Fthumbnails%2F1.png?")));

    QTest::mouseClick(first, Qt::LeftButton);
    drainEvents();

    const GlobalVariableManager& selection = GlobalVariableManager::shared();
    EXPECT_EQ(selection.selectedTemplateName, QStringLiteral("Cinema")); // the name, not the value
    EXPECT_EQ(selection.selectedTemplateNo, 1);
    EXPECT_FALSE(VCRoutes::shared().isPrompt);
    ASSERT_NE(download(), nullptr);
    EXPECT_FALSE(download()->received->isPrompt);
}

TEST_F(HomeTest, RowsFollowTheFilterAndATapTakesTheVisibleRow)
{
    showHome();
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 3);
    home->filter = { QStringLiteral("Cinema") };
    home->templateCollectionView()->reloadData();
    EXPECT_EQ(home->templateCollectionView()->numberOfItems(), 1);
    home->templateSelected(0, 2);
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateName, QStringLiteral("Cinema"));
    EXPECT_EQ(GlobalVariableManager::shared().selectedTemplateNo, 3);
}

TEST_F(HomeTest, AnEmptyCategoryShowsItsTitleAndSeeAllWhichOpensTheCategory)
{
    showHome();
    TemplateMainCell* empty = row(QStringLiteral("Empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->lbl()->text(), QStringLiteral("Empty"));
    EXPECT_FALSE(empty->seeAllBtn()->isHidden());
    EXPECT_EQ(empty->collectionView()->numberOfItems(), 0);

    QTest::mouseClick(empty->seeAllBtn(), Qt::LeftButton);
    drainEvents();
    auto* seeAll = dynamic_cast<SeeAllStandIn*>(nav->topViewController());
    ASSERT_NE(seeAll, nullptr);
    EXPECT_EQ(seeAll->received->selected, QStringLiteral("Empty"));
    EXPECT_FALSE(seeAll->received->isFeatured);
}

TEST_F(HomeTest, ARowsTapAfterTheScreenIsGoneDoesNothing)
{
    showHome();
    TemplateMainCell* cinema = row(QStringLiteral("Cinema"));
    ASSERT_NE(cinema, nullptr);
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
        showHome();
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
    home->promptTextView()->setPlainText(c.text);
    QTest::mouseClick(
        home->view()->findChild<QPushButton*>(QStringLiteral("generateBtn")), Qt::LeftButton);
    drainEvents();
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
    showHome([&askedCount](int count) {
        askedCount = count;
        return count - 1;
    });
    EXPECT_EQ(home->promptTextView()->toPlainText(), samplePrompts().first());

    home->clearPrompt();
    EXPECT_TRUE(home->promptTextView()->toPlainText().isEmpty());
    EXPECT_FALSE(home->promptTextViewPlaceholder()->isHidden());

    QTest::mouseClick(
        home->view()->findChild<QPushButton*>(QStringLiteral("promptChangeBtn")), Qt::LeftButton);
    EXPECT_EQ(askedCount, samplePrompts().size());
    EXPECT_EQ(home->promptTextView()->toPlainText(), samplePrompts().last());
    EXPECT_TRUE(home->promptTextViewPlaceholder()->isHidden());
}
} // namespace
