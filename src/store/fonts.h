#pragma once

#include "store/objectid.h"

#include <QString>

#include <optional>

// A downloaded font whose file is kept in the documents folder's "Fonts".
struct Fonts
{
    static inline const QString kEntityName = QStringLiteral("Fonts");

    ObjectID objectID;
    std::optional<QString> familyName; // the family with every blank removed
    std::optional<QString> style; // the style as the design file names it
};
