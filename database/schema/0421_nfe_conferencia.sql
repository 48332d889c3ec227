-- What the conference report prints of an NF-e record beyond its header: the issuer's address,
-- the recipient's, the payment form, the tax totals and the transport; the report formats them.
ALTER VIEW velmo_nfe.vw_nfe2 RENAME COLUMN cnpj_emitente TO cgc_emitente;

CREATE OR REPLACE VIEW velmo_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal AS id_nota, nf.id_nota_fiscal, 0 AS tipo_documento,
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
    LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade;
