-- The accounting-inconsistency package (VELMO_FIS.PKG_INCONSISTENCIA_CONTABIL).

-- Records the inconsistencies of the failed posting. The posting routines write them into
-- velmo_fis.inconsistencia_contabilizacao as they find them (keyed by the session); this step
-- only drops rows without a description, which the report cannot show.
CREATE OR REPLACE PROCEDURE velmo_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_fis.inconsistencia_contabilizacao WHERE descricao_erro IS NULL;
END $$;

-- Empties this session's inconsistencies.
CREATE OR REPLACE PROCEDURE velmo_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_fis.inconsistencia_contabilizacao;
END $$;
