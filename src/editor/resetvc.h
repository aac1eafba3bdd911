#pragma once

#include "editor/editorsheet.h"
#include "editor/resettemplate.h"
#include "platform/ui/weakdelegate.h"
#include "ui/screeninputs.h"

// The reset sheet: discard every change of the editor, or keep them.
class ResetVC final : public EditorSheetVC, public ScreenInputs<ResetInputs>
{
    Q_OBJECT
public:
    explicit ResetVC(QObject* parent = nullptr);

    void setInputs(const ResetInputs& inputs) override { m_delegate.reset(inputs.delegate); }
    [[nodiscard]] ResetTemplate* delegate() const { return m_delegate.get(); }

    void discardBtn();
    void cancelBtn();

protected:
    void viewDidLoad() override;

private:
    WeakDelegate<ResetTemplate> m_delegate;
};
