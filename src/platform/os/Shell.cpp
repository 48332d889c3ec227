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
    launcher()(QStringLiteral("xdg-open"), {f.absoluteFilePath()});
    return true;
}

bool printFile(const QString& path) {
    QFileInfo f(path);
    if (!f.isFile()) return false;
    // "--" so that a file name beginning with "-" is never read as an option.
    launcher()(QStringLiteral("lp"), {QStringLiteral("--"), f.absoluteFilePath()});
    return true;
}

}  // namespace platform::os
