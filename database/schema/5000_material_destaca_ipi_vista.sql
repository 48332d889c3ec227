-- Whether the material's IPI enters its ICMS base, as the import's item rows read it from the
-- material's view.
CREATE OR REPLACE VIEW velmo_mat.v_material AS
  SELECT m.codigo_material, m.descricao AS nome, m.unidade_medida AS codigo_unidade_medida, m.situacao,
         m.codigo_almoxarifado, m.aplicacao_direta, m.codigo_classificacao_fiscal AS id_classificacao_fiscal,
         m.codigo_familia, m.codigo_grupo, m.destaca_ipi_base_calculo_icms
    FROM velmo_mat.material m;
