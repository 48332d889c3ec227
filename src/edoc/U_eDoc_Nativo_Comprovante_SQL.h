#pragma once
// The texts of the in-process panel's own reports: the CT-e conference report, the delivery
// receipts, the stub list and the freight letter.
namespace edoc {

// ---- CT-e conference report -------------------------------------------------------------------

// The CT-e under key 5 (manual 0) or the manual CT-e under key 25 (manual 1), with the payer's
// data by its role: the sender (0), the recipient (1 and 3) or the payer's own columns.
inline constexpr char Q_DacteConferencia_SQL[] =
    "/*9038*/ SELECT c.id_cte, c.numero_documento, c.serie, c.modelo, c.data_emissao, c.chave_acesso, c.situacao, "
    "velmo_fis.pkg_cte__descricao_situacao(c.situacao) AS descricao_situacao, "
    "velmo_fis.pkg_cte__descricao_forma_emissao(c.forma_emissao) AS modo, "
    "CAST(c.cfop AS varchar) || ' - ' || COALESCE(c.natureza_operacao, '') AS cfop_natureza, c.produto_predominante, "
    "em.razao_social AS emitente_nome, em.cgc AS emitente_cnpj, em.inscricao_estadual AS emitente_ie, "
    "em.endereco || ', ' || COALESCE(em.numero, '') AS emitente_endereco, ce.descricao || ' - ' || ce.uf AS emitente_cidade, "
    "rem.nome AS remetente_nome, rem.cpf_cnpj AS remetente_cnpj, rem.endereco AS remetente_endereco, "
    "rem.cidade AS remetente_cidade, rem.uf AS remetente_uf, "
    "des.nome AS destinatario_nome, des.cpf_cnpj AS destinatario_cnpj, des.endereco AS destinatario_endereco, "
    "des.cidade AS destinatario_cidade, des.uf AS destinatario_uf, "
    "CASE WHEN c.tomador_papel = 0 THEN rem.nome WHEN c.tomador_papel IN (1, 3) THEN des.nome ELSE tom.nome END AS tomador_nome, "
    "CASE WHEN c.tomador_papel = 0 THEN rem.cpf_cnpj WHEN c.tomador_papel IN (1, 3) THEN des.cpf_cnpj ELSE tom.cpf_cnpj END "
    "  AS tomador_cnpj, "
    "CASE WHEN c.tomador_papel = 0 THEN rem.endereco WHEN c.tomador_papel IN (1, 3) THEN des.endereco ELSE tom.endereco END "
    "  AS tomador_endereco, "
    "CASE WHEN c.tomador_papel = 0 THEN rem.cidade WHEN c.tomador_papel IN (1, 3) THEN des.cidade ELSE tom.cidade END "
    "  AS tomador_cidade, "
    "CASE WHEN c.tomador_papel = 0 THEN rem.uf WHEN c.tomador_papel IN (1, 3) THEN des.uf ELSE tom.uf END AS tomador_uf, "
    "c.cst_icms, c.base_icms AS icms_base_calculo, c.aliquota_icms AS icms_aliquota, c.reducao_base_icms AS icms_aliquota_reducao, "
    "c.valor_icms AS icms_valor, c.valor_total_carga, CAST(NULL AS numeric) AS ctesub_valor_documento, "
    "c.valor_receber AS valor_prestacao_serv_receber, c.valor_prestacao_servico_total AS valor_prest_servico_total, "
    "c.observacao, c.rntrc, c.data_prevista_entrega "
    "FROM velmo_fis.cte c JOIN velmo_fis.empresa em ON em.codigo_empresa = c.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = em.codigo_cidade "
    "LEFT JOIN velmo_ven.entidade rem ON rem.id_entidade = c.remetente_id_entidade "
    "LEFT JOIN velmo_ven.entidade des ON des.id_entidade = c.destinatario_id_entidade "
    "LEFT JOIN velmo_ven.entidade tom ON tom.id_entidade = c.tomador_id_entidade "
    "WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k "
    "                    WHERE k.chave = CASE WHEN CAST(:manual AS integer) = 1 THEN 25 ELSE 5 END) "
    "ORDER BY c.numero_documento";

// The CT-e's documents: the key text (with the note's number, characters 26-34 of the key) for
// an NF-e, the series/number otherwise.
inline constexpr char Q_DocDacte_SQL[] =
    "SELECT d.id_cte_documento, "
    "CASE WHEN d.chave_acesso IS NULL THEN NULL ELSE 'CHAVE: ' || d.chave_acesso || ' NF ' || substr(d.chave_acesso, 26, 9) END "
    "  AS desc_doc_nfe, "
    "CASE WHEN d.chave_acesso IS NULL THEN 'NF' ELSE 'NFe' END AS tp_doc, ret.cpf_cnpj AS retirada_cnpj, "
    "d.serie || '/' || d.numero AS desc_nf, d.chave_acesso AS nfe_chave_acesso "
    "FROM velmo_fis.cte_documento d JOIN velmo_fis.cte c ON c.id_cte = d.id_cte "
    "LEFT JOIN velmo_ven.entidade ret ON ret.id_entidade = c.retirada_id_entidade "
    "WHERE d.id_cte = :ID_CTE ORDER BY d.id_cte_documento";

// The carrier of each vehicle of the CT-e: the owner of a third party's vehicle, else the
// issuer; its RNTRC, and the CT-e's first driver.
inline constexpr char Q_DacteTransportador_SQL[] =
    "SELECT v.id_cte_veiculo, v.placa, v.uf, v.renavam, "
    "CASE WHEN v.tipo_propriedade = 'T' THEN v.proprietario_nome ELSE em.razao_social END AS transportador_nome, "
    "CASE WHEN v.tipo_propriedade = 'T' THEN v.proprietario_documento ELSE em.cgc END AS transportador_documento, "
    "v.proprietario_rntrc AS transportador_rntrc, "
    "(SELECT m.nome FROM velmo_fis.cte_motorista m WHERE m.id_cte = v.id_cte ORDER BY m.id_cte_motorista LIMIT 1) AS motorista_nome, "
    "(SELECT m.cpf FROM velmo_fis.cte_motorista m WHERE m.id_cte = v.id_cte ORDER BY m.id_cte_motorista LIMIT 1) AS motorista_cpf "
    "FROM velmo_fis.cte_veiculo v JOIN velmo_fis.cte c ON c.id_cte = v.id_cte "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = c.codigo_empresa "
    "WHERE v.id_cte = :ID_CTE ORDER BY v.id_cte_veiculo";

// The service components, then the tariff: over the cargo rows of units 01 (kg, counted in
// tonnes) and 02, the total of the components divided by the quantity; a row without unit or
// quantity counts 0.
inline constexpr char Q_ServicoDacte_SQL[] =
    "SELECT descricao_tipo_despesa, valor, unidade, tarifa FROM ("
    " SELECT 1 AS ordem, s.id_cte_servico_componente AS id, COALESCE(m.descricao, s.codigo_material) AS descricao_tipo_despesa, "
    "        s.valor, '01' AS unidade, 0 AS tarifa "
    "   FROM velmo_fis.cte_servico_componente s LEFT JOIN velmo_mat.material m ON CAST(m.codigo_material AS varchar) = s.codigo_material "
    "  WHERE s.id_cte = :ID_CTE "
    " UNION ALL "
    " SELECT 2, 0, 'TARIFA', "
    "        COALESCE((SELECT sum(CASE WHEN COALESCE(g.quantidade, 0) = 0 THEN 0 "
    "                                  WHEN g.codigo_unidade = '01' THEN t.total / (g.quantidade / 1000) "
    "                                  WHEN g.codigo_unidade = '02' THEN t.total / g.quantidade ELSE 0 END) "
    "                    FROM velmo_fis.cte_carga g "
    "                   CROSS JOIN (SELECT COALESCE(sum(s2.valor), 0) AS total FROM velmo_fis.cte_servico_componente s2 "
    "                                WHERE s2.id_cte = :ID_CTE) t "
    "                   WHERE g.id_cte = :ID_CTE AND g.codigo_unidade IN ('01', '02')), 0), '01', 0"
    ") x ORDER BY ordem, id";

// ---- delivery receipts ------------------------------------------------------------------------

// One row per receipt page of each note under key 1: `linhas` item lines a page; quebra_final
// counts the pages of 13 lines.
inline constexpr char Q_ComprovanteQuebra_SQL[] =
    "/*9038*/ SELECT it.id_nota_fiscal, q.quebra, CAST(it.id_nota_fiscal AS varchar) || '-' || CAST(q.quebra AS varchar) AS pagina, CAST(ceil(it.qtd / 13.0) AS integer) AS quebra_final, "
    "q.quebra * CAST(:linhas AS integer) - (CAST(:linhas AS integer) - 1) AS inicio_selecao, "
    "q.quebra * CAST(:linhas AS integer) AS fim_selecao "
    "FROM (SELECT ns.id_nota_fiscal, count(*) AS qtd FROM velmo_mat.nota_saida ns "
    "      JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = ns.sequencial_nota_saida "
    "      WHERE ns.id_nota_fiscal IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) "
    "      GROUP BY ns.id_nota_fiscal) it "
    "CROSS JOIN LATERAL generate_series(1, CAST(ceil(it.qtd / CAST(:linhas AS numeric)) AS integer)) q(quebra) "
    "ORDER BY it.id_nota_fiscal, q.quebra";

// A macro, not a constant, because only literals can be joined into the two larger texts, which
// keeps receipt lines and totals priced alike. Lines are numbered over the whole note, so the page
// range must be filtered outside this subquery. KG products are priced by weight, others, or those
// without a unit, by quantity: 10 pieces of 250 kg at 8.00 with 15.50 of ST give 2015.50 in KG and
// 95.50 otherwise. The first batch's product replaces the sold one's description and code; its
// LIMIT 1 keeps one row per item, since more would shift the numbering and inflate the totals.
#define VELMO_COMPROVANTE_ITENS                                                                                          \
    "SELECT row_number() OVER (ORDER BY i.id_item_saida_produto) AS linha, ns.id_nota_fiscal, ns.sequencial_pedido, "    \
    "i.quantidade, i.peso, i.valor_unitario, COALESCE(i.valor_icms_st, 0) AS valor_icms_st, "                           \
    "round(CASE WHEN upper(pr.unidade_medida) = 'KG' THEN i.peso ELSE i.quantidade END * i.valor_unitario "             \
    "      + COALESCE(i.valor_icms_st, 0), 2) AS valor_total, "                                                          \
    "COALESCE(pl.descricao, pr.descricao) AS produto, COALESCE(pl.codigo_produto, pr.codigo_produto) AS codigo_produto, " \
    "pr.unidade_medida AS unidade "                                                                                     \
    "FROM velmo_mat.nota_saida ns JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = ns.sequencial_nota_saida " \
    "LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "                                   \
    "LEFT JOIN LATERAL (SELECT p2.descricao, p2.codigo_produto FROM velmo_ven.item_saida_produto_lote l "                \
    "  JOIN velmo_pcp.lote_entrada le ON le.id_lote_entrada = l.id_lote "                                               \
    "  JOIN velmo_ven.produto p2 ON p2.sequencial_produto = le.sequencial_produto "                                     \
    " WHERE l.id_item_saida_produto = i.id_item_saida_produto ORDER BY l.id_item_saida_produto_lote LIMIT 1) pl ON true " \
    "WHERE ns.id_nota_fiscal = :id_nota_fiscal "

// The note's item lines numbered in `linha`, those from `inicio` to `fim`, with the note's header.
inline constexpr char Q_Comprovante_SQL[] =
    "/*9038*/ SELECT it.*, em.razao_social AS emitente, nf.especie || ' ' || CAST(nf.numero_documento AS varchar) AS documento, "
    "nf.numero_documento, nf.serie, c.codigo_cliente, c.razao_social AS nome_cliente, "
    "c.razao_social || ' - ' || COALESCE(c.cgc, '') AS nome_recibo, c.nome_fantazia AS nome_fantasia, "
    "c.endereco || ', ' || COALESCE(c.numero, '') || ' - ' || COALESCE(c.bairro, '') AS endereco1, "
    "'CEP ' || COALESCE(c.cep, '') || ' - ' || COALESCE(ci.descricao, '') || '/' || COALESCE(c.uf, '') AS endereco2, "
    "'Fone:' || COALESCE(NULLIF(concat_ws(' / ', NULLIF(c.telefone, ''), NULLIF(c.fax, '')), ''), "
    "                    concat_ws(' / ', NULLIF(en.telefone, ''), NULLIF(c.fone_cobranca, ''))) AS telefones, "
    "nf.data_emissao, p.numero_pedido, cp.descricao AS categoria_pedido, r.razao_social AS representante, "
    "ec.descricao AS especie_cobranca, cpg.descricao AS condicao_pagamento, p.ordem_carregamento, ro.nome_motorista AS motorista, "
    "rv.descricao AS regiao_venda, COALESCE(ro.placa_veiculo, ns.placa_veiculo) AS placa, ns.sequencial_romaneio AS romaneio "
    "FROM (" VELMO_COMPROVANTE_ITENS ") it "
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = it.id_nota_fiscal "
    "JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = nf.codigo_empresa "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_ven.entidade en ON en.id_entidade = c.id_entidade "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "LEFT JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "
    "LEFT JOIN velmo_ven.condicao_pagamento cpg "
    "  ON cpg.sequencial_condicao_pagamento = COALESCE(ns.sequencial_condicao_pagamento, p.sequencial_condicao_pagamento) "
    "LEFT JOIN velmo_ven.romaneio ro ON ro.sequencial_romaneio = ns.sequencial_romaneio "
    "LEFT JOIN velmo_fin.regiao_venda rv ON rv.sequencial_regiao_venda = COALESCE(p.sequencial_regiao_venda, ro.sequencial_regiao_venda) "
    "WHERE it.linha BETWEEN CAST(:inicio AS integer) AND CAST(:fim AS integer) "
    "ORDER BY it.linha";

// The note's receivable titles.
inline constexpr char Q_ComprovanteTitulos_SQL[] =
    "SELECT t.numero_titulo, CAST(t.data_vencimento AS date) AS data_vencimento, t.valor FROM velmo_fin.titulo_receber t "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = t.sequencial_nota_saida "
    "WHERE ns.id_nota_fiscal = :ID_NOTA_FISCAL ORDER BY t.data_vencimento, t.numero_titulo";

// The note's totals and the payment acknowledgement, the amount as "R$ 1.234,56".
inline constexpr char Q_ComprovanteTotal_SQL[] =
    "/*9038*/ SELECT x.*, 'Recebemos de ' || x.nome_cliente || ' (' || COALESCE(x.cnpj, '') || ') a importância de ' || 'R$ ' || "
    "translate(to_char(round(x.total, 2), 'FM999,999,999,990.00'), ',.', '.,') AS dados_recibo "
    "FROM (SELECT count(*) AS itens, sum(it.quantidade) AS volumes, sum(it.peso) AS peso, sum(it.valor_total) AS total, "
    "             max(c.razao_social) AS nome_cliente, max(c.cgc) AS cnpj, "
    "             max(nf.especie || ' ' || CAST(nf.numero_documento AS varchar)) AS documento, max(nf.data_emissao) AS data_emissao, "
    "             max(p.numero_pedido) AS numero_pedido "
    "        FROM (" VELMO_COMPROVANTE_ITENS ") it "
    "        JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = it.id_nota_fiscal "
    "        JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "        LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "        LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido) x";

// The batches sold on the orders under key 13, for the companies that print them on the receipts.
inline constexpr char Q_ComprovanteRastreabilidade_SQL[] =
    "/*9038*/ SELECT nf.especie, l.id_lote AS sequencia_abate, l.data_producao AS data_abate, 1 AS quantidade, "
    "pr.descricao AS produto, l.peso AS peso_lote, i.valor_unitario, c.razao_social AS cliente, "
    "cpg.descricao AS condicao_pagamento, p.numero_pedido, nf.especie || ' ' || CAST(nf.numero_documento AS varchar) AS documento, "
    "nf.data_emissao, em.razao_social AS empresa, round(l.peso * i.valor_unitario, 2) AS valor_total "
    "FROM velmo_mat.nota_saida ns "
    "JOIN velmo_ven.parametros pv ON pv.codigo_empresa = ns.codigo_empresa AND pv.imp_rastreab_comprov_entrega = 1 "
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = ns.codigo_empresa "
    "JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = ns.sequencial_nota_saida "
    "JOIN velmo_ven.item_saida_produto_lote l ON l.id_item_saida_produto = i.id_item_saida_produto "
    "LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "LEFT JOIN velmo_ven.condicao_pagamento cpg "
    "  ON cpg.sequencial_condicao_pagamento = COALESCE(ns.sequencial_condicao_pagamento, p.sequencial_condicao_pagamento) "
    "WHERE ns.sequencial_pedido IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 13) "
    "ORDER BY c.razao_social, l.id_lote";

// The order category's mark for documents without fiscal validity, of the note's outgoing note.
inline constexpr char GeraDocumentoSemValidadeFiscal_SQL[] =
    "SELECT COALESCE(max(cp.gera_doc_sem_validade_fiscal), 0) AS gera_doc_sem_validade_fiscal "
    "FROM velmo_mat.nota_saida ns JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "WHERE ns.id_nota_fiscal = :id_nota_fiscal";

// ---- stub list --------------------------------------------------------------------------------

// The NF-e under key 13 of the companies the user may work with, cancelled ones left out (a stub
// of a cancelled note is never delivered); notes of an order take plate, representative and
// collection kind from the order and its load, the others their own. The user is named by the
// employee row of the login, by the login where there is none.
inline constexpr char Q_Canhotos_SQL[] =
    "/*9038*/ SELECT c.cgc AS cnpj_cliente, c.razao_social AS nome_cliente, nf.numero_documento, nf.serie, "
    "CAST(nf.data_emissao AS date) AS data_emissao, "
    "ns.valor_total, CASE WHEN p.sequencial_pedido IS NOT NULL THEN ro.placa_veiculo ELSE ns.placa_veiculo END AS placa, "
    "ns.sequencial_romaneio AS romaneio, c.uf AS estado, nf.chave_acesso AS codigo_barras, em.razao_social AS empresa, "
    "CASE WHEN p.sequencial_pedido IS NOT NULL THEN r.razao_social END AS representante, p.numero_pedido, "
    "CASE WHEN p.sequencial_pedido IS NOT NULL THEN ec.descricao END AS especie_cobranca, "
    "'SÉRIE : ' || COALESCE(nf.serie, '') AS serie_texto, 'No. ' || CAST(nf.numero_documento AS varchar) AS numero_texto, "
    "COALESCE((SELECT f.nome FROM velmo_rh.funcionario f WHERE upper(f.username) = upper(session_user) "
    "          ORDER BY f.codigo_funcionario LIMIT 1), upper(session_user)) AS usuario "
    "FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = nf.codigo_empresa "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido AND COALESCE(nf.origem, 'A') = 'A' "
    "LEFT JOIN velmo_ven.romaneio ro ON ro.sequencial_romaneio = ns.sequencial_romaneio "
    "LEFT JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "
    "WHERE nf.id_nota_fiscal IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 13) "
    "  AND upper(nf.especie) = 'NFE' AND velmo.permissao_empresa(nf.codigo_empresa) = 1 "
    "  AND COALESCE(nf.situacao, ' ') <> 'C' "
    "ORDER BY ns.sequencial_romaneio, nf.data_emissao, nf.numero_documento";

// ---- freight letter ---------------------------------------------------------------------------

// The letters of the CT-e under key 1 and under the key given (6 first prints, 5 reprints) whose
// subcontractor is not the company's own fleet: marked so, or with the CNPJ of a company.
inline constexpr char Q_CartaFrete_SQL[] =
    "/*9038*/ SELECT x.*, x.total_subcontratacao - x.valor_inss - x.valor_sistsenat - x.subcontratado_adiantamento "
    "  - x.valor_pedagio - x.valor_irrf - x.valor_seguro AS saldo_receber FROM ("
    "SELECT cf.sequencial_carta_frete, c.id_cte, c.codigo_empresa AS emitente_empresa, c.serie, c.numero_documento, c.chave_acesso, "
    "lpad(COALESCE(c.serie, '') || CAST(c.numero_documento AS varchar), 13, '0') AS numero_carta_frete, c.data_emissao, "
    "c.id_cte_viagem, cf.registro_ciot, COALESCE(cf.total_subcontratacao, 0) AS total_subcontratacao, "
    "COALESCE(cf.valor_seguro, 0) AS valor_seguro, COALESCE(cf.valor_pedagio, 0) AS valor_pedagio, "
    "COALESCE(cf.valor_inss, 0) AS valor_inss, COALESCE(cf.valor_sistsenat, 0) AS valor_sistsenat, "
    "COALESCE(cf.valor_irrf, 0) AS valor_irrf, COALESCE(cf.outros_descontos, 0) AS outros_descontos, "
    "COALESCE(cf.subcontratado_adiantamento, 0) AS subcontratado_adiantamento, "
    "(SELECT f.nome FROM velmo_rh.funcionario f WHERE upper(f.username) = upper(session_user) LIMIT 1) AS funcinario, "
    "em.razao_social AS emitente_nome, em.nome_fantasia AS emitente_fantasia, em.cgc AS emitente_cnpj, "
    "em.inscricao_estadual AS emitente_ie, em.endereco AS emitente_rua, em.numero AS emitente_numero, "
    "concat_ws(' - ', em.endereco, em.numero) AS emitente_endereco, em.cep AS emitente_cep, ce.descricao AS emitente_cidade, "
    "em.uf AS emitente_uf, concat_ws(' - ', em.cep, ce.descricao, em.numero) AS emitente_cep_cidade, "
    "tom.nome AS tomador_nome, tom.fantasia AS tomador_fantasia, tom.cpf_cnpj AS tomador_cnpj, "
    "tom.inscricao_estadual AS tomador_ie, tom.endereco AS tomador_rua, tom.numero AS tomador_numero, "
    "concat_ws(' - ', tom.endereco, tom.numero) AS tomador_endereco, tom.cep AS tomador_cep, tom.cidade AS tomador_cidade, "
    "tom.uf AS tomador_uf, "
    "mot.nome AS motorista_nome, mot.cpf AS motorista_cpf, mf.rg AS motorista_rg, mf.telefone AS motorista_telefone, "
    "mf.cidade AS motorista_cidade, mf.uf AS motorista_uf, mf.cnh AS motorista_cnh, CAST(NULL AS varchar) AS motorista_pis, "
    "CAST(NULL AS date) AS motorista_validade_cnh, "
    "cf.subcontratado_id_entidade, sub.nome AS subcontratado_nome, concat_ws(', ', sub.endereco, sub.numero) AS subcontratado_endereco, "
    "sub.cidade AS subcontratado_cidade, sub.uf AS subcontratado_uf, sub.telefone AS subcontratado_telefone, "
    "sub.cpf_cnpj AS subcontratado_cpf_cnpj, sub.inscricao_estadual AS subcontratado_rg_ie, "
    "rem.nome || ' - ' || COALESCE(rem.endereco, '') AS expedidor, des.nome || ' - ' || COALESCE(des.endereco, '') AS recebedor, "
    "c.produto_predominante, c.valor_total_carga AS valor_carga, "
    "(SELECT concat_ws(' ', CAST(g.quantidade AS varchar), '', g.tipo_medida) FROM velmo_fis.cte_carga g "
    "  WHERE g.id_cte = c.id_cte ORDER BY g.id_cte_carga LIMIT 1) AS quantidade_carga, "
    "(SELECT string_agg(COALESCE(substr(d.chave_acesso, 26, 9), d.numero), ',' ORDER BY d.id_cte_documento) "
    "   FROM velmo_fis.cte_documento d WHERE d.id_cte = c.id_cte) AS nota_fiscal, "
    "c.valor_prestacao_servico_total AS valor_servico, cf.valor_combinado, cf.quantidade_entregue, cf.percentual_tolerancia, "
    "cf.tipo_tolerancia, "
    "v1.codigo_interno AS veiculo1_codigo, CAST(NULL AS varchar) AS veiculo1_marca, v1.placa AS veiculo1_placa, "
    "CAST(NULL AS varchar) AS veiculo1_cidade, v1.uf AS veiculo1_uf, "
    "v2.codigo_interno AS veiculo2_codigo, v2.placa AS veiculo2_placa, v2.uf AS veiculo2_uf, "
    "v3.codigo_interno AS veiculo3_codigo, v3.placa AS veiculo3_placa, v3.uf AS veiculo3_uf, "
    "v4.codigo_interno AS veiculo4_codigo, v4.placa AS veiculo4_placa, v4.uf AS veiculo4_uf "
    "FROM velmo_fis.cte c JOIN velmo_fis.cte_carta_frete cf ON cf.id_cte = c.id_cte "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = c.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = em.codigo_cidade "
    "LEFT JOIN velmo_ven.entidade tom ON tom.id_entidade = CASE c.tomador_papel WHEN 0 THEN c.remetente_id_entidade "
    "  WHEN 1 THEN c.expedidor_id_entidade WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade "
    "  WHEN 4 THEN c.tomador_id_entidade END "
    "LEFT JOIN velmo_ven.entidade rem ON rem.id_entidade = COALESCE(c.expedidor_id_entidade, c.remetente_id_entidade) "
    "LEFT JOIN velmo_ven.entidade des ON des.id_entidade = COALESCE(c.recebedor_id_entidade, c.destinatario_id_entidade) "
    "LEFT JOIN velmo_ven.entidade sub ON sub.id_entidade = cf.subcontratado_id_entidade "
    "LEFT JOIN LATERAL (SELECT m.nome, m.cpf FROM velmo_fis.cte_motorista m WHERE m.id_cte = c.id_cte "
    "                    ORDER BY m.id_cte_motorista LIMIT 1) mot ON true "
    "LEFT JOIN LATERAL (SELECT e.inscricao_estadual AS rg, e.telefone, e.cidade, e.uf, e.cnh FROM velmo_rh.funcionario f "
    "                    JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "                   WHERE f.cpf = mot.cpf LIMIT 1) mf ON true "
    "LEFT JOIN LATERAL (SELECT v.*, row_number() OVER (ORDER BY v.id_cte_veiculo) AS n FROM velmo_fis.cte_veiculo v "
    "                    WHERE v.id_cte = c.id_cte) v1 ON v1.n = 1 "
    "LEFT JOIN LATERAL (SELECT v.*, row_number() OVER (ORDER BY v.id_cte_veiculo) AS n FROM velmo_fis.cte_veiculo v "
    "                    WHERE v.id_cte = c.id_cte) v2 ON v2.n = 2 "
    "LEFT JOIN LATERAL (SELECT v.*, row_number() OVER (ORDER BY v.id_cte_veiculo) AS n FROM velmo_fis.cte_veiculo v "
    "                    WHERE v.id_cte = c.id_cte) v3 ON v3.n = 3 "
    "LEFT JOIN LATERAL (SELECT v.*, row_number() OVER (ORDER BY v.id_cte_veiculo) AS n FROM velmo_fis.cte_veiculo v "
    "                    WHERE v.id_cte = c.id_cte) v4 ON v4.n = 4 "
    "WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) "
    "  AND c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = CAST(:chave AS integer)) "
    "  AND cf.subcontratado_frota_propria = 0 "
    "  AND NOT EXISTS (SELECT 1 FROM velmo_fis.empresa fp WHERE regexp_replace(fp.cgc, '[^0-9]', '', 'g') = "
    "                  regexp_replace(sub.cpf_cnpj, '[^0-9]', '', 'g'))"
    ") x ORDER BY x.numero_documento";

// Whether the issuing company's letters follow the header rule.
inline constexpr char VerificarCabecalhoCartaFrete_SQL[] =
    "SELECT count(*) AS qtd FROM velmo_ven.parametros p WHERE p.codigo_empresa = :empresa "
    "AND p.retirar_cabecalho_carta_frete = 1";

// Takes the id of the CT-e, unlike the emission insert below, which takes the letter's own
// sequencial_carta_frete; both are plain numbers, so swapping them would raise no type error here.
// The SELECT is run for what the function does, so each opening or refresh of the query calls it
// again. The text does not test whether the letter already has a note: the rule that a reprint
// goes to the package only while it has none must be applied before this runs. The cast fixes the
// parameter's type for finding the function, and the result column has no alias.
inline constexpr char GerarNotaEntradaCartaFrete_SQL[] =
    "SELECT velmo_fis.pkg_cte__gerar_nota_entrada_carta_frete(CAST(:id_cte AS numeric))";

// One emission of a letter.
inline constexpr char qryImpressaocartaFrete_SQL[] =
    "INSERT INTO velmo_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, sequencial_carta_frete) "
    "VALUES (nextval('velmo_fis.sq_cte_carta_frete_emissao'), :sequencial_carta_frete)";

// Whether the session's user may reprint letters.
inline constexpr char UsuarioReimpressaoCartaFrete_SQL[] =
    "SELECT count(*) AS qtd FROM velmo_fis.parametros_usuario_2via WHERE upper(usuario) = upper(session_user)";

}  // namespace edoc
