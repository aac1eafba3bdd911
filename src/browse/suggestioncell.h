#pragma once

#include "browse/namecell.h"

// A category name in the search panel's suggestion list.
class SuggestionCell final : public NameCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("SuggestionCell");
    explicit SuggestionCell(QWidget* parent = nullptr)
        : NameCell(Look::Row, kReuseIdentifier, parent)
    { }
};
