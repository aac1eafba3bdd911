#include "model/catalogbounds.h"

#include "model/category.h"
#include "model/featuredcategory.h"
#include "model/frame.h"
#include "model/jsonfields.h"
#include "platform/documentpaths.h"

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {
// The entries under `key`, each decoded by its own strict decoder; an absent key is an empty
// list, a present one must decode whole.
template<typename Entry>
Expected<QList<Entry>> wholeList(const QJsonObject& object, QLatin1StringView key)
{
    if (!object.contains(key))
        return QList<Entry>();
    std::optional<QList<Entry>> entries = JsonFields::list(object.value(key), Entry::decode);
    if (!entries)
        return Expected<QList<Entry>>::failure(
            QStringLiteral("\"%1\" is not a list of complete entries.").arg(key));
    return std::move(*entries);
}

bool isTooLong(const QString& text, qsizetype maxBytes = DocumentPaths::kMaxNameBytes)
{
    return text.size() > maxBytes || text.toUtf8().size() > maxBytes;
}

// Names and values become folder names and object paths; counts size the lists on screen.
template<typename Entry>
Status entriesWithin(const Expected<QList<Entry>>& entries, QLatin1StringView key, qint64 maxTotal)
{
    if (!entries)
        return Status::failure(entries.error());
    for (qsizetype index = 0; index < entries->size(); ++index) {
        const Entry& entry = entries->at(index);
        const QString where = QStringLiteral("Entry %1 of \"%2\"").arg(index + 1).arg(key);
        if (isTooLong(entry.name) || isTooLong(entry.value))
            return Status::failure(where
                + QStringLiteral(" has a name or value longer than %1 bytes.")
                      .arg(DocumentPaths::kMaxNameBytes));
        if (entry.total < 0 || entry.total > maxTotal)
            return Status::failure(where
                + QStringLiteral(" has %1 items, not 0 to %2.").arg(entry.total).arg(maxTotal));
    }
    return Done {};
}

// --- Design files ---

using namespace CatalogBounds;

bool isWithin(float value, float lowest, float highest)
{
    return value >= lowest && value <= highest; // never for NaN
}

QString points(float value)
{
    return QString::number(value);
}

// What the frame and every layer share: where it lies, its name and its type.
Status placeWithin(const LayerProperties& layer, const QString& what)
{
    if (!isWithin(layer.x, -kMaxLayerReach, kMaxLayerReach)
        || !isWithin(layer.y, -kMaxLayerReach, kMaxLayerReach))
        return Status::failure(what
            + QStringLiteral(" lies at %1, %2, more than %3 points from the origin.")
                  .arg(points(layer.x), points(layer.y), points(kMaxLayerReach)));
    if (isTooLong(layer.name, kMaxDesignTextBytes) || isTooLong(layer.type, kMaxDesignTextBytes))
        return Status::failure(what
            + QStringLiteral(" has a name or type longer than %1 bytes.").arg(kMaxDesignTextBytes));
    return Done {};
}

Status templateWithin(const Frame& frame)
{
    if (!(frame.width > 0) || !(frame.height > 0) || frame.width > kMaxDesignSide
        || frame.height > kMaxDesignSide)
        return Status::failure(
            QStringLiteral("The template is %1 x %2 points, not more than 0 and at most %3 a side.")
                .arg(points(frame.width), points(frame.height), points(kMaxDesignSide)));
    if (frame.children.size() > kMaxDesignLayers)
        return Status::failure(
            QStringLiteral("The design has more than %1 layers.").arg(kMaxDesignLayers));
    return placeWithin(frame, QStringLiteral("The template"));
}

// The paints of the frame or a layer: how many, and the picture each one names.
Status fillsWithin(const LayerProperties& layer, const QString& what)
{
    if (layer.fills.size() > kMaxLayerFills)
        return Status::failure(
            what + QStringLiteral(" has more than %1 fills.").arg(kMaxLayerFills));
    const bool overlongPicture = std::any_of(layer.fills.begin(),
        layer.fills.end(),
        [](const Fill& fill) { return isTooLong(fill.src, kMaxDesignTextBytes); });
    if (overlongPicture)
        return Status::failure(
            what + QStringLiteral(" has a text longer than %1 bytes.").arg(kMaxDesignTextBytes));
    return Done {};
}

// The texts of a layer that the editor shows or asks the cloud for.
bool hasOverlongText(const Child& layer)
{
    const QString texts[] = { layer.characters.value_or(QString()),
        layer.textAlignHorizontal.value_or(QString()),
        layer.textAlignVertical.value_or(QString()) };
    return std::any_of(std::begin(texts), std::end(texts), [](const QString& text) {
        return isTooLong(text, kMaxDesignTextBytes);
    });
}

// The font of a text layer names its file in Fonts/ (the family without its blanks).
bool hasPlainFontName(const Child& layer)
{
    if (!layer.isText())
        return true;
    const QString family =
        layer.fontName ? QString(layer.fontName->family).remove(QLatin1Char(' ')) : QString();
    return DocumentPaths::isPlainFontName(
        family, layer.fontName ? layer.fontName->style : QString());
}

Status layerWithin(const Child& layer, const QString& what)
{
    if (!isWithin(layer.width, 0, kMaxLayerReach) || !isWithin(layer.height, 0, kMaxLayerReach))
        return Status::failure(what
            + QStringLiteral(" is %1 x %2 points, not 0 to %3 a side.")
                  .arg(points(layer.width), points(layer.height), points(kMaxLayerReach)));
    if (const Status placed = placeWithin(layer, what); !placed)
        return placed;
    if (hasOverlongText(layer))
        return Status::failure(
            what + QStringLiteral(" has a text longer than %1 bytes.").arg(kMaxDesignTextBytes));
    if (const Status fills = fillsWithin(layer, what); !fills)
        return fills;
    if (layer.fontSize && !isWithin(*layer.fontSize, 0, kMaxFontSize))
        return Status::failure(what
            + QStringLiteral(" has a font size of %1, not 0 to %2.")
                  .arg(points(*layer.fontSize), points(kMaxFontSize)));
    if (!hasPlainFontName(layer))
        return Status::failure(what + QStringLiteral(" names a font that cannot be a file name."));
    return Done {};
}
} // namespace

Status CatalogBounds::checkHomeCatalog(const QJsonObject& object)
{
    const Status featured =
        entriesWithin(wholeList<FeaturedCategory>(object, "featuredCategory"_L1),
            "featuredCategory"_L1,
            kMaxTemplates);
    if (!featured)
        return featured;
    return entriesWithin(
        wholeList<Category>(object, "allCategories"_L1), "allCategories"_L1, kMaxTemplates);
}

Status CatalogBounds::checkToolsCatalog(const QJsonObject& object)
{
    if (object.contains("totalCatCount"_L1)) {
        const std::optional<qint64> count = JsonFields::int64(object.value("totalCatCount"_L1));
        if (!count || *count < 0 || *count > kMaxToolItems)
            return Status::failure(
                QStringLiteral("\"totalCatCount\" is not a count of 0 to %1.").arg(kMaxToolItems));
    }
    return entriesWithin(
        wholeList<Category>(object, "allCategories"_L1), "allCategories"_L1, kMaxToolItems);
}

Status CatalogBounds::checkDesignFile(const QJsonObject& object)
{
    return checkDesignFile(object, *Frame::decode(object)); // an object always decodes
}

Status CatalogBounds::checkDesignFile(const QJsonObject& object, const Frame& frame)
{
    // The layers decode all or none: a list that lost them all is not whole.
    const QJsonValue layers = object.value("children"_L1);
    if (!layers.isUndefined()
        && (!layers.isArray() || layers.toArray().size() != frame.children.size()))
        return Status::failure(QStringLiteral("\"children\" is not a list of layers."));
    if (const Status outline = templateWithin(frame); !outline)
        return outline;
    if (const Status fills = fillsWithin(frame, QStringLiteral("The template")); !fills)
        return fills;
    for (qsizetype index = 0; index < frame.children.size(); ++index) {
        const Status layer =
            layerWithin(frame.children.at(index), QStringLiteral("Layer %1").arg(index + 1));
        if (!layer)
            return layer;
    }
    return Done {};
}
