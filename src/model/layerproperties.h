#pragma once

#include "model/constraints.h"
#include "model/fill.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The properties that a design file's frame and each of its layers share, with the defaults
// they take when a key is missing or unusable.
struct LayerProperties
{
    QString name;
    QString type;
    bool visible = true;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    qint64 rotation = 0;
    float opacity = 1;
    qint64 cornerRadius = 0;
    qint64 cornerSmoothing = 0;
    Constraints constraints;
    QList<Fill> fills;
    QString strokeCap;
    QString strokeJoin;
    qint64 strokeMiterLimit = 0;
    QString strokeStyleId;
    float strokeWeight = 1;

    // Never fails: each key is read on its own and falls back to its default.
    [[nodiscard]] static LayerProperties decode(const QJsonObject& object);
    friend bool operator==(const LayerProperties&, const LayerProperties&) = default;
};
