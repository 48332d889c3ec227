-- NF-e routines of the billing run.

-- The typing line of each note of a load and its child loads, for the DANFE: the line of the
-- note's first receivable title that has one (by title key). Notes of other companies are left
-- alone. The caller commits (the billing run does so right after the slips are generated).
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__atualiza_linha_digitavel(p_sequencial_romaneio numeric,
                                                                                p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_nfe.nota_fiscal nf
     SET linha_digitavel = l.linha_digitavel_boleto
    FROM (SELECT DISTINCT ON (ns.id_nota_fiscal) ns.id_nota_fiscal, t.linha_digitavel_boleto
            FROM velmo_mat.nota_saida ns
            JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
            JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida
            JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
           WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
             AND ns.codigo_empresa = p_codigo_empresa
             AND ns.id_nota_fiscal IS NOT NULL
             AND COALESCE(t.linha_digitavel_boleto, '') <> ''
           ORDER BY ns.id_nota_fiscal, t.sequencial_titulo_receber) l
   WHERE nf.id_nota_fiscal = l.id_nota_fiscal
     AND nf.linha_digitavel IS DISTINCT FROM l.linha_digitavel_boleto;
END $$;
