#pragma once

#include "platform/ui/weakdelegate.h"
#include "platform/view/view.h"

#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class Button;
class Configuration;
class DashedLineView;
class GestureRecognizer;
class PanGestureRecognizer;
class PinchGestureRecognizer;
class RotationGestureRecognizer;
class StickerViewDelegate;
class TapGestureRecognizer;
enum class ButtonPosition;
enum class ButtonType;

// One thing on the editor's canvas (a picture, a sticker, a photo, a drawing, a text): the
// content view wrapped in a bordered boundary with handles on its corners and edges, its own
// pinch, rotation, pan and tap, and a round action button that lives on the canvas beside it.
// The element changes its own bounds, centre and transform and its content's transform, and
// reports every change to its delegate (the editor), which records it for undo.
class StickerView final : public View
{
    struct Passkey
    {
        explicit Passkey() = default;
    };

public:
    // The only way to make an element: built around the content view (its frame decides where
    // the element sits) with the configuration's border and handles.
    [[nodiscard]] static std::shared_ptr<StickerView> create(
        const std::shared_ptr<View>& contentView,
        const std::shared_ptr<Configuration>& configuration);
    StickerView(Passkey, const QRectF& frame);
    ~StickerView() override;

    // Whether the border and the handles show.
    [[nodiscard]] bool showEditingHandlers() const { return m_showEditingHandlers; }
    void setShowEditingHandlers(bool show);

    // Held weakly: a QObject delegate that is destroyed is no longer called.
    [[nodiscard]] StickerViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(StickerViewDelegate* delegate);

    [[nodiscard]] const std::shared_ptr<View>& contentView() const { return m_contentView; }
    [[nodiscard]] const std::shared_ptr<Configuration>& configuration() const
    {
        return m_configuration;
    }
    [[nodiscard]] const std::shared_ptr<Button>& actionButton() const { return m_actionButton; }
    [[nodiscard]] const std::shared_ptr<View>& boundaryView() const { return m_boundaryView; }
    [[nodiscard]] const std::vector<std::shared_ptr<View>>& allHandlerViews() const
    {
        return m_allHandlerViews;
    }

    // Gesture state: the values from before the running (or last) gesture.
    [[nodiscard]] QRectF initialBounds() const { return m_initialBounds; }
    [[nodiscard]] qreal initialDistance() const { return m_initialDistance; }
    [[nodiscard]] qreal deltaAngle() const { return m_deltaAngle; }
    [[nodiscard]] QRectF oldFrame() const { return m_oldFrame; }
    [[nodiscard]] QTransform oldTransfrom() const { return m_oldTransfrom; }
    [[nodiscard]] QPointF beginningPoint() const { return m_beginningPoint; }
    [[nodiscard]] QPointF beginningCenter() const { return m_beginningCenter; }
    [[nodiscard]] bool isMenuVisible() const { return m_isMenuVisible; }
    [[nodiscard]] const std::shared_ptr<DashedLineView>& verticalLine() const
    {
        return m_verticalLine;
    }
    [[nodiscard]] const std::shared_ptr<DashedLineView>& horizontalLine() const
    {
        return m_horizontalLine;
    }
    [[nodiscard]] const std::shared_ptr<DashedLineView>& staticVerticalLine() const
    {
        return m_staticVerticalLine;
    }
    [[nodiscard]] const std::shared_ptr<DashedLineView>& staticHorizontalLine() const
    {
        return m_staticHorizontalLine;
    }

    // The recognisers, each made on first use.
    [[nodiscard]] std::shared_ptr<PinchGestureRecognizer> scaleFingureGesture();
    [[nodiscard]] std::shared_ptr<TapGestureRecognizer> selectFingureGesture();
    [[nodiscard]] std::shared_ptr<PanGestureRecognizer> rotateGesture();
    [[nodiscard]] std::shared_ptr<RotationGestureRecognizer> rotateFingureGesture();
    [[nodiscard]] std::shared_ptr<PanGestureRecognizer> stretchWidthGesture();
    [[nodiscard]] std::shared_ptr<PanGestureRecognizer> stretchHeightGesture();
    [[nodiscard]] std::shared_ptr<PanGestureRecognizer> stretchRightWidthGesture();
    [[nodiscard]] std::shared_ptr<PanGestureRecognizer> stretchTopHeightGesture();
    [[nodiscard]] std::shared_ptr<PanGestureRecognizer> movFingureGesture();

    // The gesture actions: the recognisers call them, and so can a caller with a recogniser in
    // the matching state.
    void scaleGesture(GestureRecognizer& recognizer);
    void stretchWidthGesture(GestureRecognizer& recognizer);
    void stretchHeightGesture(GestureRecognizer& recognizer);
    void scaleFingureGesture(GestureRecognizer& recognizer);
    void rotateGesture(GestureRecognizer& recognizer);
    void rotateFingureGesture(GestureRecognizer& recognizer);
    void movFingureGesture(GestureRecognizer& recognizer);
    void selectFingureGesture(GestureRecognizer& recognizer);

    // The edit menu's items.
    void flipSticker();
    void removeSticker();
    void editText();

    void showEditMenu();
    void positionEditMenu();
    void placeActionButton();
    void updateEditingHandlers();

    // The content's transform as it will be when a running flip animation ends.
    [[nodiscard]] QTransform contentTransform() const;
    // Turns the content to `transform` over the flip's 0.2 seconds; the new value is in place
    // at once for everyone who reads contentTransform().
    void animateContentTransform(const QTransform& transform);

    [[nodiscard]] std::shared_ptr<StickerView> sharedFromThis()
    {
        return std::static_pointer_cast<StickerView>(shared_from_this());
    }

protected:
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    enum class Axis { Both, Width, Height };
    // What a gesture does to the element, as its delegate hears of it.
    enum class Motion { Scale, Rotate, Move };

    void build(const std::shared_ptr<View>& contentView,
        const std::shared_ptr<Configuration>& configuration);
    void makeActionButton();
    void applyConfiguration(const std::shared_ptr<Configuration>& configuration);
    void setupBoundary(const QColor& color, qreal width);
    void addHandle(std::optional<ButtonPosition> position,
        std::optional<ButtonType> type,
        const std::shared_ptr<Button>& button);
    void attachHandleGesture(std::optional<ButtonType> type, Button& button);

    void resize(GestureRecognizer& recognizer, Axis axis);
    void beginScaling();
    // What every gesture of the element does as it begins, steps and ends: the menu goes, the
    // delegate hears of it (with the frame or transform from before the gesture at its end)
    // and the guides come, follow and go.
    void gestureBegan(Motion motion);
    void gestureChanged(Motion motion);
    void gestureEnded(Motion motion);
    void fitLabelFont();
    [[nodiscard]] QSizeF smallestSize() const;
    [[nodiscard]] bool isLabel() const;

    void showGuides();
    void removeGuides();
    void guidesFollow();
    [[nodiscard]] std::shared_ptr<DashedLineView> makeGuideLine(
        bool isStatic, bool isVertical, const View& canvas) const;
    void hideOwnMenu();

    template<typename Recognizer>
    std::shared_ptr<Recognizer> lazyRecognizer(
        std::shared_ptr<Recognizer>& slot, void (StickerView::*action)(GestureRecognizer&));

    std::vector<std::shared_ptr<View>> m_allHandlerViews;
    bool m_showEditingHandlers = true;
    std::shared_ptr<Button> m_actionButton;
    std::shared_ptr<PinchGestureRecognizer> m_scaleFingureGesture;
    std::shared_ptr<TapGestureRecognizer> m_selectFingureGesture;
    std::shared_ptr<PanGestureRecognizer> m_rotateGesture;
    std::shared_ptr<RotationGestureRecognizer> m_rotateFingureGesture;
    std::shared_ptr<PanGestureRecognizer> m_stretchWidthGesture;
    std::shared_ptr<PanGestureRecognizer> m_stretchHeightGesture;
    std::shared_ptr<PanGestureRecognizer> m_stretchRightWidthGesture;
    std::shared_ptr<PanGestureRecognizer> m_stretchTopHeightGesture;
    std::shared_ptr<PanGestureRecognizer> m_movFingureGesture;
    WeakDelegate<StickerViewDelegate> m_delegate;
    std::shared_ptr<Configuration> m_configuration;
    std::shared_ptr<View> m_contentView;
    std::shared_ptr<View> m_boundaryView;
    QRectF m_initialBounds;
    qreal m_initialDistance = 0.0;
    qreal m_deltaAngle = 0.0;
    QRectF m_oldFrame;
    QTransform m_oldTransfrom;
    std::shared_ptr<DashedLineView> m_verticalLine;
    std::shared_ptr<DashedLineView> m_horizontalLine;
    std::shared_ptr<DashedLineView> m_staticVerticalLine;
    std::shared_ptr<DashedLineView> m_staticHorizontalLine;
    bool m_isMenuVisible = false;
    QPointF m_beginningPoint;
    QPointF m_beginningCenter;
    // A running content animation: its number (a newer one supersedes it) and its end value.
    int m_contentAnimation = 0;
    std::optional<QTransform> m_contentTarget;
};
