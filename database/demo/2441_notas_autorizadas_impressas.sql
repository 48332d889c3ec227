-- The demo's outgoing notes whose NF-e is authorised read printed ('I'), as an authorisation
-- leaves them, so that the load lists count them among the load's authorised notes.
UPDATE velmo_mat.nota_saida n SET situacao = 'I'
  FROM velmo_nfe.nota_fiscal nf
 WHERE nf.id_nota_fiscal = n.id_nota_fiscal AND nf.situacao = 'A' AND COALESCE(n.situacao, 'G') = 'G';
