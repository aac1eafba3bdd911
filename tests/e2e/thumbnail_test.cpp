// Every cover layout of the sample catalogue: what the editor opens, rendered for export, is
// what the catalogue's thumbnail shows.
#include "browse/homevc.h"
#include "browse/templatemaincell.h"
#include "e2e/userflows.h"
#include "editor/editvc.h"
#include "platform/ui/collectionview.h"
#include "projects/saveimagevc.h"

#include <QImage>

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// The mean difference of two pictures of one size, over every channel, from 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are brought to 32-bit RGB so that each scan line reads as a QRgb array and
    // alpha plays no part; the loops use the left picture's size, so the two must be of equal
    // size.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            // Each pixel adds the sum of its three channel differences, from 0 to 765.
            total += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x]))
                + std::abs(qBlue(l[x]) - qBlue(r[x]));
        }
    }
    // Dividing by three channels times the pixel count gives the mean per channel; two pictures
    // differing by 6 in red alone on every pixel give 6 / 3 = 2.0.
    return total / (3.0 * left.width() * left.height());
}

// The parameter is a zero-based item index in the first category's row.
class ThumbnailTest : public SampleCloudTest, public ::testing::WithParamInterface<int>
{ };

TEST_P(ThumbnailTest, TheThumbnailShowsWhatTheEditorOpens)
{
    const int item = GetParam();
    HomeVC* home = UserFlows::waitForHome();
    ASSERT_NE(home, nullptr);
    const QString category = sampleCategoryNames().value(0);
    TemplateMainCell* row = UserFlows::homeRow(home, category);
    ASSERT_NE(row, nullptr);
    // The user swipes the row until the template is in view.
    row->collectionView()->scrollToItem(item, ScrollPosition::CenteredHorizontally, Animated::No);
    ASSERT_NO_FATAL_FAILURE(tap(row->collectionView()->cellForItem(item)));
    EditVC* editor = UserFlows::waitForEditor();
    ASSERT_NE(editor, nullptr);
    // The cover is exported only once the canvas has subviews and every picture is shown, so the
    // render is complete.
    ASSERT_TRUE(QTest::qWaitFor(
        [editor] {
            const View& canvas = *editor->editorView();
            return !canvas.subviews().empty() && everyPictureShown(canvas);
        },
        AppSession::kNetworkTimeoutMs));

    ASSERT_NO_FATAL_FAILURE(tap(editor->downloadBtn()));
    auto* sheet = waitForScreen<SaveImageVC>();
    ASSERT_NE(sheet, nullptr);
    // Thumbnail files are numbered from 1, so item 0 is compared with 1.png.
    const QImage thumbnail(QStringLiteral(QUILLORY_CLOUD_CONTENT "/v1/templates/") + category
        + QStringLiteral("/thumbnails/%1.png").arg(item + 1));
    ASSERT_FALSE(thumbnail.isNull());
    // The exported image is scaled to the thumbnail's exact size, aspect ignored, because
    // meanDifference needs two pictures of one size.
    const QImage exported =
        sheet->image.scaled(thumbnail.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(exported, thumbnail);
    // A mean of 2.0 out of 255 per channel is the most the two may differ.
    EXPECT_LT(difference, 2.0) << "the editor's cover differs from its thumbnail";
}

// Six layouts, items 0 to 5, with test names Template1 to Template6.
INSTANTIATE_TEST_SUITE_P(EveryLayout,
    ThumbnailTest,
    ::testing::Values(0, 1, 2, 3, 4, 5),
    [](const ::testing::TestParamInfo<int>& info) {
        return "Template" + std::to_string(info.param + 1);
    });
} // namespace
