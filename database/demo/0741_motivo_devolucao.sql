-- Demo data of the return reasons: three sectors, active reasons (one a weight loss) and an
-- inactive one.
INSERT INTO velmo_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES
  (1, 'Expedição'), (2, 'Comercial'), (3, 'Transporte');

INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
       id_setor_ocorrencia_devolucao, ativo, gera_entrada_estoque, efetua_abatimento_titulo)
VALUES (nextval('velmo_ven.sq_motivo_devolucao_venda'), 'Produto avariado no transporte', 0, 1, 3, 1, 1, 1),
       (nextval('velmo_ven.sq_motivo_devolucao_venda'), 'Quebra de peso na recepção', 1, 1, 1, 1, 0, 1),
       (nextval('velmo_ven.sq_motivo_devolucao_venda'), 'Pedido em duplicidade', 0, 0, 2, 1, 1, 0),
       (nextval('velmo_ven.sq_motivo_devolucao_venda'), 'Temperatura fora do padrão', 0, 1, 1, 1, 1, 1),
       (nextval('velmo_ven.sq_motivo_devolucao_venda'), 'Cliente fechado na entrega', 0, 0, 3, 0, 1, 0);
