-- Counts of a load together with its child loads.

-- Notes of the load and its children that still stand (not cancelled).
CREATE OR REPLACE FUNCTION velmo_ven.quantidade_notas_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CAST(count(*) AS numeric)
    FROM velmo_mat.nota_saida n
    JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
   WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
     AND COALESCE(n.situacao, ' ') <> 'C'
$$;

-- Orders of the load and its children that are not cancelled.
CREATE OR REPLACE FUNCTION velmo_ven.quantidade_pedidos_romaneio(p_sequencial_romaneio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CAST(count(*) AS numeric)
    FROM velmo_ven.pedido p
    JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
   WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
     AND p.situacao NOT IN ('C', 'CA')
$$;
