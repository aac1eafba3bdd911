#include "model/globalvariablemanager.h"

#include <gtest/gtest.h>

namespace {

class SelectionTest : public ::testing::Test
{
protected:
    void TearDown() override { GlobalVariableManager::resetForTests(); }

    static std::optional<TemplateSelection> read(
        std::optional<QString> name, std::optional<int> number)
    {
        GlobalVariableManager::shared().selectedTemplateName = std::move(name);
        GlobalVariableManager::shared().selectedTemplateNo = number;
        return GlobalVariableManager::shared().validSelection();
    }
};

} // namespace

TEST_F(SelectionTest, ACompleteSelectionOfAPlainNameAndASixteenBitNumberIsRead)
{
    for (const int number : { -32768, 0, 1, 32767 }) {
        const std::optional<TemplateSelection> selected =
            read(QStringLiteral("Café ☕ 'x'"), number);
        ASSERT_TRUE(selected) << number;
        EXPECT_EQ(selected->name, QStringLiteral("Café ☕ 'x'"));
        EXPECT_EQ(selected->number, number);
    }
}

TEST_F(SelectionTest, IncompleteOrUnsafeSelectionsReadAsNothing)
{
    const struct
    {
        const char* title;
        std::optional<QString> name;
        std::optional<int> number;
    } cases[] = {
        { "nothing", std::nullopt, std::nullopt },
        { "no number", QStringLiteral("Travel"), std::nullopt },
        { "no name", std::nullopt, 3 },
        { "empty name", QString(), 3 },
        { "dot", QStringLiteral("."), 3 },
        { "parent", QStringLiteral(".."), 3 },
        { "slash", QStringLiteral("a/b"), 3 },
        { "backslash", QStringLiteral("a\\b"), 3 },
        { "NUL", QString(QChar(0)), 3 },
        { "line feed", QStringLiteral("a\nb"), 3 },
        { "above 16 bits", QStringLiteral("Travel"), 32768 },
        { "below 16 bits", QStringLiteral("Travel"), -32769 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_FALSE(read(c.name, c.number));
    }
}
