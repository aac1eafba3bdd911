#include "browse/browsescreens.h"
#include "browse/homevc.h"
#include "browse/seeallvc.h"
#include "browse/templateinnercell.h"
#include "browse/templatemaincell.h"
#include "browsetestsupport.h"
#include "platform/ui/collectionview.h"
#include "ui/imagewidget.h"

#include <QPainter>

namespace {
constexpr qreal kCoverShape = 1280.0 / 720.0;

// A square picture with a red frame around white: a cover of another shape than the cell's.
QImage framedSquare()
{
    QImage picture(90, 90, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(QRect(6, 6, 78, 78), Qt::white);
    return picture;
}

bool isRed(const QColor& pixel)
{
    return pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
}

class ThumbnailCellsTest : public ScreenTest, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        registerBrowseScreens();
        screens.add<DownloadStandIn>(QStringLiteral("DownloadVC"));
        // The home screen reads the stored catalogue; the see-all screen, the one home read.
        const ThumbnailData catalog = catalogOf({ { "Cinema", 9 }, { "Gaming", 9 } });
        storeCatalog(catalog);
        GlobalVariableManager::shared().templateData = catalog;
    }

    // Every cell shows a cover in its own proportions, inside the list, and a picture of
    // another shape whole: its frame shows at the top and the bottom, the left and the right.
    void expectWholeCovers(CollectionView* list)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->numberOfItems(), 0);
        for (const int item : list->indexesForVisibleItems()) {
            SCOPED_TRACE(item);
            auto* cell = qobject_cast<TemplateInnerCell*>(list->cellForItem(item));
            ASSERT_NE(cell, nullptr);
            const QSize size = cell->size();
            ASSERT_GT(size.height(), 40);
            EXPECT_NEAR(qreal(size.width()) / size.height(), kCoverShape, 0.03)
                << size.width() << "x" << size.height();
            EXPECT_LE(size.height(), list->viewport()->height());
        }
        auto* first = qobject_cast<TemplateInnerCell*>(list->cellForItem(0));
        first->img()->setImage(framedSquare());
        const QImage shown = first->grab().toImage();
        const int middle = shown.width() / 2;
        const int centre = shown.height() / 2;
        const qreal dpr = shown.devicePixelRatio();
        const int square = qRound(first->height() * dpr);
        const int left = (shown.width() - square) / 2;
        EXPECT_TRUE(isRed(shown.pixelColor(middle, 1)));
        EXPECT_TRUE(isRed(shown.pixelColor(middle, shown.height() - 2)));
        EXPECT_TRUE(isRed(shown.pixelColor(left + 1, centre)));
        EXPECT_TRUE(isRed(shown.pixelColor(left + square - 2, centre)));
    }
};
} // namespace

TEST_P(ThumbnailCellsTest, HomeRowsShowEveryCoverWhole)
{
    auto* home = show(std::make_unique<HomeVC>(), GetParam());
    auto* row = home->view()->findChild<TemplateMainCell*>(QStringLiteral("row_Cinema"));
    ASSERT_NE(row, nullptr);
    expectWholeCovers(row->collectionView());
}

TEST_P(ThumbnailCellsTest, SeeAllGridShowsEveryCoverWhole)
{
    auto screen = std::make_unique<SeeAllVC>();
    screen->setInputs({ false, QStringLiteral("Cinema") });
    auto* seeAll = show(std::move(screen), GetParam());
    drainEvents();
    expectWholeCovers(seeAll->templateCollectionView());
}

INSTANTIATE_TEST_SUITE_P(WindowWidths,
    ThumbnailCellsTest,
    ::testing::Values(QSize(320, 568), QSize(390, 844), QSize(430, 932), QSize(1400, 900)),
    [](const auto& info) { return std::to_string(info.param.width()); });
