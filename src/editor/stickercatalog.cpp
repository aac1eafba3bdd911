#include "editor/stickercatalog.h"

#include <QTextBoundaryFinder>

#include <algorithm>

int StickerCatalog::clampedCount(qint64 count)
{
    return static_cast<int>(std::clamp<qint64>(count, 0, kMaximumCount));
}

int StickerCatalog::categoryCount(const std::optional<ToolsData>& catalog)
{
    if (!catalog)
        return 0;
    return std::min(clampedCount(catalog->totalCount), clampedCount(catalog->allCategory.size()));
}

int StickerCatalog::stickerCount(const std::optional<Category>& category)
{
    return category ? clampedCount(category->total) : 0;
}

QList<Category> StickerCatalog::filterCategories(
    const std::optional<ToolsData>& catalog, const QString& text)
{
    if (!catalog)
        return {};
    const QString wanted = text.toLower();
    QList<Category> found;
    for (const Category& category : catalog->allCategory) {
        if (found.size() == kMaximumCount)
            break;
        if (wanted.isEmpty() || category.name.toLower().contains(wanted))
            found.append(category);
    }
    return found;
}

std::optional<int> StickerCatalog::indexOfCategory(
    const std::optional<ToolsData>& catalog, const QString& name)
{
    if (!catalog)
        return std::nullopt;
    for (qsizetype i = 0; i < catalog->allCategory.size(); ++i) {
        if (catalog->allCategory.at(i).name == name)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

int StickerCatalog::tabWidth(const QString& name)
{
    // Characters as a reader counts them: an accented letter or an emoji is one.
    int characters = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    while (finder.toNextBoundary() != -1)
        ++characters;
    return std::min(characters, kMaximumCount) * 8 + 8;
}
