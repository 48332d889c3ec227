-- A date n months later (earlier for a negative n), with the month-end rule the instalments rely
-- on: a day the later month lacks becomes its last day (31/01 + 1 month is 28/02), and the last
-- day of a month stays the last day (28/02/2025 + 1 month is 31/03/2025, so 31/01 + 2 months is
-- 31/03 whichever way it is counted).
CREATE OR REPLACE FUNCTION velmo.add_months(p_data date, p_meses integer) RETURNS date
LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT CASE
           WHEN p_data = CAST(date_trunc('month', p_data) + interval '1 month' - interval '1 day' AS date)
             THEN CAST(date_trunc('month', p_data + make_interval(months => p_meses)) + interval '1 month' - interval '1 day' AS date)
           ELSE CAST(p_data + make_interval(months => p_meses) AS date)
         END
$$;
