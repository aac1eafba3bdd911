#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QSizeF>
#include <QString>

// Draws a design file the way the canvas shows it (pictures back to front, then the texts) with
// the app's own view tree and painter, so a thumbnail always shows its template.
class CoverRenderer
{
public:
    // Font files by "Family/Style", registered with the process on first use.
    explicit CoverRenderer(QHash<QString, QString> fontFiles);

    // The largest size, at most `size` and in steps of 2 points, at which the text fits the box
    // on one line as the canvas sets it.
    [[nodiscard]] double fittingSize(const QString& family,
        const QString& style,
        const QString& text,
        QSizeF box,
        double size) const;

    // `assets` maps the file part of every picture the design names to the picture.
    [[nodiscard]] QImage render(
        const QJsonObject& design, const QHash<QString, QImage>& assets, double scale) const;

private:
    [[nodiscard]] QFont fontOf(const QString& family, const QString& style, double size) const;
    [[nodiscard]] QString familyOf(const QString& family, const QString& style) const;

    QHash<QString, QString> m_fontFiles;
    mutable QHash<QString, QString> m_registered; // "Family/Style" -> family Qt knows it by
};
