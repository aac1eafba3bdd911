#include "ui/indicators/indicatortypes.h"

#include "ui/indicators/indicatoranimationballcliprotate.h"
#include "ui/indicators/indicatoranimationballcliprotatemultiple.h"
#include "ui/indicators/indicatoranimationballcliprotatepulse.h"
#include "ui/indicators/indicatoranimationballpulse.h"
#include "ui/indicators/indicatoranimationballrotatechase.h"
#include "ui/indicators/indicatoranimationballscalemultiple.h"
#include "ui/indicators/indicatoranimationballscaleripplemultiple.h"
#include "ui/indicators/indicatoranimationballspinfadeloader.h"
#include "ui/indicators/indicatoranimationballtrianglepath.h"
#include "ui/indicators/indicatoranimationcirclestrokespin.h"
#include "ui/indicators/indicatoranimationlinespinfadeloader.h"

QList<IndicatorTypes> allIndicatorTypes()
{
    return { IndicatorTypes::ballPulse,
        IndicatorTypes::ballClipRotate,
        IndicatorTypes::ballClipRotatePulse,
        IndicatorTypes::ballClipRotateMultiple,
        IndicatorTypes::ballTrianglePath,
        IndicatorTypes::ballScaleMultiple,
        IndicatorTypes::ballScaleRippleMultiple,
        IndicatorTypes::ballSpinFadeLoader,
        IndicatorTypes::lineSpinFadeLoader,
        IndicatorTypes::ballRotateChase,
        IndicatorTypes::circleStrokeSpin };
}

QString indicatorTypeName(IndicatorTypes type)
{
    switch (type) {
    case IndicatorTypes::ballPulse:
        return QStringLiteral("ballPulse");
    case IndicatorTypes::ballClipRotate:
        return QStringLiteral("ballClipRotate");
    case IndicatorTypes::ballClipRotatePulse:
        return QStringLiteral("ballClipRotatePulse");
    case IndicatorTypes::ballClipRotateMultiple:
        return QStringLiteral("ballClipRotateMultiple");
    case IndicatorTypes::ballTrianglePath:
        return QStringLiteral("ballTrianglePath");
    case IndicatorTypes::ballScaleMultiple:
        return QStringLiteral("ballScaleMultiple");
    case IndicatorTypes::ballScaleRippleMultiple:
        return QStringLiteral("ballScaleRippleMultiple");
    case IndicatorTypes::ballSpinFadeLoader:
        return QStringLiteral("ballSpinFadeLoader");
    case IndicatorTypes::lineSpinFadeLoader:
        return QStringLiteral("lineSpinFadeLoader");
    case IndicatorTypes::ballRotateChase:
        return QStringLiteral("ballRotateChase");
    case IndicatorTypes::circleStrokeSpin:
        return QStringLiteral("circleStrokeSpin");
    }
    return {};
}

std::unique_ptr<IndicatorAnimationDelegate> makeAnimation(IndicatorTypes type)
{
    switch (type) {
    case IndicatorTypes::ballPulse:
        return std::make_unique<IndicatorAnimationBallPulse>();
    case IndicatorTypes::ballClipRotate:
        return std::make_unique<IndicatorAnimationBallClipRotate>();
    case IndicatorTypes::ballClipRotatePulse:
        return std::make_unique<IndicatorAnimationBallClipRotatePulse>();
    case IndicatorTypes::ballClipRotateMultiple:
        return std::make_unique<IndicatorAnimationBallClipRotateMultiple>();
    case IndicatorTypes::ballTrianglePath:
        return std::make_unique<IndicatorAnimationBallTrianglePath>();
    case IndicatorTypes::ballScaleMultiple:
        return std::make_unique<IndicatorAnimationBallScaleMultiple>();
    case IndicatorTypes::ballScaleRippleMultiple:
        return std::make_unique<IndicatorAnimationBallScaleRippleMultiple>();
    case IndicatorTypes::ballSpinFadeLoader:
        return std::make_unique<IndicatorAnimationBallSpinFadeLoader>();
    case IndicatorTypes::lineSpinFadeLoader:
        return std::make_unique<IndicatorAnimationLineSpinFadeLoader>();
    case IndicatorTypes::ballRotateChase:
        return std::make_unique<IndicatorAnimationBallRotateChase>();
    case IndicatorTypes::circleStrokeSpin:
        return std::make_unique<IndicatorAnimationCircleStrokeSpin>();
    }
    return std::make_unique<IndicatorAnimationBallRotateChase>();
}
