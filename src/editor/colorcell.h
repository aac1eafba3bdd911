#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QWidget>

// One item of the background tool's list: a round swatch of a colour (`colorView`) or a
// round picture (`img`: an asset, or a catalogue image loaded from its URL), inside a ring
// (`selectedView`), with a tick in the corner when it is the current choice.
class ColorCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("ColorCell");

    explicit ColorCell(QWidget* parent = nullptr);

    // Exactly one of the three contents is shown.
    void showColor(const QColor& color);
    void showImage(const QImage& image);
    // Loads the picture through the image loader, without a placeholder, at the cell's size.
    void showImageUrl(const QUrl& url);
    void showSelected(bool selected);

    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] bool isTickShown() const { return m_selected; }
    // Invalid when the cell shows a picture.
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] const QImage& image() const { return m_image; }
    [[nodiscard]] QUrl imageUrl() const { return m_url; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void requestImage();

    QColor m_color;
    QImage m_image;
    QUrl m_url;
    quint64 m_request = 0;
    bool m_waitingForSize = false;
    bool m_selected = false;
};
