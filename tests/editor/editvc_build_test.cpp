/*
 * Checks how the editor builds its canvas from a template or from a draft. A template is scaled by
 * one ratio, here canvas width over template width, the smaller of the two ratios. That ratio
 * applies to the canvas size, the background frame, each element's box and its font size, and a
 * zero template width leaves the ratio at 1. A draft uses its stored frames as they are: the
 * background record sets the canvas size, and picture bytes that do not decode leave empty image
 * views. The helpers compare rectangles within a tolerance and read an element's content box in
 * canvas coordinates.
 */
#include "editor/canvaslayout.h"
#include "editor/draftcapture.h"
#include "editorscreenfixture.h"

#include <QBuffer>

namespace {
// Compares each component separately within the tolerance, 0.01 by default, so a failure names the
// component that is off and small differences from scaling do not fail.
void expectRect(const QRectF& actual, const QRectF& expected, double tolerance = 0.01)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

// Where an element's content (its label or picture) lies on the canvas.
QRectF contentBox(const StickerView& element)
{
    // An element's frame includes its handle inset, so the content's bounds are mapped into the
    // element's superview, the canvas, to get the box the design placed.
    const View& content = *element.contentView();
    return content.convert(content.bounds(), element.superview());
}
} // namespace

using EditorBuildTest = EditorScreenTest;

TEST_F(EditorBuildTest, TemplateOpensScaledToTheCanvasArea)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(nav->topViewController(), screen); // a template is pushed
    ASSERT_EQ(screen->canvasArea(), QSizeF(390, 600));
    // 600 / 720 = 0.8333 and 390 / 1280 = 0.3047: the width decides.
    EXPECT_DOUBLE_EQ(screen->aspectRatio(), 0.3046875);
    // 1280 x 720 scaled by 0.3046875 gives 390 x 219.375.
    EXPECT_DOUBLE_EQ(screen->editorView()->bounds().width(), 390.0);
    EXPECT_DOUBLE_EQ(screen->editorView()->bounds().height(), 219.375);

    const auto& layers = screen->editorView()->subviews();
    ASSERT_EQ(layers.size(), 4u); // background, badge, two texts
    EXPECT_EQ(layers.at(0), screen->backgroundView());
    expectRect(layers.at(0)->frame(), QRectF(0, 0, 390, 219.375));

    // The background is not among the elements: the badge picture comes first, then the two texts.
    const QList<std::shared_ptr<StickerView>> items = elements(*screen);
    ASSERT_EQ(items.size(), 3);
    EXPECT_NE(dynamic_cast<ImageView*>(items.at(0)->contentView().get()), nullptr);
    // The worked example: (100, 50) 400 x 80 at size 48 becomes (30.469, 15.234)
    // 121.875 x 29.375 (24.375 + 5) at size 14.625. That is the text's own box; the element
    // lies around it by its handle inset.
    expectRect(contentBox(*items.at(1)), QRectF(30.46875, 15.234375, 121.875, 29.375));
    // The frame is the content box grown by 6 on every side: 30.46875 - 6 = 24.46875 and 121.875 +
    // 12 = 133.875.
    expectRect(items.at(1)->frame(), QRectF(24.46875, 9.234375, 133.875, 41.375));
    const auto* title = dynamic_cast<Label*>(items.at(1)->contentView().get());
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 14.625);
    EXPECT_EQ(title->text(), QStringLiteral("TOP 10"));
    // Opening a template selects nothing, records no undo step, and leaves undo and reset
    // disabled.
    for (const auto& element : items)
        EXPECT_FALSE(element->showEditingHandlers());
    EXPECT_FALSE(UndoRedoManager::shared().undoManager().canUndo());
    EXPECT_FALSE(screen->undoBtn()->isEnabled());
    EXPECT_FALSE(screen->resetBtn()->isEnabled());
}

TEST_F(EditorBuildTest, BlankCanvasIsPresentedSeeThroughAndScaled)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(2560, 1440), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(home->presentedViewController(), screen); // a blank canvas is presented
    // A blank custom canvas is see-through and has no background view at all.
    EXPECT_TRUE(screen->isTransparentBG());
    EXPECT_EQ(screen->backgroundView(), nullptr);
    // 390 / 2560 = 0.15234375 against 600 / 1440 = 0.4167, so the width decides again and 1440 x
    // 0.15234375 = 219.375.
    EXPECT_DOUBLE_EQ(screen->editorView()->bounds().width(), 390.0);
    EXPECT_DOUBLE_EQ(screen->editorView()->bounds().height(), 219.375);
}

TEST_F(EditorBuildTest, TemplateWithoutImagesGetsNoBackgroundButItsTexts)
{
    TemplateData data = coverTemplate();
    data.images.clear();
    EditVC* screen = openEditor(data);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->backgroundView(), nullptr);
    // Without images there is neither a background nor the badge; the two texts remain.
    EXPECT_EQ(elements(*screen).size(), 2);
}

TEST_F(EditorBuildTest, TemplateWithOneImageGetsOnlyItsBackground)
{
    TemplateData data = coverTemplate();
    // Only the first image is kept. It becomes the background, is not an element, and with the
    // texts cleared it is the canvas's only subview.
    data.images.resize(1);
    data.texts.clear();
    EditVC* screen = openEditor(data);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->backgroundView(), nullptr);
    EXPECT_EQ(screen->editorView()->subviews().size(), 1u);
}

TEST_F(EditorBuildTest, ZeroTemplateSizePlacesTheDesignUnscaled)
{
    TemplateData data = coverTemplate();
    // With a zero template width no scale is taken: the ratio stays 1 and the canvas keeps its
    // initial 300 x 300.
    data.templateInfo.templateWidth = 0;
    EditVC* screen = openEditor(data);
    ASSERT_NE(screen, nullptr);
    EXPECT_DOUBLE_EQ(screen->aspectRatio(), 1.0);
    EXPECT_EQ(screen->editorView()->bounds().size(), QSizeF(300, 300)); // its first size
    expectRect(screen->backgroundView()->frame(), QRectF(0, 0, 1280, 720));
    // The unscaled text box is 400 wide and 80 + 5 = 85 high, the same extra 5 as in the scaled
    // 24.375 + 5.
    expectRect(contentBox(*elements(*screen).at(1)), QRectF(100, 50, 400, 85));
}

TEST_F(EditorBuildTest, SecondAppearanceKeepsOneCanvas)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    const std::size_t layers = screen->editorView()->subviews().size();
    auto* cover = new HomeStandInVC;
    cover->setModalPresentationStyle(PresentationStyle::FullScreen);
    // Presenting a full-screen controller over the editor and dismissing it makes the editor
    // appear a second time. The unchanged subview count shows the canvas was not built a second
    // time on top of the first.
    screen->present(cover, Animated::No);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cover->hasAppeared(); }));
    cover->dismiss(Animated::No);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->hasAppeared(); }));
    settle();
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
}

namespace {
// Draft record for a background picture: an 8 x 4 PNG encoded in memory, so a reopened
// background's image size can be checked. Callers clear isBackgroundImage to reuse it as a picture
// element.
ViewData backgroundRecord(QRectF frame)
{
    ViewData record;
    record.frame = frame;
    record.isBackgroundImage = true;
    record.isImage = true;
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    record.imageData = ImageViewData { png, std::nullopt, 1 };
    return record;
}

// A record with nothing but a frame is not an image, so it reopens as a text element with default
// label settings.
ViewData textRecord(QRectF frame)
{
    ViewData record;
    record.frame = frame;
    return record;
}
} // namespace

TEST_F(EditorBuildTest, DraftWithBackgroundTakesItsSize)
{
    EditVC* screen = openEditor({ .isDraft = true,
        .draftData = { backgroundRecord(QRectF(0, 0, 320, 180)),
            textRecord(QRectF(10, 10, 100, 40)) },
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(home->presentedViewController(), screen); // a draft is presented
    // The canvas takes the background record's 320 x 180, not a size scaled to the canvas area.
    EXPECT_EQ(screen->editorView()->bounds().size(), QSizeF(320, 180));
    ASSERT_NE(screen->backgroundView(), nullptr);
    EXPECT_EQ(screen->backgroundView()->image().size(), QSize(8, 4));
    // The background record is never an element too, although it is an image.
    EXPECT_EQ(elements(*screen).size(), 1);
}

TEST_F(EditorBuildTest, DraftWithoutBackgroundUsesItsStoredCanvasSize)
{
    ViewData text = textRecord(QRectF(10, 10, 100, 40));
    EditVC* plain = openEditor({ .isDraft = true,
        .draftData = { text },
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(plain, nullptr);
    // With no background and no stored canvas size the canvas stays 0 x 0. The same record with
    // canvasSize set reopens at that size below.
    EXPECT_EQ(plain->editorView()->bounds().size(), QSizeF(0, 0));
    EXPECT_EQ(elements(*plain).size(), 1);
    plain->dismiss(Animated::No);
    settle();

    text.canvasSize = QSizeF(390, 219.375);
    EditVC* sized = openEditor({ .isDraft = true,
        .draftData = { text },
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->editorView()->bounds().size(), QSizeF(390, 219.375));
}

TEST_F(EditorBuildTest, DraftTextWithoutLabelDataIsAnEmptyTextAtThirty)
{
    EditVC* screen = openEditor({ .isDraft = true,
        .draftData = { textRecord(QRectF(10, 10, 100, 40)) },
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(screen, nullptr);
    const auto* label = dynamic_cast<Label*>(elements(*screen).at(0)->contentView().get());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().isEmpty());
    // Without label data the text is empty, at size 30, black and left aligned.
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 30);
    EXPECT_EQ(label->font().family(), QStringLiteral("Inter")); // the stand-in of Avenir
    EXPECT_EQ(label->textColor(), QColor(Qt::black));
    EXPECT_EQ(label->alignment(), TextAlignment::Left);
}

// A draft stores each element's own frame, handle inset included: a picture reopens where it
// was saved, whether its element was built around its design box or, by an earlier version,
// on it, and a draft of a template keeps the design's pictures at their design boxes.
TEST_F(EditorBuildTest, DraftPicturesReopenWhereTheyWereSaved)
{
    // The handle inset seen in the build test: an element's frame minus this is its content box.
    const QMarginsF inset(6, 6, 6, 6);
    ViewData earlier = backgroundRecord(QRectF(262.03, 36.56, 97.5, 97.5));
    earlier.isBackgroundImage = false;
    EditVC* old = openEditor({ .isDraft = true,
        .draftData = { backgroundRecord(QRectF(0, 0, 390, 219.375)), earlier },
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(old, nullptr);
    ASSERT_EQ(elements(*old).size(), 1);
    // The saved frame is taken as the element's frame, and the picture lies 6 inside it on each
    // side.
    expectRect(elements(*old).at(0)->frame(), earlier.frame);
    expectRect(contentBox(*elements(*old).at(0)), earlier.frame - inset);
    old->dismiss(Animated::No);
    settle();

    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    const qreal ratio = screen->aspectRatio();
    // The badge's design box, 860, 120, 320 x 320, scaled by the template's ratio.
    const QRectF badge(860 * ratio, 120 * ratio, 320 * ratio, 320 * ratio);
    expectRect(contentBox(*elements(*screen).at(0)), badge);
    // Records the canvas as a draft stores it. Reopening those records must put the element frame
    // at the badge grown by the inset, and the picture back on the badge.
    const QList<ViewData> layers = captureCanvasLayers(*screen->editorView());
    // A template editor is pushed, so it is popped rather than dismissed.
    nav->popViewController(Animated::No);
    settle();
    EditVC* reopened = openEditor({ .isDraft = true,
        .draftData = layers,
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(reopened, nullptr);
    expectRect(elements(*reopened).at(0)->frame(), badge + inset);
    expectRect(contentBox(*elements(*reopened).at(0)), badge);
}

TEST_F(EditorBuildTest, DraftPicturesThatDoNotDecodeLeaveTheirViewsEmpty)
{
    ViewData background = backgroundRecord(QRectF(0, 0, 320, 180));
    // A PNG signature followed by bytes that are not image data.
    background.imageData->imageData = QByteArray("\x89PNG\r\n\x1a\n broken", 16);
    ViewData photo = backgroundRecord(QRectF(10, 10, 50, 50));
    photo.isBackgroundImage = false;
    photo.imageData->imageData = QByteArray(); // no picture bytes at all
    EditVC* screen = openEditor({ .isDraft = true,
        .draftData = { background, photo },
        .draftObjectID = ObjectID(QStringLiteral("Drafts"), 1) });
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->backgroundView(), nullptr);
    // The background view is still made, with a null image.
    EXPECT_TRUE(screen->backgroundView()->image().isNull());
    const auto items = elements(*screen);
    ASSERT_EQ(items.size(), 1);
    // The photo with no bytes still becomes an element, and its image view is empty too.
    EXPECT_TRUE(dynamic_cast<ImageView*>(items.at(0)->contentView().get())->image().isNull());
}
