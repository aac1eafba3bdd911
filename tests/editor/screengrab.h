#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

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
