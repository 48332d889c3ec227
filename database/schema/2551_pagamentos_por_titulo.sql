-- A payable title's payments are found by the title.
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON velmo_fin.pagamento_titulo (sequencial_titulo_pagar);
