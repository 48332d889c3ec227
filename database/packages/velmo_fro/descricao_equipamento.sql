-- A vehicle as the screens name it: its fleet type and plate.
CREATE OR REPLACE FUNCTION velmo_fro.descricao_equipamento(p_codigo_equipamento numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(concat_ws(' - ', t.descricao, e.numero_placa) AS varchar)
    FROM velmo_fro.equipamento e
    LEFT JOIN velmo_fro.tipo_frota t ON t.codigo_tipo = e.codigo_tipo
   WHERE e.codigo_equipamento = p_codigo_equipamento
$$;
