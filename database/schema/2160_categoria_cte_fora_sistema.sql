-- The mark of a CT-e category issued in another system is documento_emitido_fora_sistema: the
-- grid ticks, the panels' cancellations and the document-server request all read it. A category
-- marked in the older column emitido_fora_sistema keeps its mark.
UPDATE velmo_fis.categoria_cte SET documento_emitido_fora_sistema = 1
 WHERE COALESCE(emitido_fora_sistema, 0) = 1 AND documento_emitido_fora_sistema = 0;
COMMENT ON COLUMN velmo_fis.categoria_cte.emitido_fora_sistema IS 'Replaced by documento_emitido_fora_sistema; no longer read.';
