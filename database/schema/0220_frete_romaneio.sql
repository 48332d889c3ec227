-- Freight of a load: the carriers' freight calculations, their price tables by destination and
-- fleet type, km and weight bands, the tariff per distance, and the gross weight of an order the
-- freight queries share.

CREATE TABLE IF NOT EXISTS velmo_fro.tipo_despesa (
  codigo_tipo_despesa numeric(12) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);

-- A price table: by destination (tipo_calculo_frete 0 or empty) or a km-band tariff (1).
CREATE TABLE IF NOT EXISTS velmo_ven.preco_frete_destino (
  id_preco_frete_destino numeric(12) PRIMARY KEY,
  descricao              varchar(100) NOT NULL,
  tipo_calculo_frete     numeric(1) CHECK (tipo_calculo_frete IN (0, 1))
);

-- One item per delivery sector (none: every sector); tipo_valor F closed value, P per kg,
-- C combined, K weight bands, M per km, V tariff, FB closed value with bonuses.
CREATE TABLE IF NOT EXISTS velmo_ven.preco_frete_destino_item (
  id_preco_frete_destino_item numeric(12) PRIMARY KEY,
  id_preco_frete_destino      numeric(12) NOT NULL REFERENCES velmo_ven.preco_frete_destino,
  id_setor_entrega            numeric(12) REFERENCES velmo_ven.setor_entrega,
  tipo_valor                  varchar(2) CHECK (tipo_valor IN ('F', 'P', 'C', 'K', 'M', 'V', 'FB'))
);
CREATE INDEX IF NOT EXISTS preco_frete_destino_item_preco ON velmo_ven.preco_frete_destino_item (id_preco_frete_destino);

CREATE TABLE IF NOT EXISTS velmo_ven.preco_frete_destino_frota (
  id_preco_frete_destino_frota numeric(12) PRIMARY KEY,
  id_preco_frete_destino_item  numeric(12) NOT NULL REFERENCES velmo_ven.preco_frete_destino_item,
  codigo_tipo                  numeric(12) NOT NULL REFERENCES velmo_fro.tipo_frota,
  valor                        numeric(15,4),
  peso_maximo                  numeric(15,3),
  UNIQUE (id_preco_frete_destino_item, codigo_tipo)
);

-- Km bands of a fleet price: the bonuses per km beyond the band's start; fator and tipo
-- (R real gross weight above the capacity, C fleet capacity) describe a per-km price. For a
-- km-band tariff each band has its value per km up to distancia_final.
CREATE TABLE IF NOT EXISTS velmo_ven.preco_frete_faixa_km (
  id_preco_frete_faixa_km      numeric(12) PRIMARY KEY,
  id_preco_frete_destino_frota numeric(12) NOT NULL REFERENCES velmo_ven.preco_frete_destino_frota,
  faixa_km_inicial             numeric(15,3) NOT NULL DEFAULT 0,
  distancia_final              numeric(15,3),
  valor_km                     numeric(15,4),
  valor_bonus_km               numeric(15,4),
  valor_bonus_km_peso          numeric(15,4),
  fator                        numeric(15,4),
  tipo                         varchar(1) CHECK (tipo IN ('R', 'C')),
  CHECK (distancia_final IS NULL OR distancia_final >= faixa_km_inicial)
);
CREATE INDEX IF NOT EXISTS preco_frete_faixa_km_frota ON velmo_ven.preco_frete_faixa_km (id_preco_frete_destino_frota);

CREATE TABLE IF NOT EXISTS velmo_ven.preco_frete_faixa_kg (
  id_preco_frete_faixa_kg      numeric(12) PRIMARY KEY,
  id_preco_frete_destino_frota numeric(12) NOT NULL REFERENCES velmo_ven.preco_frete_destino_frota,
  peso_inicial                 numeric(15,3) NOT NULL,
  peso_final                   numeric(15,3) NOT NULL,
  valor                        numeric(15,4) NOT NULL,
  CHECK (peso_final >= peso_inicial)
);
CREATE INDEX IF NOT EXISTS preco_frete_faixa_kg_frota ON velmo_ven.preco_frete_faixa_kg (id_preco_frete_destino_frota);

-- A carrier's freight calculation: its price table, charges and which of them the user may change.
CREATE TABLE IF NOT EXISTS velmo_ven.calculo_frete (
  id_calculo_frete            numeric(12) PRIMARY KEY,
  descricao                   varchar(100) NOT NULL,
  id_preco_frete_destino      numeric(12) REFERENCES velmo_ven.preco_frete_destino,
  codigo_tipo_despesa         numeric(12) REFERENCES velmo_fro.tipo_despesa,
  valor_descarga_tonelada     numeric(15,2),
  valor_entrega               numeric(15,2),
  quantidade_entrega          numeric(5),
  valor_pedagio               numeric(15,2),
  valor_seguro                numeric(15,2),
  valor_despesas_adicionais   numeric(15,2),
  utiliza_despesas_pedagio    numeric(1) NOT NULL DEFAULT 0,
  utiliza_despesas_seguro     numeric(1) NOT NULL DEFAULT 0,
  utiliza_despesas_descarga   numeric(1) NOT NULL DEFAULT 0,
  utiliza_despesas_adicionais numeric(1) NOT NULL DEFAULT 0,
  permite_alterar_pedagio     numeric(1) NOT NULL DEFAULT 0,
  permite_alterar_seguro      numeric(1) NOT NULL DEFAULT 0,
  permite_alterar_descarga    numeric(1) NOT NULL DEFAULT 0,
  permite_alterar_desp_adicio numeric(1) NOT NULL DEFAULT 0,
  desconsiderar_capacidade    numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS velmo_ven.transportadora_frete_venda (
  codigo_empresa            numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  sequencial_transportadora numeric(12) NOT NULL REFERENCES velmo_ven.transportadora,
  id_calculo_frete          numeric(12) REFERENCES velmo_ven.calculo_frete,
  id_calculo_transbordo     numeric(12) REFERENCES velmo_ven.calculo_frete,
  PRIMARY KEY (codigo_empresa, sequencial_transportadora)
);

-- The sector a customer's deliveries go to when the load names none.
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS id_setor_entrega numeric(12) REFERENCES velmo_ven.setor_entrega;

-- Tariff per distance of the km-band tables: a band holds from distancia_inicial up to
-- distancia_km_viagem, at valor_km per km of the whole band.
CREATE OR REPLACE VIEW velmo_ven.v_frete_destino_faixa_km AS
SELECT d.id_preco_frete_destino, i.id_preco_frete_destino_item, i.id_setor_entrega, f.id_preco_frete_destino_frota,
       f.codigo_tipo, k.id_preco_frete_faixa_km, k.faixa_km_inicial distancia_inicial,
       k.distancia_final distancia_km_viagem, k.valor_km,
       round(COALESCE(k.valor_km, 0) * COALESCE(k.distancia_final, 0), 2) valor_tarifa
  FROM velmo_ven.preco_frete_destino d
  JOIN velmo_ven.preco_frete_destino_item i ON i.id_preco_frete_destino = d.id_preco_frete_destino
  JOIN velmo_ven.preco_frete_destino_frota f ON f.id_preco_frete_destino_item = i.id_preco_frete_destino_item
  JOIN velmo_ven.preco_frete_faixa_km k ON k.id_preco_frete_destino_frota = f.id_preco_frete_destino_frota
 WHERE d.tipo_calculo_frete = 1;

-- Gross and net weight of each order: the item's gross weight when weighed, else the quantity
-- with the packaging of products that are not bone-in.
CREATE OR REPLACE VIEW velmo_ven.v_peso_pedido AS
SELECT p.sequencial_pedido, p.sequencial_romaneio,
       COALESCE(SUM(COALESCE(i.quantidade_peso_bruto,
                COALESCE(i.quantidade_faturar, 0)
                + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0
                       ELSE (COALESCE(pr.embalagem_individual, 0) * COALESCE(pr.quantidade_embalagem, 0)
                             + COALESCE(pr.tara_producao, 0)) * COALESCE(i.quantidade_faturar, 0) END)), 0) peso_bruto,
       COALESCE(SUM(i.quantidade_peso), 0) peso_liquido
  FROM velmo_ven.pedido p
  LEFT JOIN velmo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
  LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 GROUP BY p.sequencial_pedido, p.sequencial_romaneio;

-- The box number and production day of a shipped box, for the list of a load's boxes.
ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS numero_caixa  varchar(20),
  ADD COLUMN IF NOT EXISTS data_producao timestamp(0);

-- Toll vouchers of a load and their choices (types of voucher, vehicle combinations).
CREATE TABLE IF NOT EXISTS velmo_fis.tipo_vale_pedagio (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
CREATE OR REPLACE VIEW velmo_fis.v_tipo_vale_pedagio AS SELECT codigo, descricao FROM velmo_fis.tipo_vale_pedagio;
INSERT INTO velmo_fis.tipo_vale_pedagio (codigo, descricao) VALUES
  ('01', 'TAG'), ('02', 'Cupom'), ('03', 'Cartão')
ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS velmo_fis.combinacao_veicular (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
CREATE OR REPLACE VIEW velmo_fis.v_combinacao_veicular AS SELECT codigo, descricao FROM velmo_fis.combinacao_veicular;
INSERT INTO velmo_fis.combinacao_veicular (codigo, descricao) VALUES
  ('02', 'Veículo Comercial 2 eixos'), ('03', 'Veículo Comercial 3 eixos'), ('04', 'Veículo Comercial 4 eixos'),
  ('05', 'Veículo Comercial 5 eixos'), ('06', 'Veículo Comercial 6 eixos'), ('07', 'Veículo Comercial 7 eixos'),
  ('08', 'Veículo Comercial 8 eixos'), ('09', 'Veículo Comercial 9 eixos'), ('10', 'Veículo Comercial 10 eixos')
ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS velmo_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio numeric(12) PRIMARY KEY,
  sequencial_romaneio      numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  fornecedor_cnpj          varchar(18),
  num_comprovante          varchar(20),
  responsavel_cnpj         varchar(18),
  valor                    numeric(15,2),
  tipo                     varchar(2) REFERENCES velmo_fis.tipo_vale_pedagio,
  combinacao_veicular      varchar(2) REFERENCES velmo_fis.combinacao_veicular
);
CREATE INDEX IF NOT EXISTS romaneio_vale_pedagio_romaneio ON velmo_fis.romaneio_vale_pedagio (sequencial_romaneio);
