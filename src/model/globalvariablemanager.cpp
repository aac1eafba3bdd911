#include "model/globalvariablemanager.h"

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
