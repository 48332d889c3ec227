-- Note numbering, the one way every routine and screen numbers outgoing notes: the highest
-- number of the company, species and series plus one (or the form number, below). The table lock is taken inside the
-- caller's transaction and held until it ends, so a second numbering waits until the first
-- note is committed (or rolled back) and never draws the same number. Call it in the same
-- transaction that inserts the note.
-- With a null company or species the series is numbered over all companies or species; with a
-- null series the highest number in any series counts. p_acrescimo is added to the highest number
-- instead of one (hand-made notes of a load start 200 above the printed ones).
-- With p_formulario the number is the pre-printed form's: the highest of the company in the
-- note-number table (the last number printed) under that table's lock, species and series not
-- counting; with p_salta a number of more than six digits ending in six zeros is skipped, so a
-- form never shows "000000".
CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_nota(p_codigo_empresa numeric, p_especie varchar,
                                                         p_serie varchar, p_acrescimo numeric,
                                                         p_formulario boolean, p_salta boolean) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_numero numeric;
BEGIN
  IF p_formulario THEN
    LOCK TABLE velmo_mat.nota_saida_sequencia IN EXCLUSIVE MODE;
    SELECT COALESCE(max(s.sequencia_nota), 0) + p_acrescimo INTO v_numero
      FROM velmo_mat.nota_saida_sequencia s
     WHERE (p_codigo_empresa IS NULL OR s.codigo_empresa = p_codigo_empresa);
  ELSE
    LOCK TABLE velmo_mat.nota_saida IN EXCLUSIVE MODE;
    SELECT COALESCE(max(n.nota_saida), 0) + p_acrescimo INTO v_numero
      FROM velmo_mat.nota_saida n
     WHERE (p_codigo_empresa IS NULL OR n.codigo_empresa = p_codigo_empresa)
       AND (p_especie IS NULL OR n.especie = p_especie)
       AND (p_serie IS NULL OR n.serie = p_serie);
  END IF;
  IF p_salta AND v_numero > 999999 AND mod(v_numero, 1000000) = 0 THEN
    v_numero := v_numero + 1;
  END IF;
  RETURN v_numero;
END $$;

CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_nota(p_codigo_empresa numeric, p_especie varchar,
                                                         p_serie varchar, p_acrescimo numeric) RETURNS numeric
LANGUAGE sql VOLATILE AS $$
  SELECT velmo_mat.proximo_numero_nota(p_codigo_empresa, p_especie, p_serie, p_acrescimo, false, false)
$$;

CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_nota(p_codigo_empresa numeric, p_especie varchar,
                                                         p_serie varchar) RETURNS numeric
LANGUAGE sql VOLATILE AS $$
  SELECT velmo_mat.proximo_numero_nota(p_codigo_empresa, p_especie, p_serie, 1)
$$;

-- The number a hand-made note is saved with. For companies of branch FRIG or SOAP the series is
-- numbered over all companies and the number shown while adding was only a proposal: it is
-- kept unless another note took it meanwhile, then the next free one is drawn, under the lock.
-- Other companies keep the number given.
CREATE OR REPLACE FUNCTION velmo_mat.numero_nota_proposto(p_proposta numeric, p_codigo_empresa numeric, p_serie varchar)
  RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_proxima numeric;
BEGIN
  IF p_proposta IS NULL OR NOT EXISTS (SELECT 1 FROM velmo_fis.empresa e
                                        WHERE e.codigo_empresa = p_codigo_empresa
                                          AND e.ramo_atividade IN ('FRIG', 'SOAP')) THEN
    RETURN p_proposta;
  END IF;
  v_proxima := velmo_mat.proximo_numero_nota(NULL, NULL, p_serie);
  IF EXISTS (SELECT 1 FROM velmo_mat.nota_saida n WHERE n.serie = p_serie AND n.nota_saida = p_proposta) THEN
    RETURN v_proxima;
  END IF;
  RETURN p_proposta;
END $$;
