#include "editor/canvaslayout.h"
#include "editorscreenfixture.h"

#include <QRegularExpression>

namespace {
void expectRect(const QRectF& actual, const QRectF& expected, double tolerance = 0.01)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

// Saves what the screen shows when QUILLORY_GRAB_DIR names a folder.
void grab(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLORY_GRAB_DIR");
    const QPixmap picture = widget->grab();
    EXPECT_FALSE(picture.isNull());
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(name));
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
    EXPECT_DOUBLE_EQ(screen->editorView()->bounds().width(), 390.0);
    EXPECT_DOUBLE_EQ(screen->editorView()->bounds().height(), 219.375);

    const auto& layers = screen->editorView()->subviews();
    ASSERT_EQ(layers.size(), 4u); // background, badge, two texts
    EXPECT_EQ(layers.at(0), screen->backgroundView());
    expectRect(layers.at(0)->frame(), QRectF(0, 0, 390, 219.375));

    const QList<std::shared_ptr<StickerView>> items = elements(*screen);
    ASSERT_EQ(items.size(), 3);
    EXPECT_NE(dynamic_cast<ImageView*>(items.at(0)->contentView().get()), nullptr);
    // The worked example: (100, 50) 400 x 80 at size 48 becomes (30.469, 15.234)
    // 121.875 x 29.375 (24.375 + 5) at size 14.625.
    expectRect(items.at(1)->frame(), QRectF(30.46875, 15.234375, 121.875, 29.375));
    const auto* title = dynamic_cast<Label*>(items.at(1)->contentView().get());
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 14.625);
    EXPECT_EQ(title->text(), QStringLiteral("TOP 10"));
    for (const auto& element : items)
        EXPECT_FALSE(element->showEditingHandlers());
    EXPECT_FALSE(UndoRedoManager::shared().undoManager().canUndo());
    EXPECT_FALSE(screen->undoBtn()->isEnabled());
    EXPECT_FALSE(screen->resetBtn()->isEnabled());
}

TEST_F(EditorBuildTest, TemplateLooksFinished)
{
    EditVC* screen = openEditor(coverTemplate());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    grab(window.get(), QStringLiteral("editor-template.png"));
}

TEST_F(EditorBuildTest, BlankCanvasLooksFinished)
{
    EditVC* screen = openEditor(blankTemplate(2560, 1440), false, {}, {}, true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(home->presentedViewController(), screen); // a blank canvas is presented
    EXPECT_TRUE(screen->isTransparentBG());
    EXPECT_EQ(screen->backgroundView(), nullptr);
    EXPECT_DOUBLE_EQ(screen->editorView()->bounds().width(), 390.0);
    grab(window.get(), QStringLiteral("editor-blank.png"));
}
