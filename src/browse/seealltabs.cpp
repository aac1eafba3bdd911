/*
 * Turns categories or featured entries into name-and-total tabs, finds a tab by name with a linear
 * search, and turns a named tab's total into the number of templates the grid lists.
 */
#include "browse/seealltabs.h"

#include "browse/catalogrows.h"

namespace {
// Entry needs name and total members; Category and FeaturedCategory both supply them.
template<typename Entry>
QList<SeeAllTab> tabsOf(const QList<Entry>& entries)
{
    QList<SeeAllTab> tabs;
    for (const Entry& entry : entries)
        tabs.append({ entry.name, entry.total });
    return tabs;
}
} // namespace

QList<SeeAllTab> SeeAllTabs::fromCategories(const QList<Category>& categories)
{
    return tabsOf(categories);
}

QList<SeeAllTab> SeeAllTabs::fromFeatured(const QList<FeaturedCategory>& featured)
{
    return tabsOf(featured);
}

int SeeAllTabs::indexOf(const QList<SeeAllTab>& tabs, const QString& name)
{
    for (int index = 0; index < tabs.size(); ++index) {
        if (tabs.at(index).name == name)
            return index;
    }
    return -1;
}

int SeeAllTabs::templateCount(const QList<SeeAllTab>& tabs, const QString& name)
{
    const int index = indexOf(tabs, name);
    // An unknown name yields 0 without calling CatalogRows.
    return index < 0 ? 0 : CatalogRows::listedTemplateCount(tabs.at(index).total);
}
