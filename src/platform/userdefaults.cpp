#include "platform/userdefaults.h"

#include "platform/apppaths.h"
#include "platform/damagedfile.h"
#include "platform/log.h"
#include "platform/utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {
// Values are written as text so that an empty string stays an empty string, and so that the
// file reads the same whichever setter wrote a key.
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// The settings of the file, read once; nothing when it was damaged. The file is text we wrote:
// bytes that are no UTF-8 text, or that the INI reader refuses, mean damage.
std::unique_ptr<QSettings> openUndamaged(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0') || !Utf8::decodeStrict(bytes))
        return nullptr;
    auto settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    if (settings->status() == QSettings::FormatError)
        return nullptr;
    return settings;
}

// The keys that `key` names, as the settings read a key: itself and the keys of the group it
// names; every key for no key.
QStringList keysUnder(const QMap<QString, QString>& values, const QString& key)
{
    if (key.isEmpty())
        return values.keys();
    QStringList keys;
    if (values.contains(key))
        keys.append(key);
    const QString group = key + QLatin1Char('/');
    for (auto it = values.lowerBound(group); it != values.cend() && it.key().startsWith(group);
         ++it)
        keys.append(it.key());
    return keys;
}

// Every write syncs at once under the file's lock, from whichever thread writes. The settings
// object would otherwise also sync itself later from an event on the thread that made it, outside
// the lock; with no thread of its own, that event is never delivered.
std::unique_ptr<QSettings> withoutThread(std::unique_ptr<QSettings> settings)
{
    settings->moveToThread(nullptr);
    return settings;
}
} // namespace

UserDefaults::UserDefaults(const QString& filePath)
{
    reopen(filePath);
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* const instance = new UserDefaults(AppPaths::userDefaultsFile());
    return *instance;
}

void UserDefaults::resetStandardForTests()
{
    standard().reopen(AppPaths::userDefaultsFile());
}

void UserDefaults::reopenForTests(const QString& filePath)
{
    reopen(filePath);
}

void UserDefaults::reopen(const QString& filePath)
{
    QMutexLocker file(&m_fileMutex);
    if (m_settings)
        m_settings->sync();
    AppPaths::ensurePrivateFolder(QFileInfo(filePath).absolutePath());
    if (std::unique_ptr<QSettings> settings = openUndamaged(filePath)) {
        m_settings = withoutThread(std::move(settings));
    } else {
        // A file that does not read would be overwritten by the next write: keep it aside.
        const std::optional<QString> copy = keepDamagedCopy(filePath);
        logLine(QStringLiteral("The settings file %1 could not be read; ").arg(filePath)
            + (copy ? QStringLiteral("it was kept as %1.").arg(*copy)
                    : QStringLiteral("it could not be kept aside.")));
        m_settings = withoutThread(std::make_unique<QSettings>(filePath, QSettings::IniFormat));
    }
    QMap<QString, QString> values;
    for (const QString& key : m_settings->allKeys())
        values.insert(key, m_settings->value(key).toString());
    QMutexLocker lock(&m_valuesMutex);
    m_values = std::move(values);
    m_filePath = m_settings->fileName();
}

bool UserDefaults::contains(const QString& key) const
{
    QMutexLocker lock(&m_valuesMutex);
    return m_values.contains(key);
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    QMutexLocker lock(&m_valuesMutex);
    const auto found = m_values.constFind(key);
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

bool UserDefaults::boolValue(const QString& key) const
{
    const std::optional<QString> text = string(key);
    if (!text)
        return false;
    if (*text == kTrue)
        return true;
    bool isNumber = false;
    const int number = text->toInt(&isNumber);
    return isNumber && number != 0;
}

int UserDefaults::integer(const QString& key) const
{
    const std::optional<QString> text = string(key);
    if (!text)
        return 0;
    if (*text == kTrue)
        return 1;
    return text->toInt();
}

double UserDefaults::doubleValue(const QString& key) const
{
    const std::optional<QString> text = string(key);
    return text ? text->toDouble() : 0.0;
}

void UserDefaults::setValue(const QString& key, const QString& text)
{
    {
        QMutexLocker lock(&m_valuesMutex);
        m_values.insert(key, text);
    }
    writeThrough(key);
}

void UserDefaults::writeThrough(const QString& key)
{
    QMutexLocker file(&m_fileMutex);
    QMap<QString, QString> current;
    {
        QMutexLocker lock(&m_valuesMutex);
        for (const QString& name : keysUnder(m_values, key))
            current.insert(name, m_values.value(name));
    }
    // As the settings remove a key: with the group it names, and everything for no key.
    m_settings->remove(key);
    for (auto it = current.cbegin(); it != current.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    m_settings->sync();
    AppPaths::makeOwnerOnly(m_settings->fileName());
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    setValue(key, value);
}

void UserDefaults::setBool(const QString& key, bool value)
{
    setValue(key, value ? kTrue : kFalse);
}

void UserDefaults::setInteger(const QString& key, int value)
{
    setValue(key, QString::number(value));
}

void UserDefaults::setDouble(const QString& key, double value)
{
    setValue(key, QString::number(value, 'g', 17));
}

void UserDefaults::remove(const QString& key)
{
    {
        QMutexLocker lock(&m_valuesMutex);
        for (const QString& name : keysUnder(m_values, key))
            m_values.remove(name);
    }
    writeThrough(key);
}

void UserDefaults::synchronize()
{
    QMutexLocker file(&m_fileMutex);
    m_settings->sync();
}

QString UserDefaults::filePath() const
{
    QMutexLocker lock(&m_valuesMutex);
    return m_filePath;
}
