-- What the RPS of a service note is written from: the recipient as the note was issued to it,
-- the city's activity code of the service, the withheld taxes of each service item (linked to
-- the NF-e item it was issued as) and the ISS rate of the NF-e item.
ALTER TABLE velmo_nfe.nota_fiscal
    ADD COLUMN IF NOT EXISTS logradouro_dest         varchar(60),
    ADD COLUMN IF NOT EXISTS numero_dest             varchar(60),
    ADD COLUMN IF NOT EXISTS bairro_dest             varchar(60),
    ADD COLUMN IF NOT EXISTS municipio_dest          varchar(60),
    ADD COLUMN IF NOT EXISTS codigo_municipio_dest   numeric(7),
    ADD COLUMN IF NOT EXISTS uf_dest                 varchar(2),
    ADD COLUMN IF NOT EXISTS pais_dest               varchar(60),
    ADD COLUMN IF NOT EXISTS telefone_dest           varchar(20),
    ADD COLUMN IF NOT EXISTS cep_dest                varchar(9),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_dest           varchar(14),
    ADD COLUMN IF NOT EXISTS inscricao_estadual_dest varchar(20),
    ADD COLUMN IF NOT EXISTS tipo_dest               varchar(1);

ALTER TABLE velmo_nfe.item_nota
    ADD COLUMN IF NOT EXISTS aliquota_issqn_nfe numeric(7,4);

ALTER TABLE velmo_mat.nota_saida
    ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);

ALTER TABLE velmo_mat.item_nota_servico
    ADD COLUMN IF NOT EXISTS id_item_nota               numeric(12) REFERENCES velmo_nfe.item_nota,
    ADD COLUMN IF NOT EXISTS codigo_atividade_servico   varchar(20),
    ADD COLUMN IF NOT EXISTS base_calculo_pis           numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_percentual_pis    numeric(7,4),
    ADD COLUMN IF NOT EXISTS base_calculo_cofins        numeric(15,2),
    ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(7,4),
    ADD COLUMN IF NOT EXISTS csll                       numeric(7,4),
    ADD COLUMN IF NOT EXISTS irrf                       numeric(7,4),
    ADD COLUMN IF NOT EXISTS inss                       numeric(7,4);
CREATE INDEX IF NOT EXISTS item_nota_servico_item_nota ON velmo_mat.item_nota_servico (id_item_nota);

ALTER TABLE velmo_ven.entidade
    ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
