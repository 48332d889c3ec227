-- Manifests (MDF-e) of billed loads.

-- The manifest of a load, in typing ('D'), for the e-document issuing to number and send. A
-- load that already has a manifest not cancelled keeps it. p_origem: 1 from the billing run.
-- Keys are the highest plus one, queued like note numbers.
CREATE OR REPLACE PROCEDURE velmo_fis.pkg_mdfe__faturar_mdfe_romaneio(p_romaneio numeric, p_origem numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
BEGIN
  SELECT r.codigo_empresa INTO v_empresa FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = p_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado!', p_romaneio;
  END IF;
  -- Two runs for one load queue on the load; the key is drawn under the lock of the manifests'
  -- key (the whole table is its scope), taken last, right before the row is written. Neither
  -- lock stops other writes to the table.
  PERFORM pg_advisory_xact_lock(76021, hashtext(CAST(CAST(p_romaneio AS bigint) AS text)));
  IF EXISTS (SELECT 1 FROM velmo_fis.mdfe m
              WHERE m.sequencial_romaneio = p_romaneio AND COALESCE(m.situacao, 'D') <> 'C') THEN
    RETURN;
  END IF;
  PERFORM pg_advisory_xact_lock(76020, 0);
  INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, data_emissao, situacao)
  SELECT COALESCE(max(m.id_mdfe), 0) + 1, v_empresa, p_romaneio, velmo.sysdate(), 'D' FROM velmo_fis.mdfe m;
END $$;

-- The same for a master load and each of its child loads.
CREATE OR REPLACE PROCEDURE velmo_fis.pkg_mdfe__faturar_mdfe_romaneio_mestre(p_romaneio numeric, p_origem numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_rom numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = p_romaneio) THEN
    RAISE EXCEPTION 'Romaneio % não encontrado!', p_romaneio;
  END IF;
  -- The loads' locks all first, in key order, then the key's lock: the order every run takes them in.
  PERFORM pg_advisory_xact_lock(76021, k.chave)
     FROM (SELECT DISTINCT hashtext(CAST(CAST(r.sequencial_romaneio AS bigint) AS text)) chave
             FROM velmo_ven.romaneio r
            WHERE r.sequencial_romaneio = p_romaneio OR r.sequencial_romaneio_mestre = p_romaneio
            ORDER BY 1) k;
  FOR v_rom IN SELECT r.sequencial_romaneio FROM velmo_ven.romaneio r
                WHERE r.sequencial_romaneio = p_romaneio OR r.sequencial_romaneio_mestre = p_romaneio
                ORDER BY r.sequencial_romaneio
  LOOP
    CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio(v_rom, p_origem);
  END LOOP;
END $$;
