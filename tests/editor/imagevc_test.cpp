/*
 * Opens the image source sheet from the editor through VCRoutes and checks its layout, its tap and
 * keyboard routes to the fake picker, and what happens after the picker ends. SetUp authorizes
 * both camera and photo library so no consent or access alert comes between, then waits until the
 * sheet has appeared. Tests tap its cards and finish the fake picker with or without a picture,
 * then read the result through the recording editor and the host screen.
 */
#include "../ui/uitest_support.h"
#include "editor/editorscreens.h"
#include "editor/imagedelegate.h"
#include "editor/imagevc.h"
#include "mediafakes.h"
#include "platform/localizer.h"
#include "support/screengrab.h"
#include "ui/toastview.h"
#include "ui/uihooks.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// Stands in for the editor and keeps each picture handed to it, in order.
class RecordingImageEditor final : public QObject, public ImageDelegate
{
public:
    QList<QImage> added;
    void addPickedImage(const QImage& image) override { added << image; }
};

class ImageVCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installUiHooks();
        registerEditorScreens();
        host = std::make_unique<KeyWindowWithScreen>();
        authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::authorized;
        authorization.statuses[MediaKind::camera] = AuthorizationStatus::authorized;
        editor = std::make_unique<RecordingImageEditor>();
        // Presents the sheet over the host screen with the recording editor as its delegate, which
        // the first test confirms.
        VCRoutes::shared().openImageSource(editor.get());
        sheet = qobject_cast<ImageVC*>(host->screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->hasAppeared(); }, 5000));
        drainUiEvents();
    }
    void TearDown() override { host.reset(); }

    // Fails unless the named view carries a tap gesture, then fires that gesture as a user tap
    // would.
    void tap(const QString& name)
    {
        auto* view = sheet->view()->findChild<QWidget*>(name);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(hasTapGesture(view));
        handleTapGesture(view);
    }
    [[nodiscard]] bool sheetIsUp() const
    {
        return host->screen->presentedViewController() != nullptr;
    }

    ScriptedAuthorization authorization;
    InstalledFakePicker fake;
    std::unique_ptr<KeyWindowWithScreen> host;
    std::unique_ptr<RecordingImageEditor> editor;
    // A QPointer, so a test can see the sheet being freed after its dismissal.
    QPointer<ImageVC> sheet;
};

TEST_F(ImageVCTest, OpensOverTheEditorWithThePanelInPlace)
{
    EXPECT_EQ(sheet->delegate(), editor.get());
    EXPECT_EQ(sheet->mainViewOffset(), 0);
    EXPECT_EQ(sheet->modalPresentationStyle(), PresentationStyle::OverFullScreen);
    // QRect::bottom is height minus one, so equality means the panel sits flush against the
    // sheet's lower edge.
    EXPECT_EQ(sheet->mainView()->geometry().bottom(), sheet->view()->height() - 1);
}

TEST_F(ImageVCTest, EachCardAsksThePickerForItsSource)
{
    tap(QStringLiteral("cameraView"));
    EXPECT_EQ(fake.picker.lastSource, ImageSourceType::camera);
    // Ending the first request with nothing lets the second card start a fresh one, which gives
    // two presentations.
    fake.picker.finish(std::nullopt);
    tap(QStringLiteral("photosView"));
    EXPECT_EQ(fake.picker.lastSource, ImageSourceType::photoLibrary);
    EXPECT_EQ(fake.picker.presented, 2);
}

TEST_F(ImageVCTest, TabReachesTheCardsAndTheCloseButtonAndReturnPicksTheCard)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->window.get()));
    QStringList stops;
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(host->window->windowHandle(), Qt::Key_Tab);
        drainUiEvents();
        const QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        stops << focused->objectName();
    }
    // Three Tab presses must reach the close button, then the photos card, then the camera card.
    EXPECT_EQ(stops, (QStringList { "closeBtn", "photosView", "cameraView" }));
    // Return on the focused camera card opens the picker for the camera, as a tap would.
    QTest::keyClick(host->window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(fake.picker.lastSource, ImageSourceType::camera);
    EXPECT_EQ(fake.picker.presented, 1);
}

TEST_F(ImageVCTest, NothingPickedShowsTheToastAndTheSheetStays)
{
    tap(QStringLiteral("photosView"));
    // With nothing picked, a toast carrying the failedtogetimage text appears, the sheet stays up
    // and the editor receives nothing.
    fake.picker.finish(std::nullopt);
    auto* toast = host->window->findChild<ToastView*>();
    ASSERT_NE(toast, nullptr);
    const QStringList texts = [&] {
        QStringList all;
        for (QLabel* label : toast->findChildren<QLabel*>())
            all << label->text();
        return all;
    }();
    EXPECT_TRUE(texts.contains(localized(QStringLiteral("failedtogetimage"))))
        << texts.join('|').toStdString();
    drainUiEvents();
    EXPECT_TRUE(sheetIsUp());
    EXPECT_TRUE(editor->added.isEmpty());
}

TEST_F(ImageVCTest, APickedImageClosesTheSheetAndReachesTheEditorOnce)
{
    tap(QStringLiteral("photosView"));
    // Only an edited picture is given, with an empty original; the editor must receive it at its
    // 30 by 20 size.
    fake.picker.finish(PickedMedia { solidPicture(QSize(30, 20), Qt::red), QImage() });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheetIsUp(); }, 5000));
    drainUiEvents();
    ASSERT_EQ(editor->added.size(), 1);
    EXPECT_EQ(editor->added.front().size(), QSize(30, 20));
    EXPECT_TRUE(sheet.isNull()); // freed after its dismissal
}

TEST_F(ImageVCTest, CloseHandsNothingOver)
{
    auto* close = sheet->view()->findChild<QAbstractButton*>(QStringLiteral("closeBtn"));
    ASSERT_NE(close, nullptr);
    close->click();
    close->click(); // a second tap while sliding out does nothing more
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheetIsUp(); }, 5000));
    EXPECT_TRUE(editor->added.isEmpty());
}

// The editor is destroyed while the picker is up; the sheet must still close once a picture
// arrives.
TEST_F(ImageVCTest, AnEditorThatIsGoneGetsNothing)
{
    tap(QStringLiteral("photosView"));
    editor.reset();
    fake.picker.finish(PickedMedia { solidPicture(QSize(8, 8), Qt::blue), QImage() });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheetIsUp(); }, 5000));
    drainUiEvents();
}
} // namespace

namespace {
TEST_F(ImageVCTest, ThePanelHoldsTitleAndBothCardsInsideTheScreen)
{
    const QRect panel = sheet->mainView()->geometry();
    for (const char* name : { "photosView", "cameraView", "closeBtn", "titleLbl" }) {
        auto* child = sheet->mainView()->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(child, nullptr) << name;
        // Child geometry is relative to a parent rather than to the window, so it is compared
        // against the panel's size placed at the origin.
        EXPECT_TRUE(QRect(QPoint(), panel.size()).contains(child->geometry())) << name;
    }
    saveGrabIfAsked(host->window.get(), QStringLiteral("imagevc"));
}
} // namespace
