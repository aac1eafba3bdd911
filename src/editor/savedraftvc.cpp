#include "editor/savedraftvc.h"

#include "editor/editorbuttons.h"
#include "platform/localizer.h"

#include <QPushButton>

SaveDraftVC::SaveDraftVC(QObject* parent)
    : EditorSheetVC(QStringLiteral("projects"),
        QStringLiteral("savedrafttitle"),
        QStringLiteral("savedraftmessage"),
        parent)
{
    setObjectName(QStringLiteral("SaveDraftVC"));
}

void SaveDraftVC::viewDidLoad()
{
    QPushButton* save =
        addPanelButton(QStringLiteral("draftBtn"), QStringLiteral("savedraft"), true);
    m_exitBtn = addPanelButton(QStringLiteral("exitBtn"), m_exitTitleKey, false);
    m_closeBtn =
        EditorButtons::iconButton(view(), QStringLiteral("closeBtn"), QStringLiteral("close"));
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; "
                                             "border-radius: 20px; }"
                                             "QPushButton:pressed { background: #E6E3EF; }"));
    addRider(m_closeBtn);
    connect(save, &QPushButton::clicked, this, &SaveDraftVC::draftBtn);
    connect(m_exitBtn, &QPushButton::clicked, this, &SaveDraftVC::exitBtn);
    connect(m_closeBtn, &QPushButton::clicked, this, &SaveDraftVC::closeBtn);
    setReturnKeyButton(save);
    setEscapeKeyButton(m_closeBtn);
    EditorSheetVC::viewDidLoad();
}

void SaveDraftVC::setExitTitleKey(const QString& key)
{
    m_exitTitleKey = key;
    if (m_exitBtn)
        m_exitBtn->setText(localized(key));
}

void SaveDraftVC::draftBtn()
{
    if (isSlidingOut())
        return; // another button was first
    m_saveChosen = true;
    slideOutAndDismiss([self = QPointer<SaveDraftVC>(this)] {
        if (self)
            self->handOverChosenSave();
    });
}

bool SaveDraftVC::handOverChosenSave()
{
    if (!m_saveChosen)
        return false;
    m_saveChosen = false;
    if (DraftDelegate* editor = m_delegate.get())
        editor->saveDraft();
    return true;
}

void SaveDraftVC::exitBtn()
{
    slideOutAndDismiss([delegate = m_delegate] {
        if (DraftDelegate* editor = delegate.get())
            editor->exitEditor();
    });
}

void SaveDraftVC::closeBtn()
{
    slideOutAndDismiss({});
}
