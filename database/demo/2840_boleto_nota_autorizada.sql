-- Note 4122 of load 13 is authorised and its title 7401 is collected by slip at bank 237: the
-- title takes that bank's collection account, so where the account's slip layout is approved (the
-- main job) the note's slip is made from the e-document panel and from the titles list.
UPDATE velmo_fin.titulo_receber SET sequencial_conta_corrente = 4701
 WHERE sequencial_titulo_receber = 7401 AND sequencial_conta_corrente IS NULL;
