-- The source rows of the NF-e TX2 datasets: one row per item (the billed items of an outgoing note,
-- the items of an entry note) and one per note, with the tax values as stored. The datasets of
-- the panel turn them into the layout's fields.
CREATE OR REPLACE VIEW velmo_nfe.vw_tags_item_nfe AS
  SELECT n.id_nota_fiscal, i.id_item_saida_produto AS id_item_nota,
         CAST(p.codigo_produto AS varchar) AS codigo_produto,
         COALESCE(NULLIF(trim(p.descricao_faturamento), ''), p.descricao) AS descricao,
         cf.codigo_ncm AS ncm, i.codigo_natureza_operacao AS cfop,
         COALESCE(i.codigo_unidade_medida, p.unidade_medida) AS unidade,
         CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE i.peso END AS quantidade,
         i.valor_unitario, i.valor_total, i.desconto AS valor_desconto,
         i.codigo_situacao_tributaria AS cst, i.modalidade_base_icms, i.reducao_base_icms, i.base_icms, i.aliquota_icms,
         i.valor_icms, i.modalidade_base_st, i.base_icms_st, i.aliquota_icms_st, i.valor_icms_st,
         i.situacao_ipi, i.base_ipi, i.aliquota_ipi, i.valor_ipi,
         i.situacao_pis, i.base_pis, i.percentual_pis, i.valor_pis,
         i.situacao_cofins, i.base_cofins, i.percentual_cofins, i.valor_cofins,
         ip.observacao AS informacao_adicional, CAST(pe.pedido_cliente AS varchar(15)) AS pedido_cliente,
         ip.codigo_item_pedido_cliente AS item_pedido_cliente,
         i.codigo_credito_presumido, i.percentual_credito_presumido, i.valor_credito_presumido
    FROM velmo_ven.item_saida_produto i
    JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
    JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal
    LEFT JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
    LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
   WHERE n.id_nota_fiscal IS NOT NULL
  UNION ALL
  SELECT en.id_nota_fiscal, ie.sequencial_item_entrada, ie.codigo_material,
         left(COALESCE(NULLIF(trim(ie.detalhes), ''), m.descricao, ie.codigo_material), 120), cm.codigo_ncm,
         ie.codigo_natureza_operacao, COALESCE(ie.codigo_unidade_medida, m.unidade_medida), ie.quantidade,
         COALESCE(ie.valor_unitario, ie.valor_total / NULLIF(ie.quantidade, 0), 0), ie.valor_total, ie.desconto_nota,
         ie.codigo_situacao_tributaria, ie.modalidade_base_icms, ie.reducao_base_icms, ie.base_icms, ie.aliquota_icms,
         ie.valor_icms, ie.modalidade_base_st, ie.base_icms_st, ie.aliquota_icms_st, ie.valor_icms_st,
         ie.situacao_ipi, ie.base_ipi, ie.aliquota_ipi, ie.valor_ipi,
         ie.situacao_pis, ie.base_pis, ie.percentual_pis, ie.valor_pis,
         ie.situacao_cofins, ie.base_cofins, ie.percentual_cofins, ie.valor_cofins,
         CAST(NULL AS varchar), CAST(NULL AS varchar(15)), CAST(NULL AS varchar), CAST(NULL AS varchar(10)),
         CAST(NULL AS numeric), CAST(NULL AS numeric)
    FROM velmo_mat.item_entrada ie
    JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = ie.sequencial_nota_entrada
    LEFT JOIN velmo_mat.material m ON m.codigo_material = ie.codigo_material
    LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal
   WHERE en.id_nota_fiscal IS NOT NULL;

-- One row per note: the outgoing note with its customer (or, for a return to a supplier, the
-- supplier), carrier and load; the entry note with the supplier or customer as the other party.
CREATE OR REPLACE VIEW velmo_nfe.vw_tags_nfe AS
  SELECT nf.id_nota_fiscal, nf.codigo_empresa, nf.chave_acesso, nf.senha_chave, nf.numero_documento,
         COALESCE(nf.serie, s.serie) AS serie, nf.tipo_documento, nf.forma_emissao, nf.finalidade_emissao,
         nf.indicador_intermediador, nf.data_contingencia, nf.justificativa_contingencia, nf.origem AS origem_nota,
         nf.natureza_operacao, nf.id_entidade_dest,
         COALESCE(nf.data_emissao, s.data_emissao) AS data_emissao, s.data_saida AS data_saida_entrada,
         s.sequencial_pedido, s.sequencial_romaneio, CAST(NULL AS numeric) AS id_categoria_nota_entrada,
         s.codigo_cliente, COALESCE(c.razao_social, f.razao_social) AS dest_nome, COALESCE(c.cgc, f.cgc) AS dest_cgc,
         COALESCE(c.uf, f.uf) AS dest_uf, COALESCE(c.endereco, f.endereco) AS dest_endereco,
         COALESCE(c.numero, f.numero) AS dest_numero, COALESCE(c.bairro, f.bairro) AS dest_bairro,
         COALESCE(c.codigo_cidade, f.codigo_cidade) AS dest_cidade, COALESCE(c.cep, f.cep) AS dest_cep,
         COALESCE(c.telefone, f.telefone) AS dest_fone, COALESCE(c.inscricao_estadual, f.inscricao_estadual) AS dest_ie,
         c.indicador_ie AS dest_indicador_ie, COALESCE(c.consumidor_final, 0) AS dest_consumidor_final,
         c.e_mail AS dest_email, COALESCE(c.suframa, f.suframa) AS dest_suframa, c.id_estrangeiro AS dest_id_estrangeiro,
         s.sequencial_transportadora, CASE WHEN s.tipo_frete = 'C' THEN 0 WHEN s.tipo_frete = 'F' THEN 1 ELSE 9 END AS modalidade_frete,
         COALESCE(s.placa_veiculo, r.placa_veiculo) AS placa, COALESCE(s.uf_placa, r.uf_placa) AS uf_placa,
         CASE WHEN rm.sequencial_romaneio IS NOT NULL THEN COALESCE(rm.placa_carreta2, rm.placa_carreta)
              ELSE COALESCE(r.placa_carreta2, r.placa_carreta) END AS placa_reboque,
         COALESCE(s.quantidade_volumes, s.volumes) AS volumes, s.especie_volumes, s.marca, s.peso_liquido, s.peso_bruto,
         r.numero_lacre, s.observacoes AS informacoes_fisco, s.observacoes_corpo AS informacoes_complementares,
         s.valor_frete, CAST(0 AS numeric) AS valor_seguro, s.desconto_valor, s.despesas_acessorias,
         s.valor_total AS valor_nota, nf.uf_embarque, nf.local_embarque,
         nf.cnpj_resp_tecnico, nf.contato_resp_tecnico, nf.email_resp_tecnico, nf.fone_resp_tecnico
    FROM velmo_nfe.nota_fiscal nf
    JOIN velmo_mat.nota_saida s ON s.id_nota_fiscal = nf.id_nota_fiscal
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = s.codigo_cliente
    LEFT JOIN velmo_mat.vw_fornecedor_destinatario f ON f.codigo_fornecedor = s.codigo_fornecedor AND s.codigo_cliente IS NULL
    LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
    LEFT JOIN velmo_ven.romaneio rm ON rm.sequencial_romaneio = r.sequencial_romaneio_mestre AND r.transbordo_carga = 1
  UNION ALL
  SELECT nf.id_nota_fiscal, nf.codigo_empresa, nf.chave_acesso, nf.senha_chave, nf.numero_documento,
         COALESCE(nf.serie, en.serie), nf.tipo_documento, nf.forma_emissao, nf.finalidade_emissao,
         nf.indicador_intermediador, nf.data_contingencia, nf.justificativa_contingencia, COALESCE(nf.origem, en.origem),
         nf.natureza_operacao, nf.id_entidade_dest,
         COALESCE(nf.data_emissao, en.data_emissao), en.data_entrada,
         CAST(NULL AS numeric), CAST(NULL AS numeric), en.id_categoria_nota_entrada,
         en.codigo_cliente, COALESCE(c.razao_social, f.razao_social), COALESCE(c.cgc, f.cgc),
         COALESCE(c.uf, f.uf), COALESCE(c.endereco, f.endereco),
         COALESCE(c.numero, f.numero), COALESCE(c.bairro, f.bairro),
         COALESCE(c.codigo_cidade, f.codigo_cidade), COALESCE(c.cep, f.cep),
         COALESCE(c.telefone, f.telefone), COALESCE(c.inscricao_estadual, f.inscricao_estadual),
         c.indicador_ie, COALESCE(c.consumidor_final, 0), c.e_mail, COALESCE(c.suframa, f.suframa), c.id_estrangeiro,
         en.sequencial_transportadora, CASE WHEN en.tipo_frete = 'C' THEN 0 WHEN en.tipo_frete = 'F' THEN 1 ELSE 9 END,
         CAST(NULL AS varchar), CAST(NULL AS varchar), CAST(NULL AS varchar),
         en.quantidade_volumes, en.especie_volumes, en.marca, en.peso_liquido, en.peso_bruto,
         CAST(NULL AS varchar), en.observacoes, en.observacoes_adicionais,
         en.valor_frete, CAST(0 AS numeric), en.desconto_valor, en.despesas_acessorias,
         en.valor_total, nf.uf_embarque, nf.local_embarque,
         nf.cnpj_resp_tecnico, nf.contato_resp_tecnico, nf.email_resp_tecnico, nf.fone_resp_tecnico
    FROM velmo_nfe.nota_fiscal nf
    JOIN velmo_mat.nota_entrada en ON en.id_nota_fiscal = nf.id_nota_fiscal
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = en.codigo_cliente
    LEFT JOIN velmo_mat.vw_fornecedor_destinatario f ON f.codigo_fornecedor = en.codigo_fornecedor AND en.codigo_cliente IS NULL;
