#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class Window;

// Draws a design file the way the editor opens it: the app's own editor screen builds its
// canvas from the design (pictures from the asset files, texts in the registered fonts) in an
// offscreen window of the phone's size, and its export render, scaled to the thumbnail's size,
// is the picture. So a thumbnail shows exactly what the editor shows.
class EditorCover
{
public:
    // Registers the font files with the app's font registry, as a template download does.
    explicit EditorCover(const QStringList& fontFiles);
    ~EditorCover();
    EditorCover(const EditorCover&) = delete;
    EditorCover& operator=(const EditorCover&) = delete;

    // The cover of a design; `assets` maps the file part of every picture the design names to
    // the picture. A null image, with `error` set, when the editor could not build it.
    [[nodiscard]] QImage render(const QJsonObject& design,
        const QHash<QString, QImage>& assets,
        QSize size,
        QString* error);

private:
    std::unique_ptr<Window> m_window;
    int m_covers = 0;
};
