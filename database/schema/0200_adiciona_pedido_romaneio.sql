-- Orders put on loads from the order browser: sales teams and the users' regions and teams,
-- minimum orders per charge species, route-planner integration of an order, the employee's
-- rights of these screens, the weight of an order and the moves of the loading order.

CREATE TABLE velmo_ven.equipe_venda (
  codigo_equipe_venda varchar(10) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
-- A representative sells in one team; an order belongs to its representative's team.
ALTER TABLE velmo_fin.representante
  ADD COLUMN IF NOT EXISTS codigo_equipe_venda varchar(10) REFERENCES velmo_ven.equipe_venda;

CREATE TABLE velmo_ven.equipe_venda_usuario (
  codigo_equipe_venda varchar(10) NOT NULL REFERENCES velmo_ven.equipe_venda,
  usuario             varchar(30) NOT NULL,
  PRIMARY KEY (codigo_equipe_venda, usuario)
);

CREATE TABLE velmo_fin.regiao_usuario (
  sequencial_regiao_venda numeric(12) NOT NULL REFERENCES velmo_fin.regiao_venda,
  usuario                 varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, usuario)
);
ALTER TABLE velmo_fin.regiao_venda ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE velmo_fin.especie_cobranca_repres (
  codigo_representante numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  id_especie_cobranca  numeric(12) NOT NULL REFERENCES velmo_fin.especie_cobranca,
  pedido_minimo        numeric(15,2) NOT NULL DEFAULT 0 CHECK (pedido_minimo >= 0),
  PRIMARY KEY (codigo_representante, id_especie_cobranca)
);

CREATE TABLE velmo_fin.especie_cobranca_cliente (
  codigo_cliente      numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  id_especie_cobranca numeric(12) NOT NULL REFERENCES velmo_fin.especie_cobranca,
  PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);

CREATE TABLE velmo_ven.pedido_integracao (
  id_pedido_integracao numeric(12) PRIMARY KEY,
  sequencial_pedido    numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  situacao_integracao  varchar(1)   -- empty counts as P (pending); E sent, R received
);
CREATE INDEX pedido_integracao_pedido ON velmo_ven.pedido_integracao (sequencial_pedido);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_gerar_rom_tela_pedido numeric(1),
  ADD COLUMN IF NOT EXISTS permite_alterar_rom_integrado numeric(1);

-- Who typed the order (the "my orders" filter of the add-order screens).
ALTER TABLE velmo_ven.pedido ADD COLUMN IF NOT EXISTS usuario_inclusao varchar(30);
-- Production states are two letters ("ES", "FI").
ALTER TABLE velmo_ven.pedido ALTER COLUMN situacao_producao TYPE varchar(2);
-- The orders still on no load of a company, as the add-order lists and their butcher counts read them.
CREATE INDEX pedido_sem_romaneio ON velmo_ven.pedido (codigo_empresa, data_emissao) WHERE sequencial_romaneio IS NULL;
