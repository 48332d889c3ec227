#include "platform/os/Settings.h"

#include <QSettings>

#include "platform/rtl/Errors.h"

namespace platform::os {

namespace {

// One group per key, its path with forward slashes; a name never reaches outside its key.
QString caminho(const QString& key, const QString& name) {
    QString k = key;
    k.replace(u'\\', u'/');
    QString n = name;
    n.replace(u'\\', u'_').replace(u'/', u'_');
    return QStringLiteral("Registro/") + k + u'/' + n;
}

}  // namespace

QString readUserSetting(const QString& key, const QString& name) {
    try {
        return QSettings().value(caminho(key, name)).toString();
    } catch (...) {
        return {};
    }
}

void writeUserSetting(const QString& key, const QString& name, const QString& value) {
    {
        QSettings s;
        s.setValue(caminho(key, name), value);
        s.sync();
    }
    // Read back from the file: the store's own status is not reliable on every file system.
    if (QSettings().value(caminho(key, name)).toString() != value)
        throw rtl::Exception(QStringLiteral("Não foi possível gravar a preferência \"%1\" do usuário.").arg(name));
}

}  // namespace platform::os
