#pragma once
// The texts of the e-document panels that the dialogs of the invoiced notes rely on; other
// screens copy Q_NotaFiscal and Q_ItemNota with their parameters.
namespace edoc {

// The in-process panel's selection (NF-e under key 1 of the selection table): what every action
// reads of each note, and the working columns of the cancellation dialog.
inline constexpr char Q_NFeSelecionada_Nativo_SQL[] =
    "/*9038*/ SELECT nf.serie, nf.especie, nf.numero_documento, nf.situacao, nf.chave_acesso, nf.id_nota_fiscal, "
    "velmo_nfe.descricao_situacao(nf.situacao) AS situacao_nota, velmo_nfe.descricao_forma_emissao(nf.forma_emissao) AS modo, "
    "nf.nome_dest, COALESCE(nf.sequencial_nota, ns.sequencial_nota_saida) AS sequencial_nota, nf.tipo_documento, nf.forma_emissao, "
    "e.razao_social AS nome_empresa, ci.descricao || '-' || e.uf AS cidade, nf.codigo_empresa, "
    "COALESCE(pv.nfe_tarja_cancelada, 0) AS nfe_tarja_cancelada, pv.imprime_documento_pdf, "
    "velmo_nfe.pkg_nota_fiscal__linha_digitavel_nota(COALESCE(nf.sequencial_nota, ns.sequencial_nota_saida)) AS linha_digitavel, "
    "p.reentrega, ns.sequencial_pedido, "
    "(SELECT count(DISTINCT ip.sequencial_pedido) FROM velmo_ven.item_pedido ip "
    "  WHERE ip.sequencial_pedido = ns.sequencial_pedido AND ip.modo_embarque = 'L') AS qtd_itens_leitor, "
    "nf.arquivo_nfe, nf.arquivo_tx2, nf.numero_recibo, "
    "COALESCE(nf.id_entidade_dest, (SELECT cl.id_entidade FROM velmo_fin.cliente cl WHERE cl.codigo_cliente = ns.codigo_cliente)) "
    "AS id_entidade_dest, "
    "CAST(0 AS numeric) AS cte_importado_terceiro, CAST(NULL AS numeric) AS id_recepcao_produto, "
    "CAST(NULL AS numeric) AS sequencial_pedido_destino, CAST(0 AS numeric) AS finalizada_tranferencia_pedido, "
    "CAST(0 AS numeric) AS botao_tranferencia_pedido "
    "FROM velmo_nfe.nota_fiscal nf JOIN velmo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "LEFT JOIN velmo_ven.parametros pv ON pv.codigo_empresa = nf.codigo_empresa "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "ORDER BY nf.data_criacao, nf.serie, nf.especie, nf.numero_documento";

// The company's sales parameters.
inline constexpr char Q_Parametros_Edoc_SQL[] =
    "SELECT * FROM velmo_ven.parametros WHERE codigo_empresa = :codigo_empresa";

// The document-server panel: one NF-e and its items.
inline constexpr char Q_NotaFiscal_SQL[] = "SELECT * FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal";
inline constexpr char Q_ItemNota_SQL[] =
    "SELECT i.* FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n "
    "ON n.sequencial_nota_saida = i.sequencial_nota_saida WHERE n.id_nota_fiscal = :id_nota_fiscal "
    "ORDER BY i.id_item_saida_produto";

// The document-server panel's selection with the issuing company's city and name, and the
// working columns of the cancellation dialog.
inline constexpr char Q_NFeSelecionada_Servidor_SQL[] =
    "SELECT nf.*, e.razao_social AS nome_empresa, ci.descricao || ' - ' || ci.uf AS cidade, "
    "ns.sequencial_pedido, "
    "(SELECT count(DISTINCT ip.sequencial_pedido) FROM velmo_ven.item_pedido ip "
    "  WHERE ip.sequencial_pedido = ns.sequencial_pedido AND ip.modo_embarque = 'L') AS qtd_itens_leitor, "
    "CAST(NULL AS numeric) AS id_recepcao_produto, CAST(NULL AS numeric) AS sequencial_pedido_destino, "
    "CAST(0 AS numeric) AS finalizada_tranferencia_pedido, CAST(0 AS numeric) AS botao_tranferencia_pedido, "
    "COALESCE(pv.nfe_tarja_cancelada, 0) AS nfe_tarja_cancelada, COALESCE(pv.imprime_documento_pdf, 0) AS imprime_documento_pdf "
    "FROM velmo_nfe.nota_fiscal nf JOIN velmo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "LEFT JOIN velmo_ven.parametros pv ON pv.codigo_empresa = nf.codigo_empresa "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "ORDER BY nf.numero_documento";

// ---- the document-server panel's own statements --------------------------------------------

// The notes of a cattle order's settlements, entry notes ('E') first: the settlement's producer's
// and own entry notes, its return outgoing note, the outgoing notes cancelled in it, its return
// entry note, the complementary notes of its producer's notes and the entry notes cancelled in
// it; a settlement counts once closed, or for a note already authorised, cancelled or denied.
inline constexpr char Q_OrdemCompra_Servidor_SQL[] =
    "SELECT CAST(CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS numeric) AS sel, d.tipo, "
    "COALESCE(md.codigo, '55') AS modelo, nf.especie, nf.serie, nf.numero_documento, "
    "substr(velmo_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota, "
    "substr(velmo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo, d.categoria, nf.id_entidade_dest, nf.nome_dest, "
    "nf.data_emissao, d.data_saida_entrada, d.valor_total, "
    "concat_ws(' ', nf.usuario_criacao, to_char(nf.data_criacao, 'dd/mm/yyyy HH24:MI')) AS criacao, nf.id_nota_fiscal, "
    "nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao "
    "FROM (SELECT a.encerrado, ne.id_nota_fiscal, ne.valor_total, ne.data_entrada AS data_saida_entrada, "
    "             CAST(NULL AS varchar) AS categoria, 'E' AS tipo "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto "
    "        JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado AND an.tipo_nota IN ('F', 'P') "
    "      UNION "
    "      SELECT a.encerrado, ns.id_nota_fiscal, ns.valor_total, ns.data_saida, CAST(NULL AS varchar), 'S' "
    "        FROM velmo_pec.acerto a JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = a.seq_nota_saida_devolucao "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, ns.id_nota_fiscal, ns.valor_total, ns.data_saida, CAST(NULL AS varchar), 'S' "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_cancelada c ON c.id_acerto = a.id_acerto "
    "        JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = c.sequencial_nota_saida "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, ne.id_nota_fiscal, ne.valor_total, ne.data_entrada, CAST(NULL AS varchar), 'E' "
    "        FROM velmo_pec.acerto a JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = a.seq_nota_entrada_devolucao "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, nc.id_nota_fiscal, nc.valor_total, nc.data_entrada, CAST(NULL AS varchar), 'E' "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto AND an.tipo_nota = 'F' "
    "        JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada "
    "        JOIN velmo_mat.nota_entrada nc ON nc.nota_complemento = ne.nota_entrada AND nc.serie = ne.serie "
    "         AND nc.codigo_fornecedor = ne.codigo_fornecedor AND nc.codigo_empresa = ne.codigo_empresa "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, ne.id_nota_fiscal, ne.valor_total, ne.data_entrada, CAST(NULL AS varchar), 'E' "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_cancelada c ON c.id_acerto = a.id_acerto "
    "        JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = c.sequencial_nota_entrada "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado) d "
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal "
    "LEFT JOIN velmo_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = nf.id_modelo_documento_efd "
    "WHERE d.encerrado = 1 OR nf.situacao IN ('A', 'C', 'G') "
    "ORDER BY d.tipo, nf.id_nota_fiscal";

// The state of a company's billing date ("dd/mm/yyyy").
inline constexpr char SituacaoDataFaturamentoServidor_SQL[] =
    "SELECT situacao FROM velmo_fis.controle_data_faturamento WHERE codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "AND data_faturamento = CAST(CAST(:data AS date) AS timestamp(0))";

// Whole days from the server's today to a date and time ("dd/mm/yyyy hh24:mi:ss").
inline constexpr char DiasAteData_SQL[] =
    "SELECT CAST(CAST(to_timestamp(:data, 'DD/MM/YYYY HH24:MI:SS') AS date) - CAST(velmo.sysdate() AS date) AS integer) AS dias";

// The order has slaughter batches of a day whose inspection reckoning is closed.
inline constexpr char ApuracaoSigSifFechada_SQL[] =
    "SELECT count(*) FROM velmo_pec.lote_abate l JOIN velmo_pcp.sigsif_apuracao_abate s "
    "ON s.data_abate = CAST(l.data AS date) "
    "WHERE l.id_ordem_compra_gado = :id_ordem_compra AND s.fechamento_data IS NOT NULL AND s.situacao <> 'A'";

// The company asks for ICMS payment guides on cattle orders, and the order's guides.
inline constexpr char InformaGuiaRecolhimento_SQL[] =
    "SELECT COALESCE(informar_guia_recolhimento, 0) FROM velmo_pec.parametro_ordem_compra_gado WHERE codigo_empresa = :codigo_empresa";
inline constexpr char GuiasOrdemCompra_SQL[] =
    "SELECT count(numero_guia) FROM velmo_pec.ordem_compra_guia_rec_icms WHERE id_ordem_compra_gado = :id_ordem_compra";

// Some note under selection key 1 has an item whose unit differs from its taxable unit.
inline constexpr char UnidadeTributadaDiferente_SQL[] =
    "SELECT COUNT(*) FROM velmo_nfe.item_nota i WHERE i.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "AND i.unidade_tributavel IS NOT NULL AND i.unidade_tributavel <> COALESCE(i.unidade_medida, '')";

}  // namespace edoc
