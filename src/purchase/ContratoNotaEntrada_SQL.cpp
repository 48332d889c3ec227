/*
 * Offers and checks the contract and instalment of a purchase note. Two macros hold the rule for a
 * free instalment, so the searches and the checks of typed values agree. VELMO_PARCELA_LIVRE tests
 * a title under the alias t, VELMO_PENDENTE_CONTRATO sums such titles for a contract under the
 * alias c, and both need :SEQUENCIAL_NOTA_ENTRADA bound.
 */
#include "purchase/ContratoNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// IS DISTINCT FROM also works for a null note number, where <> would find no blocking note. A
// title linked to note 5 is free for note 5, but taken for note 6 and for null.
#define VELMO_PARCELA_LIVRE                                                                                              \
    "t.data_baixa IS NULL AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n "                                       \
    "WHERE n.sequencial_titulo_pagar = t.id_titulo_pagar "                                                               \
    "AND n.sequencial_nota_entrada IS DISTINCT FROM CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))"

// SUM over no rows is null; COALESCE makes it 0, so such a contract fails the > 0 tests.
#define VELMO_PENDENTE_CONTRATO                                                                                          \
    "(SELECT COALESCE(SUM(t.valor), 0) FROM velmo_fin.titulo_pagar t WHERE t.id_contrato = c.id_contrato AND " \
    VELMO_PARCELA_LIVRE ")"

// The lateral subquery lets the same sum be both shown and filtered. The shown value is text, with
// separators from the session's locale.
const char PesquisaContratoNota_SQL[] =
    "SELECT c.id_contrato \"Contrato\", c.descricao \"Descrição\", c.id_tipo_contrato \"Tipo\", tc.descricao \"Descrição Tipo\", "
    "to_char(p.pendente, 'FM999G999G990D90') \"Valor Pendente\" "
    "FROM velmo_fin.contrato c JOIN velmo_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato "
    "CROSS JOIN LATERAL (SELECT " VELMO_PENDENTE_CONTRATO " AS pendente) p "
    "WHERE c.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND p.pendente > 0 "
    "ORDER BY c.id_contrato";

const char DescricaoContratoPendente_SQL[] =
    "SELECT c.descricao FROM velmo_fin.contrato c WHERE c.id_contrato = CAST(:ID_CONTRATO AS numeric) "
    "AND " VELMO_PENDENTE_CONTRATO " > 0";

const char DescricaoContratoFornecedor_SQL[] =
    "SELECT c.descricao FROM velmo_fin.contrato c WHERE c.id_contrato = CAST(:ID_CONTRATO AS numeric) "
    "AND c.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND " VELMO_PENDENTE_CONTRATO " > 0";

const char PesquisaParcelaContrato_SQL[] =
    "SELECT t.id_titulo_pagar \"Sequencial\", t.numero_titulo \"Número Título\", t.data_vencimento \"Data Vencimento\", "
    "to_char(t.valor, 'FM999G999G990D90') \"Valor\" "
    "FROM velmo_fin.titulo_pagar t WHERE t.id_contrato = CAST(:ID_CONTRATO AS numeric) AND " VELMO_PARCELA_LIVRE " "
    "ORDER BY t.data_vencimento DESC";

// Does not test whether the title is free, so a settled one still shows its number.
const char NumeroParcelaContrato_SQL[] =
    "SELECT t.numero_titulo FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)";

// With a null :SEQUENCIAL_TITULO_PAGAR each row ranks 1 and the earliest due date wins.
const char ParcelaLivreContrato_SQL[] =
    "SELECT t.id_titulo_pagar AS sequencial_titulo_pagar, t.numero_titulo, t.data_vencimento, t.valor "
    "FROM velmo_fin.titulo_pagar t WHERE t.id_contrato = CAST(:ID_CONTRATO AS numeric) "
    "AND t.numero_titulo = CAST(:NUMERO_TITULO AS varchar) AND " VELMO_PARCELA_LIVRE " "
    "ORDER BY CASE WHEN t.id_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric) THEN 0 ELSE 1 END, "
    "t.data_vencimento, t.numero_titulo DESC LIMIT 1";

#undef VELMO_PENDENTE_CONTRATO
#undef VELMO_PARCELA_LIVRE

VELMO_SQL_CATALOG(ContratoNotaEntrada, PesquisaContratoNota_SQL);
VELMO_SQL_CATALOG(ContratoNotaEntrada, DescricaoContratoPendente_SQL);
VELMO_SQL_CATALOG(ContratoNotaEntrada, DescricaoContratoFornecedor_SQL);
VELMO_SQL_CATALOG(ContratoNotaEntrada, PesquisaParcelaContrato_SQL);
VELMO_SQL_CATALOG(ContratoNotaEntrada, NumeroParcelaContrato_SQL);
VELMO_SQL_CATALOG(ContratoNotaEntrada, ParcelaLivreContrato_SQL);

}  // namespace purchase
