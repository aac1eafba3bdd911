#pragma once

#include "editor/draftdelegate.h"
#include "editor/editorsheet.h"
#include "platform/ui/weakdelegate.h"
#include "ui/screeninputs.h"

#include <QPointer>
#include <QPushButton>

// The save-draft sheet, shown when the user leaves an editor with changes: save the canvas as
// a draft and leave, leave without saving, or stay (the close button).
class SaveDraftVC final : public EditorSheetVC, public ScreenInputs<SaveDraftInputs>
{
    Q_OBJECT
public:
    explicit SaveDraftVC(QObject* parent = nullptr);

    void setInputs(const SaveDraftInputs& inputs) override { m_delegate.reset(inputs.delegate); }
    [[nodiscard]] DraftDelegate* delegate() const { return m_delegate.get(); }
    [[nodiscard]] QPushButton* closeButton() const { return m_closeBtn; }

    void draftBtn();
    void exitBtn();
    void closeBtn();

protected:
    void viewDidLoad() override;

private:
    WeakDelegate<DraftDelegate> m_delegate;
    QPointer<QPushButton> m_closeBtn;
};
