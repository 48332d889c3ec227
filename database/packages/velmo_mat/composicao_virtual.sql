-- 1 when the material is a virtual composition (its product is sold as the sum of others),
-- else 0; an unknown or empty code gives 0.
CREATE OR REPLACE FUNCTION velmo_mat.composicao_virtual(p_codigo_material varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT m.composicao_virtual FROM velmo_mat.material m WHERE m.codigo_material = p_codigo_material), 0)
$$;
