#pragma once

#include "platform/view/view.h"

#include <QFont>
#include <QImage>
#include <QMarginsF>

#include <functional>
#include <memory>

class TapGestureRecognizer;

// A view with an image (and an optional title) that runs its tap action when tapped. The tap is
// an ordinary tap recogniser on the button, so the button wins a tap over the recognisers of
// the views behind it (the nearest one wins), and a pan recogniser added to the button can take
// a drag instead.
class Button : public View
{
public:
    Button();
    explicit Button(const QRectF& frame);
    ~Button() override;

    [[nodiscard]] const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    // When valid, the image is drawn as a template filled with this colour.
    [[nodiscard]] QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);
    // The image is fitted (keeping its proportions) into the bounds less these insets.
    [[nodiscard]] QMarginsF imageInsets() const { return m_insets; }
    void setImageInsets(const QMarginsF& insets);

    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor& color);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont& font);

    void setTapAction(std::function<void()> action) { m_tapAction = std::move(action); }
    // Runs the tap action as a tap would.
    void sendTap();
    [[nodiscard]] TapGestureRecognizer& tapRecognizer() const { return *m_tap; }

    QSizeF sizeThatFits(QSizeF size) const override;
    void paint(QPainter& painter) const override;

private:
    std::shared_ptr<TapGestureRecognizer> m_tap;
    std::function<void()> m_tapAction;
    QImage m_image;
    QColor m_tint;
    QMarginsF m_insets;
    QString m_title;
    QColor m_titleColor = Qt::black;
    QFont m_font;
};
