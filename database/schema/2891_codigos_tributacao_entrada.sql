-- The code tables the tax checks of a purchase item read: the tax type of each ICMS CST, the IPI
-- and PIS/COFINS CSTs with the operations they belong to, the PIS/COFINS credit bases and types
-- (the published tables) with the CFOPs that allow each, and the ICMS-ST refund categories.
ALTER TABLE velmo_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(2);
ALTER TABLE velmo_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS ressarcimento_st numeric(1);

CREATE TABLE IF NOT EXISTS velmo_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi     varchar(2) PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  operacao                varchar(1) NOT NULL CHECK (operacao IN ('E', 'S')),
  codigo_tipo_tributacao  numeric(2) NOT NULL,
  tributado_aliquota_zero numeric(1) NOT NULL DEFAULT 0 CHECK (tributado_aliquota_zero IN (0, 1))
);
INSERT INTO velmo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES
  ('00', 'Entrada com recuperação de crédito', 'E', 1, 0),
  ('01', 'Entrada tributada com alíquota zero', 'E', 1, 1),
  ('02', 'Entrada isenta', 'E', 2, 0),
  ('03', 'Entrada não-tributada', 'E', 3, 0),
  ('04', 'Entrada imune', 'E', 3, 0),
  ('05', 'Entrada com suspensão', 'E', 3, 0),
  ('49', 'Outras entradas', 'E', 3, 0),
  ('50', 'Saída tributada', 'S', 1, 0),
  ('51', 'Saída tributada com alíquota zero', 'S', 1, 1),
  ('52', 'Saída isenta', 'S', 2, 0),
  ('53', 'Saída não-tributada', 'S', 3, 0),
  ('54', 'Saída imune', 'S', 3, 0),
  ('55', 'Saída com suspensão', 'S', 3, 0),
  ('99', 'Outras saídas', 'S', 3, 0)
ON CONFLICT (codigo_situacao_ipi) DO NOTHING;

CREATE TABLE IF NOT EXISTS velmo_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(2) PRIMARY KEY,
  descricao                  varchar(150) NOT NULL,
  operacao                   varchar(1) NOT NULL CHECK (operacao IN ('E', 'S')),
  codigo_tipo_tributacao     numeric(2) NOT NULL,
  tributado_aliquota_zero    numeric(1) NOT NULL DEFAULT 0 CHECK (tributado_aliquota_zero IN (0, 1)),
  permite_pessoa_fisica      numeric(1) NOT NULL DEFAULT 1 CHECK (permite_pessoa_fisica IN (0, 1))
);
INSERT INTO velmo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao,
       tributado_aliquota_zero, permite_pessoa_fisica) VALUES
  ('01', 'Operação Tributável com Alíquota Básica', 'S', 1, 0, 1),
  ('02', 'Operação Tributável com Alíquota Diferenciada', 'S', 1, 0, 1),
  ('03', 'Operação Tributável com Alíquota por Unidade de Medida de Produto', 'S', 1, 0, 1),
  ('04', 'Operação Tributável Monofásica - Revenda a Alíquota Zero', 'S', 1, 1, 1),
  ('05', 'Operação Tributável por Substituição Tributária', 'S', 3, 0, 1),
  ('06', 'Operação Tributável a Alíquota Zero', 'S', 1, 1, 1),
  ('07', 'Operação Isenta da Contribuição', 'S', 2, 0, 1),
  ('08', 'Operação sem Incidência da Contribuição', 'S', 2, 0, 1),
  ('09', 'Operação com Suspensão da Contribuição', 'S', 2, 0, 1),
  ('49', 'Outras Operações de Saída', 'S', 3, 0, 1),
  ('50', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 1, 0, 0),
  ('51', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno', 'E', 1, 0, 0),
  ('52', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação', 'E', 1, 0, 0),
  ('53', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno', 'E', 1, 0, 0),
  ('54', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação', 'E', 1, 0, 0),
  ('55', 'Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação', 'E', 1, 0, 0),
  ('56', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação', 'E', 1, 0, 0),
  ('60', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 1, 0, 1),
  ('61', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno', 'E', 1, 0, 1),
  ('62', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação', 'E', 1, 0, 1),
  ('63', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno', 'E', 1, 0, 1),
  ('64', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação', 'E', 1, 0, 1),
  ('65', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação', 'E', 1, 0, 1),
  ('66', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação', 'E', 1, 0, 1),
  ('67', 'Crédito Presumido - Outras Operações', 'E', 1, 0, 1),
  ('70', 'Operação de Aquisição sem Direito a Crédito', 'E', 2, 0, 1),
  ('71', 'Operação de Aquisição com Isenção', 'E', 2, 0, 1),
  ('72', 'Operação de Aquisição com Suspensão', 'E', 2, 0, 1),
  ('73', 'Operação de Aquisição a Alíquota Zero', 'E', 2, 1, 1),
  ('74', 'Operação de Aquisição sem Incidência da Contribuição', 'E', 2, 0, 1),
  ('75', 'Operação de Aquisição por Substituição Tributária', 'E', 2, 0, 1),
  ('98', 'Outras Operações de Entrada', 'E', 3, 0, 1),
  ('99', 'Outras Operações', 'S', 3, 0, 1)
ON CONFLICT (codigo_situacao_pis_cofins) DO NOTHING;

CREATE TABLE IF NOT EXISTS velmo_fis.base_credito_pis_cofins (
  codigo_credito varchar(2) PRIMARY KEY,
  descricao      varchar(200) NOT NULL
);
INSERT INTO velmo_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
  ('01', 'Aquisição de bens para revenda'),
  ('02', 'Aquisição de bens utilizados como insumo'),
  ('03', 'Aquisição de serviços utilizados como insumo'),
  ('04', 'Energia elétrica e térmica, inclusive sob a forma de vapor'),
  ('05', 'Aluguéis de prédios'),
  ('06', 'Aluguéis de máquinas e equipamentos'),
  ('07', 'Armazenagem de mercadoria e frete na operação de venda'),
  ('08', 'Contraprestações de arrendamento mercantil'),
  ('09', 'Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito sobre encargos de depreciação)'),
  ('10', 'Máquinas, equipamentos e outros bens incorporados ao ativo imobilizado (crédito com base no valor de aquisição)'),
  ('11', 'Amortização e Depreciação de edificações e benfeitorias em imóveis'),
  ('12', 'Devolução de Vendas Sujeitas à Incidência Não-Cumulativa'),
  ('13', 'Outras Operações com Direito a Crédito'),
  ('14', 'Atividade de Transporte de Cargas - Subcontratação'),
  ('15', 'Atividade Imobiliária - Custo Incorrido de Unidade Imobiliária'),
  ('16', 'Atividade Imobiliária - Custo Orçado de unidade não concluída'),
  ('17', 'Atividade de Prestação de Serviços de Limpeza, Conservação e Manutenção - vale-transporte, vale-refeição ou vale-alimentação, fardamento ou uniforme'),
  ('18', 'Estoque de abertura de bens')
ON CONFLICT (codigo_credito) DO NOTHING;

CREATE TABLE IF NOT EXISTS velmo_fis.tipo_credito_pis_cofins (
  codigo_credito varchar(3) PRIMARY KEY,
  descricao      varchar(200) NOT NULL
);
-- Each kind of credit for each revenue it is tied to.
INSERT INTO velmo_fis.tipo_credito_pis_cofins (codigo_credito, descricao)
SELECT r.grupo || t.tipo, 'Crédito vinculado à receita ' || r.receita || ' - ' || t.descricao
  FROM (VALUES ('1', 'tributada no mercado interno'), ('2', 'não tributada no mercado interno'), ('3', 'de exportação')) r(grupo, receita)
 CROSS JOIN (VALUES ('01', 'Alíquota Básica'), ('02', 'Alíquotas Diferenciadas'), ('03', 'Alíquota por Unidade de Produto'),
                    ('04', 'Estoque de Abertura'), ('05', 'Aquisição Embalagens para revenda'), ('06', 'Presumido da Agroindústria'),
                    ('07', 'Outros Créditos Presumidos'), ('08', 'Importação'), ('09', 'Atividade Imobiliária'), ('99', 'Outros')) t(tipo, descricao)
ON CONFLICT (codigo_credito) DO NOTHING;

-- The CFOPs under which each credit base and each credit type may be taken.
CREATE TABLE IF NOT EXISTS velmo_fis.base_credito_cfop (
  codigo_base_credito      varchar(2) NOT NULL REFERENCES velmo_fis.base_credito_pis_cofins (codigo_credito),
  codigo_natureza_operacao numeric(11,3) NOT NULL,
  PRIMARY KEY (codigo_base_credito, codigo_natureza_operacao)
);
CREATE TABLE IF NOT EXISTS velmo_fis.tipo_credito_cfop (
  codigo_tipo_credito      varchar(3) NOT NULL REFERENCES velmo_fis.tipo_credito_pis_cofins (codigo_credito),
  codigo_natureza_operacao numeric(11,3) NOT NULL,
  PRIMARY KEY (codigo_tipo_credito, codigo_natureza_operacao)
);
