/*
 * Builds a frame's template data with a lookup that resolves each child's asset address through
 * FirebaseManager.
 */
#include "services/cataloguetemplate.h"

#include "model/child.h"
#include "model/frame.h"
#include "services/firebasemanager.h"

TemplateData catalogueTemplateData(const Frame& frame)
{
    const auto assetURL = [](const Child& child) {
        return FirebaseManager::shared().templateAssetURL(child);
    };
    return TemplateData(frame, assetURL);
}
