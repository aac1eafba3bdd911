/*
 * Draws the sample pictures with QPainter onto freshly made images. photo and background seed
 * their own QRandomGenerator from a number argument mixed with a hash of the theme or kind string,
 * and wash seeds from its seed alone, so equal arguments repeat the same random choices. The scene
 * painters share three helpers: sky fills the whole frame, glow adds soft radial light, and ridges
 * lays hills over them. Later drawing covers earlier drawing, so the call order in each scene
 * decides what stands in front. The helpers change the painter's pen and brush and leave them
 * changed for the code that follows.
 */
#include "artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace {
// QImage leaves new pixel data uninitialised, so the fill is needed; premultiplied ARGB keeps an
// alpha channel for the transparent layers built on it.
QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QColor hue(QRandomGenerator& random, int saturation, int value, int alpha = 255)
{
    return QColor::fromHsv(random.bounded(360), saturation, value, alpha);
}

// The gradient runs from color at the centre to the same color at alpha 0 at radius, so the edge
// fades out with no rim. It leaves the painter with no pen and this gradient as its brush.
void glow(QPainter& painter, QPointF centre, qreal radius, const QColor& color)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, color);
    QColor clear = color;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

void sky(QPainter& painter, QSize size, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(QRect(QPoint(), size), gradient);
}

void ridges(QPainter& painter, QRandomGenerator& random, QSize size, int hueBase)
{
    // Three layers, each lower and darker: bases at 55%, 70% and 85% of the height, HSV value 150,
    // 110 and 70, and hue moved 20 degrees per layer. They are drawn back to front, so each nearer
    // ridge covers the one before.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath ridge(QPointF(0, size.height()));
        const qreal base = size.height() * (0.55 + 0.15 * layer);
        const int steps = 7;
        for (int i = 0; i <= steps; ++i)
            ridge.lineTo(size.width() * i / qreal(steps), base - random.bounded(size.height() / 5));
        ridge.lineTo(size.width(), size.height());
        ridge.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv((hueBase + 20 * layer) % 360, 110, 150 - 40 * layer));
        painter.drawPath(ridge);
    }
}

void paintLandscape(QPainter& painter, QRandomGenerator& random, QSize size)
{
    sky(painter, size, QColor(86, 170, 235), QColor(200, 230, 250));
    glow(painter,
        QPointF(size.width() * 0.75, size.height() * 0.25),
        size.height() * 0.18,
        QColor(255, 244, 200, 230));
    ridges(painter, random, size, 150 + random.bounded(60));
    // The sea is drawn after the ridges and covers the bottom 18%, including the foot of the
    // lowest ridge.
    const QRectF sea(0, size.height() * 0.82, size.width(), size.height() * 0.18);
    QLinearGradient water(sea.topLeft(), sea.bottomLeft());
    water.setColorAt(0, QColor(30, 120, 170));
    water.setColorAt(1, QColor(10, 60, 110));
    painter.fillRect(sea, water);
}

void paintSunset(QPainter& painter, QRandomGenerator& random, QSize size)
{
    sky(painter, size, QColor(72, 40, 140), QColor(250, 140, 90));
    // The sun sits at a random 30–70% of the width and 62% of the height, and is drawn before the
    // ridges so the hills hide its lower part.
    glow(painter,
        QPointF(size.width() * (0.3 + 0.4 * random.generateDouble()), size.height() * 0.62),
        size.height() * 0.3,
        QColor(255, 210, 120, 255));
    ridges(painter, random, size, 260 + random.bounded(40));
}

void paintCity(QPainter& painter, QRandomGenerator& random, QSize size)
{
    sky(painter, size, QColor(20, 24, 60), QColor(120, 60, 150));
    for (int i = 0; i < 6; ++i)
        glow(painter,
            QPointF(random.bounded(size.width()), random.bounded(size.height() / 2)),
            size.height() * 0.2,
            hue(random, 160, 255, 90));
    qreal x = 0;
    while (x < size.width()) {
        // Towers take 5–12% of the width each, with 4 pixels left open between them; the loop ends
        // once x reaches the right edge, so the last tower may run past it and be cut off.
        const qreal width = size.width() * (0.05 + 0.07 * random.generateDouble());
        const qreal height = size.height() * (0.3 + 0.5 * random.generateDouble());
        const QRectF tower(x, size.height() - height, width - 4, height);
        painter.fillRect(tower, QColor(15, 18, 40));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 214, 120, 200));
        // Windows sit on a 14 by 18 pixel grid and each is lit with a one-in-three chance;
        // fillRect above ignores the brush, so this brush only colours the windows.
        for (qreal wy = tower.top() + 10; wy < tower.bottom() - 10; wy += 18) {
            for (qreal wx = tower.left() + 6; wx < tower.right() - 8; wx += 14) {
                if (random.bounded(3) == 0)
                    painter.drawRect(QRectF(wx, wy, 6, 8));
            }
        }
        x += width;
    }
}

void paintFood(QPainter& painter, QRandomGenerator& random, QSize size)
{
    sky(painter, size, QColor(120, 80, 50), QColor(70, 40, 25));
    const QPointF centre(size.width() * 0.5, size.height() * 0.55);
    const qreal plate = size.height() * 0.42;
    // A dark glow offset down and right serves as the plate's shadow, and it leaves the pen off
    // for the plate ellipses drawn next.
    glow(painter, centre + QPointF(12, 18), plate * 1.15, QColor(0, 0, 0, 120));
    painter.setBrush(QColor(245, 242, 236));
    painter.drawEllipse(centre, plate, plate);
    painter.setBrush(QColor(230, 226, 218));
    painter.drawEllipse(centre, plate * 0.78, plate * 0.78);
    // Nine pieces in reds to yellows (hue 0–59) lie within 45% of the plate radius from its
    // centre; after them come six 12 by 7 pixel leaves on a ring at 30%.
    for (int i = 0; i < 9; ++i) {
        const qreal angle = random.generateDouble() * 2 * M_PI;
        const qreal distance = plate * 0.45 * random.generateDouble();
        const QPointF at = centre + QPointF(qCos(angle), qSin(angle)) * distance;
        painter.setBrush(QColor::fromHsv(random.bounded(60), 200, 150 + random.bounded(100)));
        painter.drawEllipse(at,
            plate * (0.12 + 0.12 * random.generateDouble()),
            plate * (0.1 + 0.1 * random.generateDouble()));
    }
    painter.setBrush(QColor(90, 160, 60));
    for (int i = 0; i < 6; ++i) {
        const qreal angle = random.generateDouble() * 2 * M_PI;
        painter.drawEllipse(centre + QPointF(qCos(angle), qSin(angle)) * plate * 0.3, 12, 7);
    }
}

void paintOffice(QPainter& painter, QRandomGenerator& random, QSize size)
{
    sky(painter, size, QColor(226, 232, 240), QColor(148, 163, 184));
    const QRectF desk(0, size.height() * 0.7, size.width(), size.height() * 0.3);
    painter.fillRect(desk, QColor(120, 85, 60));
    const QRectF screen(
        size.width() * 0.25, size.height() * 0.25, size.width() * 0.5, size.height() * 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 41, 59));
    painter.drawRoundedRect(screen, 10, 10);
    const QRectF display = screen.adjusted(12, 12, -12, -12);
    painter.fillRect(display, QColor(15, 23, 42));
    const int bars = 6;
    for (int i = 0; i < bars; ++i) {
        // (i + 3) / (bars + 2) grows from 3/8 for the first bar to 8/8 for the last, so the random
        // 20–90% heights trend upward from left to right.
        const qreal height =
            display.height() * (0.2 + 0.7 * random.generateDouble()) * (i + 3) / (bars + 2);
        const qreal width = display.width() / (bars * 1.6);
        painter.setBrush(QColor::fromHsv(150 + 15 * i, 170, 220));
        painter.drawRect(QRectF(
            display.left() + 20 + i * width * 1.5, display.bottom() - height - 8, width, height));
    }
    painter.setBrush(QColor(30, 41, 59));
    // The stand fills the gap from the screen's bottom at 65% of the height to the desk top at
    // 70%.
    painter.drawRect(
        QRectF(screen.center().x() - 15, screen.bottom(), 30, desk.top() - screen.bottom()));
}
} // namespace

namespace Artwork {
QImage photo(const QString& theme, int seed, QSize size)
{
    // theme.size() * 2 hashes the string's UTF-16 bytes, and adding seed times 7919 gives each
    // theme and seed pair its own repeatable sequence.
    QRandomGenerator random(quint32(seed * 7919 + qHashBits(theme.data(), theme.size() * 2, 0)));
    // Opaque RGB32 is enough because every scene begins with sky, which covers the frame; an
    // unknown theme draws the landscape.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (theme == QLatin1String("city"))
        paintCity(painter, random, size);
    else if (theme == QLatin1String("food"))
        paintFood(painter, random, size);
    else if (theme == QLatin1String("sunset"))
        paintSunset(painter, random, size);
    else if (theme == QLatin1String("office"))
        paintOffice(painter, random, size);
    else
        paintLandscape(painter, random, size);
    return image;
}

QImage framedPhoto(const QImage& photo, int border)
{
    // The margin is twice the border and surrounds the card: border 10 on a 300×200 photo gives a
    // 360×260 image, with the card at (20, 20) sized 320×220 and the photo at (30, 30).
    const int margin = border * 2;
    QImage image =
        transparentImage(photo.size() + QSize(2 * (border + margin), 2 * (border + margin)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(margin, margin, photo.width() + 2 * border, photo.height() + 2 * border);
    // Stacks margin rounded rectangles at alpha 6, largest first, each offset 4 right and 8 down;
    // they overlap most near the card, so the shadow darkens toward it. The pen stays off for the
    // card drawn afterwards.
    for (int i = margin; i > 0; --i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 6));
        painter.drawRoundedRect(card.adjusted(-i + 4, -i + 8, i + 4, i + 8), 6 + i, 6 + i);
    }
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 6, 6);
    painter.drawImage(QPointF(margin + border, margin + border), photo);
    return image;
}

QImage block(const QColor& color, QSize size, qreal roundness)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The radius is a share of the shorter side: 200×60 at roundness 0.5 gives radius 30, a pill.
    const qreal radius = roundness * qMin(size.width(), size.height());
    painter.drawRoundedRect(QRectF(QPointF(), size), radius, radius);
    return image;
}

QImage shade(const QColor& color, QSize size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    QColor clear = color;
    clear.setAlpha(0);
    gradient.setColorAt(0, clear);
    QColor dense = color;
    // Alpha is set outright, so the input color's own alpha is ignored: 0 at the top, 235 at the
    // bottom.
    dense.setAlpha(235);
    gradient.setColorAt(1, dense);
    painter.fillRect(QRect(QPoint(), size), gradient);
    return image;
}

QImage slash(const QColor& color, QSize size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal w = size.width();
    const qreal h = size.height();
    // The full top edge narrows to 45% of the width at the bottom, which slants the right side.
    painter.drawPolygon(
        QPolygonF({ QPointF(0, 0), QPointF(w, 0), QPointF(w * 0.45, h), QPointF(0, h) }));
    return image;
}

QImage wash(const QColor& from, const QColor& to, int seed, QSize size)
{
    QRandomGenerator random { quint32(seed) };
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(QRect(QPoint(), size), gradient);
    // Two faint white glows at random points, each with a radius of 60% of the height, drawn over
    // the diagonal gradient.
    for (int i = 0; i < 2; ++i)
        glow(painter,
            QPointF(random.bounded(size.width()), random.bounded(size.height())),
            size.height() * 0.6,
            QColor(255, 255, 255, 60));
    return image;
}

QImage background(const QString& kind, int index, QSize size)
{
    QRandomGenerator random(quint32(index * 104729 + qHashBits(kind.data(), kind.size() * 2, 0)));
    // Returned before any painting, so for this kind index makes no difference.
    if (kind == QLatin1String("transparent"))
        return transparentImage(size);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind == QLatin1String("gradient")) {
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, hue(random, 180, 240));
        gradient.setColorAt(1, hue(random, 200, 200));
        painter.fillRect(image.rect(), gradient);
    } else if (kind == QLatin1String("blur")) {
        painter.fillRect(image.rect(), hue(random, 90, 90));
        for (int i = 0; i < 8; ++i)
            glow(painter,
                QPointF(random.bounded(size.width()), random.bounded(size.height())),
                size.height() * (0.3 + 0.4 * random.generateDouble()),
                hue(random, 150, 255, 180));
    } else if (kind == QLatin1String("texture")) {
        const QColor base = hue(random, 60, 200);
        painter.fillRect(image.rect(), base);
        painter.setPen(QPen(base.darker(115), 2));
        const int spacing = 18 + random.bounded(14);
        // Lines rise at 45 degrees from (x, bottom) to (x + height, top), one every 18–31 pixels;
        // starting x at minus the height lets them reach the bottom-left corner. The lighter set
        // below leans the other way and runs to width plus height to reach the right side.
        for (int x = -size.height(); x < size.width(); x += spacing)
            painter.drawLine(x, size.height(), x + size.height(), 0);
        painter.setPen(QPen(base.lighter(112), 1));
        for (int x = 0; x < size.width() + size.height(); x += spacing)
            painter.drawLine(x, 0, x - size.height(), size.height());
    } else {
        // Any unrecognised kind, "watercolor" included, gets 14 translucent blots on an off-white
        // ground.
        painter.fillRect(image.rect(), QColor(252, 250, 245));
        for (int i = 0; i < 14; ++i) {
            QColor color = hue(random, 120, 240, 70);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            const QPointF centre(random.bounded(size.width()), random.bounded(size.height()));
            QPainterPath blot;
            const int points = 9;
            // Ten points p = 0..9 around the centre, each at its own random radius of 12–24% of
            // the height; quadTo bows every edge outward through a control point 1.2 times as far
            // out, giving a lobed outline.
            for (int p = 0; p <= points; ++p) {
                const qreal angle = 2 * M_PI * p / points;
                const qreal radius = size.height() * (0.12 + 0.12 * random.generateDouble());
                const QPointF at = centre + QPointF(qCos(angle), qSin(angle)) * radius;
                p == 0 ? blot.moveTo(at) : blot.quadTo(centre + (at - centre) * 1.2, at);
            }
            painter.drawPath(blot);
        }
    }
    return image;
}

QImage sticker(const QString& kind, int index, const QString& word, int side)
{
    QRandomGenerator random(quint32(index * 31337 + qHashBits(kind.data(), kind.size() * 2, 0)));
    QImage image = transparentImage(QSize(side, side));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The hue steps 47 degrees per index, so neighbouring indexes differ visibly.
    const QColor color = QColor::fromHsv((index * 47) % 360, 200, 245);
    const qreal s = side;
    if (kind == QLatin1String("arrow")) {
        painter.translate(s / 2, s / 2);
        // Rotation about the centre in 45-degree steps cycles the arrow through eight directions;
        // index 2 points down, since Qt's y axis grows downward.
        painter.rotate(index * 45);
        QPainterPath arrow;
        arrow.addPolygon(QPolygonF({ QPointF(-0.4 * s, -0.1 * s),
            QPointF(0.05 * s, -0.1 * s),
            QPointF(0.05 * s, -0.25 * s),
            QPointF(0.42 * s, 0),
            QPointF(0.05 * s, 0.25 * s),
            QPointF(0.05 * s, 0.1 * s),
            QPointF(-0.4 * s, 0.1 * s) }));
        arrow.closeSubpath();
        painter.setPen(QPen(Qt::white, s * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(color);
        painter.drawPath(arrow);
    } else if (kind == QLatin1String("badge")) {
        QPainterPath star;
        const int points = 12;
        // 24 vertices alternating between radii of 47% and 40% of the side give a twelve-point
        // serrated star.
        for (int p = 0; p < points * 2; ++p) {
            const qreal radius = (p % 2 ? 0.4 : 0.47) * s;
            const qreal angle = M_PI * p / points;
            const QPointF at(s / 2 + radius * qCos(angle), s / 2 + radius * qSin(angle));
            p == 0 ? star.moveTo(at) : star.lineTo(at);
        }
        star.closeSubpath();
        painter.setPen(QPen(Qt::white, s * 0.02));
        painter.setBrush(color);
        painter.drawPath(star);
        QFont font(QStringLiteral("Lato"));
        font.setWeight(QFont::Black);
        // Words longer than three characters get 20% of the side instead of 26%, so they fit
        // inside the star.
        font.setPixelSize(int(s * (word.size() > 3 ? 0.2 : 0.26)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, word);
    } else if (kind == QLatin1String("emoji")) {
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPixelSize(int(s * 0.7));
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, word);
    } else {
        painter.setPen(QPen(Qt::white, s * 0.03));
        painter.setBrush(color);
        const QRectF box(s * 0.1, s * 0.1, s * 0.8, s * 0.8);
        // index modulo 4 picks circle, rounded square, triangle or heart.
        switch (index % 4) {
        case 0:
            painter.drawEllipse(box);
            break;
        case 1:
            painter.drawRoundedRect(box, s * 0.12, s * 0.12);
            break;
        case 2:
            painter.drawPolygon(QPolygonF({ QPointF(s / 2, s * 0.1),
                QPointF(s * 0.9, s * 0.85),
                QPointF(s * 0.1, s * 0.85) }));
            break;
        default: {
            QPainterPath heart;
            heart.moveTo(s / 2, s * 0.85);
            heart.cubicTo(s * 0.05, s * 0.55, s * 0.15, s * 0.12, s / 2, s * 0.32);
            heart.cubicTo(s * 0.85, s * 0.12, s * 0.95, s * 0.55, s / 2, s * 0.85);
            painter.drawPath(heart);
        }
        }
        Q_UNUSED(random);
    }
    return image;
}
} // namespace Artwork
