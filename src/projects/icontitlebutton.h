#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose icon and title sit side by side in its middle, the icon at the reading
// start: the pair is mirrored as a whole in a right-to-left interface and keeps the same room
// to either edge. (A style sheet's own label drawing centres the icon but puts a right-to-left
// title against the left edge.) The style sheet still draws the button's face.
class IconTitleButton final : public QPushButton
{
    Q_OBJECT
public:
    IconTitleButton(const QString& title, const QColor& ink, QWidget* parent = nullptr);

    static constexpr int kSpacing = 6; // between the icon and the title
    static constexpr int kPadding = 12; // the least room to either edge

    // Where the icon and the title are drawn.
    [[nodiscard]] QRect iconRect() const;
    [[nodiscard]] QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The most room the title has, the width of the whole title, and what it takes of the room.
    [[nodiscard]] int titleRoom() const;
    [[nodiscard]] int wholeTitleWidth() const;
    [[nodiscard]] int titleWidth() const;
    // The icon and the title laid out left to right, before mirroring.
    [[nodiscard]] QRect leftToRightIcon() const;

    QColor m_ink;
};
