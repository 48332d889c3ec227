-- The invoicing side of an NF-e's authorisation: when the NF-e becomes authorised ('A'), its
-- outgoing notes still generated ('G') read 'I' (printed or transmitted), which the load lists
-- count as the load's authorised notes; when an authorised NF-e goes back to typing ('D': a
-- printed form cancelled, a send undone), those notes read 'G' again. A cancelled or denied note
-- stays as it is; an NF-e marked in processing for its cancellation is still authorised.
CREATE OR REPLACE FUNCTION velmo_nfe.nota_fiscal_autoriza_notas_saida() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.situacao = 'A' THEN
    UPDATE velmo_mat.nota_saida n SET situacao = 'I'
     WHERE n.id_nota_fiscal = NEW.id_nota_fiscal AND COALESCE(n.situacao, 'G') = 'G';
  ELSIF NEW.situacao = 'D' THEN
    UPDATE velmo_mat.nota_saida n SET situacao = 'G'
     WHERE n.id_nota_fiscal = NEW.id_nota_fiscal AND n.situacao = 'I';
  END IF;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS nota_fiscal_autoriza_notas_saida ON velmo_nfe.nota_fiscal;
CREATE TRIGGER nota_fiscal_autoriza_notas_saida AFTER UPDATE OF situacao ON velmo_nfe.nota_fiscal
  FOR EACH ROW WHEN (OLD.situacao IS DISTINCT FROM NEW.situacao AND (NEW.situacao = 'A' OR (OLD.situacao = 'A' AND NEW.situacao = 'D')))
  EXECUTE FUNCTION velmo_nfe.nota_fiscal_autoriza_notas_saida();
