#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// One tab of the background tool: the tab's icon on a small disc (`topView`) above its name,
// on a rounded chip (`selectedView`). The current tab fills chip and disc with the accent
// colour and draws icon and name in white.
class BGToolCell final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("BGToolCell");

    BGToolCell(const QString& iconName, const QString& label, QWidget* parent = nullptr);

    void configure(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QString label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_iconName;
    QString m_label;
    QImage m_icon;
    bool m_selected = false;
};
