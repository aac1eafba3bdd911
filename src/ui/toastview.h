#pragma once

#include "services/toasthook.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;

// A short-lived banner: an icon and one line of text in a pill that slides in from the top (or
// bottom) edge of the host's safe area, stays for the delay, slides out and removes itself.
class ToastView final : public QWidget
{
    Q_OBJECT
public:
    ToastView(const QImage& icon, const QString& message, const QFont& font);

    // Sizes per idiom.
    [[nodiscard]] static int bannerHeight(bool pad) { return pad ? 80 : 60; }
    [[nodiscard]] static int iconSize(bool pad) { return pad ? 50 : 30; }
    // The natural width: the icon with its insets, the text and the trailing inset.
    [[nodiscard]] static int naturalWidth(int textWidth, bool pad)
    {
        return (pad ? 70 : 50) + textWidth + 10;
    }
    // Where the banner sits in a host of that size: outside the safe area (start) or resting
    // 16 points inside it.
    [[nodiscard]] static QRect frame(
        QSize host, const QMargins& safeArea, QSize banner, bool atBottom, bool resting);

    // Shows a new banner in the host; it removes itself when done. A host in no window runs
    // the same steps with nothing on screen.
    static void showToast(QWidget* host, const ToastRequest& request);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QLabel* imageView() const { return m_imageView; }
    [[nodiscard]] QLabel* label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupLayout();
    void layoutContent();
    void hideToast(double delay);
    void place();
    void setShown(qreal shown);

    QLabel* m_imageView = nullptr;
    QLabel* m_label = nullptr;
    QColor m_background { 0, 122, 255 }; // the system blue until a caller sets its colour
    QColor m_borderColor;
    qreal m_borderWidth = 0;
    QPointer<QWidget> m_host;
    bool m_atBottom = false;
    qreal m_shown = 0; // 0: outside the safe area and transparent, 1: resting and opaque
};
