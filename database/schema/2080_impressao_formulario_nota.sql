-- Notes printed on the form layout of their category (companies that issue no NF-e): the layout of
-- each sales and entry category, and the export data of a sales order that such layouts print.
ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(12) REFERENCES velmo_fis.layout_nota_fiscal;
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(12) REFERENCES velmo_fis.layout_nota_fiscal;

CREATE TABLE IF NOT EXISTS velmo_ven.incoterms (
  codigo_incoterms varchar(3) PRIMARY KEY,
  descricao        varchar(60) NOT NULL
);
INSERT INTO velmo_ven.incoterms (codigo_incoterms, descricao) VALUES
  ('EXW', 'Ex Works'), ('FCA', 'Free Carrier'), ('CPT', 'Carriage Paid To'), ('CIP', 'Carriage and Insurance Paid To'),
  ('DAP', 'Delivered at Place'), ('DPU', 'Delivered at Place Unloaded'), ('DDP', 'Delivered Duty Paid'),
  ('FAS', 'Free Alongside Ship'), ('FOB', 'Free on Board'), ('CFR', 'Cost and Freight'),
  ('CIF', 'Cost, Insurance and Freight')
ON CONFLICT (codigo_incoterms) DO NOTHING;

ALTER TABLE velmo_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2),
  ADD COLUMN IF NOT EXISTS nome_navio         varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_incoterms   varchar(3) REFERENCES velmo_ven.incoterms;

INSERT INTO velmo.mensagem_erro (chave, mensagem) VALUES
  ('NOTA_IMPRESSA_NAO_ENCONTRADA', 'A nota fiscal impressa não foi encontrada.')
ON CONFLICT DO NOTHING;
