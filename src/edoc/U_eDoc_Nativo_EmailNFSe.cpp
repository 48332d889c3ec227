// The in-process panel's NFS-e e-mail of a list of notes: the same requests as its NFS-e tab.
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_NFSe.h"

namespace edoc {

void TF_eDoc_Nativo::gerenciaEnvioemailsNFSe(platform::db::DataSet& notas) { TNFSeNativo(*this).gerenciaEnvioemailsNFSe(notas); }

}  // namespace edoc
