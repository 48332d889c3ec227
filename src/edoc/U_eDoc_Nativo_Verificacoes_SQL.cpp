#include "edoc/U_eDoc_Nativo_Verificacoes_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoVerificacoes, VigenciaNotaTecnicaNativo_SQL);
VELMO_SQL_CATALOG(eDocNativoVerificacoes, CategoriaCupomNativo_SQL);
VELMO_SQL_CATALOG(eDocNativoVerificacoes, IntermediadorCategoriaCupomNativo_SQL);

}  // namespace edoc
