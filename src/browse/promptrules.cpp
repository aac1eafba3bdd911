/*
 * Decides whether prompt text is sent, and picks a sample prompt through an injectable index
 * picker whose answer is clamped into the list.
 */
#include "browse/promptrules.h"

#include <QRandomGenerator>

bool PromptRules::isAccepted(const QString& text)
{
    return !text.isEmpty() && text != QLatin1String(" ");
}

PromptRules::IndexPicker PromptRules::randomPicker()
{
    return [](int count) {
        return static_cast<int>(QRandomGenerator::global()->bounded(count));
    };
}

QString PromptRules::pickPrompt(const QStringList& prompts, const IndexPicker& pick)
{
    if (prompts.isEmpty())
        return {};
    // With three prompts, a picker answering 7 yields the third prompt and one answering -1 yields
    // the first.
    const int index = pick(static_cast<int>(prompts.size()));
    // A picker that strays outside the list must not crash the box.
    return prompts.value(qBound(0, index, static_cast<int>(prompts.size()) - 1));
}
