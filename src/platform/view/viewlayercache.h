#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>

#include <array>

// The identity of one drawing of a view: its content version, its bounds and the device
// transform it was drawn under, with the translation split into whole pixels (where the layer
// is put) and the fraction (which the drawing depends on). A drawing is reused only for an equal
// key, so reuse gives the pixels a new drawing would.
struct ViewLayerKey
{
    quint64 version = 0;
    QRectF bounds;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    double fractionX = 0, fractionY = 0;
    int hints = 0;

    bool operator==(const ViewLayerKey&) const = default;
};

// A view's own drawing in device pixels, placed at `origin` relative to the whole-pixel part of
// its device translation.
struct ViewLayer
{
    ViewLayerKey key;
    QImage image;
    QPoint origin;
};

// The cached drawings of one view: the one on screen and one at another scale (an export or a
// draft preview), the older one replaced first.
struct ViewLayerCache
{
    std::array<ViewLayer, 2> layers;
    int newest = 0;

    [[nodiscard]] const ViewLayer* find(const ViewLayerKey& key)
    {
        for (int i = 0; i < int(layers.size()); ++i) {
            if (!layers[i].image.isNull() && layers[i].key == key) {
                newest = i;
                return &layers[i];
            }
        }
        return nullptr;
    }
    void store(ViewLayer layer)
    {
        newest = 1 - newest;
        layers[newest] = std::move(layer);
    }
};
