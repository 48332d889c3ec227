-- The traceability of the demo plant (company 1): one production table of rump cuts boned from
-- one quarter of a steer slaughtered in batch 310, bought from the farm "Fazenda Boa Vista"
-- (Cascavel PR) with its producer note and animal transit guide; three boxes of that table ready
-- to ship; the company's service settings and customer 1 taking part. INTEGRA_SAFE_TRACE stays
-- off here, as the tests' panels expect; the main job (scripts/run) turns it on with the tests'
-- provider library.
UPDATE velmo_fis.empresa SET sif = '4567', cidade = 'Cascavel' WHERE codigo_empresa = 1 AND sif IS NULL;
UPDATE velmo_ven.parametros
   SET url_safe_trace = 'https://safetrace.example.com.br/LeitorCarnesWS', usuario_safe_trace = 'frigorifico.demo',
       senha_safe_trace = 'trocar-na-instalacao', destinatario_safe_trace = 'rastreabilidade@frigorificodemo.com.br'
 WHERE codigo_empresa = 1 AND url_safe_trace IS NULL;
UPDATE velmo_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 1;
UPDATE velmo_fin.cidade SET latitude = '-24.9555', longitude = '-53.4552' WHERE id_cidade = 1 AND latitude IS NULL;

INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (16001, 'João Pecuarista', '012.345.678-90') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_entidade, cnpj_propriedade, nirf, numero_car)
VALUES (16001, 'Fazenda Boa Vista', '85801-000', 16001, NULL, '1234567-8', 'PR-4104808-ABCD') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario)
VALUES (16001, 16001, 16001) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (16001, 16001) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, numero_nota_fiscal_produtor)
VALUES (16001, 16001, 4455) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (16001, 16001, '778899') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.grupo_especie (id_grupo_especie, descricao) VALUES (16001, 'BOVINO') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES (16001, 'Boi', 16001) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado)
VALUES (16001, 16001, 16001) ON CONFLICT DO NOTHING;

INSERT INTO velmo_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado)
VALUES (16001, timestamp '2026-12-10 07:00:00', '310', 16001) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate, sexo, numero_dentes)
VALUES (16001, 16001, 1, '12', 'M', 4) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (16001, 'Mediana') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, id_qualidade_carcaca, peso1, peso2)
VALUES (16001, 16001, 16001, 130.5, 128.25) ON CONFLICT DO NOTHING;

INSERT INTO velmo_pcp.familia (id_familia, descricao) VALUES (16001, 'TRASEIRO') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_criacao, operacao, id_familia)
VALUES (16001, 1, timestamp '2026-12-11 05:00:00', 'E', 16001) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, sif)
VALUES (16001, 16001, 3, timestamp '2026-12-10 00:00:00', '4567') ON CONFLICT DO NOTHING;
-- The quarter (band 1) and the weighing that boned it.
INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, codigo_sif, data_abate)
VALUES (16001, '4567', timestamp '2026-12-10 07:00:00') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (16001, 16001, 16001, 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, id_lote_entrada, id_registro_abate,
                                       data_movimento)
VALUES (16001, 16001, 3, 64.2, 16001, 16001, timestamp '2026-12-11 06:15:00') ON CONFLICT DO NOTHING;
-- The boxes of the table.
INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, numero_caixa, codigo_sif, sequencial_produto, data_producao, data_abate,
                                    id_pallet_expedicao)
SELECT 16010 + n, 16001, 'CX1600' || n, '4567', 3, timestamp '2026-12-11 08:00:00' + n * interval '1 minute',
       timestamp '2026-12-10 07:00:00', 901
  FROM generate_series(1, 3) n
ON CONFLICT DO NOTHING;
