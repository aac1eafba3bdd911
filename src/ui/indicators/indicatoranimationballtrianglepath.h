#pragma once

#include "ui/indicators/indicatoranimationdelegate.h"

#include <QList>
#include <QPointF>
#include <QStringList>

// Three rings chasing each other round the corners of a triangle.
class IndicatorAnimationBallTrianglePath final : public IndicatorAnimationDelegate
{
public:
    void setUpAnimation(Layer& layer, QSizeF size, const QColor& color, double now) override;

    // The ring paths are written as point texts such as "{-hx,fy}": "hx" and "fx" stand for
    // one and two horizontal steps dx, "hy" and "fy" for one and two vertical steps dy (in
    // any letter case). A text that does not read as a point gives the origin.
    [[nodiscard]] static QList<QPointF> translationsFromTemplates(
        const QStringList& templates, double dx, double dy);
};
