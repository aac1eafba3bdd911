#include "platform/animation/layer.h"

#include <QPainter>

#include <algorithm>

Layer::Layer() = default;

Layer::~Layer() = default;

void Layer::setFrame(const QRectF& frame)
{
    m_size = frame.size();
    m_model.position = frame.center();
}

QRectF Layer::frame() const
{
    return { m_model.position.x() - m_size.width() / 2.0,
        m_model.position.y() - m_size.height() / 2.0,
        m_size.width(),
        m_size.height() };
}

Layer& Layer::addSublayer(std::unique_ptr<Layer> layer)
{
    m_sublayers.push_back(std::move(layer));
    return *m_sublayers.back();
}

void Layer::removeAllSublayers()
{
    m_sublayers.clear();
}

void Layer::addAnimation(const Animation& animation, const QString& key)
{
    auto copy = animation.clone();
    const auto existing = std::find_if(m_animations.begin(),
        m_animations.end(),
        [&key](const auto& entry) { return entry.first == key; });
    if (existing != m_animations.end())
        m_animations.erase(existing);
    m_animations.emplace_back(key, std::move(copy));
}

const Animation* Layer::animation(const QString& key) const
{
    for (const auto& [name, animation] : m_animations) {
        if (name == key)
            return animation.get();
    }
    return nullptr;
}

QStringList Layer::animationKeys() const
{
    QStringList keys;
    for (const auto& entry : m_animations)
        keys.append(entry.first);
    return keys;
}

void Layer::removeAllAnimations()
{
    m_animations.clear();
}

// A finished animation that is removed on completion has left the layer by then.
bool Layer::animationInEffect(const Animation& animation, double time) const
{
    if (!animation.removedOnCompletion)
        return true;
    return time - animation.beginTime < animation.activeDuration(Animation::kDefaultDuration);
}

LayerState Layer::presentation(double time) const
{
    LayerState state = m_model;
    for (const auto& entry : m_animations) {
        if (animationInEffect(*entry.second, time))
            entry.second->apply(state, time);
    }
    return state;
}

void Layer::render(QPainter& painter, double time) const
{
    const LayerState state = presentation(time);
    if (state.opacity <= 0.0)
        return;
    painter.save();
    painter.translate(state.position);
    painter.setTransform(state.transform(), true);
    painter.translate(-m_size.width() / 2.0, -m_size.height() / 2.0);
    painter.setOpacity(painter.opacity() * std::min(state.opacity, 1.0));
    if (m_background.isValid() && m_background.alpha() > 0)
        painter.fillRect(QRectF(QPointF(0, 0), m_size), m_background);
    paintContent(painter, state);
    if (m_sublayerRotation != 0.0) {
        const QPointF centre(m_size.width() / 2.0, m_size.height() / 2.0);
        painter.translate(centre);
        painter.rotate(qRadiansToDegrees(m_sublayerRotation));
        painter.translate(-centre);
    }
    for (const auto& sublayer : m_sublayers)
        sublayer->render(painter, time);
    painter.restore();
}

void Layer::paintContent(QPainter&, const LayerState&) const
{ }
