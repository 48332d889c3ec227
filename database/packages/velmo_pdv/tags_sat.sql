-- The company of a coupon, as the point-of-sale schema reads it.
CREATE OR REPLACE VIEW velmo_pdv.empresa AS
  SELECT codigo_empresa, razao_social, cgc, inscricao_estadual FROM velmo_fis.empresa;

-- The address of a coupon's customer: the rural property's when the coupon names one, else the
-- customer's own; the state from the postal code.
DROP VIEW IF EXISTS velmo_pdv.vw_tags_sat;
DROP VIEW IF EXISTS velmo_pdv.vw_endereco_cupom;
CREATE VIEW velmo_pdv.vw_endereco_cupom AS
  SELECT c.id_cupom,
         CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE cli.endereco END AS endereco,
         CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.numero ELSE cli.numero END AS numero,
         CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE cli.bairro END AS bairro,
         CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN cip.descricao ELSE cic.descricao END AS municipio,
         CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN cep_p.uf ELSE cep_c.uf END AS uf,
         cep_c.uf AS uf_cliente, cli.razao_social, pr.cnpj_propriedade
    FROM velmo_pdv.cupom c
    LEFT JOIN velmo_pdv.cliente cli ON cli.codigo_cliente = c.codigo_cliente
    LEFT JOIN velmo_pdv.cep cep_c ON cep_c.cep = cli.cep
    LEFT JOIN velmo_pdv.cidade cic ON cic.codigo_cidade = cli.codigo_cidade
    LEFT JOIN velmo_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
    LEFT JOIN velmo_pdv.cep cep_p ON cep_p.cep = pr.cep
    LEFT JOIN velmo_pdv.cidade cip ON cip.codigo_cidade = pr.codigo_cidade;

-- The tag rows of the CF-e SAT text. Each column up to FIM is a key of the text (tag, underscore,
-- field id of the layout); a null writes no line, a blank writes the key with an empty value.
-- The row keys follow FIM.
CREATE VIEW velmo_pdv.vw_tags_sat AS
  SELECT trim(p.sat_versao) AS versaodadosent_a03,
         CASE WHEN pnfe.identificacao_ambiente_nfce = 2 THEN '22222222222222' ELSE pnfe.cnpj_software_house END AS cnpj_b11,
         trim(p.sat_sign_ac) AS signac_b12,
         lpad(CAST(c.sequencial_pdv AS varchar), 3, '0') AS numerocaixa_b14,
         CASE WHEN pnfe.identificacao_ambiente_nfce = 2 THEN '11111111111111'
              ELSE lpad(velmo_pdv.so_numero(e.cgc), 14, '0') END AS cnpj_c02,
         CASE WHEN pnfe.identificacao_ambiente_nfce = 2 THEN '111111111111'
              ELSE COALESCE(velmo_pdv.so_numero(e.inscricao_estadual), ' ') END AS ie_c12,
         CAST(' ' AS varchar) AS im_c13,
         CAST(' ' AS varchar) AS cregtribissqn_c15,
         CAST('N' AS varchar) AS indratissqn_c16,
         CASE WHEN a.cnpj_propriedade IS NULL THEN
                CASE WHEN length(c.cpf) = 14 AND c.cpf <> '00000000000' AND COALESCE(a.uf_cliente, '') <> 'EX' THEN c.cpf ELSE ' ' END
              WHEN c.cpf IS NOT NULL THEN velmo_pdv.so_numero(a.cnpj_propriedade) END AS cnpj_e02,
         CASE WHEN a.cnpj_propriedade IS NULL AND length(c.cpf) < 14 AND c.cpf <> '00000000000' AND COALESCE(a.uf_cliente, '') <> 'EX'
              THEN c.cpf END AS cpf_e03,
         a.razao_social AS xnome_e04,
         CASE WHEN c.cpf IS DISTINCT FROM '00000000000' THEN trim(a.endereco) END AS xlgr_g02,
         CASE WHEN c.cpf IS DISTINCT FROM '00000000000' THEN COALESCE(NULLIF(trim(a.numero), ''), 'S/N') END AS nro_g03,
         CAST(NULL AS varchar) AS xcpl_g04,
         CASE WHEN c.cpf IS DISTINCT FROM '00000000000' THEN a.bairro END AS xbairro_g05,
         CASE WHEN c.cpf IS DISTINCT FROM '00000000000' THEN initcap(trim(a.municipio)) END AS xmun_g06,
         CASE WHEN c.cpf IS DISTINCT FROM '00000000000' THEN a.uf END AS uf_g07,
         velmo_pdv.format_valor_nfce(CASE WHEN c.valor_aproximado_tributos > 0 THEN c.valor_aproximado_tributos
                                          ELSE c.valor_total_tributos END, 2) AS vcfelei12741_w22,
         CAST('#FIM TAGS#' AS varchar) AS fim,
         c.id_cupom
    FROM velmo_pdv.cupom c
    JOIN velmo_pdv.vw_endereco_cupom a ON a.id_cupom = c.id_cupom
    LEFT JOIN velmo_pdv.parametros pnfe ON pnfe.codigo_empresa = c.codigo_empresa
    LEFT JOIN velmo_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa
    LEFT JOIN velmo_pdv.pdv p ON p.sequencial_pdv = c.sequencial_pdv;

-- One row per item. The ICMS situation (origin digit and two-digit code) picks the ICMS tags by
-- four lists: 1 origin, 2 the code, 3 the rate, 4 the simple-national code.
DROP VIEW IF EXISTS velmo_pdv.vw_tags_sat_item;
CREATE VIEW velmo_pdv.vw_tags_sat_item AS
  WITH l AS (
    SELECT ARRAY['000','010','020','030','040','041','050','051','060','070','090','100','101','102','110','120','130','140','141',
                 '150','151','160','170','190','200','201','202','210','220','230','240','241','250','251','260','270','290',
                 '500','900'] AS lista1,
           ARRAY['000','010','020','030','040','041','050','051','060','070','090','100','110','120','130','140','141','150','151',
                 '160','170','190','200','210','220','230','240','241','250','251','260','270','290'] AS lista2,
           ARRAY['000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290',
                 '900'] AS lista3,
           ARRAY['101','102','201','202','500','900'] AS lista4,
           ARRAY['01','02','03','04','06','07','08','09'] AS sem_base
  )
  SELECT CAST(row_number() OVER (PARTITION BY i.id_cupom ORDER BY i.sequencial_ins) AS varchar) AS nitem_h02,
         p.codigo_produto AS cprod_i02,
         CAST(NULL AS varchar) AS cean_i03,
         p.descricao AS xprod_i04,
         CASE WHEN trim(cf.codigo_ncm) = '99' THEN cf.codigo_ncm
              ELSE lpad(trim(replace(cf.codigo_ncm, '.', '')), 8, '0') END AS ncm_i05,
         lpad(trim(replace(cf.codigo_cest, '.', '')), 7, '0') AS cest_i05c,
         i.codigo_natureza_operacao AS cfop_i06,
         p.codigo_unidade_medida AS ucom_i07,
         velmo_pdv.format_valor_nfce(i.quantidade, 4) AS qcom_i08,
         velmo_pdv.format_valor_nfce(i.valor_unitario, 2) AS vuncom_i09,
         CAST('A' AS varchar) AS indregra_i11,
         CASE WHEN COALESCE(i.valor_desconto, 0) = 0 AND COALESCE(i.valor_desconto_venda, 0) = 0 THEN NULL
              ELSE velmo_pdv.format_valor_nfce(COALESCE(i.valor_desconto, 0) + COALESCE(i.valor_desconto_venda, 0), 2) END AS vdesc_i12,
         CASE WHEN COALESCE(i.valor_acrescimo, 0) = 0 AND COALESCE(i.valor_acrescimo_venda, 0) = 0 THEN NULL
              ELSE velmo_pdv.format_valor_nfce(COALESCE(i.valor_acrescimo, 0) + COALESCE(i.valor_acrescimo_venda, 0), 2) END AS voutro_i13,
         velmo_pdv.format_valor_nfce(CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos
                                          ELSE i.valor_total_tributos END, 2) AS vitem12741_m02,
         CASE WHEN i.icms_cst = ANY (l.lista1) THEN CASE WHEN i.origem = '9' THEN '0' ELSE i.origem END END AS orig_n06,
         CASE WHEN i.icms_cst = ANY (l.lista2) THEN substr(i.icms_cst, 2, 2) END AS cst_n07,
         CASE WHEN i.icms_cst = ANY (l.lista3) THEN velmo_pdv.format_valor_nfce(i.icms_aliquota, 2) END AS picms_n08,
         CASE WHEN i.icms_cst = ANY (l.lista4) THEN substr(i.icms_cst, 2, 2) END AS csosn_n10,
         i.pis_cst AS cst_q07,
         CASE WHEN i.pis_cst IN ('01', '02') OR NOT (i.pis_cst = ANY (l.sem_base))
              THEN velmo_pdv.format_valor_nfce(i.pis_base_calculo, 2) END AS vbc_q08,
         CASE WHEN i.pis_cst IN ('01', '02') OR NOT (i.pis_cst = ANY (l.sem_base))
              THEN velmo_pdv.format_valor_nfce(i.pis_aliquota / 100, 4) END AS ppis_q09,
         CASE WHEN i.pis_cst = '03' THEN CAST(trim_scale(i.quantidade) AS varchar) END AS qbcprod_q11,
         CASE WHEN i.pis_cst = '03' THEN velmo_pdv.format_valor_nfce(i.pis_valor, 2) END AS valiqprod_q12,
         i.cofins_cst AS cst_s07,
         CASE WHEN i.cofins_cst IN ('01', '02') OR NOT (i.cofins_cst = ANY (l.sem_base))
              THEN velmo_pdv.format_valor_nfce(i.cofins_base_calculo, 2) END AS vbc_s08,
         CASE WHEN i.cofins_cst IN ('01', '02') OR NOT (i.cofins_cst = ANY (l.sem_base))
              THEN velmo_pdv.format_valor_nfce(i.cofins_aliquota / 100, 4) END AS pcofins_s09,
         CASE WHEN i.cofins_cst = '03' THEN velmo_pdv.format_valor_nfce(i.quantidade, 2) END AS qbcprod_s11,
         CASE WHEN i.cofins_cst = '03' THEN velmo_pdv.format_valor_nfce(i.cofins_valor, 2) END AS valiqprod_s12,
         CAST('#FIM TAGS#' AS varchar) AS fim,
         i.id_cupom, i.sequencial_ins
    FROM velmo_pdv.cupom_item i
   CROSS JOIN l
    JOIN velmo_pdv.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN velmo_pdv.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal;

-- The payments of a coupon in three blocks: 1 card receipts of a sale not cancelled at the card
-- operator, 2 typed receipts, 3 typed cash with the coupon's change.
DROP VIEW IF EXISTS velmo_pdv.vw_tags_receb_cupom;
CREATE VIEW velmo_pdv.vw_tags_receb_cupom AS
  SELECT fp.codigo_forma_pgto_sefaz AS cmp_wa03,
         velmo_pdv.format_valor_nfce(CASE WHEN fp.codigo_forma_pgto_sefaz = '01' THEN r.valor + COALESCE(c.valor_troco, 0)
                                          ELSE r.valor END, 2) AS vmp_wa04,
         CAST(NULL AS varchar) AS cadmc_wa05,
         CAST('#FIM TAGS#' AS varchar) AS fim,
         r.id_cupom,
         CASE WHEN r.origem = 'T' THEN 1 WHEN fp.codigo_forma_pgto_sefaz <> '01' THEN 2 ELSE 3 END AS bloco,
         r.id_cupom_recebimento
    FROM velmo_pdv.cupom_recebimento r
    JOIN velmo_pdv.cupom c ON c.id_cupom = r.id_cupom
    JOIN velmo_pdv.forma_pagamento fp ON fp.codigo_forma_pagamento = r.codigo_forma_pagamento
   WHERE (r.origem = 'T' AND fp.codigo_forma_pgto_sefaz <> '01'
          AND EXISTS (SELECT 1 FROM velmo_pdv.tef_operacao t WHERE t.id_cupom_recebimento = r.id_cupom_recebimento AND t.tef_tipo = 'CRT')
          AND NOT EXISTS (SELECT 1 FROM velmo_pdv.tef_operacao t WHERE t.id_cupom_recebimento = r.id_cupom_recebimento AND t.tef_tipo = 'CNC'))
      OR (COALESCE(r.origem, 'M') = 'M');
