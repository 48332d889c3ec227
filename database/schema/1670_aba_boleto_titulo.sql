-- The title detail's slip tab: which instructions change a title's face value, which conversions
-- were born of a slip, and whether a title was withdrawn from the bank.

ALTER TABLE velmo_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS atualiza_titulo numeric(1) DEFAULT 0;

ALTER TABLE velmo_fin.item_conversao_receber
  ADD COLUMN IF NOT EXISTS origem varchar(1);  -- B: a substitute or complementary title of a slip

-- 1 when the title carries its company's withdrawal instruction (sales parameters), else 0.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__possui_retirada_banco(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM velmo_fin.titulo_receber t
             JOIN velmo_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
             JOIN velmo_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                              AND i.codigo_instrucao = p.codigo_instrucao_cancelamento
            WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber)
         THEN 1 ELSE 0 END::numeric
$$;
