// Prints 10 and then 1,000 customer returns of 20 rows on the forms that print each item under the
// reverse CFOP of its tax group: Brinmora's after the print dialog and the set-up (two sheets of
// eleven rows, the tax groups' observations below the notes referred to) and Caltrevo's in the
// preview (two pages of fifteen): milliseconds and statements per return, beside the same pages
// written without queries and the bare side (the run's statements sent again through libpq plus
// the same pages written).
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
// Goal: on Brinmora 4 statements per return (items, tax groups' observations, referenced notes,
// closing) and on Caltrevo 3, each with the savepoint around the return, flat from 10 to 1,000.
#include "Aplicacao.h"

#include "ImpressaoDocumentosBench.h"
#include "printing/returns/U_ImpressaoNotaDevolucao.h"

namespace {

const char kQuem[] = "nota_devolucao_cfop_reverso";

// Returns 1 to 1,010 of company 4, each taking back 18 products of sale note 1 (through its order's
// items), with two discounts of the note: 20 rows.
const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (4, 'BRINMORA', 'FRIG');
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'UMUARAMA', 'PR');
INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep)
VALUES (1, 1, 'CLIENTE UM', 'RUA UM', '1', 'CENTRO', 1, 'PR', '87500-000');
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep,
                               cgc, inscricao_estadual, tipo_pessoa)
VALUES (1, 1, 'CLIENTE UM LTDA', 'RUA UM', '1', 'CENTRO', 1, 'PR', '87500-000', '11222333000181', '9012345670', 'J');
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, codigo_cidade, cgc) VALUES (1, 'TRANSPORTES', 1, '44555666000172');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie, valida_suframa) VALUES (209, 'VENDA', '1', 'NF', 1);
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome, codigo_natureza_reversa)
VALUES (1202, 'E', 'DEVOLUCAO', 'DEVOLUCAO DE VENDA', NULL), (5101, 'S', 'VENDA', 'VENDA DE PRODUCAO', 1202);
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida, codigo_grupo_icms)
SELECT g, 100 + g, 'CORTE ' || g, 'CORTE BOVINO ' || g, 'KG', 1 FROM generate_series(1, 18) g;
INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota,
       codigo_natureza_operacao, observacao)
VALUES (1, 209, 1, '000', 12, 5101, 'ICMS DIFERIDO PARCIALMENTE CONFORME O REGULAMENTO DO ICMS DO ESTADO, ARTIGO 96, INCISO I');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1, 4);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
       sequencial_romaneio) VALUES (1, 1, 4, 1, 209, 1);
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
SELECT p, 1, p FROM generate_series(1, 18) p;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
       sequencial_pedido, especie, serie, data_emissao, situacao)
VALUES (1, 900001, 4, 1, 209, 1, 'NF', '1', timestamp '2026-12-15 08:00', 'I');
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, quantidade,
       valor_unitario)
SELECT p, 1, p, 20, 2, 10 FROM generate_series(1, 18) p;
INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, tipo, percentual)
VALUES (1, 1, 30, 'PR', 12.5), (2, 1, 5, 'SF', 12), (3, 1, 9, 'ES', 1);
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada, codigo_cliente,
       situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto, peso_liquido, tipo_frete,
       sequencial_transportadora)
SELECT g, 4, 10000 + g, timestamp '2026-12-15 00:00', timestamp '2026-12-15 00:00', 1, 'D', 3600, 3565, 0, 0, 'CAIXA', 378, 360, 'C', 1
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT g, g, 1, 1, 1202, 3000, 12, 360 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente)
SELECT g, g, 1 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT g, g, 1 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
       sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT n * 100 + p, n, n, 1, p, 2, 20, 10 FROM generate_series(1, 1010) n CROSS JOIN generate_series(1, 18) p;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::PalcoImpressao palco(kQuem, kFill, 4);
    bench::EntradaDocumentos brinmora{"Brinmora", &printing::ImpressaoNotaDevolucaoBrinmora, 1, 1, true};
    brinmora.setupAposDialogo = true;
    brinmora.paginasPorDocumento = 2;
    bench::EntradaDocumentos caltrevo{"Caltrevo", &printing::ImpressaoNotaDevolucaoCaltrevo, 1, 1};
    caltrevo.previa = true;
    caltrevo.paginasPorDocumento = 2;
    return bench::medeDocumentos(palco, kQuem, "devolucoes", {brinmora, caltrevo},
                                 "UPDATE velmo_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL;"
                                 "DELETE FROM velmo_mat.nota_saida_sequencia");
}
