#pragma once

#include "model/thumbnaildata.h"

#include <QString>

#include <optional>

// The current selection that screens hand to the services: the decoded home catalogue, the
// template the user picked and the prompt the user typed. Screens write it right before they
// ask the router for the next screen; the services read it instead of taking arguments.
// Everything runs on the main thread, so there is no lock.
class GlobalVariableManager
{
public:
    GlobalVariableManager(const GlobalVariableManager&) = delete;
    GlobalVariableManager& operator=(const GlobalVariableManager&) = delete;

    [[nodiscard]] static GlobalVariableManager& shared();
    // Tests only: puts every field back to its initial value.
    static void resetForTests();

    std::optional<ThumbnailData> templateData;
    // The category's name (never its value) and the 1-based number of the template in it.
    std::optional<QString> selectedTemplateName;
    std::optional<int> selectedTemplateNo;
    QString selectedPrompt;

private:
    GlobalVariableManager() = default;
};
