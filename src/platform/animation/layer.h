#pragma once

#include "platform/animation/animation.h"
#include "platform/animation/layerstate.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QPainter;

// A rectangle in its superlayer, anchored at its centre, with ordered sublayers and keyed
// animations; painted with QPainter at any moment of the media clock. The model values are
// what was set; the presentation at a moment is the model with every animation applied in
// the order the animations were added.
class Layer
{
public:
    Layer();
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // The frame of the untransformed layer: setting it moves the position to its centre and
    // sizes the bounds.
    void setFrame(const QRectF& frame);
    [[nodiscard]] QRectF frame() const;
    [[nodiscard]] QSizeF size() const { return m_size; }
    void setSize(const QSizeF& size) { m_size = size; }
    [[nodiscard]] QPointF position() const { return m_model.position; }
    void setPosition(QPointF position) { m_model.position = position; }
    [[nodiscard]] double opacity() const { return m_model.opacity; }
    void setOpacity(double opacity) { m_model.opacity = opacity; }
    [[nodiscard]] const LayerState& model() const { return m_model; }
    LayerState& model() { return m_model; }

    // A rotation about the centre applied to every sublayer (not to the layer's own content).
    [[nodiscard]] double sublayerRotation() const { return m_sublayerRotation; }
    void setSublayerRotation(double radians) { m_sublayerRotation = radians; }
    [[nodiscard]] QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color) { m_background = color; }

    Layer& addSublayer(std::unique_ptr<Layer> layer);
    [[nodiscard]] const std::vector<std::unique_ptr<Layer>>& sublayers() const
    {
        return m_sublayers;
    }
    void removeAllSublayers();

    // Stores a copy under `key`, replacing an earlier animation of that key.
    void addAnimation(const Animation& animation, const QString& key);
    [[nodiscard]] const Animation* animation(const QString& key) const;
    [[nodiscard]] QStringList animationKeys() const;
    void removeAllAnimations();

    [[nodiscard]] LayerState presentation(double time) const;

    // Paints the layer and its sublayers at `time`, in the painter's current coordinates
    // (those of the superlayer).
    void render(QPainter& painter, double time) const;

protected:
    // Paints the layer's own content in its bounds (0, 0, width, height).
    virtual void paintContent(QPainter& painter, const LayerState& state) const;

private:
    [[nodiscard]] bool animationInEffect(const Animation& animation, double time) const;

    LayerState m_model;
    QSizeF m_size;
    double m_sublayerRotation = 0.0;
    QColor m_background; // invalid: none
    std::vector<std::unique_ptr<Layer>> m_sublayers;
    std::vector<std::pair<QString, std::unique_ptr<Animation>>> m_animations;
};
