-- Voidings of NF-e and NFS-e numbers at the authority: the protocol, the operation (0 entry,
-- 1 exit) and the authority's answer of an in-process voiding. The series of the company's
-- service notes picks the NFS-e voidings out of the list.
ALTER TABLE velmo_mat.inutilizacao_nfe
  ADD COLUMN numero_protocolo   varchar(60),
  ADD COLUMN indicador_operacao numeric(1) CHECK (indicador_operacao IN (0, 1)),
  ADD COLUMN xml                text;
ALTER TABLE velmo_ven.parametros ADD COLUMN IF NOT EXISTS serie_nfse varchar(3);
