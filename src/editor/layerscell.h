#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class View;

// One row of the layers sheet: the layer's eye button, its picture and its name, and the grip
// by which the row is dragged to another place in the stack.
class LayersCell final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    // What a row shows of a layer; nothing where the layer has no picture or no name.
    struct Content
    {
        std::optional<QImage> picture;
        std::optional<QString> name;
    };
    [[nodiscard]] static Content contentOf(const View& layer);

    explicit LayersCell(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* hideShowBtn() const { return m_hideShowBtn; }
    [[nodiscard]] QLabel* name() const { return m_name; }
    [[nodiscard]] QLabel* img() const { return m_img; }
    [[nodiscard]] QWidget* menu() const { return m_menu; }

    // Run by the eye button.
    std::function<void()> showHideBtnPressed;

    // Shows `layer`; whatever the cell showed before is cleared first, so a cell used again
    // for another layer never keeps that layer's picture, name or action.
    void configure(const View& layer);
    void prepareForReuse();
    // The eye as the layer's hidden flag asks: "showLayer" while hidden, "hideLayer" while shown.
    [[nodiscard]] bool showsHiddenEye() const { return m_hiddenEye; }
    [[nodiscard]] bool hasPicture() const { return m_hasPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hideShowBtnAction();
    void setEye(bool layerHidden);
    void setPicture(const QImage& picture);

    QPushButton* m_hideShowBtn = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_img = nullptr;
    QWidget* m_menu = nullptr;
    bool m_hiddenEye = false;
    bool m_hasPicture = false;
};
