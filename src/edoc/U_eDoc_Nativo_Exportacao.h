#pragma once
// The XML export and the e-mail of the in-process panel's notes, the undo of a load's billing and
// the observations of a note. The members are the panel's (U_eDoc_Nativo.h); this unit fills the
// panel's export and e-mail hooks, its observation hooks and the e-mail after a send.
namespace edoc {

// Called at the library's start-up.
void RegistraExportacaoNativo();

}  // namespace edoc
