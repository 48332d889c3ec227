#include "purchase/U_Nota_Entrada_Novo_Acoes_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// Who issued the incoming note's e-document (0: the company itself); no row reads as 1.
const char Q_EmitenteNotaEntrada_SQL[] =
    "SELECT COALESCE((SELECT nf.emitente FROM velmo_nfe.nota_fiscal nf WHERE nf.sequencial_nota = CAST(:SEQUENCIAL_NOTA AS numeric) "
    "AND COALESCE(nf.tipo_documento, 1) = 0 ORDER BY nf.id_nota_fiscal DESC LIMIT 1), 1)";

const char Q_CancelaNotaSuprimentos_SQL[] = "CALL velmo_mat.pkg_nota_entrada__cancela_nota_suprimentos(CAST(:SEQUENCIAL_NOTA AS numeric))";

VELMO_SQL_CATALOG(NotaEntradaAcoes, Q_EmitenteNotaEntrada_SQL);
VELMO_SQL_CATALOG(NotaEntradaAcoes, Q_CancelaNotaSuprimentos_SQL);

}  // namespace purchase
