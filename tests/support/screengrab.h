#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// Screens grabbed for looking at them by eye go as <name>.png into the folder named by
// QUILLORY_GRAB_DIR; without that variable nothing is written.
inline void saveGrab(const QPixmap& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLORY_GRAB_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Grabs what the widget shows only when the grab is asked for.
inline void saveGrabIfAsked(QWidget* widget, const QString& name)
{
    if (qEnvironmentVariableIsEmpty("QUILLORY_GRAB_DIR") || !widget)
        return;
    saveGrab(widget->grab(), name);
}

// What the widget shows, which must be a picture; saved when the grab is asked for.
inline void grabScreen(QWidget* widget, const QString& name)
{
    const QPixmap picture = widget->grab();
    EXPECT_FALSE(picture.isNull());
    saveGrab(picture, name);
}
