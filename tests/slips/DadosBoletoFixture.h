#pragma once
// A company, a customer with a billing number but no billing street, bank 237 with its default
// account, a collection kind with its wallet, an order with two notes and four titles:
// 4721 of note 4711, 4722 without bank of note 4712, 4723 of both notes, 4724 of the order only.
#include <string>

namespace boletoteste {

inline const char* const kDadosBoleto =
    "INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (4701, 'Cascavel', 'PR');"
    "INSERT INTO velmo_fin.cep (cep, codigo_cidade) VALUES ('85800-000', 4701), ('85801-111', 4701);"
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep) "
    "  VALUES (4701, 'Frigorífico Boleto Ltda', '11.222.333/0001-81', 'Rua das Indústrias', '10', 'Distrito', '85800-000');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cep, "
    "  numero_cobranca, bairro_cobranca, cep_cobranca, codigo_cidade_cobranca) "
    "  VALUES (4701, 'Mercado Boleto Ltda', '12.345.678/0001-95', 'J', 'Rua Principal', '100', 'Centro', '85800-000', "
    "          '55', 'Bairro da Cobrança', '85801-111', 4701);"
    "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, nome, numero_boleto, "
    "  nosso_numero_fim, codigo_cedente, digito_cedente, cep) VALUES (4701, '12345', '6', 'Cobrança', 0, NULL, '1234567', '0', '85800-000');"
    "INSERT INTO velmo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto, numero_boleto, "
    "  codigo_empresa_banco, digito_empresa_banco) VALUES (237, 'Banco Bradesco', 4701, 'B', 0, '7654321', '9');"
    "INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito) VALUES (4701, 237, '1234', '5');"
    "UPDATE velmo_fin.conta_corrente SET sequencial_agencia = 4701 WHERE sequencial_conta_corrente = 4701;"
    "INSERT INTO velmo_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, dias_protesto) VALUES ('09', '09', 'DM', 5);"
    "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, multa) "
    "  VALUES (4701, 'Boleto', 'CO', '09', 2);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente) VALUES (4701, 900, 4701, 4701);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente) "
    "  VALUES (4711, 5001, 4701, 4701, 4701), (4712, 5002, 4701, NULL, 4701);"
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
    "  codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, multa, mora_diaria) VALUES "
    "  (4721, '5001-1', 1, 4701, 4701, 237, 4701, '2026-11-01', '2026-12-01', 100, 2, 0.10), "
    "  (4722, '5002-1', 1, 4701, 4701, NULL, 4701, '2026-11-01', '2026-12-01', 200, NULL, NULL), "
    "  (4723, '5001-2', 2, 4701, 4701, 237, 4701, '2026-11-01', '2026-12-01', 300, NULL, NULL), "
    "  (4724, 'P900-1', 1, 4701, 4701, 237, 4701, '2026-11-01', '2026-12-01', 400, NULL, NULL);"
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
    "  VALUES (4721, 4711, 4701), (4722, 4712, NULL), (4723, 4711, 4701), (4723, 4712, NULL), (4724, NULL, 4701);";

}  // namespace boletoteste
