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

// One note for the form layouts: every column of the note, its amounts as text, recipient,
// carrier, driver, load, payment, export data and the layout of its category. The outgoing
// (tipo_documento 1) and incoming (0) halves give what differs; a note's kind picks its half.
inline constexpr char Q_NotaFiscal_SQL[] =
    "SELECT nf.*, CAST(1 AS numeric) AS sel, "
    "CASE WHEN length(dest.num) > 1 THEN substr(dest.num, 1, length(dest.num) - 1) || '-' || right(dest.num, 1) "
    "     ELSE dest.num END AS cnpj_cpf_dest, "
    "dest.municipio AS municipio_dest, dest.endereco AS endereco_dest, d.valor_total, "
    "to_char(d.total_produtos, 'FM999999990D00') AS total_produtos, "
    "to_char(d.base_icms, 'FM999999990D00') AS base_calculo_icms, "
    "to_char(d.valor_icms, 'FM999999990D00') AS valor_icms, "
    "to_char(d.valor_frete, 'FM999999990D00') AS valor_frete, "
    "to_char(d.despesas_acessorias, 'FM999999990D00') AS despesas_acessorias, "
    "to_char(p.valor_seguro, 'FM999999990D00') AS valor_seguro, "
    "to_char(p.frete_base_icms_retencao, 'FM999999990D00') AS transp_base_icms_retencao, "
    "to_char(p.frete_valor_icms_retencao, 'FM999999990D00') AS transp_valor_icms_retencao, "
    "to_char(p.frete_aliquota_icms_retencao, 'FM990D00') AS transp_aliquota_icms_retencao, "
    "to_char(d.peso_bruto, 'FM999990D00') AS peso_bruto, to_char(d.peso_liquido, 'FM999990D00') AS peso_liquido, "
    "e.cgc AS cnpj_emit, d.tipo, "
    "velmo_nfe.descricao_situacao(nf.situacao) AS situacao_nota, velmo_nfe.descricao_forma_emissao(nf.forma_emissao) AS modo, "
    "CASE WHEN nf.numero_protocolo IS NOT NULL THEN nf.numero_protocolo || ' - ' || "
    "     COALESCE(to_char(nf.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS'), '') END AS protocolo, "
    "CASE WHEN nf.numero_protocolo_cancelamento IS NOT NULL THEN nf.numero_protocolo_cancelamento || ' - ' || "
    "     COALESCE(to_char(nf.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS'), '') END AS protocolo_cancelamento, "
    "d.id_layout_nota_fiscal, d.desc_categoria, "
    "cp.descricao AS forma_pagamento, CASE WHEN cp.tipo_condicao = 0 THEN 'CONTADO' ELSE 'CREDITO' END AS condicao_venda, "
    "cp.sequencial_condicao_pagamento, "
    "(SELECT max(pc.dias) FROM velmo_ven.parcela_condicao_pagamento pc "
    "  WHERE pc.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento) AS prazo, "
    "velmo.extenso_espanhol(d.valor_total) || COALESCE(' ' || upper(ix.descricao), '') AS valor_total_extenso, "
    "velmo.extenso_ingles(d.valor_total) || COALESCE(' ' || upper(ix.descricao), '') AS valor_total_extenso_ingles, "
    "d.valor_iva_5, d.valor_iva_10, d.valor_iva_5 + d.valor_iva_10 AS valor_iva, "
    "r.data_saida AS data_saida_romaneio, r.marca_veiculo AS desc_marca_veiculo, "
    "t.razao_social AS razao_social_transp, t.cgc AS cnpj_transp, "
    "COALESCE(mo.nome, r.nome_motorista) AS nome_motorista, COALESCE(me.cpf_cnpj, mo.cpf) AS rg_motorista, "
    "concat_ws(', ', me.endereco, me.numero) AS endereco_motorista, "
    "concat_ws(' - ', concat_ws(', ', e.endereco, e.numero), ce.descricao) AS ponto_partida, "
    "concat_ws(' - ', dest.endereco, dest.municipio) AS ponto_chegada, "
    "concat('EMBARQUE No.: ', d.sequencial_romaneio, ' Pedido: ', p.numero_pedido, ' NF: ', nf.numero_documento) AS rodape, "
    "d.valor_total - COALESCE(ov.valor_adiantamento, 0) AS valor_liquido, "
    "ov.numero_referencia_frigorifico, ov.descricao AS desc_ordem_venda, ov.valor_adiantamento, ov.nome_navio, "
    "ov.codigo_incoterms, inc.descricao AS desc_incoterms, COALESCE(ct.numero_container, r.numero_container) AS numero_container, "
    "inv.numero_invoice, d.observacoes_corpo, "
    "substr(nf.natureza_operacao, 1, 4) AS codigo_natureza_operacao, trim(substr(nf.natureza_operacao, 5)) AS desc_natureza_operacao, "
    "to_char(velmo.sysdate(), 'HH24:MI:SS') AS hora_emissao, "
    "concat_ws(', ', t.endereco, t.numero) AS xender_trans, cte.descricao AS xmun_trans, t.uf AS uf_trans, "
    "t.inscricao_estadual AS ie_trans, t.cgc AS cpf_cnpj_trans, d.entrada, d.saida "
    "FROM (SELECT ns.id_nota_fiscal, CAST(1 AS numeric) AS tipo_documento, CAST('Saída' AS varchar) AS tipo, ns.valor_total, "
    "             ns.total_produtos, ns.valor_frete, ns.despesas_acessorias, ns.peso_bruto, ns.peso_liquido, ns.observacoes_corpo, "
    "             ns.sequencial_romaneio, COALESCE(ns.sequencial_transportadora, pd.sequencial_transportadora) AS seq_transportadora, "
    "             COALESCE(ns.sequencial_condicao_pagamento, pd.sequencial_condicao_pagamento) AS seq_condicao, pd.sequencial_pedido, "
    "             cat.id_layout_nota_fiscal, cat.descricao AS desc_categoria, cl.id_entidade AS entidade_dest, "
    "             cl.cgc AS documento_dest, concat_ws(', ', cl.endereco, cl.numero) AS endereco_dest, cl.codigo_cidade AS cidade_dest, "
    "             CAST(NULL AS varchar) AS entrada, CAST('X' AS varchar) AS saida, it.* "
    "        FROM velmo_mat.nota_saida ns "
    "        LEFT JOIN velmo_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido "
    "        LEFT JOIN velmo_ven.categoria_pedido cat "
    "          ON cat.sequencial_categoria_pedido = COALESCE(ns.sequencial_categoria_pedido, pd.sequencial_categoria_pedido) "
    "        LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente "
    "        CROSS JOIN LATERAL ("
    "          SELECT COALESCE(sum(l.base_icms), 0) AS base_icms, COALESCE(sum(l.valor_icms), 0) AS valor_icms, "
    "                 COALESCE(sum(CASE WHEN l.aliquota_icms = 5 THEN l.valor_icms END), 0) AS valor_iva_5, "
    "                 COALESCE(sum(CASE WHEN l.aliquota_icms = 10 THEN l.valor_icms END), 0) AS valor_iva_10 "
    "            FROM (SELECT i.base_icms, i.valor_icms, i.aliquota_icms FROM velmo_ven.item_saida_produto i "
    "                   WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida "
    "                  UNION ALL SELECT s.base_icms, s.valor_icms, s.aliquota_icms FROM velmo_mat.item_nota_servico s "
    "                   WHERE s.sequencial_nota_saida = ns.sequencial_nota_saida) l) it "
    "       WHERE ns.id_nota_fiscal = :id_nota_fiscal "
    "      UNION ALL "
    "      SELECT ne.id_nota_fiscal, 0, 'Entrada', ne.valor_total, ne.total_produtos, ne.valor_frete, ne.despesas_acessorias, "
    "             ne.peso_bruto, ne.peso_liquido, ne.observacoes, NULL, ne.sequencial_transportadora, NULL, NULL, "
    "             cat.id_layout_nota_fiscal, cat.descricao, fo.id_entidade, fo.cgc, NULL, NULL, 'X', NULL, it.* "
    "        FROM velmo_mat.nota_entrada ne "
    "        LEFT JOIN velmo_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = ne.id_categoria_nota_entrada "
    "        LEFT JOIN velmo_mat.fornecedor fo ON fo.codigo_fornecedor = ne.codigo_fornecedor "
    "        CROSS JOIN LATERAL ("
    "          SELECT COALESCE(sum(i.base_icms), 0), COALESCE(sum(i.valor_icms), 0), "
    "                 COALESCE(sum(CASE WHEN i.aliquota_icms = 5 THEN i.valor_icms END), 0), "
    "                 COALESCE(sum(CASE WHEN i.aliquota_icms = 10 THEN i.valor_icms END), 0) "
    "            FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = ne.sequencial_nota_entrada) it "
    "       WHERE ne.id_nota_fiscal = :id_nota_fiscal) d "
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal AND COALESCE(nf.tipo_documento, 1) = d.tipo_documento "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade "
    "LEFT JOIN velmo_ven.entidade en ON en.id_entidade = COALESCE(nf.id_entidade_dest, d.entidade_dest) "
    "LEFT JOIN velmo_fin.cidade cd ON cd.id_cidade = COALESCE(en.codigo_cidade, d.cidade_dest) "
    "CROSS JOIN LATERAL (SELECT velmo.so_numero(COALESCE(en.cpf_cnpj, en.cgc, d.documento_dest)) AS num, "
    "                           COALESCE(cd.descricao, en.cidade) AS municipio, "
    "                           COALESCE(NULLIF(concat_ws(', ', en.endereco, en.numero), ''), NULLIF(d.endereco_dest, '')) AS endereco) dest "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = d.sequencial_pedido "
    "LEFT JOIN velmo_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = d.seq_condicao "
    "LEFT JOIN velmo_fin.indice ix ON ix.codigo_indice = p.codigo_indice "
    "LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = d.sequencial_romaneio "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = d.seq_transportadora "
    "LEFT JOIN velmo_fin.cidade cte ON cte.id_cidade = t.codigo_cidade "
    "LEFT JOIN velmo_rh.funcionario mo ON mo.codigo_funcionario = r.codigo_motorista "
    "LEFT JOIN velmo_ven.entidade me ON me.id_entidade = mo.id_entidade "
    "LEFT JOIN LATERAL (SELECT c.numero_container, c.id_invoice, c.id_ordem_venda FROM velmo_ven.container c "
    "                    WHERE c.sequencial_pedido = d.sequencial_pedido ORDER BY c.id_container LIMIT 1) ct ON true "
    "LEFT JOIN velmo_ven.invoice inv ON inv.id_invoice = ct.id_invoice "
    "LEFT JOIN velmo_ven.ordem_venda ov ON ov.id_ordem_venda = COALESCE(ct.id_ordem_venda, "
    "  (SELECT min(ip.id_ordem_venda) FROM velmo_ven.item_pedido ip WHERE ip.sequencial_pedido = d.sequencial_pedido)) "
    "LEFT JOIN velmo_ven.incoterms inc ON inc.codigo_incoterms = ov.codigo_incoterms";

// The items of one note for the form layouts: product and service lines of an outgoing note or
// the lines of an incoming one, with their totals over the note. Lines in KG give their units
// as quantity and their billed kilos as weight.
inline constexpr char Q_ItemNota_SQL[] =
    "SELECT l.codigo_produto, l.quantidade, l.peso, l.quantidade_comercial AS quantidadecomercial, l.descricao, "
    "to_char(l.valor_unitario, 'FM999990D00') AS valor_unitario, "
    "CASE WHEN COALESCE(l.aliquota, 0) = 0 THEN l.valor_total ELSE 0 END AS base_iva_isentas, "
    "CASE WHEN l.aliquota = 5 THEN l.valor_total ELSE 0 END AS base_iva_5, "
    "CASE WHEN l.aliquota = 10 THEN l.valor_total ELSE 0 END AS base_iva_10, "
    "sum(CASE WHEN COALESCE(l.aliquota, 0) = 0 THEN l.valor_total ELSE 0 END) OVER () AS total_iva_isentas, "
    "sum(CASE WHEN l.aliquota = 5 THEN l.valor_total ELSE 0 END) OVER () AS total_iva_5, "
    "sum(CASE WHEN l.aliquota = 10 THEN l.valor_total ELSE 0 END) OVER () AS total_iva_10, "
    "concat(rtrim(to_char(l.quantidade, 'FM999999990.999'), '.'), ' UNID. ', l.descricao, ' ', "
    "       replace(to_char(COALESCE(l.peso, 0), 'FM999999990.00'), '.', ','), ' KG.') AS desc_item, "
    "l.unidade_medida, to_char(l.valor_total, 'FM999990D00000') AS total_item, l.classificacao_fiscal, "
    "lpad(l.situacao_tributaria, 3, '0') AS situacao_tributaria, l.valor_total AS valor_total_item, "
    "sum(l.quantidade) OVER () AS quantidade_total, sum(l.peso) OVER () AS peso_total "
    "FROM (SELECT 1 AS origem, i.id_item_saida_produto AS linha, CAST(pr.codigo_produto AS varchar) AS codigo_produto, "
    "             i.quantidade, i.peso, "
    "             CASE WHEN u.un = 'KG' THEN i.peso ELSE i.quantidade END AS quantidade_comercial, "
    "             COALESCE(pr.descricao_faturamento, pr.descricao) AS descricao, i.valor_unitario, "
    "             COALESCE(i.valor_total, round(CASE WHEN u.un = 'KG' THEN i.peso ELSE i.quantidade END * i.valor_unitario, 2)) AS valor_total, "
    "             i.aliquota_icms AS aliquota, u.un AS unidade_medida, cf.codigo_ncm AS classificacao_fiscal, "
    "             i.codigo_situacao_tributaria AS situacao_tributaria "
    "        FROM velmo_mat.nota_saida ns JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = ns.sequencial_nota_saida "
    "        JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = pr.codigo_classificacao_fiscal "
    "        CROSS JOIN LATERAL (SELECT upper(COALESCE(i.codigo_unidade_medida, pr.codigo_unidade_medida, pr.unidade_medida)) AS un) u "
    "       WHERE ns.id_nota_fiscal = :id_nota_fiscal "
    "      UNION ALL "
    "      SELECT 2, s.sequencial_item_nota_servico, CAST(s.codigo_produto AS varchar), s.quantidade, s.peso, "
    "             CASE WHEN upper(s.unidade) = 'KG' THEN s.peso ELSE s.quantidade END, "
    "             s.descricao, s.valor_unitario, s.valor_total, s.aliquota_icms, upper(s.unidade), cf.codigo_ncm, "
    "             s.codigo_situacao_tributaria "
    "        FROM velmo_mat.nota_saida ns JOIN velmo_mat.item_nota_servico s ON s.sequencial_nota_saida = ns.sequencial_nota_saida "
    "        LEFT JOIN velmo_mat.material m ON m.codigo_material = s.codigo_material "
    "        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "       WHERE ns.id_nota_fiscal = :id_nota_fiscal "
    "      UNION ALL "
    "      SELECT 3, i.sequencial_item_entrada, i.codigo_material, i.quantidade, "
    "             CASE WHEN upper(COALESCE(i.codigo_unidade_medida, m.unidade_medida)) = 'KG' THEN i.quantidade END, i.quantidade, "
    "             COALESCE(m.descricao, i.detalhes), i.valor_unitario, i.valor_total, i.aliquota_icms, "
    "             upper(COALESCE(i.codigo_unidade_medida, m.unidade_medida)), cf.codigo_ncm, i.codigo_situacao_tributaria "
    "        FROM velmo_mat.nota_entrada ne JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = ne.sequencial_nota_entrada "
    "        LEFT JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material "
    "        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "       WHERE ne.id_nota_fiscal = :id_nota_fiscal) l "
    "ORDER BY l.origem, l.linha";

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

// Whole days from the server's today to a date and time ("dd/mm/yyyy hh24:mi:ss").
inline constexpr char DiasAteData_SQL[] =
    "SELECT CAST(CAST(to_timestamp(:data, 'DD/MM/YYYY HH24:MI:SS') AS date) - CAST(velmo.sysdate() AS date) AS integer) AS dias";

// The batches the order's settlements pay that the closed inspection reckoning of their
// slaughter day lists.
inline constexpr char ApuracaoSigSifFechada_SQL[] =
    "SELECT count(*) FROM velmo_pec.acerto a "
    "  JOIN velmo_pec.acerto_lote al ON al.id_acerto = a.id_acerto "
    "  JOIN velmo_pec.lote_abate l ON l.id_lote_abate = al.id_lote_abate "
    " WHERE a.id_ordem_compra_gado = CAST(:id_ordem_compra AS numeric) "
    "   AND EXISTS (SELECT 1 FROM velmo_pcp.sigsif_apuracao_abate s "
    "                 JOIN velmo_pcp.sigsif_apuracao_abate_lote sl ON sl.id_sigsif_apuracao_abate = s.id_sigsif_apuracao_abate "
    "                WHERE s.data_abate = CAST(l.data AS date) AND sl.id_lote_abate = l.id_lote_abate "
    "                  AND s.fechamento_data IS NOT NULL AND s.situacao <> 'A')";

// Some note under selection key 1 has an item whose unit differs from its taxable unit.
inline constexpr char UnidadeTributadaDiferente_SQL[] =
    "SELECT COUNT(*) FROM velmo_nfe.item_nota i WHERE i.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "AND i.unidade_tributavel IS NOT NULL AND i.unidade_tributavel <> COALESCE(i.unidade_medida, '')";

}  // namespace edoc
