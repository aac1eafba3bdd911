/*
 * Screen-grab tests of the editor opened through the router over the shared fixture. Each test
 * opens a template or a blank canvas and waits until the background picture is decoded or a sheet
 * has finished sliding in. It then takes a named grab and checks one layout fact. A parameterised
 * suite runs the same checks under English and Arabic: it sets the language and layout direction
 * before the fixture builds its window, and restores both after the fixture tears down. Sheets,
 * loaders and toasts are polled with qWaitFor rather than timed waits, and settle() drains events
 * before most grabs.
 */
#include "editor/editorbuttons.h"
#include "editor/resetvc.h"
#include "editor/savedraftvc.h"
#include "editorscreenfixture.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/layoutdirection.h"
#include "platform/view/button.h"
#include "services/commonfunctions.h"
#include "support/heldworker.h"
#include "support/screengrab.h"
#include "ui/customloader.h"
#include "ui/loader.h"
#include "ui/toastview.h"

#include <QLabel>
#include <QPushButton>

using EditorLookTest = EditorScreenTest;

TEST_F(EditorLookTest, TemplateAndBlankCanvas)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // The wait passes only once the background view holds a non-null image, so the grab shows the
    // template's picture rather than an empty canvas.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    grabScreen(window.get(), QStringLiteral("editor-template"));
    // Popping without animation and settling removes the first editor before the router opens the
    // second, so editor() cannot hand back the first one again.
    nav->popViewController(Animated::No);
    settle();
    // 2560 x 1440 is a landscape canvas inside the 414 x 776 portrait window.
    EditVC* blank =
        openEditor({ .templateData = blankTemplate(2560, 1440), .isCustomTemplate = true });
    ASSERT_NE(blank, nullptr);
    grabScreen(window.get(), QStringLiteral("editor-blank"));
}

TEST_F(EditorLookTest, SelectedTextShowsItsHandles)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    // Index 2 counts only the StickerView subviews of the editor view, in subview order, so it
    // depends on the layer order of the fixture template.
    const auto title = elements(*screen).at(2);
    screen->stickerViewSelect(*title);
    // The action button is added to the editor view and unhidden by hand before it is placed, so
    // it is on screen for the grab.
    screen->editorView()->addSubview(title->actionButton());
    title->actionButton()->setHidden(false);
    title->placeActionButton();
    grabScreen(window.get(), QStringLiteral("editor-selected"));
    EXPECT_TRUE(title->showEditingHandlers());
}

TEST_F(EditorLookTest, DrawingBarTakesTheToolBarsPlace)
{
    EditVC* screen =
        openEditor({ .templateData = blankTemplate(1080, 1920), .isCustomTemplate = true });
    ASSERT_NE(screen, nullptr);
    // The tool is chosen by index; the expectation below requires that this index shows the draw
    // view.
    screen->selectTool(4);
    grabScreen(window.get(), QStringLiteral("editor-drawing"));
    EXPECT_TRUE(screen->drawView()->isVisible());
}

TEST_F(EditorLookTest, SheetsSlideUpOverTheEditor)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    // A finished text element is added first, so back has an edit to ask about.
    TextData text;
    text.text = QStringLiteral("Hi");
    text.fontName = QStringLiteral("Inter");
    screen->didFinishText(text, false);
    // endEvent processes events once, closing the undo step that the text addition opened, before
    // back is tapped.
    endEvent();
    screen->backBtnTapped();
    // The sheet counts as settled only when it has appeared and its slide offset has reached zero.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* sheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
        return sheet && sheet->hasAppeared() && sheet->slideOffset() == 0;
    }));
    settle();
    grabScreen(window.get(), QStringLiteral("editor-savedraft"));
    auto* saveSheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
    // The close button must sit wholly above the main view: its bottom edge must be less than the
    // main view's top edge.
    EXPECT_LT(
        saveSheet->closeButton()->geometry().bottom(), saveSheet->mainView()->geometry().top());
    saveSheet->closeBtn();
    // Reset is tapped only after the save sheet is gone, so the next wait sees a ResetVC and not
    // the closing SaveDraftVC.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() == nullptr; }));
    settle();
    screen->resetBtnTapped();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* sheet = dynamic_cast<ResetVC*>(screen->presentedViewController());
        return sheet && sheet->hasAppeared() && sheet->slideOffset() == 0;
    }));
    settle();
    grabScreen(window.get(), QStringLiteral("editor-reset"));
}

// The top bar and the drawing bar in a left-to-right and a right-to-left interface: mirrored,
// with the arrows of back, undo and redo pointing along the reading direction.
class EditorDirectionTest : public EditorScreenTest,
                            public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        // Language and direction are applied before the base SetUp, so the window and the
        // navigation stack are built with the chosen direction.
        Localizer::shared().setCurrentLanguage(QString::fromLatin1(GetParam()));
        LayoutDirection::shared().applyForLanguage(QString::fromLatin1(GetParam()));
        EditorScreenTest::SetUp();
    }
    void TearDown() override
    {
        // The steps run in reverse: the base fixture destroys the window first, and then the
        // direction and the language go back to their test defaults for later suites.
        EditorScreenTest::TearDown();
        LayoutDirection::shared().resetForTests();
        Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
    }
};

TEST_P(EditorDirectionTest, BarsFollowTheReadingDirection)
{
    // Of the instantiated values, only "ar" is right-to-left.
    const bool rightToLeft = QString::fromLatin1(GetParam()) == QLatin1String("ar");
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    grabScreen(window.get(), QStringLiteral("editor-direction-%1").arg(GetParam()));

    // Buttons are compared against the top view's midpoint. In English, back is left of it,
    // download is right of it, and undo is left of redo; in Arabic all three are swapped.
    const int middle = screen->topView()->width() / 2;
    EXPECT_EQ(screen->backBtn()->geometry().center().x() > middle, rightToLeft);
    EXPECT_EQ(screen->downloadBtn()->geometry().center().x() < middle, rightToLeft);
    EXPECT_EQ(screen->undoBtn()->x() > screen->redoBtn()->x(), rightToLeft);
    for (const auto& [button, icon] : { std::pair { screen->backBtn(), "back" },
             std::pair { screen->undoBtn(), "undo" },
             std::pair { screen->redoBtn(), "redo" } }) {
        // Each expected icon is rebuilt with the same tint and side as the button's, mirrored
        // horizontally when right-to-left. Both images are converted to one format, so a format
        // difference alone cannot fail the pixel comparison.
        const QSize side(EditorButtons::kIconSide, EditorButtons::kIconSide);
        QImage expected = EditorButtons::tinted(QString::fromLatin1(icon), Qt::black, side.width());
        if (rightToLeft)
            expected = expected.mirrored(true, false);
        const QImage shown = button->icon().pixmap(side, expected.devicePixelRatio()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << icon;
    }

    screen->selectTool(4);
    grabScreen(window.get(), QStringLiteral("editor-direction-drawing-%1").arg(GetParam()));
    // With the same tool selected, the draw done button must be right of the midpoint in English
    // and left of it in Arabic.
    EXPECT_EQ(screen->drawDoneBtn()->geometry().center().x() < middle, rightToLeft);
    screen->drawDownBtn();
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorDirectionTest, ::testing::Values("en", "ar"));

TEST_F(EditorLookTest, ADraftBeingSavedShowsTheLoader)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    HeldWorker worker; // the save is under way until the grab is taken
    screen->saveDraft();
    // Loader::shared() reports the current loader; the grab waits until that loader exists and is
    // visible, which the held worker keeps true.
    ASSERT_TRUE(QTest::qWaitFor([] {
        const CustomLoader* loader = Loader::shared().currentLoader();
        return loader && loader->isVisible();
    }));
    grabScreen(window.get(), QStringLiteral("editor-saving-draft"));
}

TEST_F(EditorLookTest, AFullDiskIsNamedInTheToast)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    // The recording hook from SetUp is replaced, so the toast is shown as a ToastView inside the
    // editor's view; the fixture's TearDown clears the hook.
    ToastHook::install(
        [screen](const ToastRequest& request) { ToastView::showToast(screen->view(), request); });
    CommonFunctions::shared().showToast(
        Assets::image(QStringLiteral("failed")), QStringLiteral("failedtosavedraftdiskfull"));
    // QPointer turns null if the toast is deleted during the wait, so the later checks never read
    // a deleted widget.
    QPointer<ToastView> toast;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        toast = screen->view()->findChild<ToastView*>();
        return toast && toast->isVisible();
    }));
    // The label must show the localized text for the key that was passed to showToast.
    EXPECT_EQ(toast->label()->text(), localized(QStringLiteral("failedtosavedraftdiskfull")));
    grabScreen(window.get(), QStringLiteral("editor-draft-disk-full"));
}
