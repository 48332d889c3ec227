-- Titles the billing made before it stored their due day carry the note's issue moment as their
-- due date. Only those (due exactly at their note's issue moment, with an hour) lose the hour;
-- their due day stays the same, so nothing a slip or a settlement used changes.
UPDATE velmo_fin.titulo_receber t
   SET data_vencimento = date_trunc('day', t.data_vencimento)
  FROM velmo_fin.relacionamento_titulo_receber r
  JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
   AND t.data_vencimento = n.data_emissao
   AND t.data_vencimento <> date_trunc('day', t.data_vencimento);
