#include "platform/animation/animationgroup.h"
#include "platform/animation/basicanimation.h"
#include "platform/animation/keyframeanimation.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationballrotatechase.h"
#include "ui/indicators/indicatoranimationballtrianglepath.h"
#include "ui/indicators/indicatoranimationdelegate.h"
#include "ui/indicators/indicatorshapelayer.h"
#include "ui/indicators/indicatortypes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <ostream>

// Failing rows name their indicator (the enum lives in the global namespace, so its printer
// does too).
static void PrintTo(IndicatorTypes type, std::ostream* out)
{
    *out << indicatorTypeName(type).toStdString();
}

namespace {

constexpr double kNow = 100.0;
constexpr double pi = std::numbers::pi;
const QString kKey = QStringLiteral("animation");

// The host the overlay uses is 40 x 40; a larger, uneven host shows the centring.
std::unique_ptr<Layer> setUp(
    IndicatorTypes type, QSizeF host = { 60, 50 }, QSizeF size = { 40, 40 })
{
    auto layer = std::make_unique<Layer>();
    layer->setFrame(QRectF(QPointF(0, 0), host));
    makeAnimation(type)->setUpAnimation(*layer, size, Qt::white, kNow);
    return layer;
}

const ShapeLayer& shape(const Layer& host, std::size_t index)
{
    const auto* layer = dynamic_cast<const ShapeLayer*>(host.sublayers().at(index).get());
    EXPECT_NE(layer, nullptr);
    return *layer;
}

QList<QRectF> frames(const Layer& host)
{
    QList<QRectF> result;
    for (const auto& layer : host.sublayers())
        result.append(layer->frame());
    return result;
}

void expectFrames(const Layer& host, const QList<QRectF>& expected)
{
    const QList<QRectF> actual = frames(host);
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9) << "layer " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9) << "layer " << i;
        EXPECT_NEAR(actual[i].width(), expected[i].width(), 1e-9) << "layer " << i;
        EXPECT_NEAR(actual[i].height(), expected[i].height(), 1e-9) << "layer " << i;
    }
}

void expectShapeCode(const ShapeLayer& layer, int code)
{
    EXPECT_EQ(layer.path(), makeIndicatorShapeLayer(code, layer.size(), Qt::white)->path())
        << "code " << code;
}

LayerState sample(const Layer& host, std::size_t index, double secondsAfterNow)
{
    return host.sublayers().at(index)->presentation(kNow + secondsAfterNow);
}

} // namespace

class IndicatorAnimationsTest : public ::testing::TestWithParam<IndicatorTypes>
{ };

TEST_P(IndicatorAnimationsTest, EveryLayerLoopsUnderTheOneKey)
{
    const auto host = setUp(GetParam());
    ASSERT_FALSE(host->sublayers().empty());
    const float expectedRepeats = GetParam() == IndicatorTypes::circleStrokeSpin
        ? std::numeric_limits<float>::infinity()
        : std::numeric_limits<float>::max();
    for (const auto& layer : host->sublayers()) {
        ASSERT_EQ(layer->animationKeys(), QStringList { kKey });
        const Animation* animation = layer->animation(kKey);
        EXPECT_EQ(animation->repeatCount, expectedRepeats);
        EXPECT_FALSE(animation->removedOnCompletion);
        EXPECT_GE(animation->beginTime, kNow);
        // Still running long after the start.
        EXPECT_FALSE(layer->presentation(kNow + 1e5) == layer->model()
            && layer->presentation(kNow + 1e5 + 0.3) == layer->model());
    }
}

TEST_P(IndicatorAnimationsTest, SetUpAddsToWhatTheHostHolds)
{
    auto host = setUp(GetParam());
    const std::size_t once = host->sublayers().size();
    makeAnimation(GetParam())->setUpAnimation(*host, QSizeF(40, 40), Qt::white, kNow);
    EXPECT_EQ(host->sublayers().size(), 2 * once);
}

INSTANTIATE_TEST_SUITE_P(AllTypes,
    IndicatorAnimationsTest,
    ::testing::ValuesIn(allIndicatorTypes()),
    [](const auto& info) { return indicatorTypeName(info.param).toStdString(); });

TEST(IndicatorTypesTest, ListsTheElevenCasesInOrder)
{
    const QList<IndicatorTypes> types = allIndicatorTypes();
    ASSERT_EQ(types.size(), 11);
    for (qsizetype i = 0; i < types.size(); ++i)
        EXPECT_EQ(int(types[i]), i);
    EXPECT_EQ(indicatorTypeName(types.first()), QStringLiteral("ballPulse"));
    EXPECT_EQ(
        indicatorTypeName(IndicatorTypes::ballRotateChase), QStringLiteral("ballRotateChase"));
    EXPECT_EQ(indicatorTypeName(types.last()), QStringLiteral("circleStrokeSpin"));
    EXPECT_NE(dynamic_cast<IndicatorAnimationBallRotateChase*>(
                  makeAnimation(IndicatorTypes::ballRotateChase).get()),
        nullptr);
    EXPECT_NE(dynamic_cast<IndicatorAnimationBallTrianglePath*>(
                  makeAnimation(IndicatorTypes::ballTrianglePath).get()),
        nullptr);
}

TEST(BallRotateChaseTest, FiveDotsChaseRoundTheCentre)
{
    // The overlay's own size: five 8-point dots on a track of diameter 32.
    const auto host = setUp(IndicatorTypes::ballRotateChase, { 40, 40 }, { 40, 40 });
    expectFrames(*host, QList<QRectF>(5, QRectF(0, 0, 8, 8)));
    for (std::size_t i = 0; i < 5; ++i) {
        expectShapeCode(shape(*host, i), 0);
        const auto& group =
            dynamic_cast<const AnimationGroup&>(*host->sublayers()[i]->animation(kKey));
        const float rate = float(i) / 5.0f;
        EXPECT_EQ(group.duration, 1.5);
        EXPECT_EQ(group.beginTime, kNow);
        EXPECT_EQ(group.timingFunction, TimingFunction(0.5, double(rate + 0.15f), 0.25, 1.0));
        const auto& scale = dynamic_cast<const BasicAnimation&>(*group.animations().at(0));
        EXPECT_EQ(scale.keyPath, QStringLiteral("transform.scale"));
        EXPECT_EQ(std::get<double>(*scale.fromValue), double(1.0f - rate));
        EXPECT_EQ(std::get<double>(*scale.toValue), double(rate + 0.2f));

        const LayerState start = sample(*host, i, 0);
        EXPECT_NEAR(start.position.x(), 20, 1e-9);
        EXPECT_NEAR(start.position.y(), 4, 1e-9);
        EXPECT_NEAR(start.scale, 1.0 - rate, 1e-6);
        for (double t : { 0.2, 0.5, 0.9, 1.3 }) {
            const LayerState state = sample(*host, i, t);
            EXPECT_NEAR(QLineF(QPointF(20, 20), state.position).length(), 16, 0.05);
        }
        // Half way through, the dot is as far along as its curve says.
        const double progress = group.timingFunction->valueAt(0.5);
        const LayerState half = sample(*host, i, 0.75);
        const double angle = 3 * pi / 2 + 2 * pi * progress;
        EXPECT_NEAR(half.position.x(), 20 + 16 * std::cos(angle), 0.1) << i;
        EXPECT_NEAR(half.position.y(), 20 + 16 * std::sin(angle), 0.1) << i;
        EXPECT_NEAR(half.scale, (1.0 - rate) + (2 * rate - 0.8) * progress, 1e-6);
    }
    // The dots with the quicker curves lead: further round, clockwise from the top.
    double previous = -1;
    for (std::size_t i = 0; i < 5; ++i) {
        const QPointF p = sample(*host, i, 0.3).position - QPointF(20, 20);
        const double travelled = std::fmod(std::atan2(p.y(), p.x()) + pi / 2 + 2 * pi, 2 * pi);
        EXPECT_GT(travelled, previous) << i;
        previous = travelled;
    }
}

TEST(BallRotateChaseTest, TrackCentresOnTheHostNotTheSize)
{
    const auto host = setUp(IndicatorTypes::ballRotateChase, { 60, 50 }, { 20, 20 });
    const LayerState start = sample(*host, 2, 0);
    EXPECT_NEAR(start.position.x(), 30, 1e-9);
    EXPECT_NEAR(start.position.y(), 25 - 8, 1e-9);
    expectFrames(*host, QList<QRectF>(5, QRectF(0, 0, 4, 4)));
}

TEST(BallPulseTest, ThreeDotsPulseInTurn)
{
    const auto overlay = setUp(IndicatorTypes::ballPulse, { 40, 40 }, { 40, 40 });
    expectFrames(*overlay, { { 0, 14, 12, 12 }, { 14, 14, 12, 12 }, { 28, 14, 12, 12 } });
    const auto host = setUp(IndicatorTypes::ballPulse);
    expectFrames(*host, { { 10, 19, 12, 12 }, { 24, 19, 12, 12 }, { 38, 19, 12, 12 } });
    const TimingFunction p(0.2, 0.68, 0.18, 1.08);
    for (std::size_t i = 0; i < 3; ++i) {
        expectShapeCode(shape(*host, i), 0);
        const double begin = 0.12 * double(i + 1);
        EXPECT_NEAR(host->sublayers()[i]->animation(kKey)->beginTime, kNow + begin, 1e-9);
        EXPECT_EQ(host->sublayers()[i]->animation(kKey)->duration, 0.75);
        EXPECT_EQ(sample(*host, i, begin - 0.01).scale, 1.0); // not begun yet
        EXPECT_NEAR(sample(*host, i, begin + 0.225).scale, 0.3, 1e-9);
        EXPECT_NEAR(sample(*host, i, begin + 0.1125).scale, 1 - 0.7 * p.valueAt(0.5), 1e-9);
        EXPECT_NEAR(sample(*host, i, begin + 0.75).scale, 1.0, 1e-9);
    }
}

TEST(BallClipRotateTest, OpenRingSpinsAndBreathes)
{
    const auto host = setUp(IndicatorTypes::ballClipRotate);
    expectFrames(*host, { { 10, 5, 40, 40 } });
    expectShapeCode(shape(*host, 0), 5);
    const auto& group = dynamic_cast<const AnimationGroup&>(*host->sublayers()[0]->animation(kKey));
    EXPECT_EQ(group.duration, 0.75);
    EXPECT_EQ(group.timingFunction, TimingFunction::linear());
    const std::tuple<double, double, double> samples[] = {
        { 0, 1, 0 }, { 0.1875, 0.8, pi / 2 }, { 0.375, 0.6, pi }, { 0.5625, 0.8, 3 * pi / 2 }
    };
    for (const auto& [t, scale, rotation] : samples) {
        EXPECT_NEAR(sample(*host, 0, t).scale, scale, 1e-9) << t;
        EXPECT_NEAR(sample(*host, 0, t).rotation, rotation, 1e-9) << t;
    }
}

TEST(BallClipRotatePulseTest, BallPulsesInsideSpinningArcs)
{
    const auto host = setUp(IndicatorTypes::ballClipRotatePulse);
    expectFrames(*host, { { 20, 15, 20, 20 }, { 10, 5, 40, 40 } });
    expectShapeCode(shape(*host, 0), 0);
    expectShapeCode(shape(*host, 1), 3);
    const TimingFunction p(0.09, 0.57, 0.49, 0.9);
    EXPECT_NEAR(sample(*host, 0, 0.3).scale, 0.3, 1e-9);
    EXPECT_NEAR(sample(*host, 0, 0.15).scale, 1 - 0.7 * p.valueAt(0.5), 1e-9);
    EXPECT_NEAR(sample(*host, 1, 0.5).scale, 0.6, 1e-9);
    EXPECT_NEAR(sample(*host, 1, 0.5).rotation, pi, 1e-9);
    EXPECT_NEAR(sample(*host, 1, 0.25).rotation, pi * p.valueAt(0.5), 1e-9);
    EXPECT_NEAR(sample(*host, 1, 1.75).rotation, pi + pi * p.valueAt(0.5), 1e-9);
}

TEST(BallClipRotateMultipleTest, ArcPairsTurnAgainstEachOther)
{
    const auto host = setUp(IndicatorTypes::ballClipRotateMultiple);
    expectFrames(*host, { { 10, 5, 40, 40 }, { 20, 15, 20, 20 } });
    expectShapeCode(shape(*host, 0), 4);
    expectShapeCode(shape(*host, 1), 3);
    const double e = TimingFunction::easeInEaseOut().valueAt(0.4);
    EXPECT_NEAR(sample(*host, 0, 0.2).rotation, pi * e, 1e-9);
    EXPECT_NEAR(sample(*host, 1, 0.2).rotation, -pi * e, 1e-9);
    EXPECT_NEAR(sample(*host, 0, 0.5).scale, 0.6, 1e-9);
    EXPECT_NEAR(sample(*host, 1, 0.5).rotation, -pi, 1e-9);
}

TEST(BallTrianglePathTest, RingsMoveCornerToCorner)
{
    const auto host = setUp(IndicatorTypes::ballTrianglePath);
    expectFrames(*host, { { 26, 5, 8, 8 }, { 10, 37, 8, 8 }, { 42, 37, 8, 8 } });
    const QPointF top(30, 9);
    const QPointF bottomLeft(14, 41);
    const QPointF bottomRight(46, 41);
    // Where each ring's centre is at the key times 0.33 and 0.66.
    const std::array<std::array<QPointF, 2>, 3> route { {
        { bottomRight, bottomLeft },
        { top, bottomRight },
        { bottomLeft, top },
    } };
    for (std::size_t i = 0; i < 3; ++i) {
        expectShapeCode(shape(*host, i), 2);
        EXPECT_EQ(host->sublayers()[i]->animation(kKey)->duration, 2.0);
        for (std::size_t k = 0; k < 2; ++k) {
            const LayerState state = sample(*host, i, k == 0 ? 0.66 : 1.32);
            const QPointF centre = state.position + state.translation;
            EXPECT_NEAR(centre.x(), route[i][k].x(), 1e-9) << i << " " << k;
            EXPECT_NEAR(centre.y(), route[i][k].y(), 1e-9) << i << " " << k;
        }
        EXPECT_EQ(sample(*host, i, 0).translation, QPointF(0, 0));
    }
}

TEST(BallTrianglePathTest, PointTextsTakeTheSteps)
{
    const QList<QPointF> points = IndicatorAnimationBallTrianglePath::translationsFromTemplates(
        { QStringLiteral("{0,0}"),
            QStringLiteral("{hx,fy}"),
            QStringLiteral("{-HX,Fy}"),
            QStringLiteral("{fx,-hy}"),
            QStringLiteral("{hx}"),
            QStringLiteral("nonsense") },
        6.4,
        0.1 + 0.2);
    const QList<QPointF> expected { { 0, 0 },
        { 6.4, 2 * (0.1 + 0.2) },
        { -6.4, 2 * (0.1 + 0.2) },
        { 12.8, -(0.1 + 0.2) },
        { 0, 0 },
        { 0, 0 } };
    EXPECT_EQ(points, expected); // the shortest spelling reads back exactly
}

TEST(BallScaleMultipleTest, DiscsSwellAndFadeInTurn)
{
    const auto host = setUp(IndicatorTypes::ballScaleMultiple);
    expectFrames(*host, QList<QRectF>(3, QRectF(10, 5, 40, 40)));
    for (std::size_t i = 0; i < 3; ++i) {
        expectShapeCode(shape(*host, i), 0);
        EXPECT_EQ(host->sublayers()[i]->opacity(), 0.0);
    }
    // 0.5 s in: the discs are 0.5, 0.3 and 0.1 s into their loops.
    const std::tuple<std::size_t, double, double> samples[] = {
        { 0, 0.5, 1 - 0.45 / 0.95 }, { 1, 0.3, 1 - 0.25 / 0.95 }, { 2, 0.1, 1 - 0.05 / 0.95 }
    };
    for (const auto& [i, scale, opacity] : samples) {
        EXPECT_NEAR(sample(*host, i, 0.5).scale, scale, 1e-9) << i;
        EXPECT_NEAR(sample(*host, i, 0.5).opacity, opacity, 1e-9) << i;
    }
    EXPECT_NEAR(sample(*host, 0, 0.025).opacity, 0.5, 1e-9);
    EXPECT_EQ(sample(*host, 2, 0.3).opacity, 0.0); // still waiting, hidden
}

TEST(BallScaleRippleMultipleTest, RingsRippleOutAndFade)
{
    const auto host = setUp(IndicatorTypes::ballScaleRippleMultiple);
    expectFrames(*host, QList<QRectF>(3, QRectF(10, 5, 40, 40)));
    const TimingFunction q(0.21, 0.53, 0.56, 0.8);
    for (std::size_t i = 0; i < 3; ++i)
        expectShapeCode(shape(*host, i), 2);
    // The scale eases the whole loop with q, then reaches full size at 0.7.
    const double eased = q.valueAt(0.3);
    EXPECT_NEAR(sample(*host, 0, 0.375).scale, eased / 0.7, 1e-9);
    EXPECT_NEAR(sample(*host, 0, 1.0).scale, 1.0, 1e-9);
    EXPECT_NEAR(sample(*host, 0, 0.4375).opacity, 1 - 0.3 * q.valueAt(0.5), 1e-9);
    EXPECT_NEAR(sample(*host, 0, 1.0625).opacity, 0.7 - 0.7 * q.valueAt(0.5), 1e-9);
    EXPECT_NEAR(sample(*host, 1, 0.575).scale, eased / 0.7, 1e-9);
}

TEST(BallSpinFadeLoaderTest, EightDotsRoundTheCircle)
{
    const auto host = setUp(IndicatorTypes::ballSpinFadeLoader);
    QList<QRectF> expected;
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4;
        expected.append({ 10 + 15.2 * (std::cos(a) + 1), 5 + 15.2 * (std::sin(a) + 1), 9.6, 9.6 });
    }
    expectFrames(*host, expected);
    for (std::size_t i = 0; i < 8; ++i) {
        expectShapeCode(shape(*host, i), 0);
        const double begin = 0.12 * double(i);
        EXPECT_NEAR(sample(*host, i, begin + 0.5).scale, 0.4, 1e-9) << i;
        EXPECT_NEAR(sample(*host, i, begin + 0.5).opacity, 0.3, 1e-9) << i;
        EXPECT_NEAR(sample(*host, i, begin + 0.25).scale, 0.7, 1e-9) << i;
        EXPECT_NEAR(sample(*host, i, begin + 0.25).opacity, 0.65, 1e-9) << i;
    }
}

TEST(LineSpinFadeLoaderTest, EightTurnedLinesFadeInTurn)
{
    const auto host = setUp(IndicatorTypes::lineSpinFadeLoader);
    QList<QRectF> expected;
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4;
        expected.append({ 10 + 14 * (std::cos(a) + 1), 5 + 14 * (std::sin(a) + 1), 12, 12 });
    }
    expectFrames(*host, expected);
    const double e = TimingFunction::easeInEaseOut().valueAt(0.5);
    for (std::size_t i = 0; i < 8; ++i) {
        const Layer& cell = *host->sublayers()[i];
        EXPECT_EQ(dynamic_cast<const ShapeLayer*>(&cell), nullptr); // a plain holder
        EXPECT_NEAR(cell.sublayerRotation(), i * pi / 4 + pi / 2, 1e-12);
        expectFrames(cell, { { 2.8, 0, 6.4, 12 } });
        expectShapeCode(shape(cell, 0), 8);
        const double begin = 0.12 * double(i + 1);
        EXPECT_NEAR(cell.animation(kKey)->beginTime, kNow + begin, 1e-9);
        EXPECT_NEAR(sample(*host, i, begin + 0.6).opacity, 0.3, 1e-9) << i;
        EXPECT_NEAR(sample(*host, i, begin + 0.3).opacity, 1 - 0.7 * e, 1e-9) << i;
    }
}

TEST(CircleStrokeSpinTest, ArcEndsChaseRoundASpinningRing)
{
    const auto host = setUp(IndicatorTypes::circleStrokeSpin);
    expectFrames(*host, { { 10, 5, 40, 40 } });
    expectShapeCode(shape(*host, 0), 10);
    const auto& group = dynamic_cast<const AnimationGroup&>(*host->sublayers()[0]->animation(kKey));
    EXPECT_EQ(group.duration, 1.7);
    EXPECT_EQ(group.fillMode, FillMode::forwards);
    const auto& turn = dynamic_cast<const BasicAnimation&>(*group.animations().at(0));
    EXPECT_EQ(std::get<double>(*turn.byValue), double(float(2 * pi)));

    const TimingFunction curve(0.4, 0.0, 0.2, 1.0);
    struct Sample
    {
        double time;
        double rotation;
        double strokeStart;
        double strokeEnd;
    };
    const Sample samples[] = {
        { 0, 0, 0, 0 },
        { 0.35, double(float(2 * pi)) * 0.35 / 1.7, 0, curve.valueAt(0.5) },
        { 0.85, double(float(2 * pi)) * 0.5, curve.valueAt(0.35 / 1.2), 1 },
        { 1.1, double(float(2 * pi)) * 1.1 / 1.7, curve.valueAt(0.5), 1 },
        { 1.7 + 0.35, double(float(2 * pi)) * 0.35 / 1.7, 0, curve.valueAt(0.5) },
    };
    for (const Sample& s : samples) {
        const LayerState state = sample(*host, 0, s.time);
        EXPECT_NEAR(state.rotation, s.rotation, 1e-9) << s.time;
        EXPECT_NEAR(state.strokeStart, s.strokeStart, 1e-9) << s.time;
        EXPECT_NEAR(state.strokeEnd, s.strokeEnd, 1e-9) << s.time;
    }
}
