-- The detail of a freight bill: its transported notes, the entity set-ups that say which
-- entities a user may pick, the products' conservation type, the states' names, and the
-- numbering scope of a bill (its company when the company numbers its own bills, else 0, the
-- scope every company without its own numbering shares), unique with series and number.

CREATE SEQUENCE IF NOT EXISTS velmo_pec.sq_frete_ctrc_nota START 1000;

-- The bill's index on its outgoing note had the name the notes' table takes.
ALTER INDEX IF EXISTS velmo_pec.frete_ctrc_nota RENAME TO frete_ctrc_nota_saida;

CREATE TABLE IF NOT EXISTS velmo_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       numeric(12) PRIMARY KEY,
  id_frete_ctrc            numeric(12) NOT NULL REFERENCES velmo_pec.frete_ctrc ON DELETE CASCADE,
  sequencial_nota_saida    numeric(12) REFERENCES velmo_mat.nota_saida,
  nota_fiscal_propria      numeric(1) NOT NULL DEFAULT 1 CHECK (nota_fiscal_propria IN (0, 1)),
  modelo_nf                varchar(2) NOT NULL CHECK (modelo_nf IN ('55', '1A')),
  serie                    varchar(3),
  numero_documento         numeric(12),
  data_emissao             timestamp(0),
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_icms_st     numeric(15,2),
  valor_icms_st            numeric(15,2),
  valor_produtos           numeric(15,2),
  valor_total_nf           numeric(15,2),
  codigo_natureza_operacao numeric(10),
  chave_acesso_nfe         varchar(44)
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_frete ON velmo_pec.frete_ctrc_nota (id_frete_ctrc);

-- Which entity relations a user's entity set-up lists, and the relations of each entity.
CREATE TABLE IF NOT EXISTS velmo_ven.setup_entidade (
  id_setup_entidade numeric(12) PRIMARY KEY,
  username          varchar(30) NOT NULL
);
CREATE TABLE IF NOT EXISTS velmo_ven.item_setup_entidade (
  id_setup_entidade      numeric(12) NOT NULL REFERENCES velmo_ven.setup_entidade ON DELETE CASCADE,
  id_tipo_relacionamento numeric(12) NOT NULL,
  PRIMARY KEY (id_setup_entidade, id_tipo_relacionamento)
);
CREATE TABLE IF NOT EXISTS velmo_ven.relacionamento_entidade (
  id_entidade            numeric(12) NOT NULL REFERENCES velmo_ven.entidade ON DELETE CASCADE,
  id_tipo_relacionamento numeric(12) NOT NULL,
  PRIMARY KEY (id_entidade, id_tipo_relacionamento)
);

CREATE TABLE IF NOT EXISTS velmo_ven.tipo_conservacao (
  id_tipo_conservacao numeric(12) PRIMARY KEY,
  descricao           varchar(30) NOT NULL   -- RESFRIADO, CONGELADO ...
);
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS id_tipo_conservacao numeric(12) REFERENCES velmo_ven.tipo_conservacao;

ALTER TABLE velmo_mat.estado ADD COLUMN IF NOT EXISTS nome varchar(40);
UPDATE velmo_mat.estado e SET nome = n.nome FROM (VALUES
  ('AC', 'ACRE'), ('AL', 'ALAGOAS'), ('AP', 'AMAPÁ'), ('AM', 'AMAZONAS'), ('BA', 'BAHIA'), ('CE', 'CEARÁ'),
  ('DF', 'DISTRITO FEDERAL'), ('ES', 'ESPÍRITO SANTO'), ('GO', 'GOIÁS'), ('MA', 'MARANHÃO'), ('MT', 'MATO GROSSO'),
  ('MS', 'MATO GROSSO DO SUL'), ('MG', 'MINAS GERAIS'), ('PA', 'PARÁ'), ('PB', 'PARAÍBA'), ('PR', 'PARANÁ'),
  ('PE', 'PERNAMBUCO'), ('PI', 'PIAUÍ'), ('RJ', 'RIO DE JANEIRO'), ('RN', 'RIO GRANDE DO NORTE'),
  ('RS', 'RIO GRANDE DO SUL'), ('RO', 'RONDÔNIA'), ('RR', 'RORAIMA'), ('SC', 'SANTA CATARINA'), ('SP', 'SÃO PAULO'),
  ('SE', 'SERGIPE'), ('TO', 'TOCANTINS')) AS n (uf, nome)
 WHERE n.uf = e.uf AND e.nome IS NULL;

-- Two stations may both take the highest number plus one: the second save is refused.
ALTER TABLE velmo_pec.frete_ctrc ADD COLUMN IF NOT EXISTS escopo_numeracao numeric(4);
CREATE OR REPLACE FUNCTION velmo_pec.frete_ctrc_escopo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.escopo_numeracao := CASE WHEN (SELECT p.controla_ctrc_empresa FROM velmo_ven.parametros p
                                      WHERE p.codigo_empresa = NEW.codigo_empresa) = 1
                               THEN NEW.codigo_empresa ELSE 0 END;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS frete_ctrc_escopo ON velmo_pec.frete_ctrc;
CREATE TRIGGER frete_ctrc_escopo BEFORE INSERT OR UPDATE OF codigo_empresa, numero_ctrc, serie ON velmo_pec.frete_ctrc
  FOR EACH ROW EXECUTE FUNCTION velmo_pec.frete_ctrc_escopo();
UPDATE velmo_pec.frete_ctrc SET codigo_empresa = codigo_empresa WHERE escopo_numeracao IS NULL;
CREATE UNIQUE INDEX IF NOT EXISTS frete_ctrc_numero ON velmo_pec.frete_ctrc (escopo_numeracao, serie, numero_ctrc);

-- The brand of a fleet vehicle.
CREATE TABLE IF NOT EXISTS velmo_fro.marca (
  codigo_marca numeric(12) PRIMARY KEY,
  descricao    varchar(60) NOT NULL
);
ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_marca numeric(12) REFERENCES velmo_fro.marca;
