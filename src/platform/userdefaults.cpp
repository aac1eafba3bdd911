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

// Every write syncs at once under the lock, from whichever thread writes. The settings object
// would otherwise also sync itself later from an event on the thread that made it, outside the
// lock; with no thread of its own, that event is never delivered.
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
    QMutexLocker lock(&m_mutex);
    if (m_settings)
        m_settings->sync();
    AppPaths::ensurePrivateFolder(QFileInfo(filePath).absolutePath());
    if (std::unique_ptr<QSettings> settings = openUndamaged(filePath)) {
        m_settings = withoutThread(std::move(settings));
        return;
    }
    // A file that does not read would be overwritten by the next write: keep it aside.
    const std::optional<QString> copy = keepDamagedCopy(filePath);
    logLine(QStringLiteral("The settings file %1 could not be read; ").arg(filePath)
        + (copy ? QStringLiteral("it was kept as %1.").arg(*copy)
                : QStringLiteral("it could not be kept aside.")));
    m_settings = withoutThread(std::make_unique<QSettings>(filePath, QSettings::IniFormat));
}

bool UserDefaults::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings->contains(key))
        return std::nullopt;
    return m_settings->value(key).toString();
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
    QMutexLocker lock(&m_mutex);
    m_settings->setValue(key, text);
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
    QMutexLocker lock(&m_mutex);
    m_settings->remove(key);
    m_settings->sync();
}

void UserDefaults::synchronize()
{
    QMutexLocker lock(&m_mutex);
    m_settings->sync();
}

QString UserDefaults::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->fileName();
}
