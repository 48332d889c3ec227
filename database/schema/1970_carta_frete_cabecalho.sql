-- Issuers whose freight letters drop the issuer header (shown again on road-transport
-- contracts), and the entry note made from a freight letter.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1) NOT NULL DEFAULT 0
    CHECK (retirar_cabecalho_carta_frete IN (0, 1));

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric(12) REFERENCES velmo_fis.cte_carta_frete;
CREATE INDEX IF NOT EXISTS nota_entrada_carta_frete ON velmo_mat.nota_entrada (sequencial_carta_frete);
