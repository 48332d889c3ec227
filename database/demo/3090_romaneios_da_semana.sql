-- The README's road lists the demo's recent billed loads under the period "Esta Semana", which runs
-- from this week's Monday to today: on a Monday or a Tuesday "two days ago" is last week's Sunday
-- or Saturday, and an old demo database holds them days further back. The main job calls this at
-- each run: each load of the road goes to its day (so many days before the server's day) or, when
-- that day falls in last week, to this week's Monday, at its own hour; its sale notes and their
-- e-documents move with it.
-- The number of loads moved is returned.
CREATE FUNCTION velmo.demo_romaneios_da_semana() RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  hoje constant timestamp(0) := CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0));
  segunda constant timestamp(0) := CAST(date_trunc('week', velmo.sysdate()) AS timestamp(0));
  movidos integer;
BEGIN
  CREATE TEMP TABLE demo_desvio_romaneio ON COMMIT DROP AS
  SELECT r.sequencial_romaneio,
         greatest(hoje - make_interval(days => d.dias), segunda) + (r.data - date_trunc('day', r.data)) - r.data AS desvio
    FROM (VALUES (9451, 2), (9331, 3), (15601, 5), (22001, 2), (20801, 2), (20301, 2), (1550, 2), (14, 1)) d(romaneio, dias)
    JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = d.romaneio
   WHERE r.data IS NOT NULL;
  DELETE FROM demo_desvio_romaneio WHERE desvio = interval '0';
  UPDATE velmo_nfe.nota_fiscal f
     SET data_emissao = f.data_emissao + x.desvio, data_autorizacao = f.data_autorizacao + x.desvio,
         data_cancelamento = f.data_cancelamento + x.desvio
    FROM velmo_mat.nota_saida n JOIN demo_desvio_romaneio x ON x.sequencial_romaneio = n.sequencial_romaneio
   WHERE f.id_nota_fiscal = n.id_nota_fiscal;
  UPDATE velmo_mat.nota_saida n
     SET data_emissao = n.data_emissao + x.desvio, data_saida = n.data_saida + x.desvio
    FROM demo_desvio_romaneio x
   WHERE n.sequencial_romaneio = x.sequencial_romaneio;
  UPDATE velmo_ven.romaneio r
     SET data = r.data + x.desvio, data_saida = r.data_saida + x.desvio
    FROM demo_desvio_romaneio x
   WHERE r.sequencial_romaneio = x.sequencial_romaneio;
  GET DIAGNOSTICS movidos = ROW_COUNT;
  DROP TABLE demo_desvio_romaneio;
  RETURN movidos;
END
$$;
