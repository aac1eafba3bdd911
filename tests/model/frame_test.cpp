#include "model/frame.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

QByteArray frameWith(const char* members)
{
    return QByteArray("{") + members + "}";
}

QByteArray childWith(const char* members)
{
    return QByteArray(R"({"children": [{)") + members + "}]}";
}

QByteArray fillWith(const char* members)
{
    return QByteArray(R"({"fills": [{)") + members + "}]}";
}

Frame parsed(const QByteArray& json)
{
    std::optional<Frame> frame = parseTemplateFrame(json);
    EXPECT_TRUE(frame.has_value()) << json.constData();
    return frame.value_or(Frame());
}

const Child& onlyChild(const Frame& frame)
{
    static const Child none;
    EXPECT_EQ(frame.children.size(), 1);
    return frame.children.isEmpty() ? none : frame.children.first();
}

const Fill& onlyFill(const Frame& frame)
{
    static const Fill none;
    EXPECT_EQ(frame.fills.size(), 1);
    return frame.fills.isEmpty() ? none : frame.fills.first();
}

struct DecodeCase
{
    const char* name;
    QByteArray json;
    std::function<void(const Frame&)> check;
};

} // namespace

TEST(FrameTest, EmptyObjectGivesEveryDefault)
{
    const Frame frame = parsed("{}");
    EXPECT_EQ(frame, Frame());
    EXPECT_TRUE(frame.visible);
    EXPECT_EQ(frame.opacity, 1.0f);
    EXPECT_EQ(frame.strokeWeight, 1.0f);
    EXPECT_EQ(frame.constraints, Constraints());
    EXPECT_TRUE(frame.fills.isEmpty());
    EXPECT_TRUE(frame.children.isEmpty());
}

TEST(FrameTest, EachKeyFollowsTheRuleOfItsKind)
{
    const qint64 int64Max = std::numeric_limits<qint64>::max();
    const std::vector<DecodeCase> cases = {
        // Int: only whole numbers inside 64 bits.
        { "rotation 12.5",
            frameWith(R"("rotation": 12.5)"),
            [](const Frame& f) {
                EXPECT_EQ(f.rotation, 0);
            } },
        { "rotation 90.0",
            frameWith(R"("rotation": 90.0)"),
            [](const Frame& f) {
                EXPECT_EQ(f.rotation, 90);
            } },
        { "rotation 1e2",
            frameWith(R"("rotation": 1e2)"),
            [](const Frame& f) {
                EXPECT_EQ(f.rotation, 100);
            } },
        { "cornerRadius 8.25",
            frameWith(R"("cornerRadius": 8.25)"),
            [](const Frame& f) {
                EXPECT_EQ(f.cornerRadius, 0);
            } },
        { "rotation as text",
            frameWith(R"("rotation": "5")"),
            [](const Frame& f) {
                EXPECT_EQ(f.rotation, 0);
            } },
        { "strokeMiterLimit 2^63-1",
            frameWith(R"("strokeMiterLimit": 9223372036854775807)"),
            [=](const Frame& f) {
                EXPECT_EQ(f.strokeMiterLimit, int64Max);
            } },
        { "strokeMiterLimit 2^63",
            frameWith(R"("strokeMiterLimit": 9223372036854775808)"),
            [](const Frame& f) {
                EXPECT_EQ(f.strokeMiterLimit, 0);
            } },
        { "cornerSmoothing -7",
            frameWith(R"("cornerSmoothing": -7)"),
            [](const Frame& f) {
                EXPECT_EQ(f.cornerSmoothing, -7);
            } },
        // Float: any number that fits a 32-bit float.
        { "x whole",
            frameWith(R"("x": 10)"),
            [](const Frame& f) {
                EXPECT_EQ(f.x, 10.0f);
            } },
        { "y fraction",
            frameWith(R"("y": 0.1)"),
            [](const Frame& f) {
                EXPECT_EQ(f.y, 0.1f);
            } },
        { "width beyond float",
            frameWith(R"("width": 1e39)"),
            [](const Frame& f) {
                EXPECT_EQ(f.width, 0.0f);
            } },
        { "height as text",
            frameWith(R"("height": "720")"),
            [](const Frame& f) {
                EXPECT_EQ(f.height, 0.0f);
            } },
        { "opacity null",
            frameWith(R"("opacity": null)"),
            [](const Frame& f) {
                EXPECT_EQ(f.opacity, 1.0f);
            } },
        { "strokeWeight 2.5",
            frameWith(R"("strokeWeight": 2.5)"),
            [](const Frame& f) {
                EXPECT_EQ(f.strokeWeight, 2.5f);
            } },
        // Bool: only true and false.
        { "visible 0",
            frameWith(R"("visible": 0)"),
            [](const Frame& f) {
                EXPECT_TRUE(f.visible);
            } },
        { "visible 1",
            frameWith(R"("visible": 1)"),
            [](const Frame& f) {
                EXPECT_TRUE(f.visible);
            } },
        { "visible null",
            frameWith(R"("visible": null)"),
            [](const Frame& f) {
                EXPECT_TRUE(f.visible);
            } },
        { "visible \"false\"",
            frameWith(R"("visible": "false")"),
            [](const Frame& f) {
                EXPECT_TRUE(f.visible);
            } },
        { "visible false",
            frameWith(R"("visible": false)"),
            [](const Frame& f) {
                EXPECT_FALSE(f.visible);
            } },
        // Text: only strings.
        { "name number",
            frameWith(R"("name": 5)"),
            [](const Frame& f) {
                EXPECT_EQ(f.name, "");
            } },
        { "type text",
            frameWith(R"("type": "FRAME")"),
            [](const Frame& f) {
                EXPECT_EQ(f.type, "FRAME");
            } },
        // Strict small records are all or nothing.
        { "constraints half",
            frameWith(R"("constraints": {"horizontal": "MIN"})"),
            [](const Frame& f) {
                EXPECT_EQ(f.constraints, Constraints());
            } },
        { "constraints wrong kind",
            frameWith(R"("constraints": {"horizontal": "MIN", "vertical": 1})"),
            [](const Frame& f) {
                EXPECT_EQ(f.constraints, Constraints());
            } },
        { "constraints whole",
            frameWith(R"("constraints": {"horizontal": "MIN", "vertical": "MAX"})"),
            [](const Frame& f) {
                EXPECT_EQ(f.constraints, (Constraints { "MIN", "MAX" }));
            } },
        { "fontName without style",
            childWith(R"("fontName": {"family": "Inter"})"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyChild(f).fontName);
            } },
        { "fontName whole",
            childWith(R"("fontName": {"family": "Inter", "style": "Bold"})"),
            [](const Frame& f) {
                EXPECT_EQ(onlyChild(f).fontName, (FontName { "Inter", "Bold" }));
            } },
        { "color without b",
            fillWith(R"("color": {"r": 1, "g": 0})"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyFill(f).color);
            } },
        { "color with alpha",
            fillWith(R"("color": {"r": 1, "g": 0.5, "b": 0, "a": 0.2})"),
            [](const Frame& f) {
                EXPECT_EQ(onlyFill(f).color, (Color { 1, 0.5, 0 }));
            } },
        { "filters with a fraction",
            fillWith(R"("src": "a.png", "filters": {"exposure": 0, "contrast": 0.5, "saturation": 0,
                   "temperature": 0, "tint": 0, "highlights": 0, "shadows": 0})"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyFill(f).filters);
                EXPECT_EQ(onlyFill(f).src, "a.png");
            } },
        // Optional fields of a lenient record are nothing when unusable.
        { "fontSize as text",
            childWith(R"("fontSize": "12")"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyChild(f).fontSize);
            } },
        { "characters",
            childWith(R"("characters": "Hi")"),
            [](const Frame& f) {
                EXPECT_EQ(onlyChild(f).characters, "Hi");
            } },
        { "fill rotation fraction",
            fillWith(R"("rotation": 1.5)"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyFill(f).rotation);
            } },
        { "scalingFactor",
            fillWith(R"("scalingFactor": 0.25)"),
            [](const Frame& f) {
                EXPECT_EQ(onlyFill(f).scalingFactor, 0.25f);
            } },
        { "imageTransform whole",
            fillWith(R"("imageTransform": [[1, 0, 0], [0, 1, 0]])"),
            [](const Frame& f) {
                EXPECT_EQ(onlyFill(f).imageTransform,
                    (QList<QList<qint64>> { { 1, 0, 0 }, { 0, 1, 0 } }));
            } },
        { "imageTransform with a fraction",
            fillWith(R"("imageTransform": [[1, 0], [0.5]])"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyFill(f).imageTransform);
            } },
        { "boundVariables texts",
            fillWith(R"("boundVariables": {"color": "V:1"})"),
            [](const Frame& f) {
                EXPECT_EQ(
                    onlyFill(f).boundVariables, (QMap<QString, QString> { { "color", "V:1" } }));
            } },
        { "boundVariables with a number",
            fillWith(R"("boundVariables": {"color": 1})"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyFill(f).boundVariables);
            } },
        // Lists are all or nothing; an element fails only when it is not an object.
        { "children with null",
            frameWith(R"("children": [{"type": "TEXT"}, null])"),
            [](const Frame& f) {
                EXPECT_TRUE(f.children.isEmpty());
            } },
        { "children with a number",
            frameWith(R"("children": [{}, 3])"),
            [](const Frame& f) {
                EXPECT_TRUE(f.children.isEmpty());
            } },
        { "children with a string",
            frameWith(R"("children": ["x"])"),
            [](const Frame& f) {
                EXPECT_TRUE(f.children.isEmpty());
            } },
        { "child without usable keys",
            frameWith(R"("children": [{"x": "1", "visible": 1}])"),
            [](const Frame& f) {
                EXPECT_EQ(onlyChild(f), Child());
            } },
        { "fills with a number",
            frameWith(R"("fills": [{"type": "SOLID"}, 1])"),
            [](const Frame& f) {
                EXPECT_TRUE(f.fills.isEmpty());
            } },
        { "fills not a list",
            frameWith(R"("fills": {"type": "SOLID"})"),
            [](const Frame& f) {
                EXPECT_TRUE(f.fills.isEmpty());
            } },
        // Unnamed keys and nested layers are ignored at every level.
        { "unknown keys",
            frameWith(R"("effects": [1], "children": [{"blend": 1, "fills": [{"x": 1}]}])"),
            [](const Frame& f) {
                EXPECT_EQ(onlyChild(f).fills.size(), 1);
            } },
        { "deep nesting ignored",
            childWith(R"("type": "TEXT", "children": [null, {"children": [{"children": 5}]}])"),
            [](const Frame& f) {
                EXPECT_EQ(onlyChild(f).type, "TEXT");
            } },
        { "lower-case text type",
            childWith(R"("type": "text")"),
            [](const Frame& f) {
                EXPECT_FALSE(onlyChild(f).isText());
            } },
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(parsed(c.json));
    }
}

TEST(FrameTest, DocumentsThatAreNotObjectsFailWithOneLine)
{
    const QByteArray documents[] = { "[]", "5", "\"frame\"", "", "null", "{\"x\": 1", "{x: 1}" };
    for (const QByteArray& document : documents) {
        SCOPED_TRACE(document.constData());
        LogCapture log;
        EXPECT_FALSE(parseTemplateFrame(document));
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().first().startsWith("Error decoding JSON: "));
        EXPECT_GT(log.lines().first().size(), QString("Error decoding JSON: ").size());
    }
}

TEST(FrameTest, DesignFilesAboveTenMebibytesAreRefusedBeforeParsing)
{
    QByteArray atLimit(kMaxDesignFileBytes, ' ');
    atLimit[0] = '{';
    atLimit[atLimit.size() - 1] = '}';
    EXPECT_TRUE(parseTemplateFrame(atLimit));
    EXPECT_TRUE(parseTemplateFrame(QString::fromLatin1(atLimit)));

    const QByteArray over = atLimit + ' ';
    LogCapture log;
    EXPECT_FALSE(parseTemplateFrame(over));
    EXPECT_FALSE(parseTemplateFrame(QString::fromLatin1(over)));
    EXPECT_EQ(
        log.lines(), QStringList(2, "Error decoding JSON: The design file is larger than 10 MiB."));
}

TEST(FrameTest, HandMadeDesignFileDecodes)
{
    LogCapture log;
    const std::optional<Frame> frame =
        parseTemplateFrame(QString::fromUtf8(readFixture("model/design_small.json")));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(frame->name, "Road Trip 3");
    EXPECT_EQ(frame->x, 10.0f);
    EXPECT_EQ(frame->y, 20.5f);
    EXPECT_EQ(frame->strokeMiterLimit, 4);
    ASSERT_EQ(frame->children.size(), 3);

    const Child& title = frame->children[0];
    EXPECT_TRUE(title.isText());
    EXPECT_EQ(title.fontName, (FontName { "Open Sans", "Bold" }));
    EXPECT_EQ(title.fontSize, 96.0f);
    EXPECT_EQ(title.textAlignVertical, "TOP");

    const Child& background = frame->children[1];
    EXPECT_FALSE(background.visible);
    EXPECT_EQ(background.rotation, 90);
    EXPECT_EQ(background.cornerRadius, 0); // 8.25 is not whole
    ASSERT_EQ(background.fills.size(), 1);
    const Fill& image = background.fills.first();
    EXPECT_EQ(image.src, "images/bg 1.png");
    EXPECT_EQ(image.filters, (Filters { 0, 10, -5, 0, 0, 0, 0 }));
    EXPECT_EQ(image.imageHash, "9f1c0de2");
    EXPECT_FALSE(image.color);

    EXPECT_EQ(frame->children[2].fontSize, 40.5f);
    EXPECT_TRUE(frame->children[2].fills.isEmpty());
}
