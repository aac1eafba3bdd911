#pragma once

#include "editor/sheetslide.h"
#include "platform/ui/viewcontroller.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

// A sheet of the editor over a dimmed screen: a white panel at the bottom with an icon, a
// title, a message and its buttons. The panel (and whatever slides with it) comes up from
// below when the sheet has appeared and goes down again before the sheet dismisses itself.
class EditorSheetVC : public ViewController
{
    Q_OBJECT
public:
    static constexpr double kSlideSeconds = SheetSlide::kSeconds;

    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    // How far the panel is moved down from its place (the view's height while hidden).
    [[nodiscard]] int slideOffset() const { return qRound(m_slide.offset()); }
    // Whether one of its buttons has sent the sheet on its way out.
    [[nodiscard]] bool isSlidingOut() const { return m_sliding; }

protected:
    EditorSheetVC(QString iconName, QString titleKey, QString messageKey, QObject* parent);

    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(Animated animated) override;
    void layoutSubviews() override;

    // A wide button of the panel, filled in the accent colour or light.
    QPushButton* addPanelButton(const QString& objectName, const QString& titleKey, bool accent);
    // A view that slides with the panel, placed by placeRider().
    void addRider(QWidget* rider) { m_rider = rider; }
    virtual void placeRider(QWidget* rider, const QRect& panel);
    // Slides the panel down, dismisses the sheet without animation, then runs `then`.
    void slideOutAndDismiss(std::function<void()> then);

private:
    QString m_iconName;
    QString m_titleKey;
    QString m_messageKey;
    QPointer<QWidget> m_mainView;
    QPointer<QWidget> m_rider;
    QVBoxLayout* m_buttons = nullptr;
    SheetSlide m_slide { this, [this] {
                            layoutSubviews();
                        } };
    bool m_sliding = false;
};
