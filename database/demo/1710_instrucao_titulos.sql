-- The instruction screen of company 1: instructions taking a number, a date, a text, none, and
-- the change of the collection species (one instruction reserved to another user); two slip
-- species of the two banks with their fine and daily interest; one account number of bank 237
-- held in two agencies, so the account choice opens.
INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento, complemento, gera_remessa)
VALUES (1711, 'CONCEDER ABATIMENTO (VALOR)', 'A', 'N', 1, 1),
       (1712, 'ALTERAR VENCIMENTO PARA', NULL, 'D', 1, 1),
       (1713, 'OBSERVAÇÃO AO BANCO', NULL, 'C', 1, 0),
       (1714, 'NÃO PROTESTAR', NULL, 'V', 1, 1),
       (1715, 'ALTERAR ESPÉCIE DE COBRANÇA', 'I', NULL, 0, 0),
       (1716, 'PROTESTAR (SUPERVISOR)', NULL, NULL, 0, 1);
INSERT INTO velmo_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario) VALUES (1716, 'SUPERVISOR_COBRANCA');

INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)
VALUES (1711, 'Boleto Bradesco', 'CO', 237, 0.05, 2), (1712, 'Boleto Itaú', 'CO', 341, 0.04, 1.5);

INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome, digito) VALUES
  (1711, 237, '4321', 'Toledo', '0');
INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, codigo_empresa, sequencial_agencia)
VALUES (1711, '71100', '3', 'Cobrança Bradesco Cascavel', 1, 4701),
       (1712, '71100', '1', 'Cobrança Bradesco Toledo', 1, 1711);
