// The whole way out: the editor's download button, the export sheet's three formats, and the
// projects screen listing what was written.
#include "editor/editorscreens.h"
#include "model/templatedata.h"
#include "platform/mediaauthorization.h"
#include "platform/pdfdocument.h"
#include "platform/ui/storyboard.h"
#include "platform/widgets/documentpicker.h"
#include "projects/myprojectvc.h"
#include "projects/optionpill.h"
#include "projects/projectsfixture.h"
#include "projects/saveimagevc.h"
#include "settings/ratepopupvc.h"
#include "store/datamanager.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
// Projects-screen fixture that also registers the editor's screens and answers photo-access
// requests as authorized. TearDown clears that backend and resets the DataManager before the base
// fixture's own teardown.
class EditorExportTest : public ProjectsScreenTest
{
protected:
    void SetUp() override
    {
        ProjectsScreenTest::SetUp();
        registerEditorScreens();
        answerPhotoRequests(AuthorizationStatus::authorized);
    }
    void TearDown() override
    {
        MediaAuthorization::shared().setBackendForTests({});
        DataManager::resetForTests();
        ProjectsScreenTest::TearDown();
    }

    // Taps the alert on screen away, with its first button.
    void dismissAlert()
    {
        // waitForTop gives null when no alert is found. The assert then ends the helper, so
        // tapAlertAction never gets null.
        AlertController* alert = waitForTop<AlertController>();
        ASSERT_NE(alert, nullptr);
        tapAlertAction(alert, 0);
    }
};

TEST_F(EditorExportTest, TheEditorsDownloadWritesJpegPngAndPdfThatTheProjectsList)
{
    TemplateData blank;
    // A blank 1280 by 720 template. The sheet's image and every exported file are checked against
    // that size.
    blank.templateInfo = { 0, 0, 1280, 720 };
    VCRoutes::shared().openEditor(EditorInputs { .templateData = blank, .isCustomTemplate = true });
    ViewController* editor = nullptr;
    // Polls until the presented controller's class is EditVC, draining events on each try.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        editor = currentPresenter();
        return editor && editor->metaObject()->className() == QByteArray("EditVC");
    }));
    auto* downloadBtn = editor->view()->findChild<QPushButton*>(QStringLiteral("downloadBtn"));
    ASSERT_NE(downloadBtn, nullptr);
    QTest::mouseClick(downloadBtn, Qt::LeftButton);
    SaveImageVC* sheet = waitForTop<SaveImageVC>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->image.size(), QSize(1280, 720));

    const QList<OptionPill*> formats = sheet->options(sheet->formatStackView());
    // Takes the first three format pills in turn. After each download the alert is dismissed, and
    // the loop waits for the sheet to be on top again before the next format.
    for (int index = 0; index < 3; ++index) {
        QTest::mouseClick(formats.at(index), Qt::LeftButton);
        QTest::mouseClick(sheet->downloadBtn(), Qt::LeftButton);
        // The third format opens a document picker. Cancelling it still leads to an alert, which
        // is dismissed below.
        if (index == 2) {
            DocumentPicker* picker = waitForTop<DocumentPicker>();
            ASSERT_NE(picker, nullptr);
            picker->cancel();
        }
        dismissAlert();
        if (index == 0) { // the first confirmed download offers the rating popup
            RatePopupVC* popup = waitForTop<RatePopupVC>();
            ASSERT_NE(popup, nullptr);
            popup->closeBtn();
        }
        ASSERT_TRUE(waitUntilOnTop(sheet));
    }

    QStringList suffixes;
    for (const QString& name : savedFiles()) {
        const QString path = savedFolder() + QLatin1Char('/') + name;
        suffixes << QFileInfo(name).suffix();
        // PDF pages are measured in points and the images in pixels; both must be 1280 by 720.
        if (name.endsWith(QStringLiteral(".pdf"))) {
            std::optional<PdfDocument> pdf = PdfDocument::open(path);
            ASSERT_TRUE(pdf);
            EXPECT_EQ(pdf->pageSize(0), QSizeF(1280, 720));
        } else {
            EXPECT_EQ(QImage(path).size(), QSize(1280, 720)) << name.toStdString();
        }
    }
    // Sorting makes the check independent of the order in which savedFiles lists the names.
    suffixes.sort();
    EXPECT_EQ(suffixes,
        (QStringList { QStringLiteral("jpg"), QStringLiteral("pdf"), QStringLiteral("png") }));

    // A fresh projects screen, reloaded, must list all three written files.
    MyProjectVC projects;
    projects.view()->resize(430, 800);
    projects.reloadProjects();
    EXPECT_EQ(projects.savedData.size(), 3);
}
} // namespace
