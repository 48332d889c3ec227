-- The SMP trip registration: the service's code of a transport operation type, the tracker a
-- vehicle carries, and the coordinates of a customer's address and of a delivery place.
ALTER TABLE velmo_ven.tipo_operacao_transp
  ADD COLUMN IF NOT EXISTS codigo_integracao_apisullog numeric(5);

ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS numero_rastreador              varchar(30),
  ADD COLUMN IF NOT EXISTS id_fabricante_rastreador       numeric(10),
  ADD COLUMN IF NOT EXISTS id_tipo_comunicacao_rastreador numeric(3);

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);
