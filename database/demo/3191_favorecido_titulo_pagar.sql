-- The film supplier's title "NF 88190" is paid to its freight partner: an account at Itaú
-- registered under the supplier names Transportes Iguaçu Ltda as favoured party.
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa)
VALUES (319001, 319001, 'Transportes Iguaçu Ltda', 'Transportes Iguaçu', 1)
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc)
VALUES (319001, 319001, 'Transportes Iguaçu Ltda', 'J', '31900100000106')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, digito_agencia, conta,
                                               digito_conta, tipo_conta, ativa, id_entidade_favorecido)
VALUES (319001, 99511, 341, '1500', '2', '45123', '7', '1', 1, 319001);

UPDATE velmo_fin.titulo_pagar SET codigo_favorecido = 319001, id_conta_corrente_entidade = 319001 WHERE id_titulo_pagar = 99511;
