#pragma once

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QString>

// Draws a design file the way the canvas shows it (pictures back to front, then the texts) with
// the app's own view tree and painter, so a thumbnail always shows its template.
class CoverRenderer
{
public:
    // Font files by "Family/Style", registered with the process on first use.
    explicit CoverRenderer(QHash<QString, QString> fontFiles);

    // `assets` maps the file part of every picture the design names to the picture.
    [[nodiscard]] QImage render(
        const QJsonObject& design, const QHash<QString, QImage>& assets, double scale) const;

private:
    [[nodiscard]] QString familyOf(const QString& family, const QString& style) const;

    QHash<QString, QString> m_fontFiles;
    mutable QHash<QString, QString> m_registered; // "Family/Style" -> family Qt knows it by
};
