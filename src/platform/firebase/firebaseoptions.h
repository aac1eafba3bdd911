#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QString>

// The options of one cloud project, read from the XML property list that the project's console
// hands out (the data asset "FBP"), so that a user can drop in the file of their own project.
struct FirebaseOptions
{
    QString apiKey; // API_KEY
    QString projectId; // PROJECT_ID
    QString googleAppId; // GOOGLE_APP_ID
    QString storageBucket; // STORAGE_BUCKET, may be empty
    QString gcmSenderId; // GCM_SENDER_ID: the project number
    QString bundleId; // BUNDLE_ID

    // Reads a property list; the API key, project id and app id must be present and not empty.
    [[nodiscard]] static Expected<FirebaseOptions> fromPlist(const QByteArray& xml);
    [[nodiscard]] static Expected<FirebaseOptions> fromFile(const QString& path);

    // The project as the REST APIs name it: its number when known, else its id.
    [[nodiscard]] QString projectNumberOrId() const;
};

// The options the app was configured with at launch; empty options until then.
namespace FirebaseApp {
void configure(const FirebaseOptions& options);
[[nodiscard]] FirebaseOptions options();
[[nodiscard]] bool isConfigured();
} // namespace FirebaseApp
