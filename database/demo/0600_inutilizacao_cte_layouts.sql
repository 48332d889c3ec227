-- Demo data of the e-document dialogs: the companies the library's login may use, company 1's own
-- carrier (by its CNPJ), which issues CT-e, with ranges already voided, and two invoice layouts.
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa)
  SELECT 'VELMO_LOGIN', codigo_empresa FROM velmo_fis.empresa WHERE codigo_empresa IN (1, 2, 3)
  ON CONFLICT DO NOTHING;

INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cpf_cnpj) VALUES
  (6001, 6001, 'Vale do Iguaçu Transportes', 'Vale Transportes', 1, '12.345.678/0001-95');
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade,
                                      gerar_conhecimento_transporte, mdfe_gerar, gera_mdfe_automatico) VALUES
  (6001, 'Vale do Iguaçu Transportes', '12.345.678/0001-95', 6001, 1, 0, 0);

SELECT setval('velmo_fis.sq_cte_inutilizacao', 6002);
INSERT INTO velmo_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao,
                                        usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit) VALUES
  (6001, 1, 1201, 1210, CAST(velmo.sysdate() - interval '20 days' AS timestamp(0)), 'VELMO_LOGIN',
   'Numeração pulada por falha do sistema emissor', 1, '141260000012345', 6001),
  (6002, 1, 1350, 1350, CAST(velmo.sysdate() - interval '3 days' AS timestamp(0)), 'VELMO_LOGIN',
   'Conhecimento cancelado antes da transmissão', 1, '141260000013377', 6001);

SELECT setval('velmo_fis.sq_layout_nota_fiscal', 6002);
INSERT INTO velmo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (6001, 'FACTURA PARAGUAY',
   '{"larguraPapelMm": 180, "alturaPapelMm": 180, "margemMm": 5, "bandas": ['
   '{"tipo": "Titulo", "nome": "Titulo", "altura": 30, "elementos": ['
   '{"tipo": "Rotulo", "nome": "Rotulo1", "left": 0, "top": 0, "width": 300, "height": 20, "texto": "FACTURA", "negrito": true, "tamanhoFonte": 14},'
   '{"tipo": "Campo", "nome": "Numero", "left": 320, "top": 0, "width": 200, "height": 20, "campo": "NUMERO_DOCUMENTO", "texto": "Nº "}]},'
   '{"tipo": "Detalhe", "nome": "Detalhe", "altura": 20, "elementos": ['
   '{"tipo": "Campo", "nome": "Emissao", "left": 0, "top": 0, "width": 200, "height": 17, "campo": "SITUACAO", "texto": "Situación: "}],'
   '"subRelatorios": [{"nome": "RBpp_ItemNota", "bandas": ['
   '{"tipo": "Detalhe", "nome": "Itens", "altura": 17, "elementos": ['
   '{"tipo": "Campo", "nome": "Produto", "left": 0, "top": 0, "width": 300, "height": 17, "campo": "SEQUENCIAL_PRODUTO", "texto": "Producto "}]}]}]}]}'),
  (6002, 'COMPROBANTE RETENCION', NULL);
