#pragma once

#include <QColor>

#include <functional>

class QObject;
class QWidget;

// The system colour picker: a colour dialog over a parent widget that never blocks its caller.
// The answer arrives through `chosen`, and only while `context` lives.
class ColorPicker final
{
public:
    using Chosen = std::function<void(const QColor&)>;
    using Presenter = std::function<void(const QColor& initial, Chosen chosen)>;
    using Cancelled = std::function<void()>;

    // When the picked colour is reported: once, when the user confirms the dialog (cancelling
    // reports nothing), or on every change while the dialog is open, like a colour well that
    // previews as the user picks (cancelling then reports `initial` again, undoing the preview).
    enum class Reporting { WhenDone, WhileChanging };

    // With `cancelled`, cancelling calls it instead of reporting anything: for a caller whose
    // colour before the preview is not the one the dialog starts from (a clear colour).
    static void present(QWidget* parent,
        const QColor& initial,
        QObject* context,
        Chosen chosen,
        Reporting reporting = Reporting::WhenDone,
        Cancelled cancelled = {});

    // Replaces the dialog with `presenter`, which receives the initial colour and the answer
    // function (already guarded by the context). An empty function restores the dialog.
    static void setPresenterForTests(Presenter presenter);

    ColorPicker() = delete;
};
