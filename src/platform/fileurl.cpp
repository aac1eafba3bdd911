#include "platform/fileurl.h"

QUrl FileURL::empty()
{
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    return url;
}

bool FileURL::namesNothing(const QUrl& url)
{
    return url.isEmpty() || (url.isLocalFile() && url.toLocalFile().isEmpty());
}
