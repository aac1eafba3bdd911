#pragma once

#include "editor/draftdelegate.h"
#include "editor/editorsheet.h"
#include "platform/ui/weakdelegate.h"
#include "ui/screeninputs.h"

#include <QPointer>
#include <QPushButton>

// The save-draft sheet, shown when the user leaves an editor with changes: save the canvas as
// a draft and leave, leave without saving, or stay (the close button). A save the user has
// chosen reaches the delegate once the sheet has slid out and gone, or at once through
// handOverChosenSave() when the app quits meanwhile.
class SaveDraftVC final : public EditorSheetVC, public ScreenInputs<SaveDraftInputs>
{
    Q_OBJECT
public:
    explicit SaveDraftVC(QObject* parent = nullptr);

    void setInputs(const SaveDraftInputs& inputs) override { m_delegate.reset(inputs.delegate); }
    [[nodiscard]] DraftDelegate* delegate() const { return m_delegate.get(); }
    [[nodiscard]] QPushButton* closeButton() const { return m_closeBtn; }
    // The title of the button that leaves without saving, by its translation key.
    void setExitTitleKey(const QString& key);
    // Hands a chosen save that is still on its way out to the delegate now; false when there
    // is none.
    bool handOverChosenSave();

    void draftBtn();
    void exitBtn();
    void closeBtn();

protected:
    void viewDidLoad() override;

private:
    WeakDelegate<DraftDelegate> m_delegate;
    QPointer<QPushButton> m_closeBtn;
    QPointer<QPushButton> m_exitBtn;
    QString m_exitTitleKey = QStringLiteral("exitwithoutsaving");
    bool m_saveChosen = false;
};
