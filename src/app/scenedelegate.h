#pragma once

#include "platform/ui/window.h"

#include <QObject>
#include <QPointer>

// The scene delegate: it shows the first screen of the "Main" storyboard (the splash screen)
// in the app's window, and has the application delegate save when the app goes to the
// background.
class SceneDelegate final : public QObject
{
    Q_OBJECT
public:
    explicit SceneDelegate(QObject* parent = nullptr);
    ~SceneDelegate() override;

    // Makes the window with the initial screen as its root and shows it.
    void sceneWillConnect();
    void sceneDidEnterBackground();

    [[nodiscard]] Window* window() const { return m_window.data(); }

private:
    QPointer<Window> m_window;
};
