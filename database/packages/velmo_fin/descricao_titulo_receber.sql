-- The name a receivable title is shown under: its customer's corporate name, else its number.
CREATE OR REPLACE FUNCTION velmo_fin.descricao_titulo_receber(p_sequencial_titulo_receber numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CAST(COALESCE(c.razao_social, t.numero_titulo) AS varchar)
    FROM velmo_fin.titulo_receber t
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
