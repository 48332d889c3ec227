#pragma once
// The texts of the documents screen of the CT-e ticked on an e-document panel.
namespace edoc {

// One row per document a CT-e under key 16 can have printed: "CO" the service contract of a
// subcontracted trip, "DE" the payer's declaration (both from the user's templates), "CA" its
// freight letter and "AB" its trip's supply report.
inline constexpr char ppQ_Reports_SQL[] =
    "WITH c AS (SELECT c.*, cf.subcontratado_id_entidade, cf.id_cte IS NOT NULL AS tem_carta, "
    "  (SELECT count(*) FROM velmo_ven.entidade e JOIN velmo_ven.transportadora t ON t.id_entidade = e.id_entidade "
    "    JOIN velmo_fis.empresa em ON velmo.so_numero(em.cgc) = velmo.so_numero(e.cpf_cnpj) "
    "    WHERE e.id_entidade = cf.subcontratado_id_entidade) AS sub_empresa "
    "  FROM velmo_fis.cte c LEFT JOIN velmo_fis.cte_carta_frete cf ON cf.id_cte = c.id_cte "
    "  WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 16) AND COALESCE(c.tipo_cte, 0) IN (0, 3)), "
    "m AS (SELECT m.* FROM velmo.modelo_documento m WHERE m.id_grupo_documento_pasta IN (SELECT pasta.id_grupo_documento_pasta "
    "  FROM velmo.grupo_documento_pasta pasta JOIN velmo.grupo_documento_usuario grupo ON grupo.id_grupo_documento = pasta.id_grupo_documento "
    "  WHERE grupo.usuario = UPPER(TRIM(SESSION_USER)))) "
    "SELECT /*PRG#9038*/ m.id_modelo_documento, 'CO' AS tipo, m.nome_arquivo || '-' || c.id_cte AS nome_arquivo, m.modelo, "
    "  m.tipo AS tipo_documento, c.id_cte, c.situacao, c.forma_emissao, c.numero_documento "
    "FROM c JOIN velmo_fis.cte_viagem v ON v.id_cte_viagem = c.id_cte_viagem "
    "JOIN velmo_ven.parametros p ON p.codigo_empresa = c.codigo_empresa JOIN m ON m.id_modelo_documento = p.id_modelo_documento_contrato "
    "WHERE v.subcontratacao = 1 AND c.sub_empresa = 0 "
    "AND EXISTS (SELECT 1 FROM velmo_ven.transportadora t WHERE t.id_entidade = c.subcontratado_id_entidade) "
    "UNION ALL "
    "SELECT m.id_modelo_documento, 'DE', m.nome_arquivo || '-' || c.id_cte, m.modelo, m.tipo, c.id_cte, c.situacao, c.forma_emissao, "
    "  c.numero_documento "
    "FROM c JOIN velmo_ven.documentos_transportadora d ON d.codigo_empresa = c.codigo_empresa AND d.id_entidade = "
    "  CASE c.tomador_papel WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade WHEN 2 THEN c.recebedor_id_entidade "
    "  WHEN 3 THEN c.destinatario_id_entidade WHEN 4 THEN c.tomador_id_entidade END "
    "JOIN m ON m.id_modelo_documento = d.id_modelo_documento "
    "WHERE NOT EXISTS (SELECT 1 FROM velmo_fis.cte s WHERE s.id_cte_substituido = c.id_cte) "
    "UNION ALL "
    "SELECT 0, 'CA', '', NULL, NULL, c.id_cte, c.situacao, c.forma_emissao, c.numero_documento FROM c "
    "WHERE c.tem_carta AND c.sub_empresa = 0 "
    "UNION ALL "
    "SELECT 0, 'AB', '', NULL, NULL, c.id_cte, c.situacao, c.forma_emissao, c.numero_documento FROM c "
    "WHERE EXISTS (SELECT 1 FROM velmo_fis.cte_viagem_abastecimento a WHERE a.id_cte_viagem = c.id_cte_viagem) "
    "ORDER BY 6, 2";

// The data queries of a template, masters first.
inline constexpr char ConsultasModeloCTe_SQL[] =
    "/*PRG #7730*/ SELECT q.nome, q.comando_sql, m.nome AS nome_master FROM velmo.modelo_documento_query q "
    "LEFT JOIN velmo.modelo_documento_query m ON m.id_modelo_documento_query = q.id_query_master "
    "WHERE q.id_modelo_documento = :ID_MODELO_DOCUMENTO AND COALESCE(q.pesquisa, 0) = 0 "
    "ORDER BY COALESCE(q.id_query_master, 0), q.id_modelo_documento_query";

// The band-report template of an entry: its name and its layout.
inline constexpr char ModeloRelatorioCTe_SQL[] =
    "SELECT m.descricao, m.modelo FROM velmo.modelo_documento m WHERE m.id_modelo_documento = :ID_MODELO_DOCUMENTO";

}  // namespace edoc
