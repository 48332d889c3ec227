-- The collecting company a user's payables of a company are charged to by default.
CREATE TABLE IF NOT EXISTS velmo_fin.parametro_local_cobranca (
  codigo_empresa       numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  usuario              varchar(30) NOT NULL,
  codigo_empresa_local numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- A supplier may be blocked for new operations while its register stays active.
ALTER TABLE velmo_mat.fornecedor ADD COLUMN IF NOT EXISTS bloqueado numeric(1) NOT NULL DEFAULT 0 CHECK (bloqueado IN (0, 1));

-- The supplier's standing for an operation: "B" when blocked, else its register's situation;
-- null for an unknown supplier.
CREATE OR REPLACE FUNCTION velmo_mat.situacao_fornecedor(p_codigo_fornecedor numeric)
RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_bloqueado numeric;
  v_situacao  varchar;
BEGIN
  SELECT f.bloqueado, f.situacao INTO v_bloqueado, v_situacao
    FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo_fornecedor;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF v_bloqueado = 1 THEN
    RETURN 'B';
  END IF;
  RETURN v_situacao;
END $$;

-- An enrolment's year and state, and the contracting person's name, for the enrolment search.
CREATE TABLE IF NOT EXISTS velmo_acad.pessoa (
  id_pessoa numeric(12) PRIMARY KEY,
  nome      varchar(100) NOT NULL
);
ALTER TABLE velmo_acad.matricula
  ADD COLUMN IF NOT EXISTS ano       numeric(4),
  ADD COLUMN IF NOT EXISTS situacao  varchar(20);

-- The supplier a contract type's titles go to when its contract names none.
ALTER TABLE velmo_fin.tipo_contrato ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric(12) REFERENCES velmo_mat.fornecedor;

-- A currency's rate on a day for the screens: 1 for the national currency, null for a currency
-- without a rate by then (where the index's own function refuses).
CREATE OR REPLACE FUNCTION velmo_fin.valor_indice_ou_nulo(p_codigo_indice numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF p_codigo_indice IS NULL OR p_codigo_indice = (SELECT c.moeda_nacional FROM velmo.config_velmo c ORDER BY c.id LIMIT 1) THEN
    RETURN 1;
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fin.indice_valor iv
                 WHERE iv.codigo_indice = p_codigo_indice AND iv.data < date_trunc('day', p_data) + interval '1 day') THEN
    RETURN velmo_fin.valor_indice(p_codigo_indice, p_data);
  END IF;
  RETURN NULL;
END $$;
