-- Who may change a payable's cost distribution, which species require one, and the releases of
-- a due term shorter than the minimum.
ALTER TABLE velmo_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) NOT NULL DEFAULT 0 CHECK (obrigatorio_rateio_custo_pagar IN (0, 1));
-- Existing employees keep the right they had; a new one is given it or not.
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) NOT NULL DEFAULT 1 CHECK (permite_excluir_distrib_fin IN (0, 1));

-- A title (company, supplier, number) released by a user to fall due on a day earlier than the
-- minimum term allows.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_liberacao_vencimento_pagar START 1000;
CREATE TABLE IF NOT EXISTS velmo_fin.liberacao_vencimento_pagar (
  id_liberacao_vencimento_pagar numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_liberacao_vencimento_pagar'),
  codigo_empresa                numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_fornecedor             numeric(12) NOT NULL,
  numero_titulo                 varchar(30) NOT NULL,
  usuario_liberado              varchar(30) NOT NULL,
  data_vencimento               timestamp(0) NOT NULL,
  usuario_liberacao             varchar(30),
  data_liberacao                timestamp(0) DEFAULT velmo.sysdate()
);
CREATE INDEX IF NOT EXISTS liberacao_vencimento_pagar_titulo
  ON velmo_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo);

-- 1 when the title's due date was released for the user, else 0.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__liberacaovencimentopagar(p_codigo_empresa numeric, p_codigo_fornecedor numeric,
  p_numero_titulo varchar, p_usuario_liberado varchar, p_data_vencimento timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM velmo_fin.liberacao_vencimento_pagar l
              WHERE l.codigo_empresa = p_codigo_empresa AND l.codigo_fornecedor = p_codigo_fornecedor
                AND l.numero_titulo = p_numero_titulo AND upper(trim(l.usuario_liberado)) = upper(trim(p_usuario_liberado))
                AND date_trunc('day', l.data_vencimento) = date_trunc('day', p_data_vencimento)) THEN
    RETURN 1;
  END IF;
  RETURN 0;
END $$;
