#pragma once

#include "model/thumbnaildata.h"

#include <QString>

#include <optional>

// A selected template that can be used: its category's name is one plain folder name and its
// number fits the store's 16-bit record.
struct TemplateSelection
{
    QString name;
    int number = 0;
};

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

    // The one way to read the selected template: nothing when the name or the number is
    // missing, the name could leave its folder (empty, ".", "..", "/", "\\", NUL or another
    // control character) or the number does not fit 16 bits.
    [[nodiscard]] std::optional<TemplateSelection> validSelection() const;

private:
    GlobalVariableManager() = default;
};
