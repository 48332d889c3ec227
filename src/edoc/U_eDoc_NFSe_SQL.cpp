#include "edoc/U_eDoc_NFSe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNFSe, CidadeDescarteNFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, CidadeResolveNFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, EmpresaNotaNFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, TitulosNotaNFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, Q_NFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, Q_TagsNFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, Q_TagsNFSeTolvera_SQL);
VELMO_SQL_CATALOG(eDocNFSe, Q_DadosImpressaoNFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, Q_FaturaNFSe_SQL);
VELMO_SQL_CATALOG(eDocNFSe, Q_ItensNFSeTolvera_SQL);

}  // namespace edoc
