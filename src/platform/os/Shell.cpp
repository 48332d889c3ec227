#include "platform/os/Shell.h"

#include <QFileInfo>
#include <QProcess>

namespace platform::os {

Launcher& launcher() {
    static Launcher l = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    return l;
}

bool openFile(const QString& path) {
    QFileInfo f(path);
    if (!f.isFile()) return false;
    return launcher()(QStringLiteral("xdg-open"), {f.absoluteFilePath()});
}

bool printFile(const QString& path, const QString& printer, int copies, const QString& title) {
    QFileInfo f(path);
    if (!f.isFile()) return false;
    QStringList args;
    // The printer's name travels as the option's own argument; "--" so that a file name
    // beginning with "-" is never read as an option.
    if (!printer.trimmed().isEmpty()) args << QStringLiteral("-d") << printer.trimmed();
    if (copies > 1) args << QStringLiteral("-n") << QString::number(copies);
    if (!title.isEmpty()) args << QStringLiteral("-t") << title;
    args << QStringLiteral("--") << f.absoluteFilePath();
    return launcher()(QStringLiteral("lp"), args);
}

}  // namespace platform::os
