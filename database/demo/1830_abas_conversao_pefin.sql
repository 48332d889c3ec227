-- The detail's "Conversão" and "Serasa/PEFIN" tabs:
--   18301 converted into 18302 and 18303, then 18303 converted again into 18304 (18303 shows both)
--   18305 in a PEFIN item of the closed batch 76; 18306 in a PEFIN item of the open batch 77
-- Comments of two users are on 9901.
WITH h AS (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d),
t (k, numero, valor, vence) AS (VALUES
  (18301, 'CNV-18301', 2400.00, -20), (18302, 'CNV-18302', 1200.00, 10), (18303, 'CNV-18303', 1200.00, 40),
  (18304, 'CNV-18304', 1260.00, 70), (18305, 'PEF-18305', 830.40, -90), (18306, 'PEF-18306', 415.75, -75))
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, valor_recebido,
       origem, manual, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice, codigo_representante,
       multa, mora_diaria, desconto, usuario_criacao, data_criacao)
SELECT t.k, t.numero, 1, 1, 1, 9951, 237, 2, h.d - interval '120 days', h.d + t.vence * interval '1 day', h.d + t.vence * interval '1 day',
       t.valor, 0, 'D', 0, 1101, 9601, 'DM', 1, 1, 2, 0.10, 0, 'VELMO_LOGIN', h.d - interval '120 days'
  FROM t CROSS JOIN h;

INSERT INTO velmo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
SELECT c, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - n * interval '1 day', 9951
  FROM (VALUES (18311, 30), (18312, 5)) v (c, n);
INSERT INTO velmo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino)
VALUES (1831101, 18311, 18301, NULL), (1831102, 18311, NULL, 18302), (1831103, 18311, NULL, 18303),
       (1831201, 18312, 18303, NULL), (1831202, 18312, NULL, 18304);

INSERT INTO velmo_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento)
VALUES (18321, 76, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '3 days', 'COBRANCA'),
       (18322, 77, NULL, NULL);
INSERT INTO velmo_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, codigo_empresa, codigo_cliente, codigo_especie,
       data_emissao, data_vencimento, data_base, valor_boleto, id_especie_cobranca, numero_titulo, indicador_tipo_comunicado)
SELECT i, b, 1, 9951, 'DM', h.d, h.d + interval '10 days', h.d, v, 1, n, 'B'
  FROM (VALUES (18331, 18321, 830.40, 'PEF-18305'), (18332, 18322, 415.75, 'PEF-18306')) x (i, b, v, n)
  CROSS JOIN (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d) h;
INSERT INTO velmo_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber)
VALUES (18331, 18305), (18332, 18306);
