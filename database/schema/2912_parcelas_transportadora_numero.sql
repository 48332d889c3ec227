-- A carrier's rule set may count its instalments in the thousands.
ALTER TABLE velmo_ven.transp_parametros_parcelas ALTER COLUMN numero TYPE numeric(5);
