#include "platform/view/gesturerecognizer.h"
#include "platform/view/view.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

void expectRect(const QRectF& actual, const QRectF& expected, const char* what = "")
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6);
}

void expectPoint(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
}

std::shared_ptr<View> makeView(const QRectF& frame, const QString& name = {})
{
    auto view = std::make_shared<View>(frame);
    view->setName(name);
    return view;
}

QStringList names(const View& parent)
{
    QStringList result;
    for (const auto& child : parent.subviews())
        result << child->name();
    return result;
}

} // namespace

TEST(ViewGeometry, FrameIsTheUprightBoxOfTheTransformedBounds)
{
    struct Case
    {
        const char* what;
        QTransform transform;
        QRectF frame;
    };
    const double diagonal = 150.0 / std::numbers::sqrt2; // 45 degrees turns 100 x 50 into this
    const Case cases[] = {
        { "identity", QTransform(), QRectF(150, 125, 100, 50) },
        { "quarter turn", QTransform().rotate(90), QRectF(175, 100, 50, 100) },
        { "eighth turn",
            QTransform().rotate(45),
            QRectF(200 - diagonal / 2, 150 - diagonal / 2, diagonal, diagonal) },
        { "scale", QTransform::fromScale(2, 0.5), QRectF(100, 137.5, 200, 25) },
        { "flip", QTransform::fromScale(-1, 1), QRectF(150, 125, 100, 50) },
        { "translation", QTransform::fromTranslate(10, -5), QRectF(160, 120, 100, 50) },
    };
    for (const Case& item : cases) {
        View view;
        view.setBounds(QRectF(0, 0, 100, 50));
        view.setCenter(QPointF(200, 150));
        view.setTransform(item.transform);
        expectRect(view.frame(), item.frame, item.what);
        // Bounds and centre are untouched by the transform.
        expectRect(view.bounds(), QRectF(0, 0, 100, 50), item.what);
    }
}

TEST(ViewGeometry, SettingFrameSetsCentreAndBounds)
{
    View view;
    view.setFrame(QRectF(10, 20, 100, 50));
    expectPoint(view.center(), QPointF(60, 45));
    expectRect(view.bounds(), QRectF(0, 0, 100, 50));

    // Setting the bounds keeps the centre: the view grows about its middle.
    view.setBounds(QRectF(0, 0, 200, 100));
    expectRect(view.frame(), QRectF(-40, -5, 200, 100));

    // A scaled view keeps its transform; the bounds take the untransformed share.
    view.setTransform(QTransform::fromScale(2, 2));
    view.setFrame(QRectF(0, 0, 100, 60));
    expectRect(view.bounds(), QRectF(0, 0, 50, 30));
    expectRect(view.frame(), QRectF(0, 0, 100, 60));
}

TEST(ViewGeometry, ConvertsThroughTransformsAndBoundsOrigins)
{
    auto canvas = makeView(QRectF(50, 40, 400, 300));
    auto element = makeView(QRectF(100, 100, 100, 50));
    canvas->addSubview(element);
    element->setTransform(QTransform().rotate(90));

    // The element's top-left corner turns to the top-right of its box.
    expectPoint(element->convert(QPointF(0, 0), canvas.get()), QPointF(175, 75));
    expectPoint(element->convert(QPointF(0, 0), nullptr), QPointF(225, 115));
    expectPoint(canvas->convert(QPointF(175, 75), element.get()), QPointF(0, 0));
    expectPoint(element->convertFrom(QPointF(225, 115), nullptr), QPointF(0, 0));
    expectRect(element->convert(element->bounds(), canvas.get()), element->frame());

    // Moving the canvas's bounds origin scrolls its content.
    canvas->setBounds(QRectF(100, 100, 400, 300));
    expectPoint(element->convert(QPointF(0, 0), canvas.get()), QPointF(175, 75));
    expectPoint(element->convert(QPointF(0, 0), nullptr), QPointF(125, 15));
}

TEST(ViewTree, OrderOperations)
{
    View parent;
    auto a = makeView({}, "a");
    auto b = makeView({}, "b");
    auto c = makeView({}, "c");
    auto d = makeView({}, "d");
    parent.addSubview(a);
    parent.addSubview(b);
    parent.addSubview(c);
    EXPECT_EQ(names(parent), QStringList({ "a", "b", "c" }));

    parent.addSubview(a); // present: moves to the front
    EXPECT_EQ(names(parent), QStringList({ "b", "c", "a" }));
    parent.insertSubview(d, 1);
    EXPECT_EQ(names(parent), QStringList({ "b", "d", "c", "a" }));
    parent.bringSubviewToFront(b.get());
    EXPECT_EQ(names(parent), QStringList({ "d", "c", "a", "b" }));
    parent.sendSubviewToBack(a.get());
    EXPECT_EQ(names(parent), QStringList({ "a", "d", "c", "b" }));
    parent.insertSubview(b, 0);
    EXPECT_EQ(names(parent), QStringList({ "b", "a", "d", "c" }));
    parent.insertSubviewBelow(c, a.get());
    EXPECT_EQ(names(parent), QStringList({ "b", "c", "a", "d" }));
    parent.insertSubviewAbove(b, a.get());
    EXPECT_EQ(names(parent), QStringList({ "c", "a", "b", "d" }));
    parent.exchangeSubviews(0, 3);
    EXPECT_EQ(names(parent), QStringList({ "d", "a", "b", "c" }));
    parent.insertSubview(a, 99); // clamped
    EXPECT_EQ(names(parent), QStringList({ "d", "b", "c", "a" }));
    EXPECT_EQ(a->indexInSuperview(), 3);

    c->removeFromSuperview();
    EXPECT_EQ(names(parent), QStringList({ "d", "b", "a" }));
    EXPECT_EQ(c->superview(), nullptr);
    EXPECT_EQ(c->indexInSuperview(), -1);
}

TEST(ViewTree, ReparentingAndCyclesAndLifetimes)
{
    auto first = makeView({}, "first");
    auto second = makeView({}, "second");
    auto child = makeView({}, "child");
    first->addSubview(child);
    second->addSubview(child); // leaves its old superview
    EXPECT_TRUE(first->subviews().empty());
    EXPECT_EQ(child->superview(), second.get());

    child->addSubview(second); // an ancestor cannot become a subview
    EXPECT_TRUE(child->subviews().empty());
    EXPECT_EQ(second->superview(), nullptr);
    child->addSubview(child);
    EXPECT_TRUE(child->subviews().empty());

    // A view kept elsewhere outlives its superview and forgets it.
    second.reset();
    EXPECT_EQ(child->superview(), nullptr);

    // A view whose only owner is its superview survives its own removal call.
    auto holder = makeView({});
    std::weak_ptr<View> watch;
    {
        auto lone = makeView({});
        watch = lone;
        holder->addSubview(lone);
    }
    watch.lock()->removeFromSuperview();
    EXPECT_TRUE(watch.expired());
}

TEST(ViewTree, TagsAndAllSubviews)
{
    auto root = makeView({}, "root");
    auto a = makeView({}, "a");
    auto a1 = makeView({}, "a1");
    auto b = makeView({}, "b");
    a1->setTag(111);
    b->setTag(111);
    root->addSubview(a);
    a->addSubview(a1);
    root->addSubview(b);
    EXPECT_EQ(root->viewWithTag(111), a1); // depth first, back to front
    EXPECT_EQ(root->viewWithTag(0), root);
    EXPECT_EQ(root->viewWithTag(5), nullptr);
    QStringList all;
    for (const auto& view : root->allSubviews())
        all << view->name();
    EXPECT_EQ(all, QStringList({ "a", "a1", "b" }));
    EXPECT_TRUE(a1->isDescendant(root.get()));
    EXPECT_FALSE(root->isDescendant(a1.get()));
    EXPECT_EQ(a1->rootView(), root.get());
}

TEST(ViewAutoresizing, SubviewsFollowTheSuperviewsSize)
{
    struct Case
    {
        unsigned mask;
        QRectF frame; // after the superview goes from 100 x 100 to 200 x 150
    };
    // Child frame (10, 20, 30, 40): left margin 10, right margin 60, top 20, bottom 40.
    const Case cases[] = {
        { 0, QRectF(10, 20, 30, 40) },
        { 1, QRectF(110, 20, 30, 40) },
        { 2, QRectF(10, 20, 130, 40) },
        { 4, QRectF(10, 20, 30, 40) },
        { 5, QRectF(10 + 100 * 10 / 70.0, 20, 30, 40) }, // margins share by size
        { 7, QRectF(20, 20, 60, 40) }, // 10 : 30 : 60 of the 100
        { 8, QRectF(10, 70, 30, 40) },
        { 18, QRectF(10, 20, 130, 90) },
        { 24, QRectF(10, 20 + 50 * 20 / 60.0, 30, 40 + 50 * 40 / 60.0) },
        { 36, QRectF(10, 20, 30, 40) },
        { 9, QRectF(110, 70, 30, 40) },
        { 40, QRectF(10, 20 + 50 * 20 / 60.0, 30, 40) },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.mask);
        auto parent = makeView(QRectF(0, 0, 100, 100));
        auto child = makeView(QRectF(10, 20, 30, 40));
        child->setAutoresizingMask(AutoresizingMask::fromInt(item.mask));
        parent->addSubview(child);
        parent->setBounds(QRectF(0, 0, 200, 150));
        expectRect(child->frame(), item.frame);
    }
}

TEST(ViewAutoresizing, EdgeHandlesStayOnTheirEdgesAndFlippedContentStretches)
{
    auto element = makeView(QRectF(0, 0, 112, 62));
    auto content = makeView(QRectF(6, 6, 100, 50));
    content->setAutoresizingMask(AutoresizingMask::fromInt(18));
    content->setTransform(QTransform::fromScale(-1, 1));
    auto side = makeView(QRectF(0, 0, 30, 40)); // the middle of the right edge, one point in
    side->setCenter(QPointF(111, 31));
    side->setAutoresizingMask(AutoresizingMask::fromInt(41));
    auto bottom = makeView(QRectF(0, 0, 40, 30)); // the middle of the bottom edge
    bottom->setCenter(QPointF(56, 61));
    bottom->setAutoresizingMask(AutoresizingMask::fromInt(13));
    element->addSubview(content);
    element->addSubview(side);
    element->addSubview(bottom);

    element->setBounds(QRectF(0, 0, 212, 162));
    expectRect(content->frame(), QRectF(6, 6, 200, 150));
    EXPECT_EQ(content->transform(), QTransform::fromScale(-1, 1));
    expectPoint(side->center(), QPointF(211, 81));
    expectPoint(bottom->center(), QPointF(106, 161));
    expectRect(side->bounds(), QRectF(0, 0, 30, 40));

    element->setAutoresizesSubviews(false);
    element->setBounds(QRectF(0, 0, 100, 100));
    expectPoint(side->center(), QPointF(211, 81));
}

namespace {

class CountingView : public View
{
public:
    int layouts = 0;

protected:
    void layoutSubviews() override { ++layouts; }
};

} // namespace

TEST(ViewLayout, SizeChangesAskForLayoutOfTheViewAndItsSuperview)
{
    auto parent = std::make_shared<CountingView>();
    auto child = std::make_shared<CountingView>();
    parent->addSubview(child);
    parent->layoutIfNeeded();
    EXPECT_EQ(parent->layouts, 1);
    EXPECT_EQ(child->layouts, 1);

    child->setCenter(QPointF(5, 5)); // moving is no reason to lay out
    parent->layoutIfNeeded();
    EXPECT_EQ(parent->layouts, 1);
    EXPECT_EQ(child->layouts, 1);

    child->setBounds(QRectF(0, 0, 10, 10));
    child->setBounds(QRectF(0, 0, 20, 10)); // twice before the pass: one layout
    parent->layoutIfNeeded();
    EXPECT_EQ(parent->layouts, 2);
    EXPECT_EQ(child->layouts, 2);

    int repaints = 0;
    parent->setDisplayRequestHandler([&] { ++repaints; });
    child->setAlpha(0.5);
    EXPECT_EQ(repaints, 1);
}

TEST(ViewHitTest, FindsTheFrontMostViewThroughTransforms)
{
    auto canvas = makeView(QRectF(0, 0, 400, 300), "canvas");
    auto back = makeView(QRectF(0, 0, 400, 300), "back");
    auto bar = makeView(QRectF(150, 140, 100, 20), "bar"); // turned upright below
    bar->setTransform(QTransform().rotate(90));
    canvas->addSubview(back);
    canvas->addSubview(bar);

    struct Case
    {
        QPointF point;
        const char* hit;
    };
    const Case cases[] = {
        { QPointF(200, 190), "bar" }, // inside the turned bar, outside its upright bounds
        { QPointF(240, 150), "back" }, // inside the upright bounds only
        { QPointF(200, 101), "bar" },
        { QPointF(10, 10), "back" },
        { QPointF(399.9, 299.9), "back" },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.hit);
        const auto hit = canvas->hitTest(item.point);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), item.hit);
    }
    EXPECT_EQ(canvas->hitTest(QPointF(400, 10)), nullptr); // the right edge is outside
    EXPECT_EQ(canvas->hitTest(QPointF(-1, 10)), nullptr);
}

TEST(ViewHitTest, SkipsHiddenTransparentAndInertViews)
{
    struct Case
    {
        const char* what;
        std::function<void(View&)> change;
        const char* hit;
    };
    const Case cases[] = {
        { "plain", [](View&) {}, "child" },
        { "hidden", [](View& v) { v.setHidden(true); }, "parent" },
        { "nearly transparent", [](View& v) { v.setAlpha(0.009); }, "parent" },
        { "faint but there", [](View& v) { v.setAlpha(0.011); }, "child" },
        { "interaction off", [](View& v) { v.setUserInteractionEnabled(false); }, "parent" },
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        auto parent = makeView(QRectF(0, 0, 100, 100), "parent");
        auto child = makeView(QRectF(10, 10, 50, 50), "child");
        auto grandchild = makeView(QRectF(0, 0, 20, 20), "grandchild");
        grandchild->setUserInteractionEnabled(false);
        parent->addSubview(child);
        child->addSubview(grandchild);
        item.change(*child);
        const auto hit = parent->hitTest(QPointF(15, 15));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), item.hit);
    }
    // A hidden root hits nothing at all.
    auto root = makeView(QRectF(0, 0, 10, 10));
    root->setHidden(true);
    EXPECT_EQ(root->hitTest(QPointF(5, 5)), nullptr);
}

TEST(ViewHitTest, AHandlesPartOutsideItsElementIsNotHit)
{
    auto canvas = makeView(QRectF(0, 0, 400, 300), "canvas");
    auto element = makeView(QRectF(100, 100, 112, 62), "element");
    auto handle = makeView(QRectF(0, 0, 30, 30), "handle");
    handle->setCenter(QPointF(2, 2)); // 13 points reach beyond the element's corner
    canvas->addSubview(element);
    element->addSubview(handle);

    EXPECT_EQ(canvas->hitTest(QPointF(95, 95))->name(), "canvas");
    EXPECT_EQ(canvas->hitTest(QPointF(105, 105))->name(), "handle");
    EXPECT_EQ(canvas->hitTest(QPointF(150, 130))->name(), "element");
}

TEST(ViewGestures, ReattachingARecognizerMovesItAndDeathClearsItsView)
{
    auto recognizer = std::make_shared<TapGestureRecognizer>();
    auto first = makeView({});
    auto second = makeView({});
    first->addGestureRecognizer(recognizer);
    EXPECT_EQ(recognizer->view(), first.get());
    second->addGestureRecognizer(recognizer);
    EXPECT_EQ(recognizer->view(), second.get());
    EXPECT_TRUE(first->gestureRecognizers().empty());
    ASSERT_EQ(second->gestureRecognizers().size(), 1u);
    second.reset();
    EXPECT_EQ(recognizer->view(), nullptr);
}
