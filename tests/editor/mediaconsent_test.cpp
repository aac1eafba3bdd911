/*
 * Runs the real consent flow, with no scripted authorization, against the fake picker. The first
 * camera or photo library request shows a consent alert, and the choice is kept in AppSettings
 * under MediaAuthorization::settingsKey as granted or refused. Alerts are told apart by object
 * name: mediaConsentAlert for the question and accessAlert after a refusal. In the question,
 * action 0 refuses and action 1 allows; in the access alert, 0 cancels and 1 opens Settings.
 * SheetConsentTest repeats the flow from the editor's photo sheet, where the alerts are presented
 * over the sheet instead of over the host screen.
 */
#include "../ui/uitest_support.h"
#include "editor/editorscreens.h"
#include "editor/imagedelegate.h"
#include "editor/imagepicker.h"
#include "editor/imagevc.h"
#include "mediafakes.h"
#include "platform/appsettings.h"
#include "platform/ui/alertcontroller.h"
#include "support/screengrab.h"
#include "ui/toastview.h"
#include "ui/uihooks.h"
#include "ui/vcroutes.h"
#include "ui/viewextensions.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The desktop's own consent, asked through the app's alert the first time a kind is used.
class MediaConsentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installUiHooks();
        host = std::make_unique<KeyWindowWithScreen>();
    }
    void TearDown() override { host.reset(); }

    // The alert over the host screen only when its object name matches, otherwise null, so one
    // alert is never taken for the other.
    [[nodiscard]] AlertController* alert(const char* name) const
    {
        auto* shown = qobject_cast<AlertController*>(host->screen->presentedViewController());
        return shown && shown->objectName() == QLatin1String(name) ? shown : nullptr;
    }
    void pickFromCamera()
    {
        ImagePicker::shared().pickImage(host->screen,
            ImageSourceType::camera,
            [this](std::optional<QImage> image) { results.push_back(std::move(image)); });
    }
    // Clicks the alert button named alertAction followed by the given index.
    static void tap(AlertController* shown, int index)
    {
        shown->view()->findChild<QPushButton*>(QStringLiteral("alertAction%1").arg(index))->click();
    }

    InstalledFakePicker fake;
    std::unique_ptr<KeyWindowWithScreen> host;
    std::vector<std::optional<QImage>> results;
};

// Allowing opens the camera picker and stores granted. The next request needs no wait, so
// presented is 2 at once.
TEST_F(MediaConsentTest, AllowingOpensThePickerAndIsNotAskedAgain)
{
    pickFromCamera();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert("mediaConsentAlert") != nullptr; }, 5000));
    drainUiEvents();
    saveGrabIfAsked(host->window.get(), QStringLiteral("consent-alert"));
    EXPECT_EQ(fake.picker.presented, 0);
    tap(alert("mediaConsentAlert"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.picker.presented == 1; }, 5000));
    EXPECT_EQ(fake.picker.lastSource, ImageSourceType::camera);
    EXPECT_EQ(AppSettings::string(MediaAuthorization::settingsKey(MediaKind::camera), {}),
        QStringLiteral("granted"));
    fake.picker.finish(std::nullopt);

    pickFromCamera();
    EXPECT_EQ(fake.picker.presented, 2); // decided: straight to the picker
}

TEST_F(MediaConsentTest, AQuestionTornDownWithItsScreenIsAskedAgainNextTime)
{
    pickFromCamera();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert("mediaConsentAlert") != nullptr; }, 5000));
    // Deleting the alert without an answer must leave the camera undecided.
    delete alert("mediaConsentAlert"); // as when the screen under it goes
    drainUiEvents();
    EXPECT_EQ(
        MediaAuthorization::shared().status(MediaKind::camera), AuthorizationStatus::notDetermined);

    pickFromCamera();
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert("mediaConsentAlert") != nullptr; }, 5000));
}

// Refusing stores refused and shows the access alert; cancelling that alert hands back one empty
// result, and no picker is presented.
TEST_F(MediaConsentTest, RefusingShowsTheAccessAlertAndHandsBackNothing)
{
    pickFromCamera();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert("mediaConsentAlert") != nullptr; }, 5000));
    tap(alert("mediaConsentAlert"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert("accessAlert") != nullptr; }, 5000));
    EXPECT_EQ(AppSettings::string(MediaAuthorization::settingsKey(MediaKind::camera), {}),
        QStringLiteral("refused"));
    tap(alert("accessAlert"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    drainUiEvents();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results.front().has_value());
    EXPECT_EQ(fake.picker.presented, 0);
}
// A delegate that ignores pictures, since these tests look only at alerts, the picker and stored
// choices.
class NoImageEditor final : public QObject, public ImageDelegate
{
public:
    void addPickedImage(const QImage&) override { }
};

// The same consent asked from the photo sheet of the editor, as the user meets it.
class SheetConsentTest : public MediaConsentTest
{
protected:
    void SetUp() override
    {
        MediaConsentTest::SetUp();
        registerEditorScreens();
        VCRoutes::shared().openImageSource(&editor);
        sheet = qobject_cast<ImageVC*>(host->screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->hasAppeared(); }, 5000));
        drainUiEvents();
    }

    // Looks at what the sheet presents, because alerts raised from the sheet appear there.
    [[nodiscard]] AlertController* sheetAlert(const char* name) const
    {
        auto* shown = qobject_cast<AlertController*>(sheet->presentedViewController());
        return shown && shown->objectName() == QLatin1String(name) ? shown : nullptr;
    }
    void tapPhotos() { handleTapGesture(sheet->view()->findChild<QWidget*>("photosView")); }
    // Any toast in the window counts as a failure message here.
    [[nodiscard]] bool toastShown() const { return host->window->findChild<ToastView*>(); }
    // The stored photo library decision, which is empty while undecided.
    [[nodiscard]] static QString kept()
    {
        return AppSettings::string(
            MediaAuthorization::settingsKey(MediaKind::photoLibraryRead), {});
    }

    NoImageEditor editor;
    QPointer<ImageVC> sheet;
};

TEST_F(SheetConsentTest, AllowOpensTheChooserAtOnce)
{
    tapPhotos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetAlert("mediaConsentAlert") != nullptr; }));
    tap(sheetAlert("mediaConsentAlert"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.picker.presented == 1; }, 5000));
    EXPECT_EQ(fake.picker.lastSource, ImageSourceType::photoLibrary);
    EXPECT_EQ(kept(), QStringLiteral("granted"));
}

TEST_F(SheetConsentTest, SettingsAsksAgainWithoutAnErrorAndAllowThenOpensTheChooser)
{
    // Starts as if the photo library had been refused before.
    AppSettings::store().setString(
        MediaAuthorization::settingsKey(MediaKind::photoLibraryRead), QStringLiteral("refused"));
    tapPhotos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetAlert("accessAlert") != nullptr; }));
    tap(sheetAlert("accessAlert"), 1); // Settings
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetAlert("mediaConsentAlert") != nullptr; }));
    drainUiEvents();
    // Settings reopens the question with no toast; allowing then opens the chooser and stores
    // granted.
    EXPECT_FALSE(toastShown()) << "asking again is no failure";
    tap(sheetAlert("mediaConsentAlert"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.picker.presented == 1; }, 5000));
    EXPECT_FALSE(toastShown());
    EXPECT_EQ(kept(), QStringLiteral("granted"));
}

TEST_F(SheetConsentTest, EscapeLeavesTheQuestionOpenForNextTime)
{
    tapPhotos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetAlert("mediaConsentAlert") != nullptr; }));
    // Escape closes the question without an answer: nothing is stored, no access alert or picker
    // appears, and the next tap asks again.
    QTest::keyClick(host->window->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetAlert("mediaConsentAlert") == nullptr; }));
    drainUiEvents();
    EXPECT_EQ(kept(), QString()) << "nothing decided";
    EXPECT_EQ(sheetAlert("accessAlert"), nullptr) << "no refusal to explain";
    EXPECT_EQ(fake.picker.presented, 0);

    tapPhotos();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheetAlert("mediaConsentAlert") != nullptr; }))
        << "asked again";
}

} // namespace
