#include "model/draftcoding.h"

#include "model/jsonrecordreader.h"
#include "platform/fileurl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// --- Writing ---

// A URL's text as a strict reader takes it back: blanks, letters outside ASCII and characters
// a URL may not hold are percent-encoded, while every delimiter stays as the URL holds it. A
// "#" inside a fragment and a "%23" there are different addresses, so encoding one as the
// other (as the fully encoded form does) would change the address on every save.
constexpr QUrl::ComponentFormattingOptions kDraftUrlForm =
    QUrl::EncodeSpaces | QUrl::EncodeUnicode | QUrl::EncodeReserved;

// Builds the JSON of one layer and remembers the first number that cannot be written.
class LayerWriter
{
public:
    QJsonValue number(double value, QLatin1StringView key)
    {
        if (!std::isfinite(value) && m_badKey.isEmpty())
            m_badKey = key;
        return value;
    }

    // A 32-bit value written in its own shortest form (0.1f as 0.1), which reads back to the
    // same float.
    QJsonValue number(float value, QLatin1StringView key)
    {
        if (!std::isfinite(value)) {
            if (m_badKey.isEmpty())
                m_badKey = key;
            return 0.0;
        }
        char text[32];
        const auto written = std::to_chars(text, text + sizeof(text), value);
        double wide = value;
        std::from_chars(text, written.ptr, wide);
        return wide;
    }

    QJsonArray numbers(std::initializer_list<double> values, QLatin1StringView key)
    {
        QJsonArray array;
        for (const double value : values)
            array.append(number(value, key));
        return array;
    }

    QJsonArray rect(const QRectF& rect, QLatin1StringView key)
    {
        return QJsonArray { numbers({ rect.x(), rect.y() }, key),
            numbers({ rect.width(), rect.height() }, key) };
    }

    QJsonObject label(const LabelData& label);
    QJsonObject image(const ImageViewData& image);
    QJsonObject layer(const ViewData& view);
    void writeExtras(const ViewData& view, QJsonObject& object);

    [[nodiscard]] const QString& badKey() const { return m_badKey; }

private:
    QString m_badKey;
};

QJsonObject LayerWriter::label(const LabelData& label)
{
    return QJsonObject {
        { "text"_L1, label.text },
        { "textColor"_L1, label.textColor },
        { "fontName"_L1, label.fontName },
        { "fontSize"_L1, number(label.fontSize, "fontSize"_L1) },
        { "isBackground"_L1, label.isBackground },
        { "backgroundColor"_L1, label.backgroundColor },
        { "alignment"_L1, label.alignment },
        { "isUnderline"_L1, label.isUnderline },
        { "isBold"_L1, label.isBold },
        { "isUpperCase"_L1, label.isUpperCase },
    };
}

QJsonObject LayerWriter::image(const ImageViewData& image)
{
    QJsonObject object { { "alpha"_L1, number(image.alpha, "alpha"_L1) } };
    if (image.imageData)
        object.insert("imageData"_L1, QString::fromLatin1(image.imageData->toBase64()));
    // An empty URL would not read back, and would make the whole draft unreadable; the empty
    // file URL names no picture either.
    if (image.imageSrc && image.imageSrc->isValid() && !FileURL::namesNothing(*image.imageSrc))
        object.insert("imageSrc"_L1, image.imageSrc->toString(kDraftUrlForm));
    return object;
}

QJsonObject LayerWriter::layer(const ViewData& view)
{
    const QTransform& t = view.transform;
    QJsonObject object {
        { "frame"_L1, rect(view.frame, "frame"_L1) },
        { "backgroundColor"_L1, view.backgroundColor },
        { "alpha"_L1, number(view.alpha, "alpha"_L1) },
        { "isHidden"_L1, view.isHidden },
        { "cornerRadius"_L1, number(view.cornerRadius, "cornerRadius"_L1) },
        { "borderWidth"_L1, number(view.borderWidth, "borderWidth"_L1) },
        { "shadowOpacity"_L1, number(view.shadowOpacity, "shadowOpacity"_L1) },
        { "shadowRadius"_L1, number(view.shadowRadius, "shadowRadius"_L1) },
        { "shadowOffset"_L1,
            numbers({ view.shadowOffset.width(), view.shadowOffset.height() }, "shadowOffset"_L1) },
        { "rotationAngle"_L1, number(view.rotationAngle, "rotationAngle"_L1) },
        { "transform"_L1,
            numbers({ t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy() }, "transform"_L1) },
        { "isBackgroundImage"_L1, view.isBackgroundImage },
        { "isImage"_L1, view.isImage },
    };
    if (view.borderColor)
        object.insert("borderColor"_L1, *view.borderColor);
    if (view.shadowColor)
        object.insert("shadowColor"_L1, *view.shadowColor);
    if (view.labelData)
        object.insert("labelData"_L1, label(*view.labelData));
    if (view.imageData)
        object.insert("imageData"_L1, image(*view.imageData));
    writeExtras(view, object);
    return object;
}

void LayerWriter::writeExtras(const ViewData& view, QJsonObject& object)
{
    if (view.center)
        object.insert("center"_L1, numbers({ view.center->x(), view.center->y() }, "center"_L1));
    if (view.boundsSize)
        object.insert("boundsSize"_L1,
            numbers({ view.boundsSize->width(), view.boundsSize->height() }, "boundsSize"_L1));
    if (view.contentTransform) {
        const QTransform& t = *view.contentTransform;
        object.insert("contentTransform"_L1,
            numbers({ t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy() }, "contentTransform"_L1));
    }
    if (view.canvasSize)
        object.insert("canvasSize"_L1,
            numbers({ view.canvasSize->width(), view.canvasSize->height() }, "canvasSize"_L1));
    if (view.templateSize)
        object.insert("templateSize"_L1,
            numbers(
                { view.templateSize->width(), view.templateSize->height() }, "templateSize"_L1));
}

// --- Reading ---

std::optional<QList<double>> numberList(const QJsonValue& value, qsizetype count)
{
    std::optional<QList<double>> numbers = JsonFields::list(value, JsonFields::float64);
    if (!numbers || numbers->size() != count)
        return std::nullopt;
    return numbers;
}

std::optional<QSizeF> size(const QJsonValue& value)
{
    const std::optional<QList<double>> n = numberList(value, 2);
    if (!n)
        return std::nullopt;
    return QSizeF(n->at(0), n->at(1));
}

std::optional<QRectF> rect(const QJsonValue& value)
{
    if (!value.isArray() || value.toArray().size() != 2)
        return std::nullopt;
    const QJsonArray parts = value.toArray();
    const std::optional<QList<double>> origin = numberList(parts.at(0), 2);
    const std::optional<QSizeF> extent = size(parts.at(1));
    if (!origin || !extent)
        return std::nullopt;
    return QRectF(QPointF(origin->at(0), origin->at(1)), *extent);
}

std::optional<QTransform> transform(const QJsonValue& value)
{
    const std::optional<QList<double>> n = numberList(value, 6);
    if (!n)
        return std::nullopt;
    return QTransform(n->at(0), n->at(1), n->at(2), n->at(3), n->at(4), n->at(5));
}

// Padded standard Base64 only: anything else means the draft was damaged.
std::optional<QByteArray> base64(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    // A letter outside Latin-1 becomes "?", which the strict decoder refuses like any other
    // letter outside the Base64 alphabet.
    const QByteArray text = value.toString().toLatin1();
    if (text.size() % 4 != 0)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return std::move(decoded.decoded);
}

std::optional<QUrl> url(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    QUrl url(value.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

Expected<LabelData> readLabel(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    using namespace JsonFields;
    LabelData label { reader.required("text"_L1, text),
        reader.required("textColor"_L1, text),
        reader.required("fontName"_L1, text),
        reader.required("fontSize"_L1, float64),
        reader.required("isBackground"_L1, boolean),
        reader.required("backgroundColor"_L1, text),
        reader.required("alignment"_L1, text),
        reader.required("isUnderline"_L1, boolean),
        reader.required("isBold"_L1, boolean),
        reader.required("isUpperCase"_L1, boolean) };
    if (!reader.ok())
        return Expected<LabelData>::failure(reader.error());
    return label;
}

Expected<ImageViewData> readImage(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    ImageViewData image { reader.optional("imageData"_L1, base64),
        reader.optional("imageSrc"_L1, url),
        reader.required("alpha"_L1, JsonFields::float64) };
    if (!reader.ok())
        return Expected<ImageViewData>::failure(reader.error());
    return image;
}

// An optional nested record: missing or null is no value; anything else must read.
template<typename Record>
std::optional<Record> nested(
    JsonRecordReader& reader, QLatin1StringView key, Expected<Record> (*read)(const QJsonValue&))
{
    const QJsonValue value = reader.object().value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    Expected<Record> record = read(value);
    if (!record) {
        reader.fail(QStringLiteral("In \"%1\": %2").arg(key, record.error()));
        return std::nullopt;
    }
    return std::move(record).value();
}

// The keys this app adds are read leniently: a value that does not read is no value, so a
// draft never becomes unreadable over them.
void readExtras(const QJsonObject& object, ViewData& view)
{
    if (const std::optional<QList<double>> n = numberList(object.value("center"_L1), 2))
        view.center = QPointF(n->at(0), n->at(1));
    view.boundsSize = size(object.value("boundsSize"_L1));
    view.contentTransform = transform(object.value("contentTransform"_L1));
    view.canvasSize = size(object.value("canvasSize"_L1));
    view.templateSize = size(object.value("templateSize"_L1));
}

Expected<ViewData> readLayer(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    using namespace JsonFields;
    ViewData view { reader.required("frame"_L1, rect),
        reader.required("backgroundColor"_L1, text),
        reader.required("alpha"_L1, float64),
        reader.required("isHidden"_L1, boolean),
        reader.required("cornerRadius"_L1, float64),
        reader.required("borderWidth"_L1, float64),
        reader.optional("borderColor"_L1, text),
        reader.optional("shadowColor"_L1, text),
        reader.required("shadowOpacity"_L1, float32),
        reader.required("shadowRadius"_L1, float64),
        reader.required("shadowOffset"_L1, size),
        reader.required("rotationAngle"_L1, float64),
        reader.required("transform"_L1, transform),
        reader.required("isBackgroundImage"_L1, boolean),
        reader.required("isImage"_L1, boolean),
        nested(reader, "labelData"_L1, readLabel),
        nested(reader, "imageData"_L1, readImage),
        {},
        {},
        {},
        {},
        {} };
    if (!reader.ok())
        return Expected<ViewData>::failure(reader.error());
    readExtras(reader.object(), view);
    return view;
}

} // namespace

Expected<QByteArray> encodeDraft(const QList<ViewData>& layers)
{
    QJsonArray array;
    for (qsizetype i = 0; i < layers.size(); ++i) {
        LayerWriter writer;
        array.append(writer.layer(layers.at(i)));
        if (!writer.badKey().isEmpty())
            return Expected<QByteArray>::failure(
                QStringLiteral("Layer %1 cannot be written: \"%2\" holds a number that is not "
                               "finite.")
                    .arg(i)
                    .arg(writer.badKey()));
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

Expected<QList<ViewData>> decodeDraft(const QByteArray& json)
{
    const Expected<QJsonArray> array = JsonFields::parseArray(json);
    if (!array)
        return Expected<QList<ViewData>>::failure(array.error());
    QList<ViewData> layers;
    layers.reserve(array->size());
    for (qsizetype i = 0; i < array->size(); ++i) {
        Expected<ViewData> layer = readLayer(array->at(i));
        if (!layer)
            return Expected<QList<ViewData>>::failure(
                QStringLiteral("Layer %1 cannot be read: %2").arg(i).arg(layer.error()));
        layers.append(std::move(layer).value());
    }
    return layers;
}
