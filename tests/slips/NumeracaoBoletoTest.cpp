// Slip numbers: taking one commits, so each test works on a clone of its own.
#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <unistd.h>

#include "DadosBoletoFixture.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "slips/U_EdocImpressaoBoleto.h"

using platform::ui::Form;
using slips::TF_eDocImpressaoBoleto;

class NumeracaoBoleto : public testdb::TesteBanco {
protected:
    NumeracaoBoleto() : TesteBanco(false) {}
    void SetUp() override {
        nome = conectaClone("t_numeracao_boleto_", &sessao);
        executaSql(boletoteste::kDadosBoleto);
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        servico = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
    }
    void TearDown() override {
        if (servico) servico->Free();
        db.reset();
        desconecta();
        testdb::dropClone(nome);
    }
    // The slip number of a title through the service, positioned on it by the slip query.
    QString numera(long long titulo) {
        velmo::LimpaClausulaIn(10);
        velmo::InsereClausulaIn(10, titulo);
        servico->AbreConsultaBoletos(false, "M", 0, QDateTime::currentDateTime());
        return servico->GeraNossoNumero();
    }
    std::string deOutraConexao(const std::string& sql) {
        PGconn* c = PQconnectdb(sessao.c_str());
        PGresult* r = PQexec(c, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        PQfinish(c);
        return v;
    }

    std::string nome, sessao;
    std::unique_ptr<platform::db::Database> db;
    TF_eDocImpressaoBoleto* servico = nullptr;
};


TEST_F(NumeracaoBoleto, TheBanksOrTheAccountsCounterAndANumberedTitleKeepsIts) {
    struct {
        const char* caso;
        const char* tipo;  // nullptr: empty, which numbers by bank
        const char* numero;
        const char* banco;  // the counters after
        const char* conta;
    } casos[] = {
        {"por banco", "'B'", "42", "42", "7"},
        {"sem tipo, por banco", "NULL", "42", "42", "7"},
        {"por conta", "'C'", "8", "41", "8"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql(std::string("UPDATE velmo_fin.banco SET tipo_numeracao_boleto = ") + c.tipo + ", numero_boleto = 41;"
                   "UPDATE velmo_fin.conta_corrente SET numero_boleto = 7;"
                   "UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL");
        EXPECT_EQ(numera(4721), QString::fromLatin1(c.numero));
        // Asked again, the title keeps its number and no counter moves.
        EXPECT_EQ(numera(4721), QString::fromLatin1(c.numero));
        EXPECT_EQ(deOutraConexao("SELECT numero_boleto FROM velmo_fin.banco WHERE codigo_banco = 237"), c.banco);
        EXPECT_EQ(deOutraConexao("SELECT numero_boleto FROM velmo_fin.conta_corrente WHERE sequencial_conta_corrente = 4701"), c.conta);
        EXPECT_EQ(deOutraConexao("SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721"),
                  c.numero);
        EXPECT_FALSE(db->inTransaction());
    }
}

TEST_F(NumeracaoBoleto, ANumberPastTheRangeEndIsRefusedAndNothingIsWritten) {
    struct {
        const char* tipo;
        const char* mensagem;
    } casos[] = {
        {"B", "A faixa de nosso-número acabou!\nNosso-Número: \n Atual  -> 101\n Limite -> 100\n\n"
              "Entre em contato com o Banco Banco Bradesco, para obter uma nova faixa."},
        {"C", "A faixa de nosso-número da conta corrente 12345-6(Cobrança) acabou!\nNosso-Número: \n Atual  -> 101\n Limite -> 100\n\n"
              "Entre em contato com o Banco Banco Bradesco, para obter uma nova faixa."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        executaSql(std::string("UPDATE velmo_fin.banco SET tipo_numeracao_boleto = '") + c.tipo + "', numero_boleto = 100;"
                   "UPDATE velmo_fin.conta_corrente SET numero_boleto = 100, nosso_numero_fim = 100");
        try {
            numera(4721);
            ADD_FAILURE() << "numbered past the range";
        } catch (const std::exception& e) {
            const auto* erro = dynamic_cast<const platform::db::DbError*>(&e);
            ASSERT_NE(erro, nullptr) << e.what();
            EXPECT_EQ(erro->message(), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(erro->sqlState, "P0001");
        }
        EXPECT_FALSE(db->inTransaction());
        EXPECT_EQ(deOutraConexao("SELECT numero_boleto || '/' || (SELECT numero_boleto FROM velmo_fin.conta_corrente) "
                                 "FROM velmo_fin.banco WHERE codigo_banco = 237"),
                  "100/100");
        EXPECT_EQ(deOutraConexao("SELECT COALESCE(numero_titulo_banco, '-') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721"),
                  "-");
    }
    // The last number of the range is still given.
    executaSql("UPDATE velmo_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 99");
    EXPECT_EQ(numera(4721), "100");
}

TEST_F(NumeracaoBoleto, TheCallersEarlierWriteIsCommittedAndItGoesOnInATransaction) {
    db->startTransaction();
    db->exec("UPDATE velmo_fin.cliente SET razao_social = 'Antes do número' WHERE codigo_cliente = 4701");
    EXPECT_EQ(numera(4721), "1");
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(deOutraConexao("SELECT razao_social FROM velmo_fin.cliente WHERE codigo_cliente = 4701"), "Antes do número");
    db->exec("UPDATE velmo_fin.cliente SET razao_social = 'Depois' WHERE codigo_cliente = 4701");
    db->rollback();
    EXPECT_EQ(deOutraConexao("SELECT razao_social FROM velmo_fin.cliente WHERE codigo_cliente = 4701"), "Antes do número");
    EXPECT_EQ(deOutraConexao("SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721"), "1");

    // A refusal rolls back and leaves the caller in a transaction all the same.
    executaSql("UPDATE velmo_fin.conta_corrente SET nosso_numero_fim = 1");
    db->startTransaction();
    EXPECT_THROW(numera(4723), std::exception);
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
}

TEST_F(NumeracaoBoleto, TwoSessionsNeverDrawTheSameNumber) {
    PGconn* a = PQconnectdb(sessao.c_str());
    PGconn* b = PQconnectdb(sessao.c_str());
    auto ok = [](PGresult* r) {
        const bool bom = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return bom;
    };
    ASSERT_TRUE(ok(PQexec(a, "BEGIN")));
    ASSERT_TRUE(ok(PQexec(a, "CALL velmo_fin.pkg_titulo_receber__geranossonumero(4721)")));
    // The second session waits on the bank's row until the first one ends.
    ASSERT_EQ(PQsendQuery(b, "CALL velmo_fin.pkg_titulo_receber__geranossonumero(4723)"), 1);
    ASSERT_TRUE(ok(PQexec(a, "COMMIT")));
    PGresult* r;
    bool bom = true;
    while ((r = PQgetResult(b)) != nullptr) bom = ok(r) && bom;
    EXPECT_TRUE(bom) << PQerrorMessage(b);
    PQfinish(a);
    PQfinish(b);
    EXPECT_EQ(deOutraConexao("SELECT string_agg(numero_titulo_banco, ',' ORDER BY sequencial_titulo_receber) "
                             "FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber IN (4721, 4723)"),
              "1,2");
}
