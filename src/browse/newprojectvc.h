#pragma once

#include "browse/customtemplates.h"
#include "platform/ui/viewcontroller.h"

#include <QList>

class CollectionView;
class QLabel;
class QPushButton;

// The new-project sheet: a panel that slides up with the two blank-canvas kinds. A kind opens
// the editor on a blank, see-through canvas of its size; the sheet stays below the editor.
class NewProjectVC final : public ViewController
{
    Q_OBJECT
public:
    NewProjectVC() = default;

    CustomTemplates selectedTemplate = CustomTemplates::thumbnail;
    const QList<CustomTemplates> allCustomTemplates = allCases<CustomTemplates>();

    void createProject(int index);
    // Slides the panel down, then runs the closure.
    void slideOut(std::function<void()> then);

    [[nodiscard]] CollectionView* collectionView() const { return m_collectionView; }
    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] QPushButton* closeBtn() const { return m_closeBtn; }
    // The panel's downward shift; 0 when it is fully up.
    [[nodiscard]] qreal panelTranslation() const { return m_translation; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(Animated animated) override;
    void layoutSubviews() override;

private:
    [[nodiscard]] QWidget* makeCell(int index) const;
    void setTranslation(qreal dy);
    [[nodiscard]] int panelHeight() const;

    QWidget* m_mainView = nullptr;
    QLabel* m_titleLbl = nullptr;
    QLabel* m_subtitleLbl = nullptr;
    QPushButton* m_closeBtn = nullptr;
    CollectionView* m_collectionView = nullptr;
    qreal m_translation = 0;
};
