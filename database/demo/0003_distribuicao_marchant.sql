-- Demo data of the butcher distribution of company 1 (DISTRIBUICAO_MARCHANT 'A'): the agent Marchi
-- Carnes (agent 2, order 110 on load 5) serves three butchers of its own; Boi Nobre and Irmãos
-- Ferreira may receive goods (Irmãos Ferreira was blocked and released since), Gaúcha do Sul is
-- blocked. The payment conditions allowed depend on the customer's situation.

INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
  (1, '001', 'À Vista'), (2, '028', '28 Dias'), (3, '2835', '28/35 Dias'), (4, '306090', '30/60/90 Dias');

-- Situation 1: regular customers; 2: customers under credit review, cash only.
INSERT INTO velmo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES
  (1, 1), (1, 2), (1, 3), (2, 1);
UPDATE velmo_fin.cliente SET sequencial_situacao_cliente = CASE WHEN codigo_cliente = 3 THEN 2 ELSE 1 END;

UPDATE velmo_ven.pedido SET sequencial_condicao_pagamento = 2 WHERE sequencial_pedido = 110;

INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (2, 2), (3, 2), (4, 2);

INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES
  (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 3, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '20 days', 'B'),
  (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 3, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '10 days', 'L'),
  (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 4, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '5 days', 'B');
