#pragma once

#include "platform/ui/viewcontroller.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

// A top-level window shaped like the device's screen (430 x 932 points by default). Windows
// are listed in the order they were created; at most one of them is the key window. The root
// screen fills the window; presented screens are stacked above it inside the window.
//
// The keyboard belongs to what is in front: the top-most presented screen, or an overlay
// over the whole window. Tab and Shift+Tab go round its controls, the focus never stays on
// anything beneath it, and no key or shortcut reaches what lies beneath.
class Window final : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize { 430, 932 };

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // All windows alive, oldest first.
    [[nodiscard]] static QList<Window*> windows();
    [[nodiscard]] static Window* keyWindow();

    [[nodiscard]] bool isKeyWindow() const;
    void makeKey();
    void makeKeyAndVisible();

    [[nodiscard]] ViewController* rootViewController() const { return m_root.data(); }
    // Installs a new root; the old root, with everything it presented, is torn down (freed
    // when the window had adopted it). A root without a QObject parent is adopted.
    void setRootViewController(ViewController* root);
    void setRootViewController(std::unique_ptr<ViewController> root);

    // Insets of the area not covered by system bars; none on the desktop unless set.
    [[nodiscard]] QMargins safeAreaInsets() const { return m_safeArea; }
    void setSafeAreaInsets(const QMargins& insets);

    // The window that shows the widget, if any.
    [[nodiscard]] static Window* of(const QWidget* widget);

signals:
    void rootChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Return and Escape that no widget used go to the screen in front.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutRoot();
    // The screen on top of every presentation, or the root when nothing is presented.
    [[nodiscard]] ViewController* frontScreen() const;
    // What keeps the keyboard: the frame of the screen in front or an overlay, whichever is
    // on top; nullptr while only the root shows.
    [[nodiscard]] QWidget* keyboardLayer() const;
    void keepFocusInFront(QWidget* focus);
    enum class KeyCommand { Return, Escape };
    [[nodiscard]] static std::optional<KeyCommand> keyCommand(const QKeyEvent* event);
    static bool sendKeyCommand(ViewController* screen, KeyCommand command);

    QPointer<ViewController> m_root;
    QMargins m_safeArea;
};
