#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// Saves what the widget shows as <name>.png into the folder named by QUILLORY_GRAB_DIR, for
// looking at a screen by eye; without that variable nothing is written.
inline void saveGrabIfAsked(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLORY_GRAB_DIR");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// What the widget shows, which must be a picture; saved as `fileName` into the folder named by
// QUILLORY_GRAB_DIR when that is set.
inline void grabScreen(QWidget* widget, const QString& fileName)
{
    const QPixmap picture = widget->grab();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("QUILLORY_GRAB_DIR");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(fileName));
}
