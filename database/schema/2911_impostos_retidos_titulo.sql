-- Which taxes are retained at source and how a note's retained tax reaches its payables; the
-- payable title settings of a retained tax per company.
ALTER TABLE velmo_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS retencao_fonte numeric(1) NOT NULL DEFAULT 0 CHECK (retencao_fonte IN (0, 1)),
  ADD COLUMN IF NOT EXISTS gera_titulo_pagar numeric(1) NOT NULL DEFAULT 0 CHECK (gera_titulo_pagar IN (0, 1)),
  ADD COLUMN IF NOT EXISTS considera_valor_financeiro numeric(1) NOT NULL DEFAULT 0 CHECK (considera_valor_financeiro IN (0, 1));
CREATE TABLE IF NOT EXISTS velmo_fis.tipo_imposto_titulo (
  codigo_tipo_imposto       numeric(2) NOT NULL REFERENCES velmo_fis.tipo_imposto,
  codigo_empresa            numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_fornecedor         numeric(12),
  sequencial_especie_titulo numeric(12) REFERENCES velmo_fin.especie_titulo,
  dias_vencimento           numeric(5),
  PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);

-- 1: a note's single payable is stored as soon as it is made, before the payable screen shows.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS insere_titulo_automatico_nf numeric(1) NOT NULL DEFAULT 0 CHECK (insere_titulo_automatico_nf IN (0, 1));
