-- The company's next business day on or after p_data: Saturdays, Sundays and the company's
-- holidays (velmo_fin.feriado) move it on.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa numeric, p_data timestamp)
RETURNS timestamp(0) LANGUAGE plpgsql STABLE AS $$
DECLARE
  d date := p_data::date;
BEGIN
  WHILE extract(isodow FROM d) IN (6, 7)
        OR EXISTS (SELECT 1 FROM velmo_fin.feriado f WHERE f.codigo_empresa = p_codigo_empresa AND f.data = d) LOOP
    d := d + 1;
  END LOOP;
  RETURN d::timestamp(0);
END $$;
