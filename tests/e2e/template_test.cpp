// A catalogue template from tap to export: the progress screen fetches its design file and
// fonts from the sample cloud, the editor lays out its layers, a moved text undoes and redoes,
// and every export format lands in Documents at the template's own pixel size.
#include "browse/homevc.h"
#include "browse/templatemaincell.h"
#include "e2e/userflows.h"
#include "editor/editvc.h"
#include "editor/stickerview.h"
#include "platform/apppaths.h"
#include "platform/localizer.h"
#include "platform/pdfdocument.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/collectionview.h"
#include "platform/view/label.h"
#include "platform/widgets/documentpicker.h"
#include "platform/widgets/viewhost.h"
#include "projects/optionpill.h"
#include "projects/saveimagevc.h"
#include "settings/ratepopupvc.h"
#include "store/datamanager.h"
#include "ui/keywindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Yields an empty object for a file that cannot be opened or whose content is not a JSON object,
// which the caller detects with isEmpty.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Builds each font file name from a TEXT layer's fontName as the family with its spaces removed, a
// dash, the style and ".ttf"; family "Open Sans" with style "Bold" gives "OpenSans-Bold.ttf". Only
// the top-level children are scanned.
QStringList fontFilesOf(const QJsonObject& design)
{
    QStringList files;
    for (const QJsonValue& value : design.value(QLatin1String("children")).toArray()) {
        const QJsonObject layer = value.toObject();
        if (layer.value(QLatin1String("type")).toString() != QLatin1String("TEXT"))
            continue;
        const QJsonObject font = layer.value(QLatin1String("fontName")).toObject();
        files << font.value(QLatin1String("family")).toString().remove(QLatin1Char(' '))
                + QLatin1Char('-') + font.value(QLatin1String("style")).toString()
                + QStringLiteral(".ttf");
    }
    // Several text layers may share one font, so each file name is kept once, in first-seen order.
    files.removeDuplicates();
    return files;
}

// Keeps the top-level TEXT layers' characters in document order, so the list compares directly
// with the labels read from the canvas in element order.
QStringList textsOf(const QJsonObject& design)
{
    QStringList texts;
    for (const QJsonValue& value : design.value(QLatin1String("children")).toArray()) {
        const QJsonObject layer = value.toObject();
        if (layer.value(QLatin1String("type")).toString() == QLatin1String("TEXT"))
            texts << layer.value(QLatin1String("characters")).toString();
    }
    return texts;
}

// Maps the element's own centre into the canvas host's root view, the coordinate space in which
// tap and drag act on that host.
QPointF centreInHost(const StickerView& element, const ViewHost& host)
{
    return element.convert(element.bounds().center(), host.rootView().get());
}

void tapAlertAction(AlertController* alert, int index)
{
    // Alert buttons are found by the object name alertAction followed by the action's index.
    auto* button =
        alert->view()->findChild<QPushButton*>(QStringLiteral("alertAction%1").arg(index));
    ASSERT_NE(button, nullptr);
    tap(button);
}

// Answers what follows a download on the export sheet, as a user would: allows saving
// pictures, confirms the success alert, closes the rating popup and cancels the PDF picker,
// until the sheet is on top again.
void answerExportPrompts(bool expectRatePopup)
{
    // succeeded is set by the success alert; rated starts true when no rating popup is expected,
    // so only an export that expects the popup waits for it.
    bool succeeded = false;
    bool rated = !expectRatePopup;
    // Each presented screen is answered once; without this set, a screen still on top before its
    // dismissal starts would be tapped again on the next poll.
    QSet<ViewController*> answered;
    const bool settled = QTest::qWaitFor(
        [&] {
            ViewController* top = currentPresenter();
            // Nothing is answered while the top screen is still animating in or out, or has been
            // answered already; the poll simply tries again.
            if (!top || answered.contains(top) || top->isBeingPresented()
                || top->isBeingDismissed())
                return false;
            if (auto* alert = dynamic_cast<AlertController*>(top)) {
                answered.insert(top);
                // The media consent alert is answered with action 1; any other alert must carry
                // the success title and is closed with action 0, which marks the export as
                // succeeded.
                if (alert->objectName() == QLatin1String("mediaConsentAlert")) {
                    tapAlertAction(alert, 1);
                } else {
                    EXPECT_EQ(alert->alertTitle(), localized(QStringLiteral("success")));
                    succeeded = true;
                    tapAlertAction(alert, 0);
                }
                // Each answer returns false so the wait keeps polling until the next screen is on
                // top.
                return false;
            }
            if (auto* popup = dynamic_cast<RatePopupVC*>(top)) {
                answered.insert(top);
                rated = true;
                popup->closeBtn();
                return false;
            }
            if (auto* picker = dynamic_cast<DocumentPicker*>(top)) {
                answered.insert(top);
                picker->cancel();
                return false;
            }
            // The wait ends only when the export sheet is back on top after the success alert and,
            // when expected, the rating popup.
            return succeeded && rated && dynamic_cast<SaveImageVC*>(top) != nullptr;
        },
        AppSession::kScreenTimeoutMs);
    ASSERT_TRUE(settled) << "the export did not end with its success alert";
}

class TemplateTest : public SampleCloudTest
{ };

TEST_F(TemplateTest, ATappedTemplateOpensInTheEditorEditsAndExportsEveryFormat)
{
    HomeVC* home = UserFlows::waitForHome();
    ASSERT_NE(home, nullptr);
    // The first category in the sample index's order; value(0) gives an empty name when the index
    // could not be read, and homeRow then finds no row.
    const QString category = sampleCategoryNames().value(0);
    TemplateMainCell* row = UserFlows::homeRow(home, category);
    // Only the first thumbnail, the one tapped next, needs its picture loaded.
    ASSERT_NO_FATAL_FAILURE(UserFlows::waitForThumbnails(row, 1));
    ASSERT_NO_FATAL_FAILURE(tap(row->collectionView()->cellForItem(0)));

    EditVC* editor = UserFlows::waitForEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(session.shownScreens().contains(QStringLiteral("DownloadVC")))
        << "the template came through the progress screen";
    EXPECT_TRUE(session.toasts().isEmpty()) << session.toasts().join(u'|').toStdString();

    // The design file and every font it names are on the device, and the template recorded.
    const QString documents = AppPaths::documentsFolder();
    // The tapped item 0 is stored as 1.json under Documents/jsons/Thumbnails/<category>, the
    // numbering starting at 1.
    const QJsonObject design =
        readJson(documents + QStringLiteral("/jsons/Thumbnails/") + category + "/1.json");
    ASSERT_FALSE(design.isEmpty()) << "the design file was not stored";
    const QStringList fonts = fontFilesOf(design);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_TRUE(QFileInfo::exists(documents + QStringLiteral("/Fonts/") + font))
            << font.toStdString();
    EXPECT_TRUE(DataManager::shared().templateExists());

    // The canvas shows the background, the pictures and the texts of the design.
    const View& canvas = *editor->editorView();
    // Each top-level child of the design is one layer, so the canvas must describe exactly that
    // many layers before the checks go on.
    const qsizetype layerCount = design.value(QLatin1String("children")).toArray().size();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return qsizetype(describeLayers(canvas).size()) == layerCount
                && everyPictureShown(canvas);
        },
        AppSession::kNetworkTimeoutMs))
        << describeLayers(canvas).join(u'\n').toStdString();
    // The first subview of the canvas must carry the background tag.
    EXPECT_EQ(canvas.subviews().front()->tag(), EditVC::kBackgroundTag);
    QStringList shownTexts;
    std::shared_ptr<StickerView> title;
    // Every text element contributes its label to shownTexts; among them the one with the largest
    // frame area becomes the title that is dragged below.
    for (const auto& element : canvasElements(canvas)) {
        if (const auto* label = dynamic_cast<const Label*>(element->contentView().get())) {
            shownTexts << label->text();
            // The biggest text: its middle lies clear of the edge handles.
            const auto area = [](const StickerView& view) {
                return view.frame().width() * view.frame().height();
            };
            if (!title || area(*element) > area(*title))
                title = element;
        }
    }
    EXPECT_EQ(shownTexts, textsOf(design));
    ASSERT_TRUE(title);

    // Select the title, move it by a drag, then undo and redo the move.
    ViewHost* host = editor->canvasHost();
    // The centre before the drag is kept so that undo can be checked for an exact return to it.
    const QPointF before = title->center();
    const QSizeF size = title->bounds().size();
    const QPointF start = centreInHost(*title, *host);
    // The tap must select the text first, showing its editing handlers, before the drag can move
    // it.
    ASSERT_NO_FATAL_FAILURE(tap(host, start.toPoint()));
    ASSERT_TRUE(title->showEditingHandlers()) << "a tap selects the text";
    // The drag steps by (10, 5) to a total offset of (40, 20), about 44.7 in length, so the check
    // below for more than 20 leaves room.
    ASSERT_NO_FATAL_FAILURE(drag(host,
        { start,
            start + QPointF(10, 5),
            start + QPointF(20, 10),
            start + QPointF(30, 15),
            start + QPointF(40, 20) }));
    const QPointF moved = title->center();
    EXPECT_GT(std::hypot(moved.x() - before.x(), moved.y() - before.y()), 20.0)
        << "the text did not follow the drag";
    // A drag only moves the text, so its bounds' size must stay exactly as it was.
    EXPECT_EQ(title->bounds().size(), size) << "a move keeps the size";
    ASSERT_TRUE(editor->undoBtn()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(tap(editor->undoBtn()));
    // Undo must restore the exact pre-drag centre and redo the exact moved one, which the two
    // button taps check in turn.
    EXPECT_EQ(title->center(), before);
    ASSERT_TRUE(editor->redoBtn()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(tap(editor->redoBtn()));
    EXPECT_EQ(title->center(), moved);

    // Export: JPEG at each quality, then PNG and PDF.
    ASSERT_NO_FATAL_FAILURE(tap(editor->downloadBtn()));
    auto* sheet = waitForScreen<SaveImageVC>();
    ASSERT_NE(sheet, nullptr);
    const QList<OptionPill*> formats = sheet->options(sheet->formatStackView());
    const QList<OptionPill*> qualities = sheet->options(sheet->qualityStackView());
    // Three formats and three qualities; indices 0, 1 and 2 of formats are taken below as JPEG,
    // PNG and PDF.
    ASSERT_EQ(formats.size(), 3);
    ASSERT_EQ(qualities.size(), 3);
    struct Export
    {
        int format;
        int quality;
    };
    // Five exports: JPEG at qualities 0, 1 and 2, then PNG as format 1 and PDF as format 2; a
    // quality is tapped only for JPEG.
    const Export exports[] = { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 0 }, { 2, 0 } };
    bool first = true;
    for (const Export& choice : exports) {
        ASSERT_NO_FATAL_FAILURE(tap(formats.at(choice.format)));
        if (choice.format == 0) {
            ASSERT_NO_FATAL_FAILURE(tap(qualities.at(choice.quality)));
        }
        ASSERT_NO_FATAL_FAILURE(tap(sheet->downloadBtn()));
        // Only the first export expects the rating popup; first is cleared after it.
        ASSERT_NO_FATAL_FAILURE(answerExportPrompts(first));
        first = false;
    }

    const QSize pixels(design.value(QLatin1String("width")).toInt(),
        design.value(QLatin1String("height")).toInt());
    // The design must be 1280 by 720, and every exported file is measured against that size.
    ASSERT_EQ(pixels, QSize(1280, 720));
    const QDir saved(documents + QStringLiteral("/Data"));
    QStringList suffixes;
    QList<qint64> jpegSizes;
    // Files are listed oldest first by time; the checks that follow do not depend on this order,
    // since the suffixes and the JPEG sizes are both sorted.
    for (const QFileInfo& file : saved.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
        suffixes << file.suffix();
        if (file.suffix() == QLatin1String("pdf")) {
            const std::optional<PdfDocument> pdf = PdfDocument::open(file.filePath());
            ASSERT_TRUE(pdf);
            // The PDF is opened and its first page must measure the design's width and height.
            EXPECT_EQ(pdf->pageSize(0), QSizeF(pixels));
            continue;
        }
        EXPECT_EQ(QImage(file.filePath()).size(), pixels) << file.fileName().toStdString();
        if (file.suffix() == QLatin1String("jpg"))
            jpegSizes << file.size();
    }
    suffixes.sort();
    // Exactly five files: three JPEGs, one PDF and one PNG, after sorting by suffix.
    EXPECT_EQ(suffixes,
        (QStringList { QStringLiteral("jpg"),
            QStringLiteral("jpg"),
            QStringLiteral("jpg"),
            QStringLiteral("pdf"),
            QStringLiteral("png") }));
    // A higher quality keeps more of the picture.
    std::sort(jpegSizes.begin(), jpegSizes.end());
    // Sorting drops which quality made which file, so the two checks below require the three JPEG
    // sizes to be distinct.
    ASSERT_EQ(jpegSizes.size(), 3);
    EXPECT_LT(jpegSizes.at(0), jpegSizes.at(1));
    EXPECT_LT(jpegSizes.at(1), jpegSizes.at(2));
}
} // namespace
