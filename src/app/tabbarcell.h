#pragma once

#include <QWidget>

class QLabel;

// A side item of the tab bar: the tab's icon on a soft pill that marks the selected tab, and
// its name under it. The bar sets the icon, the text colour and whether the mark shows.
class TabbarCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("TabbarCell");

    explicit TabbarCell(QWidget* parent = nullptr);

    [[nodiscard]] QWidget* mainView() const { return m_mainView; }
    [[nodiscard]] QWidget* selectedView() const { return m_selectedView; }
    [[nodiscard]] QLabel* image() const { return m_image; }
    [[nodiscard]] QLabel* nameLbl() const { return m_nameLbl; }

    // The icon drawn at the cell's icon size; tinted with the colour when it is valid.
    void setIcon(const QImage& icon, const QColor& tint = {});
    void setTextColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_mainView = nullptr;
    QWidget* m_selectedView = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_nameLbl = nullptr;
};
