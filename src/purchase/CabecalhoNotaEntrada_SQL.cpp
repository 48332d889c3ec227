#include "purchase/CabecalhoNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

const char ModeloDocumentoEfd_SQL[] =
    "SELECT /*PRG #1754*/ Descricao, id_modelo_documento_efd FROM velmo_fis.modelo_documento_efd "
    "WHERE codigo = CAST(:codigo AS varchar) ORDER BY id_modelo_documento_efd LIMIT 1";

// The closings a note may settle: of a species that does not generate its own payable, without
// a payable, created from the day the closing process started, from a commission history or
// entered by hand, and carried by no other note. The lookup and the check of a typed closing
// share the start day, so a closing offered is also accepted.
#define VELMO_FECHAMENTO_COMPRA_LIVRE                                                                                         \
    "FROM velmo_ven.conta_corrente_entidade cce "                                                                             \
    "JOIN velmo_mat.fornecedor f ON f.id_entidade = cce.id_entidade "                                                         \
    "JOIN velmo_ven.entidade e ON e.id_entidade = cce.id_entidade "                                                           \
    "JOIN velmo_fin.especie_comissao ec ON ec.id_especie_comissao = cce.sequencial_especie_comissao "                         \
    "WHERE ec.gerar_titulo = 0 AND cce.sequencial_titulo_pagar IS NULL "                                                     \
    "AND cce.data_criacao >= (SELECT date_trunc('day', cv.ini_fechamento_comissao_compra) FROM velmo.config_velmo cv LIMIT 1) " \
    "AND cce.tipo = CAST(:TIPO AS varchar) "                                                                                  \
    "AND (cce.id_historico_comissao_entidade IS NOT NULL OR cce.origem = 'E') "                                               \
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n WHERE n.id_conta_corrente_entidade = cce.id_conta_corrente_entidade " \
    "AND n.sequencial_nota_entrada IS DISTINCT FROM CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "

const char PesquisaFechamentoCompra_SQL[] =
    "SELECT e.codigo_entidade \"Código Entidade\", e.fantasia \"Nome Fantasia\", cce.valor \"Valor\", "
    "cce.id_conta_corrente_entidade \"Código Fechamento Comissão\" " VELMO_FECHAMENTO_COMPRA_LIVRE
    "AND f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) ORDER BY 4";

// One closing; of an entity with several suppliers, the note's own first.
const char FechamentoCompra_SQL[] =
    "SELECT cce.id_conta_corrente_entidade \"Código Fechamento Comissão\", e.codigo_entidade \"Código Entidade\", "
    "e.fantasia \"Nome Fantasia\", f.codigo_fornecedor " VELMO_FECHAMENTO_COMPRA_LIVRE
    "AND cce.id_conta_corrente_entidade = CAST(:ID_CONTA_CORRENTE_ENTIDADE AS numeric) "
    "ORDER BY (f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) DESC LIMIT 1";

#undef VELMO_FECHAMENTO_COMPRA_LIVRE

const char PesquisaCidadeFrete_SQL[] = "SELECT id_cidade \"Código\", Descricao \"Cidade\", UF FROM velmo_fin.cidade";

// The freight letter the note was made from: its CT-e and the subcontracted value.
const char Q_CartaFrete_SQL[] =
    "SELECT c.id_cte, c.numero_documento AS numero_cte, c.valor_prestacao_servico_total AS valor_cte, "
    "cf.sequencial_carta_frete, "
    "CAST(NULLIF(regexp_replace(concat(c.serie, c.numero_documento), '[^0-9]', '', 'g'), '') AS numeric) AS numero_carta_frete, "
    "cf.total_subcontratacao AS valor_carta_frete, c.codigo_empresa "
    "FROM velmo_fis.cte_carta_frete cf JOIN velmo_fis.cte c ON c.id_cte = cf.id_cte "
    "WHERE cf.sequencial_carta_frete = CAST(:sequencial_carta_frete AS numeric)";

VELMO_SQL_CATALOG(CabecalhoNotaEntrada, ModeloDocumentoEfd_SQL);
VELMO_SQL_CATALOG(CabecalhoNotaEntrada, PesquisaFechamentoCompra_SQL);
VELMO_SQL_CATALOG(CabecalhoNotaEntrada, FechamentoCompra_SQL);
VELMO_SQL_CATALOG(CabecalhoNotaEntrada, PesquisaCidadeFrete_SQL);
VELMO_SQL_CATALOG(CabecalhoNotaEntrada, Q_CartaFrete_SQL);

}  // namespace purchase
