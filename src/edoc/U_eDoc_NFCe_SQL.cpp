#include "edoc/U_eDoc_NFCe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(NFCe, Q_Parametros_NFCe_DBE_SQL);
VELMO_SQL_CATALOG(NFCe, Q_CupomNFCe_SQL);
VELMO_SQL_CATALOG(NFCe, Q_CategoriaCupomNFCe_SQL);
VELMO_SQL_CATALOG(NFCe, VigenciaIntermediadorNFCe_SQL);
VELMO_SQL_CATALOG(NFCe, Q_existeCST900_NFCe_SQL);
VELMO_SQL_CATALOG(NFCe, Q_TagsNFCe_SQL);
VELMO_SQL_CATALOG(NFCe, Q_TagsNFCe_Soma_Totais_SQL);
VELMO_SQL_CATALOG(NFCe, Q_TagsNFCeExtra_SQL);
VELMO_SQL_CATALOG(NFCe, Q_TagsNFCeItem_SQL);
VELMO_SQL_CATALOG(NFCe, Q_ParteNFCe_SQL);
VELMO_SQL_CATALOG(NFCe, Q_Parte_YB_SQL);
VELMO_SQL_CATALOG(NFCe, GravarTX2NFCe_SQL);

}  // namespace edoc
