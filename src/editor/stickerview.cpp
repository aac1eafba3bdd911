#include "editor/stickerview.h"

#include "editor/configuration.h"
#include "editor/editmenu.h"
#include "editor/stickergeometry.h"
#include "editor/stickerviewdelegate.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/mainqueue.h"
#include "platform/ui/animator.h"
#include "platform/view/button.h"
#include "platform/view/dashedlineview.h"
#include "platform/view/gesturerecognizer.h"
#include "platform/view/label.h"
#include "ui/viewextensions.h"

#include <QLineF>

#include <cmath>

namespace {
constexpr double kFlipSeconds = 0.2;
constexpr qreal kDefaultBorderWidth = 1.0;
const QSizeF kDefaultButtonSize(12, 12);

AutoresizingMask handleMask(ButtonPosition position)
{
    switch (position) {
    case ButtonPosition::top_left:
        return AutoresizingMask::fromInt(36);
    case ButtonPosition::bottom_right:
        return AutoresizingMask::fromInt(9);
    case ButtonPosition::bottom_left:
        return AutoresizingMask::fromInt(12);
    case ButtonPosition::midle_left:
        return AutoresizingMask::fromInt(44);
    case ButtonPosition::midle_bottom:
        return AutoresizingMask::fromInt(13);
    case ButtonPosition::top_right:
        return AutoresizingMask::fromInt(1);
    case ButtonPosition::midle_right:
        return AutoresizingMask::fromInt(41);
    case ButtonPosition::midle_top:
        return AutoresizingMask::fromInt(37);
    }
    return {};
}

const AutoresizingMask kFlexibleSize = AutoresizingMask::fromInt(18);

QTransform interpolated(const QTransform& from, const QTransform& to, qreal progress)
{
    const auto mix = [progress](qreal a, qreal b) {
        return a + (b - a) * progress;
    };
    return QTransform(mix(from.m11(), to.m11()),
        mix(from.m12(), to.m12()),
        mix(from.m21(), to.m21()),
        mix(from.m22(), to.m22()),
        mix(from.dx(), to.dx()),
        mix(from.dy(), to.dy()));
}

bool isActive(GestureState state)
{
    return state == GestureState::Began || state == GestureState::Changed
        || state == GestureState::Ended;
}
} // namespace

std::shared_ptr<StickerView> StickerView::create(
    const std::shared_ptr<View>& contentView, const std::shared_ptr<Configuration>& configuration)
{
    const std::shared_ptr<View> content = contentView ? contentView : std::make_shared<View>();
    auto element = std::make_shared<StickerView>(Passkey(), content->frame());
    element->build(content, configuration ? configuration : std::make_shared<Configuration>());
    return element;
}

StickerView::StickerView(Passkey, const QRectF& frame)
    : View(frame)
{
    setName(QStringLiteral("stickerView"));
}

StickerView::~StickerView() = default;

void StickerView::setDelegate(StickerViewDelegate* delegate)
{
    m_delegate.reset(delegate);
}

void StickerView::build(
    const std::shared_ptr<View>& contentView, const std::shared_ptr<Configuration>& configuration)
{
    makeActionButton();
    m_boundaryView = std::make_shared<View>();
    m_boundaryView->setName(QStringLiteral("boundary"));
    // The border marks the selection on screen only; an image of the canvas leaves it out.
    m_boundaryView->setTransient(true);
    addGestureRecognizer(scaleFingureGesture());
    addGestureRecognizer(rotateFingureGesture());
    addGestureRecognizer(movFingureGesture());
    addGestureRecognizer(selectFingureGesture());

    m_contentView = contentView;
    m_contentView->setCenter(bounds().center());
    m_contentView->setUserInteractionEnabled(false);
    m_contentView->setAutoresizingMask(kFlexibleSize);
    addSubview(m_contentView);
    applyConfiguration(configuration);
}

void StickerView::makeActionButton()
{
    const qreal side = StickerGeometry::kActionButtonSide;
    m_actionButton = std::make_shared<Button>(QRectF(0, 0, side, side));
    m_actionButton->setName(QStringLiteral("actionButton"));
    m_actionButton->setCornerRadius(side / 2);
    m_actionButton->setBackgroundColor(Assets::color(QStringLiteral("AccentColor")));
    m_actionButton->setImage(Assets::image(QStringLiteral("stickerRotateImg"), QSize(9, 9)));
    m_actionButton->setTintColor(Qt::white);
    m_actionButton->setImageInsets(QMarginsF(3, 3, 3, 3));
    m_actionButton->setHidden(true);
    m_actionButton->setUserInteractionEnabled(true);
    m_actionButton->setTransient(true);
}

void StickerView::applyConfiguration(const std::shared_ptr<Configuration>& configuration)
{
    m_configuration = configuration;
    // A configuration that lacks a value takes the default one; the app's always have them.
    const Configuration defaults;
    setupBoundary(configuration->boarderColor.value_or(*defaults.boarderColor),
        configuration->borderWidth.value_or(*defaults.borderWidth));
    for (const Configuration::Button& handle : configuration->activeButtons)
        addHandle(handle.buttonPosition, handle.buttonType, handle.button);
}

void StickerView::setupBoundary(const QColor& color, qreal width)
{
    const QSizeF content = m_contentView->frame().size();
    const QSizeF pad = m_configuration->buttonSize().value_or(kDefaultButtonSize);
    const QPointF keptCenter = center();
    const QTransform keptTransform = transform();

    // The content keeps its own size: it leaves before the element grows around it.
    m_contentView->removeFromSuperview();
    setTransform(QTransform());
    setBounds(QRectF(0, 0, content.width() + pad.width(), content.height() + pad.height()));
    m_boundaryView->setBorderColor(color);
    m_boundaryView->setBorderWidth(width);
    m_boundaryView->setAutoresizingMask(kFlexibleSize);
    m_boundaryView->setFrame(bounds());
    m_contentView->setCenter(bounds().center());
    m_boundaryView->setCenter(bounds().center());
    addSubview(m_boundaryView);
    addSubview(m_contentView);
    sendSubviewToBack(m_contentView.get());
    setCenter(keptCenter);
    setTransform(keptTransform);
}

void StickerView::addHandle(std::optional<ButtonPosition> position,
    std::optional<ButtonType> type,
    const std::shared_ptr<Button>& button)
{
    if (!position || !button)
        return;
    const QRectF boundary = m_boundaryView->frame();
    button->setUserInteractionEnabled(true);
    button->setCenter(StickerGeometry::handleCenter(*position, boundary));
    button->setAutoresizingMask(handleMask(*position));
    button->setTransient(true);
    attachHandleGesture(type, *button);
    addSubview(button);
    bringSubviewToFront(button.get());
    m_allHandlerViews.push_back(button);
}

void StickerView::attachHandleGesture(std::optional<ButtonType> type, Button& button)
{
    if (!type)
        return;
    switch (*type) {
    case ButtonType::scale:
    case ButtonType::rotate:
    case ButtonType::flip:
    case ButtonType::remove: {
        // Every corner scales; its own recogniser, so two corners never share one.
        std::shared_ptr<PanGestureRecognizer> corner;
        button.addGestureRecognizer(lazyRecognizer(corner, &StickerView::scaleGesture));
        break;
    }
    case ButtonType::move:
        break;
    case ButtonType::stretch_width:
        button.addGestureRecognizer(stretchWidthGesture());
        break;
    case ButtonType::stretch_height:
        button.addGestureRecognizer(stretchHeightGesture());
        break;
    case ButtonType::stretch_right:
        button.addGestureRecognizer(stretchRightWidthGesture());
        break;
    case ButtonType::stretch_top:
        button.addGestureRecognizer(stretchTopHeightGesture());
        break;
    }
}

template<typename Recognizer>
std::shared_ptr<Recognizer> StickerView::lazyRecognizer(
    std::shared_ptr<Recognizer>& slot, void (StickerView::*action)(GestureRecognizer&))
{
    if (!slot) {
        // Weak: a recogniser still held by a running touch sequence must not keep the element.
        std::weak_ptr<StickerView> weak = sharedFromThis();
        slot = std::make_shared<Recognizer>([weak, action](GestureRecognizer& recognizer) {
            if (auto self = weak.lock())
                ((*self).*action)(recognizer);
        });
    }
    return slot;
}

std::shared_ptr<PinchGestureRecognizer> StickerView::scaleFingureGesture()
{
    return lazyRecognizer(m_scaleFingureGesture, &StickerView::scaleFingureGesture);
}

std::shared_ptr<TapGestureRecognizer> StickerView::selectFingureGesture()
{
    return lazyRecognizer(m_selectFingureGesture, &StickerView::selectFingureGesture);
}

std::shared_ptr<PanGestureRecognizer> StickerView::rotateGesture()
{
    return lazyRecognizer(m_rotateGesture, &StickerView::rotateGesture);
}

std::shared_ptr<RotationGestureRecognizer> StickerView::rotateFingureGesture()
{
    return lazyRecognizer(m_rotateFingureGesture, &StickerView::rotateFingureGesture);
}

std::shared_ptr<PanGestureRecognizer> StickerView::stretchWidthGesture()
{
    return lazyRecognizer(m_stretchWidthGesture, &StickerView::stretchWidthGesture);
}

std::shared_ptr<PanGestureRecognizer> StickerView::stretchHeightGesture()
{
    return lazyRecognizer(m_stretchHeightGesture, &StickerView::stretchHeightGesture);
}

std::shared_ptr<PanGestureRecognizer> StickerView::stretchRightWidthGesture()
{
    return lazyRecognizer(m_stretchRightWidthGesture, &StickerView::stretchWidthGesture);
}

std::shared_ptr<PanGestureRecognizer> StickerView::stretchTopHeightGesture()
{
    return lazyRecognizer(m_stretchTopHeightGesture, &StickerView::stretchHeightGesture);
}

std::shared_ptr<PanGestureRecognizer> StickerView::movFingureGesture()
{
    return lazyRecognizer(m_movFingureGesture, &StickerView::movFingureGesture);
}

void StickerView::setShowEditingHandlers(bool show)
{
    m_showEditingHandlers = show;
    updateEditingHandlers();
}

void StickerView::updateEditingHandlers()
{
    if (m_showEditingHandlers) {
        const qreal width = m_configuration && m_configuration->borderWidth
            ? *m_configuration->borderWidth
            : kDefaultBorderWidth;
        m_boundaryView->setBorderWidth(width);
    } else {
        m_boundaryView->setBorderWidth(0);
        // A deselected element's menu goes with its handles.
        hideOwnMenu();
    }
    for (const auto& handle : m_allHandlerViews)
        handle->setHidden(!m_showEditingHandlers);
}

bool StickerView::isLabel() const
{
    return dynamic_cast<const Label*>(m_contentView.get()) != nullptr;
}

QSizeF StickerView::smallestSize() const
{
    const QSizeF pad = m_configuration ? m_configuration->buttonSize().value_or(kDefaultButtonSize)
                                       : kDefaultButtonSize;
    return StickerGeometry::minimumContentSize(pad);
}

void StickerView::fitLabelFont()
{
    if (auto* label = dynamic_cast<Label*>(m_contentView.get()))
        fitFontToBounds(*label);
}

void StickerView::hideOwnMenu()
{
    const auto& menu = EditMenu::shared();
    if (menu->isShownFor(this))
        menu->hideMenu();
}

void StickerView::scaleGesture(GestureRecognizer& recognizer)
{
    resize(recognizer, Axis::Both);
}

void StickerView::stretchWidthGesture(GestureRecognizer& recognizer)
{
    resize(recognizer, Axis::Width);
}

void StickerView::stretchHeightGesture(GestureRecognizer& recognizer)
{
    resize(recognizer, Axis::Height);
}

void StickerView::resize(GestureRecognizer& recognizer, Axis axis)
{
    View* canvas = superview();
    if (!canvas)
        return;
    const qreal distance = QLineF(center(), recognizer.location(canvas)).length();
    switch (recognizer.state()) {
    case GestureState::Began:
        m_initialDistance = distance;
        beginScaling();
        break;
    case GestureState::Changed: {
        const qreal ratio = distance / m_initialDistance;
        const QSizeF start = m_initialBounds.size();
        const QSizeF room = canvas->bounds().size();
        const std::optional<QSizeF> size = axis == Axis::Both
            ? StickerGeometry::scaledSize(start, ratio, room, smallestSize())
            : StickerGeometry::stretchedSize(start,
                ratio,
                axis == Axis::Width ? Qt::Horizontal : Qt::Vertical,
                room,
                smallestSize());
        if (size) {
            setBounds(QRectF(m_initialBounds.topLeft(), *size));
            fitLabelFont();
        }
        gestureChanged(Motion::Scale);
        break;
    }
    case GestureState::Ended:
        gestureEnded(Motion::Scale);
        break;
    default:
        // A gesture the platform called off leaves no guides behind.
        removeGuides();
        break;
    }
}

// The corner handles and the pinch start every step from the bounds at the beginning.
void StickerView::beginScaling()
{
    m_initialBounds = bounds();
    gestureBegan(Motion::Scale);
}

void StickerView::gestureBegan(Motion motion)
{
    hideOwnMenu();
    if (motion == Motion::Rotate)
        m_oldTransfrom = transform();
    else
        m_oldFrame = frame();
    if (StickerViewDelegate* receiver = delegate()) {
        switch (motion) {
        case Motion::Scale:
            receiver->stickerViewDidBeginScale(*this);
            break;
        case Motion::Rotate:
            receiver->stickerViewDidBeginRotating(*this);
            break;
        case Motion::Move:
            receiver->stickerViewDidBeginMoving(*this);
            break;
        }
    }
    showGuides();
}

void StickerView::gestureChanged(Motion motion)
{
    setNeedsDisplay();
    if (StickerViewDelegate* receiver = delegate()) {
        switch (motion) {
        case Motion::Scale:
            receiver->stickerViewDidChangeScale(*this);
            break;
        case Motion::Rotate:
            receiver->stickerViewDidChangeRotating(*this);
            break;
        case Motion::Move:
            receiver->stickerViewDidChangeMoving(*this);
            break;
        }
    }
    guidesFollow();
}

void StickerView::gestureEnded(Motion motion)
{
    if (StickerViewDelegate* receiver = delegate()) {
        switch (motion) {
        case Motion::Scale:
            receiver->stickerViewDidEndScale(*this, m_oldFrame);
            break;
        case Motion::Rotate:
            receiver->stickerViewDidEndRotating(*this, m_oldTransfrom);
            break;
        case Motion::Move:
            receiver->stickerViewDidEndMoving(*this, m_oldFrame);
            break;
        }
    }
    removeGuides();
}

void StickerView::scaleFingureGesture(GestureRecognizer& recognizer)
{
    View* canvas = superview();
    auto* pinch = dynamic_cast<PinchGestureRecognizer*>(&recognizer);
    if (!canvas || !pinch)
        return;
    switch (recognizer.state()) {
    case GestureState::Began:
        beginScaling();
        break;
    case GestureState::Changed: {
        const QSizeF size = StickerGeometry::pinchedSize(
            m_initialBounds.size(), pinch->scale(), canvas->bounds().size(), smallestSize());
        fitLabelFont(); // against the size before this step, as the pinch always has
        setBounds(QRectF(m_initialBounds.topLeft(), size));
        gestureChanged(Motion::Scale);
        break;
    }
    case GestureState::Ended:
        gestureEnded(Motion::Scale);
        break;
    default:
        removeGuides();
        break;
    }
}

void StickerView::rotateGesture(GestureRecognizer& recognizer)
{
    View* canvas = superview();
    if (!canvas)
        return;
    const QPointF offset = recognizer.location(canvas) - center();
    // The finger's angle in single precision, as the rotation has always been computed.
    const float angle = std::atan2(static_cast<float>(offset.y()), static_cast<float>(offset.x()));
    switch (recognizer.state()) {
    case GestureState::Began:
        m_deltaAngle = angle - std::atan2(transform().m12(), transform().m11());
        m_initialBounds = bounds();
        m_initialDistance = std::hypot(offset.x(), offset.y());
        gestureBegan(Motion::Rotate);
        break;
    case GestureState::Changed:
        setTransform(QTransform().rotateRadians(angle - static_cast<float>(m_deltaAngle)));
        gestureChanged(Motion::Rotate);
        break;
    case GestureState::Ended:
        gestureEnded(Motion::Rotate);
        placeActionButton();
        break;
    default:
        removeGuides();
        break;
    }
}

void StickerView::rotateFingureGesture(GestureRecognizer& recognizer)
{
    View* canvas = superview();
    auto* rotation = dynamic_cast<RotationGestureRecognizer*>(&recognizer);
    if (!canvas || !rotation)
        return;
    const qreal turned = rotation->rotation();
    switch (recognizer.state()) {
    case GestureState::Began:
        gestureBegan(Motion::Rotate);
        setTransform(QTransform(transform()).rotateRadians(turned));
        guidesFollow();
        break;
    case GestureState::Changed:
        setTransform(QTransform(transform()).rotateRadians(turned));
        gestureChanged(Motion::Rotate);
        break;
    case GestureState::Ended:
        gestureEnded(Motion::Rotate);
        break;
    default:
        removeGuides();
        break;
    }
    // Each event applies only what turned since the last one.
    rotation->setRotation(0);
}

void StickerView::movFingureGesture(GestureRecognizer& recognizer)
{
    View* canvas = superview();
    if (!m_showEditingHandlers || !canvas)
        return;
    const QPointF location = recognizer.location(canvas);
    const GestureState state = recognizer.state();
    if (state == GestureState::Began) {
        m_beginningPoint = location;
        m_beginningCenter = center();
        gestureBegan(Motion::Move);
        return;
    }
    if (!isActive(state)) {
        removeGuides();
        return;
    }
    // The last step of a drag moves the element too, before the drag ends.
    setCenter(StickerGeometry::movedCenter(
        m_beginningCenter, m_beginningPoint, location, bounds().size(), canvas->bounds().size()));
    placeActionButton();
    if (state == GestureState::Changed) {
        gestureChanged(Motion::Move);
    } else {
        guidesFollow();
        gestureEnded(Motion::Move);
    }
}

void StickerView::selectFingureGesture(GestureRecognizer& recognizer)
{
    if (recognizer.state() != GestureState::Ended)
        return;
    if (StickerViewDelegate* receiver = delegate())
        receiver->stickerViewSelect(*this);
    showEditMenu();
    View* canvas = superview();
    if (!canvas)
        return;
    const auto subviews = canvas->subviews();
    for (const auto& view : subviews) {
        if (view != m_actionButton && dynamic_cast<Button*>(view.get()))
            view->removeFromSuperview();
    }
    if (!m_actionButton->superview())
        canvas->addSubview(m_actionButton);
    m_actionButton->setHidden(false);
    placeActionButton();
    m_actionButton->addGestureRecognizer(rotateGesture());
}

void StickerView::showEditMenu()
{
    View* canvas = superview();
    if (!canvas)
        return;
    std::weak_ptr<StickerView> weak = sharedFromThis();
    const auto item = [weak](void (StickerView::*action)()) {
        return [weak, action] {
            if (auto self = weak.lock())
                ((*self).*action)();
        };
    };
    std::vector<EditMenu::Item> items {
        { localized(QStringLiteral("flip")), item(&StickerView::flipSticker) },
        { localized(QStringLiteral("delete")), item(&StickerView::removeSticker) },
    };
    if (isLabel())
        items.push_back({ localized(QStringLiteral("edit")), item(&StickerView::editText) });
    const auto& menu = EditMenu::shared();
    menu->setMenuItems(std::move(items));
    const QRectF inCanvas = convert(bounds(), canvas);
    menu->showMenu(*canvas, QPointF(inCanvas.center().x(), inCanvas.top()), sharedFromThis());
    m_isMenuVisible = true;
    MainQueue::after(m_configuration ? m_configuration->menuSettleMs : 0, [weak] {
        if (auto self = weak.lock())
            self->positionEditMenu();
    });
}

void StickerView::positionEditMenu()
{
    View* canvas = superview();
    const auto& menu = EditMenu::shared();
    // Only the menu this element showed: the menu is shared by every element.
    if (!m_isMenuVisible || !canvas || !menu->isShownFor(this))
        return;
    const QRectF inCanvas = convert(bounds(), canvas);
    const QPointF point = StickerGeometry::editMenuPoint(
        inCanvas, menu->menuFrame().width(), canvas->bounds().width());
    menu->showMenu(*canvas, point, sharedFromThis());
}

void StickerView::placeActionButton()
{
    View* canvas = superview();
    if (!canvas)
        return;
    m_actionButton->setFrame(StickerGeometry::actionButtonFrame(frame(), canvas->bounds().size()));
}

void StickerView::layoutSubviews()
{
    View::layoutSubviews();
    if (m_isMenuVisible)
        positionEditMenu();
    placeActionButton();
}

void StickerView::didMoveToSuperview()
{
    View::didMoveToSuperview();
    // An element taken off mid-gesture (an undo, a reset) never hears its gesture end, and its
    // guides would stay on the canvas it left.
    removeGuides();
}

void StickerView::flipSticker()
{
    if (StickerViewDelegate* receiver = delegate())
        receiver->stickerViewDidBeginFlip(*this);
    m_oldTransfrom = contentTransform();
    animateContentTransform(QTransform(m_oldTransfrom).scale(-1, 1));
    if (StickerViewDelegate* receiver = delegate())
        receiver->stickerViewDidFlip(*this, m_oldTransfrom);
}

void StickerView::removeSticker()
{
    hideOwnMenu();
    if (StickerViewDelegate* receiver = delegate())
        receiver->stickerViewDidRemove(*this);
    // The caller holds a strong reference, so the element outlives leaving its superview.
    removeFromSuperview();
}

void StickerView::editText()
{
    if (StickerViewDelegate* receiver = delegate())
        receiver->stickerEdit(*this);
}

QTransform StickerView::contentTransform() const
{
    return m_contentTarget.value_or(m_contentView->transform());
}

void StickerView::animateContentTransform(const QTransform& transform)
{
    const QTransform from = m_contentView->transform();
    const int animation = ++m_contentAnimation;
    m_contentTarget = transform;
    m_contentView->setTransform(transform);
    std::weak_ptr<StickerView> weak = sharedFromThis();
    Animator::Options options;
    options.duration = kFlipSeconds;
    Animator::animate(
        nullptr,
        options,
        [weak, animation, from, transform](qreal progress) {
            auto self = weak.lock();
            if (self && self->m_contentAnimation == animation)
                self->m_contentView->setTransform(interpolated(from, transform, progress));
        },
        [weak, animation, transform](bool) {
            auto self = weak.lock();
            if (!self || self->m_contentAnimation != animation)
                return;
            self->m_contentView->setTransform(transform);
            self->m_contentTarget.reset();
        });
}

void StickerView::showGuides()
{
    View* canvas = superview();
    if (!canvas)
        return;
    removeGuides();
    m_verticalLine = makeGuideLine(false, true, *canvas);
    m_horizontalLine = makeGuideLine(false, false, *canvas);
    canvas->addSubview(m_verticalLine);
    canvas->addSubview(m_horizontalLine);
    m_staticVerticalLine = makeGuideLine(true, true, *canvas);
    m_staticVerticalLine->setCenter(
        QPointF(canvas->bounds().center().x(), m_staticVerticalLine->center().y()));
    m_staticHorizontalLine = makeGuideLine(true, false, *canvas);
    m_staticHorizontalLine->setCenter(
        QPointF(m_staticHorizontalLine->center().x(), canvas->bounds().center().y()));
    canvas->addSubview(m_staticVerticalLine);
    canvas->addSubview(m_staticHorizontalLine);
    guidesFollow();
}

void StickerView::removeGuides()
{
    for (auto* line :
        { &m_verticalLine, &m_horizontalLine, &m_staticVerticalLine, &m_staticHorizontalLine }) {
        if (*line)
            (*line)->removeFromSuperview();
        line->reset();
    }
}

void StickerView::guidesFollow()
{
    if (m_verticalLine)
        m_verticalLine->setCenter(QPointF(center().x(), m_verticalLine->center().y()));
    if (m_horizontalLine)
        m_horizontalLine->setCenter(QPointF(m_horizontalLine->center().x(), center().y()));
}

std::shared_ptr<DashedLineView> StickerView::makeGuideLine(
    bool isStatic, bool isVertical, const View& canvas) const
{
    auto line = std::make_shared<DashedLineView>();
    line->setName(QStringLiteral("guideLine"));
    line->setBackgroundColor(Qt::transparent);
    QColor stroke = Assets::color(QStringLiteral("AccentColor"));
    stroke.setAlphaF(0.8f);
    line->setStrokeColor(stroke);
    line->setLineWidth(1);
    line->setDashPattern(isStatic ? QList<qreal> { 6, 4 } : QList<qreal> { 4, 4 });
    line->setTransient(true);
    line->setUserInteractionEnabled(false);
    const qreal thickness = isStatic ? 2 : 1;
    const QSizeF size = canvas.bounds().size();
    if (isVertical) {
        line->setLine(QPointF(0.5, 0), QPointF(0.5, size.height()));
        line->setFrame(QRectF(0, 0, thickness, size.height()));
    } else {
        line->setLine(QPointF(0, 0.5), QPointF(size.width(), 0.5));
        line->setFrame(QRectF(0, 0, size.width(), thickness));
    }
    return line;
}
