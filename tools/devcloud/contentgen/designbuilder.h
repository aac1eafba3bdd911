#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

// What a template category of the sample catalogue is made from (catalogue.json).
struct CategoryRecipe
{
    QString name;
    QString value;
    QString photoTheme;
    QList<QColor> palette; // dark, accent, light, highlight
    QString headlineFamily, headlineStyle;
    QString bodyFamily, bodyStyle;
    QString kicker;
    QList<QStringList> titles; // two lines per template
    QStringList badges;
};

// One picture that a design file names; it is stored as assets/<file>.
struct DesignAsset
{
    QString file;
    QImage image;
};

// A design file of a 1280 x 720 cover and the pictures it names.
struct Design
{
    QJsonObject json;
    QList<DesignAsset> assets;
};

inline constexpr int kDesignsPerCategory = 6;

// The largest font size, at most `size`, at which the text in that font fits its box on one
// line.
using TextFit = std::function<double(
    const QString& family, const QString& style, const QString& text, QSizeF box, double size)>;

// The design of template `index` (0-based) of a category: one of six cover layouts, filled with
// the category's palette, fonts, titles and pictures. Every text is sized by `fit`, so a long
// title is set smaller instead of being cut.
[[nodiscard]] Design buildDesign(const CategoryRecipe& recipe, int index, const TextFit& fit);
