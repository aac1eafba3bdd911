/*
 * Pure arithmetic for the search panel and the chip bar: case-insensitive filtering of
 * suggestions, and estimates of a name's width, of the chip rows, and of the two bar heights.
 */
#include "browse/filterchips.h"

QStringList FilterChips::filterSuggestions(const QStringList& suggestions, const QString& query)
{
    if (query.isEmpty())
        return suggestions;
    const QString needle = query.toLower();
    QStringList kept;
    for (const QString& name : suggestions) {
        // Duplicates in the input are kept as they are.
        if (name.toLower().contains(needle))
            kept.append(name);
    }
    return kept;
}

qreal FilterChips::nameWidth(const QString& rawName)
{
    // "ab" gives 16.
    return 8.0 * rawName.size();
}

int FilterChips::rowCount(
    const QStringList& names, qreal width, qreal leftInset, qreal rightInset, qreal spacing)
{
    int rows = 1;
    if (names.isEmpty())
        return rows;
    // The first row starts after the caption: with inset 10 and spacing 5, x is 65.
    qreal x = leftInset + spacing + kCaptionWidth + 5;
    for (const QString& name : names) {
        const qreal chip = 9.0 * name.size() + 5;
        // Width 300, insets 10 and 10: a ten-character chip (95) from x 275 needs 375 > 280, so it
        // wraps to a new row.
        if (width - leftInset - rightInset < x + chip + spacing) {
            ++rows;
            x = leftInset;
        }
        x += chip + spacing + 5;
    }
    return rows;
}

FilterChips::BarHeights FilterChips::barHeights(int rows, bool hasNames, bool expanded)
{
    if (!hasNames || !expanded)
        return {};
    // Two rows give 155 for the search bar and 140 for the chip bar.
    return { 40 * rows + 75, 40 * rows + 60 };
}
