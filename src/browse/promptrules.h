#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The text-to-image prompt box's rules.
namespace PromptRules {
// Whether generate sends the text: everything but the empty text and exactly one blank (other
// texts of blanks or line breaks only are sent as they are).
[[nodiscard]] bool isAccepted(const QString& text);

// Picks an index in [0, count); injectable so that tests are repeatable.
using IndexPicker = std::function<int(int count)>;
// A uniformly random index from the process's random generator.
[[nodiscard]] IndexPicker randomPicker();
// The sample prompt at the picked index; the empty text when there are none.
[[nodiscard]] QString pickPrompt(const QStringList& prompts, const IndexPicker& pick);
} // namespace PromptRules
