#include "editor/canvasstage.h"
#include "platform/view/imageview.h"
#include "platform/view/viewpainter.h"

#include <QPainter>

#include <gtest/gtest.h>
#include <memory>

namespace {
constexpr QSize kStageSize(203, 151);

// A photo-like picture: no two neighbouring pixels alike, so that a shifted drawing shows.
QImage picture(QImage::Format format)
{
    QImage image(321, 201, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    }
    return image;
}

// A stage showing a canvas of an uneven size, so that its edges fall between pixels, with the
// picture (when there is one) over the whole canvas.
std::shared_ptr<CanvasStage> stageWith(const QImage& background)
{
    auto canvas = std::make_shared<View>();
    canvas->setClipsToBounds(true);
    auto stage = std::make_shared<CanvasStage>(canvas);
    stage->setFrame(QRectF(QPointF(0, 0), QSizeF(kStageSize)));
    stage->setCanvasSize(QSizeF(160.4, 100.3));
    if (!background.isNull()) {
        auto photo = std::make_shared<ImageView>(canvas->bounds());
        photo->setContentMode(ContentMode::ScaleToFill);
        photo->setImage(background);
        canvas->addSubview(photo);
    }
    stage->layoutIfNeeded();
    return stage;
}

// What the editor's host shows of `area` after painting the stage there, over `before`.
QImage shown(const View& stage, const QRect& area, QImage before = {})
{
    if (before.isNull()) {
        before = QImage(kStageSize, QImage::Format_ARGB32_Premultiplied);
        before.fill(Qt::black);
    }
    QPainter painter(&before);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.setClipRect(area);
    ViewPainter().paint(painter, stage, QRectF(area));
    painter.end();
    return before;
}

const QRect kAreas[] = {
    QRect(QPoint(0, 0), kStageSize), // the whole stage
    QRect(60, 50, 40, 30), // inside the canvas
    QRect(5, 10, 30, 120), // across the canvas's left edge
    QRect(100, 100, 103, 51), // across its lower right corner
};

// The board is drawn only where it can be seen, and the pixels are those of the whole board
// under the picture: the same picture with an alpha channel (every pixel opaque still) is
// drawn over the whole board.
TEST(CanvasStageTest, AnOpaqueBackgroundShowsTheSamePixelsOverTheBoard)
{
    const auto opaque = stageWith(picture(QImage::Format_RGB32));
    const auto overBoard = stageWith(picture(QImage::Format_ARGB32));
    for (const QRect& area : kAreas) {
        SCOPED_TRACE(testing::Message()
            << area.x() << "," << area.y() << " " << area.width() << "x" << area.height());
        EXPECT_EQ(shown(*opaque, area), shown(*overBoard, area));
    }
}

// A see-through canvas shows its board; a repaint of a part of it gives the pixels a paint of
// the whole gives there.
TEST(CanvasStageTest, ARepaintOfAPartDrawsTheBoardAsTheWholeDoes)
{
    const auto stage = stageWith(QImage());
    const QImage whole = shown(*stage, kAreas[0]);
    const QRect canvas = stage->canvas()->frame().toAlignedRect();
    EXPECT_NE(whole.pixel(canvas.center()), whole.pixel(canvas.center() + QPoint(10, 0)))
        << "a chequered board";
    for (const QRect& area : kAreas) {
        QImage part = shown(*stage, area, whole);
        EXPECT_EQ(part, whole);
        QImage fresh(kStageSize, QImage::Format_ARGB32_Premultiplied);
        fresh.fill(Qt::black);
        part = shown(*stage, area, fresh);
        for (const QPoint point : { area.topLeft(), area.center(), area.bottomRight() })
            EXPECT_EQ(part.pixel(point), whole.pixel(point));
    }
}
} // namespace
