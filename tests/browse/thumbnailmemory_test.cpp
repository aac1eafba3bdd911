// Thumbnails are decoded at the size of their cells, a few at a time, off the interface thread.
#include "browse/browsescreens.h"
#include "browse/homevc.h"
#include "browse/templateinnercell.h"
#include "browse/templatemaincell.h"
#include "browse/templatethumbnail.h"
#include "browsetestsupport.h"
#include "platform/ui/collectionview.h"
#include "support/craftedfiles.h"
#include "support/eventloopgap.h"
#include "support/peakmemory.h"
#include "ui/imagewidget.h"

namespace {
const QList<std::pair<QString, qint64>> kCategories {
    { "Cinema", 6 }, { "Gaming", 6 }, { "Travel", 6 }
};

class ThumbnailMemoryTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        registerBrowseScreens();
        screens.add<DownloadStandIn>(QStringLiteral("DownloadVC"));
        storeCatalog(catalogOf(kCategories));
    }

    // Every thumbnail the screen can ask for answers with `picture`.
    void serveEveryThumbnail(const QByteArray& picture)
    {
        ScriptedResponse response;
        response.headers.push_back({ "Content-Type", "image/jpeg" });
        response.body = picture;
        for (const auto& [category, total] : kCategories) {
            for (int index = 0; index <= total; ++index) {
                const std::optional<QUrl> url = TemplateThumbnail::url(category, index);
                ASSERT_TRUE(url);
                cloud.route("GET", url->path(QUrl::FullyEncoded).toUtf8(), response);
            }
        }
    }

    [[nodiscard]] QList<TemplateInnerCell*> visibleThumbnails() const
    {
        QList<TemplateInnerCell*> cells;
        for (TemplateMainCell* row : window->findChildren<TemplateMainCell*>()) {
            CollectionView* list = row->collectionView();
            for (const int item : list->indexesForVisibleItems()) {
                if (auto* cell = qobject_cast<TemplateInnerCell*>(list->cellForItem(item)))
                    cells << cell;
            }
        }
        return cells;
    }

    [[nodiscard]] bool everyVisibleThumbnailShows() const
    {
        const QList<TemplateInnerCell*> cells = visibleThumbnails();
        return !cells.isEmpty() && std::all_of(cells.cbegin(), cells.cend(), [](auto* cell) {
            return !cell->img()->image().isNull();
        });
    }
};
} // namespace

// A few bytes of progressive JPEG declare 6900 x 6900 pixels, within the decoder's bounds: the
// decoder keeps the coefficients of every pixel, some 95 MB, however small it draws, and a
// picture decoded whole takes twice as much again. Every thumbnail of the screen is such a
// file, and the screen still shows them all, small, within a few hundred megabytes and without
// holding the window.
TEST_F(ThumbnailMemoryTest, AHomeScreenOfHugeProgressivePicturesShowsThemAtTheirCellsSize)
{
    const QByteArray crafted = CraftedFiles::progressiveJpegOfScans(QSize(6900, 6900), 0);
    ASSERT_LT(crafted.size(), 200);
    serveEveryThumbnail(crafted);

    const PeakMemory peak;
    show(std::make_unique<HomeVC>()); // which asks for the thumbnails
    ASSERT_GE(visibleThumbnails().size(), 6);
    window->repaint(); // the screen's first drawing, its fonts and styles, is not the pictures'
    drainEvents();
    const EventLoopGapMeter gaps;
    const bool shown = QTest::qWaitFor([this] { return everyVisibleThumbnailShows(); }, 300'000);
    const qint64 longestBusy = gaps.longestBusyMs();
    RecordProperty("peakMegabytes", std::to_string(peak.peakMegabytes()));
    RecordProperty("longestBusyMs", std::to_string(longestBusy));
    ASSERT_TRUE(shown);
    EXPECT_LT(peak.peakMegabytes(), 300) << "megabytes at the peak";
    EXPECT_LT(longestBusy, 100) << "the interface thread scaled or decoded a whole picture";
    for (TemplateInnerCell* cell : visibleThumbnails()) {
        const QSize pixels = (QSizeF(cell->img()->size()) * cell->devicePixelRatioF()).toSize();
        const QSize image = cell->img()->image().size();
        // The smallest square that covers the cell.
        EXPECT_NEAR(image.width(), std::max(pixels.width(), pixels.height()), 1);
        EXPECT_EQ(image.height(), image.width());
    }
}
