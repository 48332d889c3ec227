-- Company 2's load 9681 on the document-server panel: its notes in typing carry their access
-- keys, as a billing leaves them, so that "Envia" can send them.
UPDATE velmo_nfe.nota_fiscal nf
   SET chave_acesso = k.chave, senha_chave = substr(k.chave, 36, 8)
  FROM velmo_mat.nota_saida ns
 CROSS JOIN LATERAL (SELECT velmo_mat.chave_acesso_nfe(ns.sequencial_nota_saida, 'S') AS chave) k
 WHERE ns.id_nota_fiscal = nf.id_nota_fiscal AND ns.sequencial_romaneio = 9681
   AND nf.situacao = 'D' AND nf.chave_acesso IS NULL;
