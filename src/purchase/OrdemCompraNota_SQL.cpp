/*
 * Holds the SQL that ties purchase orders to an entry note: searching for orders, storing the
 * links, calling the item generation and reading totals and lines. The macros expand to string
 * literals that the compiler joins, so a query using them must name the order `o`, and
 * VELMO_OC_TAXA adds the rate as `t.taxa`. The list and both look-ups by document number share
 * VELMO_OC_DA_NOTA, so they accept the same orders. The links in ordem_compra_entregue are the
 * shared state: totals and item queries reach the orders through them, while the filter drops an
 * order as long as a linked note's situacao is not 'F'.
 */
#include "purchase/OrdemCompraNota_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The payment condition of an order `o`: what its supplier offered in the quotation of its
// process, else the payment forms of its schedule.
#define VELMO_OC_PRAZO                                                                                                       \
    "CAST(substr(COALESCE((SELECT cp.descricao FROM velmo_mat.cotacao_compra cc "                                            \
    "JOIN velmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = cc.id_cotacao_compra "                           \
    "AND cf.codigo_fornecedor = o.codigo_fornecedor "                                                                        \
    "JOIN velmo_mat.condicao_pagamento_compra cp ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra "      \
    "WHERE cc.ano_processo = o.ano_processo AND cc.numero_processo = o.numero_processo ORDER BY cc.id_cotacao_compra LIMIT 1), " \
    "velmo_mat.pkg_ordem_compra__concatena_forma_pagamento(o.numero_ordem_compra, o.ano_ordem_compra)), 1, 40) AS varchar(40))"

// An order `o` the note may deliver. Its supplier is of the note supplier's group (:fornecedor
// is the head office's CNPJ, else the supplier's): the supplier itself, a supplier of the same
// head office, the head office, or a branch of it.
#define VELMO_OC_DA_NOTA                                                                                                     \
    "o.codigo_empresa = CAST(:codigo_empresa AS numeric) AND o.enviada = 1 AND o.aprovado = 'S' AND o.data_baixa IS NULL "    \
    "AND o.codigo_fornecedor IN (SELECT f.codigo_fornecedor FROM velmo_mat.fornecedor f "                                    \
    "WHERE f.cgc = CAST(:fornecedor AS varchar) OR f.cgc_matriz = CAST(:fornecedor AS varchar) "                             \
    "OR f.cgc_matriz IN (SELECT k.cgc_matriz FROM velmo_mat.fornecedor k WHERE k.cgc = CAST(:fornecedor AS varchar)) "       \
    "OR f.cgc IN (SELECT k.cgc_matriz FROM velmo_mat.fornecedor k WHERE k.cgc = CAST(:fornecedor AS varchar))) "             \
    "AND EXISTS (SELECT 1 FROM velmo_mat.item_compra ia WHERE ia.ano_ordem_compra = o.ano_ordem_compra "                     \
    "AND ia.numero_ordem_compra = o.numero_ordem_compra AND ia.aprovado = 1 AND COALESCE(ia.quantidade_recebida, 0) < ia.quantidade) " \
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.ordem_compra_entregue le "                                                      \
    "JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = le.sequencial_nota_entrada "                             \
    "WHERE le.ano_ordem_compra = o.ano_ordem_compra AND le.numero_ordem_compra = o.numero_ordem_compra "                     \
    "AND COALESCE(ne.situacao, 'A') <> 'F') "

// The rate of the order's currency on the note's issue date; none or 0 counts as 1.
#define VELMO_OC_TAXA                                                                                                        \
    "CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(velmo_fin.valor_indice_ou_nulo(o.codigo_indice, CAST(:data_emissao AS timestamp)), 0), 1) " \
    "AS taxa) t "

// An amount as the database's mask writes it, in the Brazilian notation.
#define VELMO_OC_VALOR(x) "trim(translate(to_char(" x ", '999G999G999G999D99'), ',.', '.,'))"

// The purchase process of an order `o` as year/number: year 2024 and number 153 give '2024/153'.
// The CASE has no ELSE, so an order without a process year gives null. The text is cut to 12
// characters before the cast, which fixes the column's type and length.
#define VELMO_OC_PROCESSO                                                                                                    \
    "CAST(CASE WHEN o.ano_processo IS NOT NULL THEN substr(o.ano_processo || '/' || o.numero_processo, 1, 12) END AS varchar(12))"

// The links already stored for the note. The view is named `o` because the payment macro reads the
// order's key, supplier and process from that alias, so the view must keep exposing those columns.
const char Q_Ordem_Compra_Entregue_SQL[] =
    "SELECT /*PRG #1754*/ o.*, " VELMO_OC_PRAZO " AS prazo_pagamento FROM velmo_mat.v_ordem_compra_entregue o "
    "WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY o.ano_ordem_compra, o.numero_ordem_compra";

// A link is nothing more than the note's key and the order's two-part key.
const char Upd_Ordem_Compra_Entregue_Insert_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) "
    "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)";
// The three columns set here are also the ones that find the row, so WHERE uses the :OLD_ values
// read before the edit. Changing order 2024/10 to 2024/11 sets 11 but searches for 10; with the
// new values in WHERE the stored link would not be found.
const char Upd_Ordem_Compra_Entregue_Modify_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.ordem_compra_entregue SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, "
    "ano_ordem_compra = :ANO_ORDEM_COMPRA, numero_ordem_compra = :NUMERO_ORDEM_COMPRA "
    "WHERE sequencial_nota_entrada = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ano_ordem_compra = :OLD_ANO_ORDEM_COMPRA "
    "AND numero_ordem_compra = :OLD_NUMERO_ORDEM_COMPRA";
// Finds the link by its values before any edit, so a row changed on screen but not yet stored is
// still matched. The statement names the link table alone, not the order or the note.
const char Upd_Ordem_Compra_Entregue_Delete_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = :OLD_SEQUENCIAL_NOTA_ENTRADA "
    "AND ano_ordem_compra = :OLD_ANO_ORDEM_COMPRA AND numero_ordem_compra = :OLD_NUMERO_ORDEM_COMPRA";

const char PesquisaOrdemCompraNota_SQL[] =
    "SELECT /*PRG #1754*/ CAST(substr(o.ano_ordem_compra || '/' || o.numero_ordem_compra, 1, 12) AS varchar(12)) AS \"Ordem Compra\", "
    "o.numero_ordem AS \"Documento\", o.data_emissao AS \"Data\", o.id_integracao AS \"Cód. NIMBI\", "
    VELMO_OC_PROCESSO " AS \"Processo Compra\", o.previsao_entrega AS \"Previsão Entrega\", "
    "GREATEST(CAST(velmo.sysdate() AS date) - CAST(o.previsao_entrega AS date), 0) AS \"Atraso\", "
    VELMO_OC_VALOR("o.valor_total * t.taxa") " AS \"Valor\", "
    VELMO_OC_VALOR("sum((ic.quantidade - COALESCE(ic.quantidade_recebida, 0)) * ic.valor_unitario) * t.taxa") " AS \"Vr.Pendente\", "
    "i.descricao AS \"Índice\", " VELMO_OC_VALOR("o.valor_total") " AS \"Valor Índice\", "
    VELMO_OC_PRAZO " AS \"Prazo Pagamento\" "
    "FROM velmo_mat.ordem_compra o "
    "JOIN velmo_mat.item_compra ic ON ic.ano_ordem_compra = o.ano_ordem_compra AND ic.numero_ordem_compra = o.numero_ordem_compra "
    "AND ic.aprovado = 1 AND COALESCE(ic.quantidade_recebida, 0) < ic.quantidade "
    "LEFT JOIN velmo_fin.indice i ON i.codigo_indice = o.codigo_indice " VELMO_OC_TAXA
    "WHERE " VELMO_OC_DA_NOTA
    "GROUP BY o.ano_ordem_compra, o.numero_ordem_compra, i.descricao, t.taxa "
    "ORDER BY o.ano_ordem_compra, o.numero_ordem_compra";

// Resolves a document number under the list's own filter, ignoring spaces around it. No row means
// that no deliverable order has the number. If several share it, the lowest year and then number
// wins: 2023/80 comes before 2024/15. The rate needs :data_emissao besides the filter's
// parameters.
const char OrdemCompraDaNota_SQL[] =
    "SELECT /*PRG #1754*/ o.data_emissao AS data, o.numero_ordem_compra, o.ano_ordem_compra, " VELMO_OC_PROCESSO " AS processo_compra, "
    VELMO_OC_VALOR("o.valor_total * t.taxa") " AS valor FROM velmo_mat.ordem_compra o " VELMO_OC_TAXA
    "WHERE trim(o.numero_ordem) = trim(CAST(:numero_ordem AS varchar)) AND " VELMO_OC_DA_NOTA
    "ORDER BY o.ano_ordem_compra, o.numero_ordem_compra LIMIT 1";

// Matches, filters and sorts exactly as OrdemCompraDaNota_SQL, so both pick the same order for a
// number; change them together. This one returns the whole order row and needs no issue date. Once
// a link to a note not in 'F' is stored, even this note's own, the order is no longer found here.
const char OrdemCompraDoVinculo_SQL[] =
    "SELECT /*PRG #1754*/ o.*, " VELMO_OC_PRAZO " AS prazo_pagamento FROM velmo_mat.ordem_compra o "
    "WHERE trim(o.numero_ordem) = trim(CAST(:numero_ordem AS varchar)) AND " VELMO_OC_DA_NOTA
    "ORDER BY o.ano_ordem_compra, o.numero_ordem_compra LIMIT 1";

// Compares the key as text, so :ordem must be written exactly as year, slash and number, such as
// '2024/153', without spaces or leading zeros. The deliverable filter is not applied: a closed or
// unapproved order is found too.
const char OrdemCompraPorChave_SQL[] =
    "SELECT /*PRG #1754*/ o.ano_ordem_compra, o.numero_ordem_compra, o.codigo_empenho, " VELMO_OC_PRAZO " AS prazo_pagamento "
    "FROM velmo_mat.ordem_compra o WHERE (o.ano_ordem_compra || '/' || o.numero_ordem_compra) = CAST(:ordem AS varchar)";

// Gives one row in every case, with 0 when the note has no linked order.
const char VinculosOrdemCompraNota_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.ordem_compra_entregue e WHERE e.sequencial_nota_entrada = CAST(:nota AS numeric)";

// Counts every item of the note, whether or not its material is in a linked order.
const char ItensLancadosNota_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = CAST(:nota AS numeric)";

// Passes the note, then the order's year, then its number; all three are numeric, so a swapped
// pair would raise no type error. The casts give the parameters definite types, by which
// PostgreSQL resolves the procedure.
const char GeraItemEntradaOrdem_SQL[] =
    "CALL velmo_mat.pkg_item_entrada__gera_item_entrada(CAST(:sequencial_nota AS numeric), CAST(:ano AS numeric), "
    "CAST(:ordem AS numeric))";
// The same procedure name called with the note alone, so the caller names no order.
const char GeraItemEntradaNota_SQL[] = "CALL velmo_mat.pkg_item_entrada__gera_item_entrada(CAST(:sequencial_nota AS numeric))";

// The lateral subquery reduces each order's lines to one row before the join. Joined directly, an
// order with 10.00 of IPI and three lines would count 30.00. The discount counts only where the
// order's company has considera_desc_oc_ne = 1. Product and service sums take all lines at their
// full value, received or not, and no currency rate is applied. Rounding to two decimals comes
// after the sums. Without a GROUP BY there is always one row, all zeros when nothing is linked.
const char TotaisOrdensCompraNota_SQL[] =
    "SELECT /*PRG #1754*/ "
    "CAST(COALESCE(sum(CASE WHEN pm.considera_desc_oc_ne = 1 THEN COALESCE(o.valor_descontos, 0) ELSE 0 END), 0) AS numeric(15,2)) AS desconto, "
    "CAST(COALESCE(sum(COALESCE(o.ipi, 0)), 0) AS numeric(15,2)) AS ipi, "
    "CAST(COALESCE(sum(COALESCE(o.valor_acrescimos, 0)), 0) AS numeric(15,2)) AS acrescimo, "
    "CAST(COALESCE(sum(x.produtos), 0) AS numeric(15,2)) AS produtos, CAST(COALESCE(sum(x.servicos), 0) AS numeric(15,2)) AS servicos "
    "FROM velmo_mat.ordem_compra_entregue e "
    "JOIN velmo_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra "
    "JOIN velmo_mat.parametro_materiais pm ON pm.codigo_empresa = o.codigo_empresa "
    "CROSS JOIN LATERAL (SELECT sum(CASE WHEN m.tipo_material <> 'S' THEN ic.valor_total END) AS produtos, "
    "sum(CASE WHEN m.tipo_material = 'S' THEN ic.valor_total END) AS servicos FROM velmo_mat.item_compra ic "
    "JOIN velmo_mat.material m ON m.codigo_material = ic.codigo_material "
    "WHERE ic.ano_ordem_compra = o.ano_ordem_compra AND ic.numero_ordem_compra = o.numero_ordem_compra) x "
    "WHERE e.sequencial_nota_entrada = CAST(:nota AS numeric)";

// Returns the material's own code when a linked order has it, else no row. LIMIT 1 needs no ORDER
// BY because all matching rows hold the same value.
const char MaterialNasOrdensDaNota_SQL[] =
    "SELECT /*PRG #1754*/ ic.codigo_material FROM velmo_mat.ordem_compra_entregue e "
    "JOIN velmo_mat.item_compra ic ON ic.ano_ordem_compra = e.ano_ordem_compra AND ic.numero_ordem_compra = e.numero_ordem_compra "
    "WHERE e.sequencial_nota_entrada = CAST(:nota AS numeric) AND ic.codigo_material = CAST(:material AS varchar) LIMIT 1";

// The lines of one material in the note's linked orders, fully received ones included. The balance
// is not held at 0: 10 ordered and 12 received give -2. The unit comes from the material's record,
// not from the order line. COALESCE on the description matters because joining text with null
// gives null and would lose the code as well.
const char Q_ItensOrdemCompra_SQL[] =
    "SELECT /*PRG #1754*/ ic.ano_ordem_compra, ic.numero_ordem_compra, ic.id_item_compra, ic.codigo_material, "
    "m.descricao AS descr_material, ic.quantidade, ic.quantidade_recebida, m.unidade_medida AS codigo_unidade_medida, "
    "ic.valor_unitario, ic.frete, COALESCE(ic.valor_icms_st, 0) + COALESCE(ic.valor_ipi, 0) AS valor_impostos, ic.desconto_valor, "
    "ic.acrescimo_valor, ic.valor_total, CAST(ic.ano_ordem_compra || '/' || ic.numero_ordem_compra AS varchar(20)) AS ano_numero_ordem_compra, "
    "COALESCE(ic.quantidade, 0) - COALESCE(ic.quantidade_recebida, 0) AS quantidade_saldo, "
    "CAST(ic.codigo_material || ' - ' || COALESCE(m.descricao, '') AS varchar(200)) AS codigo_descricao_material "
    "FROM velmo_mat.ordem_compra_entregue e "
    "JOIN velmo_mat.item_compra ic ON ic.ano_ordem_compra = e.ano_ordem_compra AND ic.numero_ordem_compra = e.numero_ordem_compra "
    "JOIN velmo_mat.material m ON m.codigo_material = ic.codigo_material "
    "WHERE e.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND ic.codigo_material = CAST(:codigo_material AS varchar) "
    "ORDER BY ic.ano_ordem_compra, ic.numero_ordem_compra, ic.id_item_compra";

// The notes linked to one order, with a row for each order line of the material. Quantity, unit
// and values are those of the order line, not what the note brought. The first matching CASE
// branch wins, so a note with data_baixa_divergencia set shows 'FECHADA' even when its situacao is
// 'D'. The document model is the note's own, else its category's.
const char Q_Notas_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(mn.codigo, mc.codigo) AS modelo, n.especie, n.serie, n.nota_entrada AS documento, n.data_emissao, "
    "n.data_entrada, CASE WHEN n.data_baixa_divergencia IS NOT NULL THEN 'FECHADA' WHEN n.situacao = 'A' THEN 'ABERTA' "
    "WHEN n.situacao = 'C' THEN 'CANCELADA' WHEN n.situacao = 'R' THEN 'DENEGADA' WHEN n.situacao = 'D' THEN 'DIVERGÊNCIAS' "
    "WHEN n.situacao = 'V' THEN 'ADVERTÊNCIAS' ELSE 'FECHADA' END AS descricao_situacao, n.codigo_fornecedor AS remetente, "
    "f.razao_social, ic.quantidade, ic.codigo_unidade_medida, ic.valor_unitario, ic.valor_total "
    "FROM velmo_mat.v_ordem_compra_entregue v "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = v.sequencial_nota_entrada "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = n.codigo_empresa "
    "JOIN velmo_mat.item_compra ic ON ic.ano_ordem_compra = v.ano_ordem_compra AND ic.numero_ordem_compra = v.numero_ordem_compra "
    "AND ic.codigo_material = CAST(:CODIGO_MATERIAL AS varchar) "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "LEFT JOIN velmo_fis.modelo_documento_efd mn ON mn.id_modelo_documento_efd = n.id_modelo_documento_efd "
    "LEFT JOIN velmo_fis.modelo_documento_efd mc ON mc.id_modelo_documento_efd = c.id_modelo_documento_efd "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "WHERE v.ano_ordem_compra = CAST(:ANO_ORDEM_COMPRA AS numeric) AND v.numero_ordem_compra = CAST(:NUMERO_ORDEM_COMPRA AS numeric) "
    "ORDER BY n.nota_entrada DESC";

// Every statement defined above has its entry under the one name OrdemCompraNota, the two CALLs
// included; a new constant needs its own line to be listed with them.
VELMO_SQL_CATALOG(OrdemCompraNota, Q_Ordem_Compra_Entregue_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, Upd_Ordem_Compra_Entregue_Insert_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, Upd_Ordem_Compra_Entregue_Modify_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, Upd_Ordem_Compra_Entregue_Delete_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, PesquisaOrdemCompraNota_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, OrdemCompraDaNota_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, OrdemCompraDoVinculo_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, OrdemCompraPorChave_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, VinculosOrdemCompraNota_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, ItensLancadosNota_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, GeraItemEntradaOrdem_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, GeraItemEntradaNota_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, TotaisOrdensCompraNota_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, MaterialNasOrdensDaNota_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, Q_ItensOrdemCompra_SQL);
VELMO_SQL_CATALOG(OrdemCompraNota, Q_Notas_SQL);

}  // namespace purchase
