-- Freight of the plant's loads: carrier Rodo Sul works the west of Paraná by a price per kg
-- for each fleet type, with a km bonus beyond 100 km, unloading per tonne and two free deliveries.
INSERT INTO velmo_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao, distancia_km) VALUES
  (1, 10, 'Oeste do Paraná', 180), (2, 20, 'Curitiba e Região', 500)
ON CONFLICT DO NOTHING;
UPDATE velmo_fin.cliente SET id_setor_entrega = 1 WHERE codigo_cliente IN (1, 2, 5);
UPDATE velmo_ven.romaneio SET id_setor_entrega = 1 WHERE sequencial_romaneio = 1;
INSERT INTO velmo_fro.tipo_despesa (codigo_tipo_despesa, descricao) VALUES (1, 'Frete sobre vendas')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.preco_frete_destino (id_preco_frete_destino, descricao, tipo_calculo_frete) VALUES
  (1, 'Oeste do Paraná por peso', 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_preco_frete_destino, id_setor_entrega, tipo_valor) VALUES
  (1, 1, 1, 'P')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.preco_frete_destino_frota (id_preco_frete_destino_frota, id_preco_frete_destino_item, codigo_tipo,
                                                 valor, peso_maximo) VALUES
  (1, 1, 1, 0.0850, 12000), (2, 1, 2, 0.0700, 25000)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.preco_frete_faixa_km (id_preco_frete_faixa_km, id_preco_frete_destino_frota, faixa_km_inicial,
                                            valor_bonus_km, valor_bonus_km_peso) VALUES
  (1, 1, 100, 1.50, 0.20), (2, 2, 100, 1.80, 0.25)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.calculo_frete (id_calculo_frete, descricao, id_preco_frete_destino, codigo_tipo_despesa,
       valor_descarga_tonelada, valor_entrega, quantidade_entrega, valor_pedagio, valor_seguro, valor_despesas_adicionais,
       utiliza_despesas_pedagio, utiliza_despesas_seguro, utiliza_despesas_descarga, utiliza_despesas_adicionais,
       permite_alterar_pedagio, permite_alterar_seguro, permite_alterar_descarga, permite_alterar_desp_adicio) VALUES
  (1, 'Rodo Sul - Oeste do Paraná', 1, 1, 12.00, 50000, 2, 35.00, 20.00, 0, 1, 1, 1, 0, 1, 0, 1, 0)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.transportadora_frete_venda (codigo_empresa, sequencial_transportadora, id_calculo_frete) VALUES
  (1, 1, 1), (1, 2, 1)
ON CONFLICT DO NOTHING;
