#pragma once
// The datasets of the coupon operations of both e-document panels. They run on the point of
// sale's connection, except the order-category look-up (the shared session). The TX2 datasets
// give one column per key of the text (tag, underscore, field id, reported in upper case); a null
// writes no line, a blank writes the key with an empty value; the last column is the row key.
namespace edoc {

// The document-server parameters of a company and its station (station 0: every station).
inline constexpr char Q_Parametros_NFCe_DBE_SQL[] = R"SQL(
SELECT p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_senha, p.edoc_serie_scan,
       p.edoc_motivos_contingencia, p.edoc_delimitador, p.versao_xml_nfce, p.versao_xml,
       velmo_pdv.so_numero(e.cgc) AS cnpj, p.impressoras_edoc, pdv.nfce_impressora, pdv.forma_impressao, pdv.serie_nota,
       pdv.contingencia_forma,
       CASE WHEN COALESCE(pdv.tipo_emissao_contingencia, 0) = 0 THEN 9 ELSE pdv.tipo_emissao_contingencia END
         AS tipo_emissao_contingencia,
       COALESCE(NULLIF(trim(pdv.contingencia_motivo), ''), 'Contingência OFFLINE configurada automaticamente pelo sistema')
         AS contingencia_motivo,
       ve.serie_nfe, pdv.sequencial_pdv
  FROM velmo_pdv.parametros p
  JOIN velmo_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
  JOIN velmo_pdv.pdv pdv ON pdv.codigo_empresa = p.codigo_empresa
  LEFT JOIN velmo_pdv.parametros_venda ve ON ve.codigo_empresa = p.codigo_empresa
 WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
   AND (pdv.sequencial_pdv = CAST(:SEQUENCIAL_PDV AS numeric) OR CAST(:SEQUENCIAL_PDV AS numeric) = 0)
 ORDER BY pdv.sequencial_pdv
)SQL";

// The coupon's company, EFD model code and e-mail.
inline constexpr char Q_CupomNFCe_SQL[] = R"SQL(
SELECT c.codigo_empresa, m.codigo AS modelo_doc, c.email, c.id_cupom
  FROM velmo_pdv.cupom c
  LEFT JOIN velmo_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd
 WHERE c.id_cupom = CAST(:P_ID_CUPOM AS numeric)
)SQL";

// The coupon's order category and its intermediary (shared session).
inline constexpr char Q_CategoriaCupomNFCe_SQL[] = R"SQL(
SELECT c.sequencial_categoria_pedido, cp.cnpj_intermediador, cp.identificacao_perfil
  FROM velmo_pdv.cupom c
  LEFT JOIN velmo_pdv.categoria_pedido cp ON cp.sequencial_categoria_pedido = c.sequencial_categoria_pedido
 WHERE c.id_cupom = CAST(:P_ID_CUPOM AS numeric)
)SQL";

// When technical note 2020.006 (version 1.00) applies to the company, model and environment.
inline constexpr char VigenciaIntermediadorNFCe_SQL[] =
    "SELECT velmo_pdv.data_vigencia_nota_tecnica('2020.006', '1.00', CAST(:EMPRESA AS numeric), "
    "CAST(:MODELO_DOC AS varchar), CAST(:AMBIENTE AS varchar)) AS data_vigencia, "
    "CAST(velmo.sysdate() AS timestamp(0)) AS data_banco";

inline constexpr char Q_existeCST900_NFCe_SQL[] =
    "SELECT max(id_cupom) AS id_cupom FROM velmo_pdv.cupom_item "
    "WHERE id_cupom = CAST(:P_ID_CUPOM AS numeric) AND icms_cst = '900'";

// The header of the coupon (or of the point of sale's NF-e).
inline constexpr char Q_TagsNFCe_SQL[] = R"SQL(
WITH k AS (
  SELECT CAST(:PTIPO_ENVIO AS varchar) AS tipo, CAST(:PVERSAO_XML AS varchar) AS vx, CAST(:PVERSAO_XML_NFE AS varchar) AS vxn,
         CAST(:EMPRESA AS numeric) AS empresa, COALESCE(CAST(:MODELO_DOC AS varchar), '65') AS modelo,
         CAST(:AMBIENTE AS varchar) AS amb
), d AS (
  SELECT c.*, k.*,
         (k.tipo = 'NFCE' OR k.vxn IN ('3.10', '4.00')) AS novo,
         c.cpf IS NOT DISTINCT FROM '00000000000' AS anonimo,
         pr.id_propriedade_rural IS NOT NULL AS com_propriedade,
         COALESCE(pp.identificacao_ambiente_nfce, 1) AS ambiente_nfce,
         cep_cli.uf AS uf_cliente,
         COALESCE(NULLIF(trim(c.inscricao_estadual), ''), NULLIF(trim(cli.inscricao_estadual), '')) AS ie_destinatario
    FROM velmo_pdv.cupom c
   CROSS JOIN k
    LEFT JOIN velmo_pdv.parametros pp ON pp.codigo_empresa = c.codigo_empresa
    LEFT JOIN velmo_pdv.cliente cli ON cli.codigo_cliente = c.codigo_cliente
    LEFT JOIN velmo_pdv.cep cep_cli ON cep_cli.cep = cli.cep
    LEFT JOIN velmo_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural
   WHERE c.id_cupom = CAST(:P_ID_CUPOM AS numeric)
)
SELECT d.tipo || d.chave_acesso AS id_a03,
       CASE WHEN d.tipo = 'NFE' THEN d.vxn ELSE d.vx END AS versao_a02,
       substr(CAST(ci.codigo_municipio_ibge AS varchar), 1, 2) AS cuf_b02,
       COALESCE(d.senha_chave_acesso, CAST(d.id_cupom AS varchar)) AS cnf_b03,
       (SELECT left(n.codigo_natureza_operacao || ' ' || n.descricao, 60)
          FROM velmo_pdv.cupom_item it
          JOIN velmo_pdv.natureza_operacao n ON n.codigo_natureza_operacao = it.codigo_natureza_operacao
         WHERE it.id_cupom = d.id_cupom
         GROUP BY n.codigo_natureza_operacao, n.descricao
         ORDER BY sum(it.valor_bruto) DESC, n.codigo_natureza_operacao LIMIT 1) AS natop_b04,
       CASE WHEN d.vxn = '3.10' THEN velmo_pdv.retorna_forma_pgto_nfce(d.id_cupom) END AS indpag_b05,
       d.codigo_modelo_documento AS mod_b06,
       CASE WHEN d.tipo = 'NFE' THEN d.serie_nfe ELSE d.serie END AS serie_b07,
       CASE WHEN d.tipo = 'NFE' THEN d.numero_documento ELSE CAST(d.numero_cupom AS varchar) END AS nnf_b08,
       CASE WHEN d.novo THEN velmo_pdv.format_date_nfce(d.data_emissao) END AS dhemi_b09,
       CASE WHEN NOT d.novo THEN to_char(d.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') END AS demi_b09,
       '1' AS tpnf_b11,
       CASE WHEN d.novo THEN '1' END AS iddest_b11a,
       CAST(ci.codigo_municipio_ibge AS varchar) AS cmunfg_b12,
       CASE WHEN d.tipo = 'NFE' THEN '1' ELSE '4' END AS tpimp_b21,
       CAST(d.tipo_emissao_nfce AS varchar) AS tpemis_b22,
       NULLIF(substr(d.chave_acesso, 44, 1), '') AS cdv_b23,
       CAST(d.ambiente_nfce AS varchar) AS tpamb_b24,
       '1' AS finnfe_b25,
       CASE WHEN d.novo THEN '1' END AS indfinal_b25a,
       CASE WHEN d.novo THEN '1' END AS indpres_b25b,
       CASE WHEN d.novo AND velmo_pdv.datavigencianotatecnica('2020.006', '1.10', d.empresa, d.modelo, d.amb) = 1
            THEN CAST(COALESCE(cat.utiliza_intermediador, 0) AS varchar) END AS indintermed_b25c,
       '0' AS procemi_b26,
       '0' AS verproc_b27,
       lpad(COALESCE(velmo_pdv.so_numero(e.cgc), ''), 14, '0') AS cnpj_c02,
       e.razao_social AS xnome_c03,
       e.nome_fantasia AS xfant_c04,
       trim(e.endereco) AS xlgr_c06,
       COALESCE(NULLIF(trim(e.numero), ''), 'SN') AS nro_c07,
       trim(e.bairro) AS xbairro_c09,
       CAST(ci.codigo_municipio_ibge AS varchar) AS cmun_c10,
       trim(e.cidade) AS xmun_c11,
       e.uf AS uf_c12,
       replace(e.cep, '-', '') AS cep_c13,
       '1058' AS cpais_c14,
       'BRASIL' AS xpais_c15,
       substr(lpad(NULLIF(velmo_pdv.so_numero(e.telefone), ''), 12, '0'), 2) AS fone_c16,
       velmo_pdv.so_numero(e.inscricao_estadual) AS ie_c17,
       CAST(e.regime_tributario AS varchar) AS crt_c21,
       CASE WHEN NOT d.com_propriedade THEN
              CASE WHEN length(d.cpf) = 14 AND NOT d.anonimo AND COALESCE(d.uf_cliente, '') <> 'EX' THEN d.cpf END
            WHEN d.cpf IS NOT NULL THEN velmo_pdv.so_numero(pr.cnpj_propriedade) END AS cnpj_e02,
       CASE WHEN NOT d.com_propriedade AND length(d.cpf) < 14 AND NOT d.anonimo AND COALESCE(d.uf_cliente, '') <> 'EX'
            THEN d.cpf END AS cpf_e03,
       CASE WHEN d.anonimo THEN NULL
            WHEN d.ambiente_nfce = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE cli.razao_social END AS xnome_e04,
       CASE WHEN NOT d.anonimo THEN trim(CASE WHEN d.com_propriedade THEN pr.endereco ELSE cli.endereco END) END AS xlgr_e06,
       CASE WHEN NOT d.anonimo THEN COALESCE(NULLIF(trim(CASE WHEN d.com_propriedade THEN pr.numero ELSE cli.numero END), ''), 'S/N')
            END AS nro_e07,
       CASE WHEN NOT d.anonimo THEN CASE WHEN d.com_propriedade THEN pr.bairro ELSE cli.bairro END END AS xbairro_e09,
       CASE WHEN NOT d.anonimo THEN CAST(cid_d.codigo_ibge AS varchar) END AS cmun_e10,
       CASE WHEN NOT d.anonimo THEN initcap(trim(cid_d.descricao)) END AS xmun_e11,
       CASE WHEN NOT d.anonimo THEN cep_d.uf END AS uf_e12,
       CASE WHEN NOT d.anonimo THEN replace(CASE WHEN d.com_propriedade THEN pr.cep ELSE cli.cep END, '-', '') END AS cep_e13,
       CASE WHEN NOT d.anonimo THEN
              substr(lpad(NULLIF(velmo_pdv.so_numero(CASE WHEN d.com_propriedade THEN pr.telefone ELSE cli.telefone END), ''), 12, '0'), 2)
            END AS fone_e16,
       CASE WHEN NOT d.anonimo THEN '1058' END AS cpais_e14,
       CASE WHEN NOT d.anonimo THEN 'BRASIL' END AS xpais_e15,
       CASE WHEN d.tipo = 'NFE' THEN
              CASE WHEN d.vxn IN ('3.10', '4.00') AND upper(COALESCE(d.ie_destinatario, '')) IN ('ISENTO', 'ISENTA', '') THEN NULL
                   ELSE velmo_pdv.so_numero(d.ie_destinatario) END
            END AS ie_e17,
       CASE WHEN d.tipo = 'NFCE' THEN CASE WHEN d.vx = '3.00' THEN NULL ELSE '9' END
            WHEN d.vxn IN ('3.10', '4.00') THEN
              CASE WHEN cli.tipo_pessoa IN ('E', 'F') OR ent.contribuinte_icms = 0 THEN '9'
                   WHEN upper(COALESCE(d.ie_destinatario, '')) IN ('ISENTO', 'ISENTA', '') THEN '2'
                   ELSE '1' END
            END AS indiedest_e16a,
       CASE WHEN NULLIF(trim(cli.suframa), '') IS NOT NULL AND NOT d.anonimo THEN cli.suframa END AS isuf_e18,
       d.observacoes AS infcpl_z03,
       CASE WHEN d.tipo = 'NFCE' AND d.vx IS DISTINCT FROM '3.10' THEN
              velmo_pdv.format_valor_nfce(COALESCE((SELECT sum(it.valor_desoneracao_beneficio) FROM velmo_pdv.cupom_item it
                                                     WHERE it.id_cupom = d.id_cupom), 0), 2) END AS vicmsdeson_w04a,
       CASE WHEN d.vx IS DISTINCT FROM '3.10' THEN '0.00' END AS vfcp_w04h,
       pp.cnpj_resp_tecnico AS cnpj_zd02,
       pp.nome_resp_tecnico AS xcontato_zd04,
       pp.email_resp_tecnico AS email_zd05,
       pp.fone_resp_tecnico AS fone_zd06,
       d.id_cupom
  FROM d
  LEFT JOIN velmo_pdv.parametros pp ON pp.codigo_empresa = d.codigo_empresa
  LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = d.codigo_empresa
  LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade
  LEFT JOIN velmo_pdv.categoria_pedido cat ON cat.sequencial_categoria_pedido = d.sequencial_categoria_pedido
  LEFT JOIN velmo_pdv.cliente cli ON cli.codigo_cliente = d.codigo_cliente
  LEFT JOIN velmo_pdv.entidade ent ON ent.id_entidade = cli.id_entidade
  LEFT JOIN velmo_pdv.propriedade_rural pr ON pr.id_propriedade_rural = d.id_propriedade_rural
  LEFT JOIN velmo_pdv.cep cep_d ON cep_d.cep = CASE WHEN d.com_propriedade THEN pr.cep ELSE cli.cep END
  LEFT JOIN velmo_pdv.cidade cid_d ON cid_d.codigo_cidade = CASE WHEN d.com_propriedade THEN pr.codigo_cidade ELSE cli.codigo_cidade END
)SQL";

// The totals of the coupon's items. Taxed CSTs carry the ICMS base and value; ST CSTs the ST base.
inline constexpr char Q_TagsNFCe_Soma_Totais_SQL[] = R"SQL(
WITH s AS (
  SELECT c.id_cupom, e.regime_tributario,
         COALESCE(sum(i.icms_base_calculo), 0) AS bases,
         COALESCE(sum(i.icms_base_calculo) FILTER (WHERE i.icms_cst IN
           ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251',
            '270', '290', '900')), 0) AS base_tributada,
         COALESCE(sum(i.icms_valor) FILTER (WHERE i.icms_cst IN
           ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251',
            '270', '290', '900')), 0) AS icms,
         COALESCE(sum(i.icms_st_base_calculo) FILTER (WHERE i.icms_cst IN
           ('010', '030', '070', '090', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900')), 0) AS base_st,
         COALESCE(sum(i.icms_st_valor), 0) AS st,
         COALESCE(sum(i.valor_bruto), 0) AS bruto,
         COALESCE(sum(i.ipi_valor), 0) AS ipi,
         COALESCE(sum(i.pis_valor), 0) AS pis,
         COALESCE(sum(i.cofins_valor), 0) AS cofins,
         COALESCE(sum(COALESCE(i.valor_acrescimo, 0) + COALESCE(i.valor_acrescimo_venda, 0)), 0) AS acrescimos,
         COALESCE(sum(COALESCE(i.valor_desconto, 0) + COALESCE(i.valor_desconto_venda, 0)), 0) AS descontos,
         COALESCE(sum(CASE WHEN i.valor_aproximado_tributos > 0 THEN i.valor_aproximado_tributos ELSE i.valor_total_tributos END), 0)
           AS tributos,
         COALESCE(sum(i.valor_desoneracao_beneficio), 0) AS desoneracao
    FROM velmo_pdv.cupom c
    LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
    LEFT JOIN velmo_pdv.cupom_item i ON i.id_cupom = c.id_cupom
   WHERE c.id_cupom = CAST(:P_ID_CUPOM AS numeric)
   GROUP BY c.id_cupom, e.regime_tributario
)
SELECT CASE WHEN s.bases = 0 OR (s.regime_tributario = 1 AND CAST(:PEXISTECST900 AS numeric) = 0) THEN '0.00'
            ELSE velmo_pdv.format_valor_nfce(s.base_tributada, 2) END AS vbc_w03,
       velmo_pdv.format_valor_nfce(s.icms, 2) AS vicms_w04,
       velmo_pdv.format_valor_nfce(s.base_st, 2) AS vbcst_w05,
       velmo_pdv.format_valor_nfce(s.st, 2) AS vst_w06,
       CASE WHEN v.vxn IS DISTINCT FROM '3.10' THEN '0.00' END AS vfcpst_w06a,
       CASE WHEN v.vxn IS DISTINCT FROM '3.10' THEN '0.00' END AS vfcpstret_w06b,
       CASE WHEN v.vxn IS DISTINCT FROM '3.10' THEN '0.00' END AS vfcp_w04h,
       velmo_pdv.format_valor_nfce(s.bruto, 2) AS vprod_w07,
       '0.00' AS vii_w11,
       velmo_pdv.format_valor_nfce(s.ipi, 2) AS vipi_w12,
       CASE WHEN v.vxn IS DISTINCT FROM '3.10' THEN '0.00' END AS vipidevol_w12a,
       velmo_pdv.format_valor_nfce(s.pis, 2) AS vpis_w13,
       velmo_pdv.format_valor_nfce(s.cofins, 2) AS vcofins_w14,
       velmo_pdv.format_valor_nfce(s.acrescimos, 2) AS voutro_w15,
       velmo_pdv.format_valor_nfce(s.descontos, 2) AS vdesc_w10,
       velmo_pdv.format_valor_nfce(s.bruto - s.descontos + s.st + s.acrescimos + s.ipi, 2) AS vnf_w16,
       velmo_pdv.format_valor_nfce(s.tributos, 2) AS vtottrib_w16a,
       velmo_pdv.format_valor_nfce(s.desoneracao, 2) AS vicmsdeson_w04a,
       '0.00' AS vfrete_w08,
       '0.00' AS vseg_w09,
       '9' AS modfrete_x02,
       s.id_cupom
  FROM s CROSS JOIN (SELECT CAST(:PVERSAO_XML_NFE AS varchar) AS vxn) v
)SQL";

// Layout 3.10: the change after the document.
inline constexpr char Q_TagsNFCeExtra_SQL[] =
    "SELECT velmo_pdv.format_valor_nfce(valor_troco, 2) AS \"VALORTROCO\", id_cupom FROM velmo_pdv.cupom "
    "WHERE id_cupom = CAST(:P_ID_CUPOM AS numeric)";

// The items in the order of their entry, one branch per layout of the coupon (layout 3 when the
// version starts with "3", else layout 4); the first item names the test environment.
inline constexpr char Q_TagsNFCeItem_SQL[] = R"SQL(
WITH i AS (
  SELECT it.*, pr.codigo_produto, pr.descricao AS descricao_produto, pr.codigo_unidade_medida, cf.codigo_ncm, cf.codigo_cest,
         c.tipo_nota, it.icms_cst AS cst,
         left(COALESCE(CASE WHEN c.tipo_nota = 'NFE' THEN pp.versao_xml ELSE pp.versao_xml_nfce END, ''), 1) = '3' AS leiaute3,
         pp.identificacao_ambiente_nfce = 2
           AND it.sequencial_ins = min(it.sequencial_ins) OVER (PARTITION BY it.id_cupom) AS homologacao_primeiro,
         it.icms_cst IN ('000', '010', '020', '030', '040', '041', '050', '051', '060', '070', '090',
                         '100', '110', '120', '130', '140', '141', '150', '151', '160', '170', '190',
                         '200', '210', '220', '230', '240', '241', '250', '251', '260', '270', '290') AS normal,
         it.icms_cst IN ('101', '102', '201', '202', '500', '900') AS simples,
         it.icms_cst IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210',
                         '220', '251', '270', '290', '900') AS tributado,
         it.icms_cst IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900') AS st
    FROM velmo_pdv.cupom_item it
    JOIN velmo_pdv.cupom c ON c.id_cupom = it.id_cupom
    LEFT JOIN velmo_pdv.parametros pp ON pp.codigo_empresa = c.codigo_empresa
    JOIN velmo_pdv.produto pr ON pr.sequencial_produto = it.sequencial_produto
    LEFT JOIN velmo_pdv.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = pr.codigo_classificacao_fiscal
   WHERE it.id_cupom = CAST(:P_ID_CUPOM AS numeric)
), b AS (
  SELECT i.*, CAST(' ' AS varchar) AS cean, CAST(NULL AS varchar) AS cbenef, CAST(NULL AS varchar) AS ceantrib,
         CAST(NULL AS numeric) AS deson, CAST(NULL AS numeric) AS motdes
    FROM i WHERE i.leiaute3
  UNION ALL
  SELECT i.*, i.codigo_barra, i.codigo_beneficio_icms, i.codigo_barra,
         CASE WHEN i.cst IN ('020', '030', '040', '041', '050', '070', '090', '120', '130', '140', '141', '150', '170', '190',
                             '220', '230', '240', '241', '250', '270', '290') AND i.valor_desoneracao_beneficio > 0
              THEN i.valor_desoneracao_beneficio END,
         CASE WHEN (i.normal AND right(i.cst, 2) IN ('30', '40', '41', '51') AND i.valor_desoneracao_beneficio > 0)
                OR (NULLIF(trim(i.codigo_beneficio_icms), '') IS NOT NULL AND i.valor_desoneracao_beneficio > 0
                    AND i.icms_modalidade IS NOT NULL)
              THEN i.icms_modalidade END
    FROM i WHERE NOT i.leiaute3
)
SELECT CAST(row_number() OVER (ORDER BY b.sequencial_ins, b.id_cupom_item) AS varchar) AS nitem_h02,
       b.cean AS cean_i03,
       b.codigo_produto AS cprod_i02,
       CASE WHEN b.homologacao_primeiro THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE b.descricao_produto END AS xprod_i04,
       CASE WHEN b.codigo_ncm = '99' THEN b.codigo_ncm ELSE lpad(trim(replace(b.codigo_ncm, '.', '')), 8, '0') END AS ncm_i05,
       lpad(NULLIF(trim(replace(b.codigo_cest, '.', '')), ''), 7, '0') AS cest_i05c,
       CAST(NULL AS varchar) AS indescala_i05d,
       CAST(NULL AS varchar) AS cnpjfab_i05e,
       b.cbenef AS cbenef_i05f,
       CAST(NULL AS varchar) AS extipi_i06,
       b.codigo_natureza_operacao AS cfop_i08,
       b.codigo_unidade_medida AS ucom_i09,
       b.codigo_unidade_medida AS utrib_i13,
       velmo_pdv.format_valor_nfce(b.quantidade, 4) AS qcom_i10,
       velmo_pdv.format_valor_nfce(b.quantidade, 4) AS qtrib_i14,
       velmo_pdv.format_valor_nfce(b.valor_unitario, 2) AS vuncom_i10a,
       velmo_pdv.format_valor_nfce(b.valor_unitario, 2) AS vuntrib_i14a,
       velmo_pdv.format_valor_nfce(b.valor_bruto, 2) AS vprod_i11,
       b.ceantrib AS ceantrib_i12,
       CASE WHEN b.normal OR b.simples THEN CASE WHEN b.origem = '9' THEN '0' ELSE b.origem END END AS orig_n11,
       CASE WHEN b.normal THEN right(b.cst, 2) END AS cst_n12,
       CASE WHEN b.tributado THEN b.origem END AS modbc_n13,
       CASE WHEN b.tributado THEN velmo_pdv.format_valor_nfce(b.icms_base_calculo, 2) END AS vbc_n15,
       CASE WHEN b.tributado THEN velmo_pdv.format_valor_nfce(b.icms_aliquota, 2) END AS picms_n16,
       CASE WHEN b.tributado THEN velmo_pdv.format_valor_nfce(b.icms_valor, 2) END AS vicms_n17,
       CAST(NULL AS varchar) AS vbcfcp_n17a,
       CAST(NULL AS varchar) AS pfcp_n17b,
       CAST(NULL AS varchar) AS vfcp_n17c,
       velmo_pdv.format_valor_nfce(b.deson, 2) AS vicmsdeson_n28a,
       CAST(b.motdes AS varchar) AS motdesicms_n28,
       CASE WHEN b.st THEN CAST(b.icms_modalidade AS varchar) END AS modbcst_n18,
       CASE WHEN b.cst IN ('201', '202') THEN velmo_pdv.format_valor_nfce(b.icms_st_margem_lucro, 2) END AS pmvast_n19,
       CASE WHEN b.st THEN velmo_pdv.format_valor_nfce(b.icms_st_base_calculo, 2) END AS vbcst_n21,
       CASE WHEN b.st THEN velmo_pdv.format_valor_nfce(b.icms_aliquota, 2) END AS picmsst_n22,
       CASE WHEN b.st THEN velmo_pdv.format_valor_nfce(b.icms_st_valor, 2) END AS vicmsst_n23,
       CAST(NULL AS varchar) AS vbcfcpst_n23a,
       CAST(NULL AS varchar) AS pfcpst_n23b,
       CAST(NULL AS varchar) AS vfcpst_n23d,
       CASE WHEN b.cst IN ('020', '051', '070', '090', '120', '151', '170', '190', '220', '251', '270', '290', '900')
             AND b.icms_reducao_base <> 0 THEN velmo_pdv.format_valor_nfce(b.icms_reducao_base, 2) END AS predbc_n14,
       CASE WHEN b.simples THEN b.cst END AS csosn_n12a,
       CASE WHEN b.cst IN ('101', '201', '900') AND b.icms_aliquota <> 0 THEN velmo_pdv.format_valor_nfce(b.icms_aliquota, 2)
            END AS pcredsn_n29,
       CASE WHEN b.cst IN ('101', '201', '900') AND b.icms_valor <> 0 THEN velmo_pdv.format_valor_nfce(b.icms_valor, 2)
            END AS vcredicmssn_n30,
       CAST(NULL AS varchar) AS vbcfcpstret_n27a,
       CAST(NULL AS varchar) AS pfcpstret_n27b,
       CAST(NULL AS varchar) AS vfcpstret_n27d,
       CAST(NULL AS varchar) AS pst_n26a,
       CAST(NULL AS varchar) AS vicmssubstituto_n26b,
       CASE WHEN b.tipo_nota <> 'NFCE' THEN '999' END AS cenq_o06,
       CASE WHEN b.tipo_nota <> 'NFCE' AND b.ipi_valor > 0 THEN right(b.ipi_cst, 2) END AS cst_o09,
       CASE WHEN b.tipo_nota <> 'NFCE' THEN velmo_pdv.format_valor_nfce(b.ipi_base_calculo, 2) END AS vbc_o10,
       CASE WHEN b.tipo_nota <> 'NFCE' THEN velmo_pdv.format_valor_nfce(b.ipi_aliquota, 2) END AS pipi_o13,
       CASE WHEN b.tipo_nota <> 'NFCE' THEN velmo_pdv.format_valor_nfce(b.ipi_valor, 2) END AS vipi_o14,
       b.pis_cst AS cst_q06,
       CASE WHEN b.pis_cst NOT IN ('03', '04', '06', '07', '08', '09') THEN velmo_pdv.format_valor_nfce(b.pis_base_calculo, 2)
            END AS vbc_q07,
       CASE WHEN b.pis_cst NOT IN ('03', '04', '06', '07', '08', '09') THEN velmo_pdv.format_valor_nfce(b.pis_aliquota, 2)
            END AS ppis_q08,
       CASE WHEN b.pis_cst NOT IN ('04', '06', '07', '08', '09') THEN velmo_pdv.format_valor_nfce(b.pis_valor, 2) END AS vpis_q09,
       CASE WHEN b.pis_cst = '03' THEN CAST(b.quantidade AS varchar) END AS qbcprod_q10,
       CASE WHEN b.pis_cst = '03' THEN velmo_pdv.format_valor_nfce(b.pis_valor, 2) END AS valiqprod_q11,
       b.cofins_cst AS cst_s06,
       CASE WHEN b.cofins_cst NOT IN ('03', '04', '06', '07', '08', '09') THEN velmo_pdv.format_valor_nfce(b.cofins_base_calculo, 2)
            END AS vbc_s07,
       CASE WHEN b.cofins_cst NOT IN ('03', '04', '06', '07', '08', '09') THEN velmo_pdv.format_valor_nfce(b.cofins_aliquota, 2)
            END AS pcofins_s08,
       CASE WHEN b.cofins_cst NOT IN ('04', '06', '07', '08', '09') THEN velmo_pdv.format_valor_nfce(b.cofins_valor, 2)
            END AS vcofins_s11,
       CASE WHEN b.cofins_cst = '03' THEN velmo_pdv.format_valor_nfce(b.quantidade, 2) END AS qbcprod_s09,
       CASE WHEN b.cofins_cst = '03' THEN velmo_pdv.format_valor_nfce(b.cofins_valor, 2) END AS valiqprod_s10,
       CASE WHEN COALESCE(b.valor_desconto, 0) <> 0 OR COALESCE(b.valor_desconto_venda, 0) <> 0
            THEN velmo_pdv.format_valor_nfce(COALESCE(b.valor_desconto, 0) + COALESCE(b.valor_desconto_venda, 0), 2) END AS vdesc_i17,
       CASE WHEN COALESCE(b.valor_acrescimo, 0) <> 0 OR COALESCE(b.valor_acrescimo_venda, 0) <> 0
            THEN velmo_pdv.format_valor_nfce(COALESCE(b.valor_acrescimo, 0) + COALESCE(b.valor_acrescimo_venda, 0), 2)
            END AS voutro_i17a,
       '1' AS indtot_i17b,
       velmo_pdv.format_valor_nfce(CASE WHEN b.valor_aproximado_tributos > 0 THEN b.valor_aproximado_tributos
                                        ELSE b.valor_total_tributos END, 2) AS vtottrib_m02,
       b.id_cupom_item
  FROM b
 ORDER BY b.sequencial_ins, b.id_cupom_item
)SQL";

// The payments: card receipts with a TEF sale and no cancellation, then the typed ones. The last
// three keys are the in-process panel's (PNATIVO 1).
inline constexpr char Q_ParteNFCe_SQL[] = R"SQL(
WITH k AS (
  SELECT CAST(:PVERSAO_XML AS varchar) AS vx, CAST(:ENVIOU_B25C AS varchar) AS enviou, CAST(:CNPJ_INTERMED AS varchar) AS intermed,
         CAST(:EMPRESA AS numeric) AS empresa, COALESCE(CAST(:MODELO_DOC AS varchar), '65') AS modelo,
         CAST(:AMBIENTE AS varchar) AS amb, CAST(:PNATIVO AS numeric) AS nativo
), r AS (
  SELECT rc.*, CASE WHEN rc.origem = 'T' THEN 1 ELSE 2 END AS bloco
    FROM velmo_pdv.cupom_recebimento rc
   WHERE rc.id_cupom = CAST(:P_ID_CUPOM AS numeric)
     AND ((rc.origem = 'T'
           AND EXISTS (SELECT 1 FROM velmo_pdv.tef_operacao t WHERE t.id_cupom_recebimento = rc.id_cupom_recebimento AND t.tef_tipo = 'CRT')
           AND NOT EXISTS (SELECT 1 FROM velmo_pdv.tef_operacao t
                            WHERE t.id_cupom_recebimento = rc.id_cupom_recebimento AND t.tef_tipo = 'CNC'))
          OR COALESCE(rc.origem, 'M') = 'M')
), d AS (
  SELECT r.*, k.*, f.codigo_forma_pgto_sefaz AS codigo, f.tipo_pagamento, f.desc_meio_pagamento_sefaz AS desc_forma,
         c.valor_troco, c.desc_meio_pagamento_sefaz AS desc_cupom, op.descricao AS operadora, op.id_entidade AS entidade_operadora,
         (r.bloco = 1 OR f.tipo_pagamento = 3) AS cartao,
         velmo_pdv.datavigencianotatecnica('2020.006', '1.10', k.empresa, k.modelo, k.amb) = 1 AS nt_intermediador,
         velmo_pdv.datavigencianotatecnica('2023.004', '1.11', k.empresa, k.modelo, k.amb) = 1 AND k.nativo = 1 AS nt_pagador
    FROM r CROSS JOIN k
    JOIN velmo_pdv.cupom c ON c.id_cupom = r.id_cupom
    JOIN velmo_pdv.forma_pagamento f ON f.codigo_forma_pagamento = r.codigo_forma_pagamento
    LEFT JOIN velmo_pdv.cartao_operadora op ON op.id_cartao_operadora = r.id_cartao_operadora
)
SELECT d.codigo AS tpag_ya02,
       CASE WHEN velmo_pdv.datavigencianotatecnica('2020.006', '1.20', d.empresa, d.modelo, d.amb) = 1 AND d.codigo = '99'
            THEN COALESCE(d.desc_cupom, d.desc_forma) END AS xpag_ya02a,
       velmo_pdv.format_valor_nfce(CASE WHEN left(COALESCE(d.vx, ''), 1) = '3' THEN d.valor
                                        WHEN d.codigo = '01' THEN d.valor + COALESCE(d.valor_troco, 0)
                                        ELSE d.valor END, 2) AS vpag_ya03,
       CASE WHEN d.bloco = 1 THEN '1' WHEN d.codigo IN ('03', '04') THEN '2' END AS tpintegra_ya04a,
       CASE WHEN NOT d.cartao THEN NULL
            WHEN d.nt_intermediador AND d.enviou = '1' THEN d.intermed
            ELSE
              COALESCE((SELECT en.cpf_cnpj FROM velmo_pdv.entidade en WHERE en.id_entidade = d.entidade_operadora),
                       (SELECT en.cpf_cnpj FROM velmo_pdv.entidade en
                         WHERE en.id_entidade = (SELECT max(o.id_entidade) FROM velmo_pdv.cartao_operadora o
                                                  WHERE o.rede_cartao = d.rede_cartao
                                                    AND strpos(upper(o.descricao), upper(d.nome_administradora)) > 0)),
                       (SELECT en.cpf_cnpj FROM velmo_pdv.entidade en
                         WHERE en.id_entidade = (SELECT max(o.id_cartao_operadora) FROM velmo_pdv.cartao_operadora o
                                                  WHERE o.rede_cartao = d.rede_cartao)))
            END AS cnpj_ya05,
       CASE WHEN d.cartao THEN velmo_pdv.codigo_bandeira_cartao(COALESCE(upper(d.operadora), d.nome_administradora)) END AS tband_ya06,
       CASE WHEN d.cartao THEN d.protocolo_autorizacao END AS caut_ya07,
       CASE WHEN left(COALESCE(d.vx, ''), 1) <> '3' AND d.codigo = '01' THEN velmo_pdv.format_valor_nfce(COALESCE(d.valor_troco, 0), 2)
            END AS vtroco_ya09,
       CASE WHEN d.nt_pagador THEN (SELECT en.cpf_cnpj FROM velmo_pdv.entidade en WHERE en.id_entidade = d.entidade_operadora)
            END AS cnpjpag_ya03c,
       CASE WHEN d.nt_pagador THEN (SELECT en.uf FROM velmo_pdv.entidade en WHERE en.id_entidade = d.entidade_operadora)
            END AS ufpag_ya03d,
       CASE WHEN d.nt_pagador AND COALESCE(e.tipo_pessoa, 'J') <> 'F' THEN lpad(velmo_pdv.so_numero(e.cgc), 14, '0')
            END AS cnpjreceb_ya07a,
       d.id_cupom_recebimento
  FROM d
  LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = d.empresa
 ORDER BY d.bloco, d.id_cupom_recebimento
)SQL";

// The intermediary part: a row only when the indicator sent is 1 and the category names one.
inline constexpr char Q_Parte_YB_SQL[] =
    "SELECT CAST(:CNPJ_INTERMED AS varchar) AS cnpj_yb02, CAST(:ID_PERFIL AS varchar) AS idcadinttran_yb03, 1 AS chave "
    "WHERE CAST(:ENVIOU_B25C AS varchar) = '1' AND CAST(:CNPJ_INTERMED AS varchar) IS NOT NULL";

// The whole request text on the coupon.
inline constexpr char GravarTX2NFCe_SQL[] = "UPDATE velmo_pdv.cupom SET txt2 = :TXT2 WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";


// The coupon a send reads before anything else.
inline constexpr char Q_NFCe_SQL[] =
    "SELECT situacao, chave_acesso, numero_cupom, criacao_user, tipo_emissao_nfce, situacao_cupom_ignorado, id_cupom FROM velmo_pdv.cupom "
    "WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
// The chosen emission form, while the coupon was never transmitted.
inline constexpr char FormaEmissaoCupom_SQL[] =
    "UPDATE velmo_pdv.cupom SET tipo_emissao_nfce = CAST(:CODIGO AS numeric) "
    "WHERE id_cupom = CAST(:ID_CUPOM AS numeric) AND COALESCE(id_transmitido, 0) = 0";
inline constexpr char DataEmissaoCupom_SQL[] = "SELECT velmo_pdv.atualizar_data_emissao_cupom(CAST(:ID_CUPOM AS numeric))";
inline constexpr char NumeroLoteNFCe_SQL[] = "SELECT nextval('velmo_pdv.sq_numero_lote_nfce')";
inline constexpr char NumeroLoteNFePDV_SQL[] = "SELECT nextval('velmo_pdv.sq_numero_lote_nfe')";
inline constexpr char NFCeAutorizada_SQL[] =
    "UPDATE velmo_pdv.cupom SET situacao = 'A', numero_protocolo = :PROTOCOLO, data_autorizacao = CAST(:DATA AS timestamp(0)), "
    "chave_acesso = :CHAVE WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char SituacaoNFCe_SQL[] = "UPDATE velmo_pdv.cupom SET situacao = :SITUACAO WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
// The send's own mark: a coupon another station took since the check stays as it is.
inline constexpr char MarcaNFCeProcessamento_SQL[] =
    "UPDATE velmo_pdv.cupom SET situacao = 'P' WHERE id_cupom = CAST(:ID_CUPOM AS numeric) AND situacao = 'D'";
inline constexpr char GravarXMLRetornoSefaz_SQL[] =
    "UPDATE velmo_pdv.cupom SET xml_sefaz = :XML, retorno_sefaz = :RETORNO WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char LogVendaCupom_SQL[] = "SELECT log_operacao_venda FROM velmo_pdv.cupom WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char GravarLogVendaCupom_SQL[] =
    "UPDATE velmo_pdv.cupom SET log_operacao_venda = :LOG WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char GravarLogEnvioCupom_SQL[] =
    "UPDATE velmo_pdv.cupom SET log_operacao_envio = :LOG WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char DescricaoSituacaoCupom_SQL[] = "SELECT substr(velmo_pdv.descricao_situacao(:SITUACAO), 1, 100)";
inline constexpr char CupomCancelado_SQL[] =
    "SELECT velmo_pdv.setar_cupom_cancelado(:DATA, :MOTIVO, :USUARIO, CAST(:ID_CUPOM AS numeric))";

// The coupon a cancellation reads.
inline constexpr char Q_Cancelamento_NFCe_SQL[] =
    "SELECT cancelamento_data, situacao, cancelamento_motivo, numero_cupom, data_emissao, chave_acesso, id_cupom "
    "FROM velmo_pdv.cupom WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
// A closing of the coupon's station on or after the coupon's creation.
inline constexpr char FechamentoCaixaCupom_SQL[] =
    "SELECT EXISTS (SELECT 1 FROM velmo_pdv.cupom c JOIN velmo_pdv.fechamento f ON f.sequencial_pdv = c.sequencial_pdv "
    "WHERE c.id_cupom = CAST(:ID_CUPOM AS numeric) AND f.data_fechamento >= c.criacao_data)";
inline constexpr char ProtocoloCancelamentoNFCe_SQL[] =
    "UPDATE velmo_pdv.cupom SET cancelamento_protocolo = :PROTOCOLO WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char LimparResolverContingencia_SQL[] =
    "UPDATE velmo_pdv.cupom SET resolver_contingencia_offline = 0 "
    "WHERE resolver_contingencia_offline = 1 AND id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char DataServidorPDV_SQL[] = "SELECT velmo.sysdate() AS \"Data\"";
inline constexpr char AtualizarTipoEmissaoPDVs_SQL[] =
    "SELECT velmo_pdv.atualizar_tipo_emissao_pdvs(:TIPO, CAST(:EMPRESA AS numeric), :MOTIVO, :DATA)";
inline constexpr char InserirLogTipoEmissao_SQL[] =
    "SELECT velmo_pdv.inserir_log_tipo_emissao(CAST(:PDV AS numeric), :TIPO, CAST(:ID_USUARIO AS numeric), CAST(:EMPRESA AS numeric), "
    ":MOTIVO, :USUARIO, :FORMA)";
// The company and model of an MDF-e (shared session).
inline constexpr char EmpresaModeloMDFe_SQL[] =
    "SELECT codigo_empresa, COALESCE(NULLIF(trim(modelo), ''), '58') AS modelo FROM velmo_fis.mdfe WHERE id_mdfe = CAST(:ID_MDFE AS numeric)";

}  // namespace edoc
