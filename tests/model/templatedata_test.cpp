#include "model/frame.h"
#include "model/globalvariablemanager.h"
#include "model/templatedata.h"
#include "model/userdefaultsmanager.h"
#include "services/firebasemanager.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

#include <QRectF>

#include <gtest/gtest.h>

namespace {

class TemplateDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobalVariableManager::resetForTests();
        GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("Travel Vlog");
        GlobalVariableManager::shared().selectedTemplateNo = 3;
        UserDefaultsManager::shared().setString(UserDefaultsManager::kBucketIds, "B");
        UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, "U");
    }
    void TearDown() override { GlobalVariableManager::resetForTests(); }

    static TemplateData converted(const QByteArray& json)
    {
        const std::optional<Frame> frame = parseTemplateFrame(json);
        EXPECT_TRUE(frame);
        return TemplateData(frame.value_or(Frame()),
            [](const Child& child) { return FirebaseManager::shared().templateAssetURL(child); });
    }
};

QByteArray children(const char* list)
{
    return QByteArray(R"({"x": 1, "y": 2, "width": 3, "height": 4, "children": [)") + list + "]}";
}

} // namespace

TEST_F(TemplateDataTest, HandMadeDesignFileBecomesBackgroundAndTwoTexts)
{
    const TemplateData data = converted(readFixture("model/design_small.json"));
    EXPECT_EQ(data.templateInfo, (TemplateInfo { 10, 20.5, 1280, 720 }));

    ASSERT_EQ(data.images.size(), 1);
    const ImageInfo& background = data.images.first();
    EXPECT_EQ(background.type, "RECTANGLE");
    EXPECT_EQ(
        QRectF(background.imageX, background.imageY, background.imageWidth, background.imageHeight),
        QRectF(0, 0, 1280, 720));
    EXPECT_EQ(background.imageSrc.toEncoded(),
        "https://firebasestorage.googleapis.com/v0/b/B/o/"
        "v1%2Ftemplates%2FTravel%20Vlog%2Fassets%2Fbg%201.png?alt=media&token=U");

    ASSERT_EQ(data.texts.size(), 2);
    const TextInfo& title = data.texts[0];
    EXPECT_EQ(title.type, "TEXT");
    EXPECT_EQ(title.textY, 120.25f);
    EXPECT_EQ(title.textCharacters, "Road Trip");
    EXPECT_EQ(title.fontSize, 96.0f);
    EXPECT_EQ(title.fontFamily, "Open Sans"); // blanks kept
    EXPECT_EQ(title.fontStyle, "Bold");
    EXPECT_EQ(title.color, QColor::fromRgbF(1, 0.5, 0, 1)); // the fill's opacity 0.4 is not used
    EXPECT_EQ(title.textAlignHorizontal, TextAlignment::Center);
    EXPECT_EQ(title.textAlignVertical, "TOP");

    const TextInfo& subtitle = data.texts[1];
    EXPECT_EQ(subtitle.color, QColor(0, 0, 0)); // no fills: black
    EXPECT_EQ(subtitle.textAlignHorizontal, TextAlignment::Left);
    EXPECT_EQ(subtitle.textAlignVertical, "CENTER");
}

TEST_F(TemplateDataTest, ChildrenKeepTheirOrderWithinImagesAndTexts)
{
    const TemplateData data = converted(children(R"({"type": "TEXT", "name": "t1"},
        {"type": "RECTANGLE", "x": 1}, {"type": "TEXT", "characters": "t3"},
        {"type": "text", "x": 4})"));
    ASSERT_EQ(data.images.size(), 2);
    EXPECT_EQ(data.images[0].imageX, 1.0f);
    EXPECT_EQ(data.images[1].type, "text"); // only the exact "TEXT" is a text layer
    ASSERT_EQ(data.texts.size(), 2);
    EXPECT_EQ(data.texts[0].textCharacters, "");
    EXPECT_EQ(data.texts[1].textCharacters, "t3");

    const TemplateData empty = converted(children(""));
    EXPECT_EQ(empty.templateInfo, (TemplateInfo { 1, 2, 3, 4 }));
    EXPECT_TRUE(empty.images.isEmpty());
    EXPECT_TRUE(empty.texts.isEmpty());

    EXPECT_TRUE(converted(children(R"({"type": "TEXT"}, {"type": "TEXT"})")).images.isEmpty());
}

TEST_F(TemplateDataTest, TextWithoutDetailsTakesTheDefaults)
{
    const TemplateData data = converted(children(R"({"type": "TEXT"})"));
    ASSERT_EQ(data.texts.size(), 1);
    const TextInfo& text = data.texts.first();
    EXPECT_EQ(text.textCharacters, "");
    EXPECT_EQ(text.fontSize, 0.0f);
    EXPECT_EQ(text.fontFamily, "");
    EXPECT_EQ(text.fontStyle, "");
    EXPECT_EQ(text.color, QColor(0, 0, 0));
}

TEST_F(TemplateDataTest, OnlyTheFirstFillGivesTheTextColour)
{
    const struct
    {
        const char* fills;
        QColor expected;
    } cases[] = {
        { R"([{"type": "SOLID"}, {"color": {"r": 1, "g": 0, "b": 0}}])", QColor(0, 0, 0) },
        { R"([{"opacity": 0.2, "visible": false, "color": {"r": 1, "g": 0.5, "b": 0}}])",
            QColor::fromRgbF(1, 0.5, 0, 1) },
        { R"([{"color": {"r": 0, "g": 0, "b": 1, "a": 0}}])", QColor(0, 0, 255) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fills);
        const QByteArray child = QByteArray(R"({"type": "TEXT", "fills": )") + c.fills + "}";
        const TemplateData data = converted(children(child.constData()));
        ASSERT_EQ(data.texts.size(), 1);
        EXPECT_EQ(data.texts.first().color, c.expected);
        EXPECT_EQ(data.texts.first().color.alphaF(), 1.0f);
    }
}

TEST_F(TemplateDataTest, AlignmentNamesAreComparedUpperCased)
{
    const struct
    {
        const char* member;
        TextAlignment expected;
        const char* vertical;
    } cases[] = {
        { R"("textAlignHorizontal": "center")", TextAlignment::Center, "CENTER" },
        { R"("textAlignHorizontal": "JUSTIFIED")", TextAlignment::Justified, "CENTER" },
        { R"("textAlignHorizontal": "Right")", TextAlignment::Right, "CENTER" },
        { R"("textAlignHorizontal": "NATURAL")", TextAlignment::Natural, "CENTER" },
        { R"("textAlignHorizontal": "foo")", TextAlignment::Natural, "CENTER" },
        { R"("textAlignHorizontal": 1)", TextAlignment::Left, "CENTER" },
        { R"("textAlignVertical": "bottom?")", TextAlignment::Left, "bottom?" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const QByteArray child = QByteArray(R"({"type": "TEXT", )") + c.member + "}";
        const TemplateData data = converted(children(child.constData()));
        ASSERT_EQ(data.texts.size(), 1);
        EXPECT_EQ(data.texts.first().textAlignHorizontal, c.expected);
        EXPECT_EQ(data.texts.first().textAlignVertical, c.vertical);
    }
}

TEST_F(TemplateDataTest, ImagesWithoutAnAssetGetTheEmptyFileURL)
{
    const TemplateData data = converted(children(R"({"x": 5}, {"type": "IMAGE", "fills": []})"));
    ASSERT_EQ(data.images.size(), 2);
    EXPECT_EQ(data.images[0].type, "");
    EXPECT_EQ(data.images[0].imageSrc, FirebaseManager::emptyFileURL());
    EXPECT_EQ(data.images[1].imageSrc, FirebaseManager::emptyFileURL());
}

TEST_F(TemplateDataTest, AssetURLsFollowTheSelectionAndTheSettings)
{
    const QByteArray json = children(R"({"type": "IMAGE", "fills": [{"src": "images/a.png"}]})");
    GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("Food & Drink");
    UserDefaultsManager::shared().remove(UserDefaultsManager::kUserUID);
    EXPECT_EQ(converted(json).images.first().imageSrc.toEncoded(),
        "https://firebasestorage.googleapis.com/v0/b/B/o/"
        "v1%2Ftemplates%2FFood%20&%20Drink%2Fassets%2Fa.png?alt=media&token=");

    GlobalVariableManager::shared().selectedTemplateName.reset();
    LogCapture log;
    EXPECT_EQ(converted(json).images.first().imageSrc, FirebaseManager::emptyFileURL());
    EXPECT_EQ(log.lines(), QStringList("Error: Missing template information"));
}
