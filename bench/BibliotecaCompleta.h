#pragma once
// The library started as the host starts it, with every screen its start-up registers: for a
// benchmark whose work opens screens by name (the freight entry opens the import screens so).
#include "BenchBiblioteca.h"
#include "library/RegistroTelas.h"

namespace bench {

class BibliotecaCompleta : public Biblioteca {
public:
    BibliotecaCompleta(const std::string& banco, const char* quem, const std::string& fixture, int empresa)
        : Biblioteca(banco, quem, fixture, empresa) {
        velmo::RegistraTelasDaBiblioteca();
    }
};

}  // namespace bench
