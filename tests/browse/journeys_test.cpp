// The three ways from the templates tab to the editor, through the tab shell, the router and
// the real screens, against a small catalogue on a local cloud.
#include "app/customtabbarcontroller.h"
#include "browse/browsescreens.h"
#include "browse/customprojectcell.h"
#include "browse/homevc.h"
#include "browse/newprojectvc.h"
#include "browse/templateinnercell.h"
#include "browse/templatemaincell.h"
#include "browsetestsupport.h"
#include "editor/editorscreens.h"
#include "editor/editvc.h"
#include "platform/ui/collectionview.h"
#include "platform/view/imageview.h"
#include "services/imagegenerator.h"
#include "support/logcapture.h"
#include "ui/imagewidget.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPushButton>

namespace {
// A single 1280 by 720 frame holding one rectangle with an image fill. It is served as the JSON
// for every template, so the width checks below expect 1280.
const QByteArray kDesign = R"({"type":"FRAME","width":1280,"height":720,"children":[
    {"type":"RECTANGLE","width":1280,"height":720,
     "fills":[{"type":"IMAGE","src":"images/bg.png"}]}]})";

// Encodes a 320 by 180 image filled with one colour as PNG bytes. The two templates get different
// colours: dark cyan for 1 and dark magenta for 2.
QByteArray thumbnailPng(const QColor& colour)
{
    QImage image(320, 180, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class JourneyTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        registerBrowseScreens();
        screens.add<EditorStandIn>(QStringLiteral("EditVC"));
        storeCatalog(catalogOf({ { "Gaming", 2 } }));
        for (int n = 1; n <= 2; ++n) {
            const QByteArray object = "/v0/b/bucket/o/v1%2Ftemplates%2FGaming%2F";
            cloud.route("GET",
                object + "thumbnails%2F" + QByteArray::number(n) + ".png",
                ScriptedResponse::text(thumbnailPng(n == 1 ? Qt::darkCyan : Qt::darkMagenta)));
            cloud.route("GET",
                object + "jsons%2F" + QByteArray::number(n) + ".json",
                ScriptedResponse::json(kDesign));
        }
        // Points the image generator at the local cloud. Its POST route returns a fixed URL, which
        // the prompt test expects as the first image source.
        ImageGenerator::shared().apiURL = cloud.url("/api-premium").toString();
        cloud.route("POST",
            "/api-premium",
            ScriptedResponse::json(R"({"url":"https://images.example/made/1.png"})"));

        // drainEvents runs after setRootTabBar so the tab shell and home screen exist before
        // findChild looks for them. A failed ASSERT_NE here stops the test before its body runs.
        window = std::make_unique<Window>();
        window->resize(430, 932);
        window->show();
        VCRoutes::shared().setRootTabBar();
        drainEvents();
        home = window->findChild<HomeVC*>();
        ASSERT_NE(home, nullptr);
        shell = window->findChild<CustomTabBarController*>();
        ASSERT_NE(shell, nullptr);
    }

    // The stand-in has no meta-object of its own, so it is found by its C++ type.
    [[nodiscard]] EditorStandIn* editor() const
    {
        // Returns the first child screen that casts to EditorStandIn, or nullptr if none does.
        for (ViewController* screen : window->findChildren<ViewController*>()) {
            if (auto* found = dynamic_cast<EditorStandIn*>(screen))
                return found;
        }
        return nullptr;
    }

    // Waits, with qWaitFor's default timeout, until every TemplateInnerCell holds a non-null
    // image, and only then tears the base down. With no cells the wait succeeds at once.
    void TearDown() override
    {
        // The served thumbnails land before the cloud goes.
        const bool loaded = QTest::qWaitFor([this] {
            for (TemplateInnerCell* cell : window->findChildren<TemplateInnerCell*>()) {
                if (cell->img()->image().isNull())
                    return false;
            }
            return true;
        });
        EXPECT_TRUE(loaded);
        ScreenTest::TearDown();
    }

    [[nodiscard]] bool editorOpened() const
    {
        return QTest::qWaitFor([this] { return editor() && editor()->hasAppeared(); }, 10'000);
    }

    HomeVC* home = nullptr;
    CustomTabBarController* shell = nullptr;
};

// Clicks the second cell (index 1) only after its thumbnail has loaded. It expects the width taken
// from kDesign, a stored template, exactly one fetch of 2.json and no toasts.
TEST_F(JourneyTest, ATemplateDownloadsOnceAndOpensInTheEditor)
{
    auto* row = home->view()->findChild<TemplateMainCell*>(QStringLiteral("row_Gaming"));
    ASSERT_NE(row, nullptr);
    auto* second = qobject_cast<TemplateInnerCell*>(row->collectionView()->cellForItem(1));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([second] { return !second->img()->image().isNull(); }));

    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_TRUE(editorOpened());
    EXPECT_EQ(editor()->received->templateData->templateInfo.templateWidth, 1280);
    EXPECT_TRUE(DataManager::shared().templateExists());
    EXPECT_EQ(cloud.requestCount("/v0/b/bucket/o/v1%2Ftemplates%2FGaming%2Fjsons%2F2.json"), 1);
    EXPECT_TRUE(toasts.isEmpty());
}

// Clicks generateBtn without typing anything. It expects exactly one POST to /api-premium and the
// returned URL as the record's first image source.
TEST_F(JourneyTest, APromptGeneratesAPictureAndOpensItInTheEditor)
{
    QTest::mouseClick(
        home->view()->findChild<QPushButton*>(QStringLiteral("generateBtn")), Qt::LeftButton);
    ASSERT_TRUE(editorOpened());
    const TemplateData& record = *editor()->received->templateData;
    EXPECT_EQ(
        record.images.first().imageSrc, QUrl(QStringLiteral("https://images.example/made/1.png")));
    EXPECT_EQ(cloud.requestCount("/api-premium"), 1);
}

// Tab index 1 brings up the NewProjectVC sheet, and its cell 0 is clicked. The editor must be
// presented by that sheet and receive a custom template of width 1280. At most two requests are
// allowed, and each must be a thumbnail path.
TEST_F(JourneyTest, ABlankSizeOpensTheEditorOverTheNewProjectSheet)
{
    shell->selectTab(1);
    NewProjectVC* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sheet = window->findChild<NewProjectVC*>();
        return sheet && sheet->hasAppeared();
    }));
    auto* thumbnail = qobject_cast<CustomProjectCell*>(sheet->collectionView()->cellForItem(0));
    ASSERT_NE(thumbnail, nullptr);
    QTest::mouseClick(thumbnail, Qt::LeftButton);
    ASSERT_TRUE(editorOpened());
    EXPECT_EQ(editor()->presentingViewController(), sheet);
    EXPECT_TRUE(editor()->received->isCustomTemplate);
    EXPECT_EQ(editor()->received->templateData->templateInfo.templateWidth, 1280);
    EXPECT_TRUE(cloud.requests().size() <= 2); // thumbnails only: a blank canvas needs no cloud
    for (const RecordedRequest& request : cloud.requests()) {
        EXPECT_TRUE(request.path().contains("thumbnails")) << request.path().constData();
    }
}
} // namespace

namespace {
// Runs two rounds. Each round waits until the sheet has appeared with a panel translation of 0, so
// the close button is pressed only when the panel is at rest. It then waits until the sheet is
// unloaded or no longer appeared. drainEvents lets pending events finish before the next
// selectTab.
TEST_F(JourneyTest, TheNewProjectButtonShowsTheSameSheetAgainAfterItWasClosed)
{
    for (int round = 0; round < 2; ++round) {
        shell->selectTab(1);
        NewProjectVC* sheet = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            sheet = window->findChild<NewProjectVC*>();
            return sheet && sheet->hasAppeared() && sheet->panelTranslation() == 0;
        })) << "round "
            << round;
        QTest::mouseClick(sheet->closeBtn(), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !sheet->isViewLoaded() || !sheet->hasAppeared(); }));
        drainEvents();
    }
}
} // namespace

namespace {
// The same ways, ending in the real editor.
class EditorJourneyTest : public JourneyTest
{
protected:
    void SetUp() override
    {
        JourneyTest::SetUp();
        registerEditorScreens(); // in place of the stand-in
    }

    // Returns the EditVC only once it has appeared, so waiting for a non-null result covers both
    // creation and appearance.
    [[nodiscard]] EditVC* realEditor() const
    {
        EditVC* found = window->findChild<EditVC*>();
        return found && found->hasAppeared() ? found : nullptr;
    }
};

// Clicks cell 1 of the sheet and expects a 2560 by 1440 custom template with a transparent
// background. Its background must come from a qrc URL, and the pixel at (0, 0) must have alpha 0.
// The cloud may serve only thumbnails, and no captured log line may begin with "Image load
// failed".
TEST_F(EditorJourneyTest, ABlankCanvasShowsTheBundledTransparentPictureWithoutTheCloud)
{
    LogCapture log;
    shell->selectTab(1);
    NewProjectVC* sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        sheet = window->findChild<NewProjectVC*>();
        return sheet && sheet->hasAppeared();
    }));
    QTest::mouseClick(sheet->collectionView()->cellForItem(1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return realEditor() != nullptr; }, 10'000));
    EditVC* editVC = realEditor();
    EXPECT_EQ(editVC->templateSize(), QSizeF(2560, 1440));
    EXPECT_TRUE(editVC->isCustomTemplate());
    EXPECT_TRUE(editVC->isTransparentBG());
    std::shared_ptr<ImageView> background = editVC->backgroundView();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->imageUrl().scheme(), QStringLiteral("qrc"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !background->image().isNull(); }));
    EXPECT_EQ(qAlpha(background->image().pixel(0, 0)), 0);
    for (const RecordedRequest& request : cloud.requests()) {
        EXPECT_TRUE(request.path().contains("thumbnails")) << request.target.constData();
    }
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("Image load failed"))) << qPrintable(line);
    }
}

// Clicking the first Gaming cell opens the real editor at the size taken from kDesign, 1280 by
// 720. The template must not be marked custom, and no toast may appear.
TEST_F(EditorJourneyTest, ATemplateOpensInTheRealEditorAtItsSize)
{
    auto* row = home->view()->findChild<TemplateMainCell*>(QStringLiteral("row_Gaming"));
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row->collectionView()->cellForItem(0), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return realEditor() != nullptr; }, 10'000));
    EXPECT_EQ(realEditor()->templateSize(), QSizeF(1280, 720));
    EXPECT_FALSE(realEditor()->isCustomTemplate());
    EXPECT_TRUE(toasts.isEmpty());
}
} // namespace
