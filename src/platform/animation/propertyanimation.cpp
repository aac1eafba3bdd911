#include "platform/animation/propertyanimation.h"

#include <utility>

PropertyAnimation::PropertyAnimation(QString path)
    : keyPath(std::move(path))
{ }
