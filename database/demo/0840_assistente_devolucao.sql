-- Demo data of the goods-return wizard: the instruction codes company 1 proposes for each kind
-- of return, the bonus category's operation, and a supplier under which the demo's first
-- customer is paid back.
INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, complemento, tipo_complemento, visivel_titulo_receber)
VALUES (30, 'ABATIMENTO POR DEVOLUÇÃO PARCIAL', 0, NULL, 1), (31, 'BAIXA POR DEVOLUÇÃO INTEGRAL', 0, NULL, 1),
       (32, 'ABATIMENTO POR BONIFICAÇÃO', 0, NULL, 1), (33, 'CLASSIFICAÇÃO SEM ENVIO AO BANCO', 0, NULL, 1),
       (34, 'ABATIMENTO EM OUTRA VENDA SEM ENVIO', 0, NULL, 1)
ON CONFLICT (codigo_instrucao) DO NOTHING;

UPDATE velmo_fin.parametros SET codigo_instrucao_parcial = 30, codigo_instrucao_integral = 31, codigo_bonificacao = 32,
       classificacao_sem_envio = 33, devolucao_outra_venda_s_envio = 34
 WHERE codigo_empresa = 1;

UPDATE velmo_ven.categoria_pedido SET operacao_categoria = 'B' WHERE sequencial_categoria_pedido = 2;

INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social)
SELECT 8401, c.id_entidade, c.razao_social FROM velmo_fin.cliente c WHERE c.codigo_cliente = 1
ON CONFLICT (codigo_fornecedor) DO NOTHING;
