#include "platform/ui/window.h"

#include "platform/ui/inputtarget.h"
#include "platform/ui/keyboardlayer.h"
#include "platform/ui/presentationcontainer.h"
#include "platform/ui/viewcontroller.h"
#include "platform/ui/windowoverlay.h"

#include <QAbstractButton>
#include <QApplication>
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

bool isKeyInput(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease
        || type == QEvent::ShortcutOverride || type == QEvent::Shortcut;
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
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        keepFocusInFront(now);
    });
    // Shortcuts go to their own objects, not to the focus: the whole application is watched.
    qApp->installEventFilter(this);
}

Window::~Window()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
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

QWidget* Window::keyboardLayer() const
{
    const QObjectList& layers = children(); // back to front
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        if (!(*layer)->isWidgetType() || !static_cast<QWidget*>(*layer)->isVisible())
            continue;
        if (auto* frame = qobject_cast<PresentationContainer*>(*layer)) {
            if (frame->keepsKeyboard())
                return frame;
        } else if (auto* widget = static_cast<QWidget*>(*layer);
                   WindowOverlay::isShownOver(widget)) {
            return widget;
        }
    }
    return nullptr;
}

void Window::keepFocusInFront(QWidget* focus)
{
    if (!focus || focus->window() != this)
        return;
    QWidget* layer = keyboardLayer();
    if (!layer || layer == focus || layer->isAncestorOf(focus))
        return;
    auto* frame = qobject_cast<PresentationContainer*>(layer);
    KeyboardLayer::takeFocus(layer, frame ? frame->contentFrame() : layer);
}

bool Window::focusNextPrevChild(bool next)
{
    QWidget* layer = keyboardLayer();
    if (!layer)
        return QWidget::focusNextPrevChild(next);
    if (QWidget* stop = KeyboardLayer::nextStop(layer, focusWidget(), next))
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true; // never beneath the layer, even when it has nothing to reach
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (!isKeyInput(event->type()))
        return QWidget::eventFilter(watched, event);
    const QWidget* target = inputTarget(watched);
    if (!target || target == this || target->window() != this)
        return QWidget::eventFilter(watched, event);
    const QWidget* layer = keyboardLayer();
    return layer && layer != target && !layer->isAncestorOf(target);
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
