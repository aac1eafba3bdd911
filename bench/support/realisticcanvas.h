#pragma once

// The editor's canvas as a real template fills it: a 2560 x 1440 canvas with a photo
// background and layers of rotated titles in the bundled display faces (60 to 120 points),
// photo-like 512 x 512 pictures with a white border, and transparent stickers.

#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/view.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <vector>

namespace bench {

inline constexpr QSizeF kCanvasSize(2560, 1440);

// An application of that kind on the offscreen platform for the whole run, never destroyed;
// nothing when the program already has one.
template<typename Application>
inline void ensureApplicationOf()
{
    static int argc = 1;
    static char name[] = "quillory_bench";
    static char* argv[] = { name, nullptr };
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new Application(argc, argv);
}

// Fonts need a gui application. Programs that show widgets make their QApplication first.
inline void ensureApplication()
{
    ensureApplicationOf<QGuiApplication>();
}

// Soft gradients, shapes and grain: compresses and scales like a photograph, not like a flat
// test card.
inline QImage photoLike(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(int(random.bounded(360)), 200, 90));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 24; ++i) {
        const QPointF centre(random.bounded(size.width()), random.bounded(size.height()));
        const double radius = 20 + random.bounded(size.width() / 3);
        QRadialGradient blob(centre, radius);
        blob.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 180, 255, 200));
        blob.setColorAt(1, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blob);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.end();
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + grain, 0, 255),
                std::clamp(qGreen(p) + grain, 0, 255),
                std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    return image;
}

// A transparent sticker: a star with a soft edge.
inline QImage sticker(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double angle = i * M_PI / 5 - M_PI / 2;
        const double radius = (i % 2 ? 0.22 : 0.48) * size.width();
        star << QPointF(size.width() / 2 + radius * std::cos(angle),
            size.height() / 2 + radius * std::sin(angle));
    }
    painter.setPen(QPen(Qt::white, size.width() / 40.0));
    painter.setBrush(colour);
    painter.drawPolygon(star);
    return image;
}

// The pictures of one canvas, decoded once (as the image loader's memory cache holds them).
struct Pictures
{
    QImage background = photoLike(QSize(2560, 1440), 7);
    std::vector<QImage> photos;
    std::vector<QImage> stickers;

    Pictures()
    {
        for (quint32 i = 0; i < 6; ++i)
            photos.push_back(photoLike(QSize(512, 512), 100 + i));
        const QColor colours[] = { Qt::yellow, Qt::magenta, Qt::cyan, QColor(255, 120, 0) };
        for (const QColor& colour : colours)
            stickers.push_back(sticker(QSize(512, 512), colour));
    }
};

inline const Pictures& pictures()
{
    static const Pictures* const shared = new Pictures;
    return *shared;
}

using Wrap = std::function<std::shared_ptr<View>(const std::shared_ptr<View>& content)>;

// One layer's content by its number: titles, photos and stickers in turn.
inline std::shared_ptr<View> layerContent(int index)
{
    QRandomGenerator random(quint32(1000 + index));
    const QPointF centre(200 + random.bounded(2160), 150 + random.bounded(1140));
    const double angle = random.bounded(50.0) - 25.0;
    std::shared_ptr<View> content;
    switch (index % 3) {
    case 0: {
        static const char* const families[] = {
            "Bebas Neue", "Lato", "Cabin", "Lobster Two", "League Spartan", "Quicksand"
        };
        QFont font(QString::fromLatin1(families[(index / 3) % 6]));
        font.setPointSizeF(60 + random.bounded(61));
        font.setBold(index % 2 == 0);
        auto label = std::make_shared<Label>(QRectF(0, 0, 1100, 220));
        label->setFont(font);
        label->setNumberOfLines(0);
        label->setAlignment(TextAlignment::Center);
        label->setTextColor(QColor::fromHsv(int(random.bounded(360)), 160, 255));
        label->setText(QStringLiteral("Summer Road Trip %1").arg(index + 1));
        content = label;
        break;
    }
    case 1: {
        auto photo = std::make_shared<ImageView>(QRectF(0, 0, 520, 520));
        photo->setImage(pictures().photos[std::size_t(index) % pictures().photos.size()]);
        photo->setContentMode(ContentMode::ScaleAspectFill);
        photo->setClipsToBounds(true);
        photo->setBorderWidth(10);
        photo->setBorderColor(Qt::white);
        content = photo;
        break;
    }
    default: {
        auto picture = std::make_shared<ImageView>(QRectF(0, 0, 380, 380));
        picture->setImage(pictures().stickers[std::size_t(index) % pictures().stickers.size()]);
        picture->setContentMode(ContentMode::ScaleAspectFit);
        content = picture;
        break;
    }
    }
    content->setCenter(centre);
    content->setTransform(QTransform().rotate(angle));
    return content;
}

// Elements sit in a plain wrapper unless the caller wraps them itself.
inline std::shared_ptr<View> plainWrap(const std::shared_ptr<View>& content)
{
    auto wrapper = std::make_shared<View>(content->frame());
    const QTransform turn = content->transform();
    content->setTransform(QTransform());
    wrapper->setBounds(QRectF(QPointF(), content->bounds().size()));
    wrapper->setCenter(content->center());
    content->setCenter(wrapper->bounds().center());
    wrapper->setTransform(turn);
    wrapper->addSubview(content);
    return wrapper;
}

struct Canvas
{
    std::shared_ptr<View> canvas;
    std::vector<std::shared_ptr<View>> elements;
};

inline Canvas realisticCanvas(int layers, const Wrap& wrap = plainWrap)
{
    Canvas result;
    result.canvas = std::make_shared<View>(QRectF(QPointF(), kCanvasSize));
    result.canvas->setClipsToBounds(true);
    auto background = std::make_shared<ImageView>(QRectF(QPointF(), kCanvasSize));
    background->setImage(pictures().background);
    background->setContentMode(ContentMode::ScaleAspectFill);
    result.canvas->addSubview(background);
    for (int i = 0; i < layers; ++i) {
        auto element = wrap(layerContent(i));
        result.canvas->addSubview(element);
        result.elements.push_back(element);
    }
    return result;
}

} // namespace bench
