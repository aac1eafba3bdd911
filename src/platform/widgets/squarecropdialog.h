#pragma once

#include <QDialog>
#include <QImage>

class SquareCropView;

// The editing step of the picker: the user places a square on the picture and takes it
// ("Use Photo") or leaves ("Cancel").
class SquareCropDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit SquareCropDialog(const QImage& picture, QWidget* parent = nullptr);

    [[nodiscard]] SquareCropView* cropView() const { return m_view; }
    [[nodiscard]] QImage cropped() const;

private:
    SquareCropView* m_view = nullptr;
};
