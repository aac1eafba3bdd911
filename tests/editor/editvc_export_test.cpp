#include "editorscreenfixture.h"
#include "model/draftcoding.h"
#include "platform/view/button.h"
#include "platform/view/renderbuffers.h"
#include "projects/imageencoder.h"
#include "support/heldworker.h"
#include "support/logcapture.h"
#include "testpictures.h"

class EditorExportTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        sheets.add<InputsVC<SaveImageInputs>>(QStringLiteral("SaveImageVC"));
    }

    // The image the download button hands to the export sheet, once the sheet opens within
    // `wait` milliseconds; a null image (and a failure) when it does not.
    QImage exported(EditVC& screen, int wait = kExportWait)
    {
        screen.downloadBtnTapped();
        return handedToTheSheet(screen, wait);
    }

    // The image the export sheet was given, once it opens after a tap of the download button.
    QImage handedToTheSheet(EditVC& screen, int wait = kExportWait)
    {
        // The canvas is drawn off the interface thread; the sheet opens when it is done.
        const auto sheetOf = [&screen] {
            return dynamic_cast<InputsVC<SaveImageInputs>*>(screen.presentedViewController());
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return sheetOf() != nullptr; }, wait));
        settle();
        auto* sheet = sheetOf();
        EXPECT_NE(sheet, nullptr);
        if (!sheet || !sheet->received)
            return QImage();
        return sheet->received->image;
    }

    // Long enough for a canvas of a few megapixels on a loaded two-core machine; the largest
    // exports, tens of megapixels, are given more.
    static constexpr int kExportWait = 30'000;
    static constexpr int kLargeExportWait = 180'000;

    ScopedScreens sheets;
};

TEST_F(EditorExportTest, HandOffHasTheTemplatesPixelSize)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    const QImage image = exported(*screen);
    EXPECT_EQ(image.size(), QSize(1280, 720));
    EXPECT_EQ(image.pixelColor(640, 700).alpha(), 255); // the background covers it all
}

TEST_F(EditorExportTest, BlankCanvasExportsItsOwnSizeAndIsSeeThrough)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(2560, 1440), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    QImage photo(200, 100, QImage::Format_ARGB32);
    photo.fill(Qt::red);
    screen->addPickedImage(photo);
    const QImage image = exported(*screen);
    EXPECT_EQ(image.size(), QSize(2560, 1440));
    EXPECT_EQ(image.pixelColor(1280, 720), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
}

TEST_F(EditorExportTest, TransparentExportLeavesTheBackgroundOutAndShowsItAgain)
{
    EditVC* screen = openEditor({ .templateData = coverTemplate(), .isTransparentBG = true });
    ASSERT_NE(screen, nullptr);
    const QImage image = exported(*screen);
    EXPECT_EQ(image.pixelColor(20, 700).alpha(), 0);
    EXPECT_FALSE(screen->backgroundView()->isHidden());
}

TEST_F(EditorExportTest, BackgroundHiddenByTheLayersSheetStaysHidden)
{
    for (const bool transparent : { false, true }) {
        EditVC* screen =
            openEditor({ .templateData = coverTemplate(), .isTransparentBG = transparent });
        ASSERT_NE(screen, nullptr);
        screen->backgroundView()->setHidden(true);
        const QImage image = exported(*screen);
        EXPECT_EQ(image.pixelColor(20, 700).alpha(), 0) << transparent;
        EXPECT_TRUE(screen->backgroundView()->isHidden()) << transparent;
        ASSERT_TRUE(dismissPresented(*screen));
        settle();
        nav->popViewController(Animated::No);
        settle();
    }
}

TEST_F(EditorExportTest, ExportLeavesHandlesAndActionButtonOut)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(400, 200), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    QImage photo(100, 100, QImage::Format_ARGB32);
    photo.fill(Qt::blue);
    screen->addPickedImage(photo);
    const std::shared_ptr<StickerView> element = elements(*screen).back();
    screen->stickerViewSelect(*element);
    screen->editorView()->addSubview(element->actionButton());
    ASSERT_TRUE(element->showEditingHandlers());
    const QImage image = exported(*screen);
    EXPECT_FALSE(element->showEditingHandlers());
    EXPECT_EQ(element->actionButton()->superview(), nullptr);
    // The corner of the element, where its border and a handle were, is see-through.
    const qreal scale = image.width() / screen->editorView()->bounds().width();
    const QPointF corner = element->frame().topLeft() * scale + QPointF(1, 1);
    EXPECT_EQ(image.pixelColor(corner.toPoint()).alpha(), 0);
    EXPECT_EQ(image.pixelColor(image.rect().center()), QColor(Qt::blue));
}

TEST_F(EditorExportTest, ReopenedDraftStillExportsAtTheTemplatesSize)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    QImage photo(50, 50, QImage::Format_ARGB32);
    photo.fill(Qt::red);
    screen->addPickedImage(photo);
    screen->saveDraft();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }));
    const auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    const Expected<QList<ViewData>> layers =
        decodeDraft(drafts.at(0).first.draftData.value_or(QString()).toUtf8());
    ASSERT_TRUE(layers.has_value());
    EditVC* reopened =
        openEditor({ .isDraft = true, .draftData = *layers, .draftObjectID = drafts.at(0).second });
    ASSERT_NE(reopened, nullptr);
    // Its stored pictures are read beside the window; it takes input once they are in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->canvasHost()->isEnabled(); }));
    EXPECT_EQ(exported(*reopened).size(), QSize(1280, 720));
}

namespace {
// Every picture of the canvas decoded and in place.
bool picturesShown(const EditVC& screen)
{
    for (const auto& layer : screen.editorView()->subviews()) {
        const auto element = std::dynamic_pointer_cast<StickerView>(layer);
        const auto* picture =
            dynamic_cast<const ImageView*>(element ? element->contentView().get() : layer.get());
        if (picture && picture->image().isNull())
            return false;
    }
    return true;
}
} // namespace

// Opening the editor readies the worker for the export (its memory backed, the canvas's fonts
// loaded there): that leaves no trace in what is exported. The canvas exported before the
// readying could run, and the same canvas exported once it has run, give the same pixels and
// the same file.
TEST_F(EditorExportTest, ReadyingTheWorkerAtOpeningChangesNothingExported)
{
    const auto openCover = [this] {
        EditVC* screen = openEditor(coverTemplate());
        const bool loaded = screen && QTest::qWaitFor([screen] {
            return elements(*screen).size() == 3 // the badge and the two texts
                && picturesShown(*screen);
        });
        EXPECT_TRUE(loaded);
        return loaded ? screen : nullptr;
    };
    QImage unready;
    {
        HeldWorker worker; // the readying waits behind it, and then behind the export
        EditVC* screen = openCover();
        ASSERT_NE(screen, nullptr);
        screen->downloadBtnTapped();
        worker.release();
        unready = handedToTheSheet(*screen);
        ASSERT_FALSE(unready.isNull());
        ASSERT_TRUE(dismissPresented(*screen));
        settle();
        nav->popViewController(Animated::No);
        settle();
    }

    EditVC* screen = openCover();
    ASSERT_NE(screen, nullptr);
    std::atomic<bool> readied = false;
    ASSERT_TRUE(JobQueue::shared().runWhenIdle([&readied] { readied = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readied.load(); }));
    // The export's memory waits for it (the first export's picture is still held here).
    EXPECT_GE(RenderBuffers::shared().keptBytes(), qint64(unready.sizeInBytes()));
    const QImage ready = exported(*screen);
    ASSERT_FALSE(ready.isNull());
    EXPECT_TRUE(ready == unready);
    const std::optional<QByteArray> readyFile = ImageEncoder::jpeg(ready, 0.9);
    const std::optional<QByteArray> unreadyFile = ImageEncoder::jpeg(unready, 0.9);
    ASSERT_TRUE(readyFile && unreadyFile);
    EXPECT_TRUE(*readyFile == *unreadyFile);
}

namespace {
class CountedSaveSheet final : public ViewController, public ScreenInputs<SaveImageInputs>
{
public:
    CountedSaveSheet() { ++made; }
    void setInputs(const SaveImageInputs&) override { }
    static inline int made = 0;
};
} // namespace

TEST_F(EditorExportTest, ASecondTapWhileTheCanvasIsDrawnOpensNoSecondSheet)
{
    sheets.add<CountedSaveSheet>(QStringLiteral("SaveImageVC"));
    CountedSaveSheet::made = 0;
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    screen->downloadBtnTapped();
    screen->downloadBtnTapped();
    ASSERT_TRUE(QTest::qWaitFor([&] { return CountedSaveSheet::made > 0; }, 10'000));
    settle();
    EXPECT_EQ(CountedSaveSheet::made, 1);
}

namespace {
// A design whose one text box was measured to its text: at the design's scale, in Inter at
// 48 pixels, "New account" is exactly as wide as its box and one line high.
TemplateData designWithMeasuredText()
{
    const QString words = QStringLiteral("New account");
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(48);
    const QFontMetricsF metrics(font);
    TextInfo text;
    text.type = QStringLiteral("TEXT");
    text.textX = 100;
    text.textY = 300;
    text.textWidth = static_cast<float>(metrics.horizontalAdvance(words));
    text.textHeight = static_cast<float>(metrics.height());
    text.textCharacters = words;
    text.fontSize = 48;
    text.fontFamily = QStringLiteral("Inter");
    text.color = Qt::black;
    text.textAlignHorizontal = TextAlignment::Left;
    TemplateData data;
    data.templateInfo = { 0, 0, 1280, 720 };
    data.texts.append(text);
    return data;
}

// How many pixels two pictures of one size differ in; every pixel when the sizes differ.
qsizetype differingPixels(const QImage& first, const QImage& second)
{
    if (first.size() != second.size())
        return qsizetype(
            std::max(first.width() * first.height(), second.width() * second.height()));
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// Gives the element all the room it could want to the right, where the text reads on.
void widenToTheRight(StickerView& element)
{
    element.setFrame(element.frame().adjusted(0, 0, 2000, 0));
}
} // namespace

// Drawn whole, the text looks the same in its box as with unlimited room beside it; cut short
// (wrapped, with the rest left out behind an ellipsis) it does not.
TEST_F(EditorExportTest, DesignTextThatFitsItsBoxIsDrawnWholeAtEveryCanvasScale)
{
    for (const QSize windowSize : { QSize(320, 568), kWindowSize, QSize(1400, 900) }) {
        SCOPED_TRACE(testing::Message() << windowSize.width() << "x" << windowSize.height());
        window->resize(windowSize);
        settle();
        EditVC* screen = openEditor(designWithMeasuredText());
        ASSERT_NE(screen, nullptr);
        const std::shared_ptr<StickerView> element = elements(*screen).at(0);
        ASSERT_EQ(dynamic_cast<Label*>(element->contentView().get())->font().family(),
            QStringLiteral("Inter"));
        const QImage shown = screen->canvasHost()->grab().toImage();
        const QImage image = exported(*screen);
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(dismissPresented(*screen));
        settle();

        widenToTheRight(*element);
        settle();
        EXPECT_EQ(differingPixels(screen->canvasHost()->grab().toImage(), shown), 0);
        EXPECT_EQ(differingPixels(exported(*screen), image), 0);
        ASSERT_TRUE(dismissPresented(*screen));
        settle();
        nav->popViewController(Animated::No);
        settle();
    }

    // Built at one scale and shown at another once the window grows.
    window->resize(kWindowSize);
    settle();
    EditVC* screen = openEditor(designWithMeasuredText());
    ASSERT_NE(screen, nullptr);
    window->resize(1400, 900);
    settle();
    const QImage shown = screen->canvasHost()->grab().toImage();
    widenToTheRight(*elements(*screen).at(0));
    settle();
    EXPECT_EQ(differingPixels(screen->canvasHost()->grab().toImage(), shown), 0);
}

// A template larger than an image can be opened again exports scaled down to fit, with its
// proportions, and the console says so once.
TEST_F(EditorExportTest, OversizedTemplateExportsScaledDownToWhatCanBeOpenedAgain)
{
    struct Case
    {
        QSizeF templateSize;
        QSize pixels;
    };
    for (const Case& c : { Case { { 20000, 20000 }, { 6928, 6928 } },
             Case { { 100000, 25000 }, { 12000, 3000 } } }) {
        EditVC* screen = openEditor(
            { .templateData = blankTemplate(c.templateSize.width(), c.templateSize.height()),
                .isCustomTemplate = true });
        ASSERT_NE(screen, nullptr);
        QImage photo(100, 100, QImage::Format_ARGB32);
        photo.fill(Qt::red);
        screen->addPickedImage(photo);
        LogCapture log;
        const QImage image = exported(*screen, kLargeExportWait);
        EXPECT_EQ(image.size(), c.pixels);
        EXPECT_EQ(image.pixelColor(image.rect().center()), QColor(Qt::red));
        EXPECT_EQ(log.lines().filter(QStringLiteral("scaled down")).size(), 1);
        ASSERT_TRUE(dismissPresented(*screen));
        settle();
        screen->dismiss(Animated::No);
        settle();
    }
}

// A photo keeps its own pixels, as many as a picture can have and still be read again: one
// beyond that is scaled down to it, so that a draft of it opens with the photo in it.
TEST_F(EditorExportTest, PickedPhotoKeepsItsPixelsUpToWhatCanBeReadAgain)
{
    struct Case
    {
        QSize photo;
        QSize kept;
    };
    for (const Case& c :
        { Case { { 3000, 2000 }, { 3000, 2000 } }, Case { { 12500, 500 }, { 12000, 480 } } }) {
        SCOPED_TRACE(testing::Message() << c.photo.width() << "x" << c.photo.height());
        EditVC* screen = openEditor(coverTemplate());
        ASSERT_NE(screen, nullptr);
        QImage photo(c.photo, QImage::Format_RGB32);
        photo.fill(Qt::red);
        screen->addPickedImage(photo);
        auto picture =
            std::dynamic_pointer_cast<ImageView>(elements(*screen).back()->contentView());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->image().size(), c.kept);

        screen->saveDraft();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }));
        const auto drafts = DataManager::shared().fetchAllDrafts();
        ASSERT_FALSE(drafts.isEmpty());
        const Expected<QList<ViewData>> layers =
            decodeDraft(drafts.back().first.draftData.value_or(QString()).toUtf8());
        ASSERT_TRUE(layers.has_value());
        EditVC* reopened = openEditor(
            { .isDraft = true, .draftData = *layers, .draftObjectID = drafts.back().second });
        ASSERT_NE(reopened, nullptr);
        auto restored =
            std::dynamic_pointer_cast<ImageView>(elements(*reopened).back()->contentView());
        ASSERT_NE(restored, nullptr);
        // Decoded off the interface thread, the picture comes a little later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !restored->image().isNull(); }, 60'000));
        EXPECT_EQ(restored->image().size(), c.kept);
        reopened->dismiss(Animated::No);
        settle();
    }
}

namespace {
constexpr QRect kDesignPicture(200, 160, 400, 400);

// A white cover with one red picture of 400 x 400 design pixels on it.
TemplateData designWithOnePicture()
{
    const auto savedPicture = [](const QString& name, const QColor& color) {
        const QString path = QDir(testDataFolder()).filePath(name);
        EXPECT_TRUE(solidPicture(QSize(64, 64), color).save(path));
        return QUrl::fromLocalFile(path);
    };
    TemplateData data;
    data.templateInfo = { 0, 0, 1280, 720 };
    data.images.append(
        { QStringLiteral("RECTANGLE"), 0, 0, 1280, 720, savedPicture("white.png", Qt::white) });
    data.images.append({ QStringLiteral("RECTANGLE"),
        float(kDesignPicture.x()),
        float(kDesignPicture.y()),
        float(kDesignPicture.width()),
        float(kDesignPicture.height()),
        savedPicture("red.png", Qt::red) });
    return data;
}

// The box of the pixels that are more red than anything else.
QRect redBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() < 100)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}
} // namespace

// A design's picture fills its design box on the canvas and in the export, whatever the
// window's size when the template was opened; its element lies around it by its handle inset.
TEST_F(EditorExportTest, DesignPictureExportsAtItsDesignBoxAtEveryWindowSize)
{
    for (const QSize windowSize : { QSize(320, 568), kWindowSize, QSize(1400, 900) }) {
        SCOPED_TRACE(testing::Message() << windowSize.width() << "x" << windowSize.height());
        window->resize(windowSize);
        settle();
        EditVC* screen = openEditor(designWithOnePicture());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return picturesShown(*screen); }));
        const std::shared_ptr<StickerView> element = elements(*screen).at(0);
        const View& picture = *element->contentView();
        const qreal ratio = screen->aspectRatio();
        const QRectF design(kDesignPicture);
        const QRectF designBox(design.topLeft() * ratio, design.size() * ratio);
        const QRectF shown = picture.convert(picture.bounds(), element->superview());
        EXPECT_NEAR(shown.x(), designBox.x(), 1e-6);
        EXPECT_NEAR(shown.y(), designBox.y(), 1e-6);
        EXPECT_NEAR(shown.width(), designBox.width(), 1e-6);
        EXPECT_NEAR(shown.height(), designBox.height(), 1e-6);
        EXPECT_EQ(element->frame(), designBox + QMarginsF(6, 6, 6, 6));

        const QImage image = exported(*screen);
        ASSERT_FALSE(image.isNull());
        const QRect drawn = redBox(image);
        EXPECT_LE(std::abs(drawn.left() - kDesignPicture.left()), 1) << drawn.left();
        EXPECT_LE(std::abs(drawn.top() - kDesignPicture.top()), 1) << drawn.top();
        EXPECT_LE(std::abs(drawn.width() - kDesignPicture.width()), 1) << drawn.width();
        EXPECT_LE(std::abs(drawn.height() - kDesignPicture.height()), 1) << drawn.height();
        if (ViewController* sheet = screen->presentedViewController())
            sheet->dismiss(Animated::No);
        settle();
        nav->popViewController(Animated::No);
        settle();
    }
}
