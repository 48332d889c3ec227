// The NF-e field queries against the migrated schema: an item is one group whatever its
// weighings, so the items add up to the note.
#include <gtest/gtest.h>

#include "fixtures/TesteBanco.h"
#include "invoicing/U_NFe_Arquivo.h"
#include "invoicing/U_NFe_SQL.h"
#include "platform/db/Sql.h"

namespace {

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

class ConsultasNFe : public testdb::TesteBancoComDatabase {};

TEST_F(ConsultasNFe, WeighedItemIsOneGroupWithTheSummedWeight) {
    executaSql(kNotaConsultas);
    platform::db::Sql q(invoicing::nfe::Q_NFItem_Faturamento_SQL);
    q.Bind("SEQUENCIAL_NOTA", 9811);
    const QList<invoicing::nfe::Campos> itens = invoicing::nfe::LinhasCampos(q.Open());
    ASSERT_EQ(itens.size(), 2);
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
    EXPECT_EQ(linhas[0]["nota"], "Nota: 000000077");
    EXPECT_EQ(linhas[0]["serie"], QStringLiteral("Série: 001"));
    EXPECT_EQ(linhas[0]["destinatario"], QStringLiteral("Destinatário: 981 - ACOUGUE E MERCEARIA DO BAIRRO ALTO"));
}
