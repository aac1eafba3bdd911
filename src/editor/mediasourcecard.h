#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// One way of getting a photo (the picture folder or the camera), as a tappable card: the
// icon on an accent disc and the name below it.
class MediaSourceCard final : public QWidget
{
    Q_OBJECT
public:
    MediaSourceCard(const QString& objectName,
        const QString& iconName,
        const QString& title,
        QWidget* parent = nullptr);

    [[nodiscard]] QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_icon;
    QString m_title;
    bool m_hovered = false;
};
