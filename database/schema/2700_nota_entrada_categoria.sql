-- The entry category's rules that lay out the purchase-note screen and its item screen, the
-- document model's default series and its format, the company's numbering of the notes it
-- issues itself, the tax observations of an operation nature, the DIFAL payables switch and what
-- the automatic reimbursement of supplier advances reads. Every statement can run again on a
-- migrated database and changes nothing then.

ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS nota_complemento               numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_estorno                    numeric(1),
  ADD COLUMN IF NOT EXISTS servicos                       numeric(1),
  ADD COLUMN IF NOT EXISTS objeto_custo_item_nota_entrada numeric(1),
  ADD COLUMN IF NOT EXISTS estoque                        numeric(1),
  ADD COLUMN IF NOT EXISTS livro_fiscal                   numeric(1),
  ADD COLUMN IF NOT EXISTS conta_debito                   numeric(1),
  ADD COLUMN IF NOT EXISTS incluir_esc_pis_cofins         numeric(1),
  ADD COLUMN IF NOT EXISTS solicita_numero_recepcao       numeric(1),
  ADD COLUMN IF NOT EXISTS informar_equipamento_item      numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_invoice                numeric(1),
  ADD COLUMN IF NOT EXISTS registro_88_grf                numeric(1),
  ADD COLUMN IF NOT EXISTS importacao                     numeric(1),
  ADD COLUMN IF NOT EXISTS portaria_cat108_2013           numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais     numeric(1),
  ADD COLUMN IF NOT EXISTS relacionar_documentos          numeric(1),
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd        numeric(12),
  ADD COLUMN IF NOT EXISTS credito_icms_ativo_permanente  numeric(1),
  ADD COLUMN IF NOT EXISTS possui_recepcao_fisica         numeric(1),
  ADD COLUMN IF NOT EXISTS possui_recepcao_material       numeric(1),
  ADD COLUMN IF NOT EXISTS credito_ciap                   numeric(1),
  ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta  numeric(1),
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque  numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural             numeric(1),
  -- 1: a purchase order may not be issued after the note.
  ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra   numeric(1),
  -- The freight type ("C", "F", ...) and transport modality a freight document of the category takes.
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte       numeric(12),
  -- The item screen's switches.
  ADD COLUMN IF NOT EXISTS controle_patrimonial           numeric(1),
  -- "A", "T" or "R".
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial  varchar(1),
  ADD COLUMN IF NOT EXISTS possui_regime_especial         numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_quantidade_caixa       numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_despesa_viagem         numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms                   numeric(1),
  ADD COLUMN IF NOT EXISTS credita_ipi                    numeric(1),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota   numeric(1);

-- The document model: electronic or not, its default series and the format its series is shown in
-- (a number format such as "000").
ALTER TABLE velmo_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS eletronico    numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie_padrao  varchar(5),
  ADD COLUMN IF NOT EXISTS especie_padrao varchar(5),
  ADD COLUMN IF NOT EXISTS formato_serie varchar(10);

-- The species and series of the notes the company issues itself: raw-material purchases, returns
-- of sales and rural-producer entries.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_materia_prima            varchar(5),
  ADD COLUMN IF NOT EXISTS especie_materia_prima          varchar(5),
  ADD COLUMN IF NOT EXISTS serie_devolucao_saida          varchar(5),
  ADD COLUMN IF NOT EXISTS especie_devolucao_saida        varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nfe_ent_produtor_rural   varchar(5),
  ADD COLUMN IF NOT EXISTS especie_nfe_ent_produtor_rural varchar(5);

-- From this entry date on, returns follow the new financial rule.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira timestamp(0);

-- 1: deleting a note's last item deletes its open DIFAL payables.
ALTER TABLE velmo_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS gerar_titulo_pagar_difal numeric(1);

-- A tax line of an ICMS rate difference carries the rate difference.
ALTER TABLE velmo_fis.tributacao_entrada
  ADD COLUMN IF NOT EXISTS diferencial_aliquota numeric(7,4);

-- The head office's CNPJ of a supplier branch.
ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(14);

-- The observation a tax line of an operation nature receives (no company: every company).
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_observacao_imposto START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.observacao_imposto (
  id_observacao_imposto        numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_observacao_imposto'),
  sequencial_natureza_operacao numeric(12) NOT NULL,
  codigo_tipo_imposto          numeric(2) NOT NULL,
  codigo_tipo_tributacao       numeric(2) NOT NULL,
  codigo_empresa               numeric(5) REFERENCES velmo_fis.empresa,
  observacao                   varchar(500) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS observacao_imposto_chave
  ON velmo_mat.observacao_imposto (sequencial_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao,
                                   COALESCE(codigo_empresa, -1));

-- Payable titles paid with an advance title (the advance and the amount it paid).
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_pagamento_tit_com_adiantamento START 1000;
CREATE TABLE IF NOT EXISTS velmo_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_pagamento_tit_com_adiantamento'),
  sequencial_titulo_pagar           numeric(12) NOT NULL,
  sequencial_titulo_adiantamento    numeric(12) NOT NULL,
  valor_pago                        numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_adiantamento
  ON velmo_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
