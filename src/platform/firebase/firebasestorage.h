#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class FirebaseAuth;
class HttpClient;

// Downloads objects of one storage bucket by their REST URL
// (<storage endpoint>/v0/b/<bucket>/o/<escaped name>?alt=media), sending the current user's
// ID token when someone is signed in. Completions run later, on the main thread.
class FirebaseStorage : public QObject
{
    Q_OBJECT
public:
    using DataCompletion = std::function<void(const Expected<QByteArray>& data)>;

    // The bucket is read when a download starts, so the options may be configured later.
    FirebaseStorage(HttpClient& http, FirebaseAuth* auth, std::function<QString()> bucket);

    [[nodiscard]] static FirebaseStorage& shared();

    // The whole object, refused when it is larger than maxSize bytes.
    void getData(const QString& objectName, qint64 maxSize, DataCompletion completion);

private:
    void download(const QString& objectName,
        qint64 maxSize,
        const QString& idToken,
        DataCompletion completion);

    HttpClient& m_http;
    FirebaseAuth* m_auth;
    std::function<QString()> m_bucket;
};
