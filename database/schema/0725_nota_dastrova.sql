-- What Dastrova's forms read: the rural property's district and CNPJ, which replace the
-- customer's on its notes, and the tax groups whose text applies only to customers under the
-- regime of decree 49113.
ALTER TABLE velmo_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS bairro varchar(60),
  ADD COLUMN IF NOT EXISTS cgc    varchar(14);

ALTER TABLE velmo_ven.grupo_icms
  ADD COLUMN IF NOT EXISTS decreto_49113 numeric(1) NOT NULL DEFAULT 0 CHECK (decreto_49113 IN (0, 1));
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS decreto_49113 numeric(1) NOT NULL DEFAULT 0 CHECK (decreto_49113 IN (0, 1));

-- A load's transport type is "PR" for the firm's own vehicles.
ALTER TABLE velmo_ven.romaneio ALTER COLUMN tipo_transporte TYPE varchar(2);
