#pragma once

#include "support/scriptedhttpserver.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

// A small sticker cloud on 127.0.0.1: every category's thumbnail and stickers as PNG pictures
// drawn here (stars, hearts, faces, flowers and more in the category's colour), served in the
// storage REST layout, with the storage endpoint, bucket "B" and user "U" pointed at it.
class StickerCloud
{
public:
    struct Entry
    {
        QString name;
        int total = 0;
    };

    StickerCloud();

    // Serves the pictures of these categories.
    void serve(const QList<Entry>& categories);
    // Stores a sticker catalogue text under "stickerJson".
    static void storeCatalog(const QByteArray& json);
    // The catalogue text of these categories, with "totalCatCount" unless it is left out.
    [[nodiscard]] static QByteArray catalogJson(
        const QList<Entry>& categories, std::optional<qint64> totalCount);

    // The raw object path part of a download URL, e.g. "stickers%2FCategories%2FArt%2F1.png".
    [[nodiscard]] static QByteArray stickerPath(const QString& category, int number);
    [[nodiscard]] static QByteArray thumbnailPath(const QString& category);
    [[nodiscard]] QString downloadUrl(const QByteArray& objectPath) const;

    // Picture number `variant` in the colour of the category's position.
    [[nodiscard]] static QImage drawSticker(int variant, const QColor& color, int side = 256);

    [[nodiscard]] ScriptedHttpServer& server() { return *m_server; }

private:
    std::unique_ptr<ScriptedHttpServer> m_server;
};
