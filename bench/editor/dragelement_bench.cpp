// Dragging one element of a 100-layer template in the editor, as the user does it: the mouse
// pressed on the element (selected first with a click), moved back and forth, released, each
// event sent to the editor's canvas host and carried by the gesture recognisers to the
// element's pan handling, with the repaint of each move. Process CPU time per move.
#include "support/openededitor.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {
// Left-button mouse events at a point of the host, as the window system delivers them.
class Mouse
{
public:
    explicit Mouse(QWidget* host)
        : m_host(host)
    { }

    void press(QPointF at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void move(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, m_host->mapToGlobal(at), button, buttons, Qt::NoModifier);
        m_time += 8; // a mouse reporting at 125 Hz
        event.setTimestamp(m_time);
        QCoreApplication::sendEvent(m_host, &event);
    }

    QWidget* m_host;
    quint64 m_time = 1000;
};

// The element the user grabs in the middle of the canvas, and where it is in the host.
std::shared_ptr<StickerView> elementAtCentre(EditVC& editor, QPointF& grab)
{
    const std::shared_ptr<View> stage = editor.canvasHost()->rootView();
    grab = editor.editorView()->convert(editor.editorView()->bounds().center(), stage.get());
    for (std::shared_ptr<View> hit = stage->hitTest(grab); hit;
         hit = hit->superview() ? hit->superview()->shared_from_this() : nullptr) {
        if (auto element = std::dynamic_pointer_cast<StickerView>(hit))
            return element;
    }
    return nullptr;
}

void BM_DragElement(benchmark::State& state)
{
    bench::EditorWindow window(int(state.range(0)));
    EditVC* editor = window.openTemplate();
    QPointF grab;
    const std::shared_ptr<StickerView> element = editor ? elementAtCentre(*editor, grab) : nullptr;
    if (!element) {
        state.SkipWithError("no element under the canvas's centre");
        return;
    }
    ViewHost* host = editor->canvasHost();
    Mouse mouse(host);
    mouse.press(grab); // a click selects it
    mouse.release(grab);
    bench::EditorWindow::settle();
    mouse.press(grab);
    QPointF at = grab + QPointF(12, 6); // past the pan's threshold: the drag begins
    mouse.move(at);
    QCoreApplication::processEvents();
    const QPointF before = element->center();
    mouse.move(at += QPointF(6, 3));
    QCoreApplication::processEvents();
    const bool follows = element->center() != before; // the element is in the user's hand
    bench::PaintCounter counter;
    host->installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        const double dx = (step++ % 20 < 10) ? 6.0 : -6.0; // back and forth
        at += QPointF(dx, dx / 2);
        mouse.move(at);
        QCoreApplication::processEvents(); // the host paints the changed boxes
    }
    host->removeEventFilter(&counter);
    mouse.release(at);
    bench::EditorWindow::settle();
    state.counters["paintsPerMove"] = double(counter.paints) / double(state.iterations());
    state.counters["moved"] = follows;
}
BENCHMARK(BM_DragElement)->Arg(100)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
} // namespace
