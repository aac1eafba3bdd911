#pragma once

#include "store/objectid.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One saved draft of the editor.
struct Drafts
{
    static inline const QString kEntityName = QStringLiteral("Drafts");

    ObjectID objectID;
    std::optional<QString> draftData; // JSON text of the draft's layer list
    std::optional<QByteArray> image; // PNG preview of the canvas
    bool isBGTransparent = false;
};
