/*
 * Tests the export sheet and the image saver behind it. Covered are downloads and their file
 * names, the alert for a failed or full-disk write, and the PDF path through the document picker.
 * Also covered are copies into the photo library for each access status, sharing through a private
 * temporary copy, closing by drag, option pills and keys. presentSheet installs the answer to
 * photo-access requests before it puts the sheet over the home screen. TearDown removes that test
 * backend again. Several tests swap in their own backend to count requests or to present a consent
 * question.
 */
#include "model/userdefaultsmanager.h"
#include "platform/assets.h"
#include "platform/jobqueue.h"
#include "platform/localizer.h"
#include "platform/mediaauthorization.h"
#include "platform/privatetempfiles.h"
#include "platform/widgets/documentpicker.h"
#include "platform/widgets/sharesheet.h"
#include "projects/optionpill.h"
#include "projects/projectsfixture.h"
#include "projects/saveimagevc.h"
#include "settings/ratepopupvc.h"
#include "support/fullfolder.h"
#include "support/logcapture.h"

#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <gtest/gtest.h>

namespace {
class ImageSaverTest : public ProjectsScreenTest
{
protected:
    void TearDown() override
    {
        // Cleared before the base teardown so the next test does not inherit this test's access
        // answers.
        MediaAuthorization::shared().setBackendForTests({});
        ProjectsScreenTest::TearDown();
    }

    // The photo-access answer is installed before presenting, so any request made while the sheet
    // is shown gets this status. The QPointer turns null if the sheet is destroyed, which callers
    // check with ASSERT_TRUE.
    QPointer<SaveImageVC> presentSheet(AuthorizationStatus status = AuthorizationStatus::authorized)
    {
        answerPhotoRequests(status);
        auto sheet = std::make_unique<SaveImageVC>();
        sheet->setInputs(SaveImageInputs { sampleCanvas() });
        sheet->setModalPresentationStyle(PresentationStyle::OverFullScreen);
        QPointer<SaveImageVC> shown = sheet.get();
        home->present(std::move(sheet), Animated::No);
        drainEvents();
        return shown;
    }

    [[nodiscard]] static bool isRated()
    {
        // The first download's rating popup leaves this set; the failure tests expect it still
        // clear.
        return UserDefaultsManager::shared().boolValue(UserDefaultsManager::kIsRated);
    }

    // Taps "ok" on the success alert on screen.
    void confirmSuccess()
    {
        // An ASSERT inside this void helper returns from the helper only, not from the calling
        // test.
        AlertController* alert = waitForTop<AlertController>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("success")));
        tapAlertAction(alert, 0);
    }
};

TEST_F(ImageSaverTest, TwoDownloadsMakeTwoFilesAndTheRatingPopupComesOnce)
{
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    sheet->download();
    confirmSuccess();
    // Only the first successful download brings the rating popup, after the success alert has been
    // confirmed.
    EXPECT_NE(waitForTop<RatePopupVC>(), nullptr);
    EXPECT_TRUE(isRated());
    topScreen<RatePopupVC>()->closeBtn();
    // Closing the popup must bring the export sheet back on top before the second download.
    ASSERT_TRUE(waitUntilOnTop(sheet));

    sheet->download();
    confirmSuccess();
    drainEvents();
    // The second success returns straight to the sheet because the rated flag is already set.
    EXPECT_EQ(topScreen<SaveImageVC>(), sheet) << "no second rating popup";

    const QStringList files = savedFiles();
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files) {
        EXPECT_TRUE(name.endsWith(QStringLiteral(".jpg")));
        EXPECT_EQ(name.size(), 36 + 4); // upper-case UUID with hyphens
        // Upper-casing the name and then lowering only the extension must give the name back, so
        // every letter of the stem is already upper case.
        EXPECT_EQ(name, name.toUpper().replace(QStringLiteral(".JPG"), QStringLiteral(".jpg")));
        EXPECT_FALSE(QImage(savedFolder() + QLatin1Char('/') + name).isNull());
    }
    // With access granted, each copy into the photo library is made by its file's own job.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        // qWaitFor polls until both copies exist or its default timeout ends.
        return QDir(photos->folder()).entryList(QDir::Files).size() == 2;
    }));
}

TEST_F(ImageSaverTest, AFailedWriteShowsTheFailureAlertAndNoPopup)
{
    // "Data" is taken by a file, so nothing can be written inside it.
    QDir().mkpath(testDataFolder() + QStringLiteral("/Documents"));
    // Opening for writing leaves an empty file at the saved folder's path. It is closed at once
    // because only its presence matters.
    QFile blocker(savedFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    // Calls the saver directly, as a regular-quality PNG with the sheet as presenter, instead of
    // going through the download button.
    ImageSaver::shared().saveImageFile(
        sheet->image, SaveFormats::png, SaveQualities::regular, sheet);
    AlertController* alert = waitForTop<AlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("savefailed")));
    EXPECT_EQ(alert->message(), localized(QStringLiteral("savefailedmsg")));
    tapAlertAction(alert, 0);
    drainEvents();
    // Dismissing the failure alert leaves the sheet on top with no popup after it.
    EXPECT_EQ(topScreen<SaveImageVC>(), sheet);
    EXPECT_FALSE(isRated());
}

// A full disk is named in the failure alert, whichever way the export is written; the log keeps
// the system's own words.
TEST_F(ImageSaverTest, AnExportOnAFullDiskSaysTheDiskIsFull)
{
    const QString full = testDataFolder() + QStringLiteral("/full");
    const FullFolder folder(full);
    // Mounting a full file system needs rights the test may lack, so the test is skipped rather
    // than failed.
    if (!folder.mounted())
        GTEST_SKIP() << "no full file system without the right to mount: "
                     << folder.why().toStdString();
    std::optional<bool> seen;
    (void)JobQueue::shared().run<bool>(
        [marker = folder.markerPath()] { return QFileInfo::exists(marker); },
        nullptr,
        [&seen](bool exists) { seen = exists; });
    // Waits for the completion callback, which sets the optional.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.has_value(); }));
    if (!*seen)
        GTEST_SKIP() << "the worker began before the folder was filled: run this test alone";
    // Both the download folder and the share path point into the full folder, so every case below
    // writes there.
    ImageSaver::Dependencies deps;
    deps.savedFolder = [full] {
        return full;
    };
    deps.sharePath = [full](const QString& extension) {
        return full + QStringLiteral("/shared.") + extension;
    };
    deps.photoLibrary = photos.get();
    deps.fileOpener = &opener;
    deps.pickerDirectory = testDataFolder();
    ImageSaver::shared().setDependenciesForTests(deps);

    // Three download formats and one share, so each way of writing is shown to meet the full disk.
    const struct
    {
        const char* title;
        SaveFormats format;
        bool shared;
    } cases[] = {
        { "JPEG download", SaveFormats::jpeg, false },
        { "PNG download", SaveFormats::png, false },
        { "PDF download", SaveFormats::pdf, false },
        { "PNG shared", SaveFormats::png, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh capture for each case, so each case's log lines are checked on their own.
        LogCapture log;
        QPointer<SaveImageVC> sheet = presentSheet();
        ASSERT_TRUE(sheet);
        sheet->selectedFormat = c.format;
        if (c.shared)
            sheet->share();
        else
            sheet->download();
        AlertController* alert = waitForTop<AlertController>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("savefailed")));
        EXPECT_EQ(alert->message(), localized(QStringLiteral("savefaileddiskfullmsg")));
        // The generic failure message must not be used when the disk is full.
        EXPECT_NE(alert->message(), localized(QStringLiteral("savefailedmsg")));
        const QString lines = log.lines().join('\n');
        // The system's error text must reach the log even though the alert shows a localized
        // message.
        EXPECT_TRUE(lines.contains(QStringLiteral("No space left on device")))
            << lines.toStdString();
        tapAlertAction(alert, 0);
        ASSERT_TRUE(waitUntilOnTop(sheet));
        // Dismissed so the next case presents a new sheet.
        sheet->dismiss(Animated::No);
        drainEvents();
    }
    // Only the hidden marker of the full folder may remain; a partial export left behind would
    // show up here.
    EXPECT_EQ(QDir(full).entryList(QDir::Files | QDir::Hidden), QStringList { ".full" })
        << "nothing half-written is left";
    EXPECT_TRUE(QDir(photos->folder()).entryList(QDir::Files).isEmpty());
}

// After the failure alert nothing more happens: no question for photo access, no copy in Photos.
TEST_F(ImageSaverTest, AFailedDownloadNeitherAsksForPhotoAccessNorAddsThePicture)
{
    QDir().mkpath(testDataFolder() + QStringLiteral("/Documents"));
    QFile blocker(savedFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The same blocked folder fails every format, so each one is checked for the absence of a
    // later access request.
    for (const SaveFormats format : { SaveFormats::jpeg, SaveFormats::png, SaveFormats::pdf }) {
        SCOPED_TRACE(rawValue(format).toStdString());
        QPointer<SaveImageVC> sheet = presentSheet();
        ASSERT_TRUE(sheet);
        int requests = 0;
        MediaAuthorization::Backend backend;
        backend.status = [](MediaKind) {
            return AuthorizationStatus::authorized;
        };
        // This backend would grant access at once, so a count of zero proves that no request was
        // ever made.
        backend.request = [&requests](MediaKind, MediaAuthorization::Answer answer) {
            ++requests;
            answer(AuthorizationStatus::authorized);
        };
        MediaAuthorization::shared().setBackendForTests(backend);
        sheet->selectedFormat = format;
        sheet->download();
        AlertController* alert = waitForTop<AlertController>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("savefailed")));
        drainEvents();
        EXPECT_EQ(requests, 0);
        EXPECT_TRUE(QDir(photos->folder()).entryList(QDir::Files).isEmpty());
        tapAlertAction(alert, 0);
        drainEvents();
        // Checked again after the alert is dismissed, because a request could still follow the
        // alert.
        EXPECT_EQ(requests, 0);
        sheet->dismiss(Animated::No);
        drainEvents();
    }
}

TEST_F(ImageSaverTest, APdfDownloadShowsThePickerThenTheAlert)
{
    LogCapture log;
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    sheet->selectedFormat = SaveFormats::pdf;
    // Maximum quality is chosen here; the test only checks the picker, the alert and the log, not
    // the quality itself.
    sheet->selectedQuality = SaveQualities::max;
    sheet->download();
    DocumentPicker* picker = waitForTop<DocumentPicker>();
    ASSERT_NE(picker, nullptr);
    const QStringList files = savedFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().endsWith(QStringLiteral(".pdf")));
    // The picker offers the file already written into the saved folder.
    EXPECT_EQ(picker->sourcePath(), savedFolder() + QLatin1Char('/') + files.first());

    // The alert waits for the picker instead of covering or cutting it off.
    drainEvents();
    // After the event queue is drained, the picker is still on top, so the alert is held back
    // until the picker ends.
    EXPECT_EQ(topScreen<DocumentPicker>(), picker);
    const QString copy = testDataFolder() + QStringLiteral("/cover.pdf");
    // Exporting to a path ends the picker, and only then does the success alert appear.
    picker->exportTo(copy);
    AlertController* alert = waitForTop<AlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), localized(QStringLiteral("pdfsavemsg")));
    EXPECT_TRUE(QFile::exists(copy));
    // Access is asked like for the other formats; a PDF is never kept there.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        // Polls because the access check and its log line come after the alert.
        return log.contains(QStringLiteral("Saving PDF to Photos is not supported."));
    }));
    EXPECT_TRUE(QDir(photos->folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(ImageSaverTest, AFailedCopyFromThePdfPickerShowsTheFailureAlertInsteadOfTheSuccess)
{
    LogCapture log;
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    sheet->selectedFormat = SaveFormats::pdf;
    sheet->download();
    DocumentPicker* picker = waitForTop<DocumentPicker>();
    ASSERT_NE(picker, nullptr);
    // No folder there: the copy cannot be made.
    picker->exportTo(testDataFolder() + QStringLiteral("/missing/cover.pdf"));
    AlertController* alert = waitForTop<AlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("savefailed")));
    const QStringList lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        // Matched by prefix because the rest of the line depends on the error.
        return line.startsWith(QStringLiteral("Failed to export a copy: "));
    }));
    tapAlertAction(alert, 0);
    ASSERT_TRUE(waitUntilOnTop(sheet));
    // Nothing is left waiting to be presented, so no success alert is queued behind the failure.
    EXPECT_EQ(PresentationQueue::shared().pendingCount(), 0) << "no success alert follows";
    EXPECT_FALSE(isRated());
}

TEST_F(ImageSaverTest, APdfDownloadAsksForAccessAndARefusalBringsThePermissionAlert)
{
    UserDefaultsManager::shared().setBool(UserDefaultsManager::kIsRated, true); // no popup
    // Access is denied, so the permission alert is expected after the success alert.
    QPointer<SaveImageVC> sheet = presentSheet(AuthorizationStatus::denied);
    ASSERT_TRUE(sheet);
    sheet->selectedFormat = SaveFormats::pdf;
    sheet->download();
    DocumentPicker* picker = waitForTop<DocumentPicker>();
    ASSERT_NE(picker, nullptr);
    picker->cancel(); // the PDF is saved in the projects all the same
    AlertController* alert = waitForTop<AlertController>();
    ASSERT_NE(alert, nullptr);
    // Cancelling the picker still ends in the success message, since the PDF is already written.
    EXPECT_EQ(alert->message(), localized(QStringLiteral("pdfsavemsg")));
    tapAlertAction(alert, 0);
    // The permission alert comes only after the success alert has been dismissed.
    ASSERT_TRUE(QTest::qWaitFor([] {
        drainEvents();
        auto* top = topScreen<AlertController>();
        return top && top->alertTitle() == localized(QStringLiteral("permissionrequired"));
    }));
    EXPECT_EQ(savedFiles().size(), 1);
}

TEST_F(ImageSaverTest, TheFileAndItsSuccessAlertComeBeforeTheConsentQuestion)
{
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    // A consent question presented straight from the top-most screen, as the desktop's is.
    int asked = 0;
    QStringList filesWhenAsked;
    QString alertWhenAsked;
    MediaAuthorization::Backend backend;
    backend.status = [](MediaKind) {
        return AuthorizationStatus::notDetermined;
    };
    // Records the files and the top alert at the moment access is asked, then presents a consent
    // alert whose Allow button grants access.
    backend.request = [&](MediaKind, MediaAuthorization::Answer answer) {
        ++asked;
        filesWhenAsked = savedFiles();
        if (auto* top = topScreen<AlertController>())
            alertWhenAsked = top->alertTitle();
        auto consent = std::make_unique<AlertController>(QStringLiteral("consent"), QString());
        consent->setModalPresentationStyle(PresentationStyle::OverFullScreen);
        consent->addAction(
            { QStringLiteral("Allow"), AlertController::ActionStyle::Default, [answer] {
                 answer(AuthorizationStatus::authorized);
             } });
        // Presented from whatever screen is frontmost at that moment, on top of the success alert.
        currentPresenter()->present(std::move(consent), Animated::Yes);
    };
    MediaAuthorization::shared().setBackendForTests(backend);

    sheet->download();
    ASSERT_TRUE(QTest::qWaitFor([] {
        drainEvents();
        auto* top = topScreen<AlertController>();
        return top && top->alertTitle() == QStringLiteral("consent");
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(filesWhenAsked.size(), 1) << "the file is written before access is asked";
    // The success alert is already on screen when access is asked.
    EXPECT_EQ(alertWhenAsked, localized(QStringLiteral("success")));
    // Action 0 is Allow. Once the consent alert is closed, the success alert beneath it is on top
    // again.
    tapAlertAction(topScreen<AlertController>(), 0);
    ASSERT_TRUE(QTest::qWaitFor([] {
        drainEvents();
        auto* top = topScreen<AlertController>();
        return top && top->alertTitle() == localized(QStringLiteral("success"));
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return QDir(photos->folder()).entryList(QDir::Files).size() == 1;
    }));
}

// saved is both the expected callback result and whether one file appears in the photo library;
// permissionAlert is whether the permission alert must follow.
struct PhotosRow
{
    const char* name;
    AuthorizationStatus status;
    SaveFormats format;
    bool saved;
    bool permissionAlert;
};

class SaveToPhotosTable : public ImageSaverTest, public ::testing::WithParamInterface<PhotosRow>
{ };

TEST_P(SaveToPhotosTable, StatusDecidesTheCopy)
{
    const PhotosRow& row = GetParam();
    LogCapture log;
    std::optional<bool> result;
    // The status is passed in directly, so no backend answer is involved.
    ImageSaver::shared().saveToPhotos(
        row.status, row.format, sampleCanvas(), SaveQualities::medium, [&result](bool saved) {
            result = saved;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }));
    EXPECT_EQ(*result, row.saved);
    const QStringList kept = QDir(photos->folder()).entryList(QDir::Files);
    EXPECT_EQ(kept.size(), row.saved ? 1 : 0);
    if (row.saved) {
        const QString path = photos->folder() + QLatin1Char('/') + kept.first();
        // The copy keeps the extension of the chosen format.
        EXPECT_TRUE(path.endsWith(QLatin1Char('.') + fileExtension(row.format)));
        // The copy keeps the canvas's pixel size.
        EXPECT_EQ(QImage(path).size(), sampleCanvas().size());
    }
    // The PDF log line is expected only when a copy would otherwise be allowed, that is when
    // access is authorized or limited.
    EXPECT_EQ(log.contains(QStringLiteral("Saving PDF to Photos is not supported.")),
        row.format == SaveFormats::pdf
            && (row.status == AuthorizationStatus::authorized
                || row.status == AuthorizationStatus::limited));
    AlertController* alert = nullptr;
    if (row.permissionAlert) {
        alert = waitForTop<AlertController>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("permissionrequired")));
        EXPECT_EQ(alert->message(), localized(QStringLiteral("permissionmsg")));
        // Action 1 of the permission alert opens the settings, which the fixture counts.
        tapAlertAction(alert, 1);
        EXPECT_EQ(settingsOpened, 1);
    } else {
        drainEvents();
        EXPECT_EQ(topScreen<AlertController>(), nullptr);
    }
}

// Limited access saves like full access, a PDF is never saved, and notDetermined neither saves nor
// shows an alert.
INSTANTIATE_TEST_SUITE_P(Statuses,
    SaveToPhotosTable,
    ::testing::Values(
        PhotosRow {
            "authorizedJpeg", AuthorizationStatus::authorized, SaveFormats::jpeg, true, false },
        PhotosRow {
            "authorizedPng", AuthorizationStatus::authorized, SaveFormats::png, true, false },
        PhotosRow {
            "authorizedPdf", AuthorizationStatus::authorized, SaveFormats::pdf, false, false },
        PhotosRow { "limitedJpeg", AuthorizationStatus::limited, SaveFormats::jpeg, true, false },
        PhotosRow { "limitedPng", AuthorizationStatus::limited, SaveFormats::png, true, false },
        PhotosRow { "limitedPdf", AuthorizationStatus::limited, SaveFormats::pdf, false, false },
        PhotosRow { "deniedJpeg", AuthorizationStatus::denied, SaveFormats::jpeg, false, true },
        PhotosRow { "deniedPdf", AuthorizationStatus::denied, SaveFormats::pdf, false, true },
        PhotosRow {
            "restrictedPng", AuthorizationStatus::restricted, SaveFormats::png, false, true },
        PhotosRow { "notDeterminedJpeg",
            AuthorizationStatus::notDetermined,
            SaveFormats::jpeg,
            false,
            false },
        PhotosRow { "notDeterminedPng",
            AuthorizationStatus::notDetermined,
            SaveFormats::png,
            false,
            false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageSaverTest, ShareWritesAPrivateCopyAndOffersIt)
{
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    sheet->selectedFormat = SaveFormats::png;
    sheet->share();
    ShareSheet* share = waitForTop<ShareSheet>();
    ASSERT_NE(share, nullptr);
    const QFileInfo copy(share->filePath());
    // The copy sits directly in the private temporary folder, which lies under the test's data
    // folder.
    EXPECT_EQ(copy.absolutePath(), QFileInfo(PrivateTempFiles::folder()).absoluteFilePath());
    EXPECT_TRUE(copy.absoluteFilePath().startsWith(testDataFolder()));
    // Masking with 0x0FFF drops the owner flags and keeps the user, group and other flags; only
    // user read and write may be set.
    EXPECT_EQ(copy.permissions() & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Masking with 0x00FF keeps the group and other flags, so the folder must grant them nothing.
    EXPECT_EQ(QFileInfo(PrivateTempFiles::folder()).permissions() & 0x00FF, 0);
    share->openWithDefaultApp();
    // The fixture's opener records each path it is asked to open.
    EXPECT_EQ(opener.opened, QStringList { copy.absoluteFilePath() });
    EXPECT_TRUE(savedFiles().isEmpty()) << "sharing saves nothing into the projects";

    // Clearing the private folder also removes the shared copy.
    PrivateTempFiles::clear();
    EXPECT_FALSE(QFile::exists(copy.absoluteFilePath()));
}

TEST_F(ImageSaverTest, DraggingPastOneHundredPointsCloses)
{
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        // The sheet's entry animation must settle at offset 0 before dragging starts.
        return sheet->panelOffset() == 0;
    }));
    sheet->handlePanGesture(SaveImageVC::PanState::Changed, -30);
    // An upward drag of -30 is clamped to 0.
    EXPECT_EQ(sheet->panelOffset(), 0);
    sheet->handlePanGesture(SaveImageVC::PanState::Changed, 100);
    EXPECT_EQ(sheet->panelOffset(), 100);
    // Releasing at exactly 100 is not enough and the panel springs back; 101 is the least that
    // closes it.
    sheet->handlePanGesture(SaveImageVC::PanState::Ended, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return sheet->panelOffset() == 0;
    }));
    EXPECT_EQ(topScreen<SaveImageVC>(), sheet);

    sheet->handlePanGesture(SaveImageVC::PanState::Changed, 101);
    sheet->handlePanGesture(SaveImageVC::PanState::Ended, 101);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return !sheet;
    }));
    // Once the sheet is gone, the home screen is the presenter again.
    EXPECT_EQ(currentPresenter(), home);
}

TEST_F(ImageSaverTest, APillTapSelectsAndRestylesOnlyItsRow)
{
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    const QList<OptionPill*> formats = sheet->options(sheet->formatStackView());
    const QList<OptionPill*> qualities = sheet->options(sheet->qualityStackView());
    ASSERT_EQ(formats.size(), 3);
    ASSERT_EQ(qualities.size(), 3);
    // Clicks the second format pill, which stands for PNG.
    QTest::mouseClick(formats.at(1), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(sheet->selectedFormat, SaveFormats::png);
    // Choosing a format leaves the quality as it was.
    EXPECT_EQ(sheet->selectedQuality, SaveQualities::regular);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        // Polled rather than read once, since the fill is only checked after events have run.
        return formats.at(1)->inner()->fillColor() == Assets::color(QStringLiteral("AccentColor"));
    }));
    EXPECT_EQ(formats.at(1)->label()->palette().color(QPalette::WindowText), QColor(Qt::white));
    for (int i : { 0, 2 }) {
        // The unchosen pills in the same row lose their fill entirely (alpha 0) and take the
        // filterText colour.
        EXPECT_EQ(formats.at(i)->inner()->fillColor().alpha(), 0);
        EXPECT_EQ(formats.at(i)->label()->palette().color(QPalette::WindowText),
            Assets::color(QStringLiteral("filterText")));
    }
    // The quality row is not restyled; its first pill stays the selected one.
    EXPECT_TRUE(qualities.at(0)->isSelectedStyle());
    EXPECT_FALSE(qualities.at(1)->isSelectedStyle());
}
} // namespace

namespace {
// The export sheet on the keyboard: Return downloads, and Return again confirms the success.
TEST_F(ImageSaverTest, ReturnDownloadsAndConfirmsTheSuccess)
{
    UserDefaultsManager::shared().setBool(UserDefaultsManager::kIsRated, true); // no popup
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    // The key goes to the window, and the sheet treats Return as a download.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    AlertController* alert = waitForTop<AlertController>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("success")));
    // The second Return confirms the success alert, which returns to the sheet.
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(waitUntilOnTop(sheet));
    EXPECT_EQ(savedFiles().size(), 1);
}
// Escape closes what is in front, one sheet at a time: the share sheet (while the focus stays
// on the share button beneath it), then the export sheet, saving nothing.
TEST_F(ImageSaverTest, EscapeClosesTheShareSheetThenTheExportSheet)
{
    QPointer<SaveImageVC> sheet = presentSheet();
    ASSERT_TRUE(sheet);
    // Clicking the share button leaves the focus on it beneath the share sheet.
    QTest::mouseClick(sheet->shareBtn(), Qt::LeftButton);
    QPointer<ShareSheet> share = waitForTop<ShareSheet>();
    ASSERT_TRUE(share);
    // The first Escape closes only the share sheet, and the export sheet stays on top.
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return !share;
    }));
    EXPECT_EQ(topScreen<SaveImageVC>(), sheet);

    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return !sheet;
    }));
    EXPECT_EQ(currentPresenter(), home);
    // Neither sheet saved a file.
    EXPECT_TRUE(savedFiles().isEmpty());
}
} // namespace
