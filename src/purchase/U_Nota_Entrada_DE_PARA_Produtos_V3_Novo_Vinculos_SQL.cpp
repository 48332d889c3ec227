/*
 * Holds the SQL that ties an incoming note to occurrence bulletins, cattle purchase orders and
 * related documents, and enters each statement in one catalog. Two pairs run as search, then
 * detail: the bulletin search lists ids for the items statement, and the cattle search lists ids
 * for the single-order statement. The bulletin search also takes the customer code and CNPJ that
 * the customer lookup yields. Only the last statement writes; the others read. Parameters are cast
 * in the text, so each keeps a fixed type even when bound as null.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Vinculos_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// An entity with several customer records yields the lowest code, so repeated lookups agree.
// Without a record the result is empty.
const char Q_ClienteBoletimV3_SQL[] =
    "SELECT c.codigo_cliente, c.cgc FROM velmo_fin.cliente c WHERE c.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
    "ORDER BY c.codigo_cliente LIMIT 1";

// A null customer code leaves only the head-office match, and with both null no row comes back. IS
// DISTINCT FROM keeps bulletins whose operacao is null, which a plain <> would drop.
const char Q_PesquisaBoletimV3_SQL[] =
    "SELECT /*PRG #1754*/ b.id_boletim_ocorrencia_dev \"Número\", b.data \"Data\", b.sequencial_pedido \"Pedido\", "
    "CASE WHEN b.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\", c.codigo_cliente \"Código\", "
    "c.razao_social \"Cliente\" "
    "FROM velmo_ven.boletim_ocorrencia_dev b JOIN velmo_fin.cliente c ON c.codigo_cliente = b.codigo_cliente "
    "WHERE b.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND (b.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) OR c.cgc_matriz = CAST(:CNPJ AS varchar)) "
    "AND b.nota_entrada = 0 AND b.operacao IS DISTINCT FROM 'R' "
    "ORDER BY b.id_boletim_ocorrencia_dev";

// The lateral subquery takes just the latest outgoing note, so an order with three notes still
// gives one row per item. Being a LEFT JOIN, it keeps the items of an order without a note, with
// nf null.
const char Q_ItensBoletimV3_SQL[] =
    "SELECT b.id_boletim_ocorrencia_dev, i.sequencial_produto, b.data, b.sequencial_pedido, "
    "CASE WHEN b.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END AS desc_recepcao_fisica, n.nota_saida AS nf, "
    "CASE b.operacao WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END AS tipo_devolucao "
    "FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_ven.boletim_ocorrencia_dev_item i ON i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "LEFT JOIN LATERAL (SELECT s.nota_saida FROM velmo_mat.nota_saida s WHERE s.sequencial_pedido = b.sequencial_pedido "
    "ORDER BY s.sequencial_nota_saida DESC LIMIT 1) n ON true "
    "WHERE b.id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric) AND b.operacao IS DISTINCT FROM 'R' "
    "ORDER BY i.id_boletim_ocorrencia_dev_item";

// Shared by the search and the single fetch, so both apply the same company, entity and value
// filter. A null value counts as zero and is left out. The closing blank matters, because the next
// literal is joined straight on.
#define VELMO_ORDEM_GADO_V3                                                                                             \
    "FROM velmo_pec.ordem_compra_gado o "                                                                               \
    "JOIN velmo_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural "                          \
    "LEFT JOIN velmo_pec.pecuarista pc ON pc.id_entidade = pr.id_entidade "                                             \
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = pr.id_entidade "                                                 \
    "WHERE COALESCE(o.valor_total, 0) > 0 AND o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "                     \
    "AND pr.id_entidade = CAST(:ID_ENTIDADE AS numeric) "

// G and D follow the server's numeric locale: 1234.5 shows as 1.234,50 or 1,234.50. NULLS LAST is
// needed because PostgreSQL puts nulls first in a descending sort.
const char Q_PesquisaOrdemGadoV3_SQL[] =
    "SELECT o.id_ordem_compra_gado \"Número\", to_char(o.valor_total, 'FM999G999G999D90') \"Valor\", pr.id_entidade \"Código\", "
    "e.nome \"Pecuarista\", pr.descricao \"Propriedade\" " VELMO_ORDEM_GADO_V3
    "ORDER BY o.data_emissao DESC NULLS LAST, o.id_ordem_compra_gado DESC";

// The id is added to the shared filter, so the number of another company's order returns no row.
const char Q_OrdemGadoV3_SQL[] =
    "SELECT o.id_ordem_compra_gado, e.nome AS pecuarista, pr.descricao AS propriedade, o.valor_total " VELMO_ORDEM_GADO_V3
    "AND o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)";

#undef VELMO_ORDEM_GADO_V3

const char Q_BoletimPedidoCartaoV3_SQL[] =
    "SELECT 1 FROM velmo_ven.boletim_ocorrencia_dev b JOIN velmo_ven.pedido p ON p.sequencial_pedido = b.sequencial_pedido "
    "JOIN velmo_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca "
    "WHERE b.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND e.tipo = 'CT' LIMIT 1";

// With keys A, B, C where B and C are each on two notes, ordinality makes B the answer. Null
// elements are skipped.
const char Q_ChaveAmbiguaV3_SQL[] =
    "SELECT k.chave FROM unnest(CAST(:CHAVES AS varchar[])) WITH ORDINALITY AS k (chave, ordem) "
    "WHERE k.chave IS NOT NULL AND (SELECT count(*) FROM velmo_nfe.nota_fiscal n WHERE n.chave_acesso = k.chave "
    "AND n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) > 1 ORDER BY k.ordem LIMIT 1";

// The highest document id decides: an 'E' with id 10 and an 'S' with id 12 give 'NS'. With no such
// document u is empty and the UPDATE touches no row.
const char Q_TipoDocumentosRelacionadosV3_SQL[] =
    "UPDATE velmo_mat.nota_entrada n SET tipo_documentos_relacionados = u.tipo "
    "FROM (SELECT CASE WHEN d.tipo = 'S' THEN 'NS' ELSE 'NE' END AS tipo FROM velmo_mat.nota_entrada_documentos d "
    "WHERE d.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND d.tipo IN ('E', 'S') "
    "ORDER BY d.id_nota_entrada_documentos DESC LIMIT 1) u "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_ClienteBoletimV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_PesquisaBoletimV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_ItensBoletimV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_PesquisaOrdemGadoV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_OrdemGadoV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_BoletimPedidoCartaoV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_ChaveAmbiguaV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3Vinculos, Q_TipoDocumentosRelacionadosV3_SQL);

}  // namespace purchase
