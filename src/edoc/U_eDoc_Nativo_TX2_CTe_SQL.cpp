/*
 * Hands the seventeen runnable statements of the CT-e TX2 writer to the SQL catalog under the name
 * eDocNativoTX2CTe, leaving out the shared fragments (kTagsCTeBase and the ICMS column lists),
 * which are not complete statements.
 */
#include "edoc/U_eDoc_Nativo_TX2_CTe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeICMS_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeInfNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeInfOutros_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeCompPrest_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeCarga_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeSeguro_SQL);
// This spelling is the constant's real identifier in the header, so a rename has to change both
// places together.
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_CTeDocAnteeriorEmissor_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_CteDocAnterior_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeDocMultimodal_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeComplemento_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeComplementoCompPrest_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeValePedagio_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeVeiculos_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, Q_TagsCTeMotoristas_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, ParametrosHashCTe_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2CTe, GravaTX2CTe_SQL);

}  // namespace edoc
