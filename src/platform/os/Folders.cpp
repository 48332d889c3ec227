#include "platform/os/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {

namespace {

QString withSeparator(QString path) {
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path;
}

QString firstLocation(QStandardPaths::StandardLocation where) {
    const QStringList l = QStandardPaths::standardLocations(where);
    return l.isEmpty() ? QString() : l.first();
}

QString& executableFolderOverride() {
    static QString f;
    return f;
}

}  // namespace

QString executableFolder() {
    const QString& o = executableFolderOverride();
    return withSeparator(o.isEmpty() ? QCoreApplication::applicationDirPath() : o);
}

void setExecutableFolder(const QString& folder) { executableFolderOverride() = folder; }

QString tempFolder() { return withSeparator(QDir::tempPath()); }

namespace {

// Makes the folder 0700 when missing and checks it is the user's own private folder.
QString pastaPrivada(const QString& pasta) {
    const QByteArray local = QFile::encodeName(pasta);
    if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error(("Não foi possível criar a pasta temporária " + pasta).toStdString());
    // lstat: a link put there by someone else is not followed.
    struct stat st {};
    if (::lstat(local.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        throw std::runtime_error(("A pasta temporária " + pasta + " não é uma pasta privada do usuário.").toStdString());
    return withSeparator(pasta);
}

}  // namespace

QString privateTempFolder() { return pastaPrivada(QDir::tempPath() + QStringLiteral("/velmo-") + QString::number(::getuid())); }

QString privateCacheFolder(const QString& name) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.cache");
    // The cache location itself is made as the desktop makes it, private to the user.
    if (!QDir().mkpath(base))
        throw std::runtime_error(("Não foi possível criar a pasta temporária " + base).toStdString());
    QString nome = name;
    nome.replace(u'/', u'_');
    return pastaPrivada(base + u'/' + nome);
}

QString commonDataFolder() {
    const QString env = qEnvironmentVariable("VELMO_DADOS_COMUNS");
    return env.isEmpty() ? QStringLiteral("/var/lib/velmo") : env;
}

QString specialFolder(int number) {
    switch (number) {
    case 0: return firstLocation(QStandardPaths::DesktopLocation);
    case 5: return firstLocation(QStandardPaths::DocumentsLocation);
    case 26: return firstLocation(QStandardPaths::GenericConfigLocation);
    case 28: return firstLocation(QStandardPaths::GenericDataLocation);
    case 35: return commonDataFolder();
    case 39: return firstLocation(QStandardPaths::PicturesLocation);
    default: return {};
    }
}

}  // namespace platform::os
