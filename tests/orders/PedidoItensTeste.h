#pragma once
// The rows the order-item fixtures start from, on the demo data: an open order 9500 of company 1
// (customer 1, representative 9101, table 9201 of kind "UN"); products 1 and 2 are in the table
// (price 10, minimum 9) and in line 9301 released to the representative; product 3 is in the
// table but in line 9302, which is not; product 4 is outside the table. The user may see and
// change orders.
#include <QString>

namespace pedidoitensteste {

inline const char* const kPedidoAberto =
    "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos) "
    "  VALUES (9801, upper(session_user), 'Digitador', 1, 1);"
    "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES (9101, 9101, 'Rep Teste Ltda', 'Rep Teste', 1);"
    "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) VALUES (9101, 'Rep Teste Ltda', 9101, 1);"
    "INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1, 9101);"
    "INSERT INTO velmo_fin.regiao_representante VALUES (9101, 1);"
    "INSERT INTO velmo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (9101, 1);"
    "UPDATE velmo_fin.cliente SET sequencial_regiao_venda = 1, sequencial_situacao_cliente = 1 WHERE codigo_cliente = 1;"
    "UPDATE velmo.config_velmo SET forma_faturamento = 'P';"
    "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco) VALUES "
    "  (9201, 9201, 'Tabela Atacado', 1, 'UN');"
    "INSERT INTO velmo_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (9101, 9201);"
    "INSERT INTO velmo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (1, 9101);"
    "INSERT INTO velmo_ven.linha_produto VALUES (9301, 'Cortes'), (9302, 'Miúdos');"
    "INSERT INTO velmo_ven.linha_representante (sequencial_linha, codigo_representante, comissao) VALUES (9301, 9101, 2);"
    "UPDATE velmo_ven.produto SET sequencial_linha = 9301, tipo_unidade_expedicao = 'P', forma_expedicao_padrao = 'L', "
    "       codigo_unidade_medida = 'KG' WHERE sequencial_produto IN (1, 2);"
    "UPDATE velmo_ven.produto SET sequencial_linha = 9302 WHERE sequencial_produto = 3;"
    "INSERT INTO velmo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo) VALUES "
    "  (9201, 1, 10, 9), (9201, 2, 10, 9), (9201, 3, 10, 9);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, "
    "  sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda, situacao, expedido, fechado, reentrega, "
    "  data_emissao, codigo_modalidade_frete, sequencial_tabela_preco, sequencial_condicao_pagamento) "
    "  VALUES (9500, 9500, 1, 1, 9101, 1, 1, 1, 'A', 0, 0, 0, velmo.sysdate(), 0, 9201, 1);";

// Products 1 to 3 get a material of their own where they have none.
inline QString materiaisProdutos() {
    QString texto;
    for (int m : {1, 2, 3})
        texto += QStringLiteral("INSERT INTO velmo_mat.material (codigo_material, unidade_medida) SELECT 'MAT%1', 'KG' "
                                " WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.material WHERE codigo_material = 'MAT%1');"
                                "UPDATE velmo_ven.produto SET codigo_material = COALESCE(codigo_material, 'MAT%1') WHERE sequencial_produto = %1;")
                     .arg(m);
    return texto;
}

}  // namespace pedidoitensteste
