/*
 * Drives the shared ImagePicker against a scripted authorization and a fake picker. It checks
 * whether each permission status leads to the picker or to the access alert, what each refusal or
 * picker result hands back, and how a newer request displaces an older one. Every test calls
 * pickImage on a host screen and reads the outcome from three places: the fake picker's counters
 * and last arguments, the controller presented over the screen, and the values handed to the
 * completion. Statuses and answers are set on the scripted authorization before each pick.
 */
#include "../ui/uitest_support.h"
#include "editor/imagepicker.h"
#include "mediafakes.h"
#include "platform/localizer.h"
#include "platform/ui/alertcontroller.h"
#include "support/logcapture.h"
#include "support/screengrab.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// What a request ends in.
enum class Outcome { Picker, Alert, Nothing };

// One row of the permission table: the source asked for, the status reported for its kind, the
// answer given if the user is asked, and the outcome expected.
struct AuthorizationCase
{
    const char* name;
    ImageSourceType source;
    AuthorizationStatus status;
    AuthorizationStatus answer; // given by the user when the status is undecided
    Outcome outcome;
};

class ImagePickerTest : public ::testing::Test
{
protected:
    // Each test gets a fresh window and screen, and gtest builds a new fixture per test, so the
    // authorization, fake picker and results also start empty.
    void SetUp() override { host = std::make_unique<KeyWindowWithScreen>(); }
    void TearDown() override { host.reset(); }

    // Requests a picture through the shared picker and appends each completion value in arrival
    // order, so tests can count completions and tell an image from nothing.
    void pick(ImageSourceType source)
    {
        ImagePicker::shared().pickImage(host->screen, source, [this](std::optional<QImage> image) {
            results.push_back(std::move(image));
        });
    }
    // The controller presented over the host screen when it is an AlertController, otherwise null.
    [[nodiscard]] AlertController* alert() const
    {
        return qobject_cast<AlertController*>(host->screen->presentedViewController());
    }
    // Alert buttons are found by the object name alertAction followed by their index, so index 0
    // is the first action the alert holds.
    static void tapAlertAction(AlertController* alert, int index)
    {
        auto* button =
            alert->view()->findChild<QPushButton*>(QStringLiteral("alertAction%1").arg(index));
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // Tests set its statuses and answers directly and read back its request count and the settings
    // pages it opened.
    ScriptedAuthorization authorization;
    // Fake picker whose presentation and dismissal counts and last source, parent and editing flag
    // the tests read.
    InstalledFakePicker fake;
    std::unique_ptr<KeyWindowWithScreen> host;
    // One entry per completion call; nullopt means the request ended with no picture.
    std::vector<std::optional<QImage>> results;
};

class ImagePickerAuthorizationTest : public ImagePickerTest,
                                     public ::testing::WithParamInterface<AuthorizationCase>
{ };

// Only the camera source checks the camera permission; every other source, saved photos included,
// checks photo library read access.
MediaKind kindOf(ImageSourceType source)
{
    return source == ImageSourceType::camera ? MediaKind::camera : MediaKind::photoLibraryRead;
}

// Sets the row's status and answer for the source's kind and requests a picture. It then checks
// that the picker or the alert appears, and that the user was asked only when the status was
// notDetermined.
TEST_P(ImagePickerAuthorizationTest, LeadsToThePickerOrTheAlert)
{
    const AuthorizationCase row = GetParam();
    authorization.statuses[kindOf(row.source)] = row.status;
    authorization.answers[kindOf(row.source)] = row.answer;
    pick(row.source);

    const bool asks = row.status == AuthorizationStatus::notDetermined;
    if (row.outcome == Outcome::Picker) {
        // Waits instead of checking at once, since the answer to a question may arrive after pick
        // returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake.picker.presented > 0; }, 5000));
        EXPECT_TRUE(fake.picker.presentedOnMainThread);
        // Saved photos is shown as the photo library: the savedPhotosAuthorized row expects
        // lastSource photoLibrary, while camera rows expect camera.
        const ImageSourceType shown = row.source == ImageSourceType::camera
            ? ImageSourceType::camera
            : ImageSourceType::photoLibrary;
        EXPECT_EQ(fake.picker.lastSource, shown);
        EXPECT_EQ(fake.picker.lastParent, host->screen->view());
        EXPECT_TRUE(fake.picker.lastAllowsEditing);
        EXPECT_EQ(alert(), nullptr);
    } else {
        // On the alert path the picker must never be presented, and the alert offers exactly
        // Cancel then Settings under the access-needed title and message.
        ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, 5000));
        EXPECT_EQ(fake.picker.presented, 0);
        EXPECT_EQ(alert()->alertTitle(), localized(QStringLiteral("accessneeded")));
        EXPECT_EQ(alert()->message(), localized(QStringLiteral("accessmsg")));
        ASSERT_EQ(alert()->actions().size(), 2);
        EXPECT_EQ(alert()->actions().at(0).style, AlertController::ActionStyle::Cancel);
        EXPECT_EQ(alert()->actions().at(1).title, localized(QStringLiteral("settings")));
        // Nothing is handed back while the alert is up; closing it hands back nothing once.
        EXPECT_TRUE(results.empty());
        // Tapping Cancel, action 0, ends the request.
        tapAlertAction(alert(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
        // Draining after the first completion gives any second completion time to arrive, so the
        // size check below catches a double call.
        drainUiEvents();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results.front().has_value());
    }
    // Decided rows pair their status with the opposite answer. For example, libraryDenied answers
    // authorized, so a needless question would count 1 here and would also reach the picker
    // instead of the alert.
    EXPECT_EQ(authorization.requests, asks ? 1 : 0);
}

// Each row's name becomes its test name, so a failure names the row.
INSTANTIATE_TEST_SUITE_P(Table,
    ImagePickerAuthorizationTest,
    ::testing::Values(AuthorizationCase { "libraryAuthorized",
                          ImageSourceType::photoLibrary,
                          AuthorizationStatus::authorized,
                          AuthorizationStatus::denied,
                          Outcome::Picker },
        AuthorizationCase { "libraryLimited",
            ImageSourceType::photoLibrary,
            AuthorizationStatus::limited,
            AuthorizationStatus::denied,
            Outcome::Picker },
        AuthorizationCase { "libraryAskedAndGranted",
            ImageSourceType::photoLibrary,
            AuthorizationStatus::notDetermined,
            AuthorizationStatus::authorized,
            Outcome::Picker },
        AuthorizationCase { "libraryAskedAndLimited",
            ImageSourceType::photoLibrary,
            AuthorizationStatus::notDetermined,
            AuthorizationStatus::limited,
            Outcome::Picker },
        AuthorizationCase { "libraryAskedAndRefused",
            ImageSourceType::photoLibrary,
            AuthorizationStatus::notDetermined,
            AuthorizationStatus::denied,
            Outcome::Alert },
        AuthorizationCase { "libraryDenied",
            ImageSourceType::photoLibrary,
            AuthorizationStatus::denied,
            AuthorizationStatus::authorized,
            Outcome::Alert },
        AuthorizationCase { "libraryRestricted",
            ImageSourceType::photoLibrary,
            AuthorizationStatus::restricted,
            AuthorizationStatus::authorized,
            Outcome::Alert },
        AuthorizationCase { "savedPhotosAuthorized",
            ImageSourceType::savedPhotosAlbum,
            AuthorizationStatus::authorized,
            AuthorizationStatus::denied,
            Outcome::Picker },
        AuthorizationCase { "cameraAuthorized",
            ImageSourceType::camera,
            AuthorizationStatus::authorized,
            AuthorizationStatus::denied,
            Outcome::Picker },
        AuthorizationCase { "cameraAskedAndGranted",
            ImageSourceType::camera,
            AuthorizationStatus::notDetermined,
            AuthorizationStatus::authorized,
            Outcome::Picker },
        AuthorizationCase { "cameraAskedAndRefused",
            ImageSourceType::camera,
            AuthorizationStatus::notDetermined,
            AuthorizationStatus::denied,
            Outcome::Alert },
        AuthorizationCase { "cameraDenied",
            ImageSourceType::camera,
            AuthorizationStatus::denied,
            AuthorizationStatus::authorized,
            Outcome::Alert },
        AuthorizationCase { "cameraRestricted",
            ImageSourceType::camera,
            AuthorizationStatus::restricted,
            AuthorizationStatus::authorized,
            Outcome::Alert }),
    [](const auto& info) { return std::string(info.param.name); });

// The Settings action, index 1, must open the settings of the refused kind, here the camera, and
// still end the request with exactly one completion.
TEST_F(ImagePickerTest, SettingsActionOpensTheSettingsOfThatKind)
{
    authorization.statuses[MediaKind::camera] = AuthorizationStatus::denied;
    pick(ImageSourceType::camera);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, 5000));
    drainUiEvents();
    saveGrabIfAsked(host->window.get(), QStringLiteral("access-alert"));
    tapAlertAction(alert(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    ASSERT_EQ(authorization.settingsOpened.size(), 1u);
    EXPECT_EQ(authorization.settingsOpened.front(), MediaKind::camera);
    drainUiEvents();
    // Checked after draining, so a late second completion would be counted.
    EXPECT_EQ(results.size(), 1u);
}

// A request refused before any permission step: the source tried, whether the fake reports a
// camera, and the log line the refusal must write.
struct RefusalCase
{
    const char* name;
    // Kept as an int so that values outside ImageSourceType, such as 7 and -1, can be cast and
    // tried.
    int source;
    bool cameraAvailable;
    const char* line;
};

class ImagePickerRefusalTest : public ImagePickerTest,
                               public ::testing::WithParamInterface<RefusalCase>
{ };

TEST_P(ImagePickerRefusalTest, GivesNothingWithItsLine)
{
    const RefusalCase row = GetParam();
    // Both kinds are authorized, so the refusal can only come from the source check.
    for (MediaKind kind : { MediaKind::camera, MediaKind::photoLibraryRead })
        authorization.statuses[kind] = AuthorizationStatus::authorized;
    fake.picker.cameraAvailable = row.cameraAvailable;
    LogCapture log;
    pick(static_cast<ImageSourceType>(row.source));
    // No wait here: the refusal must hand back nothing before pickImage returns.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results.front().has_value());
    // On failure the whole captured log is printed, showing what was written instead.
    EXPECT_TRUE(log.contains(QString::fromLatin1(row.line)))
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(fake.picker.presented, 0);
    EXPECT_EQ(alert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table,
    ImagePickerRefusalTest,
    ::testing::Values(RefusalCase { "noCamera", 1, false, "Source type not available" },
        RefusalCase { "unknownSource", 7, true, "Unknown source type" },
        RefusalCase { "negativeSource", -1, true, "Unknown source type" }),
    [](const auto& info) { return std::string(info.param.name); });

// What the fake picker finishes with, and the colour expected at pixel 0,0 of the returned image,
// or no image at all.
struct ResultCase
{
    const char* name;
    std::optional<PickedMedia> media;
    std::optional<QColor> expected; // the colour of the picture handed back
};

class ImagePickerResultTest : public ImagePickerTest,
                              public ::testing::WithParamInterface<ResultCase>
{ };

// Finishing the presented picker must dismiss it once and hand back exactly one value, preferring
// the edited picture over the original.
TEST_P(ImagePickerResultTest, HandsBackTheEditedPictureFirst)
{
    const ResultCase row = GetParam();
    authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::authorized;
    pick(ImageSourceType::photoLibrary);
    ASSERT_EQ(fake.picker.presented, 1);
    fake.picker.finish(row.media);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(fake.picker.dismissed, 1);
    if (!row.expected) {
        EXPECT_FALSE(results.front().has_value());
        return;
    }
    ASSERT_TRUE(results.front().has_value());
    // One pixel tells the pictures apart, since the edited picture is red and the original is
    // blue.
    EXPECT_EQ(results.front()->pixelColor(0, 0), *row.expected);
}

// Different colours and sizes, 4 by 4 against 4 by 8, so the returned picture can be identified.
const QImage kEdited = solidPicture(QSize(4, 4), Qt::red);
const QImage kOriginal = solidPicture(QSize(4, 8), Qt::blue);

// An empty edited image falls back to the original. A result holding neither picture and a
// cancelled picker, nullopt, both hand back nothing.
INSTANTIATE_TEST_SUITE_P(Table,
    ImagePickerResultTest,
    ::testing::Values(
        ResultCase { "editedWins", PickedMedia { kEdited, kOriginal }, QColor(Qt::red) },
        ResultCase { "originalWithoutEdit", PickedMedia { QImage(), kOriginal }, QColor(Qt::blue) },
        ResultCase { "resultWithoutPicture", PickedMedia {}, std::nullopt },
        ResultCase { "cancelled", std::nullopt, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

// Two requests are made before the picker finishes; only the second completion runs, once, and the
// first is never called.
TEST_F(ImagePickerTest, ANewRequestReplacesTheOldCompletion)
{
    authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::authorized;
    int first = 0;
    int second = 0;
    ImagePicker::shared().pickImage(
        host->screen, ImageSourceType::photoLibrary, [&](std::optional<QImage>) { ++first; });
    ImagePicker::shared().pickImage(
        host->screen, ImageSourceType::photoLibrary, [&](std::optional<QImage>) { ++second; });
    fake.picker.finish(PickedMedia { kEdited, kOriginal });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// The first request waits on a photo library question whose answer is a refusal. A camera request
// replaces it before that answer lands.
TEST_F(ImagePickerTest, APermissionAnswerOfAReplacedRequestIsDropped)
{
    authorization.statuses[MediaKind::photoLibraryRead] = AuthorizationStatus::notDetermined;
    authorization.answers[MediaKind::photoLibraryRead] = AuthorizationStatus::denied;
    authorization.statuses[MediaKind::camera] = AuthorizationStatus::authorized;
    pick(ImageSourceType::photoLibrary); // answer on its way from another thread
    pick(ImageSourceType::camera);
    // The camera is authorized, so its picker opens at once.
    ASSERT_EQ(fake.picker.presented, 1);
    // Waits until the scripted refusal for the first request has been delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return authorization.delivered == 1; }, 5000));
    drainUiEvents();
    // The late refusal of the first request shows no alert over the camera.
    EXPECT_EQ(alert(), nullptr);
    // results stays empty: the replaced request gets no completion, and the camera picker is still
    // open.
    EXPECT_TRUE(results.empty());
}
} // namespace
