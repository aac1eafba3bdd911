#include "platform/firebase/firebaseoptions.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QXmlStreamReader>

#include <optional>

namespace {
// The <dict> of a property list as text values; booleans become "true" / "false".
Expected<QHash<QString, QString>> readDictionary(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QHash<QString, QString> values;
    std::optional<QString> key;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            const auto name = reader.name();
            if (depth == 1 && name != QLatin1String("plist"))
                return Expected<QHash<QString, QString>>::failure(
                    QStringLiteral("the options file is not a property list"));
            if (depth == 2 && name != QLatin1String("dict"))
                return Expected<QHash<QString, QString>>::failure(
                    QStringLiteral("the options file holds no dictionary"));
            if (depth != 3)
                continue;
            if (name == QLatin1String("key")) {
                key = reader.readElementText();
                --depth;
            } else if (key && (name == QLatin1String("true") || name == QLatin1String("false"))) {
                values.insert(*key, name.toString());
                key.reset();
            } else if (key) {
                values.insert(
                    *key, reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
                key.reset();
                --depth;
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    if (reader.hasError())
        return Expected<QHash<QString, QString>>::failure(
            QStringLiteral("the options file is not valid XML: ") + reader.errorString());
    return values;
}

QMutex appMutex;
std::optional<FirebaseOptions> configured;
} // namespace

Expected<FirebaseOptions> FirebaseOptions::fromPlist(const QByteArray& xml)
{
    const auto dictionary = readDictionary(xml);
    if (!dictionary)
        return Expected<FirebaseOptions>::failure(dictionary.error());
    const QHash<QString, QString>& values = dictionary.value();
    for (const char* required : { "API_KEY", "PROJECT_ID", "GOOGLE_APP_ID" }) {
        if (values.value(QLatin1String(required)).isEmpty())
            return Expected<FirebaseOptions>::failure(
                QStringLiteral("the options file lacks %1").arg(QLatin1String(required)));
    }
    FirebaseOptions options;
    options.apiKey = values.value(QStringLiteral("API_KEY"));
    options.projectId = values.value(QStringLiteral("PROJECT_ID"));
    options.googleAppId = values.value(QStringLiteral("GOOGLE_APP_ID"));
    options.storageBucket = values.value(QStringLiteral("STORAGE_BUCKET"));
    options.gcmSenderId = values.value(QStringLiteral("GCM_SENDER_ID"));
    options.bundleId = values.value(QStringLiteral("BUNDLE_ID"));
    return options;
}

Expected<FirebaseOptions> FirebaseOptions::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Expected<FirebaseOptions>::failure(
            QStringLiteral("the options file cannot be read"));
    return fromPlist(file.readAll());
}

QString FirebaseOptions::projectNumberOrId() const
{
    return gcmSenderId.isEmpty() ? projectId : gcmSenderId;
}

void FirebaseApp::configure(const FirebaseOptions& options)
{
    QMutexLocker lock(&appMutex);
    configured = options;
}

FirebaseOptions FirebaseApp::options()
{
    QMutexLocker lock(&appMutex);
    return configured.value_or(FirebaseOptions {});
}

bool FirebaseApp::isConfigured()
{
    QMutexLocker lock(&appMutex);
    return configured.has_value();
}
