/*
 * Drives the editor screen through its own calls and simulated input to check how elements and the
 * background change and how undo and redo restore them. The fixture opens a cover template before
 * each test and waits for its background picture. It also puts the shared background opacity back
 * afterwards, because that value outlives the screen. Tests add, select, edit, move, flip and
 * remove elements, then walk the undo stack back and forward. A parameterised suite repeats one
 * background check for each background tool. Many steps call endEvent() after a change and before
 * undo state is read.
 */
#include "editor/backgroundopacity.h"
#include "editor/canvasimages.h"
#include "editor/editmenu.h"
#include "editorscreenfixture.h"
#include "platform/view/button.h"
#include "support/logcapture.h"
#include "testpictures.h"

#include <QMouseEvent>

namespace {
// Text settings with a fixed font, size and colour, so each test varies only the text or the flags
// it sets itself.
TextData newText(const QString& text)
{
    TextData settings;
    settings.text = text;
    settings.fontName = QStringLiteral("Inter");
    settings.fontSize = 30;
    settings.textColor = Qt::black;
    return settings;
}

} // namespace

class EditorElementsTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        screen = openEditor(coverTemplate());
        ASSERT_NE(screen, nullptr);
        // The background picture arrives after the screen opens, so tests that read or undo it
        // would otherwise see a null image.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !screen->backgroundView()->image().isNull(); }));
    }
    void TearDown() override
    {
        // backgroundOpacity() is a shared value that tests set to 0.5; without this reset it would
        // carry into the next test's screen.
        backgroundOpacity() = 1.0f;
        EditorScreenTest::TearDown();
    }

    [[nodiscard]] std::shared_ptr<View> topLayer() const
    {
        // The last subview is the one drawn on top, which is where a newly added or restored
        // element is expected.
        return screen->editorView()->subviews().back();
    }
    [[nodiscard]] UndoManager& undo() const { return UndoRedoManager::shared().undoManager(); }

    EditVC* screen = nullptr;
};

TEST_F(EditorElementsTest, NewTextIsOneUndoStepAndComesBackOnTop)
{
    // Layer count before the text is added, compared again once undo has taken the text away.
    const std::size_t layers = screen->editorView()->subviews().size();
    screen->didFinishText(newText(QStringLiteral("Hello")), false);
    endEvent();
    auto text = std::dynamic_pointer_cast<StickerView>(topLayer());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->showEditingHandlers());
    EXPECT_DOUBLE_EQ(dynamic_cast<Label*>(text->contentView().get())->font().pointSizeF(), 29);
    EXPECT_TRUE(screen->undoBtn()->isEnabled());
    EXPECT_TRUE(screen->resetBtn()->isEnabled());

    // Undo and reset both turn off after a single undo, so adding the text was exactly one step.
    screen->undoBtnTapped();
    EXPECT_EQ(screen->editorView()->subviews().size(), layers);
    EXPECT_FALSE(screen->undoBtn()->isEnabled());
    EXPECT_FALSE(screen->resetBtn()->isEnabled());
    EXPECT_TRUE(screen->redoBtn()->isEnabled());
    screen->redoBtnTapped();
    // Redo brings back the same view object, not a copy, and puts it on top again.
    EXPECT_EQ(topLayer(), text);
    screen->undoBtnTapped();
    EXPECT_EQ(text->superview(), nullptr);
}

TEST_F(EditorElementsTest, StickerIsCentredAtOneHundredFiftyPoints)
{
    screen->addSticker(pictureFile(QStringLiteral("sticker.png"), false));
    auto sticker = std::dynamic_pointer_cast<StickerView>(topLayer());
    ASSERT_NE(sticker, nullptr);
    const QSizeF canvas = screen->editorView()->bounds().size();
    // With the 390 x 219.375 canvas this is x = (390 - 150) / 2 = 120 and y = (219.375 - 150) / 2
    // = 34.6875.
    EXPECT_EQ(sticker->frame(),
        QRectF((canvas.width() - 150) / 2, (canvas.height() - 150) / 2, 150, 150));
    EXPECT_TRUE(sticker->showEditingHandlers());
    EXPECT_TRUE(undo().canUndo());
}

TEST_F(EditorElementsTest, PhotoFillsTheCanvasInOneDirection)
{
    const QSizeF canvas = screen->editorView()->bounds().size(); // 390 x 219.375
    screen->addPickedImage(solidPicture(QSize(1000, 100), Qt::red));
    // A 1000 x 100 photo is ten times wider than high, so it takes the full width of 390 and a
    // height of 39, giving y = (219.375 - 39) / 2 = 90.1875.
    EXPECT_EQ(topLayer()->frame(), QRectF(0, (canvas.height() - 39) / 2, 390, 39));
    screen->addPickedImage(solidPicture(QSize(100, 1000), Qt::blue));
    const qreal width = canvas.height() / 10;
    // A 100 x 1000 photo takes the full height, so its width is 219.375 / 10 = 21.9375 and x =
    // (390 - 21.9375) / 2 = 184.03125.
    EXPECT_EQ(topLayer()->frame(), QRectF((390 - width) / 2, 0, width, canvas.height()));
}

TEST_F(EditorElementsTest, SelectingAnElementDeselectsTheOthers)
{
    // Element 0 of the cover is a picture and element 1 is the title text; several tests rely on
    // this order.
    const auto items = elements(*screen);
    screen->stickerViewSelect(*items.at(0));
    EXPECT_TRUE(items.at(0)->showEditingHandlers());
    screen->stickerViewSelect(*items.at(1));
    EXPECT_FALSE(items.at(0)->showEditingHandlers());
    EXPECT_TRUE(items.at(1)->showEditingHandlers());
    EXPECT_EQ(screen->selectedSticker(), items.at(1));
    screen->deselectAll();
    EXPECT_FALSE(items.at(1)->showEditingHandlers());
    EXPECT_EQ(screen->selectedSticker(), items.at(1)); // deselecting keeps the edit target
}

TEST_F(EditorElementsTest, TextEditKeepsTheFrameAndFitsTheFont)
{
    const auto title = elements(*screen).at(1);
    screen->stickerViewSelect(*title);
    const QRectF frame = title->frame();
    auto* label = dynamic_cast<Label*>(title->contentView().get());
    const QString before = label->text();
    TextData settings = newText(QStringLiteral("Top 20 peaks"));
    settings.fontSize = 200; // the size the text tool showed plays no part
    settings.isUpperCase = true;
    screen->didFinishText(settings, true);
    endEvent();
    // The edited title keeps its frame. The requested size of 200 is ignored and the font is
    // shrunk instead, so the wrapped text at the label's width is no taller than the label.
    EXPECT_EQ(title->frame(), frame);
    EXPECT_EQ(label->text(), QStringLiteral("TOP 20 PEAKS"));
    EXPECT_LT(label->font().pointSizeF(), 200);
    EXPECT_LE(Label::measureText(label->text(), label->font(), label->bounds().width()).height(),
        label->bounds().height());
    // The whole edit, text and font together, is undone in one step.
    screen->undoBtnTapped();
    EXPECT_EQ(label->text(), before);
}

TEST_F(EditorElementsTest, TextEditWithoutATextElementIsDropped)
{
    screen->didFinishText(newText(QStringLiteral("Lost")), true); // nothing selected yet
    screen->stickerViewSelect(*elements(*screen).at(0)); // a picture
    screen->didFinishText(newText(QStringLiteral("Lost")), true);
    endEvent();
    // Neither an edit with nothing selected nor an edit of a picture recorded an undo step.
    EXPECT_FALSE(undo().canUndo());
    // A text that undo took off the canvas while the text tool was open.
    screen->didFinishText(newText(QStringLiteral("Added")), false);
    endEvent();
    const auto added = std::dynamic_pointer_cast<StickerView>(topLayer());
    screen->stickerViewSelect(*added);
    // The added text is still the selected element but is no longer on the canvas, so the
    // following edit has nothing to apply to.
    screen->undoBtnTapped();
    screen->didFinishText(newText(QStringLiteral("Lost")), true);
    endEvent();
    EXPECT_EQ(dynamic_cast<Label*>(added->contentView().get())->text(), QStringLiteral("Added"));
    // Undoing the add emptied the stack, so the dropped edit added no step of its own.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(EditorElementsTest, EditOpensTheTextToolWithTheLabelsSettings)
{
    ScopedScreens tools;
    // Registers InputsVC<TextInputs> under the name TextVC for this test, so the presented tool
    // keeps the inputs it was given.
    tools.add<InputsVC<TextInputs>>(QStringLiteral("TextVC"));
    const auto title = elements(*screen).at(1);
    screen->stickerEdit(*elements(*screen).at(0)); // a picture: nothing opens
    settle();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    screen->stickerEdit(*title);
    settle();
    auto* tool = dynamic_cast<InputsVC<TextInputs>*>(screen->presentedViewController());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->received && tool->received->editTextData);
    EXPECT_TRUE(tool->received->isEdit);
    // The tool reports back to the screen through its TextDelegates base.
    EXPECT_EQ(tool->received->delegate, static_cast<TextDelegates*>(screen));
    const TextData& settings = *tool->received->editTextData;
    EXPECT_EQ(settings.text, QStringLiteral("TOP 10"));
    EXPECT_EQ(settings.fontName, QStringLiteral("OpenSans")); // bold is the flag's
    EXPECT_TRUE(settings.isBold);
    EXPECT_TRUE(settings.isUpperCase);
    EXPECT_FALSE(settings.isBackground);
}

TEST_F(EditorElementsTest, GesturesAreUndoneStepByStep)
{
    const auto badge = elements(*screen).at(0);
    const QPointF start = badge->center();
    for (const QPointF step : { QPointF(10, 0), QPointF(0, 20) }) {
        const QRectF oldFrame = badge->frame();
        badge->setCenter(badge->center() + step);
        // Each move passes the frame from before the move, which is what the matching undo returns
        // to.
        screen->stickerViewDidEndMoving(*badge, oldFrame);
        endEvent();
    }
    const QTransform oldTransform = badge->transform();
    badge->setTransform(QTransform().rotate(30));
    screen->stickerViewDidEndRotating(*badge, oldTransform);
    endEvent();
    // A flip records its own step and mirrors only the content, not the element's transform.
    badge->flipSticker();
    endEvent();
    EXPECT_EQ(badge->contentTransform(), QTransform().scale(-1, 1));

    screen->undoBtnTapped(); // flip
    EXPECT_EQ(badge->contentTransform(), QTransform());
    screen->undoBtnTapped(); // rotation
    EXPECT_EQ(badge->transform(), QTransform());
    // Two more undos reverse the two moves, in reverse order.
    screen->undoBtnTapped();
    screen->undoBtnTapped();
    EXPECT_EQ(badge->center(), start);
    screen->redoBtnTapped();
    screen->redoBtnTapped();
    // Redoing both moves gives start + (10, 0) + (0, 20).
    EXPECT_EQ(badge->center(), start + QPointF(10, 20));
}

TEST_F(EditorElementsTest, RemovedElementComesBackOnTop)
{
    const auto badge = elements(*screen).at(0); // the lowest element
    badge->removeSticker();
    endEvent();
    EXPECT_EQ(badge->superview(), nullptr);
    screen->undoBtnTapped();
    // Undo puts the element back on top rather than at its old lowest place.
    EXPECT_EQ(topLayer(), badge);
}

// One row of the background suite: the tool, whether the picture arrives as a file URL or as an
// image in memory, and the transparent flag expected afterwards.
struct BackgroundCase
{
    const char* name;
    BackgroundTools tool;
    bool fromUrl;
    bool transparent;
};

// A failing row prints as its name.
void PrintTo(const BackgroundCase& c, std::ostream* out)
{
    *out << c.name;
}

class BackgroundToolTest : public EditorElementsTest,
                           public ::testing::WithParamInterface<BackgroundCase>
{ };

TEST_P(BackgroundToolTest, ShowsTheChoiceAndUndoesThePicture)
{
    const BackgroundCase& c = GetParam();
    const std::shared_ptr<ImageView> background = screen->backgroundView();
    const QImage original = background->image();
    BackgroundImg choice;
    choice.backgroundTool = c.tool;
    const QImage chosen = solidPicture(QSize(100, 100), QColor(0x33, 0x99, 0x66));
    if (c.fromUrl) {
        // URL rows write the picture to disk first, so the screen has to read it back from the
        // file.
        chosen.save(QDir(testDataFolder()).filePath(QStringLiteral("chosen.png")));
        choice.backgroundImgURL =
            QUrl::fromLocalFile(QDir(testDataFolder()).filePath(QStringLiteral("chosen.png")));
    } else {
        choice.backgroundImg = chosen;
    }
    backgroundOpacity() = 0.5f;
    screen->applyBackground(choice);
    // A picture given by URL is applied after a load, so the undo step may appear only after this
    // call returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return undo().canUndo(); }));
    endEvent();
    EXPECT_EQ(background->image().pixelColor(5, 5), QColor(0x33, 0x99, 0x66));
    // The background takes the shared opacity set above.
    EXPECT_DOUBLE_EQ(background->alpha(), 0.5);
    EXPECT_EQ(background->contentMode(), ContentMode::ScaleAspectFill);
    EXPECT_EQ(screen->isTransparentBG(), c.transparent);

    screen->undoBtnTapped();
    EXPECT_EQ(background->image(), original);
    EXPECT_EQ(background->contentMode(), ContentMode::ScaleAspectFill); // not part of the undo
    EXPECT_EQ(screen->isTransparentBG(), c.transparent);
    screen->redoBtnTapped(); // the picture that was chosen, also for a URL
    EXPECT_EQ(background->image().pixelColor(5, 5), QColor(0x33, 0x99, 0x66));
}

// Each row's name becomes the test's suffix, so a run shows for example
// Tools/BackgroundToolTest.ShowsTheChoiceAndUndoesThePicture/Colour.
INSTANTIATE_TEST_SUITE_P(Tools,
    BackgroundToolTest,
    ::testing::Values(BackgroundCase { "Colour", BackgroundTools::color, false, false },
        BackgroundCase { "Photo", BackgroundTools::image, false, false },
        BackgroundCase { "Gradient", BackgroundTools::gradient, true, false },
        BackgroundCase { "Texture", BackgroundTools::texture, true, false },
        BackgroundCase { "Transparent", BackgroundTools::transparent, true, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorElementsTest, AnotherBackgroundClearsTheTransparentFlag)
{
    BackgroundImg transparent;
    transparent.backgroundTool = BackgroundTools::transparent;
    // A transparent choice carries no picture and only sets the flag.
    screen->applyBackground(transparent);
    EXPECT_TRUE(screen->isTransparentBG());
    BackgroundImg colour;
    colour.backgroundTool = BackgroundTools::color;
    colour.backgroundImg = solidPicture(QSize(10, 10), Qt::yellow);
    // Any other tool applied afterwards clears the flag.
    screen->applyBackground(colour);
    EXPECT_FALSE(screen->isTransparentBG());
}

TEST_F(EditorElementsTest, LatePictureNeverOverwritesAnUndo)
{
    const std::shared_ptr<ImageView> background = screen->backgroundView();
    BackgroundImg colour;
    colour.backgroundTool = BackgroundTools::color;
    colour.backgroundImg = solidPicture(QSize(10, 10), Qt::yellow);
    screen->applyBackground(colour);
    endEvent();
    BackgroundImg gradient;
    gradient.backgroundTool = BackgroundTools::gradient;
    solidPicture(QSize(10, 10), Qt::magenta)
        .save(QDir(testDataFolder()).filePath(QStringLiteral("g.png")));
    gradient.backgroundImgURL =
        QUrl::fromLocalFile(QDir(testDataFolder()).filePath(QStringLiteral("g.png")));
    // The gradient comes from a file and is still loading when undo is tapped right after this
    // call.
    screen->applyBackground(gradient);
    screen->undoBtnTapped(); // before the gradient arrived: the colour goes
    settle();
    // Once everything has settled, the background shows neither the late gradient nor the undone
    // colour.
    EXPECT_NE(background->image().pixelColor(1, 1), QColor(Qt::magenta));
    EXPECT_NE(background->image().pixelColor(1, 1), QColor(Qt::yellow));
    // The late picture added no step, and the colour's step was used by the undo.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(EditorElementsTest, OpacityUndoKeepsTheSharedValue)
{
    const std::shared_ptr<ImageView> background = screen->backgroundView();
    backgroundOpacity() = 0.5f;
    screen->applyOpacity();
    endEvent();
    EXPECT_DOUBLE_EQ(background->alpha(), 0.5);
    screen->undoBtnTapped();
    // Undo restores the background's alpha but leaves the shared opacity at 0.5, the value the
    // opacity tool still shows.
    EXPECT_DOUBLE_EQ(background->alpha(), 1.0);
    EXPECT_FLOAT_EQ(backgroundOpacity(), 0.5f);
}

TEST_F(EditorElementsTest, BackgroundToolWithoutBackgroundChangesNothing)
{
    // With the background out of the view tree, neither the background nor the opacity call
    // records a step or sets the flag.
    screen->backgroundView()->removeFromSuperview();
    BackgroundImg colour;
    colour.backgroundTool = BackgroundTools::transparent;
    screen->applyBackground(colour);
    screen->applyOpacity();
    endEvent();
    EXPECT_FALSE(undo().canUndo());
    EXPECT_FALSE(screen->isTransparentBG());
}

TEST_F(EditorElementsTest, DeselectAllRemovesTheActionButtonAndMenu)
{
    const auto title = elements(*screen).at(1);
    screen->stickerViewSelect(*title);
    // The action button and the menu are put up by hand, so only deselectAll can take them away.
    screen->editorView()->addSubview(title->actionButton());
    EditMenu::shared()->showMenu(*screen->editorView(), QPointF(50, 50), title);
    screen->deselectAll();
    EXPECT_EQ(title->actionButton()->superview(), nullptr);
    EXPECT_FALSE(EditMenu::shared()->isMenuVisible());
    EXPECT_FALSE(title->showEditingHandlers());
}

TEST_F(EditorElementsTest, TapBesideTheElementsDeselectsThem)
{
    const auto title = elements(*screen).at(1);
    screen->stickerViewSelect(*title);
    ASSERT_TRUE(title->showEditingHandlers());
    // Above the canvas, on the stage around it.
    QTest::mouseClick(screen->canvasHost(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    EXPECT_FALSE(title->showEditingHandlers());
}

TEST_F(EditorElementsTest, DraftFontNamesNeverLeaveTheFontsFolder)
{
    LogCapture log;
    // Two path-like names and one name with no font file. Each must fall back to Inter without
    // reading outside the fonts folder.
    for (const char* name : { "../../secret", "Sub/Font", "NoSuchFont-Bold" }) {
        ViewData record;
        record.frame = QRectF(10, 10, 120, 40);
        LabelData label;
        label.text = QStringLiteral("Text");
        label.fontName = QString::fromUtf8(name);
        label.fontSize = 18;
        // The draft's alignment string CENTER is expected to become TextAlignment::Center.
        label.alignment = QStringLiteral("CENTER");
        record.labelData = label;
        const auto element = screen->restoreTextElement(record);
        const auto* shown = dynamic_cast<Label*>(element->contentView().get());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->font().family(), QStringLiteral("Inter")) << name; // the fallback
        EXPECT_EQ(shown->alignment(), TextAlignment::Center);
    }
    // Only two of the three names are refused outright; the other one gets as far as the
    // missing-file message.
    EXPECT_EQ(log.lines().count(QStringLiteral(
                  "Refused the font name of a draft layer; using the fallback font.")),
        2);
    EXPECT_TRUE(
        log.contains(QStringLiteral("Font file not found locally. Proceeding to download.")));
}

TEST_F(EditorElementsTest, ClickSelectsAndDragMovesWithUndo)
{
    const auto badge = elements(*screen).at(0);
    ViewHost* host = screen->canvasHost();
    // The badge's middle is converted with no target view, giving the point in the host where the
    // click lands.
    const QPoint middle = badge->convert(badge->bounds().center(), nullptr).toPoint();
    QTest::mouseClick(host, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(badge->showEditingHandlers());
    EXPECT_EQ(screen->selectedSticker(), badge);
    EXPECT_EQ(badge->actionButton()->superview(), screen->editorView().get());

    const QPointF before = badge->center();
    // Events are built by hand so that every move carries the held left button.
    const auto send = [host](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, host->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(host, &event);
    };
    send(QEvent::MouseButtonPress, middle, Qt::LeftButton);
    // Four moves of (-10, 5) each, ending 40 to the left and 20 down of the press.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, middle + QPointF(-10 * step, 5 * step), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, middle + QPointF(-40, 20), Qt::NoButton);
    endEvent();
    // The element follows the finger from where the drag was recognised (the first step).
    const QPointF moved = before + QPointF(-30, 15);
    // The drag is recognised only at the first move, so the badge moves (-40, 20) - (-10, 5) =
    // (-30, 15); the tolerance of 0.5 covers rounding to whole pixels.
    EXPECT_NEAR(badge->center().x(), moved.x(), 0.5);
    EXPECT_NEAR(badge->center().y(), moved.y(), 0.5);
    ASSERT_TRUE(screen->undoBtn()->isEnabled());
    // Clicking the real button checks the button's tap path as well as the undo itself.
    QTest::mouseClick(screen->undoBtn(), Qt::LeftButton);
    EXPECT_EQ(badge->center(), before);
    QTest::mouseClick(screen->redoBtn(), Qt::LeftButton);
    EXPECT_NEAR(badge->center().x(), moved.x(), 0.5);
}
