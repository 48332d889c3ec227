-- Price releases of company 1 for the release list, and the login role's discount ranges: up to
-- 5 % and from 10 % to 20 % off the table price.
INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_custo)
SELECT 9001, p.sequencial_produto, 100 + p.sequencial_produto * 10, 60 + p.sequencial_produto * 5
  FROM velmo_ven.produto p WHERE p.sequencial_produto IN (1, 2, 3)
ON CONFLICT (sequencial_tabela_preco, sequencial_produto) DO NOTHING;

INSERT INTO velmo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa)
VALUES (1, 0, 5, 'P'), (2, 10, 20, 'P')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario)
VALUES (1, 'VELMO_LOGIN'), (2, 'VELMO_LOGIN')
ON CONFLICT DO NOTHING;

INSERT INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, preco_custo_anterior,
       venda_liberada, liberado_preco_fora_alcada, rede, usuario)
SELECT nextval('velmo_ven.sq_liberacao_preco'), 1, r.cliente, 1, 9001, ip.sequencial_produto, ip.preco,
       round(ip.preco * r.fator, 4), date_trunc('day', velmo.sysdate()) - r.dias * interval '1 day', ip.preco_custo, 1, 0, 0,
       'VELMO_LOGIN'
  FROM (VALUES (1, 0.97, 0), (2, 0.95, 1), (3, 0.85, 2), (1, 1.02, 3)) r(cliente, fator, dias)
  JOIN velmo_ven.item_preco ip ON ip.sequencial_tabela_preco = 9001 AND ip.sequencial_produto = r.cliente;
