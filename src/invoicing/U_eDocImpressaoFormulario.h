#pragma once
// The document-server panel's printing on the form layouts reaches the number confirmation and
// the paper form of the form-layout list through here.
namespace invoicing {

// Fills edoc::FormularioImpressao(); run at the library's start-up.
void RegistraImpressaoFormularioEDoc();

}  // namespace invoicing
