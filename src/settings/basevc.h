#pragma once

#include "platform/ui/viewcontroller.h"

#include <QString>

class QWidget;

// The base of screens whose pictures read in the direction of the text: in Arabic, Persian
// and Hebrew they are flipped horizontally once the view has loaded. Build the view in
// loadView() so that the flip sees it; whatever is added later keeps its orientation.
//
// Tag -1 marks what keeps its orientation: an image view tagged -1 is not flipped, and a
// button tagged -1 is kept left-to-right instead of having its icon flipped.
class BaseVC : public ViewController
{
    Q_OBJECT
public:
    static constexpr int kKeepOrientationTag = -1;

    explicit BaseVC(QObject* parent = nullptr);

    // The tag of a widget (0 when it has none), as the layout gives it.
    [[nodiscard]] static int tag(const QWidget* widget);
    static void setTag(QWidget* widget, int tag);

    // The flip for the given interface language over the widget tree, in its walk order.
    static void mirrorForRightToLeft(QWidget* root, const QString& languageCode);

protected:
    void viewDidLoad() override;
    // With the current interface language.
    void mirrorForRightToLeft();
};
