-- The NF-e as the in-process panel writes it for the fiscal kit: the note's own header data that no
-- other table holds, the entry categories' reversal movement, the parties allowed to fetch the XML,
-- the import declarations of an item, the presumed-credit group, the technical notes in force and
-- the per-item and per-note source rows of the TX2 datasets.
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS senha_chave varchar(8),
  ADD COLUMN IF NOT EXISTS natureza_operacao varchar(60),
  ADD COLUMN IF NOT EXISTS finalidade_emissao numeric(1) NOT NULL DEFAULT 1 CHECK (finalidade_emissao BETWEEN 1 AND 4),
  ADD COLUMN IF NOT EXISTS indicador_intermediador numeric(1) CHECK (indicador_intermediador IN (0, 1)),
  ADD COLUMN IF NOT EXISTS data_contingencia timestamp(0),
  ADD COLUMN IF NOT EXISTS justificativa_contingencia varchar(256),
  ADD COLUMN IF NOT EXISTS uf_embarque varchar(2),
  ADD COLUMN IF NOT EXISTS local_embarque varchar(60),
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico varchar(14),
  ADD COLUMN IF NOT EXISTS contato_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico varchar(14);

-- The recipient's registration indicator (1 contributor, 2 exempt, 9 not a contributor) and whether
-- it buys as final consumer; the company's tax regime (CRT: 1 simples nacional, 3 normal).
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS indicador_ie numeric(1) CHECK (indicador_ie IN (1, 2, 9)),
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1) NOT NULL DEFAULT 0 CHECK (consumidor_final IN (0, 1)),
  ADD COLUMN IF NOT EXISTS id_estrangeiro varchar(20);
ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS regime_tributario numeric(1) NOT NULL DEFAULT 3 CHECK (regime_tributario IN (1, 2, 3, 4));
ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS uf varchar(2);

-- An entry category that does not move stock must name the movement that reverses it.
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada varchar(1) NOT NULL DEFAULT 'S' CHECK (atualiza_estoque_entrada IN ('S', 'N')),
  ADD COLUMN IF NOT EXISTS tipo_movimentacao_cancelamento numeric(12);
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS origem varchar(2);

-- The presumed credit of an outgoing item (code, rate, value).
ALTER TABLE velmo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS codigo_credito_presumido varchar(10),
  ADD COLUMN IF NOT EXISTS percentual_credito_presumido numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_credito_presumido numeric(15,2);

-- The fiscal book parameters of a company: whether its NF-e carry the presumed-credit group.
CREATE TABLE IF NOT EXISTS velmo_fis.parametro_livros (
  codigo_empresa numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  envia_grupo_cred_presumido_xml numeric(1) CHECK (envia_grupo_cred_presumido_xml IN (0, 1))
);

-- The parties besides issuer and recipient that may fetch a company's NF-e XML.
CREATE TABLE IF NOT EXISTS velmo_nfe.autorizado_xml (
  id_autorizado_xml numeric(12) PRIMARY KEY,
  codigo_empresa numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  cnpj varchar(14) CHECK (cnpj ~ '^[0-9]{14}$'),
  cpf varchar(11) CHECK (cpf ~ '^[0-9]{11}$'),
  CHECK ((cnpj IS NULL) <> (cpf IS NULL))
);
CREATE INDEX IF NOT EXISTS autorizado_xml_empresa ON velmo_nfe.autorizado_xml (codigo_empresa);

-- The import declaration of a note's item (the item's key within its note) and its additions.
CREATE TABLE IF NOT EXISTS velmo_nfe.declaracao_importacao (
  id_declaracao_importacao numeric(12) PRIMARY KEY,
  id_nota_fiscal numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal,
  id_item_nota numeric(12) NOT NULL,
  numero_di varchar(15) NOT NULL,
  data_di date NOT NULL,
  local_desembaraco varchar(60) NOT NULL,
  uf_desembaraco varchar(2) NOT NULL,
  uf_terceiro varchar(2),
  data_desembaraco date NOT NULL,
  via_transporte numeric(2) NOT NULL,
  valor_afrmm numeric(15,2),
  tipo_intermedio numeric(1) NOT NULL DEFAULT 1,
  cnpj_adquirente varchar(14),
  cpf_adquirente varchar(11),
  codigo_exportador varchar(60) NOT NULL,
  UNIQUE (id_nota_fiscal, id_item_nota)
);
CREATE TABLE IF NOT EXISTS velmo_nfe.adicao_declaracao_importacao (
  id_adicao_declaracao numeric(12) PRIMARY KEY,
  id_declaracao_importacao numeric(12) NOT NULL REFERENCES velmo_nfe.declaracao_importacao,
  numero_adicao numeric(3) NOT NULL,
  codigo_fabricante varchar(60) NOT NULL,
  valor_desconto numeric(15,2),
  numero_drawback varchar(20)
);
CREATE INDEX IF NOT EXISTS adicao_declaracao_di ON velmo_nfe.adicao_declaracao_importacao (id_declaracao_importacao);

-- The coupon lookup of the NFC-e routines reads the coupon's EFD model.
CREATE TABLE IF NOT EXISTS velmo_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric(12) PRIMARY KEY,
  codigo varchar(2) NOT NULL,
  descricao varchar(100)
);
CREATE TABLE IF NOT EXISTS velmo_pdv.cupom (
  id_cupom numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_pdv.cupom
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric(12) REFERENCES velmo_pdv.modelo_documento_efd;

-- When a technical note of the layout takes effect, per model and environment (P, H); a company
-- row overrides the general one (codigo_empresa 0).
CREATE TABLE IF NOT EXISTS velmo_pdv.vigencia_nota_tecnica (
  nota_tecnica varchar(10) NOT NULL,
  versao varchar(5) NOT NULL,
  codigo_empresa numeric(5) NOT NULL DEFAULT 0,
  modelo varchar(2) NOT NULL,
  ambiente varchar(1) NOT NULL CHECK (ambiente IN ('P', 'H')),
  data_vigencia timestamp(0) NOT NULL,
  PRIMARY KEY (nota_tecnica, versao, codigo_empresa, modelo, ambiente)
);
INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia)
SELECT n.nota, n.versao, 0, m.modelo, a.ambiente, CASE a.ambiente WHEN 'H' THEN n.homologacao ELSE n.producao END
  FROM (VALUES ('2019.001', '1.62', TIMESTAMP '2022-06-06 00:00:00', TIMESTAMP '2022-07-04 00:00:00'),
               ('2020.005', '1.20', TIMESTAMP '2021-02-01 00:00:00', TIMESTAMP '2021-06-01 00:00:00'),
               ('2020.006', '1.00', TIMESTAMP '2021-01-04 00:00:00', TIMESTAMP '2021-04-05 00:00:00'),
               ('2020.006', '1.10', TIMESTAMP '2021-01-04 00:00:00', TIMESTAMP '2021-04-05 00:00:00'))
       AS n(nota, versao, homologacao, producao)
 CROSS JOIN (VALUES ('55'), ('65')) AS m(modelo)
 CROSS JOIN (VALUES ('P'), ('H')) AS a(ambiente)
ON CONFLICT DO NOTHING;

-- 1 when the technical note (in the version given) is in force for the company, model and
-- environment at the server's clock, else 0.
CREATE OR REPLACE FUNCTION velmo_pdv.datavigencianotatecnica(p_nota varchar, p_versao varchar, p_empresa numeric,
                                                             p_modelo varchar, p_ambiente varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE((SELECT v.data_vigencia FROM velmo_pdv.vigencia_nota_tecnica v
                               WHERE v.nota_tecnica = p_nota AND v.versao = p_versao
                                 AND v.modelo = COALESCE(p_modelo, '55') AND v.ambiente = COALESCE(p_ambiente, 'P')
                                 AND v.codigo_empresa IN (0, p_empresa)
                               ORDER BY v.codigo_empresa DESC LIMIT 1), 'infinity') <= velmo.sysdate()
              THEN 1 ELSE 0 END
$$;

-- The intermediary of a sale made through a platform (CNPJ and the seller's id there).
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS cnpj_intermediador varchar(14),
  ADD COLUMN IF NOT EXISTS id_cadastro_intermediador varchar(60);
