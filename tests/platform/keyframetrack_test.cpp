#include "platform/animation/keyframetrack.h"

#include <gtest/gtest.h>

namespace {

double number(const std::optional<AnimationValue>& value)
{
    EXPECT_TRUE(value && std::holds_alternative<double>(*value));
    return value ? std::get<double>(*value) : std::nan("");
}

} // namespace

TEST(KeyframeTrackTest, SamplesLinearlyBetweenKeys)
{
    const KeyframeTrack track({ 0, 0.3, 1 }, { 1.0, 0.3, 1.0 });
    const std::pair<double, double> samples[] = {
        { -1, 1 },
        { 0, 1 },
        { 0.15, 0.65 },
        { 0.3, 0.3 },
        { 0.65, 0.65 },
        { 0.99, 0.99 },
        { 1, 1 },
        { 3, 1 },
    };
    for (const auto& [progress, expected] : samples)
        EXPECT_NEAR(number(track.valueAt(progress)), expected, 1e-12) << progress;
}

TEST(KeyframeTrackTest, EachSegmentEasesWithItsOwnCurve)
{
    const TimingFunction easeIn = TimingFunction::easeIn();
    // Only the first segment has a curve: the second is linear.
    const KeyframeTrack track({ 0, 0.5, 1 }, { 0.0, 10.0, 20.0 }, { easeIn });
    EXPECT_NEAR(number(track.valueAt(0.25)), 10 * easeIn.valueAt(0.5), 1e-12);
    EXPECT_NEAR(number(track.valueAt(0.75)), 15, 1e-12);
    EXPECT_NEAR(number(track.valueAt(0.5)), 10, 1e-12);
}

TEST(KeyframeTrackTest, HoldsTheLastValueAfterTheLastKeyTime)
{
    const KeyframeTrack track({ 0, 0.7 }, { 0.0, 1.0 });
    EXPECT_NEAR(number(track.valueAt(0.35)), 0.5, 1e-12);
    EXPECT_NEAR(number(track.valueAt(0.7)), 1, 1e-12);
    EXPECT_NEAR(number(track.valueAt(0.9)), 1, 1e-12);
}

TEST(KeyframeTrackTest, UnusableKeyTimesSpreadTheValuesEvenly)
{
    const KeyframeTrack mismatched({ 0, 1 }, { 0.0, 4.0, 8.0 });
    const KeyframeTrack decreasing({ 0, 0.8, 0.2 }, { 0.0, 4.0, 8.0 });
    const KeyframeTrack missing({}, { 0.0, 4.0, 8.0 });
    for (const KeyframeTrack* track : { &mismatched, &decreasing, &missing }) {
        EXPECT_EQ(track->effectiveKeyTimes(), (QList<double> { 0, 0.5, 1 }));
        EXPECT_NEAR(number(track->valueAt(0.25)), 2, 1e-12);
        EXPECT_NEAR(number(track->valueAt(0.75)), 6, 1e-12);
    }
}

TEST(KeyframeTrackTest, PointsAndDegenerateTracks)
{
    const KeyframeTrack points({ 0, 0.5, 1 }, { QPointF(0, 0), QPointF(10, -20), QPointF(0, 0) });
    const auto mid = points.valueAt(0.25);
    ASSERT_TRUE(mid && std::holds_alternative<QPointF>(*mid));
    EXPECT_EQ(std::get<QPointF>(*mid), QPointF(5, -10));

    EXPECT_EQ(KeyframeTrack().valueAt(0.5), std::nullopt);
    EXPECT_NEAR(number(KeyframeTrack({ 0.4 }, { 3.0 }).valueAt(0.9)), 3, 1e-12);
    // Values of different kinds cannot be blended: the segment gives nothing.
    EXPECT_EQ(KeyframeTrack({ 0, 1 }, { 1.0, QPointF(1, 1) }).valueAt(0.5), std::nullopt);
}
