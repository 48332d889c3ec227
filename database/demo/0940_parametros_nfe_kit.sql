-- The demo companies issue through the fiscal kit: each has its e-document parameters. The
-- certificate (path and password) is the one the demo's fake tax authority makes, which
-- scripts/run writes into these rows when it starts it.
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro) VALUES (1, 'N'), (2, 'N'), (3, 'N')
ON CONFLICT (codigo_empresa) DO NOTHING;
