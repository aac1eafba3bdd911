#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QPushButton;

// The rounded picture of a projects cell: a cover whole and in its own shape, as large as the
// cell allows, with the cell's corners.
class ProjectPicture final : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectPicture(QWidget* parent = nullptr);

    [[nodiscard]] const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    // A badge-like picture (the PDF icon) is drawn small and centred instead of filling.
    void setFitsInside(bool fits);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCheckerboard(QPainter& painter, const QRectF& area) const;

    QImage m_image;
    bool m_fits = false;
};

// One saved file or draft of the projects screen: its picture, a "PDF" badge for PDF files,
// and round edit (drafts only) and delete buttons. The cell remembers which item it shows and
// takes a picture that finishes later only while it still shows that item.
class MyProjectCell final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCornerRadius = 10;

    explicit MyProjectCell(QWidget* parent = nullptr);

    // Starts showing an item: the picture is cleared and late pictures of another item are
    // refused from now on.
    void configure(const QString& itemKey);
    [[nodiscard]] const QString& itemKey() const { return m_itemKey; }
    // The finished picture of an item; ignored unless the cell still shows that item.
    bool setThumbnail(const QString& itemKey, const QImage& image, bool fitsInside = false);
    void setImage(const QImage& image, bool fitsInside = false);
    [[nodiscard]] const QImage& image() const;

    [[nodiscard]] ProjectPicture* img() const { return m_img; }
    [[nodiscard]] QLabel* pdfView() const { return m_pdfView; }
    [[nodiscard]] QPushButton* editBtn() const { return m_editBtn; }
    [[nodiscard]] QPushButton* deleteBtn() const { return m_deleteBtn; }

    std::function<void()> editBtnPressed;
    std::function<void()> deleteBtnPressed;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ProjectPicture* m_img = nullptr;
    QLabel* m_pdfView = nullptr;
    QPushButton* m_editBtn = nullptr;
    QPushButton* m_deleteBtn = nullptr;
    QString m_itemKey;
};
