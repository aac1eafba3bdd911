#include "editor/layerscell.h"
#include "editor/layerstable.h"
#include "editor/layersvc.h"
#include "editor/textvc.h"
#include "editor/toolbutton.h"
#include "editorscreenfixture.h"
#include "platform/ui/animationspeed.h"
#include "support/screengrab.h"

#include <QLabel>
#include <QTextEdit>

namespace {
QRect inWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}
} // namespace

// The text tool and the layers sheet as they open over the editor.
class ToolSheetsLookTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        AnimationSpeed::setInstant(true);
        EditorScreenTest::SetUp();
        screen = openEditor(coverTemplate());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->backgroundView()->image().isNull(); }));
    }

    template<typename T>
    T* sheet()
    {
        T* shown = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            shown = dynamic_cast<T*>(screen->presentedViewController());
            return shown && shown->hasAppeared();
        }));
        settle();
        return shown;
    }

    EditVC* screen = nullptr;
};

TEST_F(ToolSheetsLookTest, TextToolKeepsItsRowsInsideThePanelAndTheFieldOnItsStage)
{
    const auto title = elements(*screen).at(2);
    screen->stickerViewSelect(*title);
    screen->stickerEdit(*title);
    auto* text = sheet<TextVC>();
    ASSERT_NE(text, nullptr);
    text->backgroundBtn();
    settle();
    grabScreen(window.get(), QStringLiteral("text-tool-edit"));

    QWidget* root = text->view();
    const QRect panel = inWindow(root->findChild<QWidget*>(QStringLiteral("bottomView")));
    const QRect stage = inWindow(root->findChild<QWidget*>(QStringLiteral("textFieldMainView")));
    const QRect field = inWindow(root->findChild<QTextEdit*>(QStringLiteral("textField")));
    EXPECT_TRUE(inWindow(root).contains(panel));
    EXPECT_LT(stage.bottom(), panel.top());
    EXPECT_TRUE(stage.contains(field));
    EXPECT_LE(qAbs(field.center().x() - stage.center().x()), 1);

    QList<QRect> buttons;
    for (const ToolButton* button : root->findChildren<ToolButton*>())
        buttons << inWindow(button);
    ASSERT_EQ(buttons.size(), 7);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(panel.contains(buttons.at(i)));
        for (qsizetype j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons.at(i).intersects(buttons.at(j)));
    }
    for (const char* row : { "fontCollectionView", "backgroundColorView", "textColorView" }) {
        const QRect rowFrame = inWindow(root->findChild<QWidget*>(QString::fromLatin1(row)));
        EXPECT_TRUE(panel.contains(rowFrame)) << row;
    }
}

TEST_F(ToolSheetsLookTest, NewTextShowsThePlaceholderOverTheEditor)
{
    screen->selectTool(0);
    auto* text = sheet<TextVC>();
    ASSERT_NE(text, nullptr);
    grabScreen(window.get(), QStringLiteral("text-tool-add"));
    EXPECT_FALSE(text->isBackgroundRowShown());
}

TEST_F(ToolSheetsLookTest, LayersRowsStackFiftyPointsApartWithTheirNamesInside)
{
    screen->layerBtnTapped();
    auto* layers = sheet<LayersVC>();
    ASSERT_NE(layers, nullptr);
    grabScreen(window.get(), QStringLiteral("layers-sheet"));
    LayersTable* table = layers->tableView();
    ASSERT_GE(table->numberOfRows(), 3);
    for (int row = 0; row < table->numberOfRows(); ++row) {
        const LayersCell* cell = table->cellForRow(row);
        EXPECT_EQ(cell->geometry().top(), row * 50);
        EXPECT_TRUE(cell->rect().contains(cell->name()->geometry()));
        EXPECT_FALSE(cell->name()->geometry().intersects(cell->hideShowBtn()->geometry()));
        EXPECT_FALSE(cell->name()->text().isEmpty());
    }
}

// Typed with upper case on, the text shows in capitals and the field is as wide as they are;
// switched off, the letters show as typed in a narrower field.
TEST_F(ToolSheetsLookTest, UpperCaseShowsTheTypedTextInCapitals)
{
    screen->selectTool(0);
    auto* text = sheet<TextVC>();
    ASSERT_NE(text, nullptr);
    auto* field = text->view()->findChild<QTextEdit*>(QStringLiteral("textField"));
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(field, QStringLiteral("hello"));
    text->upperCaseBtn();
    QTest::keyClicks(field, QStringLiteral("cd"));
    settle();
    grabScreen(window.get(), QStringLiteral("text-tool-upper-case"));
    const int capitals = field->width();
    text->upperCaseBtn();
    settle();
    grabScreen(window.get(), QStringLiteral("text-tool-as-typed"));
    EXPECT_EQ(field->toPlainText(), QStringLiteral("hellocd"));
    EXPECT_GT(capitals, field->width());
}
