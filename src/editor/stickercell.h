#pragma once

#include <QUrl>
#include <QWidget>

#include <optional>

class CollectionView;
class ImageWidget;

// What the sticker screens' picture cells share: a rounded card (`mainView`) holding a picture
// (`img`) loaded from a URL, with an empty picture until it arrives or when it cannot.
class StickerCell : public QWidget
{
    Q_OBJECT
public:
    explicit StickerCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    // How the sticker screens lay these cells out: square, three to a row, the last row
    // starting at the left like the others.
    static void arrangeInGrid(CollectionView& grid);

    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] ImageWidget* img() const { return m_img; }
    // Nothing loads without a URL.
    void showImage(const std::optional<QUrl>& url);
    // The URL asked for last; empty before any.
    [[nodiscard]] QUrl imageUrl() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Places the picture (and anything else) inside the card.
    virtual void layoutCard(const QRect& card) = 0;

private:
    QWidget* m_mainView = nullptr;
    ImageWidget* m_img = nullptr;
};
