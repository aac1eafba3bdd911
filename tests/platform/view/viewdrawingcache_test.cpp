#include "platform/jobqueue.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"
#include "platform/view/view.h"
#include "platform/view/viewlayercache.h"
#include "platform/view/viewpainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {
QImage picture(QSize size, const QColor& from, const QColor& to)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(QPoint(), size));
    return image;
}

// A small canvas like the editor's: a background picture, rotated and flipped pictures with
// borders and corners, large rotated text (drawn as outlines), a half-transparent element and a
// clipping group, at positions off the whole pixel.
struct Canvas
{
    std::shared_ptr<View> root = std::make_shared<View>(QRectF(0, 0, 400, 300));
    std::shared_ptr<ImageView> photo;
    std::shared_ptr<Label> title;
    std::shared_ptr<Label> caption;

    Canvas()
    {
        auto background = std::make_shared<ImageView>(QRectF(0, 0, 400, 300));
        background->setImage(picture(QSize(200, 150), Qt::darkBlue, Qt::cyan));
        root->addSubview(background);
        photo = std::make_shared<ImageView>(QRectF(30.3, 40.7, 120, 90));
        photo->setImage(picture(QSize(256, 256), Qt::yellow, Qt::red));
        photo->setContentMode(ContentMode::ScaleAspectFill);
        photo->setClipsToBounds(true);
        photo->setBorderWidth(3);
        photo->setBorderColor(Qt::white);
        photo->setCornerRadius(8);
        photo->setTransform(QTransform().rotate(17));
        root->addSubview(photo);
        auto tinted = std::make_shared<ImageView>(QRectF(250.5, 180.25, 60, 60));
        tinted->setImage(picture(QSize(64, 64), Qt::black, Qt::black));
        tinted->setTintColor(QColor(0, 200, 0));
        tinted->setTransform(QTransform().scale(-1, 1).rotate(-30));
        tinted->setAlpha(0.6);
        root->addSubview(tinted);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(72);
        font.setBold(true);
        title = std::make_shared<Label>(QRectF(60.4, 150.6, 300, 100));
        title->setFont(font);
        title->setText(QStringLiteral("Big Title"));
        title->setTextColor(Qt::white);
        title->setTransform(QTransform().rotate(-8));
        root->addSubview(title);
        auto group = std::make_shared<View>(QRectF(220, 20, 150, 60));
        group->setClipsToBounds(true);
        group->setAlpha(0.8);
        group->setBackgroundColor(QColor(0, 0, 0, 90));
        caption = std::make_shared<Label>(QRectF(-10, 5, 200, 50));
        // Another face: Qt's outline text of one face can differ by the sizes of it drawn
        // before, with or without any cache.
        QFont small(QStringLiteral("DejaVu Serif"));
        small.setPixelSize(28);
        caption->setFont(small);
        caption->setNumberOfLines(0);
        caption->setText(QStringLiteral("A caption cut by its group"));
        caption->setTextColor(Qt::yellow);
        caption->setBackgroundColor(QColor(200, 0, 0, 120));
        group->addSubview(caption);
        root->addSubview(group);
    }
};

// How many pixels differ, for a readable failure.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

int largestChannelDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({ largest,
                std::abs(qRed(p) - qRed(q)),
                std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)),
                std::abs(qAlpha(p) - qAlpha(q)) });
        }
    }
    return largest;
}

QImage uncached(const View& view, double scale = 1.0)
{
    return ViewPainter(ViewPainter::Transient::Include, ViewPainter::Caching::Off)
        .render(view, scale);
}

// Every change below must reach a painter that keeps drawings, and what it keeps must give the
// pixels of a drawing made afresh.
TEST(ViewDrawingCache, CachedDrawingEqualsAFreshOneThroughEveryChange)
{
    Canvas canvas;
    const ViewPainter cached;
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        { "first drawing",
            [] {
            } },
        { "drawn again unchanged",
            [] {
            } },
        { "moved by whole pixels",
            [&] {
                canvas.photo->setCenter(canvas.photo->center() + QPointF(12, 7));
            } },
        { "moved by a fraction",
            [&] {
                canvas.title->setCenter(canvas.title->center() + QPointF(0.37, -0.61));
            } },
        { "rotated",
            [&] {
                canvas.photo->setTransform(QTransform().rotate(40));
            } },
        { "text changed",
            [&] {
                canvas.title->setText(QStringLiteral("New words"));
            } },
        { "colour changed",
            [&] {
                canvas.caption->setTextColor(Qt::green);
            } },
        { "picture changed",
            [&] {
                canvas.photo->setImage(picture(QSize(128, 64), Qt::magenta, Qt::blue));
            } },
        { "border changed",
            [&] {
                canvas.photo->setBorderColor(Qt::black);
            } },
        { "resized",
            [&] {
                canvas.title->setBounds(QRectF(0, 0, 260, 120));
            } },
        { "faded",
            [&] {
                canvas.title->setAlpha(0.3);
            } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(differingPixels(cached.render(*canvas.root), uncached(*canvas.root)), 0);
        // A second scale, as an export beside the screen.
        EXPECT_EQ(
            differingPixels(cached.render(*canvas.root, 1.5), uncached(*canvas.root, 1.5)), 0);
    }
}

TEST(ViewDrawingCache, AKeptPictureStaysInsideTheBoundsOfAClippingView)
{
    auto root = std::make_shared<View>(QRectF(0, 0, 100, 100));
    auto photo = std::make_shared<ImageView>(QRectF(20, 40, 60, 20));
    QImage square(50, 50, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::red);
    photo->setImage(square);
    photo->setContentMode(ContentMode::ScaleAspectFill); // 60 x 60: overflows above and below
    photo->setClipsToBounds(true);
    root->addSubview(photo);
    for (const ViewPainter::Caching caching :
        { ViewPainter::Caching::On, ViewPainter::Caching::Off }) {
        const QImage image = ViewPainter(ViewPainter::Transient::Include, caching).render(*root);
        EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(50, 35).alpha(), 0); // the cut-off overflow
        EXPECT_EQ(image.pixelColor(50, 65).alpha(), 0);
    }
}

TEST(ViewDrawingCache, ThePaintersOwnOpacityStillApplies)
{
    auto picture = std::make_shared<ImageView>(QRectF(0, 0, 20, 20));
    QImage red(4, 4, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    picture->setImage(red);
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(0.5);
    ViewPainter().paint(painter, *picture);
    painter.end();
    EXPECT_NEAR(image.pixelColor(10, 10).alpha(), 128, 2);
}

// A view whose paint() counts its calls.
class PaintCountingView final : public View
{
public:
    using View::View;
    mutable int paints = 0;
    void paint(QPainter&) const override { ++paints; }
};

TEST(ViewDrawingCache, OnlyViewsMeetingTheAreaAreDrawn)
{
    auto root = std::make_shared<View>(QRectF(0, 0, 400, 300));
    auto left = std::make_shared<PaintCountingView>(QRectF(10, 10, 50, 50));
    auto right = std::make_shared<PaintCountingView>(QRectF(300, 10, 50, 50));
    auto turned = std::make_shared<PaintCountingView>(QRectF(150, 200, 100, 10));
    turned->setTransform(QTransform().rotate(90)); // reaches up to y 155 only when turned
    root->addSubview(left);
    root->addSubview(right);
    root->addSubview(turned);

    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    ViewPainter().paint(painter, *root, QRectF(0, 0, 100, 100));
    EXPECT_EQ(left->paints, 1);
    EXPECT_EQ(right->paints, 0);
    EXPECT_EQ(turned->paints, 0);
    ViewPainter().paint(painter, *root, QRectF(190, 160, 20, 5));
    EXPECT_EQ(turned->paints, 1);
    painter.setClipRect(QRect(290, 0, 100, 100)); // without an area: the painter's clip
    ViewPainter().paint(painter, *root);
    EXPECT_EQ(right->paints, 1);
    EXPECT_EQ(left->paints, 1);
}

// Collects the window rectangles a tree asks to repaint.
struct Requests
{
    QList<QRectF> areas;
    void attach(View& root)
    {
        root.setDisplayRequestHandler([this](const QRectF& area) { areas.append(area); });
    }
    [[nodiscard]] bool covers(const QRectF& box) const
    {
        return std::any_of(
            areas.begin(), areas.end(), [&](const QRectF& area) { return area.contains(box); });
    }
    [[nodiscard]] QRectF united() const
    {
        QRectF all;
        for (const QRectF& area : areas)
            all |= area;
        return all;
    }
};

TEST(ViewDisplayRequests, AMoveAsksForTheOldAndTheNewBoxOnly)
{
    auto root = std::make_shared<View>(QRectF(0, 0, 800, 600));
    auto canvas = std::make_shared<View>(QRectF(0, 0, 1600, 1200));
    canvas->setTransform(QTransform().scale(0.5, 0.5)); // a large canvas shown at half size
    canvas->setCenter(QPointF(400, 300));
    root->addSubview(canvas);
    auto element = std::make_shared<View>(QRectF(100, 100, 200, 100));
    auto handle = std::make_shared<View>(QRectF(-10, -10, 20, 20)); // outside the element
    element->addSubview(handle);
    canvas->addSubview(element);
    Requests requests;
    requests.attach(*root);

    element->setCenter(QPointF(1000, 800));
    ASSERT_EQ(requests.areas.size(), 2);
    EXPECT_EQ(requests.areas.at(0), QRectF(45, 45, 105, 55)); // handle included, half size
    EXPECT_EQ(requests.areas.at(1), QRectF(445, 370, 105, 55));

    requests.areas.clear();
    element->setHidden(true);
    EXPECT_TRUE(requests.covers(QRectF(445, 370, 105, 55)));
    element->setHidden(false);
    requests.areas.clear();
    auto other = std::make_shared<View>(QRectF(0, 0, 10, 10));
    canvas->addSubview(other);
    other->setBackgroundColor(Qt::red);
    other->removeFromSuperview();
    EXPECT_EQ(requests.united(), QRectF(0, 0, 5, 5));
}

TEST(ViewDisplayRequests, ContentChangesDropTheCachedDrawingAndMovesKeepIt)
{
    auto label = std::make_shared<Label>(QRectF(0, 0, 100, 40));
    const quint64 start = label->contentVersion();
    label->setCenter(QPointF(80, 80));
    label->setTransform(QTransform().rotate(10));
    label->setAlpha(0.5);
    EXPECT_EQ(label->contentVersion(), start);
    label->setText(QStringLiteral("x"));
    EXPECT_GT(label->contentVersion(), start);
}

TEST(ViewExport, OffThreadRenderEqualsTheDirectOneAndIgnoresLaterChanges)
{
    Canvas canvas;
    const QImage expected = uncached(*canvas.root, 2.0);
    const ViewPainter painter(ViewPainter::Transient::Exclude);
    QObject context;
    QImage delivered;
    bool onMainThread = false;
    painter.renderAsync(*canvas.root, QSize(800, 600), &context, [&](const QImage& image) {
        onMainThread = QThread::currentThread() == context.thread();
        delivered = image;
    });
    canvas.title->setText(QStringLiteral("Changed after the export began"));
    canvas.photo.reset(); // the canvas still holds it; dropping ours changes nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.isNull(); }, 10'000));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(delivered.size(), QSize(800, 600));
    canvas.title->setText(QStringLiteral("Big Title"));
    // Qt's sampling of a turned picture may round a channel of an edge pixel differently on
    // another thread; anything more is a fault.
    EXPECT_LE(largestChannelDifference(delivered, uncached(*canvas.root, 2.0)), 1);
    EXPECT_LE(largestChannelDifference(expected, delivered), 1);
}

QImage exportOf(const ViewPainter& painter, const View& view, QSize size)
{
    QImage result;
    QObject context;
    painter.renderAsync(view, size, &context, [&](const QImage& image) { result = image; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !result.isNull(); }, 10'000));
    return result;
}

// A later export draws again only where views changed; it must give the pixels of a whole new
// drawing.
TEST(ViewExport, ALaterExportRedrawsWhatChangedAsAWholeDrawingWould)
{
    Canvas canvas;
    const ViewPainter kept(ViewPainter::Transient::Exclude);
    const ViewPainter fresh(ViewPainter::Transient::Exclude, ViewPainter::Caching::Off);
    const QSize size(800, 600);
    struct Step
    {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        { "unchanged",
            [] {
            } },
        { "moved",
            [&] {
                canvas.photo->setCenter(canvas.photo->center() + QPointF(31.3, 9.6));
            } },
        { "text changed",
            [&] {
                canvas.caption->setText(QStringLiteral("Other words"));
            } },
        { "faded",
            [&] {
                canvas.title->setAlpha(0.4);
            } },
        { "hidden",
            [&] {
                canvas.title->setHidden(true);
            } },
        { "brought to front",
            [&] {
                canvas.root->bringSubviewToFront(canvas.photo.get());
            } },
    };
    (void)exportOf(kept, *canvas.root, size);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(differingPixels(
                      exportOf(kept, *canvas.root, size), exportOf(fresh, *canvas.root, size)),
            0);
    }
}

// A canvas under an opaque photo: the export draws the photo straight into the image, the
// screen through a kept layer; both give the same pixels.
TEST(ViewExport, AnOpaqueBackgroundGivesThePixelsOfTheScreensDrawing)
{
    Canvas canvas;
    QImage photo(160, 120, QImage::Format_RGB32);
    QPainter fill(&photo);
    fill.fillRect(photo.rect(), QLinearGradient(0, 0, 160, 120));
    fill.fillRect(QRect(10, 10, 50, 30), QColor(200, 40, 90));
    fill.end();
    auto background = std::static_pointer_cast<ImageView>(canvas.root->subviews().front());
    background->setImage(photo);
    background->setBorderWidth(2.5);
    background->setBorderColor(Qt::yellow);
    for (const double scale : { 1.0, 1.5, 2.0 }) {
        SCOPED_TRACE(scale);
        const QSize size(int(400 * scale), int(300 * scale));
        // Before the screen's drawing, whose layers a drawing after it would take.
        const QImage fresh = uncached(*canvas.root, scale);
        QImage screen(size, QImage::Format_ARGB32_Premultiplied);
        screen.fill(Qt::transparent);
        QPainter painter(&screen);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        ViewPainter().paintBounds(painter, *canvas.root);
        painter.end();
        EXPECT_EQ(differingPixels(fresh, screen), 0);
        const ViewPainter kept(ViewPainter::Transient::Exclude);
        EXPECT_EQ(differingPixels(exportOf(kept, *canvas.root, size), screen), 0);
    }
}

// Grain of random colours, each pixel its own: every rounding of a sample shows.
QImage grain(QSize size, bool seeThrough, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = seeThrough ? int(random.bounded(256)) : 255;
            image.setPixel(x,
                y,
                qPremultiply(qRgba(int(random.bounded(256)),
                    int(random.bounded(256)),
                    int(random.bounded(256)),
                    alpha)));
        }
    }
    return image;
}

// A photo or a sticker alone in its view is drawn in place in an export, without a layer,
// where that gives the pixels of its layer; the screen draws it through one. Turned, scaled,
// cut by fractions of a pixel or flipped, over a see-through backdrop, both are the same.
TEST(ViewExport, APictureDrawnInPlaceGivesThePixelsOfItsLayer)
{
    const QImage photo = grain(QSize(45, 30), false, 1);
    const QImage sticker = grain(QSize(40, 40), true, 2);
    const struct
    {
        const char* name;
        QImage image;
        QRectF frame;
        QTransform transform;
        ContentMode mode;
    } rows[] = {
        { "photo, upright on whole pixels",
            photo,
            { 40, 30, 90, 60 },
            {},
            ContentMode::ScaleToFill },
        { "photo, upright on fractions of a pixel",
            photo,
            { 40.3, 30.6, 91.7, 60 },
            {},
            ContentMode::ScaleToFill },
        { "photo, turned",
            photo,
            { 40, 30, 90, 60 },
            QTransform().rotate(23),
            ContentMode::ScaleToFill },
        { "photo, fitted with fractional edges",
            photo,
            { 40, 30, 100, 100 },
            {},
            ContentMode::ScaleAspectFit },
        { "photo, flipped",
            photo,
            { 40, 30, 90, 60 },
            QTransform().scale(-1, 1),
            ContentMode::ScaleToFill },
        { "sticker, upright", sticker, { 150, 50, 64, 64 }, {}, ContentMode::ScaleAspectFit },
        { "sticker, turned off the pixels",
            sticker,
            { 150.4, 50.7, 70, 57.3 },
            QTransform().rotate(-33),
            ContentMode::ScaleToFill },
        { "sticker, flipped and turned",
            sticker,
            { 120, 90, 64, 64 },
            QTransform().scale(-1, 1).rotate(71),
            ContentMode::ScaleToFill },
        { "photo, across the group's edge",
            photo,
            { 150, 140, 45, 60 },
            {},
            ContentMode::ScaleToFill },
        { "sticker, across the group's edge",
            sticker,
            { 235.5, 60, 64, 64 },
            QTransform().rotate(40),
            ContentMode::ScaleToFill },
        { "sticker, partly off the canvas",
            sticker,
            { 270, -20, 64, 64 },
            QTransform().rotate(12),
            ContentMode::ScaleToFill },
    };
    const QImage backdropPicture = grain(QSize(150, 100), true, 3);
    for (const auto& row : rows) {
        // Over a white or a see-through backdrop, on the canvas or in a clipping group that
        // cuts it, upright or turned.
        for (const int setting : { 0, 1, 2, 3 }) {
            const bool seeThroughBackdrop = setting % 2 == 1;
            auto root = std::make_shared<View>(QRectF(0, 0, 300, 200));
            root->setClipsToBounds(true);
            auto backdrop = std::make_shared<ImageView>(QRectF(0, 0, 300, 200));
            if (seeThroughBackdrop)
                backdrop->setImage(backdropPicture);
            else
                backdrop->setBackgroundColor(Qt::white);
            root->addSubview(backdrop);
            auto view = std::make_shared<ImageView>(row.frame);
            view->setImage(row.image);
            view->setContentMode(row.mode);
            view->setTransform(row.transform);
            if (setting < 2) {
                root->addSubview(view);
            } else {
                auto group = std::make_shared<View>(QRectF(30, 20, 230, 150));
                group->setClipsToBounds(true);
                group->setTransform(QTransform().rotate(setting == 3 ? 8 : 0));
                view->setCenter(view->center() - QPointF(30, 20));
                group->addSubview(view);
                root->addSubview(group);
            }
            for (const double scale : { 1.0, 1.7, 2.0 }) {
                SCOPED_TRACE(
                    ::testing::Message() << row.name << ", setting " << setting << " at " << scale);
                // First: drawn after the screen, the export would take the screen's layers.
                const QImage exported = uncached(*root, scale);
                const QSize size = exported.size();
                QImage screen(size, QImage::Format_ARGB32_Premultiplied);
                screen.fill(Qt::transparent);
                QPainter painter(&screen);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                    | QPainter::TextAntialiasing);
                painter.scale(size.width() / 300.0, size.height() / 200.0);
                ViewPainter().paintBounds(painter, *root);
                painter.end();
                EXPECT_EQ(differingPixels(exported, screen), 0);
            }
        }
    }
}

// The views of an exported canvas keep no drawing of the export's scale (a 2560 pixel export
// kept every layer twice over); only the tree's last image stays, for the next export.
TEST(ViewExport, AnExportKeepsOnlyTheTreesImage)
{
    Canvas canvas;
    const ViewPainter kept(ViewPainter::Transient::Exclude);
    const QImage image = exportOf(kept, *canvas.root, QSize(800, 600));
    ASSERT_FALSE(image.isNull());
    for (const auto& view : canvas.root->allSubviews()) {
        for (const ViewLayer& layer : view->layerCache().layers)
            EXPECT_FALSE(layer.valid) << view->name().toStdString();
    }
    ASSERT_NE(canvas.root->layerCache().composite, nullptr);
    EXPECT_EQ(canvas.root->layerCache().composite->size, QSize(800, 600));
}

// A later export that redraws several boxes keeps a view it meets in each of them once, so the
// memory it may keep goes to as many views as it can hold.
TEST(ViewExport, ALaterExportKeepsEachRedrawnViewOnce)
{
    Canvas canvas;
    const ViewPainter kept(ViewPainter::Transient::Exclude);
    const QSize size(800, 600);
    (void)exportOf(kept, *canvas.root, size);
    // Moved by less than its size: its old and new boxes overlap and make several rectangles.
    canvas.photo->setCenter(canvas.photo->center() + QPointF(23.4, 17.2));
    (void)exportOf(kept, *canvas.root, size);
    int photoLayers = 0;
    for (const auto& view : canvas.root->allSubviews()) {
        const auto& layers = view->layerCache().layers;
        const bool twice = layers[0].valid && layers[1].valid && layers[0].key == layers[1].key;
        EXPECT_FALSE(twice) << view->name().toStdString();
        if (view == canvas.photo)
            photoLayers = int(layers[0].valid) + int(layers[1].valid);
    }
    EXPECT_EQ(photoLayers, 1);
}

TEST(ViewExport, NothingIsDeliveredToAGoneContext)
{
    Canvas canvas;
    const ViewPainter painter(ViewPainter::Transient::Exclude);
    int gone = 0;
    auto context = std::make_unique<QObject>();
    painter.renderAsync(
        *canvas.root, QSize(400, 300), context.get(), [&](const QImage&) { ++gone; });
    context.reset();
    canvas.root.reset(); // the snapshot outlives the views
    // Both drawings end on the app's worker; their deliveries are then queued on the main
    // thread.
    ASSERT_TRUE(QTest::qWaitFor([] { return !JobQueue::shared().isBusy(); }, 10'000));
    QCoreApplication::processEvents();
    EXPECT_EQ(gone, 0);
}
} // namespace
