-- The list's slip run as a clerk finds it after a run: 9910 of the title detail could not get its
-- slip (no bank account on the title), so "Gerado" shows its button and the message.
INSERT INTO velmo_fin.titulo_receb_inconsistencia (sequencial_titulo_receber, mensagem)
VALUES (9910, 'Não foi informado a Conta Corrente no Título a Receber!');
