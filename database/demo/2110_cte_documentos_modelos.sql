-- The CT-e documents screen on trip 152001 of company 3: a subcontracted trip, so its CT-e with a
-- letter offer the company's service contract, and CT-e 15202's payer has its declaration.
-- Both templates are text documents of the demo user's transport folder that read the CT-e under
-- key 17.
INSERT INTO velmo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento, descricao) VALUES (2110, 1900, 'Transporte');
INSERT INTO velmo.modelo_documento (id_modelo_documento, descricao, tipo, modelo, nome_arquivo, id_grupo_documento_pasta)
SELECT 2110, 'Contrato Prestação Serviço', 'D', modelo, 'contrato_prestacao_servico.odt', 2110 FROM velmo.modelo_documento WHERE id_modelo_documento = 1902
UNION ALL
SELECT 2111, 'Declaração da Transportadora', 'D', modelo, 'declaracao_transportadora.odt', 2110 FROM velmo.modelo_documento WHERE id_modelo_documento = 1902;
INSERT INTO velmo.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql, pesquisa, id_query_master) VALUES
  (2110, 2110, 'CTE', 'SELECT c.numero_documento, c.serie FROM velmo_fis.cte c WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 17)', 0, NULL),
  (2111, 2111, 'CTE', 'SELECT c.numero_documento, c.serie FROM velmo_fis.cte c WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 17)', 0, NULL);
UPDATE velmo_ven.parametros SET id_modelo_documento_contrato = 2110 WHERE codigo_empresa = 3;
UPDATE velmo_fis.cte_viagem SET subcontratacao = 1 WHERE id_cte_viagem = (SELECT id_cte_viagem FROM velmo_fis.cte WHERE id_cte = 152002);
INSERT INTO velmo_ven.documentos_transportadora (codigo_empresa, id_entidade, id_modelo_documento)
SELECT DISTINCT 3, e, 2111 FROM (
  SELECT CASE c.tomador_papel WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade WHEN 2 THEN c.recebedor_id_entidade
         WHEN 3 THEN c.destinatario_id_entidade WHEN 4 THEN c.tomador_id_entidade END AS e
    FROM velmo_fis.cte c WHERE c.id_cte = 152002) x
 WHERE e IS NOT NULL;
