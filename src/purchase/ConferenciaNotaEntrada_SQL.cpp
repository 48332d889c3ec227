/*
 * Supplies the conference of a purchase note: its comparison with the physical reception by
 * product and by component, its open and resolved divergences, the test for composed items, the
 * NF-e status and the payables for the payment protocol. Each statement is keyed by the note's
 * sequential number, but the parameter's name differs between them (:p_sequencial_nota_entrada,
 * :p_sequencial_nota, :sequencial_nota_entrada), so the binding must follow each text. The two
 * reception queries take their figures from database functions, and the two divergence queries
 * divide the console's occurrences by whether situacao is 'R'.
 */
#include "purchase/ConferenciaNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The note against its physical reception, product by product, under the names of the
// reception grid's columns.
const char Q_DivergenciaRecepcaoFisica_SQL[] =
    "SELECT d.codigo_material, d.sequencial_produto, d.unidade, "
    "CAST(substr(d.codigo_material || ' - ' || COALESCE(m.descricao, ''), 1, 255) AS varchar(255)) AS nome_material, "
    "lpad(replace(to_char(COALESCE(d.tolerancia, 0), '990.00'), '.', ',') || '%', 9) AS tolerancia, "
    "d.qtde_nota AS quantidade_nota, d.peso_nota, d.qtde_recepcao AS quantidade_recepcao, d.peso_recepcao, "
    "d.qtde_refaturamento AS quantidade_refaturamento, d.peso_refaturamento, "
    "d.ajuste_entrada_pc AS quantidade_ajuste_entrada, d.ajuste_entrada AS peso_ajuste_entrada, "
    "d.ajuste_saida_pc AS quantidade_ajuste_saida, d.ajuste_saida AS peso_ajuste_saida, "
    "d.quantidade_saida AS quantidade_nf_saida, d.peso_saida AS peso_nf_saida, "
    "d.qtde_nf_complemento AS quantidade_complemento, d.peso_nf_complemento AS peso_complemento, "
    "d.qtde_nf_devolucao AS quantidade_devolucao, d.peso_nf_devolucao AS peso_devolucao, "
    "d.diferenca_qtde AS quantidade_diferenca, d.diferenca_peso AS peso_diferenca, d.desconsiderar "
    "FROM velmo_mat.pkg_nota_entrada__ppl_divergencia_nota(CAST(:p_sequencial_nota_entrada AS numeric)) d "
    "LEFT JOIN velmo_mat.material m ON m.codigo_material = d.codigo_material "
    "ORDER BY d.codigo_material";

// The components of the note's composed products as received, re-billed, complemented, returned
// and adjusted, under the composed product's material (the highest one when a component belongs
// to several); with the divergence console, the unnamed lines of its physical conferences.
const char Q_DivergenciaRecepcaoFisicaDet_SQL[] =
    "SELECT c.produto, c.produto AS nome_material, c.descricao_produto, c.unidade, c.codigo_material_pai, c.codigo_material, "
    "c.peso_nota, c.qtde_nota, c.peso_recepcao, c.qtde_recepcao, c.qtde_recepcao AS quantidade, c.peso_recepcao AS peso, "
    "c.peso_refaturamento, c.qtde_refaturamento, c.peso_complemento, c.qtde_complemento, c.peso_devolucao, c.qtde_devolucao, "
    "c.qtde_ajuste_entrada, c.qtde_ajuste_saida "
    "FROM velmo_mat.pkg_nota_entrada__ppl_divergencia_componentes(CAST(:p_sequencial_nota AS numeric)) c "
    "ORDER BY c.codigo_material_pai, c.descricao_produto";

// The divergences the console still holds open.
const char Q_DivergenciaCompra_SQL[] =
    "SELECT d.tipo, d.descricao AS ocorrencia, d.valor_a, d.valor_b, d.id_nota_entrada_divergencia "
    "FROM velmo_mat.nota_entrada_divergencia d "
    "WHERE d.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) "
    "AND EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_ocorr_item i "
    "JOIN velmo_mat.nota_entrada_ocorrencia o ON o.id_nota_entrada_ocorrencia = i.id_nota_entrada_ocorrencia "
    "WHERE i.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia AND o.situacao <> 'R') "
    "ORDER BY d.id_nota_entrada_divergencia";

// What the console resolved for the note's divergences.
const char Q_ItensOcorencias_SQL[] =
    "SELECT o.id_nota_entrada_ocorrencia AS ocorrencia, d.descricao AS divergencia, "
    "CASE oc.tipo_divergencia WHEN 'NO' THEN 'Nota Entrada x Ordem Compra' WHEN 'NF' THEN 'Nota Entrada x Físico' "
    "ELSE oc.tipo_divergencia END AS tipo_divergencia, "
    "CASE i.situacao WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação' WHEN 'A' THEN 'Aprovada' "
    "WHEN 'R' THEN 'Reprovada' ELSE i.situacao END AS situacao, "
    "oc.descricao AS ocorrencia_compra, oc.tipo_operacao, o.observacao "
    "FROM velmo_mat.nota_entrada_ocorr_item i "
    "JOIN velmo_mat.nota_entrada_ocorrencia o ON o.id_nota_entrada_ocorrencia = i.id_nota_entrada_ocorrencia "
    "JOIN velmo_mat.nota_entrada_divergencia d ON d.id_nota_entrada_divergencia = i.id_nota_entrada_divergencia "
    "LEFT JOIN velmo_mat.ocorrencias_compras oc ON oc.id_ocorrencia_compra = o.id_ocorrencia_compra "
    "WHERE d.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND o.situacao = 'R' "
    "ORDER BY o.id_nota_entrada_ocorrencia, i.id_nota_entrada_ocorr_item";

// Answers by the presence of a row: one row with 1 when an item's product is composed, none
// otherwise. The first branch takes products flagged with romaneio_composicao = 1; the second
// takes those with the flag 0 or null that have at least one row in composicao. Items whose
// material has no product drop out in the inner join. LIMIT 1 applies to the whole union, so a
// note with five composed items still gives one row.
const char ExistemItensCompostos_SQL[] =
    "SELECT 1 FROM velmo_mat.item_entrada i JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material "
    "JOIN velmo_ven.produto p ON p.codigo_material = m.codigo_material "
    "WHERE i.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND p.romaneio_composicao = 1 "
    "UNION ALL "
    "SELECT 1 FROM velmo_mat.item_entrada i JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material "
    "JOIN velmo_ven.produto p ON p.codigo_material = m.codigo_material "
    "WHERE i.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND COALESCE(p.romaneio_composicao, 0) = 0 "
    "AND EXISTS (SELECT 1 FROM velmo_ven.composicao c WHERE c.sequencial_produto = p.sequencial_produto) "
    "LIMIT 1";

// The inner join goes through id_nota_fiscal, so a purchase note linked to no fiscal note gives no
// row at all, which is different from a row with a null status.
const char RetornaSituacaoNfe_SQL[] =
    "SELECT /*PRG #1754*/ N.SITUACAO FROM velmo_nfe.nota_fiscal n "
    "JOIN velmo_mat.nota_entrada e ON e.id_nota_fiscal = n.id_nota_fiscal "
    "WHERE e.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)";

// The note's payables for the payment protocol: those of the note not among its instalments and
// those its instalments reach; the payee is the title's own, else its supplier.
const char Q_Protocolo_SQL[] =
    "SELECT t.id_titulo_pagar, t.sequencial_especie_titulo, t.numero_titulo AS titulo, t.data_vencimento, t.data_emissao, "
    "t.codigo_empresa, t.codigo_empresa_local, t.codigo_banco, t.numero_titulo_banco, velmo.formata_cnpj(f.cgc) AS cnpj_fornecedor, "
    "f.codigo_fornecedor, f.razao_social, f.nome_fantasia, n.especie, n.nota_entrada, n.data_entrada, "
    "n.id_categoria_nota_entrada, t.valor AS valor_titulo, n.valor_total AS valor_nota, t.observacao, "
    "fv.nome_vendedor AS nome_vendedor_fav, "
    "CASE WHEN COALESCE(fv.codigo_banco, 0) = 0 THEN NULL ELSE fv.codigo_banco || ' - ' || COALESCE(b.nome, '') END AS banco_fav, "
    "fv.codigo_agencia AS codigo_agencia_fav, fv.digito_agencia AS digito_agencia_fav, "
    "fv.conta_corrente_fornecedor AS conta_corrente_fornecedor_fav, fv.digito_conta_corrente AS digito_conta_corrente_fav "
    "FROM velmo_fin.v_titulo_pagar t "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "LEFT JOIN velmo_mat.fornecedor fv ON fv.codigo_fornecedor = COALESCE(t.codigo_favorecido, t.codigo_fornecedor) "
    "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = fv.codigo_banco "
    "WHERE COALESCE(t.origem, '') <> 'A' "
    "AND ((t.sequencial_nota_entrada = n.sequencial_nota_entrada AND NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v "
    "WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada AND v.sequencial_titulo_pagar = t.id_titulo_pagar)) "
    "OR t.id_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM velmo_mat.vencimentos_nota v "
    "WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))) "
    "ORDER BY t.data_vencimento, t.id_titulo_pagar";

// The tolerance leaves as right-aligned text of nine characters, not as a number: 2.5 becomes "
// 2,50%" and null becomes "    0,00%". The function's adjustment columns ending in _pc are paired
// with the quantities and those without it with the weights; swapping them would mix units in the
// grid. The LEFT JOIN keeps a line whose material is not registered.
VELMO_SQL_CATALOG(ConferenciaNotaEntrada, Q_DivergenciaRecepcaoFisica_SQL);
// The received figures and the product's name each go out under two aliases, so renaming one of
// them does not free the other. Ordering by the parent material first keeps the components of one
// composed product together.
VELMO_SQL_CATALOG(ConferenciaNotaEntrada, Q_DivergenciaRecepcaoFisicaDet_SQL);
// EXISTS lists a divergence once however many occurrences it has, and leaves out one that no
// occurrence item refers to. A divergence with one occurrence in 'R' and another in a different
// state appears both here and in Q_ItensOcorencias.
VELMO_SQL_CATALOG(ConferenciaNotaEntrada, Q_DivergenciaCompra_SQL);
// Gives one row per occurrence item, so a divergence may repeat. The filter tests the occurrence's
// situacao, while the situacao shown is the item's own. A code outside the CASE lists is shown as
// it is stored.
VELMO_SQL_CATALOG(ConferenciaNotaEntrada, Q_ItensOcorencias_SQL);
VELMO_SQL_CATALOG(ConferenciaNotaEntrada, ExistemItensCompostos_SQL);
VELMO_SQL_CATALOG(ConferenciaNotaEntrada, RetornaSituacaoNfe_SQL);
// COALESCE on origem keeps titles whose origin is null, which a plain <> 'A' would drop. NOT
// EXISTS makes the two routes to a title exclusive; the second also reaches an instalment's title
// that does not carry the note's number itself. A bank code of 0 or null leaves banco_fav null.
VELMO_SQL_CATALOG(ConferenciaNotaEntrada, Q_Protocolo_SQL);

}  // namespace purchase
