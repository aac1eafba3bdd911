#include "ui/reachability.h"

#include <gtest/gtest.h>

namespace {

class FixedProbe final : public ReachabilityProbe
{
public:
    explicit FixedProbe(std::optional<ReachabilityFlags> flags)
        : m_flags(flags)
    { }
    std::optional<ReachabilityFlags> flags() override
    {
        ++reads;
        return m_flags;
    }
    int reads = 0;

private:
    std::optional<ReachabilityFlags> m_flags;
};

TEST(ReachabilityTest, ConnectedOnlyWhenReachableWithoutASetUpFirst)
{
    struct Case
    {
        std::optional<ReachabilityFlags> flags;
        bool connected;
    };
    const Case cases[] = {
        { ReachabilityFlags { true, false }, true },
        // An on-demand connection: reachable, but it must be established first.
        { ReachabilityFlags { true, true }, false },
        { ReachabilityFlags { false, false }, false },
        { ReachabilityFlags { false, true }, false },
        { std::nullopt, false }, // the flags could not be read
    };
    for (const Case& c : cases) {
        auto probe = std::make_unique<FixedProbe>(c.flags);
        FixedProbe* raw = probe.get();
        Reachability reachability(std::move(probe));
        EXPECT_EQ(reachability.isConnected(), c.connected);
        EXPECT_EQ(raw->reads, 1); // asked at the moment of the test, not cached
    }
}

TEST(ReachabilityTest, TheSharedTestCanBeGivenAProbe)
{
    Reachability::shared().setProbe(
        std::make_unique<FixedProbe>(ReachabilityFlags { false, false }));
    EXPECT_FALSE(Reachability::isConnectedToNetwork());
    Reachability::shared().setProbe(std::make_unique<NetworkInformationProbe>());
    // The real probe answers without blocking; without a backend it counts as reachable.
    const std::optional<ReachabilityFlags> flags = NetworkInformationProbe().flags();
    ASSERT_TRUE(flags.has_value());
    EXPECT_FALSE(flags->connectionRequired);
}

} // namespace
