-- The card checkout finds each resource's path where every client of the registry does
-- (stored_procedure, after the service's URL and one "/"); a resource is enabled by being
-- registered under a service with a URL, so the checkout's own path and switch columns go.
-- A resource switched off had no calls to log: it leaves the registry.
UPDATE velmo_mat.integracao_recurso
   SET stored_procedure = NULLIF(ltrim(caminho, '/'), '')
 WHERE stored_procedure IS NULL AND caminho IS NOT NULL;
DELETE FROM velmo_mat.integracao_recurso r
 WHERE r.habilitado = 0
   AND NOT EXISTS (SELECT 1 FROM velmo_mat.integracao_log l WHERE l.id_integracao_recurso = r.id_integracao_recurso);
ALTER TABLE velmo_mat.integracao_recurso DROP COLUMN IF EXISTS caminho, DROP COLUMN IF EXISTS habilitado;

-- The increase a collection kind adds to the card pre-authorisation of its orders (the weighed
-- goods may be invoiced above the order's amount), and the percentage each order was
-- pre-authorised with, fixed when its link is created.
ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS prec_acresc_pre_autorizado numeric(5,2);
ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS perc_acresc_pre_autorizado numeric(5,2);
