#include "editorscreenfixture.h"
#include "platform/ui/alertcontroller.h"
#include "projects/projectsscreens.h"
#include "settings/settingsscreens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include <functional>

namespace {
struct SheetCase
{
    const char* name;
    std::function<void(EditVC& editor)> open;
};

void PrintTo(const SheetCase& row, std::ostream* out)
{
    *out << row.name;
}

// Counts the key presses that reach the editor's own widgets and the clicks of its buttons.
class EditorKeyWatch final : public QObject
{
public:
    explicit EditorKeyWatch(QWidget& editorView)
    {
        QList<QWidget*> widgets = editorView.findChildren<QWidget*>();
        widgets.append(&editorView);
        for (QWidget* widget : std::as_const(widgets)) {
            widget->installEventFilter(this);
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                connect(button, &QAbstractButton::clicked, this, [this, button] {
                    m_clicked << button->objectName();
                });
        }
    }

    void expectNothingReached() const
    {
        EXPECT_EQ(m_keyPresses, 0) << "a key reached the editor's widgets";
        EXPECT_TRUE(m_clicked.isEmpty())
            << "a key pressed the editor's " << m_clicked.join(QLatin1Char(' ')).toStdString();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            ++m_keyPresses;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_keyPresses = 0;
    QStringList m_clicked;
};

// Every sheet and alert the editor brings up keeps the keyboard: Tab and Shift+Tab go round
// its own controls, and neither they nor Return ever reach the editor beneath.
class SheetKeyboardTest : public EditorScreenTest, public ::testing::WithParamInterface<SheetCase>
{
protected:
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        registerSettingsScreens(); // the rating popup
        registerProjectsScreens(); // the export sheet
    }

    // The editor with the keyboard on its download button, then the case's sheet over it.
    void openSheet(QPointer<EditVC>& edit, QPointer<ViewController>& sheet)
    {
        edit = openEditor(coverTemplate());
        ASSERT_TRUE(edit);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->downloadBtn()->setFocus(Qt::TabFocusReason); // where the keyboard was
        GetParam().open(*edit);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            ViewController* shown = front(edit);
            return shown != edit && shown->hasAppeared();
        }));
        sheet = front(edit);
        settle();
    }

    // The screen on top of the editor's presentations.
    [[nodiscard]] static ViewController* front(ViewController* screen)
    {
        while (screen->presentedViewController())
            screen = screen->presentedViewController();
        return screen;
    }
};

TEST_P(SheetKeyboardTest, TabStaysOnTheSheetAndNothingReachesTheEditor)
{
    QPointer<EditVC> edit;
    QPointer<ViewController> sheet;
    ASSERT_NO_FATAL_FAILURE(openSheet(edit, sheet));

    int stopsInTheSheet = 0;
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        for (int press = 0; press < 12; ++press) {
            QTest::keyClick(window->windowHandle(), key);
            settle();
            ASSERT_TRUE(sheet) << "a Tab closed the sheet";
            const QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_FALSE(edit->view()->isAncestorOf(focused))
                << "the focus went beneath, to " << focused->objectName().toStdString();
            if (sheet->view()->isAncestorOf(focused))
                ++stopsInTheSheet;
        }
    }
    EXPECT_GT(stopsInTheSheet, 0) << "Tab reaches the sheet's controls";
    ASSERT_TRUE(edit);
    EXPECT_EQ(editor(), edit.data()) << "the editor is still on screen";

    // Return acts on the sheet (its focused control or its main button), never beneath it.
    EditorKeyWatch watch(*edit->view());
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    settle(); // what the sheet does with it, its slide and dismissal included
    watch.expectNothingReached();
}

// Return pressed as soon as the sheet is up, with the keyboard where it was on the editor.
TEST_P(SheetKeyboardTest, ReturnAtOnceNeverReachesTheEditor)
{
    QPointer<EditVC> edit;
    QPointer<ViewController> sheet;
    ASSERT_NO_FATAL_FAILURE(openSheet(edit, sheet));
    EditorKeyWatch watch(*edit->view());
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    settle();
    watch.expectNothingReached();
}

INSTANTIATE_TEST_SUITE_P(Sheets,
    SheetKeyboardTest,
    ::testing::Values(SheetCase { "Export",
                          [](EditVC&) {
                              VCRoutes::shared().openSaveImage(
                                  QImage(64, 36, QImage::Format_RGB32));
                          } },
        SheetCase { "SaveDraft",
            [](EditVC& edit) {
                VCRoutes::shared().openSaveDraft(&edit);
            } },
        SheetCase { "Reset",
            [](EditVC& edit) {
                VCRoutes::shared().openReset(&edit);
            } },
        SheetCase { "Background",
            [](EditVC& edit) {
                VCRoutes::shared().openBackground(&edit);
            } },
        SheetCase { "ImageSource",
            [](EditVC& edit) {
                VCRoutes::shared().openImageSource(&edit);
            } },
        SheetCase { "Text",
            [](EditVC& edit) {
                VCRoutes::shared().openText(&edit, false, std::nullopt);
            } },
        SheetCase { "Sticker",
            [](EditVC& edit) {
                VCRoutes::shared().openSticker(&edit);
            } },
        SheetCase { "Layers",
            [](EditVC& edit) {
                edit.layerBtnTapped();
            } },
        SheetCase { "RatingPopup",
            [](EditVC&) {
                VCRoutes::shared().openRatePopup();
            } },
        SheetCase { "Alert",
            [](EditVC& edit) {
                auto alert = std::make_unique<AlertController>(
                    QStringLiteral("Save failed"), QStringLiteral("Try again"));
                alert->addAction(
                    { QStringLiteral("OK"), AlertController::ActionStyle::Default, {} });
                edit.present(std::move(alert), Animated::Yes);
            } }),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; });
} // namespace
