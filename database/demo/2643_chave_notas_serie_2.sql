-- Company 2's authorised note 9683 and cancelled note 9684 of load 9681 are of series 2: their
-- access keys carry that series and their own check digit, as the key of every other note.
UPDATE velmo_nfe.nota_fiscal nf
   SET chave_acesso = k.chave, senha_chave = substr(k.chave, 36, 8)
  FROM velmo_mat.nota_saida ns
 CROSS JOIN LATERAL (SELECT velmo_mat.chave_acesso_nfe(ns.sequencial_nota_saida, 'S') AS chave) k
 WHERE ns.id_nota_fiscal = nf.id_nota_fiscal AND nf.id_nota_fiscal IN (9683, 9684)
   AND substr(nf.chave_acesso, 23, 3) <> lpad(ns.serie, 3, '0');
