-- Routines of the NFC-e coupon text.

-- The date from which a technical note (in the version given) applies to the company, model
-- (default 65) and environment letter (default P); a company row overrides the general one.
-- Null when the note is not registered.
CREATE OR REPLACE FUNCTION velmo_pdv.data_vigencia_nota_tecnica(p_nota varchar, p_versao varchar, p_empresa numeric,
                                                                p_modelo varchar, p_ambiente varchar) RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
  SELECT v.data_vigencia FROM velmo_pdv.vigencia_nota_tecnica v
   WHERE v.nota_tecnica = p_nota AND v.versao = p_versao
     AND v.modelo = COALESCE(p_modelo, '65') AND v.ambiente = COALESCE(p_ambiente, 'P')
     AND v.codigo_empresa IN (0, p_empresa)
   ORDER BY v.codigo_empresa DESC LIMIT 1
$$;

-- 1 when the technical note is in force at the server's clock, else 0; the same look-up as the
-- date above (an NF-e without model reads model 55).
CREATE OR REPLACE FUNCTION velmo_pdv.datavigencianotatecnica(p_nota varchar, p_versao varchar, p_empresa numeric,
                                                             p_modelo varchar, p_ambiente varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(velmo_pdv.data_vigencia_nota_tecnica(p_nota, p_versao, p_empresa, COALESCE(p_modelo, '55'), p_ambiente),
                            'infinity') <= velmo.sysdate()
              THEN 1 ELSE 0 END
$$;

-- A date and time as the coupon layouts want it: local time with the offset of Brasília.
CREATE OR REPLACE FUNCTION velmo_pdv.format_date_nfce(p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_data IS NULL THEN NULL ELSE
           to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS')
           || (WITH o AS (SELECT p_data - ((p_data AT TIME ZONE 'America/Sao_Paulo') AT TIME ZONE 'UTC') AS d)
               SELECT CASE WHEN d < interval '0' THEN '-' ELSE '+' END
                      || to_char(abs(extract(hour FROM d)), 'FM00') || ':' || to_char(abs(extract(minute FROM d)), 'FM00')
                 FROM o)
         END
$$;

-- The payment indicator of a coupon (layout 3.10): 0 paid at once, 1 on credit (store credit or
-- slip among its receipts), 2 without receipts.
CREATE OR REPLACE FUNCTION velmo_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN count(*) = 0 THEN '2'
              WHEN bool_or(f.codigo_forma_pgto_sefaz IN ('05', '15')) THEN '1'
              ELSE '0' END
    FROM velmo_pdv.cupom_recebimento r
    JOIN velmo_pdv.forma_pagamento f ON f.codigo_forma_pagamento = r.codigo_forma_pagamento
   WHERE r.id_cupom = p_id_cupom
$$;

-- The card brand code of a text (an operator's description or a card administrator's name):
-- the first pattern of the brand table it contains, "99" without one.
CREATE OR REPLACE FUNCTION velmo_pdv.codigo_bandeira_cartao(p_texto varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT b.codigo FROM velmo_pdv.bandeira_cartao b
                    WHERE upper(COALESCE(p_texto, '')) LIKE '%' || b.padrao || '%'
                    ORDER BY b.ordem LIMIT 1), '99')
$$;
