-- What the goods-return wizard reads and writes besides the return itself: the instruction
-- codes a company proposes for each kind of return, the bonus operation of an order category,
-- and the payable title that pays a customer back (its company and supplier).
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial      numeric(5) REFERENCES velmo_fin.instrucao_cobranca,
  ADD COLUMN IF NOT EXISTS codigo_instrucao_integral     numeric(5) REFERENCES velmo_fin.instrucao_cobranca,
  ADD COLUMN IF NOT EXISTS codigo_bonificacao            numeric(5) REFERENCES velmo_fin.instrucao_cobranca,
  ADD COLUMN IF NOT EXISTS classificacao_sem_envio       numeric(5) REFERENCES velmo_fin.instrucao_cobranca,
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio numeric(5) REFERENCES velmo_fin.instrucao_cobranca;

-- "B": a bonus category (its returns end without an instruction).
ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS operacao_categoria varchar(1);

ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS razao_social varchar(100);

ALTER TABLE velmo_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(12) REFERENCES velmo_mat.fornecedor,
  ADD COLUMN IF NOT EXISTS parcela           numeric(3) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS observacao        varchar(1024),
  ADD COLUMN IF NOT EXISTS usuario           varchar(60);

