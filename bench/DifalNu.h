#pragma once
// The bare DIFAL of a note's items for the benchmarks: supplier in SP, company in PR.

namespace bench {

// The least the same work needs: the DIFAL form of each set of keys of the note's rows (a matching
// ICMS rule when the settings use them, the classification's exception, the supplier's), and the
// base and value by the package for each set of figures, looked up once each, as a run's reads
// are; every row with its own, all in one statement.
inline constexpr char kDifalNu[] =
    "WITH i AS (SELECT i.*, n.id_categoria_nota_entrada, n.codigo_fornecedor FROM velmo_mat.item_entrada i "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "WHERE i.sequencial_nota_entrada = CAST(:NOTA AS numeric)), "
    "k AS (SELECT DISTINCT codigo_material, codigo_situacao_tributaria, codigo_natureza_operacao, id_categoria_nota_entrada, "
    "codigo_fornecedor FROM i), "
    "kf AS (SELECT k.*, COALESCE((SELECT forma FROM ("
    "SELECT 0 AS ordem, r.difal_forma_calculo AS forma FROM velmo_fis.parametro_imp_ent_icms r "
    "WHERE (SELECT c.inicio_imposto_entrada_auto IS NOT NULL AND COALESCE(c.ativa_nota_entrada_unificada, 0) > 0 FROM velmo.config_velmo c "
    "LIMIT 1) AND r.uf_origem = 'SP' AND r.uf_destino = 'PR' AND r.sequencial_categoria_entrada = k.id_categoria_nota_entrada "
    "AND (COALESCE(r.codigo_natureza_operacao, 0) = 0 OR r.codigo_natureza_operacao = k.codigo_natureza_operacao) "
    "AND (COALESCE(NULLIF(r.codigo_situacao_tributaria, ''), '0') = '0' OR r.codigo_situacao_tributaria = k.codigo_situacao_tributaria) "
    "UNION ALL SELECT 9, c.forma_calculo_difal FROM velmo_mat.material m "
    "JOIN velmo_fis.classificacao_fiscal c ON c.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "WHERE m.codigo_material = k.codigo_material AND COALESCE(c.possui_excecao_regra_difal, 0) = 1 "
    "UNION ALL SELECT 10, fo.forma_calculo_difal FROM velmo_mat.fornecedor fo WHERE fo.codigo_fornecedor = k.codigo_fornecedor"
    ") d ORDER BY ordem LIMIT 1), 'U') AS forma FROM k), "
    "v AS (SELECT DISTINCT kf.forma, i.base_icms, i.diferencial_aliquota, i.aliquota_estado_origem, i.aliquota_icms_interno, "
    "i.base_diferencial_aliquota FROM i JOIN kf USING (codigo_material, codigo_situacao_tributaria, codigo_natureza_operacao, "
    "id_categoria_nota_entrada, codigo_fornecedor)), "
    "vb AS (SELECT v.*, velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota(v.forma, v.base_icms, v.diferencial_aliquota, "
    "v.aliquota_estado_origem, v.aliquota_icms_interno, 0, v.base_diferencial_aliquota) AS base FROM v), "
    "vv AS (SELECT vb.*, velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota(vb.forma, vb.base_icms, vb.base, vb.diferencial_aliquota, "
    "vb.aliquota_icms_interno, vb.aliquota_estado_origem) AS valor FROM vb) "
    "SELECT i.sequencial_item_entrada, kf.forma, vv.base, vv.valor FROM i "
    "JOIN kf USING (codigo_material, codigo_situacao_tributaria, codigo_natureza_operacao, id_categoria_nota_entrada, codigo_fornecedor) "
    "JOIN vv ON vv.forma = kf.forma AND vv.base_icms = i.base_icms AND vv.diferencial_aliquota = i.diferencial_aliquota "
    "AND vv.aliquota_estado_origem = i.aliquota_estado_origem AND vv.aliquota_icms_interno = i.aliquota_icms_interno "
    "AND vv.base_diferencial_aliquota IS NOT DISTINCT FROM i.base_diferencial_aliquota "
    "ORDER BY i.sequencial_item_entrada";

}  // namespace bench
