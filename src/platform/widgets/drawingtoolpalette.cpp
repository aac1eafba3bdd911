/*
 * Builds the floating palette from absolutely placed children: three round tool buttons in an
 * exclusive group keyed by DrawingToolKind, a swatch per ink colour plus a colour-wheel swatch,
 * and a width slider. m_tool holds the state: each user pick goes through changeTool, which stores
 * the tool, refreshes the checks through showTool and emits toolChanged, while setTool only stores
 * and refreshes. sizeHint derives the card size from the k constants and layoutControls places the
 * controls on each resize. A press on the card background starts a drag that moves the palette
 * inside its parent and emits moved.
 */
#include "platform/widgets/drawingtoolpalette.h"

#include "platform/widgets/colorpicker.h"
#include "platform/widgets/widgetstyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>

#include <cmath>

namespace {
constexpr int kPadding = 12;
constexpr int kToolSide = 36;
constexpr int kSwatchSide = 26;
constexpr int kGap = 6;
constexpr int kRowGap = 10;
constexpr qreal kCornerRadius = 18.0;

// A round tool button: the icon in ink, or white on the accent colour while it is the tool.
class ToolButton final : public QAbstractButton
{
public:
    // Both tints are rendered once here, so painting only chooses between them.
    ToolButton(const QString& iconName, QWidget* parent)
        : QAbstractButton(parent)
        , m_icon(WidgetStyle::tintedIcon(iconName, QSize(22, 22), WidgetStyle::ink()))
        , m_checkedIcon(WidgetStyle::tintedIcon(iconName, QSize(22, 22), Qt::white))
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(kToolSide, kToolSide);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isChecked() ? WidgetStyle::accent() : QColor(0xF2, 0xF1, 0xF7));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        const QImage& icon = isChecked() ? m_checkedIcon : m_icon;
        // The device-independent size centres the icon on high-density screens too: a 22-point
        // icon in a 36-point button sits 7 points in.
        const QSizeF iconSize = icon.deviceIndependentSize();
        painter.drawImage(
            QRectF(QPointF((width() - iconSize.width()) / 2, (height() - iconSize.height()) / 2),
                iconSize),
            icon);
    }

private:
    QImage m_icon;
    QImage m_checkedIcon;
};

// A colour dot; the current colour has a ring around it. The "other colour" button is a
// colour wheel.
class SwatchButton final : public QAbstractButton
{
public:
    SwatchButton(const QColor& color, bool isWheel, QWidget* parent)
        : QAbstractButton(parent)
        , m_color(color)
        , m_isWheel(isWheel)
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(kSwatchSide, kSwatchSide);
    }

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // On a 26-point swatch the ring is 24 points across and the dot, 4 further in, 16.
        const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
        const QRectF dot = outer.adjusted(4, 4, -4, -4);
        if (isChecked()) {
            painter.setPen(QPen(WidgetStyle::accent(), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(outer);
        }
        if (m_isWheel) {
            // Seven stops at hues 0, 60, … 300 and (6·60)%360 = 0 again, so the wheel ends on the
            // red it starts with and shows no seam.
            QConicalGradient wheel(dot.center(), 90);
            for (int i = 0; i <= 6; ++i)
                wheel.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 220, 245));
            painter.setPen(Qt::NoPen);
            painter.setBrush(wheel);
            painter.drawEllipse(dot);
            // The centre shows the other colour while it is the current one, white otherwise.
            painter.setBrush(isChecked() ? m_color : QColor(Qt::white));
            painter.drawEllipse(dot.adjusted(5, 5, -5, -5));
            return;
        }
        // Very light colours such as white get a grey outline so the dot stays visible on the
        // white card.
        painter.setPen(
            m_color.lightnessF() > 0.9 ? QPen(QColor(0xD6, 0xD5, 0xDE), 1) : QPen(Qt::NoPen));
        painter.setBrush(m_color);
        painter.drawEllipse(dot);
    }

private:
    QColor m_color;
    bool m_isWheel = false;
};
} // namespace

DrawingToolPalette::DrawingToolPalette(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("drawingToolPalette"));
    setAttribute(Qt::WA_TranslucentBackground);
    build();
    resize(sizeHint());
    showTool();
}

// The order matters: swatch i's click reads inkColors().at(i) again and its object name carries i.
QList<QColor> DrawingToolPalette::inkColors()
{
    return { WidgetStyle::ink(),
        QColor(Qt::white),
        QColor(0xE5, 0x39, 0x35),
        QColor(0xFB, 0x8C, 0x00),
        QColor(0xFD, 0xD8, 0x35),
        QColor(0x43, 0xA0, 0x47),
        QColor(0x1E, 0x88, 0xE5),
        WidgetStyle::accent() };
}

void DrawingToolPalette::build()
{
    // Button ids are the DrawingToolKind values, so showTool can find the button for m_tool.kind
    // by id.
    m_kinds = new QButtonGroup(this);
    m_kinds->setExclusive(true);
    addToolButton(QStringLiteral("penTool"), QStringLiteral("pen"), DrawingToolKind::Pen);
    addToolButton(QStringLiteral("markerTool"), QStringLiteral("marker"), DrawingToolKind::Marker);
    addToolButton(QStringLiteral("eraserTool"), QStringLiteral("eraser"), DrawingToolKind::Eraser);

    const QList<QColor> colors = inkColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto* swatch = new SwatchButton(colors.at(i), false, this);
        swatch->setObjectName(QStringLiteral("inkColor%1").arg(i));
        connect(
            swatch, &QAbstractButton::clicked, this, [this, i] { pickColor(inkColors().at(i)); });
        m_swatches.append(swatch);
    }
    // The wheel swatch starts with the palette's current tool colour; showTool later paints it
    // with any colour not in the list.
    auto* other = new SwatchButton(m_tool.color, true, this);
    other->setObjectName(QStringLiteral("otherInkColor"));
    connect(other, &QAbstractButton::clicked, this, &DrawingToolPalette::chooseOtherColor);
    m_otherColor = other;

    m_width = new QSlider(Qt::Horizontal, this);
    m_width->setObjectName(QStringLiteral("lineWidth"));
    // The slider works in whole units, so a width between the limits is shown rounded.
    m_width->setRange(
        static_cast<int>(DrawingTool::kMinimumWidth), static_cast<int>(DrawingTool::kMaximumWidth));
    m_width->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: #E4E2EE; border-radius: 2px; }"
        "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
        "QSlider::handle:horizontal { width: 18px; height: 18px; margin: -7px 0;"
        " border-radius: 9px; background: white; border: 2px solid %1; }")
                               .arg(WidgetStyle::accent().name()));
    connect(m_width, &QSlider::valueChanged, this, &DrawingToolPalette::pickWidth);
}

void DrawingToolPalette::addToolButton(
    const QString& objectName, const QString& iconName, DrawingToolKind kind)
{
    auto* button = new ToolButton(iconName, this);
    button->setObjectName(objectName);
    m_kinds->addButton(button, static_cast<int>(kind));
    connect(button, &QAbstractButton::clicked, this, [this, kind] { pickKind(kind); });
}

QSize DrawingToolPalette::sizeHint() const
{
    // The +1 is the wheel swatch. With 8 ink colours: 2·12 + 9·26 + 8·6 = 306 wide, and 2·12 + 36
    // + 10 + 26 = 96 high.
    const int swatches = static_cast<int>(m_swatches.size()) + 1;
    const int width = 2 * kPadding + swatches * kSwatchSide + (swatches - 1) * kGap;
    return QSize(width, 2 * kPadding + kToolSide + kRowGap + kSwatchSide);
}

void DrawingToolPalette::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void DrawingToolPalette::layoutControls()
{
    int x = kPadding;
    // Tool buttons go along the top row, one kToolSide plus kGap apart.
    for (QAbstractButton* button : m_kinds->buttons()) {
        button->move(x, kPadding);
        x += kToolSide + kGap;
    }
    // The slider starts one extra gap after the last tool button and fills the row to the right
    // padding: x = 12 + 3·42 = 138, so the slider spans 144 to 294 on a 306-wide card.
    const int sliderX = x + kGap;
    m_width->setGeometry(sliderX, kPadding, width() - kPadding - sliderX, kToolSide);
    x = kPadding;
    // The swatch row starts below the tool row and the row gap: 12 + 36 + 10 = 58.
    const int swatchY = kPadding + kToolSide + kRowGap;
    for (QAbstractButton* swatch : std::as_const(m_swatches)) {
        swatch->move(x, swatchY);
        x += kSwatchSide + kGap;
    }
    m_otherColor->move(x, swatchY);
}

void DrawingToolPalette::setTool(const DrawingTool& tool)
{
    m_tool = tool;
    showTool();
}

void DrawingToolPalette::showTool()
{
    // A kind without a button leaves the tool checks as they were.
    if (QAbstractButton* kind = m_kinds->button(static_cast<int>(m_tool.kind)))
        kind->setChecked(true);
    bool known = false;
    for (QAbstractButton* button : std::as_const(m_swatches)) {
        // Colours must match exactly; a colour not in the list checks the wheel swatch instead and
        // becomes its centre.
        const bool current = static_cast<SwatchButton*>(button)->color() == m_tool.color;
        button->setChecked(current);
        known = known || current;
    }
    m_otherColor->setChecked(!known);
    if (!known)
        static_cast<SwatchButton*>(m_otherColor)->setColor(m_tool.color);
    // Blocking the slider keeps setValue from calling pickWidth, which would emit toolChanged for
    // a mere refresh, for instance from setTool.
    const QSignalBlocker blocker(m_width);
    // Rounded to the nearest unit: a width of 2.5 shows as 3.
    m_width->setValue(static_cast<int>(std::lround(m_tool.width)));
}

void DrawingToolPalette::changeTool(const DrawingTool& tool)
{
    m_tool = tool;
    showTool();
    emit toolChanged(m_tool);
}

void DrawingToolPalette::pickKind(DrawingToolKind kind)
{
    DrawingTool tool = m_tool;
    tool.kind = kind;
    changeTool(tool);
}

void DrawingToolPalette::pickColor(const QColor& color)
{
    DrawingTool tool = m_tool;
    tool.color = color;
    // Picking a colour means drawing with it again, also after the eraser.
    if (tool.kind == DrawingToolKind::Eraser)
        tool.kind = DrawingToolKind::Pen;
    changeTool(tool);
}

void DrawingToolPalette::chooseOtherColor()
{
    showTool(); // the checks stay as they are until a colour is confirmed
    ColorPicker::present(window(), m_tool.color, this, [this](const QColor& picked) {
        // An invalid colour means nothing was picked; the alpha is forced to 255, so a picked
        // colour that matches a listed one checks that swatch.
        if (!picked.isValid())
            return;
        QColor opaque = picked;
        opaque.setAlpha(255);
        pickColor(opaque);
    });
}

void DrawingToolPalette::pickWidth(int width)
{
    DrawingTool tool = m_tool;
    // The width from the slider keeps the tool's kind, so moving it while on the eraser changes
    // the eraser's reach.
    tool.width = width;
    changeTool(tool);
}

void DrawingToolPalette::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel border sharp and inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0, 0, 0, 28), 1));
    painter.setBrush(QColor(255, 255, 255, 248));
    painter.drawRoundedRect(card, kCornerRadius, kCornerRadius);
}

void DrawingToolPalette::mousePressEvent(QMouseEvent* event)
{
    // The offset is where inside the palette the press landed, so the drag keeps that point under
    // the pointer; accepting keeps the press from reaching the parent, which may be the drawing
    // surface.
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->position().toPoint();
    event->accept();
}

void DrawingToolPalette::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_dragOffset || !parentWidget())
        return;
    // The position is clamped to the parent: with an 800-wide parent and a 306-wide palette, x
    // stays between 0 and 494.
    const QPoint wanted = mapToParent(event->position().toPoint()) - *m_dragOffset;
    const QRect area = parentWidget()->rect();
    move(qBound(0, wanted.x(), qMax(0, area.width() - width())),
        qBound(0, wanted.y(), qMax(0, area.height() - height())));
    emit moved();
}

void DrawingToolPalette::mouseReleaseEvent(QMouseEvent* event)
{
    // Clearing the offset ends the drag; moves without a press that set it are ignored.
    m_dragOffset.reset();
    event->accept();
}
