-- Note numbers are the highest of their scope plus one, so two numberings of one scope queue:
-- each takes an advisory lock of its scope, exclusive, held until its transaction ends, and a
-- shared one of every wider scope, so that a numbering over a whole series (or over every
-- series) and the numberings inside it wait for each other. The scopes form a tree: every note;
-- a series; a company in a series; a company, species and series. A scope with an empty part is
-- taken at the first level that holds it whole (no series: every note; no company: the series;
-- no species: the company in the series). Numberings of other companies or series never wait on
-- each other, and nothing else that writes notes waits on a numbering. Two int4 keys, the first a
-- class of ours per level; a collision of the second only makes a numbering wait.
CREATE OR REPLACE FUNCTION velmo_mat.chaves_numeracao_nota(p_codigo_empresa numeric, p_especie varchar, p_serie varchar)
  RETURNS TABLE (classe integer, chave integer, exclusiva boolean)
LANGUAGE sql IMMUTABLE AS $$
  WITH e AS (SELECT CAST(CAST(p_codigo_empresa AS bigint) AS text) empresa,
                    CASE WHEN p_serie IS NULL THEN 1 WHEN p_codigo_empresa IS NULL THEN 2
                         WHEN p_especie IS NULL THEN 3 ELSE 4 END nivel)
  SELECT n.classe, n.chave, n.nivel = e.nivel
    FROM e CROSS JOIN LATERAL (VALUES (1, 76001, 0),
                                      (2, 76002, hashtext(p_serie)),
                                      (3, 76003, hashtext(e.empresa || '|' || p_serie)),
                                      (4, 76004, hashtext(e.empresa || '|' || p_especie || '|' || p_serie))) n(nivel, classe, chave)
   WHERE n.nivel <= e.nivel
$$;

-- Takes the numbering locks of several scopes at once (company, species and series arrays of
-- one length), always in key order, so two transactions numbering the same scopes never wait on
-- each other crosswise.
CREATE OR REPLACE FUNCTION velmo_mat.trava_numeracao_nota(p_empresas numeric[], p_especies varchar[], p_series varchar[])
  RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  k record;
BEGIN
  FOR k IN SELECT c.classe, c.chave, bool_or(c.exclusiva) exclusiva
             FROM unnest(p_empresas, p_especies, p_series) s(empresa, especie, serie)
            CROSS JOIN LATERAL velmo_mat.chaves_numeracao_nota(s.empresa, s.especie, s.serie) c
            GROUP BY c.classe, c.chave
            ORDER BY c.classe, c.chave
  LOOP
    IF k.exclusiva THEN
      PERFORM pg_advisory_xact_lock(k.classe, k.chave);
    ELSE
      PERFORM pg_advisory_xact_lock_shared(k.classe, k.chave);
    END IF;
  END LOOP;
END $$;

-- The same for the pre-printed form numbers of the note-number table: a company, or every
-- company.
CREATE OR REPLACE FUNCTION velmo_mat.trava_numeracao_formulario(p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  IF p_codigo_empresa IS NULL THEN
    PERFORM pg_advisory_xact_lock(76011, 0);
  ELSE
    PERFORM pg_advisory_xact_lock_shared(76011, 0);
    PERFORM pg_advisory_xact_lock(76012, CAST(p_codigo_empresa AS integer));
  END IF;
END $$;

-- Note numbering, the one way every routine and screen numbers the notes a company issues (its
-- outgoing notes and its own purchase notes): the highest number of the company, species and
-- series over both plus one (or the form number, below), under the
-- lock of that scope, taken inside the caller's transaction and held until it ends, so a second
-- numbering of the scope waits until the first note is committed (or rolled back) and never
-- draws the same number, and a number undone is drawn again. Call it in the same transaction
-- that writes the note, as late as that transaction allows. The highest number is read after
-- the lock, by a statement of its own: it sees what the previous holder committed.
-- With a null company or species the series is numbered over all companies or species; with a
-- null series the highest number in any series counts. p_acrescimo is added to the highest number
-- instead of one (hand-made notes of a load start 200 above the printed ones).
-- With p_formulario the number is the pre-printed form's: the highest of the company in the
-- note-number table (the last number printed) under the company's form lock, species and series
-- not counting; with p_salta a number of more than six digits ending in six zeros is skipped, so a
-- form never shows "000000".
CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_nota(p_codigo_empresa numeric, p_especie varchar,
                                                         p_serie varchar, p_acrescimo numeric,
                                                         p_formulario boolean, p_salta boolean) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_numero numeric;
BEGIN
  IF p_formulario THEN
    PERFORM velmo_mat.trava_numeracao_formulario(p_codigo_empresa);
    SELECT COALESCE(max(s.sequencia_nota), 0) + p_acrescimo INTO v_numero
      FROM velmo_mat.nota_saida_sequencia s
     WHERE (p_codigo_empresa IS NULL OR s.codigo_empresa = p_codigo_empresa);
  ELSE
    PERFORM velmo_mat.trava_numeracao_nota(ARRAY[p_codigo_empresa], ARRAY[p_especie], ARRAY[p_serie]);
    -- The company's own purchase notes (origin "D", issued by it) share the numbers of its outgoing notes.
    SELECT COALESCE(max(x.numero), 0) + p_acrescimo INTO v_numero
      FROM (SELECT n.nota_saida AS numero FROM velmo_mat.nota_saida n
             WHERE (p_codigo_empresa IS NULL OR n.codigo_empresa = p_codigo_empresa)
               AND (p_especie IS NULL OR n.especie = p_especie)
               AND (p_serie IS NULL OR n.serie = p_serie)
            UNION ALL
            SELECT e.nota_entrada FROM velmo_mat.nota_entrada e
             WHERE e.origem = 'D'
               AND (p_codigo_empresa IS NULL OR e.codigo_empresa = p_codigo_empresa)
               AND (p_especie IS NULL OR e.especie = p_especie)
               AND (p_serie IS NULL OR e.serie = p_serie)) x;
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
