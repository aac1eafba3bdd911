#pragma once

#include "platform/ui/viewcontroller.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// The platform's alert: a title, a message and buttons on a card in the middle of a dimmed
// screen, presented over full screen with a fade. A button closes the alert, then runs its
// handler. Buttons are named "alertAction0", "alertAction1", ... for tests.
class AlertController final : public ViewController
{
    Q_OBJECT
public:
    enum class ActionStyle { Default, Cancel, Destructive };
    struct Action
    {
        QString title;
        ActionStyle style = ActionStyle::Default;
        std::function<void()> handler;
    };

    AlertController(const QString& title, const QString& message, QObject* parent = nullptr);

    void addAction(const Action& action);
    [[nodiscard]] QList<Action> actions() const { return m_actions; }
    [[nodiscard]] QString alertTitle() const { return m_alertTitle; }
    [[nodiscard]] QString message() const { return m_message; }

    // The colour of the buttons' text (the app's accent colour by default).
    void setTintColor(const QColor& color) { m_tint = color; }

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;

private:
    void buildCard();
    void trigger(int index);

    QString m_alertTitle;
    QString m_message;
    QList<Action> m_actions;
    QColor m_tint;
    QWidget* m_card = nullptr;
    bool m_triggered = false;
};
