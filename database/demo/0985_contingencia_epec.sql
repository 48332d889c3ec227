-- The e-document panel's contingency on the demo: company 3 offers two contingency motives and
-- counts, every five minutes, its NF-e issued in EPEC contingency and still waiting for their
-- authorisation; one such note (9851, yesterday) makes the panel's alert show.
UPDATE velmo_nfe.parametros
   SET edoc_motivos_contingencia = 'SEFAZ fora do ar; ;Falha de comunicação com a SEFAZ;',
       ativa_controle_epec = 1,
       controle_epec_intervalo = 5
 WHERE codigo_empresa = 3;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, justificativa_contingencia, data_contingencia,
       usuario_criacao, data_criacao)
SELECT 9851, 3, 'P', 4, k || velmo_mat.digito_chave_nfe(k), 30851, 'NF', '1', 'Cliente da contingência EPEC', d, 1, 'A',
       'SEFAZ fora do ar', d, 'VELMO', d
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day' + interval '10 hours' AS d) t,
       LATERAL (SELECT CAST('41' || to_char(t.d, 'YYMM') || '45678912000155' || '55' || '001' || '000030851' || '4' || '00009851'
                            AS varchar) AS k) c;
