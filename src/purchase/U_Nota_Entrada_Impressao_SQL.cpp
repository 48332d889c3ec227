/*
 * Holds the statements for two printed documents, the single-note report and the receipt of a
 * purchase note. They share one parameter, SEQUENCIAL_NOTA, so a caller can bind the same key to
 * each. The header statements use left joins and still return the note when its company or
 * supplier is not found, whereas the smaller receipt statements may return no row.
 */
#include "purchase/U_Nota_Entrada_Impressao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The note's header and its items.
const char Q_NotaUnica_SQL[] =
    "SELECT n.sequencial_nota_entrada, n.nota_entrada, n.serie, n.especie, n.data_emissao, n.data_entrada, n.valor_total, "
    "n.total_produtos, '(' || lpad(CAST(n.codigo_empresa AS varchar), 2, '0') || ') ' || e.razao_social AS empresa, "
    "CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END AS nome_fornecedor, "
    "COALESCE(f.cgc, c.cgc) AS cgc_fornecedor, n.chave_acesso "
    "FROM velmo_mat.nota_entrada n "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric)";

// An item whose material is not registered stays in the list with a NULL description, thanks to
// the left join.
const char Q_ItensNotaUnica_SQL[] =
    "SELECT i.sequencial_item_entrada, i.codigo_material, m.descricao, i.quantidade, i.valor_unitario, i.valor_total "
    "FROM velmo_mat.item_entrada i LEFT JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material WHERE i.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) "
    "ORDER BY i.sequencial_item_entrada";

// Name and tax number switch to the customer together, both when f.cgc is NULL. Company 3 is shown
// as "(03) name"; if the company row is missing, || with a NULL makes the whole label NULL.
VELMO_SQL_CATALOG(NotaEntradaUnica, Q_NotaUnica_SQL);
VELMO_SQL_CATALOG(NotaEntradaUnica, Q_ItensNotaUnica_SQL);

// The note, its company and its supplier (or, for a return, its customer).
const char Q_Recibo_SQL[] =
    "SELECT n.sequencial_nota_entrada, n.nota_entrada, n.serie, n.especie, n.data_emissao, n.data_entrada, n.valor_total, "
    "e.razao_social AS razao_social_empresa, "
    "CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END AS nome_fornecedor, "
    "COALESCE(f.cgc, c.cgc) AS cgc_fornecedor "
    "FROM velmo_mat.nota_entrada n "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric)";

// The purchase orders the note delivered, "number/year".
const char Q_Ordem_Compra_SQL[] =
    "SELECT concat(o.numero_ordem_compra, '/', o.ano_ordem_compra) AS ordem FROM velmo_mat.ordem_compra_entregue o "
    "WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) ORDER BY o.ano_ordem_compra, o.numero_ordem_compra";

// The employee the note was entered for.
const char Q_Executor_SQL[] =
    "SELECT fu.nome FROM velmo_mat.nota_entrada n JOIN velmo_rh.funcionario fu ON fu.codigo_funcionario = n.codigo_funcionario "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric)";

// Who approved the note's payables.
const char Q_Autorizante_SQL[] =
    "SELECT DISTINCT a.usuario FROM velmo_fin.titulo_pagar t "
    "JOIN velmo_fin.titulo_pagar_aprovacao a ON a.sequencial_titulo_pagar = t.id_titulo_pagar AND a.tipo = 'A' "
    "WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA AS numeric) ORDER BY a.usuario";

VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Recibo_SQL);
// Sorted by year before number, so order 120 of one year precedes order 5 of the next. The result
// may have several rows, or none.
VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Ordem_Compra_SQL);
// The inner join returns no row for a note without an employee.
VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Executor_SQL);
// DISTINCT lists a user once even after approving several payables of the note; approval rows of a
// type other than 'A' are ignored.
VELMO_SQL_CATALOG(ReciboNotaEntrada, Q_Autorizante_SQL);

}  // namespace purchase
