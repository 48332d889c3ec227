-- The detail's list tabs with content: follow-up comments of two users on 9901, and 9901's
-- observation rows (their tab shows where the configuration names a cooperative).
INSERT INTO velmo_fin.comentario_titulo_receber (sequencial_titulo_receber, comentario, data_ocorrencia, data_prox_ocorrencia, usuario)
SELECT 9901, c, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - d * interval '1 day' + interval '10 hours',
       CASE WHEN p IS NOT NULL THEN CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + p * interval '1 day' END, u
  FROM (VALUES ('Cliente informou que o pagamento sai na próxima semana.', 6, NULL, 'VELMO_LOGIN'),
               ('Retornar a ligação para o financeiro do cliente.', 1, 3, 'COBRANCA')) x (c, d, p, u);

INSERT INTO velmo_fin.titulo_receber_observacao (sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4)
VALUES (9901, '05', '118204', '1', 925.00), (9901, '20', '118231', '1', 925.00);
