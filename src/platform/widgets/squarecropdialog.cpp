/*
 * Wraps a SquareCropView in a dialog with a title and two buttons: Cancel rejects, Use Photo
 * accepts, and cropped then gives the chosen square of the picture.
 */
#include "platform/widgets/squarecropdialog.h"

#include "platform/localizer.h"
#include "platform/widgets/dialogstyle.h"
#include "platform/widgets/squarecropview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SquareCropDialog::SquareCropDialog(const QImage& picture, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("squareCropDialog"));
    setWindowTitle(localized(QStringLiteral("cropphoto")));
    DialogStyle::applyCard(this);
    resize(400, 520);

    auto* title = new QLabel(localized(QStringLiteral("cropphoto")), this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    m_view = new SquareCropView(picture, this);
    QPushButton* cancel = DialogStyle::plainButton(
        QStringLiteral("cancelBtn"), localized(QStringLiteral("cancel")), this);
    QPushButton* use = DialogStyle::mainButton(
        QStringLiteral("usePhotoBtn"), localized(QStringLiteral("usephoto")), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(use, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(use, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    // Made the default button, so Enter takes the photo.
    use->setDefault(true);
}

// Gives the square as it stands at the call, so after the dialog returns it is the one the user
// left.
QImage SquareCropDialog::cropped() const
{
    return m_view->cropped();
}
