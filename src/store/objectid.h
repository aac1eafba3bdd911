#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <utility>

// The identity of one row of the store: its entity and its row number. Row numbers are never
// handed out twice in an entity, so an id of a deleted row can never find a newer row.
class ObjectID
{
public:
    ObjectID() = default;
    ObjectID(QString entityName, qint64 row)
        : m_entityName(std::move(entityName))
        , m_row(row)
    { }

    [[nodiscard]] const QString& entityName() const { return m_entityName; }
    [[nodiscard]] qint64 row() const { return m_row; }
    [[nodiscard]] bool isNull() const { return m_entityName.isEmpty() || m_row <= 0; }
    // A stable text form, e.g. "x-quillory://Quillory/Drafts/p3".
    [[nodiscard]] QString uriRepresentation() const;

    friend bool operator==(const ObjectID&, const ObjectID&) = default;

private:
    QString m_entityName;
    qint64 m_row = 0;
};

[[nodiscard]] size_t qHash(const ObjectID& id, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(ObjectID)
