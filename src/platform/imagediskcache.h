#pragma once

#include <QByteArray>
#include <QString>

// Downloaded image bytes kept in a folder, one file per URL named by the URL's SHA-256, so a
// URL never reaches a path. Whole files only (written through QSaveFile). Safe on any thread.
class ImageDiskCache
{
public:
    explicit ImageDiskCache(QString folder);

    [[nodiscard]] bool isEnabled() const { return !m_folder.isEmpty(); }
    // Empty when the URL has no stored bytes.
    [[nodiscard]] QByteArray read(const QString& urlKey) const;
    void write(const QString& urlKey, const QByteArray& bytes) const;
    void remove(const QString& urlKey) const;

private:
    [[nodiscard]] QString fileFor(const QString& urlKey) const;

    QString m_folder;
};
