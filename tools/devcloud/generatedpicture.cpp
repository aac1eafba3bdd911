/*
 * Turns a prompt into a fixed 1280 x 720 opaque picture. The prompt's hash seeds one random
 * generator, and the painting helpers draw from it in a set order: sky, then glows, then ridges.
 * Equal prompts therefore give equal pixels, and the PNG variant encodes that same image into
 * bytes in memory.
 */
#include "generatedpicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

quint32 seedOf(const QString& prompt)
{
    const QByteArray digest = QCryptographicHash::hash(prompt.toUtf8(), QCryptographicHash::Sha256);
    // Takes the first four digest bytes as a big-endian 32-bit seed; each is cast to quint8 first
    // so a negative char does not sign-extend into the upper bits.
    return quint32(quint8(digest[0])) << 24 | quint32(quint8(digest[1])) << 16
        | quint32(quint8(digest[2])) << 8 | quint32(quint8(digest[3]));
}

QColor randomColor(QRandomGenerator& random, int saturation, int value, int alpha = 255)
{
    return QColor::fromHsv(random.bounded(360), saturation, value, alpha);
}

void paintSky(QPainter& painter, QRandomGenerator& random)
{
    QLinearGradient sky(0, 0, kWidth, kHeight);
    sky.setColorAt(0, randomColor(random, 170, 235));
    sky.setColorAt(1, randomColor(random, 200, 120));
    painter.fillRect(QRect(0, 0, kWidth, kHeight), sky);
}

void paintGlows(QPainter& painter, QRandomGenerator& random)
{
    // Seven glows, each drawing a centre, a radius from 120 to 479 and a hue, fading to fully
    // transparent at the rim.
    for (int i = 0; i < 7; ++i) {
        const QPointF centre(random.bounded(kWidth), random.bounded(kHeight));
        const qreal radius = 120 + random.bounded(360);
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0, randomColor(random, 160, 255, 200));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glow);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(centre, radius, radius);
    }
}

void paintRidges(QPainter& painter, QRandomGenerator& random)
{
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath ridge(QPointF(0, kHeight));
        // Bases sit at 396, about 497 and about 598 pixels, so later layers lie lower and, with
        // value 90, 65 then 40, darker.
        const qreal base = kHeight * (0.55 + 0.14 * layer);
        for (int x = 0; x <= kWidth; x += 160)
            ridge.lineTo(x, base - random.bounded(140));
        ridge.lineTo(kWidth, kHeight);
        ridge.closeSubpath();
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120, 90 - 25 * layer, 210));
        painter.drawPath(ridge);
    }
}
} // namespace

QImage generatedPicture(const QString& prompt)
{
    // Changing the order or number of draws below changes the picture every prompt gives.
    QRandomGenerator random(seedOf(prompt));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSky(painter, random);
    paintGlows(painter, random);
    paintRidges(painter, random);
    return image;
}

QByteArray generatedPicturePng(const QString& prompt)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    generatedPicture(prompt).save(&buffer, "PNG");
    return png;
}
