#include "model/draftcoding.h"
#include "platform/fileurl.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ViewData labelLayer()
{
    ViewData view;
    view.frame = QRectF(12.5, 40, 300.25, 80);
    view.alpha = 0.75;
    view.transform = QTransform(1.5, 0, 0, 1.5, 0, 0);
    view.shadowOpacity = 0.1f;
    view.shadowOffset = QSizeF(0, -3);
    view.labelData = LabelData {
        "Road trip", "#FF7F00", "OpenSans-Bold", 48.5, true, "#EBEBEB", "CENTER", true, false, false
    };
    return view;
}

ViewData backgroundLayer()
{
    ViewData view;
    view.frame = QRectF(0, 0, 390, 219.375);
    view.backgroundColor = "#FFFFFF";
    view.isBackgroundImage = true;
    view.isImage = true;
    view.imageData = ImageViewData { pngBytes(), std::nullopt, 1 };
    return view;
}

ViewData rotatedImageLayer()
{
    ViewData view;
    const double angle = 0.5235987755982988; // 30 degrees
    view.frame = QRectF(-20.125, 7, 144.5, 96);
    view.transform =
        QTransform(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0);
    view.rotationAngle = std::atan2(view.transform.m12(), view.transform.m11());
    view.isHidden = true;
    view.cornerRadius = 4;
    view.borderWidth = 1.25;
    view.isImage = true;
    view.imageData = ImageViewData {
        std::nullopt, QUrl("https://cdn.example/stickers/Categories/Art/3.png?x=1&y=a%2Fb"), 0.5
    };
    return view;
}

QJsonObject layerObject(const ViewData& view)
{
    const Expected<QByteArray> json = encodeDraft({ view });
    EXPECT_TRUE(json);
    return QJsonDocument::fromJson(json.value_or({})).array().first().toObject();
}

QByteArray draftWith(const std::function<void(QJsonObject&)>& change)
{
    QJsonObject layer = layerObject(rotatedImageLayer());
    change(layer);
    return QJsonDocument(QJsonArray { layer }).toJson(QJsonDocument::Compact);
}

QJsonObject imageObject(QJsonObject layer)
{
    return layer.value("imageData").toObject();
}

} // namespace

TEST(DraftCodingTest, LayersRoundTripExactly)
{
    const QList<ViewData> layers = { backgroundLayer(), labelLayer(), rotatedImageLayer() };
    const Expected<QByteArray> json = encodeDraft(layers);
    ASSERT_TRUE(json) << json.error().toStdString();
    EXPECT_FALSE(json->contains('\n'));
    EXPECT_FALSE(json->contains(": "));

    const Expected<QList<ViewData>> read = decodeDraft(*json);
    ASSERT_TRUE(read) << read.error().toStdString();
    ASSERT_EQ(read->size(), 3);
    EXPECT_EQ(read->at(0), layers[0]);
    EXPECT_EQ(read->at(0).imageData->imageData, pngBytes());
    EXPECT_EQ(read->at(1), layers[1]);
    EXPECT_EQ(read->at(1).shadowOpacity, 0.1f);
    EXPECT_EQ(read->at(2), layers[2]);
    EXPECT_EQ(read->at(2).transform.m21(), layers[2].transform.m21());
    EXPECT_EQ(read->at(2).imageData->imageSrc->toEncoded(),
        "https://cdn.example/stickers/Categories/Art/3.png?x=1&y=a%2Fb");
}

// Each save writes the addresses of the draft it reopened: they must come back as they were,
// every time. "#" inside a fragment and "%23" are two different addresses.
TEST(DraftCodingTest, AddressesStayAsTheyWereOverAnyNumberOfSaves)
{
    const auto web = [](const char* address) {
        return QUrl(QString::fromUtf8(address));
    };
    const struct
    {
        QUrl address; // as the picture was loaded
        const char* written; // its text in the draft
    } cases[] = {
        { web("https://cdn.example/stickers/Art/3.png#####"),
            "https://cdn.example/stickers/Art/3.png#####" },
        { web("https://cdn.example/a.png?q=%23#%23#"), "https://cdn.example/a.png?q=%23#%23#" },
        { web("https://cdn.example/my sticker.png"), "https://cdn.example/my%20sticker.png" },
        { web("https://cdn.example/100%.png"), "https://cdn.example/100%25.png" },
        { web("https://cdn.example/100%25.png"), "https://cdn.example/100%25.png" },
        { web("https://cdn.example/\u00fc\u65e5\u672c.png"),
            "https://cdn.example/%C3%BC%E6%97%A5%E6%9C%AC.png" },
        { web("https://cdn.example/o/v1%2Fstickers%2F3.png?alt=media&token=a b+c#part #2"),
            "https://cdn.example/o/v1%2Fstickers%2F3.png?alt=media&token=a%20b+c#part%20#2" },
        { QUrl::fromLocalFile("/home/me/Pictures/cover #1 (100%).png"),
            "file:///home/me/Pictures/cover%20%231%20(100%25).png" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toString().toStdString());
        ASSERT_TRUE(c.address.isValid());
        ViewData layer = rotatedImageLayer();
        layer.imageData->imageSrc = c.address;
        QList<ViewData> draft { layer };
        for (int save = 1; save <= 4; ++save) {
            SCOPED_TRACE(save);
            const Expected<QByteArray> json = encodeDraft(draft);
            ASSERT_TRUE(json) << json.error().toStdString();
            const QJsonObject image =
                imageObject(QJsonDocument::fromJson(*json).array().first().toObject());
            EXPECT_EQ(image.value("imageSrc").toString().toStdString(), c.written);
            const Expected<QList<ViewData>> reopened = decodeDraft(*json);
            ASSERT_TRUE(reopened) << reopened.error().toStdString();
            draft = *reopened;
            ASSERT_EQ(draft.size(), 1);
            const std::optional<QUrl> reread = draft.first().imageData->imageSrc;
            EXPECT_TRUE(reread == c.address) << reread.value_or(QUrl()).toString().toStdString();
        }
    }
}

TEST(DraftCodingTest, WrittenFormUsesArraysBase64AndLeavesOutAbsentFields)
{
    const QJsonObject label = layerObject(labelLayer());
    EXPECT_EQ(label.value("frame").toArray(),
        (QJsonArray { QJsonArray { 12.5, 40 }, QJsonArray { 300.25, 80 } }));
    EXPECT_EQ(label.value("transform").toArray(), (QJsonArray { 1.5, 0, 0, 1.5, 0, 0 }));
    EXPECT_EQ(label.value("shadowOffset").toArray(), (QJsonArray { 0, -3 }));
    EXPECT_EQ(label.value("shadowOpacity").toDouble(), 0.1); // the float's own shortest form
    EXPECT_FALSE(label.contains("imageData"));
    EXPECT_FALSE(label.contains("borderColor"));
    EXPECT_FALSE(label.contains("shadowColor"));

    const QJsonObject background = imageObject(layerObject(backgroundLayer()));
    EXPECT_EQ(background.value("imageData").toString().toLatin1(), pngBytes().toBase64());
    EXPECT_FALSE(background.contains("imageSrc"));

    ViewData bare;
    bare.imageData = ImageViewData { std::nullopt, QUrl(), 1 }; // an empty URL would not read back
    const QJsonObject written = layerObject(bare);
    EXPECT_FALSE(written.contains("labelData"));
    EXPECT_FALSE(imageObject(written).contains("imageSrc"));
    EXPECT_TRUE(decodeDraft(*encodeDraft({ bare })));
    // Nor is the empty file URL kept: it names no picture.
    bare.imageData = ImageViewData { std::nullopt, FileURL::empty(), 1 };
    EXPECT_FALSE(imageObject(layerObject(bare)).contains("imageSrc"));
}

TEST(DraftCodingTest, EmptyCanvasIsAnEmptyArray)
{
    EXPECT_EQ(encodeDraft({}).value_or("?"), "[]");
    const Expected<QList<ViewData>> read = decodeDraft("[]");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->isEmpty());
}

TEST(DraftCodingTest, NumbersThatAreNotFiniteFailTheWrite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* key;
        std::function<void(ViewData&)> spoil;
    } cases[] = {
        { "frame",
            [=](ViewData& v) {
                v.frame.setWidth(nan);
            } },
        { "transform",
            [=](ViewData& v) {
                v.transform = QTransform(1, 0, 0, 1, inf, 0);
            } },
        { "alpha",
            [=](ViewData& v) {
                v.alpha = -inf;
            } },
        { "shadowOpacity",
            [](ViewData& v) {
                v.shadowOpacity = std::numeric_limits<float>::quiet_NaN();
            } },
        { "fontSize",
            [=](ViewData& v) {
                v.labelData->fontSize = nan;
            } },
        { "alpha",
            [=](ViewData& v) {
                v.imageData = ImageViewData { {}, {}, nan };
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ViewData spoilt = labelLayer();
        c.spoil(spoilt);
        const Expected<QByteArray> json = encodeDraft({ backgroundLayer(), spoilt });
        ASSERT_FALSE(json);
        EXPECT_TRUE(json.error().startsWith("Layer 1 cannot be written"));
        EXPECT_TRUE(json.error().contains(QString("\"%1\"").arg(c.key)))
            << json.error().toStdString();
    }
}

TEST(DraftCodingTest, OptionalFieldsMayBeMissingOrNull)
{
    const struct
    {
        const char* name;
        std::function<void(QJsonObject&)> change;
    } cases[] = {
        { "labelData null",
            [](QJsonObject& l) {
                l.insert("labelData", QJsonValue::Null);
            } },
        { "no imageData key",
            [](QJsonObject& l) {
                l.remove("imageData");
            } },
        { "image without src",
            [](QJsonObject& l) {
                QJsonObject image = imageObject(l);
                image.remove("imageSrc");
                l.insert("imageData", image);
            } },
        { "image with data only",
            [](QJsonObject& l) {
                l.insert("imageData", QJsonObject { { "imageData", "AAEC" }, { "alpha", 1 } });
            } },
        { "stored border and shadow colours",
            [](QJsonObject& l) {
                l.insert("borderColor", "#000000");
                l.insert("shadowColor", "#111111");
            } },
        { "unknown keys",
            [](QJsonObject& l) {
                l.insert("tag", 111);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<QList<ViewData>> read = decodeDraft(draftWith(c.change));
        EXPECT_TRUE(read) << read.error().toStdString();
    }
    const Expected<QList<ViewData>> colours = decodeDraft(draftWith(cases[4].change));
    EXPECT_EQ(colours->first().borderColor, "#000000");
    EXPECT_EQ(colours->first().shadowColor, "#111111");
}

TEST(DraftCodingTest, AnyBadLayerMakesTheWholeDraftUnreadable)
{
    const auto setImage = [](const char* key, QJsonValue value) {
        return [=](QJsonObject& l) {
            QJsonObject image = imageObject(l);
            image.insert(key, value);
            l.insert("imageData", image);
        };
    };
    const struct
    {
        const char* name;
        std::function<void(QJsonObject&)> change;
    } cases[] = {
        { "image without alpha",
            [](QJsonObject& l) {
                QJsonObject image = imageObject(l);
                image.remove("alpha");
                l.insert("imageData", image);
            } },
        { "missing frame",
            [](QJsonObject& l) {
                l.remove("frame");
            } },
        { "null alpha",
            [](QJsonObject& l) {
                l.insert("alpha", QJsonValue::Null);
            } },
        { "isHidden as 1",
            [](QJsonObject& l) {
                l.insert("isHidden", 1);
            } },
        { "frame with three numbers",
            [](QJsonObject& l) {
                l.insert("frame", QJsonArray { QJsonArray { 1, 2, 3 }, QJsonArray { 4, 5 } });
            } },
        { "transform of five",
            [](QJsonObject& l) {
                l.insert("transform", QJsonArray { 1, 0, 0, 1, 0 });
            } },
        { "shadowOffset as object",
            [](QJsonObject& l) {
                l.insert("shadowOffset", QJsonObject());
            } },
        { "shadowOpacity beyond float",
            [](QJsonObject& l) {
                l.insert("shadowOpacity", 1e39);
            } },
        { "borderColor as number",
            [](QJsonObject& l) {
                l.insert("borderColor", 5);
            } },
        { "labelData not an object",
            [](QJsonObject& l) {
                l.insert("labelData", "text");
            } },
        { "labelData without isBold",
            [](QJsonObject& l) {
                QJsonObject label = layerObject(labelLayer()).value("labelData").toObject();
                label.remove("isBold");
                l.insert("labelData", label);
            } },
        { "Base64 with a bad character", setImage("imageData", "AA*C") },
        { "Base64 without padding", setImage("imageData", "QQ") },
        { "Base64 with a blank", setImage("imageData", "QQ Q=") },
        { "Base64 with letters outside ASCII", setImage("imageData", "QUJ\u00e9QUJ\u20ac") },
        { "Base64 as number", setImage("imageData", 5) },
        { "empty URL", setImage("imageSrc", "") },
        { "URL with a blank", setImage("imageSrc", "https://a.example/a b.png") },
        { "URL with a brace", setImage("imageSrc", "https://a.example/{x}") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject good = layerObject(labelLayer());
        QJsonObject bad = layerObject(rotatedImageLayer());
        c.change(bad);
        const QByteArray json =
            QJsonDocument(QJsonArray { good, bad }).toJson(QJsonDocument::Compact);
        const Expected<QList<ViewData>> read = decodeDraft(json);
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.error().startsWith("Layer 1 cannot be read: "))
            << read.error().toStdString();
    }

    const QByteArray documents[] = { "{}", "[1]", "[null]", "", "[{\"frame\": [[0,0],[1,1]]" };
    for (const QByteArray& document : documents) {
        SCOPED_TRACE(document.constData());
        EXPECT_FALSE(decodeDraft(document));
    }
}
