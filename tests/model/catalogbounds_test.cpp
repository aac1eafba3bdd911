#include "model/catalogbounds.h"
#include "model/frame.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <gtest/gtest.h>

namespace {
using namespace CatalogBounds;

using Change = std::function<void(QJsonObject& frame, QJsonObject& layer)>;

// A cover with a background and one text layer, changed by `change` before it is written.
QJsonObject coverWith(const Change& change)
{
    QJsonObject frame {
        { "name", "Cover" }, { "type", "FRAME" }, { "width", 1280 }, { "height", 720 }
    };
    QJsonObject layer { { "name", "Title" },
        { "type", "TEXT" },
        { "x", 80 },
        { "y", 120 },
        { "width", 900 },
        { "height", 160 },
        { "characters", "Road Trip" },
        { "fontSize", 96 },
        { "fontName", QJsonObject { { "family", "Open Sans" }, { "style", "Bold Italic" } } },
        { "fills", QJsonArray { QJsonObject { { "type", "SOLID" } } } } };
    change(frame, layer);
    const QJsonObject background { { "type", "RECTANGLE" },
        { "width", 1280 },
        { "height", 720 },
        { "fills", QJsonArray { QJsonObject { { "src", "images/bg.png" } } } } };
    if (!frame.contains("children"))
        frame.insert("children", QJsonArray { background, layer });
    return frame;
}

QJsonObject fixture(const char* name)
{
    return QJsonDocument::fromJson(readFixture(QString::fromUtf8(name))).object();
}

QString textOf(qsizetype bytes)
{
    return QString(bytes, QLatin1Char('n'));
}

} // namespace

TEST(DesignBoundsTest, RealDesignsHaveRoomWithinTheBounds)
{
    const struct
    {
        const char* name;
        QJsonObject design;
    } cases[] = {
        { "small design", fixture("model/design_small.json") },
        { "editor cover", fixture("editor/design_cover.json") },
        { "app template", fixture("app/template_small.json") },
        { "cover", coverWith([](QJsonObject&, QJsonObject&) {}) },
        { "largest template and text", coverWith([](QJsonObject& frame, QJsonObject& layer) {
             frame.insert("width", kMaxDesignSide);
             frame.insert("height", kMaxDesignSide);
             frame.insert("x", -kMaxLayerReach); // where the design tool's page had it
             layer.insert("x", kMaxLayerReach);
             layer.insert("y", -kMaxLayerReach);
             layer.insert("width", kMaxLayerReach);
             layer.insert("fontSize", kMaxFontSize);
             layer.insert("characters", textOf(kMaxDesignTextBytes));
             layer.insert("name", textOf(kMaxDesignTextBytes));
         }) },
        { "empty line, no font, no fills", coverWith([](QJsonObject&, QJsonObject& layer) {
             layer.insert("height", 0);
             layer.remove("fontName");
             layer.remove("fontSize");
             layer.remove("fills");
         }) },
        { "no layers", coverWith([](QJsonObject& frame, QJsonObject&) {
             frame.insert("children", QJsonArray());
         }) },
        { "most fills", coverWith([](QJsonObject&, QJsonObject& layer) {
             QJsonArray fills;
             for (int i = 0; i < kMaxLayerFills; ++i)
                 fills.append(QJsonObject { { "type", "SOLID" }, { "src", textOf(100) } });
             layer.insert("fills", fills);
         }) },
        { "most layers", coverWith([](QJsonObject& frame, QJsonObject& layer) {
             QJsonArray layers;
             for (int i = 0; i < kMaxDesignLayers; ++i)
                 layers.append(layer);
             frame.insert("children", layers);
         }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.design.isEmpty());
        const Status checked = checkDesignFile(c.design);
        EXPECT_TRUE(checked) << checked.error().toStdString();
        const QByteArray json = QJsonDocument(c.design).toJson();
        const Expected<Frame> usable = decodeUsableTemplateFrame(json);
        ASSERT_TRUE(usable);
        EXPECT_EQ(*usable, *decodeTemplateFrame(json));
    }
}

TEST(DesignBoundsTest, AbsurdDesignsAreRefusedWithTheirReason)
{
    const struct
    {
        const char* name;
        QJsonObject design;
        const char* reason; // the start of it
    } cases[] = {
        { "no template at all", QJsonObject(), "The template is 0 x 0 points" },
        { "template a billion points wide",
            coverWith([](QJsonObject& frame, QJsonObject&) { frame.insert("width", 1e9); }),
            "The template is 1e+09 x 720 points" },
        { "template of negative height",
            coverWith([](QJsonObject& frame, QJsonObject&) { frame.insert("height", -720); }),
            "The template is 1280 x -720 points" },
        { "template far from the origin",
            coverWith([](QJsonObject& frame, QJsonObject&) { frame.insert("y", 1e9); }),
            "The template lies at 0, 1e+09" },
        { "template with a 100 KB name",
            coverWith(
                [](QJsonObject& frame, QJsonObject&) { frame.insert("name", textOf(100'000)); }),
            "The template has a name or type longer than" },
        { "layer a billion points wide",
            coverWith([](QJsonObject&, QJsonObject& layer) { layer.insert("width", 1e9); }),
            "Layer 2 is 1e+09 x 160 points" },
        { "layer of negative height",
            coverWith([](QJsonObject&, QJsonObject& layer) { layer.insert("height", -1); }),
            "Layer 2 is 900 x -1 points" },
        { "layer far from the origin",
            coverWith([](QJsonObject&, QJsonObject& layer) { layer.insert("x", -1e9); }),
            "Layer 2 lies at -1e+09, 120" },
        { "layer with a 100 KB name",
            coverWith(
                [](QJsonObject&, QJsonObject& layer) { layer.insert("name", textOf(100'000)); }),
            "Layer 2 has a name or type longer than" },
        { "layer with 100 KB of text",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                layer.insert("characters", textOf(100'000));
            }),
            "Layer 2 has a text longer than" },
        { "picture with a 100 KB name",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                layer.insert("type", "RECTANGLE");
                layer.insert("fills", QJsonArray { QJsonObject { { "src", textOf(100'000) } } });
            }),
            "Layer 2 has a text longer than" },
        { "picture with a 100 KB name in a layer's second fill",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                layer.insert("type", "RECTANGLE");
                layer.insert("fills",
                    QJsonArray { QJsonObject { { "src", "images/a.png" } },
                        QJsonObject { { "src", textOf(100'000) } } });
            }),
            "Layer 2 has a text longer than" },
        { "template picture with a 100 KB name",
            coverWith([](QJsonObject& frame, QJsonObject&) {
                frame.insert("fills", QJsonArray { QJsonObject { { "src", textOf(100'000) } } });
            }),
            "The template has a text longer than" },
        { "too many fills",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                QJsonArray fills;
                for (int i = 0; i <= kMaxLayerFills; ++i)
                    fills.append(QJsonObject { { "type", "SOLID" } });
                layer.insert("fills", fills);
            }),
            "Layer 2 has more than 100 fills." },
        { "negative font size",
            coverWith([](QJsonObject&, QJsonObject& layer) { layer.insert("fontSize", -12); }),
            "Layer 2 has a font size of -12" },
        { "huge font size",
            coverWith([](QJsonObject&, QJsonObject& layer) { layer.insert("fontSize", 1e7); }),
            "Layer 2 has a font size of 1e+07" },
        { "font family leaving the fonts folder",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                layer.insert("fontName",
                    QJsonObject { { "family", "../../../.config/x" }, { "style", "Bold" } });
            }),
            "Layer 2 names a font that cannot be a file name." },
        { "font style with a parent folder",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                layer.insert("fontName", QJsonObject { { "family", "Lato" }, { "style", "..x" } });
            }),
            "Layer 2 names a font that cannot be a file name." },
        { "font style with a backslash",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                layer.insert("fontName", QJsonObject { { "family", "Lato" }, { "style", "a\\b" } });
            }),
            "Layer 2 names a font that cannot be a file name." },
        { "font name too long for a file",
            coverWith([](QJsonObject&, QJsonObject& layer) {
                layer.insert(
                    "fontName", QJsonObject { { "family", textOf(250) }, { "style", "Bold" } });
            }),
            "Layer 2 names a font that cannot be a file name." },
        { "layers that are not a list",
            coverWith([](QJsonObject& frame, QJsonObject&) { frame.insert("children", "TEXT"); }),
            "\"children\" is not a list of layers." },
        { "a layer that is not one",
            coverWith([](QJsonObject& frame, QJsonObject& layer) {
                frame.insert("children", QJsonArray { layer, QJsonValue::Null });
            }),
            "\"children\" is not a list of layers." },
        { "too many layers",
            coverWith([](QJsonObject& frame, QJsonObject& layer) {
                QJsonArray layers;
                for (int i = 0; i <= kMaxDesignLayers; ++i)
                    layers.append(layer);
                frame.insert("children", layers);
            }),
            "The design has more than 1000 layers." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Status checked = checkDesignFile(c.design);
        ASSERT_FALSE(checked);
        EXPECT_TRUE(checked.error().startsWith(QString::fromUtf8(c.reason)))
            << checked.error().toStdString();
        // Leniently, each one still decodes; kept and opened, none does.
        const QByteArray json = QJsonDocument(c.design).toJson();
        EXPECT_TRUE(decodeTemplateFrame(json));
        const Expected<Frame> usable = decodeUsableTemplateFrame(json);
        ASSERT_FALSE(usable);
        EXPECT_EQ(usable.error(), checked.error());
    }
}

TEST(DesignBoundsTest, AStoredDesignOfNoTemplateIsRefusedWithTheDecodingLine)
{
    LogCapture log;
    EXPECT_TRUE(parseTemplateFrame(QStringLiteral("{}")));
    EXPECT_FALSE(parseUsableTemplateFrame(QStringLiteral("{}")));
    EXPECT_FALSE(parseUsableTemplateFrame(QStringLiteral("{ not json")));
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_EQ(log.lines().first(),
        QStringLiteral("Error decoding JSON: The template is 0 x 0 points, not more than 0 and at "
                       "most 20000 a side."));
    EXPECT_TRUE(log.lines().last().startsWith(QStringLiteral("Error decoding JSON: ")));
    EXPECT_TRUE(
        parseUsableTemplateFrame(QString::fromUtf8(readFixture("model/design_small.json"))));
}
