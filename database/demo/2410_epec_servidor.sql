-- An NF-e of company 2 (served by the document server) issued in EPEC contingency this morning and
-- still waiting for its authorisation: the document-server panel's alert shows it, and its list
-- transmits it through the document server.
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, justificativa_contingencia, data_contingencia,
       usuario_criacao, data_criacao)
SELECT 24101, 2, 'P', 4, k || velmo_mat.digito_chave_nfe(k), 32410, 'NF', '2', 'Cliente da contingência EPEC', d, 1, 'A',
       'Falha de comunicação com a SEFAZ', d, 'VELMO', d
  FROM (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '8 hours' AS d) t,
       LATERAL (SELECT CAST('41' || to_char(t.d, 'YYMM') || lpad(velmo.so_numero(e.cgc), 14, '0') || '55' || '002' || '000032410' || '4'
                            || '00024101' AS varchar) AS k
                  FROM velmo_fis.empresa e WHERE e.codigo_empresa = 2) c;
