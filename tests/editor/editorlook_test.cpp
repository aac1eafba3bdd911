#include "editor/resetvc.h"
#include "editor/savedraftvc.h"
#include "editorscreenfixture.h"
#include "platform/view/button.h"
#include "support/screengrab.h"

using EditorLookTest = EditorScreenTest;

TEST_F(EditorLookTest, TemplateAndBlankCanvas)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    grabScreen(window.get(), QStringLiteral("editor-template"));
    nav->popViewController(Animated::No);
    settle();
    EditVC* blank = openEditor(blankTemplate(2560, 1440), false, {}, {}, true);
    ASSERT_NE(blank, nullptr);
    grabScreen(window.get(), QStringLiteral("editor-blank"));
}

TEST_F(EditorLookTest, SelectedTextShowsItsHandles)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    const auto title = elements(*screen).at(2);
    screen->stickerViewSelect(*title);
    screen->editorView()->addSubview(title->actionButton());
    title->actionButton()->setHidden(false);
    title->placeActionButton();
    grabScreen(window.get(), QStringLiteral("editor-selected"));
    EXPECT_TRUE(title->showEditingHandlers());
}

TEST_F(EditorLookTest, DrawingBarTakesTheToolBarsPlace)
{
    EditVC* screen = openEditor(blankTemplate(1080, 1920), false, {}, {}, true);
    ASSERT_NE(screen, nullptr);
    screen->selectTool(4);
    grabScreen(window.get(), QStringLiteral("editor-drawing"));
    EXPECT_TRUE(screen->drawView()->isVisible());
}

TEST_F(EditorLookTest, SheetsSlideUpOverTheEditor)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    TextData text;
    text.text = QStringLiteral("Hi");
    text.fontName = QStringLiteral("Inter");
    screen->didFinishText(text, false);
    endEvent();
    screen->backBtnTapped();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* sheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
        return sheet && sheet->hasAppeared() && sheet->slideOffset() == 0;
    }));
    settle();
    grabScreen(window.get(), QStringLiteral("editor-savedraft"));
    auto* saveSheet = dynamic_cast<SaveDraftVC*>(screen->presentedViewController());
    EXPECT_LT(
        saveSheet->closeButton()->geometry().bottom(), saveSheet->mainView()->geometry().top());
    saveSheet->closeBtn();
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
