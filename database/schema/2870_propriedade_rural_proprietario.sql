-- The owner of a rural property (its entity), and the properties listed by owner for the
-- counterpart of purchase notes. Every statement can run again on a migrated database and
-- changes nothing then.
ALTER TABLE velmo_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS id_entidade numeric(12) REFERENCES velmo_ven.entidade;
CREATE INDEX IF NOT EXISTS propriedade_rural_entidade ON velmo_coop.propriedade_rural (id_entidade);

CREATE OR REPLACE VIEW velmo_ven.v_propriedade_rural AS
  SELECT id_propriedade_rural, id_entidade, nome AS descricao, inscricao_produtor, inscricao_estadual, endereco, complemento,
         bairro, cep, cidade, uf
    FROM velmo_coop.propriedade_rural;
