#include "platform/jobqueue.h"
#include "platform/view/imageview.h"
#include "platform/view/renderbuffers.h"
#include "platform/view/view.h"
#include "platform/view/viewpainter.h"
#include "support/heldworker.h"

#include <QObject>
#include <QTest>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {
constexpr QSize kExport(1600, 900); // 5.8 MB: the size of an export
constexpr qint64 kExportBytes = 1600LL * 900 * 4;

class RenderBuffersTest : public ::testing::Test
{
protected:
    void SetUp() override { RenderBuffers::shared().clear(); }
    void TearDown() override { RenderBuffers::shared().clear(); }
    static qint64 kept() { return RenderBuffers::shared().keptBytes(); }
    static qint64 held() { return RenderBuffers::shared().heldBytes(); }
};

TEST_F(RenderBuffersTest, APictureLetGoLendsItsMemoryToTheNextOfItsSize)
{
    const qint64 heldElsewhere = held(); // by pictures of the suites before
    const uchar* first = nullptr;
    {
        QImage picture =
            RenderBuffers::shared().image(kExport, QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(picture.size(), kExport);
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        EXPECT_EQ(picture.pixel(1599, 899), QColor(Qt::red).rgba());
        first = picture.constBits();
        EXPECT_EQ(kept(), 0);
        const QImage shared = picture; // still held: nothing comes back yet
        picture = QImage();
        EXPECT_EQ(kept(), 0);
    }
    EXPECT_GE(kept(), kExportBytes);
    const qint64 oneBlock = held() - heldElsewhere;
    EXPECT_EQ(oneBlock, kept());
    const QImage next = RenderBuffers::shared().image(kExport, QImage::Format_RGB32);
    EXPECT_EQ(next.constBits(), first);
    EXPECT_EQ(next.format(), QImage::Format_RGB32);
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(held() - heldElsewhere, oneBlock) << "in a picture, still held";
    // While a picture holds it the memory is no other's.
    {
        const QImage other = RenderBuffers::shared().image(kExport, QImage::Format_RGB32);
        EXPECT_NE(other.constBits(), first);
        EXPECT_EQ(held() - heldElsewhere, 2 * oneBlock);
    }
    RenderBuffers::shared().clear();
    EXPECT_EQ(held() - heldElsewhere, oneBlock) << "the one kept is given back";
}

TEST_F(RenderBuffersTest, SmallPicturesAndOtherDepthsArePlainOnes)
{
    {
        QImage small = RenderBuffers::shared().image(QSize(300, 200), QImage::Format_RGB32);
        QImage deep = RenderBuffers::shared().image(kExport, QImage::Format_RGBA64);
        EXPECT_EQ(small.size(), QSize(300, 200));
        EXPECT_EQ(deep.format(), QImage::Format_RGBA64);
    }
    EXPECT_EQ(kept(), 0);
    EXPECT_TRUE(RenderBuffers::shared().image(QSize(), QImage::Format_RGB32).isNull());
}

TEST_F(RenderBuffersTest, AFarLargerBlockStaysForThePictureItWasMadeFor)
{
    (void)RenderBuffers::shared().image(kExport, QImage::Format_RGB32); // let go at once
    const qint64 large = kept();
    const QImage preview = RenderBuffers::shared().image(QSize(640, 480), QImage::Format_RGB32);
    EXPECT_EQ(kept(), large);
}

TEST_F(RenderBuffersTest, AFewBlocksAreKeptTheLargestFirst)
{
    const qint64 heldElsewhere = held();
    {
        std::vector<QImage> pictures;
        for (int i = 1; i <= 6; ++i)
            pictures.push_back(
                RenderBuffers::shared().image(QSize(1024, 256 * i), QImage::Format_RGB32));
    }
    // Four kept: those of 3 to 6 MB.
    EXPECT_EQ(kept(), (3 + 4 + 5 + 6) * 1024LL * 1024);
    EXPECT_EQ(held() - heldElsewhere, kept()) << "the others are given back";
}

TEST_F(RenderBuffersTest, MemoryComesBackFromTheThreadThatLetsTheLastPictureGo)
{
    QImage picture = RenderBuffers::shared().image(kExport, QImage::Format_RGB32);
    const uchar* bits = picture.constBits();
    std::thread elsewhere([held = std::move(picture)]() mutable { held = QImage(); });
    elsewhere.join();
    EXPECT_GE(kept(), kExportBytes);
    EXPECT_EQ(RenderBuffers::shared().image(kExport, QImage::Format_RGB32).constBits(), bits);
}

// An export drawn into the memory of an earlier one shows nothing of it: where no opaque
// picture covers a pixel (outside a rounded canvas, a see-through canvas) it is transparent.
TEST_F(RenderBuffersTest, AnExportInReusedMemoryShowsNothingOfTheLastOne)
{
    const QSizeF size(kExport);
    QImage photo(kExport, QImage::Format_RGB32);
    photo.fill(QColor(20, 120, 220));
    const auto canvas = [&](double cornerRadius, bool background) {
        auto root = std::make_shared<View>(QRectF(QPointF(), size));
        root->setClipsToBounds(true);
        root->setCornerRadius(cornerRadius);
        auto picture = std::make_shared<ImageView>(QRectF(QPointF(), size));
        picture->setImage(photo);
        picture->setHidden(!background);
        root->addSubview(picture);
        auto mark = std::make_shared<View>(QRectF(700, 400, 200, 100));
        mark->setBackgroundColor(Qt::yellow);
        root->addSubview(mark);
        return root;
    };
    const ViewPainter painter(ViewPainter::Transient::Exclude, ViewPainter::Caching::Off);
    const auto opaque = canvas(0, true);
    const auto rounded = canvas(120, true);
    const auto seeThrough = canvas(0, false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        (void)painter.render(*opaque); // its memory holds the photo everywhere when let go
        const QImage corners = painter.render(*rounded);
        EXPECT_EQ(qAlpha(corners.pixel(2, 2)), 0);
        EXPECT_EQ(qAlpha(corners.pixel(1597, 897)), 0);
        EXPECT_EQ(corners.pixel(800, 10), photo.pixel(0, 0));
        EXPECT_EQ(corners.pixel(800, 450), QColor(Qt::yellow).rgba());
        (void)painter.render(*opaque);
        const QImage empty = painter.render(*seeThrough);
        EXPECT_EQ(empty.pixel(10, 10), 0u);
        EXPECT_EQ(empty.pixel(800, 450), QColor(Qt::yellow).rgba());
    }
}
// Waits until what was asked of the worker's readying before has run: a readying job of its own,
// taken after it.
bool readyingRan()
{
    auto ran = std::make_shared<std::atomic<bool>>(false);
    return JobQueue::shared().runWhenIdle([ran] { *ran = true; })
        && QTest::qWaitFor([ran] { return ran->load(); });
}

QImage renderedOnTheWorker(const ViewPainter& painter, const View& root)
{
    QImage result;
    QObject context;
    painter.renderAsync(
        root, kExport, &context, [&result](const QImage& image) { result = image; });
    EXPECT_TRUE(QTest::qWaitFor([&result] { return !result.isNull(); }));
    return result;
}

// Readying the worker for a render backs the memory the render draws into and keeps it for it,
// and the render takes that memory instead of fresh. A render asked before the readying could
// run leaves it nothing to do: it maps no memory beside the render's own.
TEST_F(RenderBuffersTest, ReadyingTheWorkerKeepsBackedMemoryForTheRenderToCome)
{
    QImage photo(kExport, QImage::Format_RGB32);
    photo.fill(QColor(20, 120, 220));
    const auto canvas = [&photo] {
        auto root = std::make_shared<View>(QRectF(QPointF(), QSizeF(kExport)));
        auto picture = std::make_shared<ImageView>(QRectF(QPointF(), QSizeF(kExport)));
        picture->setImage(photo);
        root->addSubview(picture);
        return root;
    };
    const ViewPainter painter(ViewPainter::Transient::Exclude);
    {
        const auto root = canvas();
        ASSERT_TRUE(painter.readyWorkerFor(*root, kExport));
        ASSERT_TRUE(readyingRan());
        const qint64 readied = kept();
        EXPECT_GE(readied, kExportBytes);
        const QImage image = renderedOnTheWorker(painter, *root);
        EXPECT_LE(kept(), readied - kExportBytes) << "the render took the backed memory";
        EXPECT_EQ(image.pixel(800, 450), photo.pixel(0, 0));
    }
    RenderBuffers::shared().clear();

    const auto root = canvas();
    QImage image;
    QObject context;
    {
        HeldWorker worker; // the readying and the render wait behind it
        ASSERT_TRUE(painter.readyWorkerFor(*root, kExport));
        painter.renderAsync(
            *root, kExport, &context, [&image](const QImage& drawn) { image = drawn; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&image] { return !image.isNull(); }));
    ASSERT_TRUE(readyingRan());
    EXPECT_EQ(kept(), 0) << "the readying backed memory of its own";
}

// A canvas larger than 4096 x 4096 pixels is readied without its target's memory: that much is
// held only once an export draws it.
TEST_F(RenderBuffersTest, ReadyingLeavesTheMemoryOfAVeryLargeTargetToItsRender)
{
    const QSize huge(6000, 4000);
    const auto root = std::make_shared<View>(QRectF(QPointF(), QSizeF(huge)));
    root->setBackgroundColor(Qt::white);
    ASSERT_TRUE(ViewPainter().readyWorkerFor(*root, huge));
    ASSERT_TRUE(readyingRan());
    EXPECT_EQ(kept(), 0);
}
} // namespace
