-- The EPEC contingency list on the demo: besides company 3's note 9851, company 1 has three sales issued
-- in EPEC contingency this morning, still waiting for their authorisation, each with its outgoing
-- note (value, gross weight, exit date), in a series of their own (890), numbered below the company's billed notes.
CREATE TEMP TABLE demo_epec_nota ON COMMIT DROP AS
SELECT n.id, n.numero, n.situacao, d.quando, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (15301, 153, 'P'), (15302, 154, 'P'), (15303, 155, 'P')) n(id, numero, situacao)
 CROSS JOIN (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '7 hours' AS quando) d
 CROSS JOIN LATERAL (SELECT CAST('41' || to_char(d.quando, 'YYMM') || '12345678000195' || '55' || '890' || lpad(CAST(n.numero AS text), 9, '0')
                                 || '4' || lpad(CAST(n.id AS text), 8, '0') AS varchar) AS k43) k;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie,
       serie, nome_dest, id_entidade_dest, data_emissao, tipo_documento, origem, sequencial_nota, justificativa_contingencia,
       data_contingencia, usuario_criacao, data_criacao)
SELECT n.id, 1, n.situacao, 4, n.chave, n.numero, 'NF', '890', 'EMPORIO DAS CARNES LTDA', 9331, n.quando + (n.id - 15300) * interval '5 minutes',
       1, 'A', n.id, 'SEFAZ fora do ar', n.quando, 'VELMO', n.quando + (n.id - 15300) * interval '5 minutes'
  FROM demo_epec_nota n;

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, especie, serie,
       data_saida, data_emissao, valor_total, peso_bruto)
SELECT n.id, n.id, n.numero, 1, 9331, 'NF', '890', n.quando + interval '1 hour', n.quando + (n.id - 15300) * interval '5 minutes',
       1250.40 + (n.id - 15300) * 310.25, 52.300 + (n.id - 15300) * 11.5
  FROM demo_epec_nota n;
