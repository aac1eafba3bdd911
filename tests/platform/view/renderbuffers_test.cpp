#include "platform/view/imageview.h"
#include "platform/view/renderbuffers.h"
#include "platform/view/view.h"
#include "platform/view/viewpainter.h"

#include <gtest/gtest.h>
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
};

TEST_F(RenderBuffersTest, APictureLetGoLendsItsMemoryToTheNextOfItsSize)
{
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
    const QImage next = RenderBuffers::shared().image(kExport, QImage::Format_RGB32);
    EXPECT_EQ(next.constBits(), first);
    EXPECT_EQ(next.format(), QImage::Format_RGB32);
    EXPECT_EQ(kept(), 0);
    // While a picture holds it the memory is no other's.
    const QImage other = RenderBuffers::shared().image(kExport, QImage::Format_RGB32);
    EXPECT_NE(other.constBits(), first);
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
    {
        std::vector<QImage> pictures;
        for (int i = 1; i <= 6; ++i)
            pictures.push_back(
                RenderBuffers::shared().image(QSize(1024, 256 * i), QImage::Format_RGB32));
    }
    // Four kept: those of 3 to 6 MB.
    EXPECT_EQ(kept(), (3 + 4 + 5 + 6) * 1024LL * 1024);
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
} // namespace
