#include "model/globalvariablemanager.h"

#include "platform/documentpaths.h"

#include <limits>

GlobalVariableManager& GlobalVariableManager::shared()
{
    static GlobalVariableManager instance;
    return instance;
}

void GlobalVariableManager::resetForTests()
{
    GlobalVariableManager& globals = shared();
    globals.templateData.reset();
    globals.selectedTemplateName.reset();
    globals.selectedTemplateNo.reset();
    globals.selectedPrompt.clear();
}

std::optional<TemplateSelection> GlobalVariableManager::validSelection() const
{
    if (!selectedTemplateName || !selectedTemplateNo)
        return std::nullopt;
    const int number = *selectedTemplateNo;
    if (!DocumentPaths::isSafeName(*selectedTemplateName)
        || number < std::numeric_limits<qint16>::min()
        || number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return TemplateSelection { *selectedTemplateName, number };
}
