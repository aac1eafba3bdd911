#pragma once

#include "platform/ui/viewcontroller.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QPushButton;

// The platform's alert: a title, a message and buttons on a card in the middle of a dimmed
// screen, presented over full screen with a fade. A button closes the alert, then runs its
// handler. Buttons are named "alertAction0", "alertAction1", ... for tests.
//
// On the keyboard the alert opens with its default button focused (ringed); Tab moves the
// focus between the buttons, Return or Enter presses the focused one, Space too, and Escape
// presses the cancel button. Focus goes back where it was once the alert has gone.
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

    // What Return presses: the first default-style action, else the only action, else the
    // cancel action (a destructive action is never pressed by Return alone). -1: none.
    [[nodiscard]] int defaultActionIndex() const;
    // What Escape presses: the cancel action, else the only action. -1: none.
    [[nodiscard]] int cancelActionIndex() const;
    // Escape closes the alert and runs this instead of pressing a button: for a question that
    // Escape leaves open rather than answers.
    void setEscapeHandler(std::function<void()> handler) { m_escapeHandler = std::move(handler); }

    bool returnKeyPressed() override;
    bool escapeKeyPressed() override;

protected:
    std::unique_ptr<QWidget> loadView() override;
    void viewDidLoad() override;
    void layoutSubviews() override;
    void viewWillAppear(Animated animated) override;

private:
    void buildCard();
    // Two buttons sit side by side when both titles fit half the card, else one above the other.
    [[nodiscard]] bool titlesFitSideBySide() const;
    void trigger(int index);
    void close(std::function<void()> handler);

    QString m_alertTitle;
    QString m_message;
    QList<Action> m_actions;
    std::function<void()> m_escapeHandler;
    QColor m_tint;
    QWidget* m_card = nullptr;
    QList<QPushButton*> m_buttons;
    bool m_triggered = false;
};
