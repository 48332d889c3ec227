#pragma once
// A shared library of an outside provider, loaded from an absolute path only (never looked up
// along the search path, so no library of the same name elsewhere can stand in for it), and
// unloaded when the object goes.
#include <QString>

namespace platform::os {

class BibliotecaDinamica {
public:
    // Raises rtl::Exception with the loader's message when the file cannot be loaded, and when
    // the path is not absolute.
    explicit BibliotecaDinamica(const QString& caminhoAbsoluto);
    ~BibliotecaDinamica();
    BibliotecaDinamica(const BibliotecaDinamica&) = delete;
    BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

    // The address of an export; raises rtl::Exception with the loader's message when missing.
    void* simbolo(const char* nome) const;

private:
    void* handle_ = nullptr;
};

}  // namespace platform::os
