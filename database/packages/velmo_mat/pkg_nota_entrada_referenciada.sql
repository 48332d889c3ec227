-- The stock-expense accounts of the groups of the note's items, for the note's company or a company
-- it is a branch of.
CREATE OR REPLACE FUNCTION velmo_mat.nota_entrada_grupo_despesa(p_sequencial_nota numeric)
RETURNS TABLE (codigo_conta_contabil numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT DISTINCT g.conta_despesa_estoque
    FROM velmo_mat.nota_entrada n
    JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
    JOIN velmo_mat.material m ON m.codigo_material = i.codigo_material
    JOIN velmo_mat.grupo_conta_contabil g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
   WHERE n.sequencial_nota_entrada = p_sequencial_nota
     AND g.conta_despesa_estoque IS NOT NULL
     AND (g.codigo_empresa = n.codigo_empresa
          OR g.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f WHERE f.codigo_empresa_filial = n.codigo_empresa));
END $$;

-- Which ledger accounts a purchase note's cost lines may use.
-- 1: the note references purchase notes already distributed: only their accounts;
-- 2: otherwise, some of its items' material groups name a stock-expense account for the note's
--    company (or a company it is a branch of): only those accounts;
-- 0: no restriction.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_nota_entrada__verificanotareferenciada(p_sequencial_nota numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- From the note's references to their lines by the (note, account) index: a scan of all the
  -- lines that stops at the first one found reads every other note's lines first.
  IF EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d
              CROSS JOIN LATERAL (SELECT 1 FROM velmo_mat.nota_entrada_custo c
                                   WHERE c.sequencial_nota_entrada = d.nota_entrada_relacionada
                                     AND c.codigo_conta_contabil IS NOT NULL
                                   ORDER BY c.codigo_conta_contabil LIMIT 1) c
              WHERE d.sequencial_nota_entrada = p_sequencial_nota) THEN
    RETURN 1;
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_grupo_despesa(p_sequencial_nota)) THEN
    RETURN 2;
  END IF;
  RETURN 0;
END $$;

-- Whether the note's rule above lets a cost line use the account (by its key).
CREATE OR REPLACE FUNCTION velmo_mat.pkg_nota_entrada__conta_permitida(p_sequencial_nota numeric, p_codigo_conta_contabil numeric)
RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
  regra numeric;
BEGIN
  -- A referenced note's line with the account: the first rule holds and allows it, no need to
  -- work the rule out.
  IF EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d
              CROSS JOIN LATERAL (SELECT 1 FROM velmo_mat.nota_entrada_custo c
                                   WHERE c.sequencial_nota_entrada = d.nota_entrada_relacionada
                                     AND c.codigo_conta_contabil = p_codigo_conta_contabil LIMIT 1) c
              WHERE d.sequencial_nota_entrada = p_sequencial_nota) THEN
    RETURN true;
  END IF;
  regra := velmo_mat.pkg_nota_entrada__verificanotareferenciada(p_sequencial_nota);
  IF regra = 1 THEN
    RETURN false;
  ELSIF regra = 2 THEN
    RETURN EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_grupo_despesa(p_sequencial_nota) g
                    WHERE g.codigo_conta_contabil = p_codigo_conta_contabil);
  END IF;
  RETURN true;
END $$;
