-- Collection instructions given by a goods return: the further instruction codes of the company
-- (with or without electronic collection), whether a collection species goes through the bank
-- electronically, and which instruction rows each return wrote.

ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS instrucao_parcial_deposito    numeric(5),
  ADD COLUMN IF NOT EXISTS instrucao_integral_deposito   numeric(5),
  ADD COLUMN IF NOT EXISTS classificacao_com_envio       numeric(5),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_c_envio numeric(5);

ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS cobranca_eletronica numeric(1) NOT NULL DEFAULT 0 CHECK (cobranca_eletronica IN (0, 1));

CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido numeric(12) NOT NULL REFERENCES velmo_ven.devolucao_pedido ON DELETE CASCADE,
  id_instrucao_titulo numeric(12) NOT NULL REFERENCES velmo_fin.instrucao_titulo ON DELETE CASCADE,
  PRIMARY KEY (id_devolucao_pedido, id_instrucao_titulo)
);
CREATE INDEX IF NOT EXISTS devolucao_pedido_instrucao_instrucao ON velmo_ven.devolucao_pedido_instrucao (id_instrucao_titulo);

-- Records that an instruction row belongs to a return (twice is once).
CREATE OR REPLACE FUNCTION velmo_ven.pkg_devolucao_pedido__relaciona_instrucao(p_id_devolucao_pedido numeric,
                                                                               p_sequencial_instrucao_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO velmo_ven.devolucao_pedido_instrucao (id_devolucao_pedido, id_instrucao_titulo)
  VALUES (p_id_devolucao_pedido, p_sequencial_instrucao_receber)
  ON CONFLICT DO NOTHING;
END $$;
GRANT EXECUTE ON FUNCTION velmo_ven.pkg_devolucao_pedido__relaciona_instrucao(numeric, numeric) TO velmo_app;

-- Undoing a return takes the instructions it wrote with it.
CREATE OR REPLACE FUNCTION velmo_ven.devolucao_pedido_apaga_instrucoes() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_fin.instrucao_titulo
   WHERE id_instrucao_titulo IN (SELECT id_instrucao_titulo FROM velmo_ven.devolucao_pedido_instrucao
                                  WHERE id_devolucao_pedido = OLD.id_devolucao_pedido);
  RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS devolucao_pedido_apaga_instrucoes ON velmo_ven.devolucao_pedido;
CREATE TRIGGER devolucao_pedido_apaga_instrucoes BEFORE DELETE ON velmo_ven.devolucao_pedido
  FOR EACH ROW EXECUTE FUNCTION velmo_ven.devolucao_pedido_apaga_instrucoes();
