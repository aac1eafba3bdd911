#pragma once

#include "ui/indicators/indicatortypes.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>

class Layer;
class QTimer;

// Shows one looping indicator animation. Between startAnimating() and stopAnimating() it
// repaints from a timer; while stopped it paints nothing. The indicator takes the widget's
// size unless setIndicatorSize() gives one, and is centred in the widget either way.
class IndicatorView final : public QWidget
{
    Q_OBJECT
public:
    explicit IndicatorView(QWidget* parent = nullptr);
    ~IndicatorView() override;

    [[nodiscard]] IndicatorTypes type() const { return m_type; }
    void setType(IndicatorTypes type);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // An empty size follows the widget's size.
    [[nodiscard]] QSizeF indicatorSize() const { return m_indicatorSize; }
    void setIndicatorSize(const QSizeF& size);
    // The media clock the animation runs on; tests give one of their own.
    void setClock(std::function<double()> clock);

    void startAnimating();
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return m_animating; }

    // The host layer holding the indicator's layers, built for the current settings.
    [[nodiscard]] const Layer& hostLayer() const;
    // The indicator `seconds` after the animation started (whether or not it runs now), on a
    // transparent image of the widget's size at the screen's scale.
    [[nodiscard]] QImage renderFrame(double seconds) const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildLayers();

    IndicatorTypes m_type = IndicatorTypes::ballRotateChase;
    QColor m_color = Qt::white;
    QSizeF m_indicatorSize;
    std::function<double()> m_clock;
    std::unique_ptr<Layer> m_host;
    QTimer* m_timer = nullptr;
    double m_startTime = 0.0;
    bool m_animating = false;
};
