/*
 * Opens a non-modal QColorDialog and wires its signals to the caller's callbacks, or hands the
 * request to a presenter installed for tests. Every connection uses `context` as its receiver, so
 * no callback runs after the context is destroyed, and the dialog closes and deletes itself along
 * with it.
 */
#include "platform/widgets/colorpicker.h"

#include <QColorDialog>
#include <QPointer>
#include <QWidget>

namespace {

ColorPicker::Presenter& testPresenter()
{
    static ColorPicker::Presenter* const presenter = new ColorPicker::Presenter;
    return *presenter;
}

void presentDialog(QWidget* parent,
    const QColor& initial,
    QObject* context,
    const ColorPicker::Chosen& chosen,
    ColorPicker::Reporting reporting,
    const ColorPicker::Cancelled& cancelled)
{
    // An invalid initial colour opens the dialog at black.
    auto* dialog = new QColorDialog(initial.isValid() ? initial : QColor(Qt::black), parent);
    dialog->setObjectName(QStringLiteral("colorPickerDialog"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Leaves with whoever asked: an answer to a screen that is gone has nowhere to go.
    QObject::connect(context, &QObject::destroyed, dialog, &QColorDialog::close);

    // A cancel callback takes precedence over the WhileChanging revert; with WhenDone and no
    // callback, cancelling reports nothing.
    if (cancelled) {
        QObject::connect(dialog, &QColorDialog::rejected, context, cancelled);
    } else if (reporting == ColorPicker::Reporting::WhileChanging) {
        QObject::connect(dialog, &QColorDialog::rejected, context, [chosen, initial] {
            // When the dialog started from an invalid colour there is nothing to go back to, so
            // the last preview stays.
            if (initial.isValid())
                chosen(initial);
        });
    }
    if (reporting == ColorPicker::Reporting::WhileChanging)
        QObject::connect(dialog, &QColorDialog::currentColorChanged, context, chosen);
    // This is connected in both modes, so WhileChanging reports the confirmed colour once more
    // after its previews.
    QObject::connect(dialog, &QColorDialog::colorSelected, context, chosen);
    dialog->open();
}

} // namespace

void ColorPicker::present(QWidget* parent,
    const QColor& initial,
    QObject* context,
    Chosen chosen,
    Reporting reporting,
    Cancelled cancelled)
{
    if (!context || !chosen)
        return;
    // The test presenter receives only the initial colour and a guarded `chosen`; the reporting
    // mode and `cancelled` are not passed to it.
    if (const Presenter& presenter = testPresenter()) {
        QPointer<QObject> guard(context);
        presenter(initial, [guard, chosen = std::move(chosen)](const QColor& color) {
            if (guard)
                chosen(color);
        });
        return;
    }
    presentDialog(parent, initial, context, chosen, reporting, cancelled);
}

void ColorPicker::setPresenterForTests(Presenter presenter)
{
    testPresenter() = std::move(presenter);
}
