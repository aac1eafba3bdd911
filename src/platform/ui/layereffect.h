#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QWidget;

// The drawing layer of a widget: a corner radius (on chosen corners), a border drawn inside
// the bounds, a mask path, stroked shape layers on top and a shadow that follows the rounded
// shape. A widget's background is part of its content, so a corner radius always rounds what
// the widget and its children draw, with smooth edges; masking to the bounds is kept as a
// flag for the screens that read it.
class LayerEffect final : public QGraphicsEffect
{
    Q_OBJECT
public:
    // The widget's layer, created on first use (the widget owns it).
    [[nodiscard]] static LayerEffect* of(QWidget* widget);
    // The widget's layer if it has one.
    [[nodiscard]] static LayerEffect* existing(const QWidget* widget);

    explicit LayerEffect(QObject* parent = nullptr);

    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    [[nodiscard]] bool masksToBounds() const { return m_masksToBounds; }
    void setMasksToBounds(bool masks);
    // Which corners the radius rounds: Qt::Corner bits (1 << Qt::TopLeftCorner, ...); all by
    // default.
    [[nodiscard]] int maskedCorners() const { return m_maskedCorners; }
    void setMaskedCorners(int corners);
    static constexpr int kAllCorners = 15;

    // An invalid colour means no border colour.
    [[nodiscard]] QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    [[nodiscard]] qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);

    // Only what lies inside the mask is drawn; an empty path means no mask.
    [[nodiscard]] QPainterPath maskPath() const { return m_mask; }
    void setMaskPath(const QPainterPath& path);

    // A stroked path drawn over the content, replaced when the same key is set again.
    struct ShapeLayer
    {
        QPainterPath path;
        QColor strokeColor;
        qreal lineWidth = 1;
        QColor fillColor; // invalid: no fill
    };
    void setShapeLayer(const QString& key, const ShapeLayer& layer);
    void removeShapeLayer(const QString& key);
    [[nodiscard]] QHash<QString, ShapeLayer> shapeLayers() const { return m_shapes; }

    [[nodiscard]] QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    [[nodiscard]] qreal shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(qreal opacity);
    [[nodiscard]] QPointF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(QPointF offset);
    [[nodiscard]] qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal radius);

    // The whole layer's alpha (0 to 1): the content, the border and the shadow fade together.
    [[nodiscard]] qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

    [[nodiscard]] QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    [[nodiscard]] QPainterPath clipPath(const QRectF& bounds) const;
    [[nodiscard]] QPainterPath roundedShape(const QRectF& bounds) const;
    [[nodiscard]] static QPainterPath roundedShape(const QRectF& bounds, qreal radius, int corners);
    void drawLayer(QPainter* painter);
    void drawShadow(QPainter* painter, const QRectF& bounds) const;
    void changed();

    qreal m_cornerRadius = 0;
    bool m_masksToBounds = false;
    int m_maskedCorners = kAllCorners;
    QColor m_borderColor;
    qreal m_borderWidth = 0;
    QPainterPath m_mask;
    QHash<QString, ShapeLayer> m_shapes;
    QColor m_shadowColor = Qt::black;
    qreal m_shadowOpacity = 0;
    QPointF m_shadowOffset { 0, -3 };
    qreal m_shadowRadius = 3;
    qreal m_opacity = 1;
};
