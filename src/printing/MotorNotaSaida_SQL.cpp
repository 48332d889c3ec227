#include "printing/MotorNotaSaida_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

const char Selecao_Notas_SQL[] =
    " AND (NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0)"
    " OR NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ANY (CAST(:lista_notas AS numeric[])))"
    " ORDER BY NOTA_SAIDA.NOTA_SAIDA";
const char Numero_Formulario_SQL[] =
    "SELECT velmo_mat.proximo_numero_nota(CAST(:empresa AS numeric), NULL, NULL, 1, true, CAST(:salta AS integer) = 1) "
    "AS proxima_nota";
const char Inscricao_Formatada_SQL[] =
    "SELECT velmo.formata_rg_inscricao(CAST(:inscricao AS varchar), CAST(:tipo_pessoa AS varchar), "
    "CAST(:uf AS varchar)) AS inscricao_estadual_cliente FROM velmo.dual";

const char Porta_Tipo_Faturamento_SQL[] =
    "SELECT porta_impressora FROM velmo_ven.tipo_faturamento WHERE id_tipo_faturamento = CAST(:id AS numeric)";

VELMO_SQL_CATALOG(MotorNotaSaida, Numero_Formulario_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Porta_Tipo_Faturamento_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Inscricao_Formatada_SQL);

}  // namespace printing
