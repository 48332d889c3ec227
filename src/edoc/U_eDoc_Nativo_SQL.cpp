#include "edoc/U_eDoc_Nativo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativo, Q_NFe_SQL);
VELMO_SQL_CATALOG(eDocNativo, Q_Romaneio_SQL);
VELMO_SQL_CATALOG(eDocNativo, Q_Romaneio_Servidor_SQL);
VELMO_SQL_CATALOG(eDocNativo, Q_Parametros_SQL);
VELMO_SQL_CATALOG(eDocNativo, Q_ParametrosVendas_SQL);
VELMO_SQL_CATALOG(eDocNativo, UtilizaNFe_SQL);
VELMO_SQL_CATALOG(eDocNativo, PermiteContingenciaFSDA_SQL);
VELMO_SQL_CATALOG(eDocNativo, DiasVencimentoCertificado_SQL);
VELMO_SQL_CATALOG(eDocNativo, OrdemCompraDaNota_SQL);
VELMO_SQL_CATALOG(eDocNativo, MDFeRomaneio_SQL);
VELMO_SQL_CATALOG(eDocNativo, EntidadeUsuario_SQL);
VELMO_SQL_CATALOG(eDocNativo, Q_UsuarioPreferencias_SQL);
VELMO_SQL_CATALOG(eDocNativo, UPD_UsuarioPreferencias_Insert_SQL);
VELMO_SQL_CATALOG(eDocNativo, UPD_UsuarioPreferencias_Modify_SQL);
VELMO_SQL_CATALOG(eDocNativo, ParametrosFabrica_SQL);

}  // namespace edoc
