-- The conference report of the web emitter reads the NF-e record of every kind of note handed over,
-- not only the billed ones: the supplier return notes (outgoing, the supplier as recipient), the
-- incoming notes the company issues itself (customer returns, supplies, members' milk, cattle
-- purchases) with their sender, and each kind's items from the rows its text reads. Every column
-- keeps its name and type. The document type is the NF-e's: 1 outgoing, 0 incoming (the report
-- prints "Saída: 1" / "Entrada: 2"); the outgoing notes had 0 and printed as incoming. The tax
-- functions of the packages are not there yet when the schema is built, so the incoming totals
-- are summed here.
CREATE OR REPLACE VIEW velmo_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal AS id_nota, nf.id_nota_fiscal, 1 AS tipo_documento,
         nf.numero_documento, nf.serie, nf.chave_acesso,
         e.razao_social AS razao_social_emitente, e.cgc AS cgc_emitente, e.uf AS uf_emitente,
         COALESCE(nf.nome_dest, c.razao_social) AS nome_destinatario, c.uf AS uf_destinatario,
         to_char(COALESCE(nf.data_emissao, n.data_emissao), 'YYYY-MM-DD') AS data_emissao,
         to_char(n.data_saida, 'YYYY-MM-DD') AS data_saida_entrada,
         n.valor_total AS valor_total_nota, n.peso_bruto, n.peso_liquido,
         n.observacoes_corpo AS informacoes_complementares, n.observacoes AS informacoes_fisco,
         e.nome_fantasia AS fantasia_emitente, e.endereco AS endereco_emitente, e.numero AS numero_emitente,
         e.bairro AS bairro_emitente, e.cep AS cep_emitente, ce.descricao AS municipio_emitente,
         e.telefone AS telefone_emitente, e.inscricao_estadual AS ie_emitente,
         c.cgc AS cgc_destinatario, c.endereco AS endereco_dest, c.numero AS numero_destinatario,
         c.bairro AS bairro_destinatario, c.cep AS cep_destinatario, cd.descricao AS municipio_destinatario,
         c.telefone AS fone_destinatario, c.inscricao_estadual AS ie_destinatario,
         COALESCE(cp.tipo_condicao, 0) AS forma_pagamento,
         velmo_fis.base_icms(n.sequencial_nota_saida) AS base_icms,
         velmo_fis.valor_icms(n.sequencial_nota_saida) AS valor_icms,
         velmo_fis.base_icms_substituicao(n.sequencial_nota_saida) AS base_icms_st,
         velmo_fis.valor_icms_substituicao(n.sequencial_nota_saida) AS valor_icms_st,
         n.total_produtos AS valor_produtos, n.valor_frete, CAST(0 AS numeric) AS valor_seguro,
         n.desconto_valor AS desconto, n.despesas_acessorias AS outras_despesas,
         velmo_fis.valor_ipi(n.sequencial_nota_saida) AS valor_ipi, CAST(NULL AS varchar) AS ie_substituto,
         t.razao_social AS nome_transportadora, CASE WHEN n.tipo_frete = 'C' THEN 0 ELSE 1 END AS modalidade_frete,
         CAST(NULL AS varchar) AS codigo_antt, r.placa_veiculo AS placa, r.uf_placa, t.cgc AS cgc_transportadora,
         t.endereco AS endereco_transportadora, ct.descricao AS municipio_transportadora, ct.uf AS uf_transportadora,
         t.inscricao_estadual AS ie_transportadora, COALESCE(n.quantidade_volumes, n.volumes) AS quantidade_volumes,
         n.especie_volumes, n.marca, CAST(NULL AS varchar) AS numeracao
    FROM velmo_nfe.nota_fiscal nf
    JOIN velmo_mat.nota_saida n ON n.id_nota_fiscal = nf.id_nota_fiscal
    JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
    LEFT JOIN velmo_fin.cep cepe ON cepe.cep = e.cep
    LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = cepe.codigo_cidade
    LEFT JOIN velmo_fin.cidade cd ON cd.id_cidade = c.codigo_cidade
    LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
    LEFT JOIN velmo_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = pe.sequencial_condicao_pagamento
    LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
    LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
    LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade
   WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.nota_devolucao d WHERE d.sequencial_nota_saida = n.sequencial_nota_saida)
  UNION ALL
  -- A return to a supplier: the supplier is the recipient; carrier, volumes and weights are the return's.
  SELECT nf.id_nota_fiscal, nf.id_nota_fiscal, 1, nf.numero_documento, nf.serie, nf.chave_acesso,
         e.razao_social, e.cgc, e.uf,
         CAST(COALESCE(nf.nome_dest, f.razao_social) AS varchar(100)), f.uf,
         to_char(COALESCE(nf.data_emissao, s.data_emissao), 'YYYY-MM-DD'), to_char(s.data_saida, 'YYYY-MM-DD'),
         s.valor_total, d.peso_bruto, d.peso_liquido,
         s.observacoes_corpo, s.observacoes,
         e.nome_fantasia, e.endereco, e.numero, e.bairro, e.cep, ce.descricao, e.telefone, e.inscricao_estadual,
         CAST(f.cgc AS varchar(18)), f.endereco, CAST(f.numero AS varchar(10)), f.bairro, CAST(f.cep AS varchar(9)),
         cd.descricao, f.telefone, f.inscricao_estadual,
         CAST(0 AS numeric),
         velmo_fis.base_icms(s.sequencial_nota_saida), velmo_fis.valor_icms(s.sequencial_nota_saida),
         velmo_fis.base_icms_substituicao(s.sequencial_nota_saida),
         velmo_fis.valor_icms_substituicao(s.sequencial_nota_saida),
         s.total_produtos, s.valor_frete, CAST(0 AS numeric), s.desconto_valor, s.despesas_acessorias,
         velmo_fis.valor_ipi(s.sequencial_nota_saida), CAST(NULL AS varchar),
         t.razao_social, CASE WHEN d.tipo_frete = 'C' THEN 0 ELSE 1 END, CAST(NULL AS varchar),
         CAST(d.placa_veiculo AS varchar(8)), CAST(d.uf_placa AS varchar(2)), t.cgc,
         t.endereco, ct.descricao, ct.uf, t.inscricao_estadual,
         CAST(d.quantidade_volumes AS numeric(10,0)), CAST(d.especie_volumes AS varchar(30)),
         CAST(NULL AS varchar(30)), CAST(NULL AS varchar)
    FROM velmo_nfe.nota_fiscal nf
    JOIN velmo_mat.nota_saida s ON s.id_nota_fiscal = nf.id_nota_fiscal
    JOIN LATERAL (SELECT d.* FROM velmo_mat.nota_devolucao d WHERE d.sequencial_nota_saida = s.sequencial_nota_saida
                   ORDER BY d.id_nota_devolucao LIMIT 1) d ON true
    JOIN velmo_fis.empresa e ON e.codigo_empresa = s.codigo_empresa
    LEFT JOIN velmo_mat.vw_fornecedor_destinatario f
      ON f.codigo_fornecedor = COALESCE(d.codigo_fornecedor, s.codigo_fornecedor)
    LEFT JOIN velmo_fin.cep cepe ON cepe.cep = e.cep
    LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = cepe.codigo_cidade
    LEFT JOIN velmo_fin.cidade cd ON cd.id_cidade = f.codigo_cidade
    LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = d.sequencial_transportadora
    LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade
  UNION ALL
  -- An incoming note (document type 0, which the report prints as "Entrada"): a customer return
  -- names the customer as sender, the other kinds the supplier.
  SELECT nf.id_nota_fiscal, nf.id_nota_fiscal, 0, nf.numero_documento, nf.serie, nf.chave_acesso,
         e.razao_social, e.cgc, e.uf,
         CAST(COALESCE(nf.nome_dest, c.razao_social, f.razao_social) AS varchar(100)), COALESCE(c.uf, f.uf),
         to_char(COALESCE(nf.data_emissao, en.data_emissao), 'YYYY-MM-DD'), to_char(en.data_entrada, 'YYYY-MM-DD'),
         en.valor_total, CAST(COALESCE(dc.peso_bruto, en.peso_bruto) AS numeric(15,3)),
         CAST(COALESCE(dc.peso_liquido, en.peso_liquido) AS numeric(15,3)),
         CAST(en.observacoes_adicionais AS varchar(4000)), CAST(en.observacoes AS varchar(4000)),
         e.nome_fantasia, e.endereco, e.numero, e.bairro, e.cep, ce.descricao, e.telefone, e.inscricao_estadual,
         CAST(COALESCE(c.cgc, f.cgc) AS varchar(18)), CAST(COALESCE(c.endereco, f.endereco) AS varchar(100)),
         CAST(COALESCE(c.numero, f.numero) AS varchar(10)), CAST(COALESCE(c.bairro, f.bairro) AS varchar(60)),
         CAST(COALESCE(c.cep, f.cep) AS varchar(9)), cd.descricao,
         CAST(COALESCE(c.telefone, f.telefone) AS varchar(20)),
         CAST(COALESCE(c.inscricao_estadual, f.inscricao_estadual) AS varchar(20)),
         CAST(0 AS numeric),
         tr.base_icms, tr.valor_icms, tr.base_icms_st, tr.valor_icms_st,
         CAST(en.total_produtos AS numeric(15,2)), CAST(en.valor_frete AS numeric(15,2)), CAST(0 AS numeric),
         CAST(en.desconto_valor AS numeric(15,2)), CAST(en.despesas_acessorias AS numeric(15,2)),
         tr.valor_ipi, CAST(NULL AS varchar),
         t.razao_social, CASE WHEN COALESCE(dc.tipo_frete, en.tipo_frete) = 'C' THEN 0 ELSE 1 END,
         CAST(NULL AS varchar), CAST(NULL AS varchar(8)), CAST(NULL AS varchar(2)), t.cgc,
         t.endereco, ct.descricao, ct.uf, t.inscricao_estadual,
         CAST(COALESCE(dc.quantidade_devolvida, en.quantidade_volumes) AS numeric(10,0)),
         CAST(COALESCE(dc.especie_volumes, en.especie_volumes) AS varchar(30)),
         CAST(COALESCE(dc.marca, en.marca) AS varchar(30)), CAST(NULL AS varchar)
    FROM velmo_nfe.nota_fiscal nf
    JOIN velmo_mat.nota_entrada en ON en.id_nota_fiscal = nf.id_nota_fiscal
    JOIN velmo_fis.empresa e ON e.codigo_empresa = en.codigo_empresa
    LEFT JOIN LATERAL (SELECT d.* FROM velmo_ven.devolucao_cliente d
                        WHERE d.sequencial_nota_entrada = en.sequencial_nota_entrada
                        ORDER BY d.id_devolucao_cliente LIMIT 1) dc ON true
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = dc.codigo_cliente
    LEFT JOIN velmo_mat.vw_fornecedor_destinatario f
      ON f.codigo_fornecedor = en.codigo_fornecedor AND dc.id_devolucao_cliente IS NULL
    LEFT JOIN LATERAL (
      SELECT COALESCE(sum(CASE WHEN x.tipo_imposto = 1 AND x.tipo_tributacao = 1 THEN x.base_calculo END), 0) AS base_icms,
             COALESCE(sum(CASE WHEN x.tipo_imposto = 1 AND x.tipo_tributacao = 1 THEN x.imposto_creditado END), 0) AS valor_icms,
             COALESCE(sum(CASE WHEN x.tipo_imposto = 5 AND x.tipo_tributacao = 1 THEN x.base_calculo END), 0) AS base_icms_st,
             COALESCE(sum(CASE WHEN x.tipo_imposto = 5 AND x.tipo_tributacao = 1 THEN x.imposto_creditado END), 0)
               AS valor_icms_st,
             COALESCE(sum(CASE WHEN x.tipo_imposto = 2 THEN x.imposto_creditado END), 0) AS valor_ipi
        FROM velmo_fis.tributacao_entrada x WHERE x.sequencial_nota_entrada = en.sequencial_nota_entrada) tr ON true
    LEFT JOIN velmo_fin.cep cepe ON cepe.cep = e.cep
    LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = cepe.codigo_cidade
    LEFT JOIN velmo_fin.cidade cd ON cd.id_cidade = COALESCE(c.codigo_cidade, f.codigo_cidade)
    LEFT JOIN velmo_ven.transportadora t
      ON t.sequencial_transportadora = COALESCE(dc.sequencial_transportadora, en.sequencial_transportadora)
    LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade;

-- Each kind's items as its text reads them: weighed ones by weight, counted ones by quantity; the
-- material items keep the product code empty (it is a number) and show their name. Beside the
-- billed items the id is the item's place in its note, in the order of its text.
CREATE OR REPLACE VIEW velmo_nfe.vw_item_nfe2 AS
  SELECT n.id_nota_fiscal AS id_nota, i.id_item_saida_produto, p.codigo_produto,
         COALESCE(p.descricao_faturamento, '') AS descricao, cf.codigo_ncm AS ncm,
         i.codigo_situacao_tributaria AS cst, i.codigo_natureza_operacao AS cfop,
         COALESCE(i.codigo_unidade_medida, p.unidade_medida) AS unidade,
         CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE i.peso END AS quantidade,
         CAST(round(i.valor_unitario, 4) AS varchar) AS valor_unitario,
         i.valor_total, i.base_icms, i.valor_icms, i.valor_ipi, i.aliquota_icms, i.aliquota_ipi
    FROM velmo_ven.item_saida_produto i
    JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
    JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
   WHERE n.id_nota_fiscal IS NOT NULL
  UNION ALL
  SELECT CAST(x.id_nota AS numeric(12,0)),
         CAST(row_number() OVER (PARTITION BY x.id_nota ORDER BY x.id_item, x.id_sub) AS numeric(12,0)),
         CAST(x.codigo_produto AS numeric(12,0)),
         CAST(COALESCE(x.descricao, '') AS varchar), CAST(x.ncm AS varchar(10)), CAST(x.cst AS varchar(4)),
         CAST(trunc(x.cfop) AS numeric(10,0)), CAST(x.unidade AS varchar(6)), CAST(x.quantidade AS numeric(15,3)),
         CAST(round(x.valor_unitario, 4) AS varchar),
         CAST(round(COALESCE(x.valor_total,
                             x.quantidade * (x.valor_unitario - x.valor_unitario * COALESCE(x.desconto, 0) / 100)), 2)
              AS numeric(15,2)),
         CAST(x.base_icms AS numeric(15,2)), CAST(x.valor_icms AS numeric(15,2)), CAST(x.valor_ipi AS numeric(15,2)),
         CAST(x.aliquota_icms AS numeric(7,4)), CAST(x.aliquota_ipi AS numeric(7,4))
    FROM (
      -- stand-alone notes: their service items
      SELECT n.id_nota_fiscal AS id_nota, s.sequencial_item_nota_servico AS id_item, 0 AS id_sub, p.codigo_produto,
             COALESCE(s.descricao, p.descricao_faturamento, m.descricao) AS descricao,
             COALESCE(cf.codigo_ncm, cm.codigo_ncm) AS ncm, s.codigo_situacao_tributaria AS cst,
             COALESCE(s.codigo_natureza_operacao,
                      (SELECT max(t.codigo_natureza_operacao) FROM velmo_fis.tributacao_saida t
                        WHERE t.sequencial_nota_saida = n.sequencial_nota_saida)) AS cfop,
             upper(COALESCE(NULLIF(trim(s.unidade), ''), 'UN')) AS unidade,
             CASE WHEN upper(trim(COALESCE(s.unidade, ''))) = 'KG' THEN COALESCE(s.peso, s.quantidade)
                  ELSE s.quantidade END AS quantidade,
             s.valor_unitario, s.valor_total, CAST(NULL AS numeric) AS desconto,
             s.base_icms, s.valor_icms, s.valor_ipi, s.aliquota_icms, s.aliquota_ipi
        FROM velmo_mat.item_nota_servico s
        JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = s.sequencial_nota_saida
        LEFT JOIN LATERAL (SELECT p.* FROM velmo_ven.produto p WHERE p.codigo_produto = s.codigo_produto
                            ORDER BY p.sequencial_produto LIMIT 1) p ON true
        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
        LEFT JOIN velmo_mat.material m ON m.codigo_material = s.codigo_material
        LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal
      UNION ALL
      -- returns to a supplier: the livestock items, then the material items
      SELECT s.id_nota_fiscal, 0, ip.id_item_nota_devolucao, p.codigo_produto, p.descricao_faturamento, cf.codigo_ncm,
             ip.codigo_situacao_tributaria,
             (SELECT max(t.codigo_natureza_operacao) FROM velmo_fis.tributacao_saida t
               WHERE t.sequencial_nota_saida = s.sequencial_nota_saida),
             COALESCE(ip.codigo_unidade_medida, p.unidade_medida),
             CASE WHEN ip.tipo_unidade_medida = 'U' OR ip.codigo_unidade_medida IS NOT NULL THEN ip.quantidade
                  ELSE ip.peso END,
             ip.valor_unitario, NULL, ip.desconto,
             ip.base_icms, ip.valor_icms, ip.valor_ipi, ip.aliquota_icms, ip.aliquota_ipi
        FROM velmo_pec.item_nota_devolucao ip
        JOIN velmo_mat.nota_devolucao nd ON nd.id_nota_devolucao = ip.id_nota_devolucao
        JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = nd.sequencial_nota_saida
        JOIN velmo_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
      UNION ALL
      SELECT s.id_nota_fiscal, 1, im.id_item_nota_devolucao, NULL, COALESCE(m.descricao, im.codigo_material),
             cm.codigo_ncm, im.codigo_situacao_tributaria,
             (SELECT max(t.codigo_natureza_operacao) FROM velmo_fis.tributacao_saida t
               WHERE t.sequencial_nota_saida = s.sequencial_nota_saida),
             COALESCE(im.codigo_unidade_medida, m.unidade_medida),
             CASE WHEN im.tipo_unidade_medida = 'U' OR im.codigo_unidade_medida IS NOT NULL THEN im.quantidade
                  ELSE im.peso END,
             im.valor_unitario, NULL, im.desconto,
             im.base_icms, im.valor_icms, im.valor_ipi, im.aliquota_icms, im.aliquota_ipi
        FROM velmo_mat.item_nota_devolucao im
        JOIN velmo_mat.nota_devolucao nd ON nd.id_nota_devolucao = im.id_nota_devolucao
        JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = nd.sequencial_nota_saida
        JOIN velmo_mat.material m ON m.codigo_material = im.codigo_material
        LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal
      UNION ALL
      -- customer returns: the returned weight
      SELECT en.id_nota_fiscal, di.id_devolucao_cliente_item, 0, p.codigo_produto, p.descricao_faturamento,
             cf.codigo_ncm, di.codigo_situacao_tributaria, di.codigo_natureza_operacao,
             COALESCE(di.codigo_unidade_medida, p.unidade_medida), COALESCE(di.peso_devolvido, 0),
             di.valor_unitario, NULL, di.desconto,
             di.base_icms, di.valor_icms, di.valor_ipi, di.aliquota_icms, di.aliquota_ipi
        FROM velmo_ven.devolucao_cliente_item di
        JOIN velmo_ven.devolucao_cliente d ON d.id_devolucao_cliente = di.id_devolucao_cliente
        JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = d.sequencial_nota_entrada
        JOIN velmo_ven.produto p ON p.sequencial_produto = di.sequencial_produto
        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
      UNION ALL
      -- supplies: the note's items, described by their details or their material's name
      SELECT en.id_nota_fiscal, ie.sequencial_item_entrada, 0, NULL,
             left(COALESCE(NULLIF(trim(ie.detalhes), ''), m.descricao, ie.codigo_material), 120), cm.codigo_ncm,
             ie.codigo_situacao_tributaria, ie.codigo_natureza_operacao,
             COALESCE(ie.codigo_unidade_medida, m.unidade_medida), ie.quantidade,
             COALESCE(ie.valor_unitario, ie.valor_total / NULLIF(ie.quantidade, 0), 0), ie.valor_total, NULL,
             ie.base_icms, ie.valor_icms, ie.valor_ipi, ie.aliquota_icms, ie.aliquota_ipi
        FROM velmo_mat.item_entrada ie
        JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = ie.sequencial_nota_entrada
        LEFT JOIN velmo_mat.material m ON m.codigo_material = ie.codigo_material
        LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal
      UNION ALL
      -- members' milk: each reception item, then its composition rows, all exempt
      SELECT en.id_nota_fiscal, r.id_recebimento, r.id_composicao, NULL,
             left(COALESCE(m.descricao, r.codigo_material), 120), cm.codigo_ncm, '40', r.codigo_natureza_operacao,
             m.unidade_medida, r.quantidade, COALESCE(r.valor_unitario, 0), NULL, NULL,
             NULL, NULL, NULL, NULL, NULL
        FROM (SELECT r.id_item_recebimento AS id_recebimento, 0 AS id_composicao, r.codigo_material, r.quantidade,
                     r.valor_unitario, r.codigo_natureza_operacao, r.sequencial_nota_entrada
                FROM velmo_coop.item_recebimento r
              UNION ALL
              SELECT r.id_item_recebimento, k.id_item_recebimento_composicao, k.codigo_material, k.quantidade,
                     k.valor_unitario, r.codigo_natureza_operacao, r.sequencial_nota_entrada
                FROM velmo_coop.item_recebimento r
                JOIN velmo_coop.item_recebimento_composicao k ON k.id_item_recebimento = r.id_item_recebimento) r
        JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = r.sequencial_nota_entrada
        LEFT JOIN velmo_mat.material m ON m.codigo_material = r.codigo_material
        LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal
      UNION ALL
      -- cattle purchases: by species, then by description
      SELECT en.id_nota_fiscal, 0, ie.id_item_especie_nota, p.codigo_produto, p.descricao_faturamento, cf.codigo_ncm,
             ie.codigo_situacao_tributaria,
             (SELECT max(t.codigo_natureza_operacao) FROM velmo_fis.tributacao_entrada t
               WHERE t.sequencial_nota_entrada = en.sequencial_nota_entrada),
             COALESCE(ie.codigo_unidade_medida, p.unidade_medida),
             CASE WHEN ie.tipo_unidade_medida = 'U' OR ie.codigo_unidade_medida IS NOT NULL THEN ie.quantidade
                  ELSE ie.peso END,
             ie.valor_unitario, NULL, NULL,
             ie.base_icms, ie.valor_icms, ie.valor_ipi, ie.aliquota_icms, ie.aliquota_ipi
        FROM velmo_pec.item_especie_nota ie
        JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = ie.sequencial_nota_entrada
        JOIN velmo_ven.produto p ON p.sequencial_produto = ie.sequencial_produto
        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
      UNION ALL
      SELECT en.id_nota_fiscal, 1, id.id_item_descricao_nota, p.codigo_produto,
             COALESCE(NULLIF(trim(id.descricao), ''), p.descricao_faturamento), cf.codigo_ncm,
             id.codigo_situacao_tributaria,
             (SELECT max(t.codigo_natureza_operacao) FROM velmo_fis.tributacao_entrada t
               WHERE t.sequencial_nota_entrada = en.sequencial_nota_entrada),
             COALESCE(id.codigo_unidade_medida, p.unidade_medida),
             CASE WHEN id.tipo_unidade_medida = 'U' OR id.codigo_unidade_medida IS NOT NULL THEN id.quantidade
                  ELSE id.peso END,
             id.valor_unitario, NULL, NULL,
             id.base_icms, id.valor_icms, id.valor_ipi, id.aliquota_icms, id.aliquota_ipi
        FROM velmo_pec.item_descricao_nota id
        JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = id.sequencial_nota_entrada
        JOIN velmo_ven.produto p ON p.sequencial_produto = id.sequencial_produto
        LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
    ) x
   WHERE x.id_nota IS NOT NULL;

-- Only billed and stand-alone notes have titles; a return to a supplier has none.
CREATE OR REPLACE VIEW velmo_nfe.vw_fatura2 AS
  SELECT n.id_nota_fiscal AS id_nota, t.numero_titulo,
         to_char(t.data_vencimento, 'YYYY-MM-DD') AS data_vencimento, t.valor
    FROM velmo_fin.relacionamento_titulo_receber r
    JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
    JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
   WHERE n.id_nota_fiscal IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_devolucao d WHERE d.sequencial_nota_saida = n.sequencial_nota_saida);
