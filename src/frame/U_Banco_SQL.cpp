/*
 * Supplies the SQL for one bank's record: its slip approval, its financial products, its statement
 * texts and the history codes those texts point to. A tab reads its rows with a Q_ text by
 * :CODIGO_BANCO and writes them back one at a time with the matching UPD_ texts. In the writes, a
 * plain parameter carries the new value of a column and an :OLD_ parameter the key the row was
 * read with. The history code texts are used through the lookup registers of U_Cadastros, which
 * depend on their column names and column order.
 */
#include "frame/U_Banco_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace velmo {

// The first half finds the bank's accounts that have an approval row of their own, the second its
// accounts that an approved account names as correspondent, whichever bank that approved account
// is in. Say account 20 of bank 2 is approved and its seq_conta_correspondente is 10, an account
// of bank 1: bank 1 then yields 10 and bank 2 yields 20. UNION drops repeats, so an account that
// qualifies both ways comes once. No row means that the bank has neither.
const char BancoPossuiHomologacao_SQL[] =
    "SELECT hb.sequencial_conta_corrente\n"
    "FROM velmo_fin.homologacao_boleto hb\n"
    "JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = hb.sequencial_conta_corrente\n"
    "JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
    "WHERE ag.codigo_banco = :CODIGO_BANCO\n"
    "UNION\n"
    "SELECT cc.sequencial_conta_corrente\n"
    "FROM velmo_fin.conta_corrente cc\n"
    "JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
    "WHERE ag.codigo_banco = :CODIGO_BANCO\n"
    "  AND cc.sequencial_conta_corrente IN (SELECT c2.seq_conta_correspondente\n"
    "                                       FROM velmo_fin.conta_corrente c2\n"
    "                                       JOIN velmo_fin.homologacao_boleto h2\n"
    "                                         ON h2.sequencial_conta_corrente = c2.sequencial_conta_corrente\n"
    "                                      WHERE c2.seq_conta_correspondente IS NOT NULL)";

// The link's own key is selected along with the product because the delete below finds the row by
// it.
const char Q_ProdutoFinanceiro_SQL[] =
    "SELECT bpf.id_banco_produto_financeiro, bpf.id_produto_financeiro, bpf.codigo_banco, pf.descricao\n"
    "FROM velmo_fin.banco_produto_financeiro bpf\n"
    "JOIN velmo_fin.produto_financeiro pf ON pf.id_produto_financeiro = bpf.id_produto_financeiro\n"
    "WHERE bpf.codigo_banco = :CODIGO_BANCO\n"
    "ORDER BY bpf.id_produto_financeiro";
// The key comes from the caller as a parameter; the statement neither generates it nor returns it.
const char UPD_ProdutoFinanceiro_Insert_SQL[] =
    "INSERT INTO velmo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) "
    "VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)";
const char UPD_ProdutoFinanceiro_Delete_SQL[] =
    "DELETE FROM velmo_fin.banco_produto_financeiro WHERE id_banco_produto_financeiro = :OLD_ID_BANCO_PRODUTO_FINANCEIRO";
// Only links already written to the table count. With products 1, 2 and 3 and a saved link to 2,
// the list shows 1 and 3; a bank without links gets every product.
const char PesquisaProdutoFinanceiro_SQL[] =
    "SELECT pf.id_produto_financeiro \"Código\", pf.descricao \"Descrição\"\n"
    "FROM velmo_fin.produto_financeiro pf\n"
    "WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.banco_produto_financeiro bpf\n"
    "                   WHERE bpf.id_produto_financeiro = pf.id_produto_financeiro\n"
    "                     AND bpf.codigo_banco = :CODIGO_BANCO)";

// The history table is joined twice, once for each code. Both are left joins, so a text with only
// one code filled, or none, stays in the list with a null description; inner joins would hide it.
const char Q_HistConcBanco_SQL[] =
    "/*PRG# 3467*/ SELECT hce.id_histor_conciliacao_extrato, hce.codigo_banco, hce.historico_correspondente,\n"
    "       hce.codigo_historico_bancario, hce.codigo_historico_bancario_deb, hce.atualiza_extrato,\n"
    "       hce.forma_busca_hist_bancario, hc.descricao desc_hist_cre, hd.descricao desc_hist_deb\n"
    "FROM velmo_fin.historico_conciliacao_extrato hce\n"
    "LEFT JOIN velmo_fin.historico_bancario hc ON hc.codigo_historico_bancario = hce.codigo_historico_bancario\n"
    "LEFT JOIN velmo_fin.historico_bancario hd ON hd.codigo_historico_bancario = hce.codigo_historico_bancario_deb\n"
    "WHERE hce.codigo_banco = :CODIGO_BANCO\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY hce.historico_correspondente";
// Writes the columns of the table itself; desc_hist_cre and desc_hist_deb come from the joins and
// are for display.
const char UPD_HistConcBanco_Insert_SQL[] =
    "INSERT INTO velmo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, "
    "historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato, "
    "forma_busca_hist_bancario) VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, "
    ":CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)";
// The key is among the columns set, so the row has to be found by its former value: to change key
// 7 to 9, :ID_HISTOR_CONCILIACAO_EXTRATO is 9 and :OLD_ID_HISTOR_CONCILIACAO_EXTRATO is 7.
const char UPD_HistConcBanco_Modify_SQL[] =
    "UPDATE velmo_fin.historico_conciliacao_extrato SET id_histor_conciliacao_extrato = :ID_HISTOR_CONCILIACAO_EXTRATO, "
    "codigo_banco = :CODIGO_BANCO, historico_correspondente = :HISTORICO_CORRESPONDENTE, "
    "codigo_historico_bancario = :CODIGO_HISTORICO_BANCARIO, codigo_historico_bancario_deb = :CODIGO_HISTORICO_BANCARIO_DEB, "
    "atualiza_extrato = :ATUALIZA_EXTRATO, forma_busca_hist_bancario = :FORMA_BUSCA_HIST_BANCARIO "
    "WHERE id_histor_conciliacao_extrato = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO";
const char UPD_HistConcBanco_Delete_SQL[] =
    "DELETE FROM velmo_fin.historico_conciliacao_extrato WHERE id_histor_conciliacao_extrato = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO";

// The left join and the CASE let the caller tell two refusals apart. An unknown code gives no row,
// while a code of another kind, or of no kind, gives its description with ATIVO 0. A code whose
// kind is 'D' is therefore found but inactive here, and active in the debit text below.
const char HistoricoCreditoDescricao_SQL[] =
    "SELECT h.descricao DESCRICAO, CASE WHEN e.tipo = 'C' THEN 1 ELSE 0 END ATIVO\n"
    "FROM velmo_fin.historico_bancario h\n"
    "LEFT JOIN velmo_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento\n"
    "WHERE h.codigo_historico_bancario = :CODIGO";
const char HistoricoDebitoDescricao_SQL[] =
    "SELECT h.descricao DESCRICAO, CASE WHEN e.tipo = 'D' THEN 1 ELSE 0 END ATIVO\n"
    "FROM velmo_fin.historico_bancario h\n"
    "LEFT JOIN velmo_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento\n"
    "WHERE h.codigo_historico_bancario = :CODIGO";
// Unlike the description text, this one joins the kind strictly, so codes without a kind are not
// offered. The code must stay the second column, since the register in U_Cadastros takes its
// result from column 2.
const char HistoricoCreditoPesquisa_SQL[] =
    "SELECT h.descricao \"Descrição\", h.codigo_historico_bancario \"Código\"\n"
    "FROM velmo_fin.historico_bancario h\n"
    "JOIN velmo_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento\n"
    "WHERE e.tipo = 'C' AND h.descricao LIKE :WordSearch\n"
    "ORDER BY h.descricao";
// The column order is bound to the register here too: description first, code second.
const char HistoricoDebitoPesquisa_SQL[] =
    "SELECT h.descricao \"Descrição\", h.codigo_historico_bancario \"Código\"\n"
    "FROM velmo_fin.historico_bancario h\n"
    "JOIN velmo_fin.especie_movimento e ON e.codigo_especie_movimento = h.codigo_especie_movimento\n"
    "WHERE e.tipo = 'D' AND h.descricao LIKE :WordSearch\n"
    "ORDER BY h.descricao";

// Reads no table: the two choices are constants, and the code is itself the number of digits.
const char Q_AnoQuantidadeCasas_SQL[] =
    "SELECT 4 codigo, '4 - AAAA' descricao UNION ALL SELECT 2 codigo, '2 - AA' descricao";

VELMO_SQL_CATALOG(Banco, BancoPossuiHomologacao_SQL);
VELMO_SQL_CATALOG(Banco, Q_ProdutoFinanceiro_SQL);
VELMO_SQL_CATALOG(Banco, UPD_ProdutoFinanceiro_Insert_SQL);
VELMO_SQL_CATALOG(Banco, UPD_ProdutoFinanceiro_Delete_SQL);
VELMO_SQL_CATALOG(Banco, PesquisaProdutoFinanceiro_SQL);
VELMO_SQL_CATALOG(Banco, Q_HistConcBanco_SQL);
VELMO_SQL_CATALOG(Banco, UPD_HistConcBanco_Insert_SQL);
VELMO_SQL_CATALOG(Banco, UPD_HistConcBanco_Modify_SQL);
VELMO_SQL_CATALOG(Banco, UPD_HistConcBanco_Delete_SQL);
VELMO_SQL_CATALOG(Banco, HistoricoCreditoDescricao_SQL);
VELMO_SQL_CATALOG(Banco, HistoricoDebitoDescricao_SQL);
VELMO_SQL_CATALOG(Banco, HistoricoCreditoPesquisa_SQL);
VELMO_SQL_CATALOG(Banco, HistoricoDebitoPesquisa_SQL);
VELMO_SQL_CATALOG(Banco, Q_AnoQuantidadeCasas_SQL);

}  // namespace velmo
