// The NF-e field queries against the migrated schema: an item is one group whatever its
// weighings, so the items add up to the note.
#include <gtest/gtest.h>

#include "fixtures/TesteBanco.h"
#include "invoicing/U_NFe_Arquivo.h"
#include "invoicing/U_NFe_SQL.h"
#include "platform/db/Sql.h"

namespace {

// Parents come before the rows that refer to them. Item 9811 is sold by weight and has two
// weighings, 10 + 15 = 25, so it is worth 25 x 10 = 250.00. Item 9812 is sold by the unit, so its
// 3 units count and not its weight of 30: 3 x 5 less 10 percent is 13.50. It has no tax codes,
// which brings out the values used in their place.
const char kNotaConsultas[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (981, 'Notas', 'FRIG');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (981, 'Cliente', 'PR');"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (981, 981);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)"
    " VALUES (981, 981, 981, 981);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, especie, serie, situacao) VALUES (9811, 77, 981, 981, 981, 981, 'NF', '1', 'G');"
    "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (981, '0201.30.00');"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, unidade_medida, codigo_classificacao_fiscal,"
    " descricao_faturamento) VALUES (981, 1001, 'KG', 981, 'CONTRA FILE'), (982, 1002, 'UN', 981, 'CAIXA');"
    "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
    " quantidade, peso, valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria,"
    " codigo_natureza_operacao, situacao_pis, valor_pis) VALUES"
    " (9811, 9811, 981, 2, 25, 10, 0, 'P', '040', 5101, '001', 4.13),"
    " (9812, 9811, 982, 3, 30, 5, 10, 'U', NULL, 5101, NULL, NULL);"
    "INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)"
    " VALUES (9811, 9811, 10), (9812, 9811, 15);";

}  // namespace

// Nothing is loaded here: the tests that need the note insert kNotaConsultas themselves, with the
// same keys, so each has to start from a database without the rows of the one before.
class ConsultasNFe : public testdb::TesteBancoComDatabase {};

TEST_F(ConsultasNFe, WeighedItemIsOneGroupWithTheSummedWeight) {
    executaSql(kNotaConsultas);
    platform::db::Sql q(invoicing::nfe::Q_NFItem_Faturamento_SQL);
    q.Bind("SEQUENCIAL_NOTA", 9811);
    const QList<invoicing::nfe::Campos> itens = invoicing::nfe::LinhasCampos(q.Open());
    // The rows are indexed below, so a wrong count must stop the test. A join that gave one row
    // per weighing would return three.
    ASSERT_EQ(itens.size(), 2);
    // Values are compared as text, decimals included. The weighed item shows its quantity of 2 in
    // xProd, while qCom is its weight. The discount of the second item is in vProd; vUnCom stays
    // at 5.0000. Codes lose their leading zero, 040 to 40 and 001 to 01, and the item with null
    // codes gets 40, 07 and a vPIS of 0.
    const struct {
        const char* campo;
        QString pesado, unidade;
    } casos[] = {
        {"nItem", "1", "2"},          {"qCom", "25.0000", "3.0000"},   {"vProd", "250.00", "13.50"},
        {"qTrib", "25.0000", "3.0000"}, {"vUnCom", "10.0000", "5.0000"}, {"NCM", "02013000", "02013000"},
        {"CFOP", "5101", "5101"},       {"xProd", "CONTRA FILE (2.000)", "CAIXA (3.000)"},
        {"CST", "40", "40"},            {"TAG_N", "06", "06"},           {"CST_PIS", "01", "07"},
        {"TAG_Q", "02", "04"},          {"vPIS", "4.13", "0"},           {"CRIA_TAG_O", "NAO", "NAO"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.campo);
        EXPECT_EQ(itens[0][k.campo], k.pesado);
        EXPECT_EQ(itens[1][k.campo], k.unidade);
    }
    // The two items add up to what the note's products are worth.
    EXPECT_EQ(valorSql("SELECT sum(round(CASE WHEN tipo_unidade_medida = 'U' THEN quantidade ELSE peso END"
                       " * valor_unitario * (1 - desconto / 100), 2)) FROM velmo_ven.item_saida_produto"
                       " WHERE sequencial_nota_saida = 9811"),
              "263.50");
}

TEST_F(ConsultasNFe, AccessKeyStateCodeAndNatureOfANote) {
    executaSql(kNotaConsultas);
    executaSql("UPDATE velmo_fis.empresa SET uf = 'PR', cgc = '00.000.000/0001-91' WHERE codigo_empresa = 981;"
               "UPDATE velmo_mat.nota_saida SET data_emissao = '2026-12-15' WHERE sequencial_nota_saida = 9811;"
               "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao)"
               " VALUES (5101, 'S', 'VENDA DE PRODUCAO');");
    // The expected key reads 41 for PR, 2612 for the month, the CNPJ, 55, series 001, number
    // 000000077, a 1, the id as 00009811 and the check digit. Weighted 2 to 9 from the right, the
    // first 43 digits add up to 341 = 31 x 11, so that digit is 0. COALESCE turns null into a word
    // that can be compared, for an absent note and for EX. Both items have 5101, yet its text is
    // expected once.
    const struct {
        const char* caso;
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"digito do exemplo publicado", "SELECT velmo_mat.digito_chave_nfe('5206043300991100250655012000000780026730161')",
         "5"},
        {"chave da nota", "SELECT velmo_mat.chave_acesso_nfe(9811, 'S')", "41261200000000000191550010000000771000098110"},
        {"nota inexistente", "SELECT COALESCE(velmo_mat.chave_acesso_nfe(1, 'S'), 'nula')", "nula"},
        {"estado", "SELECT velmo.codigo_uf_ibge('sp')", "35"},
        {"exterior", "SELECT COALESCE(CAST(velmo.codigo_uf_ibge('EX') AS text), 'nulo')", "nulo"},
        {"natureza", "SELECT velmo_ven.concatena_cfop_saida(9811)", "VENDA DE PRODUCAO"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(valorSql(k.sql), k.esperado);
    }
}

TEST_F(ConsultasNFe, SummaryOfANoteForTheListOfNotesWithoutText) {
    executaSql(kNotaConsultas);
    executaSql("UPDATE velmo_fin.cliente SET razao_social = 'ACOUGUE E MERCEARIA DO BAIRRO ALTO LIMITADA'"
               " WHERE codigo_cliente = 981");
    platform::db::Sql q(invoicing::nfe::Q_Resumo_NotaSaida_SQL);
    q.Bind("SEQUENCIAL_NOTA", 9811);
    const QList<invoicing::nfe::Campos> linhas = invoicing::nfe::LinhasCampos(q.Open());
    ASSERT_EQ(linhas.size(), 1);
    // The number is filled with zeros to nine digits, the series below to three.
    EXPECT_EQ(linhas[0]["nota"], "Nota: 000000077");
    EXPECT_EQ(linhas[0]["serie"], QStringLiteral("Série: 001"));
    // The name is cut: the expected text ends after 34 characters, without LIMITADA and without a
    // blank at the end.
    EXPECT_EQ(linhas[0]["destinatario"], QStringLiteral("Destinatário: 981 - ACOUGUE E MERCEARIA DO BAIRRO ALTO"));
}

TEST_F(ConsultasNFe, TitlesCarryTheIndexFactorAndTheSumsOfAllTitles) {
    executaSql(kNotaConsultas);
    // The index has a value on each side of the issue date 15/12: 2 from 01/12 and 3 from 20/12.
    // The one in force at issue counts, so title 9811 is worth 100 x 2 = 200.00; title 9812 has no
    // index and stays at 50.
    executaSql(
        "UPDATE velmo_mat.nota_saida SET data_emissao = '2026-12-15' WHERE sequencial_nota_saida = 9811;"
        "INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (981, 'DOLAR');"
        "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES"
        " (981, '2026-12-01', 2), (981, '2026-12-20', 3);"
        "INSERT INTO velmo_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (981, 'REPASSE', 'R');"
        "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, id_tipo_comissao) VALUES (981, 'REP', 981);"
        "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat)"
        " VALUES (981, 'BOLETO', 'O');"
        "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, data_vencimento,"
        " data_vencimento_original, valor, titulo_adiantamento, codigo_indice, percentual_desconto, id_especie_cobranca,"
        " codigo_representante) VALUES"
        " (9811, '77/1', 981, '2027-01-20', '2027-01-14', 100, 0, 981, 5, 981, NULL),"
        " (9812, '77/2', 981, '2027-02-14', NULL, 50, 0, NULL, 0, NULL, 981);"
        "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
        " VALUES (9811, 9811, 981), (9812, 9811, 981);");
    // Runs the adjustment, if there is one, and opens a new query, so the rows reflect the change.
    // Adjustments stay in the database: the second call works on the titles left by the first.
    const auto titulos = [this](const char* ajuste) {
        if (*ajuste) executaSql(ajuste);
        platform::db::Sql q(invoicing::nfe::Q_Titulo_SQL);
        q.Bind("SEQUENCIAL_NOTA", 9811);
        q.Bind("NFAT", "500");
        return invoicing::nfe::LinhasCampos(q.Open());
    };
    // The representative paid by composition "R" counts in the sums, not among the rows.
    QList<invoicing::nfe::Campos> t = titulos("");
    ASSERT_EQ(t.size(), 1);
    // VOrig is 200.00 + 50.00 over both titles, VDesc is 5 percent of that sum and VLiq the rest,
    // while VDup is the value of this title alone. DVenc is the original due date 14/01, not the
    // later 20/01.
    const struct {
        const char* campo;
        const char* valor;
    } casos[] = {{"NFAT", "500"},       {"VOrig", "250.00"}, {"VDesc", "12.50"}, {"VLiq", "237.50"},
                 {"NDup", "77/1"},      {"DVenc", "2027-01-14"}, {"VDup", "200.00"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.campo);
        EXPECT_EQ(t[0][k.campo], k.valor);
    }
    // Without discounts the discount is a blank and the net equals the original.
    t = titulos("UPDATE velmo_fin.titulo_receber SET percentual_desconto = 0, codigo_representante = NULL,"
                " codigo_indice = NULL WHERE sequencial_titulo_receber IN (9811, 9812)");
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0]["VDesc"], " ");
    // The row carries the sum of both titles, not its own value: 100 + 50, the first no longer
    // doubled by the index.
    EXPECT_EQ(t[1]["VLiq"], "150.00");
    EXPECT_EQ(t[1]["VOrig"], "150.00");
}

TEST_F(ConsultasNFe, FieldFormsOfTheDatabase) {
    // These functions need no note. A registration of 123 is filled to ten digits for PR and J,
    // but gives a blank for EX and E. A missing registration or phone comes back as one blank, not
    // null. A phone of eleven digits keeps its last ten, so 11933334444 becomes 1933334444.
    // formata_cnpj picks its mask by length: fourteen digits make a CNPJ, eleven a CPF. Index 1 is
    // worth 1 without a value inserted here.
    const struct {
        const char* caso;
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"IE com pontos", "SELECT velmo.completar_ie('110.042.490.114', 'SP', 'J')", "110042490114"},
        {"IE curta completada", "SELECT velmo.completar_ie('123', 'PR', 'J')", "0000000123"},
        {"isento", "SELECT velmo.completar_ie(' isento ', 'SP', 'J')", "ISENTO"},
        {"sem inscricao", "SELECT velmo.completar_ie(NULL, 'SP', 'F')", " "},
        {"estrangeiro", "SELECT velmo.completar_ie('123', 'EX', 'E')", " "},
        {"valor no texto", "SELECT velmo_mat.valor_texto_nfe(1234567.5)", "1.234.567,50"},
        {"fone de onze digitos", "SELECT velmo_mat.fone_nfe('(11) 93333-4444')", "1933334444"},
        {"fone de dez digitos", "SELECT velmo_mat.fone_nfe('(11) 3333-4444')", "1133334444"},
        {"sem fone", "SELECT velmo_mat.fone_nfe(NULL)", " "},
        {"cnpj", "SELECT velmo.formata_cnpj('00000000000191')", "00.000.000/0001-91"},
        {"cpf", "SELECT velmo.formata_cnpj('12345678909')", "123.456.789-09"},
        {"moeda nacional", "SELECT CAST(velmo_fin.valor_indice(1, '2026-01-01') AS text)", "1"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(valorSql(k.sql), k.esperado);
    }
}
