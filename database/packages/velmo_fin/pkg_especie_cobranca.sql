-- Payment species routines.

-- 1 when the species may be used with the payment condition: the condition lists it among its
-- species, or lists none; 0 otherwise, also for an unknown species.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_especie_cobranca__especie_cobranca_permitida(p_id_especie_cobranca numeric,
                                                                                     p_sequencial_condicao_pagamento numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.especie_cobranca e WHERE e.id_especie_cobranca = p_id_especie_cobranca) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM velmo_fin.especie_cobranca_condicao c
                                WHERE c.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento) THEN 1
              WHEN EXISTS (SELECT 1 FROM velmo_fin.especie_cobranca_condicao c
                            WHERE c.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento
                              AND c.id_especie_cobranca = p_id_especie_cobranca) THEN 1
              ELSE 0 END
$$;
