#pragma once

#include "model/imageviewdata.h"
#include "model/labeldata.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>

// One canvas layer of a draft; a draft is the list of its layers, back-most first. Colours are
// kept as colour text (hexString), the empty text for none. Only the affine part of
// `transform` is kept: m11 = a, m12 = b, m21 = c, m22 = d, dx = tx, dy = ty.
struct ViewData
{
    QRectF frame; // in canvas coordinates
    QString backgroundColor;
    double alpha = 1;
    bool isHidden = false;
    double cornerRadius = 0;
    double borderWidth = 0;
    std::optional<QString> borderColor;
    std::optional<QString> shadowColor;
    float shadowOpacity = 0;
    double shadowRadius = 0;
    QSizeF shadowOffset;
    double rotationAngle = 0; // atan2(b, a) of the transform, in radians
    QTransform transform;
    bool isBackgroundImage = false;
    bool isImage = false;
    std::optional<LabelData> labelData;
    std::optional<ImageViewData> imageData;

    // Written by this app beside the fields above, so that a rotated or flipped element and a
    // canvas without a background come back exactly; drafts without them still read, and
    // readers that do not know them ignore them. A malformed value reads as no value.
    std::optional<QPointF> center; // the view's centre in canvas coordinates
    std::optional<QSizeF> boundsSize; // the view's untransformed size
    std::optional<QTransform> contentTransform; // an element's content (its flip)
    std::optional<QSizeF> canvasSize; // the canvas the layers were captured from
    std::optional<QSizeF> templateSize; // the design's own size, which an export renders at

    friend bool operator==(const ViewData&, const ViewData&) = default;
};
