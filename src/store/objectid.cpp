#include "store/objectid.h"

#include <QHash>

QString ObjectID::uriRepresentation() const
{
    return QStringLiteral("x-quillory://Quillory/%1/p%2").arg(m_entityName).arg(m_row);
}

size_t qHash(const ObjectID& id, size_t seed) noexcept
{
    return qHashMulti(seed, id.entityName(), id.row());
}
