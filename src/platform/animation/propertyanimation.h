#pragma once

#include "platform/animation/animation.h"

#include <QString>

// An animation of one key path of a layer (see LayerState for the key paths).
class PropertyAnimation : public Animation
{
public:
    QString keyPath;

protected:
    PropertyAnimation() = default;
    explicit PropertyAnimation(QString path);
};
