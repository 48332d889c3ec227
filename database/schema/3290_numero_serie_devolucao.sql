-- The next number of a company's notes of one species and series, entry and outgoing notes
-- together, drawn under that scope's numbering lock (held until the transaction ends). The lock
-- comes before the reading, so a number another station committed meanwhile is seen. Null when the
-- company has no note of the series.
CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_serie_devolucao(p_codigo_empresa numeric, p_especie varchar,
                                                                   p_serie varchar) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_numero numeric;
BEGIN
  PERFORM velmo_mat.trava_numeracao_nota(ARRAY[p_codigo_empresa], ARRAY[p_especie], ARRAY[p_serie]);
  SELECT max(x.numero) + 1 INTO v_numero
    FROM (SELECT max(e.nota_entrada) AS numero FROM velmo_mat.nota_entrada e
           WHERE e.codigo_empresa = p_codigo_empresa AND e.serie = p_serie AND e.especie = p_especie
          UNION ALL
          SELECT max(n.nota_saida) FROM velmo_mat.nota_saida n
           WHERE n.codigo_empresa = p_codigo_empresa AND n.serie = p_serie AND n.especie = p_especie) x;
  RETURN v_numero;
END $$;
