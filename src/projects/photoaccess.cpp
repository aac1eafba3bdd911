/*
 * Builds the desktop's photo access request. The answer comes later on the main queue and is
 * dropped once the context object is destroyed. It is authorized when the pictures folder is
 * writable or missing, and denied otherwise.
 */
#include "projects/photoaccess.h"

#include "platform/mainqueue.h"

#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

PhotoAccessRequest desktopPhotoAccessRequest()
{
    return [](QObject* context, std::function<void(PhotoAccessStatus)> done) {
        MainQueue::async([context = QPointer<QObject>(context), done = std::move(done)] {
            if (!context)
                return;
            const QFileInfo pictures(
                QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
            const bool writable = !pictures.exists() || pictures.isWritable();
            done(writable ? PhotoAccessStatus::authorized : PhotoAccessStatus::denied);
        });
    };
}
