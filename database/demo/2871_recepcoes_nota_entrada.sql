-- Two product receptions of company 1's supplier 2501: one free for a new note, and one whose note
-- number and series note 2742 already carries, which the reception field refuses.
INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, nota_entrada, serie,
       codigo_fornecedor, numero_romaneio) VALUES
  (28701, 1, 'N', date_trunc('day', velmo.sysdate()) - interval '1 day', 28701, '001', 2501, 28701),
  (28702, 1, 'N', date_trunc('day', velmo.sysdate()) - interval '3 day', 2742, '001', 2501, 28702)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
