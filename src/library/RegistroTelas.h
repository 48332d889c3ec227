#pragma once

namespace velmo {

// Registers every screen, panel and service class of the library by name; repeating it is harmless.
void RegistraTelasDaBiblioteca();

}  // namespace velmo
