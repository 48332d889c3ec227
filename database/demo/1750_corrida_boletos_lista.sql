-- The list's slip run as a clerk tries it: ticking 9751 to 9754 and pressing "&Boleto" writes
-- every kind of inconsistency (a settled title, a title without bank account, one whose note is
-- not authorised, and titles whose account is not approved for slips); 9754 is of a species whose
-- slips the online service registers.
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, id_convenio_plugboleto)
VALUES (9750, 'Boleto Registrado Online', 'CO', 'DEMO-PLUG');

INSERT INTO velmo_fin.titulo_receber
SELECT (jsonb_populate_record(NULL::velmo_fin.titulo_receber, to_jsonb(t) || jsonb_build_object(
         'sequencial_titulo_receber', x.k, 'numero_titulo', 'BOL-' || x.k, 'id_especie_cobranca', x.especie,
         'sequencial_conta_corrente', x.conta, 'codigo_banco', 237,
         'data_baixa', CASE WHEN x.liquidado THEN CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day' END,
         'usuario_baixa', CASE WHEN x.liquidado THEN 'VELMO_LOGIN' END,
         'valor_recebido', CASE WHEN x.liquidado THEN t.valor ELSE 0 END))).*
  FROM velmo_fin.titulo_receber t
 CROSS JOIN (VALUES (9751, 1, 4701, true), (9752, 1, NULL, false), (9753, 1, 4701, false), (9754, 9750, 4701, false))
       x (k, especie, conta, liquidado)
 WHERE t.sequencial_titulo_receber = 9910;

-- 9753's note was refused by the authority.
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, numero_documento, situacao) VALUES (975301, 97531, 'D');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (975301, 975301);
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (9753, 975301);
