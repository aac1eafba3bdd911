#pragma once

#include "platform/userdefaults.h"

#include <QString>

// The holder of the app's one user-defaults store, and the names of every key it keeps.
class UserDefaultsManager
{
public:
    UserDefaultsManager() = delete;

    [[nodiscard]] static UserDefaults& shared() { return UserDefaults::standard(); }

    static inline const QString kUserUID = QStringLiteral("userUID");
    static inline const QString kBucketIds = QStringLiteral("bucketids");
    static inline const QString kTemplateJson = QStringLiteral("templateJson");
    static inline const QString kBackgroundJson = QStringLiteral("backgroundJson");
    static inline const QString kStickerJson = QStringLiteral("stickerJson");
    static inline const QString kOnBoard = QStringLiteral("onBoard");
    static inline const QString kIsRated = QStringLiteral("isRated");
};
