#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QString>

// The user's photo library on the desktop: a "Quillory" folder in the Pictures folder. Pictures
// are added as encoded files under fresh UUID names; nothing is ever read back or removed.
class PhotoLibrary
{
public:
    // `folder` is where the pictures go; tests give a folder of their own.
    explicit PhotoLibrary(QString folder);
    PhotoLibrary(const PhotoLibrary&) = delete;
    PhotoLibrary& operator=(const PhotoLibrary&) = delete;

    // Pictures/Quillory of the user.
    [[nodiscard]] static PhotoLibrary& shared();

    [[nodiscard]] const QString& folder() const { return m_folder; }
    // Adds one picture given as JPEG or PNG bytes ("jpg" or "png"); the path written.
    [[nodiscard]] Expected<QString> addPhoto(const QByteArray& encoded, const QString& extension);

private:
    QString m_folder;
};
