#include "editor/savedraftvc.h"

#include "editor/editorbuttons.h"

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
    QPushButton* exit =
        addPanelButton(QStringLiteral("exitBtn"), QStringLiteral("exitwithoutsaving"), false);
    m_closeBtn =
        EditorButtons::iconButton(view(), QStringLiteral("closeBtn"), QStringLiteral("close"));
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; "
                                             "border-radius: 20px; }"
                                             "QPushButton:pressed { background: #E6E3EF; }"));
    addRider(m_closeBtn);
    connect(save, &QPushButton::clicked, this, &SaveDraftVC::draftBtn);
    connect(exit, &QPushButton::clicked, this, &SaveDraftVC::exitBtn);
    connect(m_closeBtn, &QPushButton::clicked, this, &SaveDraftVC::closeBtn);
    setReturnKeyButton(save);
    setEscapeKeyButton(m_closeBtn);
    EditorSheetVC::viewDidLoad();
}

void SaveDraftVC::draftBtn()
{
    slideOutAndDismiss([delegate = m_delegate] {
        if (DraftDelegate* editor = delegate.get())
            editor->saveDraft();
    });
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
