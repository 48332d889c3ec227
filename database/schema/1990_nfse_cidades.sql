-- The municipality names the NFS-e resolve after a typed key and the RPS discard send to the
-- document server, per company.
ALTER TABLE velmo_nfe.parametros
    ADD COLUMN IF NOT EXISTS nfse_cidade_resolve varchar(60) DEFAULT 'TolveraSP',
    ADD COLUMN IF NOT EXISTS nfse_cidade_descarte varchar(60) DEFAULT 'Tolvera';
