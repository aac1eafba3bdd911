#include "editor/resetvc.h"

#include <QPushButton>

ResetVC::ResetVC(QObject* parent)
    : EditorSheetVC(QStringLiteral("reset"),
        QStringLiteral("resettitle"),
        QStringLiteral("resetmessage"),
        parent)
{
    setObjectName(QStringLiteral("ResetVC"));
}

void ResetVC::viewDidLoad()
{
    EditorSheetVC::viewDidLoad();
    QPushButton* discard =
        addPanelButton(QStringLiteral("discardBtn"), QStringLiteral("discard"), true);
    QPushButton* cancel =
        addPanelButton(QStringLiteral("cancelBtn"), QStringLiteral("cancel"), false);
    connect(discard, &QPushButton::clicked, this, &ResetVC::discardBtn);
    connect(cancel, &QPushButton::clicked, this, &ResetVC::cancelBtn);
    setEscapeKeyButton(cancel);
}

void ResetVC::discardBtn()
{
    slideOutAndDismiss([delegate = m_delegate] {
        if (ResetTemplate* editor = delegate.get())
            editor->resetTemplate();
    });
}

void ResetVC::cancelBtn()
{
    slideOutAndDismiss({});
}
