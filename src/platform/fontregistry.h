#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

// Fonts by PostScript name, the way the design files and drafts name them. The installed fonts
// come from fontconfig; fonts downloaded at run time are registered for this process only and
// must be registered again after every launch. Safe to use from several threads.
class FontRegistry
{
public:
    enum class NameError {
        Unreadable, // the file cannot be read
        NotAFont, // FreeType cannot open the data as a font face
        NoPostScriptName, // a font, but its name table has no PostScript name
    };

    // One face known to the registry.
    struct Face
    {
        QString postScriptName;
        QString family;
        QString style;
        QString filePath;
        int weight = 400; // OpenType scale, as QFont::Weight
        bool italic = false;
    };

    FontRegistry() = default;
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    [[nodiscard]] static FontRegistry& shared();

    // The PostScript name of the first face of a font, read from its name table.
    [[nodiscard]] static Expected<QString, NameError> postScriptName(const QByteArray& fontData);
    [[nodiscard]] static Expected<QString, NameError> postScriptNameOfFile(const QString& path);

    // Makes every face of the file available to this process; the error text says why not.
    [[nodiscard]] Status registerFontFile(const QString& path);

    // A font of that PostScript name at the given size, or nothing when no such face exists.
    [[nodiscard]] std::optional<QFont> font(const QString& postScriptName, qreal pointSize) const;
    [[nodiscard]] bool isAvailable(const QString& postScriptName) const;
    // How many faces this process has registered: it only grows, so a cache of look-ups can
    // tell that a font it did not find may be there now.
    [[nodiscard]] qsizetype registeredFaceCount() const;

    // Installed and registered families, in the order fontconfig lists them, registered
    // families that fontconfig does not know at the end.
    [[nodiscard]] QStringList familyNames() const;
    // The PostScript names of the faces of one family, each once.
    [[nodiscard]] QStringList fontNames(const QString& family) const;

private:
    [[nodiscard]] QList<Face> allFaces() const;
    [[nodiscard]] std::optional<Face> face(const QString& postScriptName) const;

    mutable QMutex m_mutex;
    QList<Face> m_registered;
};
