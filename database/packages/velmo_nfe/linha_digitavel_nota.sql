-- The typing line of a note's first receivable slip (by title number), for the e-document panel.
CREATE OR REPLACE FUNCTION velmo_nfe.pkg_nota_fiscal__linha_digitavel_nota(p_sequencial_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT t.linha_digitavel_boleto
    FROM velmo_fin.relacionamento_titulo_receber r
    JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
   WHERE r.sequencial_nota_saida = p_sequencial_nota
     AND t.linha_digitavel_boleto IS NOT NULL
   ORDER BY t.numero_titulo, t.sequencial_titulo_receber
   LIMIT 1
$$;
