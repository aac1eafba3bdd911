/*
 * Serves drawn background pictures over a local scripted HTTP server and points the app's storage
 * settings at it, so background requests made during tests are answered on the machine. The
 * constructor writes the storage endpoint, the bucket id and a user id into the shared settings. A
 * test then calls serveFolder for each folder it needs, before the sheet asks for any item.
 * serveFolder routes one GET for each item number. Each item's picture is drawn in code on the
 * spot, PNG-encoded and sent with an image content type. objectPath builds the same request path
 * that the tests compare the app's URLs against.
 */
#pragma once

#include "model/userdefaultsmanager.h"
#include "platform/appsettings.h"
#include "platform/firebase/firebaseendpoints.h"
#include "support/scriptedhttpserver.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

// A local stand-in for the cloud's background folders: the scripted server answers each
// background object path with a picture drawn here, and the app's settings point the storage
// endpoint and bucket at it.
class BackgroundCatalogServer
{
public:
    static inline const QByteArray kBucket = "test-bucket";

    BackgroundCatalogServer()
    {
        // The trailing slash is added to the base URL here. The object paths begin with "/v0/b/",
        // so the app joins the two itself when it builds its URLs.
        AppSettings::store().setString(FirebaseEndpoints::kStorageKey, server.baseUrl() + '/');
        UserDefaultsManager::shared().setString(
            UserDefaultsManager::kBucketIds, QString::fromLatin1(kBucket));
        // The user id "U" reappears in the app's download URLs as "token=U", and the sheet tests
        // check for it there.
        UserDefaultsManager::shared().setString(UserDefaultsManager::kUserUID, QStringLiteral("U"));
    }

    // Serves items 1 ... count of a folder.
    void serveFolder(const QString& folder, int count)
    {
        // Items are numbered from 1. A count of 0 or less routes nothing, so the sheet's requests
        // for that folder go unanswered.
        for (int n = 1; n <= count; ++n)
            server.route("GET", objectPath(folder, n), png(picture(folder, n)));
    }

    [[nodiscard]] static QByteArray objectPath(const QString& folder, int n)
    {
        // Spaces and slashes in the whole name are escaped into one path segment. For example,
        // folder "Blur Bg" with n 3 gives "background/Blur Bg/3.png", which becomes
        // "/v0/b/test-bucket/o/background%2FBlur%20Bg%2F3.png".
        QString name = QStringLiteral("background/%1/%2.png").arg(folder).arg(n);
        name.replace(QLatin1Char(' '), QStringLiteral("%20"));
        name.replace(QLatin1Char('/'), QStringLiteral("%2F"));
        return "/v0/b/" + kBucket + "/o/" + name.toUtf8();
    }

    ScriptedHttpServer server;

private:
    // The image is encoded into an in-memory buffer, and the response carries those bytes with an
    // image/png content type.
    static ScriptedResponse png(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        ScriptedResponse response;
        response.headers = { { "Content-Type", "image/png" } };
        response.body = bytes;
        return response;
    }

    // Pictures that look like the folder's kind: soft gradients, blurred blobs, paper grain,
    // washes of colour, and checkerboards for the transparent backgrounds.
    static QImage picture(const QString& folder, int n)
    {
        // Each picture is a 160 by 160 square on white. Only the branch chosen by the exact folder
        // name decides what gets drawn over it.
        QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The two colours shift with the item number, so neighbouring items differ. For n 1 the
        // hues are 37 and 177; for n 10 they are 10 and 150, because of the modulo 360.
        const QColor a = QColor::fromHsv((n * 37) % 360, 170, 245);
        const QColor b = QColor::fromHsv((n * 37 + 140) % 360, 200, 220);
        if (folder == QLatin1String("Transparent")) {
            // A checkerboard of 20-pixel squares: (x+y)/20 is odd on every other square, so the
            // square at x 20, y 0 is grey and the one at 0, 0 is white.
            for (int y = 0; y < 160; y += 20)
                for (int x = 0; x < 160; x += 20)
                    painter.fillRect(
                        x, y, 20, 20, ((x + y) / 20) % 2 ? QColor(0xDD, 0xDD, 0xE3) : Qt::white);
        } else if (folder == QLatin1String("Blur Bg")) {
            painter.fillRect(image.rect(), b.lighter(130));
            for (int i = 0; i < 3; ++i) {
                // Three radial blobs of radius 70 sit at x 40, 80 and 120. Their heights move with
                // the item number, and each blob fades to full transparency at its rim.
                QRadialGradient blob(QPointF(40 + 40 * i, 60 + 30 * ((i + n) % 3)), 70);
                QColor c = i % 2 ? a : b;
                blob.setColorAt(0, c);
                c.setAlpha(0);
                blob.setColorAt(1, c);
                painter.fillRect(image.rect(), blob);
            }
        } else if (folder == QLatin1String("Texture")) {
            painter.fillRect(image.rect(), a.lighter(150));
            painter.setPen(QPen(b.darker(110), 1));
            // Diagonal lines across the square, spaced 6 to 9 pixels apart depending on n % 4.
            // Starting at -160 lets the lines cover the lower-left corner too.
            for (int i = -160; i < 160; i += 6 + n % 4)
                painter.drawLine(i, 0, i + 160, 160);
        } else if (folder == QLatin1String("Water Color")) {
            painter.fillRect(image.rect(), QColor(0xFB, 0xF8, 0xF2));
            for (int i = 0; i < 4; ++i) {
                QColor c = i % 2 ? a : b;
                c.setAlpha(90);
                painter.setBrush(c);
                painter.setPen(Qt::NoPen);
                // Four translucent ellipses sit at x 30, 65, 100 and 135, their heights swayed by
                // the sine of n+i.
                painter.drawEllipse(QPointF(30 + 35 * i, 80 + 25 * std::sin(n + i)), 48, 38);
            }
        } else {
            // Every other folder name, including "Gradient" and any name with different letter
            // case, gets a diagonal two-colour gradient.
            QLinearGradient gradient(0, 0, 160, 160);
            gradient.setColorAt(0, a);
            gradient.setColorAt(1, b);
            painter.fillRect(image.rect(), gradient);
        }
        return image;
    }
};
