// quillory-cloud: the sample cloud that a fresh machine runs the app against (see README).
#include "cloudserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {
bool writePortFile(const QString& path, quint16 port)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a process watching the
    // path never reads a partial number; the content is the port and a newline.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(port) + '\n') > 0
        && file.commit();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillory-cloud"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Serves the sample catalogue, remote configuration and a text-to-image stand-in on "
        "127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption content(QStringLiteral("content"),
        QStringLiteral("Folder of storage objects."),
        QStringLiteral("dir"));
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Port to listen on (0: a free one)."),
        QStringLiteral("port"),
        QStringLiteral("0"));
    const QCommandLineOption portFile(QStringLiteral("port-file"),
        QStringLiteral("Write the port here once listening."),
        QStringLiteral("file"));
    const QCommandLineOption bucket(QStringLiteral("bucket"),
        QStringLiteral("Storage bucket name."),
        QStringLiteral("name"),
        QStringLiteral("demo-quillory.appspot.com"));
    parser.addOptions({ content, port, portFile, bucket });
    parser.process(app);

    // Exit code 2 marks bad arguments, 1 a failure to start serving.
    if (!parser.isSet(content) || !QDir(parser.value(content)).exists()) {
        std::fprintf(stderr, "quillory-cloud: --content must name an existing folder\n");
        return 2;
    }
    bool portOk = false;
    const uint wanted = parser.value(port).toUInt(&portOk);
    // The range check comes before the quint16 cast below, which would otherwise wrap 70000 to
    // 4464.
    if (!portOk || wanted > 65535) {
        std::fprintf(stderr, "quillory-cloud: --port must be a number from 0 to 65535\n");
        return 2;
    }

    CloudServerConfig config;
    config.contentFolder = parser.value(content);
    config.bucket = parser.value(bucket);
    CloudServer server(config);
    // The port file is written only after listening succeeds, since with --port 0 the number in
    // use is known only then.
    if (!server.listen(quint16(wanted))) {
        std::fprintf(stderr, "quillory-cloud: cannot listen on 127.0.0.1:%u\n", wanted);
        return 1;
    }
    if (parser.isSet(portFile) && !writePortFile(parser.value(portFile), server.port())) {
        std::fprintf(stderr, "quillory-cloud: cannot write the port file\n");
        return 1;
    }
    std::printf("quillory-cloud listening on %s\n", server.baseUrl().constData());
    // When stdout is a pipe it is fully buffered, so flushing lets a parent reading it see this
    // line before the event loop starts.
    std::fflush(stdout);
    // exec returns only when the event loop is told to quit; server, on this stack frame, stays
    // alive until then.
    return QCoreApplication::exec();
}
