#include "platform/http/httpbodybudget.h"

#include <QCoreApplication>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
constexpr qint64 kMiB = 1024 * 1024;

// One body as the client drives it: a first step, then all it may need, then done.
struct Body
{
    qint64 firstBytes;
    qint64 mostBytes;
    int stage = 0; // 0: wants its first step, 1: wants the rest, 2: has all, 3: done
    bool waiting = false;
};

class HttpBodyBudgetTest : public ::testing::Test
{
protected:
    bool ask(Body& body)
    {
        const qint64 bytes = body.stage == 0 ? body.firstBytes : body.mostBytes;
        const bool given = budget.request(&body, bytes, body.mostBytes, [&body] {
            body.waiting = false;
            ++body.stage;
        });
        if (given)
            ++body.stage;
        body.waiting = !given;
        return given;
    }

    HttpBodyBudget budget { 10 * kMiB, 2 * kMiB }; // the largest body: 8 MiB
};

TEST_F(HttpBodyBudgetTest, GivesRoomWhileWhatABodyMayNeedFitsAndServesWaitersOnRelease)
{
    Body a { kMiB, 6 * kMiB };
    Body b { kMiB, 6 * kMiB };
    Body c { kMiB, 7 * kMiB };
    Body small { kMiB / 2, kMiB / 2 };
    EXPECT_TRUE(ask(a));
    EXPECT_TRUE(ask(b));
    EXPECT_FALSE(ask(c)) << "c could not grow to its most beside a and b";
    EXPECT_TRUE(ask(small)) << "a small body passes the big one that waits";
    EXPECT_TRUE(ask(a)) << "a growing body passes a new one that waits";
    EXPECT_EQ(budget.heldBytes(), 6 * kMiB + kMiB + kMiB / 2);
    EXPECT_FALSE(ask(b));

    budget.release(&a);
    EXPECT_EQ(b.stage, 1) << "the room is given from the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(b.stage, 2) << "b can grow to its end now, c could not yet";
    EXPECT_EQ(c.stage, 0);

    budget.release(&b);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.stage, 1);
    EXPECT_EQ(budget.heldBytes(), kMiB + kMiB / 2);
    budget.release(&c);
    budget.release(&small);
    EXPECT_EQ(budget.heldBytes(), 0);
}

TEST_F(HttpBodyBudgetTest, NewBigBodiesGetRoomInTurnAndAReleasedWaiterIsDropped)
{
    Body holder { 6 * kMiB, 6 * kMiB };
    Body first { 8 * kMiB, 8 * kMiB };
    Body later { 2 * kMiB, 2 * kMiB };
    Body dropped { 2 * kMiB, 2 * kMiB };
    ASSERT_TRUE(ask(holder));
    EXPECT_FALSE(ask(first));
    EXPECT_FALSE(ask(dropped));
    budget.release(&dropped);
    EXPECT_FALSE(ask(later)) << "it would fit after the holder, but first asked before it";

    budget.release(&holder);
    QCoreApplication::processEvents();
    EXPECT_EQ(first.stage, 1);
    EXPECT_EQ(later.stage, 0);
    EXPECT_EQ(dropped.stage, 0);
    budget.release(&first);
    QCoreApplication::processEvents();
    EXPECT_EQ(later.stage, 1);
    EXPECT_EQ(dropped.stage, 0);
    budget.release(&later);
    EXPECT_EQ(budget.heldBytes(), 0);
}

// A body that waits for room and leaves before it is given any no longer holds back the bodies
// that asked after it: they are served at once, not at the next release.
TEST_F(HttpBodyBudgetTest, AWaiterThatLeavesLetsThoseQueuedBehindItIn)
{
    Body holder { 6 * kMiB, 6 * kMiB };
    Body leaving { 8 * kMiB, 8 * kMiB };
    Body behind { 2 * kMiB, 2 * kMiB };
    ASSERT_TRUE(ask(holder));
    EXPECT_FALSE(ask(leaving));
    EXPECT_FALSE(ask(behind)) << "it would fit beside the holder, but the other asked first";

    budget.release(&leaving);
    QCoreApplication::processEvents();
    EXPECT_EQ(behind.stage, 1);
    EXPECT_EQ(leaving.stage, 0);
    EXPECT_EQ(budget.heldBytes(), 8 * kMiB);
    budget.release(&behind);
    budget.release(&holder);
    EXPECT_EQ(budget.heldBytes(), 0);
}

// However many bodies ask at once, and whatever they may need, they all come to hold all they
// need in turn: bodies that wait never wait only on each other, and the capacity always holds.
TEST_F(HttpBodyBudgetTest, ManyGrowingBodiesAllFinishWithinTheCapacity)
{
    std::vector<Body> bodies;
    for (int i = 0; i < 60; ++i) {
        const qint64 most = kMiB / 2 + (i * 7 % 16) * kMiB / 2; // up to the largest body
        bodies.push_back(Body { std::min(kMiB / (1 + i % 3), most), most });
    }
    int finished = 0;
    for (int round = 0; round < 1000 && finished < int(bodies.size()); ++round) {
        for (Body& body : bodies) {
            if (body.waiting || body.stage == 3)
                continue;
            if (body.stage == 2) { // all of it read: the answer completes
                budget.release(&body);
                body.stage = 3;
                ++finished;
                continue;
            }
            ask(body);
            EXPECT_LE(budget.heldBytes(), 10 * kMiB);
        }
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(finished, int(bodies.size()));
    EXPECT_EQ(budget.heldBytes(), 0);
}
} // namespace
