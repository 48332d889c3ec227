// The automatic entry-tax rules on a clone of the demo: the most specific rule of each tax wins,
// a rule outside its validity is skipped, the values come in the layout order, and a database
// failure reaches the caller instead of reading as "no rule".
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "purchase/taxrules/U_RegraImpostoEntrada.h"

using namespace purchase::taxrules;

namespace {

class RegraImpostoEntrada : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_regra_imposto_entrada_");
        // Category 2701, from PR to SC: a general rule of each tax and a specific one, in place
        // of the demo's.
        adminSql("DELETE FROM velmo_fis.parametro_imp_ent_icms; DELETE FROM velmo_fis.parametro_imp_ent_ipi; "
                 "DELETE FROM velmo_fis.parametro_imp_ent_piscofins");
        adminSql(
            "INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
            "natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, codigo_natureza_operacao, "
            "codigo_situacao_tributaria, aliquota, data_inicial, data_final) VALUES "
            "(9001, 2701, 'PR', 'SC', NULL, NULL, NULL, 2.102, '000', 12, NULL, NULL), "
            "(9002, 2701, 'PR', 'SC', 1, 1, 5, 2.102, '020', 7, '2026-01-01', '2026-06-30'), "
            "(9003, 2701, 'PR', 'SC', 2, NULL, NULL, 2.102, '000', 4, NULL, NULL);"
            "INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, "
            "id_classificacao_fiscal, codigo_situacao_tributaria, aliquota) VALUES "
            "(9101, 2701, NULL, NULL, '03', 0), (9102, 2701, 10, 5, '00', 5);"
            "INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
            "enquadramento_estabelecimento, id_entidade, id_classificacao_fiscal, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) "
            "VALUES (9201, 2701, NULL, NULL, NULL, '70', 0, 0), (9202, 2701, 1, 10, 5, '50', 1.65, 7.6), (9203, 2701, NULL, NULL, 5, '56', 1, 2)");
    }
    static QDateTime dia(const char* d) { return QDateTime(QDate::fromString(QString::fromLatin1(d), Qt::ISODate), QTime(15, 30)); }
};

}  // namespace

TEST_F(RegraImpostoEntrada, TheMostSpecificValidIcmsRuleWins) {
    struct Caso {
        int natureza, enquadramento;
        qint64 classificacao;
        const char* data;
        long long regra;
    } casos[] = {
        {1, 1, 5, "2026-03-10", 9002},  // nature, framing and classification given
        {1, 1, 5, "2026-06-30", 9002},  // valid on its last day
        {1, 1, 5, "2026-07-01", 9001},  // past its validity: the general rule
        {1, 1, 5, "2025-12-31", 9001},  // before it
        {2, 0, 0, "2026-03-10", 9003},  // the nature alone
        {3, 2, 8, "2026-03-10", 9001},  // nothing specific
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        const TRetornaRegra r = BuscaParametroImpostoEntradaICMS(2701, "PR", "SC", c.natureza, c.enquadramento, c.classificacao, dia(c.data));
        ASSERT_EQ(r.size(), 32);
        EXPECT_EQ(r.at(0).toLongLong(), c.regra);
        EXPECT_EQ(r.at(1).toLongLong(), 2701);
        EXPECT_EQ(r.at(2).toString(), QStringLiteral("PR"));
    }
    EXPECT_EQ(BuscaParametroImpostoEntradaICMS(2701, "SP", "SC", 1, 1, 5, dia("2026-03-10")), TRetornaRegra{0});
    EXPECT_EQ(BuscaParametroImpostoEntradaICMS(2702, "PR", "SC", 1, 1, 5, dia("2026-03-10")), TRetornaRegra{0});
    EXPECT_EQ(BuscaParametroImpostoEntradaICMS(2701, "PR", "SC", 1, 1, 5, dia("2026-03-10")).at(9).toString(), QStringLiteral("020"));
}

TEST_F(RegraImpostoEntrada, IpiAndPisCofinsRulesByTheirLevels) {
    struct Ipi {
        qint64 classificacao, entidade;
        long long regra;
    } ipi[] = {{5, 10, 9102}, {5, 11, 9102}, {6, 10, 9101}, {0, 0, 9101}};
    for (const Ipi& c : ipi) {
        SCOPED_TRACE(c.entidade);
        const TRetornaRegra r = BuscaParametroImpostoEntradaIPI(2701, c.classificacao, c.entidade, dia("2026-03-10"));
        ASSERT_EQ(r.size(), 14);
        EXPECT_EQ(r.at(0).toLongLong(), c.regra);
    }
    struct Pis {
        qint64 classificacao;
        int enquadramento;
        qint64 entidade;
        long long regra;
    } pis[] = {{5, 1, 10, 9202}, {5, 0, 0, 9203}, {5, 2, 10, 9202} /* both at the fourth level: the oldest */, {6, 1, 10, 9201}};
    for (const Pis& c : pis) {
        SCOPED_TRACE(c.enquadramento);
        const TRetornaRegra r = BuscaParametroImpostoEntradaPISCOFINS(2701, c.classificacao, c.enquadramento, c.entidade, dia("2026-03-10"));
        ASSERT_EQ(r.size(), 19);
        EXPECT_EQ(r.at(0).toLongLong(), c.regra);
    }
    EXPECT_FALSE(RegraEncontrada(BuscaParametroImpostoEntradaIPI(2705, 5, 10, dia("2026-03-10"))));
}

// A broken lookup is an error, not a missing rule.
TEST_F(RegraImpostoEntrada, ADatabaseErrorReachesTheCaller) {
    adminSql("DROP TABLE velmo_fis.parametro_imp_ent_ipi");
    EXPECT_ANY_THROW(BuscaParametroImpostoEntradaIPI(2701, 5, 10, dia("2026-03-10")));
    EXPECT_TRUE(RegraEncontrada(BuscaParametroImpostoEntradaICMS(2701, "PR", "SC", 1, 1, 5, dia("2026-03-10"))));
}
