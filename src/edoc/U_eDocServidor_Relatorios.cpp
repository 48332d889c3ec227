// The document-server panel's NFS-e mailing of a list under its own name.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_NFSe.h"

namespace edoc {

void TF_eDoc::gerenciaEnvioemailsNFSe(platform::db::DataSet& notas) { TNFSeServidor(*this).gerenciaEnvioemailsNFSe(notas); }

}  // namespace edoc
