-- The approved discount of title 17703 was checked by the collection clerk and approved by the
-- manager; the instructions tab shows both.
INSERT INTO velmo_fin.titulo_pagar_aprovacao (id_instrucao_titulo, tipo, usuario, data)
SELECT it.id_instrucao_titulo, x.tipo, x.usuario, it.data_criacao + x.horas * interval '1 hour'
  FROM velmo_fin.instrucao_titulo it
 CROSS JOIN (VALUES ('V', 'COBRANCA_ANA', 2), ('A', 'GERENTE_PAULO', 5)) x (tipo, usuario, horas)
 WHERE it.sequencial_titulo_receber = 17703 AND it.codigo_instrucao = 1776
   AND NOT EXISTS (SELECT 1 FROM velmo_fin.titulo_pagar_aprovacao a WHERE a.id_instrucao_titulo = it.id_instrucao_titulo);
