-- What of a supplier advance the supplier already paid back: the part received of the receivables
-- raised as its reimbursement (their value less what is still open today); 0 without any.
-- (PL/pgSQL: the receivables' package is installed after this file.)
CREATE OR REPLACE FUNCTION velmo_fin.pkg_adiantamento_fornecedor__valor_ressarcimento(p_id_adiantamento_fornecedor numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT COALESCE(sum(GREATEST(COALESCE(r.valor, t.valor, 0)
                                       - COALESCE(velmo_fin.pkg_titulo_receber__valor_aberto(r.sequencial_titulo_receber), 0), 0)), 0)
            FROM velmo_fin.adiantamento_resarcimento r
            JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
           WHERE r.id_adiantamento_fornecedor = p_id_adiantamento_fornecedor);
END $$;

-- What of the receivables raised as a supplier advance's reimbursement is still open today.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_adiantamento_fornecedor__ressarcimento_aberto(p_id_adiantamento_fornecedor numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT COALESCE(sum(velmo_fin.pkg_titulo_receber__valor_aberto(r.sequencial_titulo_receber)), 0)
            FROM velmo_fin.adiantamento_resarcimento r
           WHERE r.id_adiantamento_fornecedor = p_id_adiantamento_fornecedor);
END $$;
