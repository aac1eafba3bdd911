/*
 * Checks the pure helpers behind the home screen's rows and search bar. CatalogRows takes an
 * optional catalogue and a name filter and decides which rows show, and it leaves out names that
 * are not one plain path component. FilterChips matches search suggestions against a query and
 * turns chip texts into a row count and bar heights. Each parameterized suite names its cases
 * through the generator lambda, so a failure reports the case, such as CaseMatters, instead of an
 * index.
 */
#include "browse/catalogrows.h"
#include "browse/filterchips.h"
#include "browsetestsupport.h"

namespace {
// Reduces categories to their names so comparisons ignore value and total, which catalogOf derives
// from the name anyway.
QStringList namesOf(const QList<Category>& categories)
{
    QStringList names;
    for (const Category& category : categories)
        names << category.name;
    return names;
}

struct VisibleCase
{
    const char* name;
    bool hasCatalog;
    QStringList filter;
    QStringList expected;
};

class VisibleCategoriesTest : public ::testing::TestWithParam<VisibleCase>
{ };

// Bold has zero templates yet appears in two expected results, so whether a row shows depends only
// on the filter, not on the template count.
TEST_P(VisibleCategoriesTest, FollowsTheFilterInCatalogueOrder)
{
    const VisibleCase& c = GetParam();
    std::optional<ThumbnailData> catalog;
    if (c.hasCatalog)
        catalog = catalogOf({ { "Abstract", 3 }, { "Bold", 0 }, { "Cinema", 5 } });
    EXPECT_EQ(namesOf(CatalogRows::visibleCategories(catalog, c.filter)), c.expected);
}

// Filter names match exactly and case-sensitively, the result keeps catalogue order and never
// repeats a row: the filter Cinema, Abstract yields Abstract, Cinema. With no catalogue nothing
// shows, even for an empty filter.
INSTANTIATE_TEST_SUITE_P(Home,
    VisibleCategoriesTest,
    ::testing::Values(
        VisibleCase { "EmptyFilterShowsEvery", true, {}, { "Abstract", "Bold", "Cinema" } },
        VisibleCase {
            "SeveralKeepCatalogueOrder", true, { "Cinema", "Abstract" }, { "Abstract", "Cinema" } },
        VisibleCase { "UnknownNameShowsNone", true, { "Nature" }, {} },
        VisibleCase { "CaseMatters", true, { "abstract" }, {} },
        VisibleCase { "DuplicateGivesOneRow", true, { "Bold", "Bold" }, { "Bold" } },
        VisibleCase { "NoCatalogueShowsNone", false, {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// Category names end up in object paths and document paths: a name that is not one plain path
// component is never offered anywhere.
TEST(CatalogRowsTest, NamesThatAreNotOnePlainComponentAreNotShown)
{
    // One catalogue goes through every listing: slashes, a backslash, a dot-dot component, an
    // empty name and a tab each remove the entry, while the space in Travel Vlog is allowed.
    const ThumbnailData catalog = catalogOf({ { "Gaming", 2 },
                                                { "../../etc", 4 },
                                                { "a/b", 1 },
                                                { "..", 1 },
                                                { "", 1 },
                                                { QStringLiteral("tab\tname"), 1 },
                                                { "Travel Vlog", 3 } },
        { "Gaming", "x\\y", "Travel Vlog" });
    EXPECT_EQ(namesOf(CatalogRows::categories(catalog)), (QStringList { "Gaming", "Travel Vlog" }));
    // Names already shown, here Gaming, are left out of the remaining ones, and the rejected names
    // stay out of that list too.
    EXPECT_EQ(CatalogRows::remainingNames(catalog, { "Gaming" }), QStringList { "Travel Vlog" });
    QStringList featured;
    for (const FeaturedCategory& entry : CatalogRows::featured(catalog))
        featured << entry.name;
    EXPECT_EQ(featured, (QStringList { "Gaming", "Travel Vlog" }));
    // Naming a rejected category in the filter still yields no row.
    EXPECT_TRUE(CatalogRows::visibleCategories(catalog, { "../../etc" }).isEmpty());
}

struct QueryCase
{
    const char* name;
    QString query;
    QStringList expected;
};

class SuggestionQueryTest : public ::testing::TestWithParam<QueryCase>
{ };

TEST_P(SuggestionQueryTest, MatchesRawNamesIgnoringCase)
{
    // Bag holds a and b but not the substring ab, so it stays out of the ab cases, while Fab
    // matches in the middle of the name.
    const QStringList suggestions { "Abstract", "Bag", "Fab", "Cinema" };
    EXPECT_EQ(FilterChips::filterSuggestions(suggestions, GetParam().query), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Search,
    SuggestionQueryTest,
    ::testing::Values(QueryCase { "EmptyKeepsAll", "", { "Abstract", "Bag", "Fab", "Cinema" } },
        QueryCase { "SubstringAnyCase", "ab", { "Abstract", "Fab" } },
        QueryCase { "UpperCaseQuery", "AB", { "Abstract", "Fab" } },
        QueryCase { "WholeName", "cinema", { "Cinema" } },
        QueryCase { "NoMatch", "zz", {} }),
    [](const auto& info) { return std::string(info.param.name); });

// A bar 300 wide with section insets 10 and 10 and spacing 10.
TEST(ChipRowsTest, EstimatesRowsAsTheWorkedExample)
{
    const QString ten = QStringLiteral("Tencharsxx");
    const QString twelve = QStringLiteral("Twelvecharsx");
    // An empty chip list still counts as one row. One chip fits the 280 left between the insets,
    // and the two chips with spacing 10 between them do not, so they take two rows.
    EXPECT_EQ(FilterChips::rowCount({}, 300, 10, 10, 10), 1);
    EXPECT_EQ(FilterChips::rowCount({ ten }, 300, 10, 10, 10), 1);
    EXPECT_EQ(FilterChips::rowCount({ ten, twelve }, 300, 10, 10, 10), 2);

    // Each extra chip row adds 40 to the chip bar, 100 for one row and 140 for two, and the search
    // bar is always 15 taller than the chip bar when both flags are true.
    const FilterChips::BarHeights one = FilterChips::barHeights(1, true, true);
    EXPECT_EQ(one.chipBar, 100);
    EXPECT_EQ(one.searchBar, 115);
    const FilterChips::BarHeights two = FilterChips::barHeights(2, true, true);
    EXPECT_EQ(two.chipBar, 140);
    EXPECT_EQ(two.searchBar, 155);
    // With the third argument false the chip bar is 0, and with either flag false the search bar
    // falls back to 50.
    const FilterChips::BarHeights collapsed = FilterChips::barHeights(2, true, false);
    EXPECT_EQ(collapsed.chipBar, 0);
    EXPECT_EQ(collapsed.searchBar, 50);
    EXPECT_EQ(FilterChips::barHeights(1, false, true).searchBar, 50);
}
} // namespace
