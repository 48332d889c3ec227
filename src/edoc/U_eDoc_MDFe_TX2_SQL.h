/*
 * Reads a manifest from the database as the keys and values of its TX2 text, one query per kind of
 * block, and holds the update that stores the finished text. The statements are bound by ID_MDFE,
 * except the endorsements, which take the ID_MDFE_SEGURO of an insurance row read before.
 * Technical notes arrive as 0 or 1 and switch single columns on or off inside a query. The macros
 * hold SQL fragments that must stay the same wherever they are used; those without an alias
 * argument count on the table aliases v, ci and pg in the query around them. The contracting
 * parties depend on the CIOT and toll voucher tables, so a change to one of these can change what
 * another block writes.
 */
#pragma once
// The tag queries of the manifest's TX2 text. Each column alias is a key of the text (quoted, so
// that it leaves as written); values are rendered as the layout wants them (point decimals,
// "YYYY-MM-DD", codes padded), a null writes nothing, and the last column is the row's key.
namespace edoc {

// Takes a string literal and joins it to its neighbours, so x is SQL text and not a C++ value. FM
// removes the padding: 1234.5 gives "1234.50" and 0 gives "0.00". A null amount stays null and its
// key is left out, unless the caller wraps it in COALESCE.
#define VELMO_MDFE_VALOR2(x) "to_char(" x ", 'FM999999999999990.00')"

// The manifest's key, company and the company's hash switch.
inline constexpr char Q_HashMDFe_SQL[] =
    "SELECT m.chave_acesso, m.codigo_empresa, COALESCE(p.envia_hash_resp_tecnico, 0) AS envia_hash_resp_tecnico "
    "FROM velmo_fis.mdfe m LEFT JOIN velmo_nfe.parametros p ON p.codigo_empresa = m.codigo_empresa "
    "WHERE m.id_mdfe = CAST(:ID_MDFE AS numeric)";

// One row, even for a company without parameters (LEFT JOIN); tpAmb is then 2. Blank or null serie
// gives "0" and "001" gives "1", while text that is no number fails the query. The offset in dhEmi
// is the session's at the moment of the query: 08:30 at -03:00 ends in "T08:30:00-03:00". Document
// counts of zero become null and write no key. qCarga adds 0.0001, so no weight gives "0.0001" and
// 1500 gives "1500.0001". An empty hash drops both idCSRT and hashCSRT; with a hash, id 7 goes as
// "007".
inline constexpr char Q_TagsMDFe_SQL[] =
    "SELECT '3.00' AS \"versao_2\", 'MDFe' || COALESCE(v.chave_acesso, '') AS \"id_3\", "
    "lpad(substr(v.chave_acesso, 1, 2), 2, '0') AS \"cUF_5\", "
    "CAST(COALESCE(p.identificacao_ambiente_nfe, 2) AS varchar) AS \"tpAmb_6\", "
    "CAST(v.tipo_emitente AS varchar) AS \"tpEmit_7\", CAST(v.tipo_transportador AS varchar) AS \"tpTransp_20\", "
    "lpad(COALESCE(v.modelo_codigo_documento, '58'), 2, '0') AS \"mod_8\", "
    "CAST(CAST(COALESCE(NULLIF(trim(v.serie), ''), '0') AS integer) AS varchar) AS \"serie_9\", "
    "CAST(v.numero_mdfe AS varchar) AS \"nMDF_10\", lpad(CAST(v.id_mdfe AS varchar), 8, '0') AS \"cMDF_11\", "
    "right(v.chave_acesso, 1) AS \"cDV_12\", CAST(COALESCE(v.modal, 1) AS varchar) AS \"modal_13\", "
    "to_char(v.data_emissao, 'YYYY-MM-DD') || 'T' || to_char(v.data_emissao, 'HH24:MI:SS') || to_char(now(), 'TZH:TZM') AS \"dhEmi_14\", "
    "CAST(COALESCE(v.forma_emissao, 1) AS varchar) AS \"tpEmis_15\", '0' AS \"procEmi_16\", 'VELMO 1.0' AS \"verProc_17\", "
    "v.uf_inicio AS \"UFIni_18\", v.uf_fim AS \"UFFim_19\", "
    "NULLIF(regexp_replace(v.emit_cnpj, '[^0-9]', '', 'g'), '') AS \"CNPJ_26\", "
    "NULLIF(regexp_replace(v.emit_ie, '[^0-9]', '', 'g'), '') AS \"IE_27\", v.emit_nome AS \"xNome_28\", "
    "v.emit_fantasia AS \"xFant_29\", v.emit_endereco AS \"xLgr_31\", COALESCE(NULLIF(trim(v.emit_numero), ''), 'S/N') AS \"nro_32\", "
    "CAST(NULL AS varchar) AS \"xCpl_33\", v.emit_bairro AS \"xBairro_34\", "
    "lpad(CAST(v.emit_ibge AS varchar), 7, '0') AS \"cMun_35\", v.emit_municipio AS \"xMun_36\", "
    "NULLIF(regexp_replace(v.emit_cep, '[^0-9]', '', 'g'), '') AS \"CEP_37\", v.emit_uf AS \"UF_38\", "
    "NULLIF(regexp_replace(v.emit_fone, '[^0-9]', '', 'g'), '') AS \"fone_39\", v.emit_email AS \"email_40\", "
    "COALESCE(v.versao_modal, '3.00') AS \"versaoModal_42\", "
    "CAST(NULLIF(v.quantidade_cte, 0) AS varchar) AS \"qCTe_69\", CAST(NULLIF(v.quantidade_ct, 0) AS varchar) AS \"qCT_70\", "
    "CAST(NULLIF(v.quantidade_nfe, 0) AS varchar) AS \"qNFe_71\", CAST(NULLIF(v.quantidade_nf, 0) AS varchar) AS \"qNF_72\", "
    VELMO_MDFE_VALOR2("COALESCE(v.total_valor_mercadoria_transp, 0)") " AS \"vCarga_73\", "
    "COALESCE(v.codigo_unidade_carga, '01') AS \"cUnid_74\", "
    "to_char(COALESCE(v.peso_bruto, 0) + 0.0001, 'FM999999999990.0000') AS \"qCarga_75\", "
    "v.informacao_fisco AS \"infAdFisco_79\", v.informacao_complementar AS \"infCpl_80\", "
    "lpad(CAST(v.tipo_carga AS varchar), 2, '0') AS \"tpCarga_200\", v.produto_predominante AS \"xProd_201\", "
    "v.ean_produto_predominante AS \"cEAN_202\", NULLIF(regexp_replace(v.ncm_produto_predominante, '[^0-9]', '', 'g'), '') AS \"NCM_203\", "
    "NULLIF(regexp_replace(v.cep_carregamento, '[^0-9]', '', 'g'), '') AS \"CEP_204\", "
    "NULLIF(regexp_replace(v.cep_descarregamento, '[^0-9]', '', 'g'), '') AS \"CEP_207\", "
    "p.cnpj_resp_tecnico AS \"CNPJ_179\", p.nome_resp_tecnico AS \"XCONTATO_180\", p.email_resp_tecnico AS \"EMAIL_181\", "
    "p.fone_resp_tecnico AS \"FONE_182\", "
    "CASE WHEN NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL THEN lpad(CAST(p.id_csrt_resp_tecnico AS varchar), 3, '0') END AS \"idCSRT_183\", "
    "NULLIF(CAST(:hashCSRT AS varchar), '') AS \"hashCSRT_184\", v.id_mdfe "
    "FROM velmo_fis.v_mdfe v LEFT JOIN velmo_nfe.parametros p ON p.codigo_empresa = v.codigo_empresa "
    "WHERE v.id_mdfe = CAST(:ID_MDFE AS numeric)";

// DISTINCT folds repeated loading rows of the same city into one block. The sort goes by column
// position, so moving the first two columns changes the order of the blocks; with DISTINCT, a sort
// column must also be in the select list.
inline constexpr char Q_TagsMDFeMunicipioCarregamento_SQL[] =
    "SELECT DISTINCT lpad(CAST(c.codigo_municipio_ibge AS varchar), 7, '0') AS \"cMunCarrega_21\", "
    "substr(c.descricao, 1, 60) AS \"xMunCarrega_22\", c.codigo_municipio_ibge "
    "FROM velmo_fis.mdfe_municipio_carregamento mc JOIN velmo_fin.cidade c ON c.id_cidade = mc.id_cidade "
    "WHERE mc.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY 1, 2";

// The route must come out in travel order, which ordem gives; the row id settles equal values so
// that the text is the same on each run.
inline constexpr char Q_TagsMDFePercurso_SQL[] =
    "SELECT p.uf AS \"UFPer_24\", p.ordem FROM velmo_fis.mdfe_percurso p "
    "WHERE p.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY p.ordem, p.id_mdfe_percurso";

// One row per IBGE code of the documents' unloading municipalities.
inline constexpr char Q_TagsMunicipioDescarga_SQL[] =
    "SELECT lpad(CAST(c.codigo_municipio_ibge AS varchar), 7, '0') AS \"cMunDescarga_46\", "
    "min(c.descricao) AS \"xMunDescarga_47\", c.codigo_municipio_ibge "
    "FROM velmo_fis.mdfe_documento d JOIN velmo_fin.cidade c ON c.id_cidade = d.id_cidade_descarga "
    "WHERE d.id_mdfe = CAST(:ID_MDFE AS numeric) GROUP BY c.codigo_municipio_ibge ORDER BY c.codigo_municipio_ibge";

// The inner join on cte drops the documents that carry no CT-e. The filter compares the IBGE code
// and not id_cidade, because the unloading blocks are grouped by that code: two city rows with one
// code share a block, and the documents of both belong in it. The code arrives as padded text and
// the cast removes the padding, so "0012345" matches 12345.
inline constexpr char Q_TagsMDFeCTe_SQL[] =
    "SELECT ct.chave_acesso AS \"chCTe_49\", d.id_mdfe_documento "
    "FROM velmo_fis.mdfe_documento d JOIN velmo_fis.cte ct ON ct.id_cte = d.id_cte "
    "JOIN velmo_fin.cidade c ON c.id_cidade = d.id_cidade_descarga "
    "WHERE d.id_mdfe = CAST(:ID_MDFE AS numeric) AND c.codigo_municipio_ibge = CAST(:CODIGO_MUNICIPIO_IBGE AS numeric) "
    "ORDER BY d.id_mdfe_documento";

// Works like the CT-e query, on the invoice side of the same document table. The contingency key
// goes only for an invoice with forma_emissao 5; for other values, null included, the CASE gives
// null and the key is left out.
inline constexpr char Q_TagsMDFeNFe_SQL[] =
    "SELECT nf.chave_acesso AS \"chNFe_58\", CASE WHEN nf.forma_emissao = 5 THEN nf.chave_contingencia END AS \"SegCodBarra_59\", "
    "d.id_mdfe_documento "
    "FROM velmo_fis.mdfe_documento d JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal "
    "JOIN velmo_fin.cidade c ON c.id_cidade = d.id_cidade_descarga "
    "WHERE d.id_mdfe = CAST(:ID_MDFE AS numeric) AND c.codigo_municipio_ibge = CAST(:CODIGO_MUNICIPIO_IBGE AS numeric) "
    "ORDER BY d.id_mdfe_documento";

// One block per stored seal, repeated numbers included, in the order of their ids.
inline constexpr char Q_TagsMDFeLacre_SQL[] =
    "SELECT l.numero_lacre AS \"nLacre_77\", l.id_mdfe_lacre FROM velmo_fis.mdfe_lacre l "
    "WHERE l.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY l.id_mdfe_lacre";

// The owner fields of a vehicle, only when someone other than the issuer owns it.
#define VELMO_MDFE_PROPRIETARIO(cpf, cnpj, rntrc, nome, ie, uf, tp)                                                         \
    "CASE WHEN v.proprietario_terceiro = 1 AND v.proprietario_tipo_pessoa = 'F' THEN v.proprietario_documento END AS \"" cpf \
    "\", CASE WHEN v.proprietario_terceiro = 1 AND v.proprietario_tipo_pessoa = 'J' THEN v.proprietario_documento END AS \"" cnpj \
    "\", CASE WHEN v.proprietario_terceiro = 1 THEN lpad(v.proprietario_rntrc, 8, '0') END AS \"" rntrc                    \
    "\", CASE WHEN v.proprietario_terceiro = 1 THEN v.proprietario_nome END AS \"" nome                                     \
    "\", CASE WHEN v.proprietario_terceiro = 1 THEN v.proprietario_ie END AS \"" ie                                         \
    "\", CASE WHEN v.proprietario_terceiro = 1 THEN v.proprietario_uf END AS \"" uf                                         \
    "\", CASE WHEN v.proprietario_terceiro = 1 THEN '2' END AS \"" tp "\", "

// The vehicle with ordem 1 is the one that pulls; the trailers have their own query. The LEFT JOIN
// keeps the row, and with it the RNTRC, for a manifest without vehicle. The RNTRC is padded to
// eight places: "123456" gives "00123456". The combination category belongs to the toll vouchers
// but has a single key here, hence the max over them; without vouchers, or without the note in
// force, it is null. The vehicle alias must stay v for the owner macro.
inline constexpr char Q_TagsMDFeModalRodoviario_SQL[] =
    "SELECT lpad(m.rntrc, 8, '0') AS \"RNTRC_rodo_2\", v.codigo_interno AS \"cInt_rodo_5\", v.placa AS \"placa_rodo_6\", "
    "CAST(v.tara AS varchar) AS \"tara_rodo_7\", CAST(v.capacidade_kg AS varchar) AS \"capKG_rodo_8\", "
    "CAST(v.capacidade_m3 AS varchar) AS \"capM3_rodo_9\", "
    VELMO_MDFE_PROPRIETARIO("CPF_rodo_28", "CNPJ_rodo_29", "RNTRC_rodo_11", "xNome_rodo_30", "IE_rodo_31", "UF_rodo_32", "tpProp_33")
    "v.tipo_rodado AS \"tpRod_rodo_34\", v.tipo_carroceria AS \"tpCar_rodo_35\", v.uf AS \"UF_rodo_36\", "
    "CASE WHEN CAST(:NT_2021_001 AS integer) = 1 THEN lpad(CAST((SELECT max(vp.categoria_combinacao_veicular) "
    "  FROM velmo_fis.mdfe_vale_pedagio vp WHERE vp.id_mdfe = m.id_mdfe) AS varchar), 2, '0') END AS \"CATEGCOMBVEIC_RODO_213\", "
    "m.id_mdfe "
    "FROM velmo_fis.mdfe m LEFT JOIN velmo_fis.mdfe_veiculo v ON v.id_mdfe = m.id_mdfe AND v.ordem = 1 "
    "WHERE m.id_mdfe = CAST(:ID_MDFE AS numeric)";

// A CIOT counts only with both its number and the responsible CNPJ filled; blanks count as
// missing. The CIOT query and the contracting parties' query share this test, so the parties are
// held back exactly when a CIOT block is written. It needs the alias ci and has no outer
// parentheses: join it with AND only, or add them before using OR or NOT.
#define VELMO_MDFE_CIOT_COMPLETO                                                                                         \
    "NULLIF(trim(ci.ciot), '') IS NOT NULL AND NULLIF(trim(ci.cnpj_responsavel), '') IS NOT NULL"

// A half-filled CIOT makes no block at all. The number is trimmed before it is padded, so that
// blanks do not take up places: " 12345 " gives "000000012345".
inline constexpr char Q_TagsMDFeCiotRodoviario_SQL[] =
    "SELECT lpad(trim(ci.ciot), 12, '0') AS \"CIOT_rodo_3\", ci.cnpj_responsavel AS \"CNPJ_rodo_161\", ci.id_mdfe_ciot "
    "FROM velmo_fis.mdfe_ciot ci WHERE ci.id_mdfe = CAST(:ID_MDFE AS numeric) AND " VELMO_MDFE_CIOT_COMPLETO
    " ORDER BY ci.id_mdfe_ciot";

// One block per driver. The CPF keeps its digits only; when none are left, NULLIF makes it null
// and the key is left out instead of going empty.
inline constexpr char Q_TagsMDFeCondutor_SQL[] =
    "SELECT mm.nome AS \"xNome_rodo_13\", NULLIF(regexp_replace(mm.cpf, '[^0-9]', '', 'g'), '') AS \"CPF_rodo_14\", mm.id_mdfe_motorista "
    "FROM velmo_fis.mdfe_motorista mm WHERE mm.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY mm.id_mdfe_motorista";

// Trailers are the vehicles with ordem 2 to 4, written in that order; other values make no block
// here. The owner macro is the one of the road modal block with other key names, so a change to it
// reaches both blocks.
inline constexpr char Q_TagsMDFeReboque_SQL[] =
    "SELECT v.codigo_interno AS \"cInt_rodo_16\", v.placa AS \"placa_rodo_17\", CAST(v.tara AS varchar) AS \"tara_rodo_18\", "
    "CAST(v.capacidade_kg AS varchar) AS \"capKG_rodo_19\", CAST(v.capacidade_m3 AS varchar) AS \"capM3_rodo_20\", "
    VELMO_MDFE_PROPRIETARIO("CPF_rodo_37", "CNPJ_rodo_38", "RNTRC_rodo_22", "xNome_rodo_39", "IE_rodo_40", "UF_rodo_41", "tpProp_42")
    "v.tipo_carroceria AS \"tpCar_rodo_43\", v.uf AS \"UF_rodo_44\", v.id_mdfe_veiculo "
    "FROM velmo_fis.mdfe_veiculo v WHERE v.id_mdfe = CAST(:ID_MDFE AS numeric) AND v.ordem BETWEEN 2 AND 4 ORDER BY v.ordem";

// A voucher without value writes no vValePed, since the amount is not wrapped in COALESCE. The
// voucher type needs note 2021.001. Any row found here, whatever its content, also holds back the
// contracting parties.
inline constexpr char Q_TagsMDFeValePedagio_SQL[] =
    "SELECT vp.cnpj_fornecedor AS \"CNPJForn_rodo_25\", vp.cnpj_pagador AS \"CNPJPg_rodo_26\", vp.numero_compra AS \"nCompra_rodo_27\", "
    VELMO_MDFE_VALOR2("vp.valor") " AS \"vValePed_rodo_71\", "
    "CASE WHEN CAST(:NT_2021_001 AS integer) = 1 THEN vp.tipo_vale_pedagio END AS \"tpValePed_rodo_212\", vp.id_mdfe_vale_pedagio "
    "FROM velmo_fis.mdfe_vale_pedagio vp WHERE vp.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY vp.id_mdfe_vale_pedagio";

// The contracting parties go only when the manifest has neither a complete CIOT nor a toll voucher.
inline constexpr char Q_TagsMDFeContratante_SQL[] =
    "SELECT CASE WHEN c.tipo_pessoa = 'F' THEN c.cpf_cnpj END AS \"CPF_rodo_172\", "
    "CASE WHEN c.tipo_pessoa = 'J' THEN c.cpf_cnpj END AS \"CNPJ_rodo_173\", c.nome AS \"xNome_210\", "
    "CASE WHEN c.tipo_pessoa = 'E' THEN c.id_estrangeiro END AS \"idEstrangeiro_211\", "
    "CASE WHEN CAST(:NT_2022_001 AS integer) = 1 THEN c.numero_contrato END AS \"NroContrato_219\", "
    "CASE WHEN CAST(:NT_2022_001 AS integer) = 1 THEN " VELMO_MDFE_VALOR2("c.valor_contrato_global") " END AS \"vContratoGlobal_220\", "
    "c.id_mdfe_contratante "
    "FROM velmo_fis.mdfe_contratante c WHERE c.id_mdfe = CAST(:ID_MDFE AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_fis.mdfe_ciot ci WHERE ci.id_mdfe = c.id_mdfe AND " VELMO_MDFE_CIOT_COMPLETO ") "
    "AND NOT EXISTS (SELECT 1 FROM velmo_fis.mdfe_vale_pedagio vp WHERE vp.id_mdfe = c.id_mdfe) "
    "ORDER BY c.id_mdfe_contratante";

// The text knows fewer kinds of responsible party than the table: 4 goes as "1" and 5 as "2",
// while other values go unchanged, so 1 stays "1". incluirSeguroMDFe reads id_mdfe_seguro by name
// to find the endorsements, so that column must keep its name.
inline constexpr char Q_TagsMDFeSeguro_SQL[] =
    "SELECT CASE s.responsavel_seguro WHEN 4 THEN '1' WHEN 5 THEN '2' ELSE CAST(s.responsavel_seguro AS varchar) END AS \"respSeg_153\", "
    "s.cnpj_responsavel AS \"CNPJ_154\", s.nome_seguradora AS \"xSeg_156\", s.cnpj_seguradora AS \"CNPJ_157\", "
    "s.numero_apolice AS \"nApol_158\", s.id_mdfe_seguro "
    "FROM velmo_fis.mdfe_seguro s WHERE s.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY s.id_mdfe_seguro";

// Blank numbers are filtered out here because each row opens a block: an endorsement without
// number would otherwise give an empty one.
inline constexpr char Q_TagsMDFeAverbacao_SQL[] =
    "SELECT trim(a.numero_averbacao) AS \"nAver_159\", a.id_mdfe_seguro_averbacao "
    "FROM velmo_fis.mdfe_seguro_averbacao a WHERE a.id_mdfe_seguro = CAST(:ID_MDFE_SEGURO AS numeric) "
    "AND NULLIF(trim(a.numero_averbacao), '') IS NOT NULL ORDER BY a.id_mdfe_seguro_averbacao";

// With the note 2021.001 in force a PIX key replaces the bank fields.
#define VELMO_MDFE_PIX "(CAST(:NT_2021_001 AS integer) = 1 AND NULLIF(trim(pg.chave_pix), '') IS NOT NULL)"

// The person type picks one of CPF, CNPJ and foreign id; the other two stay null. The PIX test and
// its negation split the rows, so a payment never carries both PIX and bank fields; with the note
// at 0 a stored PIX key is ignored and the bank fields go. Branch "1234" with digit "5" gives
// "12345", and without digit "1234". A null contract value goes as "0.00". The advance needs note
// 2021.002 and tipo_pagamento 1. With note 2022.001 a null tipo_antecipacao goes as "0", but
// indAntecipaAdiant goes only above zero.
inline constexpr char Q_TagsMDFeInfPag_SQL[] =
    "SELECT pg.nome AS \"xnome_185\", CASE WHEN pg.tipo_pessoa = 'F' THEN pg.cpf_cnpj END AS \"CPF_186\", "
    "CASE WHEN pg.tipo_pessoa = 'J' THEN pg.cpf_cnpj END AS \"CNPJ_187\", "
    "CASE WHEN pg.tipo_pessoa = 'E' THEN pg.id_estrangeiro END AS \"idEstrangeiro_188\", "
    VELMO_MDFE_VALOR2("COALESCE(pg.valor_contrato, 0)") " AS \"vContrato_189\", "
    "CASE WHEN CAST(:NT_2021_001 AS integer) = 1 AND pg.indicador_alto_desempenho = 1 THEN '1' END AS \"indAltoDesemp_214\", "
    "CAST(pg.tipo_pagamento AS varchar) AS \"indPag_190\", "
    "CASE WHEN " VELMO_MDFE_PIX " THEN trim(pg.chave_pix) END AS \"PIX_215\", "
    "CASE WHEN NOT " VELMO_MDFE_PIX " THEN lpad(pg.codigo_banco, 3, '0') END AS \"codBanco_191\", "
    "CASE WHEN NOT " VELMO_MDFE_PIX " THEN pg.agencia || COALESCE(pg.digito_agencia, '') END AS \"codAgencia_192\", "
    "CASE WHEN NOT " VELMO_MDFE_PIX " THEN pg.cnpj_ipef END AS \"CNPJIPEF_193\", "
    "CASE WHEN CAST(:NT_2021_002 AS integer) = 1 AND pg.tipo_pagamento = 1 THEN " VELMO_MDFE_VALOR2("pg.valor_adiantamento") " END AS \"vAdiant_216\", "
    "CASE WHEN CAST(:NT_2022_001 AS integer) = 1 AND pg.indicador_antecipa_adiantamento > 0 "
    "  THEN CAST(pg.indicador_antecipa_adiantamento AS varchar) END AS \"indAntecipaAdiant_217\", "
    "CASE WHEN CAST(:NT_2022_001 AS integer) = 1 THEN CAST(COALESCE(pg.tipo_antecipacao, 0) AS varchar) END AS \"tpAntecip_218\", "
    "pg.id_mdfe_pagamento "
    "FROM velmo_fis.mdfe_pagamento pg WHERE pg.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY pg.id_mdfe_pagamento";

// Components know only their payment, so the join leads to the manifest. Sorting by payment first
// keeps those of one payment together. The type is padded to two places, so 1 gives "01", and the
// description is cut at 60 characters.
inline constexpr char Q_TagsMDFeComp_SQL[] =
    "SELECT lpad(CAST(c.tipo_componente AS varchar), 2, '0') AS \"tpComp_194\", " VELMO_MDFE_VALOR2("c.valor") " AS \"vComp_195\", "
    "substr(c.descricao, 1, 60) AS \"xComp_196\", c.id_mdfe_pagamento_componente "
    "FROM velmo_fis.mdfe_pagamento_componente c JOIN velmo_fis.mdfe_pagamento pg ON pg.id_mdfe_pagamento = c.id_mdfe_pagamento "
    "WHERE pg.id_mdfe = CAST(:ID_MDFE AS numeric) ORDER BY pg.id_mdfe_pagamento, c.id_mdfe_pagamento_componente";

// Only payments with tipo_pagamento 1 have instalments in the text; for the others stored rows are
// passed over. The number is not read from the table but counted by due date, with the id for
// equal dates: the earliest gets "001", the next "002". The outer sort repeats the window's order
// so that the numbers rise down the text; change both together.
inline constexpr char Q_TagsMDFeInfPrazo_SQL[] =
    "SELECT lpad(CAST(row_number() OVER (ORDER BY pr.data_vencimento, pr.id_mdfe_pagamento_prazo) AS varchar), 3, '0') AS \"nParcela_197\", "
    "to_char(pr.data_vencimento, 'YYYY-MM-DD') AS \"dVenc_198\", " VELMO_MDFE_VALOR2("pr.valor") " AS \"vParcela_199\", "
    "pr.id_mdfe_pagamento_prazo "
    "FROM velmo_fis.mdfe_pagamento_prazo pr JOIN velmo_fis.mdfe_pagamento pg ON pg.id_mdfe_pagamento = pr.id_mdfe_pagamento "
    "WHERE pg.id_mdfe = CAST(:ID_MDFE AS numeric) AND pg.tipo_pagamento = 1 "
    "ORDER BY pr.data_vencimento, pr.id_mdfe_pagamento_prazo";

// Replaces the text stored before, so the manifest keeps only the latest one. An id that matches
// no row updates nothing and raises no SQL error.
inline constexpr char GravarTX2MDFe_SQL[] =
    "UPDATE velmo_fis.mdfe SET arquivo_tx2 = :ARQUIVO_TX2 WHERE id_mdfe = CAST(:ID_MDFE AS numeric)";

}  // namespace edoc
