#include "platform/ui/window.h"

#include "platform/ui/viewcontroller.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QResizeEvent>

namespace {
// The application's windows, oldest first, and the key one: the window list of the process.
struct WindowList
{
    QList<Window*> windows;
    QPointer<Window> key;
};

WindowList& windowList()
{
    static auto* const list = new WindowList;
    return *list;
}
} // namespace

std::optional<Window::KeyCommand> Window::keyCommand(const QKeyEvent* event)
{
    // Shift or Control with Return mean something else (a new line, a send) to some widgets.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCommand::Return;
    case Qt::Key_Escape:
        return KeyCommand::Escape;
    default:
        return std::nullopt;
    }
}

// The screens a container shows get the key before the container itself.
bool Window::sendKeyCommand(ViewController* screen, KeyCommand command)
{
    if (!screen)
        return false;
    const QList<ViewController*> shown = screen->childrenForAppearance();
    for (ViewController* child : shown) {
        const QWidget* view = child ? child->viewIfLoaded() : nullptr;
        if (view && view->isVisible() && sendKeyCommand(child, command))
            return true;
    }
    return command == KeyCommand::Return ? screen->returnKeyPressed() : screen->escapeKeyPressed();
}

Window::Window(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("window"));
    resize(kDefaultSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    windowList().windows.append(this);
}

Window::~Window()
{
    windowList().windows.removeAll(this);
    if (ViewController* root = m_root.data()) {
        root->tearDownPresentation();
        if (root->parent() == this)
            delete root;
        else
            ViewController::detachViewOf(root);
    }
}

QList<Window*> Window::windows()
{
    return windowList().windows;
}

Window* Window::keyWindow()
{
    return windowList().key.data();
}

bool Window::isKeyWindow() const
{
    return windowList().key.data() == this;
}

void Window::makeKey()
{
    windowList().key = this;
    if (isVisible())
        activateWindow();
}

void Window::makeKeyAndVisible()
{
    makeKey();
    show();
    activateWindow();
}

void Window::setRootViewController(std::unique_ptr<ViewController> root)
{
    ViewController* raw = root.release();
    if (raw && !raw->parent())
        raw->setParent(this);
    setRootViewController(raw);
}

void Window::setRootViewController(ViewController* root)
{
    if (root == m_root)
        return;
    if (ViewController* old = m_root.data()) {
        // The old root and everything it presented go now, without animation.
        old->tearDownPresentation();
        if (old->hasAppeared() || old->isAppearing()) {
            old->beginAppearanceTransition(false, Animated::No);
            old->endAppearanceTransition();
        }
        ViewController::detachViewOf(old);
        if (old->parent() == this)
            old->deleteLater();
    }
    m_root = root;
    if (root) {
        if (!root->parent())
            root->setParent(this);
        QWidget* rootView = root->view();
        rootView->setParent(this);
        rootView->setGeometry(rect());
        rootView->lower();
        rootView->show();
        if (isVisible()) {
            root->beginAppearanceTransition(true, Animated::No);
            root->endAppearanceTransition();
        }
    }
    emit rootChanged();
}

void Window::setSafeAreaInsets(const QMargins& insets)
{
    m_safeArea = insets;
    layoutRoot();
}

Window* Window::of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    return qobject_cast<Window*>(widget->window());
}

void Window::layoutRoot()
{
    if (ViewController* root = m_root.data()) {
        if (QWidget* rootView = root->viewIfLoaded())
            rootView->setGeometry(rect());
    }
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRoot();
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (ViewController* root = m_root.data()) {
        root->beginAppearanceTransition(true, Animated::No);
        root->endAppearanceTransition();
    }
}

ViewController* Window::frontScreen() const
{
    ViewController* front = m_root.data();
    while (front) {
        ViewController* presented = front->presentedViewController();
        if (!presented || presented == front || presented->isBeingDismissed())
            break;
        front = presented;
    }
    return front;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const std::optional<KeyCommand> command = keyCommand(event);
    // Return presses the button the keyboard focus is on, as Space does, before the screen's
    // main button.
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    if (command == KeyCommand::Return && focused && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        event->accept();
        return;
    }
    if (command && sendKeyCommand(frontScreen(), *command)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (ViewController* root = m_root.data()) {
        root->beginAppearanceTransition(false, Animated::No);
        root->endAppearanceTransition();
    }
}
