#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>

// Sizes the texts of the sample designs: a title is set in the largest size that fits its box
// on one line, measured as the canvas lays text out, in the font files the cloud serves.
class TextFitter
{
public:
    // Font files by "Family/Style", registered with the process on first use.
    explicit TextFitter(QHash<QString, QString> fontFiles);

    // The largest size, at most `size` and in steps of 2 points, at which the text fits the box
    // on one line.
    [[nodiscard]] double fittingSize(const QString& family,
        const QString& style,
        const QString& text,
        QSizeF box,
        double size) const;

private:
    [[nodiscard]] QFont fontOf(const QString& family, const QString& style, double size) const;
    [[nodiscard]] QString familyOf(const QString& family, const QString& style) const;

    QHash<QString, QString> m_fontFiles;
    mutable QHash<QString, QString> m_registered; // "Family/Style" -> family Qt knows it by
};
