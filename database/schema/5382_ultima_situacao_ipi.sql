-- The IPI situation of the newest earlier entry item of each (supplier, material, entry CFOP)
-- asked, newest by entry date: the supplier's notes walked newest first by their index, each
-- asked for the item by its key, up to the first that holds it. The walk is kept whatever the
-- statistics say: right after many notes were written the tables look small to the planner,
-- which then sorts every note of the supplier for each item asked.
CREATE OR REPLACE FUNCTION velmo_mat.ultima_situacao_ipi(p_fornecedores numeric[], p_materiais varchar[], p_cfops numeric[])
RETURNS TABLE (fornecedor numeric, material varchar, cfop numeric, situacao_ipi varchar)
LANGUAGE sql STABLE SET enable_seqscan = off SET enable_bitmapscan = off SET enable_sort = off AS $$
  SELECT k.fornecedor, k.material, k.cfop, u.situacao_ipi
    FROM (SELECT DISTINCT x.fornecedor, x.material, x.cfop FROM unnest(p_fornecedores, p_materiais, p_cfops) AS x (fornecedor, material, cfop)) k
    CROSS JOIN LATERAL (SELECT s.situacao_ipi
                          FROM velmo_mat.nota_entrada n
                          CROSS JOIN LATERAL (SELECT i.situacao_ipi FROM velmo_mat.item_entrada i
                                               WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada
                                                 AND i.codigo_material = k.material AND i.codigo_natureza_operacao = k.cfop
                                               LIMIT 1) s
                         WHERE n.codigo_fornecedor = k.fornecedor
                         ORDER BY n.data_entrada DESC NULLS LAST, n.sequencial_nota_entrada DESC
                         LIMIT 1) u
$$;
