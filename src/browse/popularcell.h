#pragma once

#include "browse/namecell.h"

// A featured category name in the search panel's popular list.
class PopularCell final : public NameCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("PopularCell");
    explicit PopularCell(QWidget* parent = nullptr)
        : NameCell(Look::Pill, kReuseIdentifier, parent)
    { }
};
