#pragma once

#include "browse/customtemplates.h"

#include <QColor>
#include <QWidget>

class QLabel;

// One blank-canvas kind of the new-project sheet: a tinted box with a preview of the canvas's
// shape, the kind's title and its size.
class CustomProjectCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("CustomProjectCell");

    explicit CustomProjectCell(QWidget* parent = nullptr);

    void fill(CustomTemplates kind, bool selected);
    // Sets only colours: the accent look when selected, the neutral one otherwise.
    void applySelection(bool selected);
    [[nodiscard]] bool isSelectedKind() const { return m_selected; }

    [[nodiscard]] QLabel* templateLbl() const { return m_templateLbl; }
    [[nodiscard]] QLabel* sizeLbl() const { return m_sizeLbl; }
    [[nodiscard]] QWidget* mainView() const;
    [[nodiscard]] QColor textColor() const { return m_tint; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class ProjectBox;

    ProjectBox* m_mainView = nullptr;
    QLabel* m_templateLbl = nullptr;
    QLabel* m_sizeLbl = nullptr;
    bool m_selected = false;
    QColor m_tint;
};
