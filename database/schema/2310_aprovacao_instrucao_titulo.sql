-- The approval history of payable titles and of the collection instructions of receivable titles:
-- one row per step (creation, check, approval, redirection, refusal), written by the approval
-- process; each row belongs either to a payable title or to an instruction.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_titulo_pagar_aprovacao;
CREATE TABLE IF NOT EXISTS velmo_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_titulo_pagar_aprovacao'),
  sequencial_titulo_pagar   numeric(12) REFERENCES velmo_fin.titulo_pagar ON DELETE CASCADE,
  id_instrucao_titulo       numeric(12) REFERENCES velmo_fin.instrucao_titulo ON DELETE CASCADE,
  -- C creation, V checked, A approved, R redirected, N not approved.
  tipo                      varchar(1) NOT NULL CHECK (tipo IN ('C', 'V', 'A', 'R', 'N')),
  usuario                   varchar(60) NOT NULL DEFAULT upper(session_user),
  data                      timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  CHECK (num_nonnulls(sequencial_titulo_pagar, id_instrucao_titulo) = 1)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo ON velmo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_instrucao ON velmo_fin.titulo_pagar_aprovacao (id_instrucao_titulo, tipo);

-- Company 0 of the financial parameters holds the settings of the settlement of a goods return,
-- which belongs to no company of its own; every other row is a registered company's.
ALTER TABLE velmo_fin.parametros DROP CONSTRAINT IF EXISTS parametros_codigo_empresa_fkey;
CREATE OR REPLACE FUNCTION velmo_fin.parametros__confere_empresa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.codigo_empresa <> 0
     AND NOT EXISTS (SELECT 1 FROM velmo_fis.empresa e WHERE e.codigo_empresa = NEW.codigo_empresa) THEN
    RAISE EXCEPTION 'A empresa % não está cadastrada.', NEW.codigo_empresa USING ERRCODE = 'foreign_key_violation';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS parametros_confere_empresa ON velmo_fin.parametros;
CREATE TRIGGER parametros_confere_empresa BEFORE INSERT OR UPDATE OF codigo_empresa ON velmo_fin.parametros
  FOR EACH ROW EXECUTE FUNCTION velmo_fin.parametros__confere_empresa();
-- A company with financial parameters stays.
CREATE OR REPLACE FUNCTION velmo_fis.empresa__confere_parametros() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM velmo_fin.parametros p WHERE p.codigo_empresa = OLD.codigo_empresa) THEN
    RAISE EXCEPTION 'A empresa % possui parâmetros financeiros e não pode ser excluída.', OLD.codigo_empresa
      USING ERRCODE = 'foreign_key_violation';
  END IF;
  RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS empresa_confere_parametros ON velmo_fis.empresa;
CREATE TRIGGER empresa_confere_parametros BEFORE DELETE ON velmo_fis.empresa
  FOR EACH ROW EXECUTE FUNCTION velmo_fis.empresa__confere_parametros();
