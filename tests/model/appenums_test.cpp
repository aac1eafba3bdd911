#include "model/appenums.h"
#include "model/userdefaultsmanager.h"
#include "platform/assets.h"

#include <gtest/gtest.h>

TEST(AppEnumsTest, RawValuesMatchExactlyAndCaseSensitively)
{
    EXPECT_EQ(fromRawValue<MyProjectSegment>(QStringLiteral("drafts")), MyProjectSegment::draft);
    EXPECT_EQ(fromRawValue<MyProjectSegment>(QStringLiteral("draft")), std::nullopt);
    EXPECT_EQ(fromRawValue<BackgroundTools>(QStringLiteral("blurbg")), BackgroundTools::blur);
    EXPECT_EQ(fromRawValue<BackgroundTools>(QStringLiteral("blur")), std::nullopt);
    EXPECT_EQ(fromRawValue<Tabbar>(QStringLiteral("Templates")), std::nullopt);
    EXPECT_EQ(fromRawValue<Tabbar>(QStringLiteral("templates")), Tabbar::templates);
    EXPECT_EQ(rawValue(RatePopup::super), QStringLiteral("super"));
}

template<typename Enum>
QStringList rawValues()
{
    QStringList values;
    for (Enum item : allCases<Enum>())
        values << rawValue(item);
    return values;
}

TEST(AppEnumsTest, CasesComeInDeclarationOrder)
{
    EXPECT_EQ(rawValues<SettingsData>(),
        QStringList(
            { "language", "moreapps", "privacypolicy", "rateus", "support", "clearcache" }));
    EXPECT_EQ(rawValues<BackgroundTools>(),
        QStringList({ "color",
            "gradient",
            "image",
            "texture",
            "blurbg",
            "watercolor",
            "opacity",
            "transparent" }));
    EXPECT_EQ(rawValues<EditorTools>(), QStringList({ "text", "sticker", "bg", "image", "draw" }));
    EXPECT_EQ(rawValues<RatePopup>(), QStringList({ "worst", "poor", "average", "good", "super" }));
    EXPECT_EQ(rawValues<Tabbar>(), QStringList({ "templates", "newproject", "myproject" }));
    EXPECT_EQ(rawValues<MyProjectSegment>(), QStringList({ "saved", "drafts" }));
}

TEST(AppEnumsTest, BackgroundIconsDifferFromRawValuesOnlyForImageAndBlur)
{
    EXPECT_EQ(iconName(BackgroundTools::image), QStringLiteral("addimage"));
    EXPECT_EQ(iconName(BackgroundTools::blur), QStringLiteral("blur"));
    EXPECT_EQ(iconName(BackgroundTools::texture), QStringLiteral("texture"));
}

TEST(AppEnumsTest, MiddleTabHasEmptyImagesNotMissingOnes)
{
    EXPECT_TRUE(selectedImage(Tabbar::newproject).isNull());
    EXPECT_TRUE(unselectedImage(Tabbar::newproject).isNull());
    EXPECT_FALSE(selectedImage(Tabbar::templates).isNull());
    EXPECT_FALSE(unselectedImage(Tabbar::myproject).isNull());
}

TEST(AppEnumsTest, EveryIconOfTheTablesIsInTheCatalogue)
{
    QStringList names;
    for (auto item : allCases<SettingsData>())
        names << iconName(item);
    for (auto item : allCases<RatePopup>())
        names << iconName(item);
    for (auto item : allCases<EditorTools>())
        names << iconName(item);
    for (auto item : allCases<BackgroundTools>())
        names << iconName(item);
    for (auto item : { Tabbar::templates, Tabbar::myproject })
        names << selectedIconName(item) << unselectedIconName(item);
    for (const QString& name : std::as_const(names))
        EXPECT_TRUE(Assets::hasImage(name)) << name.toStdString();
}

TEST(AppEnumsTest, UserDefaultsManagerIsTheStandardStore)
{
    EXPECT_EQ(&UserDefaultsManager::shared(), &UserDefaults::standard());
    UserDefaultsManager::shared().setBool(UserDefaultsManager::kOnBoard, true);
    EXPECT_TRUE(UserDefaults::standard().boolValue(QStringLiteral("onBoard")));
}
