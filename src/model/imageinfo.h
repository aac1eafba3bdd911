#pragma once

#include <QString>
#include <QUrl>

// One image layer of a template, in template coordinates. `imageSrc` always holds a URL; the
// empty file URL (FirebaseManager::emptyFileURL()) means there is no picture.
struct ImageInfo
{
    QString type; // the producer's layer kind: the design file's type, "Image" or "image"
    float imageX = 0;
    float imageY = 0;
    float imageWidth = 0;
    float imageHeight = 0;
    QUrl imageSrc;

    friend bool operator==(const ImageInfo&, const ImageInfo&) = default;
};
