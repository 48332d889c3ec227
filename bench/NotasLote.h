#pragma once
// The notes of the NF-e benchmarks, on the demo data.
namespace bench {

// Company 3 of the demo issues the notes to customer 985001 by carrier 985001. Loads: 985010 (10
// notes), 985050 (50), 985100-985119 (50 each); notes 9850001-9851060 in typing, 10 items each,
// with their access keys.
inline constexpr char kNotasLote[] = R"SQL(
DELETE FROM velmo.usuario_preferencias;
UPDATE velmo_fis.empresa SET codigo_cidade = 3, nome_fantasia = 'FRIGORIFICO CAMPOS', endereco = 'RODOVIA PR 445',
       numero = 'KM 12', bairro = 'ZONA RURAL', cep = '86010-000', telefone = '(43) 3333-4444',
       inscricao_estadual = '9011122233', regime_tributario = 3, tipo_pessoa = 'J'
 WHERE codigo_empresa = 3;
UPDATE velmo_ven.parametros SET versao_xml_nfe = '4.00', versao_processo_emissao_nfe = 'VELMO 1.0', nao_enviar_transp_op_intermun = 0
 WHERE codigo_empresa = 3;
UPDATE velmo_nfe.parametros SET identificacao_ambiente_nfe = 2, envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 3;
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao)
VALUES (985001, '02013000', 'CARNE BOVINA DESOSSADA');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida, codigo_classificacao_fiscal)
VALUES (985001, 9851, 'MAMINHA', 'MAMINHA BOVINA RESFRIADA', 'KG', 985001);
INSERT INTO velmo_ven.entidade (id_entidade, nome) VALUES (985001, 'ACOUGUE DO LOTE'), (985002, 'TRANSPORTES DO LOTE');
INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, inscricao_estadual, id_entidade, endereco,
       numero, bairro, codigo_cidade, cep, telefone, indicador_ie)
VALUES (985001, 'PR', '44.555.666/0001-99', 'J', 'ACOUGUE DO LOTE LTDA', '9044455566', 985001, 'RUA DAS CARNES', '200', 'CENTRO',
        2, '80010-000', '(41) 3222-1111', 1);
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, endereco, codigo_cidade, inscricao_estadual)
VALUES (985001, 'TRANSPORTES DO LOTE LTDA', '55.666.777/0001-88', 985002, 'AV DO PORTO 60', 1, '9055566677');

CREATE TEMP TABLE lote_romaneio AS
SELECT r.*, n.novo FROM velmo_ven.romaneio r
 CROSS JOIN (SELECT 985010 AS novo UNION ALL SELECT 985050 UNION ALL SELECT g FROM generate_series(985100, 985119) g) n
 WHERE r.sequencial_romaneio = 9451;
UPDATE lote_romaneio SET sequencial_romaneio = novo, observacoes = 'Romaneio do lote';
ALTER TABLE lote_romaneio DROP COLUMN novo;
INSERT INTO velmo_ven.romaneio SELECT * FROM lote_romaneio;

CREATE TEMP TABLE lote_nota AS
SELECT n.id, n.romaneio, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9850000 + g AS id, CASE WHEN g <= 10 THEN 985010 WHEN g <= 60 THEN 985050 ELSE 985100 + (g - 61) / 50 END AS romaneio
          FROM generate_series(1, 1060) g) n
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.id AS text), 9, '0') || '1' || lpad(CAST(n.id - 9850000 AS text), 8, '0') AS k43) k;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, senha_chave, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, natureza_operacao, finalidade_emissao,
       id_entidade_dest, usuario_criacao, data_criacao)
SELECT n.id, 3, 'D', 1, n.chave, substr(n.chave, 36, 8), n.id, 'NF', '1', 'ACOUGUE DO LOTE LTDA', TIMESTAMP '2026-12-15 08:30:00', 1, 'A',
       n.id, 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 985001, 'VELMO', TIMESTAMP '2026-12-15 08:30:00' + (n.id - 9850000) * interval '1 second'
  FROM lote_nota n;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_romaneio, especie, serie, data_saida, data_emissao, valor_total, peso_bruto, peso_liquido, volumes, tipo_frete,
       total_produtos, valor_frete, especie_volumes, marca, placa_veiculo, uf_placa)
SELECT n.id, n.id, n.id, 3, 985001, 985001, n.romaneio, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00',
       4590.00, 110.000, 100.000, 10, 'C', 4590.00, 0, 'CAIXAS', 'TESTE', 'ABC-1D23', 'PR'
  FROM lote_nota n;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, modalidade_base_icms, base_icms, aliquota_icms,
       valor_icms, reducao_base_icms, situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins)
SELECT n.id * 10 + i, n.id, 985001, 10, 10.000, 45.90, 459.00, 'P', '000', 5101, 3, 459.00, 12.00, 55.08, NULL,
       '01', 459.00, 1.65, 7.57, '01', 459.00, 7.60, 34.88
  FROM lote_nota n CROSS JOIN generate_series(0, 9) i;
ANALYZE;
)SQL";

}  // namespace bench
