/*
 * Opens a shared library in the constructor, looks up its exports on request and closes it in the
 * destructor, so an address from simbolo must not be used once its object is gone.
 */
#include "platform/os/BibliotecaDinamica.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include "platform/rtl/Errors.h"

namespace platform::os {

namespace {
QString erroCarregador() {
    const char* e = dlerror();
    return e ? QString::fromLocal8Bit(e) : QStringLiteral("erro desconhecido");
}
}  // namespace

BibliotecaDinamica::BibliotecaDinamica(const QString& caminhoAbsoluto) {
    if (!QDir::isAbsolutePath(caminhoAbsoluto))
        throw rtl::Exception(QStringLiteral("O caminho da biblioteca \"%1\" não é absoluto.").arg(caminhoAbsoluto));
    dlerror();
    handle_ = dlopen(QFile::encodeName(caminhoAbsoluto).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw rtl::Exception(erroCarregador());
}

BibliotecaDinamica::~BibliotecaDinamica() {
    if (handle_) dlclose(handle_);
}

void* BibliotecaDinamica::simbolo(const char* nome) const {
    // Clears any earlier message, so a symbol whose address is null is not reported with a stale
    // error.
    dlerror();
    void* s = dlsym(handle_, nome);
    if (!s) throw rtl::Exception(erroCarregador());
    return s;
}

}  // namespace platform::os
