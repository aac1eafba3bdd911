#include "platform/ui/collectionview.h"
#include "platform/ui/layereffect.h"
#include "platform/view/label.h"
#include "support/paramname.h"
#include "ui/leftalignedcollectionviewflowlayout.h"
#include "ui/viewextensions.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A text that takes w x h points at every size s, scaled: w = s * widthPerPoint.
struct FitCase
{
    const char* title;
    double current;
    QSizeF bounds;
    double widthPerPoint;
    double heightPerPoint;
    double expected;
    int measurements;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.title;
}

class FitFontSizeTest : public ::testing::TestWithParam<FitCase>
{ };

TEST_P(FitFontSizeTest, HalvesBetweenOneAndFiveHundred)
{
    const FitCase& c = GetParam();
    QList<double> tried;
    const double size = fitFontSize(c.current, c.bounds, [&](double s) {
        tried.append(s);
        return QSizeF(s * c.widthPerPoint, s * c.heightPerPoint);
    });
    EXPECT_DOUBLE_EQ(size, c.expected) << c.title;
    EXPECT_EQ(tried.size(), c.measurements) << c.title;
    ASSERT_FALSE(tried.isEmpty());
    EXPECT_DOUBLE_EQ(tried.first(), 250.5); // the first midpoint, not rounded
}

INSTANTIATE_TEST_SUITE_P(Sizes,
    FitFontSizeTest,
    ::testing::Values(
        // Everything fits: the last midpoint tried, not 500.
        FitCase { "fits at every size", 17, QSizeF(1e6, 1e6), 1, 1, 499.04296875, 8 },
        // Nothing fits: the size stays.
        FitCase { "fits at no size", 17, QSizeF(0.5, 0.5), 1, 1, 17, 8 },
        // Fits up to 100 points: the last fitting midpoint is just under it.
        FitCase { "fits up to 100 points", 17, QSizeF(100, 1000), 1, 1, 99.80859375, 8 },
        FitCase { "the height limits", 17, QSizeF(1000, 30), 0.5, 1.2, 23.484375, 8 }),
    TitleName());

TEST(FitFontToBoundsTest, LeavesTheFontWithoutTextOrSize)
{
    Label label(QRectF(0, 0, 200, 80));
    QFont font;
    font.setPointSizeF(17);
    label.setFont(font);
    fitFontToBounds(label); // no text
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 17);
    label.setText(QStringLiteral("Quillory"));
    label.setBounds(QRectF(0, 0, 0, 80));
    fitFontToBounds(label); // no width
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 17);
}

TEST(FitFontToBoundsTest, FitsACanvasLabelAndAWidgetLabel)
{
    Label label(QRectF(0, 0, 300, 80));
    label.setText(QStringLiteral("Big Title"));
    QFont font;
    font.setPointSizeF(12);
    label.setFont(font);
    fitFontToBounds(label);
    const double fitted = label.font().pointSizeF();
    EXPECT_GT(fitted, 12);
    const QSizeF measured = Label::measureText(label.text(), label.font(), 300);
    EXPECT_LE(measured.width(), 300);
    EXPECT_LE(measured.height(), 80);
    const double expected = fitFontSize(12, QSizeF(300, 80), [&](double size) {
        QFont sized = font;
        sized.setPointSizeF(size);
        return Label::measureText(label.text(), sized, 300);
    });
    EXPECT_DOUBLE_EQ(fitted, expected);

    // A widget label draws its points larger than the canvas does: it is fitted by what it
    // draws, so its text fills but never overflows its size.
    QLabel widget(QStringLiteral("Big Title"));
    widget.setFont(font);
    widget.resize(300, 80);
    fitFontToBounds(&widget);
    EXPECT_GT(widget.font().pointSizeF(), 12);
    const QSize drawn = widget.sizeHint();
    EXPECT_LE(drawn.width(), 300);
    EXPECT_LE(drawn.height(), 80);
}

TEST(LeftAlignedLayoutTest, PacksEachRowToTheLeft)
{
    // Three items of 50, 60 and 70 points, inset 10, spacing 8: x = 10, 73, 146. The fourth
    // lies below the first row and starts again at the inset.
    QList<LayoutAttributes> items {
        { 0, QRectF(40, 0, 50, 30) },
        { 1, QRectF(100, 0, 60, 30) },
        { 2, QRectF(200, 5, 70, 20) },
        { 3, QRectF(120, 30, 40, 30) },
    };
    const QList<LayoutAttributes> packed =
        LeftAlignedCollectionViewFlowLayout::leftAligned(items, 10, 8);
    QList<qreal> xs;
    for (const LayoutAttributes& item : packed)
        xs.append(item.frame.x());
    EXPECT_EQ(xs, (QList<qreal> { 10, 73, 146, 10 }));
    EXPECT_EQ(packed[2].frame, QRectF(146, 5, 70, 20)); // width, height and y unchanged
    EXPECT_TRUE(LeftAlignedCollectionViewFlowLayout::leftAligned({}, 10, 8).isEmpty());
}

TEST(LeftAlignedLayoutTest, WorksAsTheLayoutOfACollectionView)
{
    QWidget host;
    host.resize(320, 200);
    auto* view = new CollectionView(&host);
    view->setGeometry(host.rect());
    auto layout = std::make_unique<LeftAlignedCollectionViewFlowLayout>();
    layout->sectionInset = QMarginsF(10, 0, 10, 0);
    layout->minimumInteritemSpacing = 8;
    view->setLayout(std::move(layout));
    const QList<qreal> widths { 50, 60, 70, 120, 90 };
    view->setItemCount([&] { return static_cast<int>(widths.size()); });
    view->setItemSize([&](int i) { return QSizeF(widths.at(i), 30); });
    view->setCellBuilder([](int) { return new QWidget; });
    view->reloadData();
    EXPECT_EQ(view->frameForItem(0).x(), 10);
    EXPECT_EQ(view->frameForItem(1).x(), 73);
    EXPECT_EQ(view->frameForItem(2).x(), 146);
    // 50+60+70+120 + 3 x 8 = 324 > 300: the fourth starts the second row.
    EXPECT_EQ(view->frameForItem(3).x(), 10);
    EXPECT_EQ(view->frameForItem(4).x(), 143);
}

TEST(ViewExtensionsTest, AllSubviewsWalksDepthFirstIncludingTheView)
{
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    EXPECT_EQ(allSubviews(&root), QList<QWidget*> { &root });
    auto* a = new QWidget(&root);
    auto* a1 = new QWidget(a);
    auto* b = new QWidget(&root);
    auto* a2 = new QWidget(a);
    EXPECT_EQ(allSubviews(&root), (QList<QWidget*> { &root, a, a1, a2, b }));
}

TEST(ViewExtensionsTest, CornerRadiusSwitchesMaskingAndBorderPropertiesRoundTrip)
{
    QWidget view;
    EXPECT_EQ(borderColor(&view), std::nullopt);
    EXPECT_EQ(cornerRadius(&view), 0);
    setCornerRadius(&view, 12);
    EXPECT_TRUE(masksToBounds(&view));
    EXPECT_EQ(cornerRadius(&view), 12);
    setCornerRadius(&view, 0);
    EXPECT_FALSE(masksToBounds(&view));
    setBorderColor(&view, QColor(Qt::red));
    setBorderWidth(&view, 2.5);
    EXPECT_EQ(borderColor(&view), QColor(Qt::red));
    EXPECT_EQ(borderWidth(&view), 2.5);
    setBorderColor(&view, std::nullopt);
    EXPECT_EQ(borderColor(&view), std::nullopt);
}

TEST(ViewExtensionsTest, TopRoundedBorderIsOneBorderHoweverOftenItIsAdded)
{
    QWidget view;
    view.resize(200, 100);
    for (int pass = 0; pass < 3; ++pass)
        addTopRoundedBorder(&view, RectCorner::TopLeft | RectCorner::TopRight, Qt::black, 15, 1);
    LayerEffect* layer = LayerEffect::existing(&view);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->shapeLayers().size(), 1);
    const LayerEffect::ShapeLayer border = layer->shapeLayers().begin().value();
    EXPECT_EQ(border.lineWidth, 1);
    EXPECT_FALSE(border.fillColor.isValid());
    // The stroke runs along the top edge only, inset by half the width.
    const QRectF box = border.path.boundingRect();
    EXPECT_NEAR(box.left(), 0.5, 1e-9);
    EXPECT_NEAR(box.top(), 0.5, 1e-9);
    EXPECT_NEAR(box.right(), 199.5, 1e-9);
    EXPECT_NEAR(box.bottom(), 15.5, 1e-9);
    EXPECT_FALSE(layer->maskPath().isEmpty());
}

TEST(ViewExtensionsTest, TopBorderPathStartsBelowASquareCorner)
{
    // Without the top-left corner the path starts a radius below the top and goes up.
    const QPainterPath path =
        topRoundedBorderPath(QRectF(0, 0, 100, 50), RectCorner::TopRight, 10, 2);
    EXPECT_EQ(path.elementAt(0), QPointF(1, 11));
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(1, 1));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(89, 1));
    EXPECT_EQ(path.currentPosition(), QPointF(99, 11));
}

TEST(ViewExtensionsTest, RoundCornersMasksOnlyTheGivenCorners)
{
    const QPainterPath path = roundedCornersPath(QRectF(0, 0, 100, 60), RectCorner::TopLeft, 20);
    EXPECT_FALSE(path.contains(QPointF(1, 1))); // rounded away
    EXPECT_TRUE(path.contains(QPointF(99, 1))); // square corners stay
    EXPECT_TRUE(path.contains(QPointF(1, 59)));
    EXPECT_TRUE(path.contains(QPointF(99, 59)));
    QWidget view;
    view.resize(100, 60);
    roundCorners(&view, RectCorner::AllCorners, 30);
    EXPECT_FALSE(LayerEffect::existing(&view)->maskPath().contains(QPointF(2, 2)));
}

TEST(ViewExtensionsTest, TapGestureRunsItsOneActionOnATap)
{
    QWidget view;
    view.resize(100, 100);
    auto* label = new QLabel(QStringLiteral("inside"), &view);
    label->setGeometry(10, 10, 50, 20);
    view.show();
    int first = 0;
    int second = 0;
    addTapGesture(&view, [&] { ++first; });
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(80, 80));
    QTest::mouseClick(label, Qt::LeftButton); // a tap on a child that ignores clicks counts
    EXPECT_EQ(first, 2);
    addTapGesture(&view, [&] { ++second; }); // replaces the action; still one recogniser
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(150, 50)); // released outside
    EXPECT_EQ(second, 1);
    QWidget plain;
    handleTapGesture(&plain); // no action: nothing happens
    EXPECT_FALSE(hasTapGesture(&plain));
}

TEST(ViewExtensionsTest, ButtonActionsRunForTheirEvents)
{
    QPushButton button;
    button.setCheckable(true);
    QStringList calls;
    addBtnAction(&button, ControlEvent::TouchUpInside, [&] { calls << QStringLiteral("up"); });
    addBtnAction(&button, ControlEvent::TouchDown | ControlEvent::ValueChanged, [&] {
        calls << QStringLiteral("down-or-changed");
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(calls,
        (QStringList { QStringLiteral("down-or-changed"),
            QStringLiteral("down-or-changed"),
            QStringLiteral("up") }));
}

} // namespace
