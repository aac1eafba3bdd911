/*
 * Shows a camera's live frames in a label and takes one still, driving a CameraBackend through
 * start, capture and stop. The camera starts on the first show and stops through done() or, if it
 * is still running, through the destructor; m_started makes each of these happen once. Backend
 * callbacks hold a QPointer, so any that arrive after the dialog is gone do nothing. A camera
 * error rejects the dialog, and a photo is stored before accept(), so photo() already holds it
 * once the dialog is accepted.
 */
#include "platform/widgets/cameracapturedialog.h"

#include "platform/camerabackend.h"
#include "platform/localizer.h"
#include "platform/widgets/dialogstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

CameraCaptureDialog::CameraCaptureDialog(CameraBackend& camera, QWidget* parent)
    : QDialog(parent)
    , m_camera(camera)
{
    setObjectName(QStringLiteral("cameraCaptureDialog"));
    setWindowTitle(localized(QStringLiteral("camera")));
    DialogStyle::applyCard(this);
    resize(480, 460);

    m_viewfinder = new QLabel(this);
    m_viewfinder->setObjectName(QStringLiteral("viewfinder"));
    m_viewfinder->setAlignment(Qt::AlignCenter);
    m_viewfinder->setMinimumSize(320, 240);
    m_viewfinder->setStyleSheet(QStringLiteral("background: #16151C; border-radius: 12px;"));
    QPushButton* cancel = DialogStyle::plainButton(
        QStringLiteral("cancelBtn"), localized(QStringLiteral("cancel")), this);
    m_takeBtn = DialogStyle::mainButton(
        QStringLiteral("takePhotoBtn"), localized(QStringLiteral("takephoto")), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_takeBtn, &QPushButton::clicked, this, &CameraCaptureDialog::takePhoto);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(m_takeBtn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(m_viewfinder, 1);
    layout->addLayout(buttons);
}

CameraCaptureDialog::~CameraCaptureDialog()
{
    if (m_started)
        m_camera.stop();
}

void CameraCaptureDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A later show, for example after the dialog was hidden and shown again, must not start the
    // camera a second time.
    if (m_started)
        return;
    m_started = true;
    QPointer<CameraCaptureDialog> self(this);
    m_camera.start(
        [self](const QImage& frame) {
            if (self)
                self->showFrame(frame);
        },
        [self](const QString&) {
            // A camera failure closes the dialog as a cancel, and that cancel stops the camera
            // through done().
            if (self)
                self->reject();
        });
}

void CameraCaptureDialog::done(int result)
{
    // Accept, reject and close all pass through done(), so the camera stops here while the dialog
    // lives; clearing the flag keeps the destructor from stopping it again.
    if (m_started) {
        m_started = false;
        m_camera.stop();
    }
    QDialog::done(result);
}

void CameraCaptureDialog::showFrame(const QImage& frame)
{
    if (frame.isNull())
        return;
    // The frame is scaled to fit inside the label and keeps its proportions: a 1280×720 frame in a
    // 440×300 label becomes 440×247.
    m_viewfinder->setPixmap(QPixmap::fromImage(
        frame.scaled(m_viewfinder->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CameraCaptureDialog::takePhoto()
{
    // The button stays disabled until the capture answers, so a second click cannot start a second
    // capture.
    m_takeBtn->setEnabled(false);
    QPointer<CameraCaptureDialog> self(this);
    m_camera.capture([self](std::optional<QImage> photo) {
        if (!self)
            return;
        if (!photo) {
            self->m_takeBtn->setEnabled(true); // try again or cancel
            return;
        }
        self->m_photo = std::move(photo);
        self->accept();
    });
}
