/*
 * Maps each blank-canvas kind to its fixed size and formats that size as the "width x height" text
 * shown under the kind.
 */
#include "browse/customtemplates.h"

QSize canvasSize(CustomTemplates kind)
{
    switch (kind) {
    case CustomTemplates::thumbnail:
        return { 1280, 720 };
    case CustomTemplates::cover:
        return { 2560, 1440 };
    }
    return {};
}

QString sizeLabel(CustomTemplates kind)
{
    const QSize size = canvasSize(kind);
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}
