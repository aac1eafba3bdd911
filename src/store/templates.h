#pragma once

#include "store/objectid.h"

#include <QString>

#include <optional>

// A downloaded template whose design file is kept in the documents folder.
struct Templates
{
    static inline const QString kEntityName = QStringLiteral("Templates");

    ObjectID objectID;
    std::optional<QString> templateName; // the category name
    qint16 templateNo = 0; // 1-based number in the category
};
