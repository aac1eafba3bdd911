#pragma once

#include <QString>
#include <QStringList>

// The search panel's query and the chip bar's arithmetic.
namespace FilterChips {
// The suggestions whose lower-cased raw name contains the lower-cased query, in order; all of
// them for an empty query.
[[nodiscard]] QStringList filterSuggestions(const QStringList& suggestions, const QString& query);

// The chip list's first item is a caption; the chips follow.
inline constexpr qreal kCaptionWidth = 45;
inline constexpr qreal kChipHeight = 40;
// A chip's or a popular name's width: 8 points per character of the raw name.
[[nodiscard]] qreal nameWidth(const QString& rawName);

// An estimate of how many rows of chips a bar of that width needs (at least 1): the caption,
// then 9 points per character plus 5 for each name, wrapping when the next would not fit.
[[nodiscard]] int rowCount(
    const QStringList& names, qreal width, qreal leftInset, qreal rightInset, qreal spacing);

struct BarHeights
{
    int searchBar = 50;
    int chipBar = 0;
};
// The search bar's and the chip bar's heights for r rows: 50 and 0 when collapsed or without
// names, 40 r + 75 and 40 r + 60 when expanded.
[[nodiscard]] BarHeights barHeights(int rows, bool hasNames, bool expanded);
} // namespace FilterChips
