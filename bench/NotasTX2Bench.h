/*
 * Fills a benchmark database, over the caller's connection, with two notes that differ mainly in
 * item count, so the cost of writing a small and a large one can be compared. One SQL text builds
 * everything, from the company and its parameters down to the items and the receivable titles.
 * Each note keeps a single number across its fiscal note, its outgoing note, its title and the
 * link between them.
 */
#pragma once
// The notes the NF-e text benchmarks write: a company, a customer, a product and two notes of 10
// (990010) and 1,000 items (990011, items 99000011 on), each with a duplicate.
#include <libpq-fe.h>

#include "BenchDb.h"

namespace bench {

// Keys are fixed and nothing is deleted or checked first, so a second call on the same database
// would insert the same keys again.
inline void notasTX2(PGconn* c, const char* nome) {
    // Rows go in before those that refer to them, and amounts must agree: an item is 10 x 10 =
    // 100, so 10 items make the 1000 of note 990010 and its title, and g from 11 to 1010 gives
    // 990011 its 1,000 items and 100000. Change the item count or price and both totals must
    // follow.
    static const char sql[] = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (9904, 'Frigorífico Bench', '45678912000155', 'PR');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9904, 1);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador) VALUES (9904, 'N', '|');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, cgc, uf) VALUES (9904, 'Cliente Bench', '44555666000199', 'PR');
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (9904, '02013000');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, unidade_medida, codigo_classificacao_fiscal)
VALUES (9904, 9904, 'PICANHA BOVINA', 'KG', 9904);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, serie,
                                   data_emissao, tipo_documento, natureza_operacao)
VALUES (990010, 9904, 'D', 1, '41261245678912000155550010000000101000000101', 10, '1', velmo.sysdate(), 1, 'VENDA'),
       (990011, 9904, 'D', 1, '41261245678912000155550010000010001000010001', 1000, '1', velmo.sysdate(), 1, 'VENDA');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, codigo_cliente, data_emissao, valor_total)
VALUES (990010, 990010, 9904, 9904, velmo.sysdate(), 1000), (990011, 990011, 9904, 9904, velmo.sysdate(), 100000);
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, base_icms, aliquota_icms, valor_icms,
       situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins)
SELECT 99000000 + g, CASE WHEN g <= 10 THEN 990010 ELSE 990011 END, 9904, 10, 10, 100, 'P', '000', 5101, 100, 12, 12,
       '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, valor)
VALUES (990010, '10-1', velmo.sysdate() + interval '30 days', 1000), (990011, '1000-1', velmo.sysdate() + interval '30 days', 100000);
INSERT INTO velmo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber, sequencial_nota_saida)
VALUES (990010, 990010, 990010), (990011, 990011, 990011);)SQL";
    // `nome` plays no part in the data; it is only passed on here.
    bench::mustRun(c, sql, nome);
}

}  // namespace bench
