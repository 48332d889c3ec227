/*
 * Holds the SQL that ties a purchase note to assets, sales invoices, return bulletins and a
 * commission settlement. Assets and invoices have link tables of their own, each with a query and
 * its insert, update and delete. A bulletin instead carries the note's number in its own row, so
 * linking and unlinking are updates of that row. The settlement's number sits on the note, and
 * here it is only searched and checked. The remaining statements are look-ups for choosing a
 * record and checks to run before a link is saved.
 */
#include "purchase/VinculosNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The note's asset links with the asset's code and description joined in. observacao is a short
// form for display: RPAD fills to 50 characters and also cuts longer text there, so a remark of 80
// shows its first 50. The full text stays in observacoes, which is the column the updates write.
const char Q_HistoricoEquip_SQL[] =
    "SELECT /*PRG #1754*/ h.id_historico_nota_equipamento, h.id_bem, h.sequencial_nota_entrada, h.observacoes, "
    "b.descricao, b.codigo_bem, CAST(RPAD(h.observacoes, 50) AS varchar(512)) AS observacao "
    "FROM velmo_mat.historico_nota_equipamento h JOIN velmo_fis.bem b ON b.id_bem = h.id_bem "
    "WHERE h.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) ORDER BY h.id_historico_nota_equipamento";

// The key comes in as a parameter, so it must have been obtained before the row is posted. The
// description and code shown by the query belong to the asset and are not stored here.
const char Upd_HistoricoEquip_Insert_SQL[] =
    "INSERT INTO velmo_mat.historico_nota_equipamento (id_historico_nota_equipamento, id_bem, sequencial_nota_entrada, observacoes) "
    "VALUES (CAST(:ID_HISTORICO_NOTA_EQUIPAMENTO AS numeric), CAST(:ID_BEM AS numeric), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "CAST(:OBSERVACOES AS varchar))";

// The row is found by the key it had when read (OLD_). The note's number is not among the columns
// set, so an edit can change the asset or the remark but never move the link to another note. A
// key that no longer exists updates nothing and raises no error.
const char Upd_HistoricoEquip_Modify_SQL[] =
    "UPDATE velmo_mat.historico_nota_equipamento SET id_bem = CAST(:ID_BEM AS numeric), observacoes = CAST(:OBSERVACOES AS varchar) "
    "WHERE id_historico_nota_equipamento = CAST(:OLD_ID_HISTORICO_NOTA_EQUIPAMENTO AS numeric)";

// Removes the link alone; the asset's own record is not touched.
const char Upd_HistoricoEquip_Delete_SQL[] =
    "DELETE FROM velmo_mat.historico_nota_equipamento "
    "WHERE id_historico_nota_equipamento = CAST(:OLD_ID_HISTORICO_NOTA_EQUIPAMENTO AS numeric)";

// An asset of the note's item apportionment by its code.
const char BemDaNota_SQL[] =
    "SELECT b.descricao, b.codigo_bem, b.id_bem FROM velmo_fis.bem b "
    "WHERE b.codigo_bem = CAST(:CODIGO_BEM AS varchar) AND EXISTS (SELECT 1 FROM velmo_mat.objeto_custo_item_entrada o "
    "WHERE o.id_bem = b.id_bem AND o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))";

// An existence test by the asset's id, where BemDaNota looks it up by code and returns its data.
// An asset may be apportioned on several items of the note, so LIMIT 1 stops at the first; no row
// means that the asset is not on the note.
const char BemRateadoNaNota_SQL[] =
    "SELECT 1 FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND id_bem = CAST(:ID_BEM AS numeric) LIMIT 1";

// DISTINCT folds an asset apportioned on several items into one line. The wildcards have to come
// inside :WordSearch: "PUMP%" finds descriptions starting with PUMP, while "PUMP" alone finds only
// that exact text. LIKE is case-sensitive in PostgreSQL. ORDER BY 2 sorts by the description.
const char PesquisaBemNota_SQL[] =
    "SELECT DISTINCT B.CODIGO_BEM \"Código\", B.DESCRICAO \"Descrição\", B.ID_BEM \"Código Identificador\" "
    "FROM velmo_fis.bem B JOIN velmo_mat.objeto_custo_item_entrada O ON O.ID_BEM = B.ID_BEM "
    "WHERE O.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND B.DESCRICAO like :WordSearch "
    "ORDER BY 2";

// The note's invoice links, with the invoice's number and its sales order reached through the
// invoice. valor is the amount kept on the link itself, the one SomaInvoicesNota adds up. Both
// joins are inner, so a link whose invoice has no sales order does not appear.
const char Q_NotaEntradaInvoice_SQL[] =
    "SELECT ni.id_nota_entrada_invoice, ni.sequencial_nota_entrada, ni.id_invoice, ni.valor, i.numero_invoice, o.id_ordem_venda, "
    "o.descricao, o.codigo_empresa FROM velmo_mat.nota_entrada_invoice ni "
    "JOIN velmo_ven.invoice i ON i.id_invoice = ni.id_invoice JOIN velmo_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda "
    "WHERE ni.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) ORDER BY ni.id_nota_entrada_invoice";

// Stores only the link's own four columns; the invoice number and the sales order's data are
// joined in again on the next read.
const char Upd_NotaEntradaInvoice_Insert_SQL[] =
    "INSERT INTO velmo_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) "
    "VALUES (CAST(:ID_NOTA_ENTRADA_INVOICE AS numeric), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:ID_INVOICE AS numeric), "
    "CAST(:VALOR AS numeric))";

// Invoice and amount may change, the note may not. InvoiceJaRelacionada and SomaInvoicesNota leave
// out the row being edited, so both can be run before this update.
const char Upd_NotaEntradaInvoice_Modify_SQL[] =
    "UPDATE velmo_mat.nota_entrada_invoice SET id_invoice = CAST(:ID_INVOICE AS numeric), valor = CAST(:VALOR AS numeric) "
    "WHERE id_nota_entrada_invoice = CAST(:OLD_ID_NOTA_ENTRADA_INVOICE AS numeric)";

// Deletes by the link's key, not by invoice, so other notes linked to the same invoice keep their
// rows.
const char Upd_NotaEntradaInvoice_Delete_SQL[] =
    "DELETE FROM velmo_mat.nota_entrada_invoice WHERE id_nota_entrada_invoice = CAST(:OLD_ID_NOTA_ENTRADA_INVOICE AS numeric)";

// Fetches one invoice by id, with the same invoice and order columns as Q_NotaEntradaInvoice, so a
// chosen invoice can fill a link row. Unlike PesquisaInvoice it filters neither by company nor by
// container; codigo_empresa is returned for the caller to compare.
const char Q_Invoice_SQL[] =
    "SELECT i.id_invoice, i.numero_invoice, o.id_ordem_venda, o.descricao, o.codigo_empresa "
    "FROM velmo_ven.invoice i JOIN velmo_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda "
    "WHERE i.id_invoice = CAST(:id_invoice AS numeric)";

// An invoice without a container is offered; one whose containers are all cancelled is not.
const char PesquisaInvoice_SQL[] =
    "SELECT DISTINCT o.codigo_empresa \"Empresa\", i.id_invoice \"Código\", i.numero_invoice \"Número Invoice\", "
    "o.id_ordem_venda \"Ordem de Venda\", o.descricao \"Descrição\" "
    "FROM velmo_ven.invoice i JOIN velmo_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda "
    "LEFT JOIN velmo_ven.container c ON c.id_invoice = i.id_invoice "
    "WHERE o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND (c.situacao IS NULL OR c.situacao <> 'C') ORDER BY 2";

// Counts the note's other links to the same invoice; above 0 means a duplicate. The row being
// saved is left out by its key: if link 1 already ties the note to invoice 7, saving link 1 again
// counts 0, while a new link 2 to invoice 7 counts 1. The key must not be null, even for a new
// row, because the comparison would then match nothing and the count would be 0.
const char InvoiceJaRelacionada_SQL[] =
    "SELECT count(*) FROM velmo_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND id_invoice = CAST(:ID_INVOICE AS numeric) AND id_nota_entrada_invoice <> CAST(:ID_NOTA_ENTRADA_INVOICE AS numeric)";

// Total of the note's links without the row being saved, whose new amount the caller has to add.
// With link 1 at 100 and link 2 at 50, saving link 2 gives 100. COALESCE turns the null sum of no
// rows into 0. As above, a null :ID would exclude every row and also give 0.
const char SomaInvoicesNota_SQL[] =
    "SELECT COALESCE(SUM(valor), 0) FROM velmo_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = "
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND id_nota_entrada_invoice <> CAST(:ID AS numeric)";

// Finds the outgoing note of each bulletin in two ways: through the sales order and, for options
// 'C' and 'N', through the outgoing note recorded on the bulletin. UNION without ALL merges a
// bulletin that both ways find with the same note. An order with two different note numbers gives
// two lines, and a bulletin with no outgoing note by either way gives none. Operation 'R' is left
// out in both halves, so a change to the filter or the columns has to be made twice. ORDER BY 1
// sorts the combined result.
const char Q_BO_SQL[] =
    "SELECT b.id_boletim_ocorrencia_dev, b.data, b.sequencial_pedido, "
    "CAST(CASE WHEN b.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END AS varchar(3)) AS desc_recepcao_fisica, ns.nota_saida AS nf, "
    "CAST(CASE WHEN b.operacao = 'I' THEN 'Integral' ELSE 'Parcial' END AS varchar(8)) AS tipo_devolucao "
    "FROM velmo_ven.boletim_ocorrencia_dev b JOIN velmo_mat.nota_saida ns ON ns.sequencial_pedido = b.sequencial_pedido "
    "WHERE b.operacao <> 'R' AND b.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "UNION "
    "SELECT b.id_boletim_ocorrencia_dev, b.data, b.sequencial_pedido, "
    "CAST(CASE WHEN b.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END AS varchar(3)), ns.nota_saida, "
    "CAST(CASE WHEN b.operacao = 'I' THEN 'Integral' ELSE 'Parcial' END AS varchar(8)) "
    "FROM velmo_ven.boletim_ocorrencia_dev b JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = b.sequencial_nota_saida "
    "WHERE b.opcao_devolucao IN ('C', 'N') AND b.operacao <> 'R' "
    "AND b.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) ORDER BY 1";

// The bulletin's items (none for a bulletin left out of returns).
const char Q_ItemPedidoBO_SQL[] =
    "SELECT b.codigo_cliente, count(i.id_boletim_ocorrencia_dev_item) AS itens FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_ven.boletim_ocorrencia_dev_item i ON i.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "WHERE b.id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric) AND b.operacao <> 'R' GROUP BY b.codigo_cliente";

// Weight for items sold by the kilo (or without a unit), quantity otherwise; rounded per product line.
const char ValorBoletim_SQL[] =
    "SELECT ns.sequencial_nota_saida, b.sequencial_pedido, b.codigo_cliente, SUM(g.valor) AS valor "
    "FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN (SELECT i.id_boletim_ocorrencia_dev, ROUND(SUM(CASE WHEN COALESCE(i.codigo_unidade_medida, 'KG') IN ('KG', '') THEN i.peso "
    "ELSE i.quantidade END) * i.valor_unitario, 2) AS valor FROM velmo_ven.boletim_ocorrencia_dev_item i "
    "WHERE i.id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric) "
    "GROUP BY i.id_boletim_ocorrencia_dev, i.sequencial_produto, i.valor_unitario, i.codigo_unidade_medida) g "
    "ON g.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.sequencial_pedido = b.sequencial_pedido AND ns.codigo_cliente = b.codigo_cliente "
    "WHERE b.id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric) "
    "GROUP BY ns.sequencial_nota_saida, b.sequencial_pedido, b.codigo_cliente ORDER BY 1 LIMIT 1";

// Free bulletins of the note's customer or of its head office.
const char PesquisaBoletimLivre_SQL[] =
    "SELECT b.id_boletim_ocorrencia_dev \"Número\", b.data \"Data\", b.sequencial_pedido \"Pedido\", "
    "CAST(CASE WHEN b.gera_recepcao_fisica = 1 THEN 'Sim' ELSE 'Não' END AS varchar(3)) \"Efetuar Devolução Física\", "
    "c.codigo_cliente \"Código\", c.razao_social \"Cliente\" "
    "FROM velmo_ven.boletim_ocorrencia_dev b JOIN velmo_fin.cliente c ON c.codigo_cliente = b.codigo_cliente "
    "WHERE b.nota_entrada = 0 AND b.sequencial_nota_entrada IS NULL AND b.operacao <> 'R' "
    "AND b.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND (b.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) OR c.cgc_matriz = CAST(:CGC_CLIENTE AS varchar)) ORDER BY 1";

// Only a bulletin still free is taken: two stations linking it at once, one wins.
const char VinculaBoletim_SQL[] =
    "UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "nota_entrada = CASE WHEN CAST(:ATUALIZA AS integer) = 1 THEN 1 ELSE nota_entrada END "
    "WHERE id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric) AND sequencial_nota_entrada IS NULL "
    "AND operacao <> 'R'";

// Takes back a link made by VinculaBoletim, but only while the bulletin still belongs to this
// note, so a link that another note holds is left alone. :ATUALIZA should have the value used when
// linking: if linking set nota_entrada to 1 and this runs with 0, the flag stays at 1 and
// PesquisaBoletimLivre, which asks for 0, no longer offers the bulletin.
const char DesvinculaBoletimFalha_SQL[] =
    "UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, "
    "nota_entrada = CASE WHEN CAST(:ATUALIZA AS integer) = 1 THEN 0 ELSE nota_entrada END "
    "WHERE id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric) AND operacao <> 'R' "
    "AND sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// Frees the bulletin by its id alone, whichever note holds it and whatever its operation; the
// caller must already know that the link is its own. The flag goes back to 0 only when :ATUALIZA
// is 1.
const char DesvinculaBoletim_SQL[] =
    "UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, "
    "nota_entrada = CASE WHEN CAST(:ATUALIZA AS integer) = 1 THEN 0 ELSE nota_entrada END "
    "WHERE id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric)";

// Puts a link back, the reverse of DesvinculaBoletim. It does not ask for the bulletin to be free
// as VinculaBoletim does, so it replaces any note number found there, and a row count of 1 says
// only that the bulletin exists.
const char RevinculaBoletim_SQL[] =
    "UPDATE velmo_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "nota_entrada = CASE WHEN CAST(:ATUALIZA AS integer) = 1 THEN 1 ELSE nota_entrada END "
    "WHERE id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric)";

// Counts the note's bulletins whose sales order is charged by a kind of type 'CT'; 0 means none.
// The inner joins leave out a bulletin without a sales order and an order without a charge kind.
const char PossuiBOPedidoCartao_SQL[] =
    "SELECT count(*) FROM velmo_ven.boletim_ocorrencia_dev b JOIN velmo_ven.pedido p ON p.sequencial_pedido = b.sequencial_pedido "
    "JOIN velmo_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca "
    "WHERE b.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND e.tipo = 'CT'";

// Closed settlements of the representative who is the note's supplier, from the day the commission
// closing started; one another note holds is left out.
const char PesquisaComissaoFechada_SQL[] =
    "SELECT c.codigo_representante \"Código Representante\", r.nome_fantasia \"Nome Fantasia\", c.valor \"Valor\", "
    "c.id_conta_corrente_agente \"Código Fechamento Comissão\" "
    "FROM velmo_fin.conta_corrente_agente c JOIN velmo_fin.representante r ON r.codigo_representante = c.codigo_representante "
    "JOIN velmo_mat.fornecedor f ON f.id_entidade = r.id_entidade "
    "WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "AND c.data_criacao >= (SELECT date_trunc('day', inicio_fechamento_comissao) FROM velmo.config_velmo LIMIT 1) "
    "AND c.id_historico_calculo_comissao IS NOT NULL AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n "
    "WHERE n.id_conta_corrente_agente = c.id_conta_corrente_agente "
    "AND n.sequencial_nota_entrada <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) ORDER BY 4";

// The same conditions on one settlement, with the supplier its representative is.
const char ComissaoFechada_SQL[] =
    "SELECT c.id_conta_corrente_agente \"Código Fechamento Comissão\", c.codigo_representante \"Código Representante\", "
    "r.nome_fantasia \"Nome Fantasia\", f.codigo_fornecedor "
    "FROM velmo_fin.conta_corrente_agente c JOIN velmo_fin.representante r ON r.codigo_representante = c.codigo_representante "
    "JOIN velmo_mat.fornecedor f ON f.id_entidade = r.id_entidade "
    "WHERE c.id_conta_corrente_agente = CAST(:ID_CONTA_CORRENTE_AGENTE AS numeric) "
    "AND c.data_criacao >= (SELECT date_trunc('day', inicio_fechamento_comissao) FROM velmo.config_velmo LIMIT 1) "
    "AND c.id_historico_calculo_comissao IS NOT NULL AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n "
    "WHERE n.id_conta_corrente_agente = c.id_conta_corrente_agente "
    "AND n.sequencial_nota_entrada <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "
    "ORDER BY (f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) DESC LIMIT 1";

// Every statement above has its line here under the one group name; a new statement needs one too.
VELMO_SQL_CATALOG(VinculosNotaEntrada, Q_HistoricoEquip_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Upd_HistoricoEquip_Insert_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Upd_HistoricoEquip_Modify_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Upd_HistoricoEquip_Delete_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, BemDaNota_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, BemRateadoNaNota_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, PesquisaBemNota_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Q_NotaEntradaInvoice_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Upd_NotaEntradaInvoice_Insert_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Upd_NotaEntradaInvoice_Modify_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Upd_NotaEntradaInvoice_Delete_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Q_Invoice_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, PesquisaInvoice_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, InvoiceJaRelacionada_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, SomaInvoicesNota_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Q_BO_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, Q_ItemPedidoBO_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, ValorBoletim_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, PesquisaBoletimLivre_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, VinculaBoletim_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, DesvinculaBoletimFalha_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, DesvinculaBoletim_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, RevinculaBoletim_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, PossuiBOPedidoCartao_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, PesquisaComissaoFechada_SQL);
VELMO_SQL_CATALOG(VinculosNotaEntrada, ComissaoFechada_SQL);

}  // namespace purchase
