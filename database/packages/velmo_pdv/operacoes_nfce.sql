-- Routines of the point of sale's coupon operations through the document server.

-- A date and time as the application writes it (dd/mm/yyyy hh:mm:ss).
CREATE OR REPLACE FUNCTION velmo_pdv.format_date_pdv(p_data varchar) RETURNS timestamp(0)
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(to_timestamp(p_data, 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0))
$$;

-- The emission type of every active station of the company; p_data null clears the
-- contingency date.
CREATE OR REPLACE FUNCTION velmo_pdv.atualizar_tipo_emissao_pdvs(p_tipo varchar, p_empresa numeric, p_motivo varchar,
                                                                 p_data varchar) RETURNS bigint
LANGUAGE sql AS $$
  WITH u AS (
    UPDATE velmo_pdv.pdv
       SET tipo_emissao = p_tipo,
           contingencia_data = CASE WHEN p_data IS NULL THEN NULL ELSE velmo_pdv.format_date_pdv(p_data) END,
           contingencia_motivo = p_motivo
     WHERE codigo_empresa = p_empresa AND ativo = 1
    RETURNING 1)
  SELECT count(*) FROM u
$$;

-- One log row per active online station of the company: the station that made the change keeps
-- the bare motive, the others a text naming it.
CREATE OR REPLACE FUNCTION velmo_pdv.inserir_log_tipo_emissao(p_sequencial_pdv numeric, p_tipo varchar, p_id_usuario numeric,
                                                              p_empresa numeric, p_motivo varchar, p_usuario varchar,
                                                              p_forma varchar) RETURNS bigint
LANGUAGE sql AS $$
  WITH i AS (
    INSERT INTO velmo_pdv.pdv_log_tipo_emissao (id_pdv_log_tipo_emissao, sequencial_pdv, data, motivo, tipo_emissao, usuario,
                                                id_usuario, contingencia_forma)
    SELECT nextval('velmo_pdv.sq_pdv_log_tipo_emissao'), p.sequencial_pdv, COALESCE(p.contingencia_data, velmo.sysdate()),
           left(CASE WHEN p.sequencial_pdv = p_sequencial_pdv THEN p_motivo
                     ELSE 'Tipo Emissão Alterado pelo PDV:  ' || CAST(p_sequencial_pdv AS text) || ' Motivo: ' || COALESCE(p_motivo, '') END, 256),
           p_tipo, p_usuario, p_id_usuario, p_forma
      FROM velmo_pdv.pdv p
     WHERE p.ativo = 1 AND p.modo_integracao = 'ONLINE' AND p.codigo_empresa = p_empresa
    RETURNING 1)
  SELECT count(*) FROM i
$$;
