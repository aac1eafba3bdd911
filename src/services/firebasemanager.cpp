#include "services/firebasemanager.h"

FirebaseManager& FirebaseManager::shared()
{
    static FirebaseManager instance;
    return instance;
}
