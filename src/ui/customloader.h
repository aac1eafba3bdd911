#pragma once

#include "ui/indicators/indicatortypes.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <optional>

class IndicatorView;
class QLabel;
class ViewController;

// The blocking progress overlay: a dimming layer over the whole top-most screen with a looping
// indicator and an optional message under it. While it is up, no click, wheel or key reaches
// the controls beneath it. Made in code only, with all six values fixed at creation.
class CustomLoader final : public QWidget
{
    Q_OBJECT
public:
    CustomLoader(std::optional<QString> message,
        const QFont& messageFont,
        IndicatorTypes animationType,
        const QColor& color,
        QSizeF loaderSize,
        qreal padding);
    ~CustomLoader() override;

    // The top-most screen under a root: through a navigation controller's visible screen, a
    // tab bar controller's selected one and any presented screen. Reads nothing else.
    [[nodiscard]] static ViewController* topViewController(ViewController* root);

    // Covers the presenter's view and starts the indicator; without a presenter it logs and
    // shows nothing.
    void show();
    void startAnimating();
    // Takes the overlay away one main-queue turn later, and frees it.
    void hide();

    [[nodiscard]] IndicatorView* animationLayer() const { return m_animationLayer; }
    [[nodiscard]] QLabel* messageLabel() const { return m_messageLabel; }
    [[nodiscard]] QSizeF loaderSize() const { return m_loaderSize; }
    [[nodiscard]] std::optional<QString> message() const { return m_message; }
    [[nodiscard]] QFont messageFont() const { return m_messageFont; }
    [[nodiscard]] IndicatorTypes animationType() const { return m_animationType; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] qreal padding() const { return m_padding; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setupMessageLabel();
    void layoutContent();

    IndicatorView* m_animationLayer = nullptr;
    QLabel* m_messageLabel = nullptr;
    QSizeF m_loaderSize;
    std::optional<QString> m_message;
    QFont m_messageFont;
    IndicatorTypes m_animationType;
    QColor m_color;
    qreal m_padding;
    QPointer<QWidget> m_host;
    bool m_animating = false;
};
