-- The invoice and duplicate routines the invoiced-notes screen calls by name, and the
-- agronomic prescription registers: a crop, a pest, an agronomist with an open professional
-- record and the rule of the first product for that crop.
UPDATE velmo.config_velmo
   SET imprime_nota_saida = COALESCE(imprime_nota_saida, 'ex_impressao_nota_saida_nurvesta'),
       imprime_duplicata = COALESCE(imprime_duplicata, 'ex_impressao_duplicata_vandrusel');

INSERT INTO velmo_agr.cultura (id_cultura, descricao) VALUES (1, 'Soja'), (2, 'Milho') ON CONFLICT DO NOTHING;
INSERT INTO velmo_agr.praga (id_praga, nome_comum, nome_cientifico)
VALUES (1, 'Ferrugem asiática', 'Phakopsora pachyrhizi'), (2, 'Lagarta-do-cartucho', 'Spodoptera frugiperda')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_agr.agronomo (id_agronomo, nome, endereco, cpf, crea, visto)
VALUES (1, 'Carlos Eduardo Martins', 'Rua das Palmeiras, 120 - Londrina/PR', '123.456.789-09', 'PR-45872/D', 'PR')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, encerrado)
VALUES (1, 1, 20260001234, 0) ON CONFLICT DO NOTHING;
INSERT INTO velmo_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, formulacao, modalidade_aplicacao,
  unidade_medida_area, descricao_unidade_area, dosagem, unidade_dosagem, concentracao, epoca_aplicacao, intervalo_seguranca,
  numero_aplicacao, manejo, recomendacao)
SELECT 1, min(p.sequencial_produto), 1, 1, 'Suspensão concentrada', 'Terrestre', 'ha', 'hectare', 0.5, 'L', '200 g/L',
       'No aparecimento dos primeiros sintomas', '30 dias', 2,
       'Utilizar equipamento de proteção individual.' || chr(10) || 'Não reentrar na área tratada antes de 24 horas.',
       'Aplicar com vento abaixo de 10 km/h.' || chr(10) || 'Respeitar o intervalo de segurança.'
  FROM velmo_ven.produto p
HAVING min(p.sequencial_produto) IS NOT NULL
ON CONFLICT DO NOTHING;
