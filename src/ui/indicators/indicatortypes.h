#pragma once

#include <QList>
#include <QString>

#include <memory>

class IndicatorAnimationDelegate;

// The looping progress animations, in their listing order.
enum class IndicatorTypes {
    ballPulse,
    ballClipRotate,
    ballClipRotatePulse,
    ballClipRotateMultiple,
    ballTrianglePath,
    ballScaleMultiple,
    ballScaleRippleMultiple,
    ballSpinFadeLoader,
    lineSpinFadeLoader,
    ballRotateChase,
    circleStrokeSpin,
};

[[nodiscard]] QList<IndicatorTypes> allIndicatorTypes();
// The case's name as written above ("ballRotateChase"), for logs and file names.
[[nodiscard]] QString indicatorTypeName(IndicatorTypes type);
// A new animation object of the type's class.
[[nodiscard]] std::unique_ptr<IndicatorAnimationDelegate> makeAnimation(IndicatorTypes type);
