#include "editorscreenfixture.h"
#include "platform/ui/alertcontroller.h"
#include "projects/projectsscreens.h"
#include "settings/settingsscreens.h"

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
    QPointer<EditVC> edit = openEditor(coverTemplate());
    ASSERT_TRUE(edit);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    edit->downloadBtn()->setFocus(Qt::TabFocusReason); // where the keyboard was
    GetParam().open(*edit);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settle();
        ViewController* sheet = front(edit);
        return sheet != edit && sheet->hasAppeared();
    }));
    QPointer<ViewController> sheet = front(edit);
    settle();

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
