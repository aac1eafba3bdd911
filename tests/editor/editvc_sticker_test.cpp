// The sticker tool from the editor's tool bar to the new element on the canvas.
#include "editor/editorscreenfixture.h"
#include "editor/selectedstickervc.h"
#include "editor/stickercell.h"
#include "editor/stickercloud.h"
#include "editor/stickervc.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/view/imageview.h"
#include "support/imagebytes.h"
#include "ui/imagewidget.h"

#include <QFile>
#include <QTest>

// Editor fixture with a helper that walks the tap path into one sticker category.
class EditorStickerTest : public EditorScreenTest
{
protected:
    // The sticker tool from the tool bar, then the category of that cell, as the user taps them.
    static SelectedStickerVC* openCategory(EditVC& screen, int cell)
    {
        // The sticker tool's index is looked up in the editor's tool list, so the helper follows
        // whatever order that list has.
        const std::vector<EditorTools>& tools = screen.tools();
        screen.selectTool(static_cast<int>(
            std::find(tools.begin(), tools.end(), EditorTools::sticker) - tools.begin()));
        StickerVC* tool = nullptr;
        // Returns null if the sticker screen has not appeared within qWaitFor's default wait;
        // callers assert on it.
        if (!QTest::qWaitFor([&] {
                tool = dynamic_cast<StickerVC*>(screen.presentedViewController());
                return tool && tool->hasAppeared();
            }))
            return nullptr;
        // The cell index is the category's position in the catalog, for example 1 for Baby in the
        // first test.
        QTest::mouseClick(tool->stickerCollectionView()->cellForItem(cell), Qt::LeftButton);
        SelectedStickerVC* category = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            category = dynamic_cast<SelectedStickerVC*>(tool->presentedViewController());
            return category && category->hasAppeared();
        });
        return opened ? category : nullptr;
    }
};

TEST_F(EditorStickerTest, TappingAStickerAddsOneCentredSelectedElementWithOneUndoStep)
{
    StickerCloud cloud;
    // Two categories: Animals with 4 stickers and Baby with 6. Category cell 1 opens Baby, and
    // sticker cell 5 (the sixth) matches stickerPath("Baby", 6) in the URL check.
    const QList<StickerCloud::Entry> catalog { { QStringLiteral("Animals"), 4 },
        { QStringLiteral("Baby"), 6 } };
    cloud.serve(catalog);
    StickerCloud::storeCatalog(StickerCloud::catalogJson(catalog, 2));
    EditVC* screen = openEditor({ .templateData = blankTemplate(390, 600),
        .isCustomTemplate = true,
        .isTransparentBG = true });
    ASSERT_NE(screen, nullptr);
    // The undo stack is emptied, so after one undo canUndo must be false, proving the sticker
    // added exactly one step.
    UndoRedoManager::shared().undoManager().removeAllActions();
    const auto before = screen->editorView()->subviews();

    SelectedStickerVC* category = openCategory(*screen, 1);
    ASSERT_NE(category, nullptr);
    QTest::mouseClick(category->stickerCollectionView()->cellForItem(5), Qt::LeftButton);
    // Both conditions are required: the tool screens have closed and exactly one layer was added.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return screen->presentedViewController() == nullptr
            && screen->editorView()->subviews().size() == before.size() + 1;
    }));
    endEvent();
    settle();

    auto sticker = std::dynamic_pointer_cast<StickerView>(screen->editorView()->subviews().back());
    ASSERT_NE(sticker, nullptr);
    const QSizeF canvas = screen->editorView()->frame().size();
    // A 150 by 150 frame centred on the canvas; on a 390 by 600 canvas this would be (120, 225,
    // 150, 150).
    EXPECT_EQ(sticker->frame(),
        QRectF((canvas.width() - 150) / 2, (canvas.height() - 150) / 2, 150, 150));
    EXPECT_TRUE(sticker->showEditingHandlers());
    auto picture = std::dynamic_pointer_cast<ImageView>(sticker->contentView());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(QString::fromUtf8(picture->imageUrl().toEncoded()),
        cloud.downloadUrl(StickerCloud::stickerPath(QStringLiteral("Baby"), 6)));
    // The picture loads from its URL after the element exists, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picture->image().isNull(); }));

    UndoManager& undo = UndoRedoManager::shared().undoManager();
    ASSERT_TRUE(undo.canUndo());
    undo.undo();
    EXPECT_EQ(screen->editorView()->subviews(), before);
    EXPECT_FALSE(undo.canUndo());
}

// The canvas draws and exports a sticker at the template's size: a sticker far larger than that
// comes decoded to cover the export, neither whole nor at the size of the cell it was chosen
// in, which gets a picture of its own size.
TEST_F(EditorStickerTest, ALargeStickerIsDecodedToCoverTheExportAndItsCellToCoverTheCell)
{
    StickerCloud cloud;
    const QList<StickerCloud::Entry> catalog { { QStringLiteral("Baby"), 3 } };
    cloud.serve(catalog);
    StickerCloud::storeCatalog(StickerCloud::catalogJson(catalog, 1));
    ScriptedResponse large;
    large.headers.push_back({ "Content-Type", "image/png" });
    // Sticker 2 of Baby is routed to a 3000-pixel PNG, so category cell 1 shows that large
    // picture.
    large.body = imageBytes(StickerCloud::drawSticker(1, Qt::darkMagenta, 3000));
    cloud.server().route("GET", "/v0/b/B/o/" + StickerCloud::stickerPath("Baby", 2), large);
    EditVC* screen = openEditor({ .templateData = blankTemplate(1280, 720),
        .isCustomTemplate = true,
        .isTransparentBG = true });
    ASSERT_NE(screen, nullptr);

    SelectedStickerVC* category = openCategory(*screen, 0);
    ASSERT_NE(category, nullptr);
    auto* cell = qobject_cast<StickerCell*>(category->stickerCollectionView()->cellForItem(1));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cell->img()->image().isNull(); }));
    // The cell's size in device pixels is its widget size times the pixel ratio; for example, 100
    // by 100 at ratio 2 gives 200, the width the decoded cell image must be within 1 of.
    const QSizeF cellPixels = QSizeF(cell->img()->size()) * cell->img()->devicePixelRatioF();
    EXPECT_NEAR(cell->img()->image().width(), std::max(cellPixels.width(), cellPixels.height()), 1);

    QTest::mouseClick(cell, Qt::LeftButton);
    std::shared_ptr<ImageView> picture;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Keeps waiting while any screen is still presented or no element exists yet.
        if (screen->presentedViewController() || elements(*screen).isEmpty())
            return false;
        picture = std::dynamic_pointer_cast<ImageView>(elements(*screen).last()->contentView());
        return picture && !picture->image().isNull();
    }));
    // The smallest square that covers 1280 x 720 pixels.
    EXPECT_NEAR(picture->image().width(), 1280, 1);
    // The height also equals 1280, since the picture is a square.
    EXPECT_NEAR(picture->image().height(), 1280, 1);
}

// Row of the failure table: source chooses which kind of unusable URL stickerUrl builds.
struct FailingSticker
{
    const char* name;
    enum Source { Missing, NotAPicture, NoUrl } source;
};

void PrintTo(const FailingSticker& c, std::ostream* out)
{
    *out << c.name;
}

class FailingStickerTable : public EditorStickerTest,
                            public ::testing::WithParamInterface<FailingSticker>
{
protected:
    // Builds one of three URLs: a cloud path for Animals sticker 9 when only 4 are served, a local
    // file holding bytes that are no picture, or a local-file URL of an empty path.
    QUrl stickerUrl(const StickerCloud& cloud) const
    {
        switch (GetParam().source) {
        case FailingSticker::Missing: // the cloud has no such sticker
            return QUrl(cloud.downloadUrl(StickerCloud::stickerPath(QStringLiteral("Animals"), 9)));
        case FailingSticker::NotAPicture: {
            const QString path = QDir(testDataFolder()).filePath(QStringLiteral("sticker.png"));
            QFile file(path);
            // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
            // returning void.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("these bytes are no picture");
            return QUrl::fromLocalFile(path);
        }
        case FailingSticker::NoUrl: // what the category screen hands over without a URL
            return QUrl::fromLocalFile(QString());
        }
        return {};
    }
};

TEST_P(FailingStickerTable, SaysSoAndLeavesTheCanvasAndTheUndoStackAsTheyWere)
{
    StickerCloud cloud;
    cloud.serve({ { QStringLiteral("Animals"), 4 } });
    EditVC* screen = openEditor({ .templateData = blankTemplate(390, 600),
        .isCustomTemplate = true,
        .isTransparentBG = true });
    ASSERT_NE(screen, nullptr);
    UndoManager& undo = UndoRedoManager::shared().undoManager();
    undo.removeAllActions();
    const auto before = screen->editorView()->subviews();

    // addSticker is called directly, skipping the tool screens, so only the loading and its
    // failure are tested.
    screen->addSticker(stickerUrl(cloud));
    // settle runs inside the wait so the queued work of each poll goes on until a toast appears.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settle();
        return !toasts.isEmpty();
    }));
    endEvent();
    settle();
    // Exactly one toast, the localized failedtogetimage text, with no layer added and no undo
    // step.
    EXPECT_EQ(toasts, QStringList { localized(QStringLiteral("failedtogetimage")) });
    EXPECT_EQ(screen->editorView()->subviews(), before);
    EXPECT_FALSE(undo.canUndo());
}

INSTANTIATE_TEST_SUITE_P(Stickers,
    FailingStickerTable,
    ::testing::Values(FailingSticker { "missingInTheCloud", FailingSticker::Missing },
        FailingSticker { "notAPicture", FailingSticker::NotAPicture },
        FailingSticker { "noUrl", FailingSticker::NoUrl }),
    [](const auto& info) { return std::string(info.param.name); });
