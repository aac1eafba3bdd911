/*
 * Runs a local scripted HTTP server that serves drawn PNG sticker pictures under storage-style
 * object paths, and points the app's storage endpoint, bucket id and user id at it. The
 * constructor must run before any code reads those settings, because it writes the server's base
 * URL, "B" and "U" into the shared settings. serve() then routes one thumbnail and `total`
 * numbered stickers per category. catalogJson() builds the catalogue text, and storeCatalog() puts
 * it where the sticker screens look for it. downloadUrl() builds the same URL a client would
 * request for a given object path.
 */
#include "editor/stickercloud.h"

#include "model/userdefaultsmanager.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "support/imagebytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// Eight colours, built once on first use; serve() picks one by category position modulo the list
// size, so the ninth category reuses the first colour.
const QList<QColor>& palette()
{
    static const QList<QColor> colors { QColor(0xFF, 0x6B, 0x6B),
        QColor(0xFF, 0xA9, 0x4D),
        QColor(0xFF, 0xD1, 0x4D),
        QColor(0x4C, 0xC9, 0x7A),
        QColor(0x3D, 0xA5, 0xF5),
        QColor(0x8E, 0x6C, 0xF5),
        QColor(0xF5, 0x6C, 0xC4),
        QColor(0x2E, 0xC4, 0xB6) };
    return colors;
}

// Walks 2 * points vertices, alternating outer and inner radius, starting straight up at -pi/2 and
// stepping pi/points. For points = 5 that is 10 vertices 36 degrees apart: i = 0 is the top tip on
// the outer radius, and i = 1 is an inner notch.
QPainterPath star(QPointF center, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF point = center + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Two cubic curves run from the bottom tip at (w/2, 0.95h) up to the notch at (w/2, 0.25h) and
// back down. Their control points lie outside the box on both sides and above it, so the two lobes
// round out.
QPainterPath heart(const QRectF& box)
{
    QPainterPath path;
    const qreal w = box.width();
    const qreal h = box.height();
    const QPointF o = box.topLeft();
    path.moveTo(o + QPointF(w / 2, h * 0.95));
    path.cubicTo(o + QPointF(-w * 0.15, h * 0.5),
        o + QPointF(w * 0.1, -h * 0.1),
        o + QPointF(w / 2, h * 0.25));
    path.cubicTo(o + QPointF(w * 0.9, -h * 0.1),
        o + QPointF(w * 1.15, h * 0.5),
        o + QPointF(w / 2, h * 0.95));
    return path;
}

// Six circles of radius 0.45r are centred 0.55r from the middle at 60-degree steps. Neighbouring
// centres are 0.55r apart while their radii sum to 0.9r, so the petals overlap. simplified()
// merges them into one outline; without it, the default odd-even fill would leave the overlaps
// empty.
QPainterPath flower(QPointF center, qreal radius)
{
    QPainterPath path;
    for (int i = 0; i < 6; ++i) {
        const qreal angle = i * M_PI / 3;
        const QPointF petal = center + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.55;
        path.addEllipse(petal, radius * 0.45, radius * 0.45);
    }
    return path.simplified();
}

QPainterPath bolt(const QRectF& box)
{
    QPainterPath path;
    // Maps fractions of the box to points, so (0, 0) is the top-left and (1, 1) the bottom-right
    // corner.
    const auto at = [&](qreal x, qreal y) {
        return box.topLeft() + QPointF(box.width() * x, box.height() * y);
    };
    path.moveTo(at(0.6, 0.0));
    path.lineTo(at(0.15, 0.55));
    path.lineTo(at(0.45, 0.55));
    path.lineTo(at(0.35, 1.0));
    path.lineTo(at(0.85, 0.4));
    path.lineTo(at(0.55, 0.4));
    path.closeSubpath();
    return path;
}

// Percent-encodes only spaces and slashes; every other character stays as is. For example, "Food &
// Drink" becomes "Food%20&%20Drink".
QString escaped(const QString& name)
{
    QString text = name;
    return text.replace(QLatin1Char(' '), QStringLiteral("%20"))
        .replace(QLatin1Char('/'), QStringLiteral("%2F"));
}
} // namespace

StickerCloud::StickerCloud()
    : m_server(std::make_unique<ScriptedHttpServer>())
{
    // The base URL is stored with a trailing "/". The bucket "B" and user "U" written below are
    // the same values downloadUrl() and the routes use.
    AppSettings::store().setString(FirebaseEndpoints::kStorageKey, m_server->baseUrl() + "/");
    UserDefaultsManager::shared().setString(UserDefaultsManager::kBucketIds, QStringLiteral("B"));
    UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, QStringLiteral("U"));
}

// Slashes inside the object name stay encoded, so the whole name is one path segment. For example,
// ("Food & Drink", 2) gives "stickers%2FCategories%2FFood%20&%20Drink%2F2.png".
QByteArray StickerCloud::stickerPath(const QString& category, int number)
{
    return (QStringLiteral("stickers%2FCategories%2F") + escaped(category) + QStringLiteral("%2F")
        + QString::number(number) + QStringLiteral(".png"))
        .toUtf8();
}

QByteArray StickerCloud::thumbnailPath(const QString& category)
{
    return (QStringLiteral("stickers%2Fthumbnail%2F") + escaped(category) + QStringLiteral(".png"))
        .toUtf8();
}

// Joins the base URL, the fixed bucket segment and the object path without encoding the path
// again. The query carries the token "U" stored by the constructor.
QString StickerCloud::downloadUrl(const QByteArray& objectPath) const
{
    return m_server->baseUrl() + QStringLiteral("/v0/b/B/o/") + QString::fromUtf8(objectPath)
        + QStringLiteral("?alt=media&token=U");
}

// For category index c, the thumbnail is variant c at 160 pixels, and sticker n (1 to total) is
// variant c + n at the default size. The sticker's shade comes from darker(80 + 8 * (n % 5)),
// which gives factors 80 to 112; factors below 100 lighten. For example, n = 1 gives 88 and n = 5
// gives 80. A total of 0 serves only the thumbnail.
void StickerCloud::serve(const QList<Entry>& categories)
{
    for (qsizetype c = 0; c < categories.size(); ++c) {
        const Entry& entry = categories.at(c);
        const QColor color = palette().at(c % palette().size());
        ScriptedResponse thumbnail;
        thumbnail.headers = { { "Content-Type", "image/png" } };
        thumbnail.body = imageBytes(drawSticker(static_cast<int>(c), color, 160));
        m_server->route("GET", "/v0/b/B/o/" + thumbnailPath(entry.name), thumbnail);
        for (int n = 1; n <= entry.total; ++n) {
            // Copying the thumbnail keeps its PNG Content-Type header; only the body is replaced.
            ScriptedResponse sticker = thumbnail;
            sticker.body = imageBytes(
                drawSticker(static_cast<int>(c) + n, color.toHsv().darker(80 + 8 * (n % 5))));
            m_server->route("GET", "/v0/b/B/o/" + stickerPath(entry.name, n), sticker);
        }
    }
}

// Stores the text as given, without parsing it. This is how a malformed catalogue can be planted.
void StickerCloud::storeCatalog(const QByteArray& json)
{
    UserDefaultsManager::shared().setString(
        UserDefaultsManager::kStickerJson, QString::fromUtf8(json));
}

// Each entry gets "value" as the lowercased name. "totalCatCount" is written only when a count is
// given, so a catalogue without it can be produced.
QByteArray StickerCloud::catalogJson(
    const QList<Entry>& categories, std::optional<qint64> totalCount)
{
    QJsonArray list;
    for (const Entry& entry : categories)
        list.append(QJsonObject { { "name", entry.name },
            { "value", entry.name.toLower() },
            { "total_item", entry.total } });
    QJsonObject root { { "allCategories", list } };
    if (totalCount)
        root.insert("totalCatCount", *totalCount);
    return QJsonDocument(root).toJson();
}

// `variant % 6` picks the shape: 0 star, 1 heart, 2 circle with a face, 3 flower with a centre
// disc, 4 bolt, and anything else a rounded rectangle. A negative variant gives a negative
// remainder, which also lands on the rounded rectangle.
QImage StickerCloud::drawSticker(int variant, const QColor& color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insets the shape by 12% of the side on every edge. For side 256, the box spans about 30.7 to
    // 225.3.
    const QRectF box(side * 0.12, side * 0.12, side * 0.76, side * 0.76);
    const QPointF center = box.center();
    QPainterPath shape;
    switch (variant % 6) {
    case 0:
        shape = star(center, box.width() / 2, box.width() / 4.4, 5);
        break;
    case 1:
        shape = heart(box);
        break;
    case 2:
        shape.addEllipse(box);
        break;
    case 3:
        shape = flower(center, box.width() / 2.2);
        break;
    case 4:
        shape = bolt(box);
        break;
    default:
        shape.addRoundedRect(box.adjusted(side * 0.04, side * 0.1, -side * 0.04, -side * 0.1),
            side * 0.12,
            side * 0.12);
        break;
    }
    // A white die-cut edge and a soft drop, as printed stickers have.
    painter.translate(side * 0.015, side * 0.03);
    // The shadow is the same shape filled at alpha 40, shifted by 1.5% of the side right and 3%
    // down. The translation is undone at once so the real shape is drawn in place.
    painter.fillPath(shape, QColor(0, 0, 0, 40));
    painter.translate(-side * 0.015, -side * 0.03);
    // The white pen is 5% of the side wide and centred on the outline, so half of it falls outside
    // the coloured fill.
    painter.setPen(QPen(Qt::white, side * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, color.lighter(125));
    fill.setColorAt(1, color.darker(110));
    painter.setBrush(fill);
    painter.drawPath(shape);
    if (variant % 6 == 2) { // a smiling face
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1F, 0x1F, 0x29));
        painter.drawEllipse(center + QPointF(-side * 0.12, -side * 0.08), side * 0.05, side * 0.06);
        painter.drawEllipse(center + QPointF(side * 0.12, -side * 0.08), side * 0.05, side * 0.06);
        painter.setPen(QPen(QColor(0x1F, 0x1F, 0x29), side * 0.035, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree. The arc runs 140 degrees from 200, across the
        // lower part of the rectangle, which draws a smile.
        painter.drawArc(
            QRectF(center.x() - side * 0.17, center.y() - side * 0.08, side * 0.34, side * 0.3),
            200 * 16,
            140 * 16);
    }
    if (variant % 6 == 3) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xE0, 0x6B));
        painter.drawEllipse(center, side * 0.11, side * 0.11);
    }
    // Ends painting before the image is returned, so all drawing is finished when the caller uses
    // it.
    painter.end();
    return image;
}
