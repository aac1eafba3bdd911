#include "platform/animation/animationgroup.h"
#include "platform/animation/basicanimation.h"
#include "platform/animation/keyframeanimation.h"
#include "platform/animation/layerstate.h"
#include "platform/animation/pathgeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

BasicAnimation opacityRamp(double duration)
{
    BasicAnimation animation(QStringLiteral("opacity"));
    animation.fromValue = 0.0;
    animation.toValue = 1.0;
    animation.duration = duration;
    return animation;
}

// The opacity the animation shows at `time` over a model opacity of -1 (an impossible value
// that marks "no effect").
double opacityAt(const Animation& animation, double time, double inherited = 0.25)
{
    LayerState state;
    state.opacity = -1;
    animation.apply(state, time, inherited);
    return state.opacity;
}

} // namespace

TEST(AnimationTimingTest, BeginRepeatAndFill)
{
    struct Case
    {
        float repeatCount;
        FillMode fill;
        double time;
        double expected; // -1: no effect
    };
    const Case cases[] = {
        { 0, FillMode::removed, 9.9, -1 },
        { 0, FillMode::removed, 10, 0 },
        { 0, FillMode::removed, 11, 0.5 },
        { 0, FillMode::removed, 12, -1 },
        { 0, FillMode::backwards, 9, 0 },
        { 0, FillMode::forwards, 9, -1 },
        { 0, FillMode::forwards, 12.5, 1 },
        { 0, FillMode::both, 8, 0 },
        { 3, FillMode::removed, 13, 0.5 },
        { 3, FillMode::removed, 15.5, 0.75 },
        { 3, FillMode::removed, 16, -1 },
        { 1.5, FillMode::forwards, 20, 0.5 },
        { Animation::kRepeatForever, FillMode::removed, 10 + 2e6 + 0.5, 0.25 },
        { std::numeric_limits<float>::max(), FillMode::removed, 10 + 2e6 + 1.5, 0.75 },
    };
    for (const Case& c : cases) {
        BasicAnimation animation = opacityRamp(2);
        animation.beginTime = 10;
        animation.repeatCount = c.repeatCount;
        animation.fillMode = c.fill;
        EXPECT_NEAR(opacityAt(animation, c.time), c.expected, 1e-9)
            << "repeat " << c.repeatCount << " fill " << int(c.fill) << " at " << c.time;
    }
}

TEST(AnimationTimingTest, ZeroDurationTakesTheInheritedOne)
{
    BasicAnimation animation = opacityRamp(0);
    EXPECT_NEAR(opacityAt(animation, 0.125), 0.5, 1e-9); // the default quarter second
    EXPECT_NEAR(opacityAt(animation, 1.0, 4.0), 0.25, 1e-9);
    EXPECT_EQ(animation.activeDuration(4.0), 4.0);
}

TEST(AnimationTimingTest, TimingFunctionEasesEachIteration)
{
    BasicAnimation animation = opacityRamp(2);
    animation.repeatCount = 2;
    animation.timingFunction = TimingFunction::easeIn();
    const double eased = TimingFunction::easeIn().valueAt(0.25);
    EXPECT_NEAR(opacityAt(animation, 0.5), eased, 1e-9);
    EXPECT_NEAR(opacityAt(animation, 2.5), eased, 1e-9);
}

TEST(BasicAnimationTest, MissingEndsComeFromTheValueUnderneath)
{
    struct Case
    {
        std::optional<double> from;
        std::optional<double> to;
        std::optional<double> by;
        double expectedAtHalf;
    };
    // The value underneath is 10.
    const Case cases[] = {
        { 2, 4, std::nullopt, 3 },
        { 2, std::nullopt, 4, 4 },
        { std::nullopt, 4, 2, 3 },
        { 2, std::nullopt, std::nullopt, 6 },
        { std::nullopt, 4, std::nullopt, 7 },
        { std::nullopt, std::nullopt, 4, 12 },
        { std::nullopt, std::nullopt, std::nullopt, 10 },
    };
    for (const Case& c : cases) {
        BasicAnimation animation(QStringLiteral("transform.rotation.z"));
        if (c.from)
            animation.fromValue = *c.from;
        if (c.to)
            animation.toValue = *c.to;
        if (c.by)
            animation.byValue = *c.by;
        animation.duration = 1;
        LayerState state;
        state.rotation = 10;
        animation.apply(state, 0.5);
        EXPECT_NEAR(state.rotation, c.expectedAtHalf, 1e-9);
    }
}

TEST(BasicAnimationTest, ValuesOfTheWrongKindOrUnknownKeyPathsChangeNothing)
{
    BasicAnimation wrongKind(QStringLiteral("opacity"));
    wrongKind.fromValue = QPointF(0, 0);
    wrongKind.toValue = QPointF(1, 1);
    wrongKind.duration = 1;
    BasicAnimation unknown = opacityRamp(1);
    unknown.keyPath = QStringLiteral("cornerRadius");
    for (const BasicAnimation* animation : { &wrongKind, &unknown }) {
        LayerState state;
        animation->apply(state, 0.5);
        EXPECT_EQ(state, LayerState());
    }
}

TEST(AnimationGroupTest, MembersRunInTheGroupsTime)
{
    AnimationGroup group;
    group.addAnimation(opacityRamp(0)); // lasts as long as the group
    BasicAnimation scale(QStringLiteral("transform.scale"));
    scale.fromValue = 0.0;
    scale.toValue = 10.0;
    scale.duration = 10; // cut off at the group's end
    group.addAnimation(scale);
    BasicAnimation late(QStringLiteral("strokeStart"));
    late.fromValue = 0.0;
    late.toValue = 1.0;
    late.duration = 1;
    late.beginTime = 1; // within the group
    group.addAnimation(late);
    group.duration = 2;
    group.beginTime = 100;
    group.repeatCount = Animation::kRepeatForever;

    struct Sample
    {
        double time;
        double opacity;
        double scale;
        double strokeStart;
    };
    const Sample samples[] = {
        { 100, 0, 0, 0 },
        { 100.5, 0.25, 0.5, 0 },
        { 101.5, 0.75, 1.5, 0.5 },
        { 102, 0, 0, 0 },
        { 103.9, 0.95, 1.9, 0.9 },
    };
    for (const Sample& s : samples) {
        LayerState state;
        group.apply(state, s.time);
        EXPECT_NEAR(state.opacity, s.opacity, 1e-9) << s.time;
        EXPECT_NEAR(state.scale, s.scale, 1e-9) << s.time;
        EXPECT_NEAR(state.strokeStart, s.strokeStart, 1e-9) << s.time;
    }
}

TEST(AnimationGroupTest, GroupCurveWarpsTheMembersTime)
{
    AnimationGroup group;
    group.addAnimation(opacityRamp(1));
    group.duration = 1;
    group.timingFunction = TimingFunction(0.5, 0.15, 0.25, 1.0);
    LayerState state;
    group.apply(state, 0.3);
    EXPECT_NEAR(state.opacity, TimingFunction(0.5, 0.15, 0.25, 1.0).valueAt(0.3), 1e-9);
}

TEST(AnimationGroupTest, CopiesAreIndependent)
{
    AnimationGroup group;
    BasicAnimation ramp = opacityRamp(1);
    group.addAnimation(ramp);
    ramp.toValue = 5.0; // the group holds its own copy
    group.duration = 1;
    AnimationGroup copy = group;
    group.beginTime = 10;
    LayerState state;
    copy.apply(state, 0.5);
    EXPECT_NEAR(state.opacity, 0.5, 1e-9);
    auto clone = copy.clone();
    EXPECT_EQ(static_cast<AnimationGroup&>(*clone).animations().size(), 1U);
}

TEST(KeyframeAnimationTest, PositionFollowsAPathAtAnEvenPace)
{
    constexpr double pi = std::numbers::pi;
    KeyframeAnimation animation(QStringLiteral("position"));
    // One clockwise turn starting at the top of a circle of radius 16 around (20, 20).
    PathGeometry::appendArc(animation.path, { 20, 20 }, 16, 3 * pi / 2, 7 * pi / 2, true);
    animation.duration = 1.5;
    const std::pair<double, QPointF> samples[] = { { 0, { 20, 4 } },
        { 0.1875, { 20 + 16 * std::cos(7 * pi / 4), 20 + 16 * std::sin(7 * pi / 4) } },
        { 0.375, { 36, 20 } },
        { 0.75, { 20, 36 } },
        { 1.125, { 4, 20 } },
        { 1.4999, { 20, 4 } } };
    for (const auto& [time, expected] : samples) {
        LayerState state;
        animation.apply(state, time);
        EXPECT_NEAR(state.position.x(), expected.x(), 0.05) << time;
        EXPECT_NEAR(state.position.y(), expected.y(), 0.05) << time;
    }
    // Between the quarter points it stays on the circle.
    for (double time = 0.05; time < 1.5; time += 0.1) {
        LayerState state;
        animation.apply(state, time);
        EXPECT_NEAR(QLineF(QPointF(20, 20), state.position).length(), 16, 0.05) << time;
    }
}

TEST(LayerStateTest, KeyPathsAddressTheirValues)
{
    LayerState state;
    EXPECT_TRUE(state.setValue(QStringLiteral("transform.rotation"), 1.0));
    EXPECT_EQ(state.rotation, 1.0);
    EXPECT_TRUE(state.setValue(QStringLiteral("transform.rotation.z"), 2.0));
    EXPECT_EQ(state.rotation, 2.0);
    EXPECT_TRUE(state.setValue(QStringLiteral("transform.scale"), 3.0));
    EXPECT_TRUE(state.setValue(QStringLiteral("position"), QPointF(4, 5)));
    EXPECT_EQ(state.position, QPointF(4, 5));
    EXPECT_FALSE(state.setValue(QStringLiteral("position"), 1.0));
    EXPECT_FALSE(state.setValue(QStringLiteral("bounds"), 1.0));
    // A whole transform replaces scale and rotation with the translation.
    EXPECT_TRUE(state.setValue(QStringLiteral("transform"), QPointF(6, 7)));
    EXPECT_EQ(state.translation, QPointF(6, 7));
    EXPECT_EQ(state.scale, 1.0);
    EXPECT_EQ(state.rotation, 0.0);

    state.scale = 2;
    state.rotation = std::numbers::pi / 2;
    // Scaled, then turned clockwise, then moved.
    EXPECT_EQ(state.transform().map(QPointF(1, 0)).toPoint(), QPoint(6, 9));
}
