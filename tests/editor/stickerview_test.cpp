// How an element builds itself around its content, where its handles sit and how they follow.
#include "editortestsupport.h"
#include "platform/view/button.h"
#include "platform/view/gesturerecognizer.h"

#include <gtest/gtest.h>

namespace {
std::vector<QPointF> handleCenters(const StickerView& element)
{
    std::vector<QPointF> centers;
    for (const auto& handle : element.allHandlerViews())
        centers.push_back(handle->center());
    return centers;
}

TEST(StickerViewStructure, WrapsAContentFrameWithTheHandleInsets)
{
    auto content = std::make_shared<ImageView>(QRectF(10, 20, 100, 50));
    auto element = StickerView::create(content, std::make_shared<Configuration>());

    EXPECT_EQ(element->frame(), QRectF(4, 14, 112, 62));
    EXPECT_EQ(content->frame(), QRectF(6, 6, 100, 50));
    EXPECT_EQ(element->boundaryView()->frame(), QRectF(0, 0, 112, 62));
    EXPECT_FALSE(content->isUserInteractionEnabled());
    // The content lies under the bordered boundary; the handles are on top.
    EXPECT_EQ(element->subviews().front(), content);
    EXPECT_EQ(element->subviews().at(1), element->boundaryView());
    const std::vector<QPointF> expected {
        { 2, 2 }, { 110, 60 }, { 2, 60 }, { 1, 31 }, { 56, 61 }, { 110, 2 }, { 111, 31 }, { 56, 1 }
    };
    EXPECT_EQ(handleCenters(*element), expected);
    EXPECT_EQ(element->boundaryView()->borderWidth(), 2.0);
    EXPECT_EQ(element->boundaryView()->borderColor(), QColor(85, 85, 85));
}

TEST(StickerViewStructure, AZeroContentFrameGrowsWithTheFrameTheEditorSets)
{
    auto content = std::make_shared<ImageView>();
    auto element = StickerView::create(content, std::make_shared<Configuration>());
    EXPECT_EQ(element->frame(), QRectF(-6, -6, 12, 12));

    // Each handle stays on its corner or edge middle, whatever size the element takes.
    const struct
    {
        QRectF frame;
        std::vector<QPointF> handles;
    } sizes[] = {
        { { 50, 40, 200, 100 },
            { { 2, 2 },
                { 198, 98 },
                { 2, 98 },
                { 1, 50 },
                { 100, 99 },
                { 198, 2 },
                { 199, 50 },
                { 100, 1 } } },
        { { 0, 0, 62, 212 },
            { { 2, 2 },
                { 60, 210 },
                { 2, 210 },
                { 1, 106 },
                { 31, 211 },
                { 60, 2 },
                { 61, 106 },
                { 31, 1 } } },
    };
    for (const auto& size : sizes) {
        element->setFrame(size.frame);
        EXPECT_EQ(element->frame(), size.frame);
        EXPECT_EQ(
            content->frame(), QRectF(6, 6, size.frame.width() - 12, size.frame.height() - 12));
        EXPECT_EQ(element->boundaryView()->frame(), QRectF(QPointF(0, 0), size.frame.size()));
        EXPECT_EQ(handleCenters(*element), size.handles) << size.frame.width();
    }
}

TEST(StickerViewStructure, HandlesShowAndHideWithTheBorder)
{
    auto element = StickerView::create(
        std::make_shared<ImageView>(QRectF(0, 0, 80, 80)), std::make_shared<Configuration>());
    EXPECT_TRUE(element->showEditingHandlers());
    element->setShowEditingHandlers(false);
    EXPECT_EQ(element->boundaryView()->borderWidth(), 0.0);
    for (const auto& handle : element->allHandlerViews())
        EXPECT_TRUE(handle->isHidden());
    element->setShowEditingHandlers(true);
    EXPECT_EQ(element->boundaryView()->borderWidth(), 2.0);
    for (const auto& handle : element->allHandlerViews())
        EXPECT_FALSE(handle->isHidden());
    // The action button lives on the canvas and is not the element's to show or hide here.
    EXPECT_TRUE(element->actionButton()->isHidden());
}

TEST(StickerViewStructure, EveryCornerScalesAndTheSidesStretch)
{
    auto element = StickerView::create(
        std::make_shared<ImageView>(QRectF(0, 0, 80, 80)), std::make_shared<Configuration>());
    const auto& handles = element->allHandlerViews();
    ASSERT_EQ(handles.size(), 8u);
    // Corners carry a pan of their own besides the button's tap; each corner a different one.
    std::vector<const GestureRecognizer*> cornerPans;
    for (int corner : { 0, 1, 2, 5 }) {
        for (const auto& recognizer : handles[corner]->gestureRecognizers()) {
            if (dynamic_cast<PanGestureRecognizer*>(recognizer.get()))
                cornerPans.push_back(recognizer.get());
        }
    }
    ASSERT_EQ(cornerPans.size(), 4u);
    EXPECT_EQ(std::set<const GestureRecognizer*>(cornerPans.begin(), cornerPans.end()).size(), 4u);
    EXPECT_EQ(element->stretchWidthGesture()->view(), handles[3].get());
    EXPECT_EQ(element->stretchHeightGesture()->view(), handles[4].get());
    EXPECT_EQ(element->stretchRightWidthGesture()->view(), handles[6].get());
    EXPECT_EQ(element->stretchTopHeightGesture()->view(), handles[7].get());
    // The element's own four, in the order they were attached.
    const auto& own = element->gestureRecognizers();
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(own[0], element->scaleFingureGesture());
    EXPECT_EQ(own[1], element->rotateFingureGesture());
    EXPECT_EQ(own[2], element->movFingureGesture());
    EXPECT_EQ(own[3], element->selectFingureGesture());
}

TEST(StickerViewStructure, TwoWidthHandlesShareTheOneRecogniser)
{
    auto configuration = std::make_shared<Configuration>();
    auto first = std::make_shared<Button>(QRectF(0, 0, 30, 40));
    auto second = std::make_shared<Button>(QRectF(0, 0, 30, 40));
    configuration->activeButtons = {
        { ButtonPosition::midle_left, ButtonType::stretch_width, first, false },
        { ButtonPosition::midle_right, ButtonType::stretch_width, second, false },
        { std::nullopt, ButtonType::scale, std::make_shared<Button>(), false }, // no position
        { ButtonPosition::top_left, ButtonType::move, nullptr, false }, // no button
    };
    auto element =
        StickerView::create(std::make_shared<ImageView>(QRectF(0, 0, 80, 80)), configuration);
    EXPECT_EQ(element->allHandlerViews().size(), 2u);
    EXPECT_EQ(element->stretchWidthGesture()->view(), second.get());
    EXPECT_EQ(first->gestureRecognizers().size(), 1u); // only the button's own tap is left
}

TEST(StickerViewStructure, NoHandlesStillGivesABoundary)
{
    auto configuration = std::make_shared<Configuration>();
    configuration->activeButtons.clear();
    auto element =
        StickerView::create(std::make_shared<ImageView>(QRectF(0, 0, 80, 40)), configuration);
    EXPECT_TRUE(element->allHandlerViews().empty());
    EXPECT_EQ(element->frame().size(), QSizeF(92, 52));
    EXPECT_EQ(element->gestureRecognizers().size(), 4u);
}

TEST(ConfigurationDefaults, MatchTheElementLook)
{
    Configuration configuration;
    EXPECT_EQ(configuration.activeButtons.size(), 8u);
    EXPECT_EQ(configuration.minimumSize, 64.0);
    EXPECT_EQ(configuration.insetMarging, 16.0);
    EXPECT_EQ(configuration.borderWidth, 2.0);
    EXPECT_EQ(configuration.buttonSize(), QSizeF(12, 12));
    const QSizeF sizes[] = { { 30, 30 },
        { 30, 30 },
        { 30, 30 },
        { 30, 40 },
        { 40, 30 },
        { 30, 30 },
        { 30, 40 },
        { 40, 30 } };
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(configuration.activeButtons[i].button->bounds().size(), sizes[i]) << i;
        EXPECT_FALSE(configuration.activeButtons[i].button->image().isNull()) << i;
        EXPECT_EQ(configuration.activeButtons[i].isOverrideSize, false);
    }
    configuration.setButtonSize(QSizeF(20, 20));
    EXPECT_EQ(configuration.minimumSize, 80.0);
    configuration.setButtonSize(std::nullopt);
    EXPECT_EQ(configuration.minimumSize, 80.0);
}

TEST(StickerViewStructure, ActionButtonIsASmallRoundButtonOffTheElement)
{
    auto element = StickerView::create(
        std::make_shared<ImageView>(QRectF(0, 0, 80, 80)), std::make_shared<Configuration>());
    const auto& button = element->actionButton();
    EXPECT_EQ(button->frame(), QRectF(0, 0, 15, 15));
    EXPECT_EQ(button->cornerRadius(), 7.5);
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(button->isTransient());
    EXPECT_EQ(button->superview(), nullptr);
}
} // namespace
