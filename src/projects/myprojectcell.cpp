/*
 * Draws one project cell: a ProjectPicture filling the cell, a PDF badge at the left edge and two
 * round buttons at the top right. MyProjectCell owns these child widgets, forwards button clicks
 * to its std::function members and positions the children in resizeEvent. ProjectPicture paints
 * either a cover clipped to rounded corners, with a checkerboard behind transparent parts, or a
 * small fitted picture with a margin. setThumbnail refuses any picture whose item key differs from
 * the one last passed to configure.
 */
#include "projects/myprojectcell.h"

#include "platform/ui/focusring.h"
#include "projects/projectsstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {
// Buttons are circles of this side, kept kButtonInset from the cell's top and right edges.
constexpr int kButtonSide = 30;
constexpr int kButtonInset = 8;

QPushButton* roundButton(const QString& objectName, const QString& iconName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    // Focus arrives by Tab only, so clicking a button leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    // Return presses the button itself: passed on, it would reach the grid around the cell,
    // which opens the item's preview.
    button->setAutoDefault(true);
    button->setFixedSize(kButtonSide, kButtonSide);
    // A ring radius of half the side matches the button's circular shape.
    FocusRing::setRingRadius(button, kButtonSide / 2.0);
    button->setIcon(QIcon(QPixmap::fromImage(
        ProjectsStyle::tintedIcon(iconName, QSize(16, 16), ProjectsStyle::ink()))));
    button->setIconSize(QSize(16, 16));
    // Corner radius half the height: a circle.
    button->setStyleSheet(QStringLiteral("QPushButton { background: rgba(255,255,255,235); "
                                         "border: none; border-radius: %1px; }"
                                         "QPushButton:pressed { background: #E6E3EF; }")
                              .arg(kButtonSide / 2));
    return button;
}
} // namespace

void ProjectPicture::paintCheckerboard(QPainter& painter, const QRectF& area) const
{
    // See-through parts of a cover show as a light checkerboard, as image editors show them.
    constexpr int kSquare = 8;
    painter.fillRect(area, Qt::white);
    const QColor dark(0xEC, 0xEA, 0xF2);
    const QRect squares = area.toAlignedRect();
    // Each row shifts its first dark square by one square on every other row: with kSquare 8, the
    // row at top starts at left and the row at top+8 starts at left+8, which gives the alternating
    // pattern; anything drawn past the edges is clipped by the caller's clip path.
    for (int y = squares.top(); y <= squares.bottom(); y += kSquare)
        for (int x = squares.left() + ((y - squares.top()) / kSquare % 2) * kSquare;
             x <= squares.right();
             x += 2 * kSquare)
            painter.fillRect(QRect(x, y, kSquare, kSquare), dark);
}

ProjectPicture::ProjectPicture(QWidget* parent)
    : QWidget(parent)
{
    // Clicks pass through the picture to the cell underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProjectPicture::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void ProjectPicture::setFitsInside(bool fits)
{
    m_fits = fits;
    update();
}

void ProjectPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), MyProjectCell::kCornerRadius, MyProjectCell::kCornerRadius);
    // The rounded surface is filled even without an image, so an empty cell still shows its shape.
    painter.fillPath(clip, ProjectsStyle::surface());
    if (m_image.isNull())
        return;
    painter.setClipPath(clip);
    const QSizeF source = m_image.deviceIndependentSize();
    QRectF target;
    if (m_fits) {
        // Within the cell with room around it, never larger than it was drawn for.
        // A page or an icon, whole, with room around it; never blown up past twice its size.
        QSizeF fitted = source.scaled(QSizeF(width() - 20, height() - 20), Qt::KeepAspectRatio);
        if (fitted.width() > source.width() * 2)
            fitted = source * 2;
        target = QRectF(
            QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        // Opaque pictures get a faint 1-pixel frame, half a pixel outside the target, so their
        // edge shows against the surface.
        if (!m_image.hasAlphaChannel()) {
            painter.setPen(QPen(QColor(0, 0, 0, 30), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
        }
    } else {
        // The cover whole, in its own shape, with the corners of the cell.
        const QSizeF fitted = source.scaled(QSizeF(size()), Qt::KeepAspectRatio);
        target = QRectF(
            QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        QPainterPath cover;
        cover.addRoundedRect(target, MyProjectCell::kCornerRadius, MyProjectCell::kCornerRadius);
        // Intersected with the cell clip, so the cover is rounded on its own rectangle as well as
        // on the cell's.
        painter.setClipPath(cover, Qt::IntersectClip);
        // The checkerboard goes only under pictures with alpha, and only inside the cover's
        // rectangle.
        if (m_image.hasAlphaChannel())
            paintCheckerboard(painter, target);
    }
    painter.drawImage(target, m_image);
}

MyProjectCell::MyProjectCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MyProjectCell"));
    setCursor(Qt::PointingHandCursor);
    m_img = new ProjectPicture(this);
    m_img->setObjectName(QStringLiteral("img"));
    m_pdfView = new QLabel(QStringLiteral("PDF"), this);
    m_pdfView->setObjectName(QStringLiteral("pdfView"));
    m_pdfView->setAlignment(Qt::AlignCenter);
    m_pdfView->setFont(ProjectsStyle::font(11, QFont::Bold));
    m_pdfView->setFixedSize(38, 22);
    // Rounded on its right-hand corners only, half its height: a tab from the left edge.
    m_pdfView->setStyleSheet(QStringLiteral("#pdfView { background: %1; color: white; "
                                            "border-top-right-radius: 11px; "
                                            "border-bottom-right-radius: 11px; }")
                                 .arg(ProjectsStyle::accent().name()));
    m_pdfView->hide();
    m_editBtn = roundButton(QStringLiteral("editBtn"), QStringLiteral("edit"), this);
    m_deleteBtn = roundButton(QStringLiteral("deleteBtn"), QStringLiteral("delete"), this);
    // Callbacks that were never assigned are checked for, so clicks before the owner wires them do
    // nothing.
    connect(m_editBtn, &QPushButton::clicked, this, [this] {
        if (editBtnPressed)
            editBtnPressed();
    });
    connect(m_deleteBtn, &QPushButton::clicked, this, [this] {
        if (deleteBtnPressed)
            deleteBtnPressed();
    });
}

void MyProjectCell::configure(const QString& itemKey)
{
    m_itemKey = itemKey;
    // Through the default argument, this also turns fit mode off until the next thumbnail arrives.
    setImage(QImage());
}

bool MyProjectCell::setThumbnail(const QString& itemKey, const QImage& image, bool fitsInside)
{
    // A late picture for an item this cell no longer shows is dropped; the caller sees false.
    if (itemKey != m_itemKey)
        return false;
    setImage(image, fitsInside);
    return true;
}

void MyProjectCell::setImage(const QImage& image, bool fitsInside)
{
    m_img->setFitsInside(fitsInside);
    m_img->setImage(image);
}

const QImage& MyProjectCell::image() const
{
    return m_img->image();
}

void MyProjectCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_img->setGeometry(rect());
    m_pdfView->move(0, 10);
    // Example: in a 178-wide cell, delete sits at x 140 and edit at 140-30-6 = 104, both 8 from
    // the top.
    const int right = width() - kButtonInset - kButtonSide;
    m_deleteBtn->move(right, kButtonInset);
    m_editBtn->move(right - kButtonSide - 6, kButtonInset);
}
