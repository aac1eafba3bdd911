#pragma once

#include <QMap>
#include <QMutex>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// A key-value store kept in an INI file, safe to use from several threads. An absent key is
// told apart from an empty value. `standard()` is the app's user defaults in the data folder.
//
// Reads are served from a copy of the values in memory under a lock held only to look a value
// up, so a read on the interface thread never waits while another thread rewrites the file.
// Each write changes the copy, then brings the file up to it and syncs it before it returns;
// the file writes take a lock of their own, one at a time, and the file is replaced whole.
class UserDefaults
{
public:
    explicit UserDefaults(const QString& filePath);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    [[nodiscard]] static UserDefaults& standard();
    // Tests only: points the standard store at the current data folder, dropping what it held.
    static void resetStandardForTests();
    // Tests only: reads and writes another file from now on.
    void reopenForTests(const QString& filePath);

    [[nodiscard]] bool contains(const QString& key) const;
    [[nodiscard]] std::optional<QString> string(const QString& key) const;
    [[nodiscard]] bool boolValue(const QString& key) const; // false when absent
    [[nodiscard]] int integer(const QString& key) const; // 0 when absent or not a number
    [[nodiscard]] double doubleValue(const QString& key) const;

    void setString(const QString& key, const QString& value);
    void setBool(const QString& key, bool value);
    void setInteger(const QString& key, int value);
    void setDouble(const QString& key, double value);
    void remove(const QString& key);
    void synchronize();

    [[nodiscard]] QString filePath() const;

private:
    void reopen(const QString& filePath);
    void setValue(const QString& key, const QString& text);
    // Writes the values under `key` (the key and the group it names) to the file as the copy
    // holds them now, so that the file never goes back to a value older than the copy's.
    void writeThrough(const QString& key);

    mutable QMutex m_valuesMutex; // guards m_values and m_filePath; never held while writing
    QMap<QString, QString> m_values;
    QString m_filePath;
    QMutex m_fileMutex; // guards m_settings; taken before m_valuesMutex, never after it
    std::unique_ptr<QSettings> m_settings;
};
