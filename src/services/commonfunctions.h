#pragma once

#include "platform/view/textalignment.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

struct TemplateSelection;
class View;

// The small services that several screens share. One process-wide instance without state; the
// operations are grouped by topic, each group in a source file of its own.
class CommonFunctions
{
public:
    CommonFunctions(const CommonFunctions&) = delete;
    CommonFunctions& operator=(const CommonFunctions&) = delete;

    [[nodiscard]] static CommonFunctions& shared();

    // --- Alignment names, fonts and the documents folder (commonfunctions_files.cpp) ---

    // "LEFT", "CENTER", "RIGHT" and "JUSTIFIED" in any case; anything else is natural.
    [[nodiscard]] TextAlignment textAlignment(const QString& name) const;
    // The design file of the selected template, as strict UTF-8 text. Any thread.
    [[nodiscard]] std::optional<QString> readLocalTemplateJSON() const;
    // The same for a selection the caller has already read.
    [[nodiscard]] std::optional<QString> readLocalTemplateJSON(
        const std::optional<TemplateSelection>& selected) const;
    // The PostScript name of every installed and registered face, in code point order.
    [[nodiscard]] QStringList allFontNames() const;
    // The pictures and PDFs directly in documents/<folder>, newest first.
    [[nodiscard]] QList<QUrl> fetchSavedFiles(const QString& folderName) const;
    // Removes one entry of the documents folder; a symbolic link is removed, never followed.
    void deleteFile(const QUrl& url) const;
    // Removes documents/<folder> with everything in it.
    void deleteFolder(const QString& folderName) const;

    // Newest first by date; an entry without a date is the oldest, and entries of equal date
    // keep their order.
    [[nodiscard]] static QList<QUrl> sortedNewestFirst(
        const QList<std::pair<QUrl, std::optional<QDateTime>>>& entries);

    // --- Rendering and the toast function (commonfunctions_rendering.cpp); main thread ---

    // The failure toast on the top-most screen: the localised text of the key next to the
    // icon (a null image leaves the icon space empty). Without a screen nothing is seen.
    void showToast(const QImage& icon, const QString& messageKey) const;
    // An image of `size` points at the screen's scale, filled with the colour.
    [[nodiscard]] QImage solidColorImage(const QColor& color, QSizeF size) const;
    // The view tree drawn into the view's bounds at the screen's scale, on a transparent
    // image, after pending layout; transient views (handles, guides, menus) are left out.
    [[nodiscard]] QImage snapshotImage(View& view) const;
    // The same as snapshotImage; clearFirst clears the image before drawing (it always starts
    // transparent).
    [[nodiscard]] QImage renderImage(View& view, bool clearFirst) const;

private:
    CommonFunctions() = default;
};
