-- The sanitary certificate and the transit guide of a note: the note's service items, the
-- routines the installation prints them with, the company's defaults for the print screen, and
-- the product's certificate text and whether it is edible.
CREATE TABLE IF NOT EXISTS velmo_mat.item_nota_servico (
  sequencial_item_nota_servico numeric(12) PRIMARY KEY,
  sequencial_nota_saida        numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  codigo_produto               numeric(12),
  descricao                    varchar(250) NOT NULL,
  unidade                      varchar(6),
  quantidade                   numeric(15,3),
  peso                         numeric(15,3),
  valor_unitario               numeric(15,4),
  valor_total                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON velmo_mat.item_nota_servico (sequencial_nota_saida);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS imprime_certificado_inspecao varchar(80),
  ADD COLUMN IF NOT EXISTS imprime_guia_transito        varchar(80);
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric(1),
  ADD COLUMN IF NOT EXISTS serie_certificado         numeric(3),
  ADD COLUMN IF NOT EXISTS graus_certificado         numeric(4),
  ADD COLUMN IF NOT EXISTS vias_certificado          numeric(2),
  ADD COLUMN IF NOT EXISTS informar_numero_sif       numeric(1);
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_certificado varchar(120),
  ADD COLUMN IF NOT EXISTS comestivel            numeric(1);
