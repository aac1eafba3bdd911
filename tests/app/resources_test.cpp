// Every localisation key and asset name that the code names must exist: a missing text shows
// a raw key to the user, and a missing image stops the app.
#include "model/appenums.h"
#include "platform/assets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {
const QString kSourceDir = QStringLiteral(QUILLORY_SOURCE_DIR);

QStringList sourceTexts()
{
    QStringList texts;
    QDirIterator it(kSourceDir + QStringLiteral("/src"),
        { QStringLiteral("*.cpp"), QStringLiteral("*.h") },
        QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll());
    }
    return texts;
}

QSet<QString> namesCalledWith(const QString& function)
{
    const QRegularExpression pattern(QRegularExpression::escape(function)
        + QStringLiteral(R"re(\(\s*QStringLiteral\("([^"]+)"\))re"));
    QSet<QString> names;
    for (const QString& text : sourceTexts()) {
        auto matches = pattern.globalMatch(text);
        while (matches.hasNext())
            names.insert(matches.next().captured(1));
    }
    return names;
}

QHash<QString, QString> translations(const QString& file)
{
    QHash<QString, QString> table;
    QFile input(file);
    EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&input);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("message"))
            id = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == QStringLiteral("translation"))
            table.insert(id, xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << file.toStdString();
    return table;
}

template<typename Enum>
void addRawValues(QSet<QString>& keys)
{
    for (Enum item : allCases<Enum>())
        keys.insert(rawValue(item));
}

QSet<QString> keysTheCodeLooksUp()
{
    QSet<QString> keys = namesCalledWith(QStringLiteral("localized"));
    keys.unite(namesCalledWith(QStringLiteral("Localizer::shared().string")));
    addRawValues<Tabbar>(keys);
    addRawValues<MyProjectSegment>(keys);
    addRawValues<SettingsData>(keys);
    addRawValues<RatePopup>(keys);
    addRawValues<EditorTools>(keys);
    addRawValues<BackgroundTools>(keys);
    return keys;
}
} // namespace

TEST(ResourcesTest, EveryKeyHasATextInEveryLanguage)
{
    const QSet<QString> keys = keysTheCodeLooksUp();
    const QDir folder(kSourceDir + QStringLiteral("/resources/translations"));
    const QStringList files = folder.entryList({ QStringLiteral("quillory_*.ts") });
    ASSERT_EQ(files.size(), 17);
    for (const QString& file : files) {
        const QHash<QString, QString> table = translations(folder.filePath(file));
        for (const QString& key : keys)
            EXPECT_FALSE(table.value(key).trimmed().isEmpty())
                << file.toStdString() << " lacks " << key.toStdString();
    }
}

TEST(ResourcesTest, EveryLanguageHasTheSameKeys)
{
    const QDir folder(kSourceDir + QStringLiteral("/resources/translations"));
    const QStringList files = folder.entryList({ QStringLiteral("quillory_*.ts") });
    ASSERT_FALSE(files.isEmpty());
    const QStringList reference = translations(folder.filePath(files.first())).keys();
    const QSet<QString> expected(reference.begin(), reference.end());
    for (const QString& file : files) {
        const QStringList keys = translations(folder.filePath(file)).keys();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expected) << file.toStdString();
    }
}

TEST(ResourcesTest, EveryNamedAssetExists)
{
    for (const QString& function :
        { QStringLiteral("Assets::image"), QStringLiteral("Assets::icon") })
        for (const QString& name : namesCalledWith(function))
            EXPECT_TRUE(Assets::hasImage(name)) << name.toStdString();
    for (const QString& name : namesCalledWith(QStringLiteral("Assets::color")))
        EXPECT_TRUE(Assets::hasColor(name)) << name.toStdString();
}
