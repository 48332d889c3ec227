-- A rural property's district, which a stand-alone invoice addressed to the property prints in
-- the customer's place. Can run again on a migrated database and changes nothing then.
ALTER TABLE velmo_pec.propriedade_rural ADD COLUMN IF NOT EXISTS bairro varchar(60);
