#pragma once

#include "app/softshadow.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

// The tab shell's own shadow (black, opacity 0.2, radius 10, no offset). The shell's view
// cannot draw outside itself, so this widget lies just beneath it in the same parent and
// follows its place and visibility: it shows wherever the shell does not cover its parent, as
// while another screen slides over the shell. It lets every click through.
class ShellShadow final : public QWidget
{
    Q_OBJECT
public:
    // Goes with `shellView`.
    explicit ShellShadow(QWidget* shellView);

    static constexpr qreal kOpacity = 0.2;
    static constexpr qreal kRadius = 10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_shellView;
    SoftShadow m_shadow;
    QSize m_shadowSize;
};
