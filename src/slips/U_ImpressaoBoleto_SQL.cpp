#include "slips/U_ImpressaoBoleto_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

const char Boleto_GravaNumero_SQL[] =
    "update VELMO_FIN.TITULO_RECEBER\n"
    "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'\n"
    "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber";
// In the order they were written, so the remark line reads the same on every print.
const char Boleto_Observacao_SQL[] =
    "Select Observacao2 from Velmo_Fin.Titulo_Receber_Observacao "
    " where sequencial_titulo_receber = :seq  order by id_titulo_receber_observacao";

VELMO_SQL_CATALOG(ImpressaoBoleto, Boleto_GravaNumero_SQL);
VELMO_SQL_CATALOG(ImpressaoBoleto, Boleto_Observacao_SQL);

}  // namespace slips
