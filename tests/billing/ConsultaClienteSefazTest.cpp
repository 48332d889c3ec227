// The customers' status check of a load on the demo loads, against a fake document server: the
// lines the screen shows, the occurrences, block records and order states it writes, and the
// callers' contract (refusal, question, release by a user with the right).
#include <unistd.h>

#include <QProgressBar>
#include <QTextBlock>
#include <QTextEdit>

#include "billing/FakeServidorDocumentos.h"
#include "billing/FaturamentoTeste.h"
#include "billing/U_ConsultaClienteSefaz.h"
#include "billing/U_ExpedicaoLogin.h"
#include "fixtures/TestDb.h"
#include "platform/rtl/Abort.h"

namespace {

using billing::TF_ConsultaClienteSefaz;
using billingtest::infCad;
using billingtest::retConsCad;
using platform::ui::Form;
using platform::ui::mrNo;
using platform::ui::mrOk;
using platform::ui::mrYes;

// Customers of load 1 (orders 101, 102, 103) and their CNPJs.
constexpr char kCnpj1[] = "34.567.812/0001-35";
constexpr char kCnpj2[] = "45.678.123/0001-14";
constexpr char kCnpj5[] = "78.123.456/0001-36";
constexpr char kSenha[] = "libera123";

// PostgreSQL roles belong to the whole server, not to one database or transaction, so the process
// id goes into the name and two test processes running at once do not drop each other's roles. In
// process 4321, papel("libera") gives ccs_libera_4321.
std::string papel(const char* qual) { return std::string("ccs_") + qual + "_" + std::to_string(getpid()); }

// One line of the result box as the user sees it: its text and the colour it is written in.
struct Linha {
    QString texto;
    QColor cor;
};
// Reads the box block by block, one block to a line. The colour is that of the line's first
// fragment, so a line in several colours is judged by its start. An empty line has no fragment to
// ask, and gets an invalid QColor instead of a read past the end.
std::vector<Linha> linhas(QTextEdit* e) {
    std::vector<Linha> out;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
        out.push_back({b.text(), b.begin().atEnd() ? QColor() : b.begin().fragment().charFormat().foreground().color()});
    return out;
}

// Green goes with a customer who may be billed, red with a blocked one, and black with the table's
// frame and with a customer who was not consulted but has no block either.
const QColor kVerde(0, 0x80, 0), kVermelho(0xFF, 0, 0), kPreto(0, 0, 0);

// Each test starts from load 1 with three customers whose answers differ: one enabled, one
// blocked, one exempt. confere runs the check and hands back the form still alive, so a test can
// look at the screen while it is open and at the form's fields and the tables afterwards.
class ConsultaClienteSefaz : public billingtest::BibliotecaFaturamento {
protected:
    // The login in TheCallersContract opens a session as these roles, and PostgreSQL lets a new
    // session in only as a role that is already committed. They are therefore made once for the
    // suite and not inside a test's transaction. The DROP clears a role left by an earlier process
    // that had the same id and did not reach its teardown.
    static void SetUpTestSuite() {
        for (const char* q : {"libera", "semdireito"}) {
            testdb::exec("DROP ROLE IF EXISTS " + papel(q));
            testdb::exec("CREATE ROLE " + papel(q) + " LOGIN PASSWORD '" + kSenha + "'");
        }
    }
    // No rollback of a test removes the roles, so they have to be dropped by hand.
    static void TearDownTestSuite() {
        for (const char* q : {"libera", "semdireito"}) testdb::exec("DROP ROLE IF EXISTS " + papel(q));
    }
    // The base goes first because db() and executaSql are used right after it.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        db().params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(testdb::conninfo())};
        // Points company 1 at the fake server on this machine. Without this row nobody is asked,
        // which the case "sem parâmetros" relies on.
        executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, "
                   "mensageiro) VALUES (1, '127.0.0.1', " + std::to_string(server.port()) + ", 'g', 'u', 's', 'M')");
        // The category must ask for the check; with the flag at 0 neither a request nor a screen
        // comes, as the last of the CasesThatAskNothing shows.
        executaSql("UPDATE velmo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = 1");
        // The cases make their own block history; the demo's butchers' blocks are not theirs.
        executaSql("DELETE FROM velmo_fin.historico_bloqueio_cliente");
        // Answers are looked up by CNPJ. Customer 1 comes out as HABILITADO and customer 2, with
        // the other status, as BLOQUEADO. Customer 5 gets a 259 without any registration data,
        // which is shown as ISENTO and does not block.
        server.responde(kCnpj1, retConsCad("111", "Ok", infCad("9012345678", "1")));
        server.responde(kCnpj2, retConsCad("111", "Ok", infCad("9023456789", "0")));
        server.responde(kCnpj5, retConsCad("259", "CNPJ não cadastrado", ""));
    }
    // Runs the check of load 1 in that generation; `naTela` sees the screen before it is closed.
    TF_ConsultaClienteSefaz* confere(TF_ConsultaClienteSefaz::Geracao g, std::function<void(TF_ConsultaClienteSefaz&)> naTela = {},
                                     int romaneio = demo::RomaneioApto) {
        // The two forms are different classes, and the conditional operator finds no common type
        // for their pointers by itself; the cast of one branch to the base gives it one.
        TF_ConsultaClienteSefaz* t = g == TF_ConsultaClienteSefaz::Geracao::Faturamento
                                         ? static_cast<TF_ConsultaClienteSefaz*>(Form::Create<billing::TF_FaturamentoConsultaClienteSefaz>(nullptr))
                                         : Form::Create<billing::TF_ExpedicaoNovoConsultaClienteSefaz>(nullptr);
        // A QPointer turns null when its form is destroyed, so a test may free the form itself and
        // TearDown will not free it again.
        tela = t;
        const char* nome = g == TF_ConsultaClienteSefaz::Geracao::Faturamento ? "F_FaturamentoConsultaClienteSefaz"
                                                                            : "F_ExpedicaoNovoConsultaClienteSefaz";
        // Registered before the check starts, since the check opens the screen and returns only
        // after it is closed. The name has to match the generation, or the expectation meets
        // another form.
        script.ExpectModal(nome, [naTela](Form& f) {
            auto& s = static_cast<TF_ConsultaClienteSefaz&>(f);
            if (naTela) naTela(s);
            f.SetModalResult(mrOk);
        });
        t->gerenciaConsultaClienteSefaz(romaneio);
        return t;
    }
    // The form goes before the base takes down what it was working on.
    void TearDown() override {
        if (tela) tela->Free();
        BibliotecaFaturamento::TearDown();
    }
    // The count comes back as text, which is why the tests compare it with "3" and not with 3.
    std::string contagem(const char* tabela) { return valorSql(std::string("SELECT count(*) FROM ") + tabela); }
    // One character for each order of load 1, in order number: "HBH" means 101 H, 102 B and 103 H.
    // string_agg skips NULLs, so without the COALESCE an order with no state would vanish and the
    // letters after it would shift; it shows as '-' instead.
    std::string situacoes(const char* coluna) {
        return valorSql(std::string("SELECT string_agg(COALESCE(") + coluna + ", '-'), '' ORDER BY sequencial_pedido) "
                        "FROM velmo_ven.pedido WHERE sequencial_romaneio = 1");
    }

    // Built together with the fixture, so its port is already known when SetUp writes it into the
    // parameters.
    billingtest::FakeServidorDocumentos server;
    QPointer<TF_ConsultaClienteSefaz> tela;
};

// The billing generation from end to end: the screen is checked inside the lambda while it is
// open, the fields and tables after it is closed.
TEST_F(ConsultaClienteSefaz, EachCustomersLineStateAndWrites) {
    auto* t = confere(TF_ConsultaClienteSefaz::Geracao::Faturamento, [](TF_ConsultaClienteSefaz& s) {
        EXPECT_EQ(s.lblConsultandoRomaneio->text(), "Consultando o Romaneio... 1");
        // One step for each of the three customers.
        EXPECT_EQ(s.barraProgressoConsulta->value(), 3);
        const auto l = linhas(s.redtResultado);
        // Four lines of frame and heading plus three customers. It must be an ASSERT because the
        // loop below indexes l by the expected lines; it leaves only the lambda, and confere still
        // closes the screen.
        ASSERT_EQ(l.size(), 7u);
        const std::vector<Linha> esperadas = {
            {"+--------+-------------------------------+-----------------+------------+", kPreto},
            {"| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |", kPreto},
            {"+--------+-------------------------------+-----------------+------------+", kPreto},
            {"|     101|       1-Bom Preço             | HABILITADO      |     NÃO    |", kVerde},
            {"|     102|       2-Boi Nobre             | BLOQUEADO       |     SIM    |", kVermelho},
            {"|     103|       5-Mercado Popular       | ISENTO          |     NÃO    |", kVerde},
            {"+--------+-------------------------------+-----------------+------------+", kPreto},
        };
        for (size_t i = 0; i < esperadas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(l[i].texto, esperadas[i].texto);
            EXPECT_EQ(l[i].cor, esperadas[i].cor);
        }
        // Coming back to the window does not check again.
        s.OnActivate(&s);
    });
    EXPECT_TRUE(t->bloqueado);
    // The codes of the blocked customers, which the caller's refusal message shows.
    EXPECT_EQ(t->sMsg, "2");
    EXPECT_EQ(t->qtdeNaoConsultado, 0);
    // Three requests for three customers also proves that the second OnActivate asked nothing.
    EXPECT_EQ(server.pedidos().size(), 3u);
    // Each generation writes its own column: billing leaves the expedition's state untouched. The
    // exempt customer of order 103 counts as H.
    EXPECT_EQ(situacoes("situacao_sefaz_faturamento"), "HBH");
    EXPECT_EQ(situacoes("situacao_sefaz_expedicao"), "---");
    EXPECT_EQ(contagem("velmo_fin.ocorrencia_cliente"), "3");
    // The LIKE keeps the occurrences that hold the server's answer itself. The file name is the
    // CNPJ with its punctuation, then the day as ddMMyyyy, then .xml.
    EXPECT_EQ(valorSql("SELECT string_agg(historico || '/' || tipo_consulta || '/' || nome_arquivo, ';' ORDER BY codigo_cliente) "
                       "FROM velmo_fin.ocorrencia_cliente WHERE arquivo LIKE '<retConsCad%'"),
              "Consulta Automática Sefaz/Z/34.567.812/0001-35" + QDate::currentDate().toString("ddMMyyyy").toStdString() + ".xml;"
              "Consulta Automática Sefaz/Z/45.678.123/0001-14" + QDate::currentDate().toString("ddMMyyyy").toStdString() + ".xml;"
              "Consulta Automática Sefaz/Z/78.123.456/0001-36" + QDate::currentDate().toString("ddMMyyyy").toStdString() + ".xml");
    // Only customer 2 was refused, so the block is his. In SQL, || gives NULL if one part is NULL,
    // so all four columns must be filled for this to match.
    EXPECT_EQ(valorSql("SELECT codigo_cliente || '/' || tipo || '/' || motivo || '/' || tipo_motivo FROM velmo_fin.historico_bloqueio_cliente"),
              "2/B/NEGATIVADO - INATIVO NA SEFAZ/7");
}

// Customers who are settled without a request of their own, all in the expedition's generation.
TEST_F(ConsultaClienteSefaz, CasesThatAskNothing) {
    struct Caso {
        const char* nome;
        std::vector<std::string> prepara;
        const char* linha102;   // empty: no screen
        QColor cor;
        // Requests the fake server must have received in this case, not customers checked.
        size_t pedidos;
        const char* ocorrencias;
        const char* sMsg;
    };
    // In "último bloqueio B" the later of the two records is the block, so customer 2 is shown as
    // blocked without being asked. In "dois bloqueados" customer 1 takes customer 2's CNPJ: one
    // request serves both, giving two requests but three occurrences, and both codes stand in
    // sMsg, parted by \r.
    const Caso casos[] = {
        {"pessoa física", {"UPDATE velmo_fin.cliente SET tipo_pessoa = 'F' WHERE codigo_cliente = 2"},
         "|     102|       2-Boi Nobre             | HABILITADO      |     NÃO    |", kVerde, 2, "2", ""},
        {"último bloqueio B",
         {"INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES "
          "(901, 2, '2030-01-01', 'D'), (902, 2, '2030-01-02', 'B')"},
         "|     102|       2-Boi Nobre             | NAO CONSULTADO  |     SIM    |", kVermelho, 2, "2", "2"},
        {"dois bloqueados", {"UPDATE velmo_fin.cliente SET cgc = '45.678.123/0001-14' WHERE codigo_cliente = 1"},
         "|     102|       2-Boi Nobre             | BLOQUEADO       |     SIM    |", kVermelho, 2, "3", "1\r2"},
        {"sem parâmetros", {"DELETE FROM velmo_nfe.parametros"},
         "|     102|       2-Boi Nobre             | NAO CONSULTADO  |     NÃO    |", kPreto, 0, "3", ""},
        {"categorias sem consulta", {"UPDATE velmo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0"}, "", kPreto, 0, "0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case changes shared rows; rolling back to here gives the next one the data of SetUp
        // again. Otherwise customer 2 would stay a "pessoa física" in all later cases.
        executaSql("SAVEPOINT caso");
        for (const auto& s : c.prepara) executaSql(s);
        // Forgets the requests of the case before, so the count below is this case's alone.
        server.limpa();
        const std::string antesBloqueio = contagem("velmo_fin.historico_bloqueio_cliente");
        TF_ConsultaClienteSefaz* t;
        if (*c.linha102) {
            t = confere(TF_ConsultaClienteSefaz::Geracao::Expedicao, [&c](TF_ConsultaClienteSefaz& s) {
                const auto l = linhas(s.redtResultado);
                // Index 4 is order 102: three lines of frame and heading, then 101, then 102.
                ASSERT_GE(l.size(), 5u);
                EXPECT_EQ(l[4].texto, QString::fromUtf8(c.linha102));
                EXPECT_EQ(l[4].cor, c.cor);
            });
        } else {
            // confere is not used here, because it would register a screen that never opens.
            t = Form::Create<billing::TF_ExpedicaoNovoConsultaClienteSefaz>(nullptr);
            tela = t;
            const size_t mostrados = script.shown.size();
            t->gerenciaConsultaClienteSefaz(demo::RomaneioApto);
            EXPECT_EQ(script.shown.size(), mostrados);   // no screen
            EXPECT_EQ(situacoes("situacao_sefaz_expedicao"), "---");
        }
        EXPECT_EQ(server.pedidos().size(), c.pedidos);
        EXPECT_EQ(contagem("velmo_fin.ocorrencia_cliente"), c.ocorrencias);
        EXPECT_EQ(t->sMsg, QString::fromUtf8(c.sMsg));
        // True just when the case expects a code in sMsg: the flag and the list must agree.
        EXPECT_EQ(t->bloqueado, *c.sMsg != 0);
        // A customer who is already blocked gets no second block record. The count was taken after
        // the case's own inserts, so it starts at 2.
        if (std::string(c.nome) == "último bloqueio B") EXPECT_EQ(contagem("velmo_fin.historico_bloqueio_cliente"), antesBloqueio);
        if (std::string(c.nome) == "sem parâmetros") {
            // Not consulted is not blocked: all three are counted and marked N, while bloqueado
            // stays false.
            EXPECT_EQ(t->qtdeNaoConsultado, 3);
            EXPECT_EQ(situacoes("situacao_sefaz_expedicao"), "NNN");
        }
        // tela is overwritten by the next case, so TearDown would reach only the last form.
        t->Free();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// With gerar_nota_remessa unset (NULL), billing still checks the order's remittance customer and
// the expedition does not.
TEST_F(ConsultaClienteSefaz, ARemittanceCustomerOfAnUnsetCategoryOnlyInBilling) {
    executaSql("UPDATE velmo_ven.categoria_pedido SET gerar_nota_remessa = NULL WHERE sequencial_categoria_pedido = 1");
    executaSql("UPDATE velmo_ven.pedido SET codigo_cliente_remessa = 4 WHERE sequencial_pedido = 101");
    // Stops after the customer's column, so the test does not depend on the status shown.
    const std::string remessa = "|     101|       4-Gaúcha do Sul         |";
    for (auto g : {TF_ConsultaClienteSefaz::Geracao::Faturamento, TF_ConsultaClienteSefaz::Geracao::Expedicao}) {
        const bool faturamento = g == TF_ConsultaClienteSefaz::Geracao::Faturamento;
        SCOPED_TRACE(faturamento ? "faturamento" : "expedição");
        confere(g, [&](TF_ConsultaClienteSefaz& s) {
            EXPECT_EQ(s.redtResultado->toPlainText().contains(QString::fromStdString(remessa)), faturamento);
        })->Free();
    }
    // The remittance customer (no answer set: no status) is not consulted, in its own column.
    EXPECT_EQ(valorSql("SELECT situacao_sefaz_remessa FROM velmo_ven.pedido WHERE sequencial_pedido = 101"), "N");
}

// A load shipped from the market ships, and so checks, only the orders loaded at the plant; an
// exempt entity is not checked; a load without a place checks them all.
TEST_F(ConsultaClienteSefaz, TheExpeditionChecksTheOrdersTheLoadShips) {
    struct Caso {
        const char* nome;
        std::vector<std::string> prepara;
        // The orders that must end up with an expedition state, in order number.
        const char* pedidos;
    };
    const Caso casos[] = {
        {"sem local", {}, "101 102 103"},
        {"mercado", {"UPDATE velmo_ven.romaneio SET local_expedicao = 'M' WHERE sequencial_romaneio = 1",
                     "UPDATE velmo_ven.pedido SET local_expedicao = 'L' WHERE sequencial_pedido = 101"}, "101"},
        {"outro local", {"UPDATE velmo_ven.romaneio SET local_expedicao = 'L' WHERE sequencial_romaneio = 1"}, "101 102 103"},
        {"entidade isenta", {"UPDATE velmo_ven.entidade SET ignorar_consulta_sefaz = 1 WHERE id_entidade = 2"}, "101 103"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        for (const auto& s : c.prepara) executaSql(s);
        confere(TF_ConsultaClienteSefaz::Geracao::Expedicao)->Free();
        // An order that was left out of the check keeps NULL in its state, so the orders with a
        // value are those that were checked.
        EXPECT_EQ(valorSql("SELECT string_agg(sequencial_pedido::text, ' ' ORDER BY sequencial_pedido) FROM velmo_ven.pedido "
                           "WHERE sequencial_romaneio = 1 AND situacao_sefaz_expedicao IS NOT NULL"),
                  c.pedidos);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// ConfereClientesSefaz returns normally to let the caller go on and throws EAbort to stop it. Each
// step below queues the dialogs it expects, in the order they open, and then makes the call.
TEST_F(ConsultaClienteSefaz, TheCallersContract) {
    // The employees' user names are stored in upper case and typed that way in the login, although
    // the roles themselves were created in lower case.
    const std::string libera = QString::fromStdString(papel("libera")).toUpper().toStdString();
    const std::string semDireito = QString::fromStdString(papel("semdireito")).toUpper().toStdString();
    const std::string sessao = valorSql("SELECT upper(session_user)");
    // The right is needed twice, by the user of the session and by the one who confirms. 9501 is
    // the session's user and has it, 9502 has it, and 9503 does not.
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, libera_pedido_sem_sintegra) VALUES "
               "(9501, '" + sessao + "', 'Sessão', 1), (9502, '" + libera + "', 'Libera', 1), (9503, '" + semDireito + "', 'Sem', 0)");
    auto modal = [this](const char* nome) { script.ExpectModal(nome, [](Form& f) { f.SetModalResult(mrOk); }); };
    auto login = [this](const std::string& usuario, const char* senha) {
        script.ExpectModal("F_ExpedicaoLogin", [usuario, senha](Form& f) {
            auto& l = static_cast<billing::TF_ExpedicaoLogin&>(f);
            l.Usuario->setText(QString::fromStdString(usuario));
            l.Senha->setText(QString::fromLatin1(senha));
            l.B_OK->Click();
        });
    };
    const QString pergunta = "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?";

    // A blocked customer refuses.
    modal("F_FaturamentoConsultaClienteSefaz");
    script.Expect("MessageDlg", "OPERAÇÃO NÃO PERMITIDA! O Romaneio (1) possui Cliente(s) Bloqueado(s). \r2", int(mrOk));
    EXPECT_THROW(billing::ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao::Faturamento, 1, "Faturar"), rtl::EAbort);

    // Unchecked customers (the block record just written released again): No stops; Yes needs a
    // real login of a user with the right.
    executaSql("DELETE FROM velmo_fin.historico_bloqueio_cliente");
    // With no parameters all three customers stay unchecked, which leads to the question. The
    // block had to go first, or customer 2 would still be refused as blocked.
    executaSql("DELETE FROM velmo_nfe.parametros");
    modal("F_FaturamentoConsultaClienteSefaz");
    script.Expect("MessageDlg", pergunta, int(mrNo));
    EXPECT_THROW(billing::ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao::Faturamento, 1, "Faturar"), rtl::EAbort);

    modal("F_FaturamentoConsultaClienteSefaz");
    script.Expect("MessageDlg", pergunta, int(mrYes));
    script.ExpectModal("F_ExpedicaoLogin", [semDireito](Form& f) {
        auto& l = static_cast<billing::TF_ExpedicaoLogin&>(f);
        l.Usuario->setText(QString::fromStdString(semDireito));
        l.Senha->setText("errada");
        l.B_OK->Click();   // wrong password: the dialog stays
        EXPECT_FALSE(l.Conectou);
        l.B_Cancela->Click();
    });
    // Queued after the login form because it appears while that form is open.
    script.Expect("MessageDlg", "Senha e usuário não combinam !", int(mrOk));
    EXPECT_THROW(billing::ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao::Faturamento, 1, "Faturar"), rtl::EAbort);

    // The confirming user needs the right too.
    modal("F_FaturamentoConsultaClienteSefaz");
    script.Expect("MessageDlg", pergunta, int(mrYes));
    // The password is right this time, so the login succeeds and it is the missing right that
    // stops the release.
    login(semDireito, kSenha);
    script.Expect("MessageDlg", "Usuário sem permissão para Liberar Romaneio", int(mrOk));
    EXPECT_THROW(billing::ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao::Faturamento, 1, "Faturar"), rtl::EAbort);

    modal("F_FaturamentoConsultaClienteSefaz");
    script.Expect("MessageDlg", pergunta, int(mrYes));
    login(libera, kSenha);
    // The one way through: the answer is Yes, the session's user has the right, and so does the
    // user who logs in.
    EXPECT_NO_THROW(billing::ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao::Faturamento, 1, "Faturar"));

    // A session user without the right is refused before any login.
    executaSql("UPDATE velmo_rh.funcionario SET libera_pedido_sem_sintegra = 0 WHERE codigo_funcionario = 9501");
    modal("F_FaturamentoConsultaClienteSefaz");
    script.Expect("MessageDlg", pergunta, int(mrYes));
    // No login form is queued here: the refusal has to come straight after the Yes.
    script.Expect("MessageDlg", "Usuário sem permissão para Liberar Romaneio", int(mrOk));
    EXPECT_THROW(billing::ConfereClientesSefaz(TF_ConsultaClienteSefaz::Geracao::Faturamento, 1, "Faturar"), rtl::EAbort);
}

}  // namespace
