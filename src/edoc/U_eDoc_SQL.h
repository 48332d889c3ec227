#pragma once
// The texts of the e-document panels that the dialogs of the invoiced notes rely on; other
// screens copy Q_NotaFiscal and Q_ItemNota with their parameters.
namespace edoc {

// The in-process panel's selection (NF-e under key 1 of the selection table) with the note,
// order and boxes read by reader, and the working columns of the cancellation dialog.
inline constexpr char Q_NFeSelecionada_Nativo_SQL[] =
    "SELECT nf.id_nota_fiscal, nf.situacao, nf.numero_documento, ns.sequencial_nota_saida AS sequencial_nota, "
    "nf.codigo_empresa, ns.sequencial_pedido, "
    "(SELECT count(*) FROM velmo_ven.item_pedido_lote lo JOIN velmo_ven.item_pedido ip "
    "ON ip.sequencial_item_pedido = lo.sequencial_item_pedido WHERE ip.sequencial_pedido = ns.sequencial_pedido) AS qtd_itens_leitor, "
    "CAST(NULL AS numeric) AS id_recepcao_produto, CAST(NULL AS numeric) AS sequencial_pedido_destino, "
    "CAST(0 AS numeric) AS finalizada_tranferencia_pedido, CAST(0 AS numeric) AS botao_tranferencia_pedido "
    "FROM velmo_nfe.nota_fiscal nf LEFT JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "ORDER BY nf.numero_documento";

// The company's sales parameters.
inline constexpr char Q_Parametros_Edoc_SQL[] =
    "SELECT * FROM velmo_ven.parametros WHERE codigo_empresa = :codigo_empresa";

// The document-server panel: one NF-e and its items.
inline constexpr char Q_NotaFiscal_SQL[] = "SELECT * FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal";
inline constexpr char Q_ItemNota_SQL[] =
    "SELECT i.* FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n "
    "ON n.sequencial_nota_saida = i.sequencial_nota_saida WHERE n.id_nota_fiscal = :id_nota_fiscal "
    "ORDER BY i.id_item_saida_produto";

// The document-server panel's selection with the issuing company's city and name.
inline constexpr char Q_NFeSelecionada_Servidor_SQL[] =
    "SELECT nf.*, e.razao_social AS nome_empresa, ci.descricao || ' - ' || ci.uf AS cidade "
    "FROM velmo_nfe.nota_fiscal nf JOIN velmo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "ORDER BY nf.numero_documento";

}  // namespace edoc
