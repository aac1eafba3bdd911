#pragma once

#include "support/testenvironment.h"

#include <QByteArray>
#include <QFile>

// Puts a shell script in place of the PDF helper program for as long as it lives; the real
// helper comes back after.
class PdfHelperStandIn final
{
public:
    PdfHelperStandIn() = default;
    PdfHelperStandIn(const PdfHelperStandIn&) = delete;
    PdfHelperStandIn& operator=(const PdfHelperStandIn&) = delete;
    ~PdfHelperStandIn() { qputenv(kVariable, m_realHelper); }

    // Runs `script` as the helper from now on.
    void run(const QByteArray& script) const
    {
        const QString path = writeTestFile(QStringLiteral("helper.sh"), "#!/bin/sh\n" + script);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv(kVariable, path.toLocal8Bit());
    }

private:
    static constexpr const char* kVariable = "QUILLORY_PDF_THUMBNAILER";
    QByteArray m_realHelper = qgetenv(kVariable);
};
