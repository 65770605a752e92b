// Prints the text of the X clipboard (for the end-to-end test, which has no other way to read
// what a window copied).
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Let the connection settle before asking the clipboard's owner.
    QTimer::singleShot(50, &app, [] {
        const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fputc('\n', stdout);
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}
