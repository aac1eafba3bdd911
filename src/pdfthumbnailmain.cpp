// quillory-pdf-thumbnail: opens one PDF for the app, draws one of its pages or lists its pages,
// and ends. The app runs it for each PDF thumbnail and each page of a preview, under limits,
// and kills it when it takes too long.
//
//   quillory-pdf-thumbnail page <file> <page> <bounds width> <bounds height> <scale>
//   quillory-pdf-thumbnail pages <file> <most>
#include "platform/pdfthumbnailer.h"

#include <QFile>
#include <QStringList>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QFile output;
    // Unbuffered, so the ready mark reaches the app before the file is opened.
    if (!output.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 2;
    return PdfThumbnailer::runHelper(arguments, output);
}
