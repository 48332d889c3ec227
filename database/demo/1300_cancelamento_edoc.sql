-- Cancelling and printing on the in-process panel: the states' time zones the cancellation events
-- carry, and on company 3's load 9451 a further authorised note (13001) to cancel in the demo.
UPDATE velmo_mat.estado
   SET fuso_horario = CASE WHEN uf = 'AC' THEN '-05:00' WHEN uf IN ('AM', 'MT', 'MS', 'RO', 'RR') THEN '-04:00' ELSE '-03:00' END
 WHERE fuso_horario IS NULL;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, data_autorizacao,
       usuario_criacao, data_criacao)
SELECT 13001, 3, 'A', 1, k.k43 || velmo_mat.digito_chave_nfe(k.k43), 31301, 'NF', '1', nf.nome_dest, nf.data_emissao, 1, 'A', 13001,
       '141' || lpad('13001', 12, '0'), nf.data_autorizacao, 'VELMO', nf.data_criacao
  FROM velmo_nfe.nota_fiscal nf
 CROSS JOIN LATERAL (SELECT substr(nf.chave_acesso, 1, 25) || lpad('31301', 9, '0') || '1' || lpad('13001', 8, '0') AS k43) k
 WHERE nf.id_nota_fiscal = 9452;

CREATE TEMP TABLE demo_canc_nota ON COMMIT DROP AS SELECT * FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 9452;
UPDATE demo_canc_nota SET sequencial_nota_saida = 13001, nota_saida = 31301, id_nota_fiscal = 13001;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_canc_nota;
