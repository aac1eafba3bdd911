#include "model/jsonrecordreader.h"

JsonRecordReader::JsonRecordReader(const QJsonValue& value)
{
    if (value.isObject())
        m_object = value.toObject();
    else
        fail(QStringLiteral("A record is not a JSON object."));
}

void JsonRecordReader::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
}
