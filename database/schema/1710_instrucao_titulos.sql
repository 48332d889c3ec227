-- Collection instructions given to many titles at once: what the catalogue says of an
-- instruction sent to the bank, the account of a species change, the company's ceiling of the
-- instruction codes offered, and the title columns the instruction screen lists.

ALTER TABLE velmo_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS gera_remessa numeric(1) NOT NULL DEFAULT 0 CHECK (gera_remessa IN (0, 1));

ALTER TABLE velmo_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS seq_conta_corrente numeric(12) REFERENCES velmo_fin.conta_corrente;

-- Only instructions whose code is at most this one are offered (0 included); empty: all.
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric(5);

ALTER TABLE velmo_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS remessa_bancaria numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5) REFERENCES velmo_fin.banco,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(7,4),
  ADD COLUMN IF NOT EXISTS multa numeric(7,4);

-- The day a load's folder was closed.
ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);

-- The numeric id of the session's database user, as the screens read it.
CREATE OR REPLACE FUNCTION velmo.uid()
RETURNS bigint LANGUAGE sql STABLE AS $$
  SELECT CAST(oid AS bigint) FROM pg_roles WHERE rolname = session_user
$$;
GRANT EXECUTE ON FUNCTION velmo.uid() TO velmo_app;

-- New columns go at the end: the view's earlier columns keep their places.
CREATE OR REPLACE VIEW velmo_fin.v_titulo_receber AS
SELECT t.sequencial_titulo_receber, t.codigo_empresa_local, t.codigo_empresa, t.codigo_indice, t.codigo_especie,
       t.numero_titulo, t.data_vencimento, t.valor, t.codigo_cliente,
       t.data_baixa, CAST(substr(COALESCE(c.razao_social, t.numero_titulo), 1, 40) AS varchar(40)) AS descricao_titulo,
       t.data_emissao, t.origem, t.codigo_banco, t.abatimento, t.numero_titulo_banco, t.sequencial_bordero,
       t.id_especie_cobranca
  FROM velmo_fin.titulo_receber t
  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente;
