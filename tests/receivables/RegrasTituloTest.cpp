// The receivable title's save rules, defaults and after-save work, and the header's searches,
// exits and bank-account check, driven through the title detail on a clone of the demo.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/Saida.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "receivables/AbreTitulo.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

using namespace platform::ui;
using receivables::TF_Titulo_Receber_Novo;
using receivables::TF_Titulo_Receber_Novo_Detalhe;

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

// Fixed workstation day: a Tuesday.
const QDate kHoje(2026, 12, 15);

// Drives the title detail through the list screen, as a clerk does: novo and abre open it, drive
// acts on it while it is shown, and campo reads the list's query, whose current row the detail
// edits. The clock is fixed and the bank accounts and species are seeded in SetUp, so dates and
// defaults have known values.
class RegrasTitulo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        receivables::RegistraTituloReceberNovo();
        // Set before the list is created, since the default issue date and the issue-date window
        // are measured from today.
        rtl::SetNowFixed(QDateTime(kHoje, QTime(10, 0)));
        const std::string usuario = valorSql("SELECT upper(session_user)");
        // Adds an employee who may alter titles, but only when the session user has no row yet; an
        // existing row is left as it is.
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_titulo) SELECT 98135, '" + usuario +
                 "', 'Conferente', '1' WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE username = '" + usuario + "')");
        // Bank 9391 with two accounts numbered 55-1 and one 77-0; bank 9392 with another 77-0 of a lower key; bank
        // 9393 works through the correspondent account 9396 of bank 9392.
        executaSql(
            "INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (9391, 'Banco Um'), (9392, 'Banco Dois');"
            "INSERT INTO velmo_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (9393, 'Banco Cooperado', 1);"
            "INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome) VALUES"
            " (9391, 9391, '1', 'Centro'), (9392, 9392, '2', 'Porto'), (9393, 9393, '3', 'Vila');"
            "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, nome, sequencial_agencia, codigo_empresa) VALUES"
            " (9391, '55-1', 'Movimento A', 9391, 1), (9392, '55-1', 'Movimento B', 9391, 1), (9393, '77-0', 'Cobrança Um', 9391, 1),"
            " (9390, '77-0', 'Cobrança Dois', 9392, 1), (9396, '88-8', 'Correspondente', 9392, 1);"
            "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, nome, sequencial_agencia, codigo_empresa,"
            " seq_conta_correspondente) VALUES (9395, '99-9', 'Cooperada', 9393, 1, 9396);"
            "UPDATE velmo_fin.banco SET sequencial_conta_corrente = 9393 WHERE codigo_banco = 9391;"
            "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)"
            " VALUES (9391, 'Boleto Banco Um', 'CO', 9391, 2, 2), (9392, 'Carteira', 'CA', NULL, NULL, NULL);");
        lista = Form::Create<TF_Titulo_Receber_Novo>(nullptr);
    }
    void TearDown() override {
        // The list is freed before the base class tears down the clone its query reads, and the
        // fixed clock is released so that the next test sees the real day.
        if (lista) lista->Free();
        rtl::ResetNow();
        BibliotecaClonada::TearDown();
    }
public:
    // Reads the unsaved row: the detail edits the record of the list's query, so a value typed
    // there is visible here before any save.
    platform::db::Field& campo(const char* n) { return lista->Q_Titulo_Receber->FieldByName(QString::fromLatin1(n)); }
    // What the clerk types in a field of the detail, then leaving it for the key field (its
    // exit runs); false when the exit refuses and keeps the focus there.
    static bool digita(Detalhe& d, QWidget* campo, const QString& texto) {
        d.SetActiveControl(campo);
        // Edits take typed text through TypeText; whatever else is passed is taken for a
        // QPlainTextEdit without a check, so the helper accepts these two kinds of widget and no
        // other.
        if (auto* e = dynamic_cast<CustomEdit*>(campo)) e->TypeText(texto);
        else static_cast<QPlainTextEdit*>(campo)->setPlainText(texto);
        // Moving the focus runs the field's exit, where lookups and refusals happen. The result is
        // false when the exit keeps the focus, so tests of an accepted value wrap the call in
        // ASSERT_TRUE and tests of a refusal expect false.
        return d.SetActiveControl(d.DBEdit_Chave);
    }
protected:
    // A valid new title of company 1, typed: customer 9951, revenue account 1101, species DM, due on a weekday.
    static void preencheValido(Detalhe& d) {
        // An ASSERT that fails in here leaves this helper but not the test that called it.
        ASSERT_TRUE(digita(d, d.DBEdit_Cliente, QStringLiteral("9951")));
        ASSERT_TRUE(digita(d, d.DBEdit_Empenho, QStringLiteral("1101")));
        ASSERT_TRUE(digita(d, d.DBEdit_EspecieTitulo, QStringLiteral("DM")));
        ASSERT_TRUE(digita(d, d.DBEdit_Numero, QStringLiteral("REG-1")));
        ASSERT_TRUE(digita(d, d.DBEdit_Valor, QStringLiteral("1000,00")));
        // 12/01/2027 is a Tuesday, four weeks after the fixed day; it stays where it is unless a
        // test makes it a holiday.
        ASSERT_TRUE(digita(d, d.DBEdit_VencimentoOriginal, QStringLiteral("12/01/2027")));
        ASSERT_TRUE(digita(d, d.DBEdit_Vencimento, QStringLiteral("12/01/2027")));
    }
    // A title on the screen (0: a new one); `drive` fills it and saves or leaves; the screen
    // still open is left with "&Sair", the clerk giving up what he typed when asked.
    void tela(qint64 chave, const std::function<void(Detalhe&)>& drive) {
        // A key above 0 is first found in the list for company 1, so that B_Altera acts on that
        // row; a new title just needs the list on screen.
        if (chave) tituloreceberteste::pesquisaTitulo(*lista, 1, chave);
        else if (!lista->isVisible()) lista->Show();
        // A failed assertion inside the search returns only from the search; without this stop the
        // button would act on whatever row is current.
        if (HasFatalFailure()) return;
        bool mostrou = false;
        // Queued before the button is pressed, because the press does not return until the detail
        // closes. mostrou catches a press that opens nothing, and script.Done an expected dialog
        // that did not come.
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&](Form& f) {
            mostrou = true;
            auto& d = static_cast<Detalhe&>(f);
            drive(d);
            // Runs after each drive, whether a save has closed the screen or a refused one has
            // left it open with typed values.
            sai(d);
        });
        (chave ? lista->B_Altera : lista->B_Novo)->Press();
        EXPECT_TRUE(mostrou);
        EXPECT_TRUE(script.Done());
    }
    void sai(Detalhe& d) { testes::saiSemGravar(script, d); }
    void novo(const std::function<void(Detalhe&)>& drive) { tela(0, drive); }
    void abre(qint64 chave, const std::function<void(Detalhe&)>& drive) { tela(chave, drive); }
    // Counts by title number, so tests tell their titles apart by number. The number is pasted
    // into the SQL and must hold no quote.
    std::string guardados(const std::string& numero) {
        return valorSql("SELECT count(*) FROM velmo_fin.titulo_receber WHERE numero_titulo = '" + numero + "'");
    }
    TF_Titulo_Receber_Novo* lista = nullptr;
};

TEST_F(RegrasTitulo, ANewTitleGetsItsDefaultsAndIsStoredWithThem) {
    executaSql("UPDATE velmo_fis.empresa SET codigo_indice = 1 WHERE codigo_empresa = 1");
    std::string chave;
    novo([&](Detalhe& d) {
        EXPECT_EQ(campo("ORIGEM").AsString(), "D");
        EXPECT_EQ(campo("MANUAL").AsInteger(), 1);
        EXPECT_EQ(campo("SITUACAO_APROVACAO").AsString(), "P");
        EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 1);
        EXPECT_EQ(campo("CODIGO_INDICE").AsInteger(), 1);
        EXPECT_EQ(campo("DATA_EMISSAO").AsDate(), kHoje);
        EXPECT_EQ(campo("CODIGO_ESPECIE").AsString().toStdString(),
                  valorSql("SELECT max(codigo_especie) FROM velmo_fin.especie_titulo"));
        EXPECT_EQ(campo("NUMERO_TITULO_BANCO").AsString(), ".");
        EXPECT_EQ(d.DBEdit_Moeda->text(), "1");
        preencheValido(d);
        // The key is assigned when the new row is created, before any store, so it can be kept
        // here to find the row after the screen closes.
        chave = campo("CHAVE").AsString().toStdString();
        d.B_Grava->Press();
    });
    // Joins the stored columns into one text, so a single comparison covers origin D, manual 1,
    // index 1, the fixed issue date and the species, for which the lowest key with code DM is
    // expected. In SQL one null column would make the whole text null.
    EXPECT_EQ(valorSql("SELECT origem || '|' || manual || '|' || codigo_indice || '|' || to_char(data_emissao, 'DD/MM/YYYY') || '|' ||"
                       " sequencial_especie_titulo FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave),
              "D|1|1|15/12/2026|" + valorSql("SELECT min(sequencial_especie_titulo) FROM velmo_fin.especie_titulo WHERE codigo_especie = 'DM'"));
}

// For each rule a valid title is typed, one thing is made wrong and the save is pressed. The rule
// must answer with its own dialog, leave the screen open with the typed number and write no row.
TEST_F(RegrasTitulo, EachSaveRuleRefusesWithItsOwnMessageAndWritesNothing) {
    struct Caso {
        const char* nome;
        const char* preparo;  // SQL before the screen opens
        const char* desfaz;   // and after the case
        std::function<void(Detalhe&)> muda;  // what the clerk types over the valid title
        const char* tipo;  // the dialog
        const char* mensagem;
    };
    // Turns on the unified chart of accounts and builds ledger account 1101 with a cost centre and
    // two cost objects tied to it, 93901 active and 93902 inactive.
    const char* unificado =
        "UPDATE velmo.config_velmo SET plano_contas_unificado = 1;"
        "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)"
        " VALUES (93901, 1, 1101, 'Clientes Nacionais', 1);"
        "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (93901, 'Vendas', 1), (93902, 'Antigo', 0);"
        "INSERT INTO velmo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (93901, 93901), (93901, 93902);";
    // Just the switch goes back; the ledger account and cost objects stay for the inactive-object
    // case further down, which depends on them.
    const char* semUnificado = "UPDATE velmo.config_velmo SET plano_contas_unificado = 0";
    // The order of the cases matters where one reuses rows of an earlier one. The last case sets a
    // window of 5 days: from 15/12/2026 it reaches back to 10/12/2026, so 09/12/2026 is one day
    // too early.
    const Caso casos[] = {
        {"empenho de despesa", "", "", [](Detalhe& d) { ASSERT_TRUE(digita(d, d.DBEdit_Empenho, QStringLiteral("12"))); }, "MessageDlg",
         "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"conta contábil de despesa", "UPDATE velmo.config_velmo SET plano_contas_unificado = 1", semUnificado,
         [](Detalhe& d) { ASSERT_TRUE(digita(d, d.DBEdit_Empenho, QStringLiteral("12"))); }, "MessageDlg",
         "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"objeto de custo obrigatório", "UPDATE velmo_fin.parametros SET obrigatorio_objeto_custo = 1 WHERE codigo_empresa = 1",
         "UPDATE velmo_fin.parametros SET obrigatorio_objeto_custo = 0 WHERE codigo_empresa = 1", [](Detalhe&) {}, "ShowMessage",
         "Objeto de Custo Obrigatório"},
        {"objeto de custo fora da conta", unificado, semUnificado, [](Detalhe& d) { digita(d, d.DBEdit_ObjetoCusto, QStringLiteral("1101")); },
         "MessageDlg", "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"objeto de custo inativo", "UPDATE velmo.config_velmo SET plano_contas_unificado = 1", semUnificado,
         // Still active when typed in, deactivated elsewhere before the save.
         [this](Detalhe& d) {
             // The object is switched on for the typing, so its exit accepts it, and off again
             // before the save; the refusal must therefore come from the save's own check.
             executaSql("UPDATE velmo_ger.objeto_custo SET ativo = 1 WHERE codigo_objeto_custo = 93902");
             ASSERT_TRUE(digita(d, d.DBEdit_ObjetoCusto, QStringLiteral("93902")));
             executaSql("UPDATE velmo_ger.objeto_custo SET ativo = 0 WHERE codigo_objeto_custo = 93902");
         },
         "MessageDlg",
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        // Made inactive elsewhere once the clerk typed the customer in.
        {"cliente inativo", "",
         "UPDATE velmo_ven.entidade SET ativa = 1 WHERE id_entidade = (SELECT id_entidade FROM velmo_fin.cliente WHERE codigo_cliente = 9951)",
         [this](Detalhe&) {
             // The active flag sits on the entity behind customer 9951. The case's clean-up sets
             // it back, since the next case types the same customer and the field's exit refuses
             // an inactive one.
             executaSql("UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM velmo_fin.cliente"
                        " WHERE codigo_cliente = 9951)");
         },
         "MessageDlg", "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"emissão fora da janela", "INSERT INTO velmo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)",
         "DELETE FROM velmo_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'",
         [](Detalhe& d) { ASSERT_TRUE(digita(d, d.DBEdit_Emissao, QStringLiteral("09/12/2026"))); }, "MessageBox",
         "Data de Emissão não permitida!\r Informe uma data entre 10/12/2026 e 15/12/2026"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) executaSql(c.preparo);
        novo([&](Detalhe& d) {
            preencheValido(d);
            c.muda(d);
            // Queued after the typing, as the refusal belongs to the save and not to a field's
            // exit.
            script.Expect(QString::fromLatin1(c.tipo), QString::fromUtf8(c.mensagem), int(mrOk));
            d.B_Grava->Press();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(campo("NUMERO_TITULO").AsString(), "REG-1");
        });
        EXPECT_EQ(guardados("REG-1"), "0");
        if (*c.desfaz) executaSql(c.desfaz);
    }
    // A billing title asked for by a caller other than the outgoing-note entry.
    SCOPED_TRACE("origem faturamento");
    // The caller names the company alone, and the title comes up with origin F instead of the
    // clerk's D. The save refuses that origin.
    velmo::telas::NovoTituloReceber faturado;
    faturado.codigo_empresa = 1;
    bool mostrou = false;
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&](Form& f) {
        mostrou = true;
        auto& d = static_cast<Detalhe&>(f);
        EXPECT_EQ(campo("ORIGEM").AsString(), "F");
        preencheValido(d);
        script.Expect("MessageDlg", QString::fromUtf8("Não é possível incluir títulos com a Origem Faturamento!"), int(mrOk));
        d.B_Grava->Press();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(campo("NUMERO_TITULO").AsString(), "REG-1");
        sai(d);
    });
    // The list is reached through its ListaTitulosReceber interface. A dynamic_cast to a reference
    // throws std::bad_cast if the list does not implement it.
    dynamic_cast<velmo::telas::ListaTitulosReceber&>(*lista).NovoTitulo(faturado);
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(guardados("REG-1"), "0");
}

TEST_F(RegrasTitulo, TheIssueDateWindowTakesItsDaysAndNoWindowTakesAnyDate) {
    // atras counts the days between the issue date and the fixed day. Five days back with a window
    // of 5 gives 10/12/2026, the first day allowed; a window of 0 switches the rule off, and 400
    // days back, 10/11/2025, is stored.
    const struct {
        const char* nome;
        int dias;
        int atras;
        bool grava;
    } casos[] = {{"cinco dias, no limite", 5, 5, true}, {"sem janela", 0, 400, true}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The parameter is deleted before it is inserted, so the second round leaves one row
        // instead of two competing ones.
        executaSql("DELETE FROM velmo_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso';"
                   "INSERT INTO velmo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', " +
                   std::to_string(c.dias) + ")");
        const std::string numero = "JAN-" + std::to_string(++n);
        novo([&](Detalhe& d) {
            preencheValido(d);
            ASSERT_TRUE(digita(d, d.DBEdit_Numero, QString::fromStdString(numero)));
            ASSERT_TRUE(digita(d, d.DBEdit_Emissao, kHoje.addDays(-c.atras).toString(QStringLiteral("dd/MM/yyyy"))));
            d.B_Grava->Press();
        });
        EXPECT_EQ(guardados(numero), c.grava ? "1" : "0");
    }
}

TEST_F(RegrasTitulo, ASupplierAdvanceRefusesOneCentOverAndTakesExactlyItsValue) {
    // 9910 (1.500,00) and 9911 reimburse the advance; 300,00 was paid on its payable title.
    const std::string outro = valorSql("SELECT valor FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9911");
    // Advance 9391 hangs on payable title 93910, which has payments of 100.00 and 200.00, hence
    // the 300,00 in the message. Both receivable titles are tied to it as reimbursements.
    executaSql("INSERT INTO velmo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento,"
               " sequencial_titulo_pagar) VALUES (9391, TIMESTAMP '2026-12-01 00:00', 0, 93910);"
               "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor_pago) VALUES"
               " (93911, 93910, 100.00), (93912, 93910, 200.00);"
               "INSERT INTO velmo_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, sequencial_titulo_receber,"
               " id_adiantamento_fornecedor) VALUES (93911, 9910, 9391), (93912, 9911, 9391)");
    const std::string exato = valorSql("SELECT 1500.00 + 300.00 + " + outro);
    // The advance is set one cent below the sum of reimbursements and payments. If 9911 were worth
    // 200.00, the sum would be 2000.00 and the advance 1999.99, which is refused; an advance of
    // 2000.00 would pass.
    const std::string acima = valorSql("SELECT 1500.00 + 300.00 + " + outro + " - 0.01");
    // The message writes amounts with a decimal comma and no thousands mark, while SQL returns a
    // point: 1999.99 becomes 1999,99.
    const auto virgula = [](std::string s) {
        for (char& ch : s)
            if (ch == '.') ch = ',';
        return s;
    };
    // One cent short of the reimbursements: refused, naming the day and the three amounts.
    executaSql("UPDATE velmo_fin.adiantamento_fornecedor SET valor_adiantamento = " + acima);
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(digita(d, d.DBMemo_Observacao, QStringLiteral("acima")));
        // Only the start of the message is expected here; the full text with its amounts is
        // compared below through script.shown, whose last entry is this dialog.
        script.Expect("MessageDlg", "Este título pertence a um Adiantamento de Fornecedores do dia 01/12/2026", int(mrOk));
        d.B_Grava->Press();
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().text.toStdString(),
                  "Este título pertence a um Adiantamento de Fornecedores do dia 01/12/2026.A somatória dos ressarcimentos: " +
                      virgula(valorSql("SELECT 1500.00 + " + outro)) + " com valor compensado :300,00, ultrapassa o valor do adiantamento:" +
                      virgula(acima) + ". Por Favor, verifique!");
    });
    EXPECT_EQ(valorSql("SELECT coalesce(observacao, '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9910"),
              "Título de demonstração do detalhe");
    // With the sum equal to the advance the save goes through, so the limit itself is allowed.
    executaSql("UPDATE velmo_fin.adiantamento_fornecedor SET valor_adiantamento = " + exato);
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(digita(d, d.DBMemo_Observacao, QStringLiteral("exato")));
        d.B_Grava->Press();
    });
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9910"), "exato");
}

TEST_F(RegrasTitulo, AHolidayDueDateIsStoredMovedAndATickMovesNothing) {
    // 12/01/2027 is a holiday: the next business day is the 13th.
    executaSql("INSERT INTO velmo_fin.feriado (codigo_empresa, data) VALUES (1, DATE '2027-01-12')");
    std::string chave;
    novo([&](Detalhe& d) {
        preencheValido(d);
        chave = campo("CHAVE").AsString().toStdString();
        d.B_Grava->Press();
    });
    EXPECT_EQ(valorSql("SELECT to_char(data_vencimento, 'DD/MM/YYYY') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave),
              "13/01/2027");
    // A title due on the holiday is ticked in the list: no rule, no move.
    executaSql("UPDATE velmo_fin.titulo_receber SET data_vencimento = DATE '2027-01-12', codigo_empenho = 12 WHERE sequencial_titulo_receber = " +
               chave);
    // The direct update put the due date back on the holiday and gave the title account 12, which
    // a save refuses. Ticking the row must therefore bypass the save's rules: running them would
    // raise a dialog or move the date to the 13th.
    tituloreceberteste::pesquisaTitulo(*lista, 1, QString::fromStdString(chave).toLongLong());
    ASSERT_TRUE(testes::marcaLinha(*lista->view_TituloReceber, QStringLiteral("CHAVE"), chave.c_str(), QStringLiteral("CHECK")));
    EXPECT_EQ(valorSql("SELECT to_char(data_vencimento, 'DD/MM/YYYY') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave),
              "12/01/2027");
    EXPECT_EQ(lista->Q_Titulo_Receber->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate(), QDate(2027, 1, 12));
}

// ---- header exits and searches ----

TEST_F(RegrasTitulo, TheCustomerExitSetsTheAssignorAndRefusesAnInactiveCustomer) {
    novo([&](Detalhe& d) {
        // The exit of the customer field also fills the assignor with the same customer and shows
        // its name and tax number.
        ASSERT_TRUE(digita(d, d.DBEdit_Cliente, QStringLiteral("9951")));
        EXPECT_EQ(d.DBEdit_Cedente->text(), "9951");
        EXPECT_EQ(campo("RAZAO_SOCIAL_CEDENTE").AsString(), "Empório Serra do Mar Ltda");
        EXPECT_EQ(d.Label_CNPJ->Caption(), "96.163.499/0001-27");
    });
    executaSql("UPDATE velmo_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM velmo_fin.cliente WHERE codigo_cliente = 9951)");
    novo([&](Detalhe& d) {
        script.Expect("MessageDlg", "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", int(mrOk));
        // The customer is refused as soon as the field is left, with the focus kept there; the
        // save has a check of its own for a customer made inactive later.
        EXPECT_FALSE(digita(d, d.DBEdit_Cliente, QStringLiteral("9951")));
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_Cliente);
    });
}

TEST_F(RegrasTitulo, ABankSlipSpeciesSetsAndLocksTheBankAndTheBankProposesItsDefaultAccount) {
    // Runs the scenario under both settings of the configuration: with 1 the bank's default
    // account is proposed, with 0 the account stays empty.
    for (int conta : {0, 1}) {
        SCOPED_TRACE(conta);
        executaSql("UPDATE velmo.config_velmo SET conta_corrente_titulo_receber = " + std::to_string(conta));
        novo([&](Detalhe& d) {
            // Account 55-1 of bank 9391, the first of the two picked in the search.
            ASSERT_TRUE(digita(d, d.DBEdit_Banco, QStringLiteral("9391")));
            script.Expect("MessageDlg", "Existem várias contas correntes com o número informado", int(mrOk));
            script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
                // Fields counts from 0, so Fields(4) is the fifth column, the account's key;
                // picking 9391 chooses the first of the two accounts numbered 55-1.
                ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, p.Query->Fields(4).FieldName(), 9391));
                p.B_OK->Press();
            });
            digita(d, d.DBEdit_Conta, QStringLiteral("55-1"));
            ASSERT_EQ(campo("SEQUENCIAL_CONTA_CORRENTE").AsString(), "9391");
            // Species 9391 is a bank slip of bank 9391. Its exit writes and locks that bank and
            // clears the account picked just before, so the 9391 chosen in the search must be
            // gone: the result is 9393, the bank's default, or empty.
            ASSERT_TRUE(digita(d, d.DBEdit_Especie, QStringLiteral("9391")));
            EXPECT_EQ(d.DBEdit_Banco->text(), "9391");
            EXPECT_FALSE(d.DBEdit_Banco->isEnabled());
            EXPECT_FALSE(d.SB_Banco->isEnabled());
            EXPECT_EQ(campo("NOME_BANCO").AsString(), "Banco Um");
            // The account is emptied, then the bank's default proposed only when the configuration asks for it.
            EXPECT_EQ(d.DBEdit_Conta->text().toStdString(), conta == 1 ? "77-0" : "");
            EXPECT_EQ(campo("SEQUENCIAL_CONTA_CORRENTE").AsString().toStdString(), conta == 1 ? "9393" : "");
            // The same species' interest and fine stay for the value exit.
            EXPECT_EQ(d.mora.toString().toDouble(), 2.0);
        });
    }
}

// Species 9391 carries 2 for daily interest and 2 for the fine. On a value of 1000,00 METODO_C
// keeps the interest at 2 and turns the fine into 2% of the value, 20.00; METODO_A does the
// reverse, with 20.00 of interest and a fine left at 2.
TEST_F(RegrasTitulo, TheValueExitTurnsTheSpeciesInterestAndFineByTheirMethods) {
    const struct {
        const char* mora;
        const char* multa;
        const char* moraDiaria;
        const char* multaValor;
    } casos[] = {{"METODO_C", "METODO_C", "2", "20.00"}, {"METODO_A", "METODO_A", "20.00", "2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mora);
        executaSql(std::string("UPDATE velmo.config_velmo SET calculo_mora = '") + c.mora + "', calculo_multa = '" + c.multa + "'");
        novo([&](Detalhe& d) {
            // The species goes in first: its exit keeps the two rates and the value's exit applies
            // them. Both fields end up locked.
            ASSERT_TRUE(digita(d, d.DBEdit_Especie, QStringLiteral("9391")));
            ASSERT_TRUE(digita(d, d.DBEdit_Valor, QStringLiteral("1000,00")));
            EXPECT_EQ(campo("MORA_DIARIA").AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(c.moraDiaria)));
            EXPECT_EQ(campo("MULTA").AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(c.multaValor)));
            EXPECT_FALSE(d.DBEdit_Mora->isEnabled());
            EXPECT_FALSE(d.DBEdit_Multa->isEnabled());
        });
    }
}

TEST_F(RegrasTitulo, AnAccountNumberIsLookedUpInTheTitlesBankAndTwiceLeadsToTheSearch) {
    novo([&](Detalhe& d) {
        ASSERT_TRUE(digita(d, d.DBEdit_Banco, QStringLiteral("9391")));
        // Once in bank 9391 and once in 9392: the title's bank's account.
        ASSERT_TRUE(digita(d, d.DBEdit_Conta, QStringLiteral("77-0")));
        EXPECT_EQ(campo("SEQUENCIAL_CONTA_CORRENTE").AsString(), "9393");
        EXPECT_EQ(campo("NOME_CONTA_CORRENTE").AsString(), "Cobrança Um");
        // Twice in the bank: the warning, then the search; cancelled, number and name are emptied.
        script.Expect("MessageDlg",
                      "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!",
                      int(mrOk));
        // ResultField counts columns from 1 and Fields from 0, so both point at the account's key.
        // The search lists the three accounts of bank 9391 whatever their number, and none of bank
        // 9392 or 9393.
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            EXPECT_EQ(p.ResultField, 5);
            QStringList contas;
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) contas << p.Query->Fields(4).AsString();
            EXPECT_EQ(contas.join(u','), "9391,9392,9393");
            p.B_Cancela->Press();
        });
        digita(d, d.DBEdit_Conta, QStringLiteral("55-1"));
        EXPECT_TRUE(campo("NUMERO_CONTA").IsNull());
        EXPECT_TRUE(campo("NOME_CONTA_CORRENTE").IsNull());
        EXPECT_TRUE(campo("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    });
}

TEST_F(RegrasTitulo, TheAccountExitRefusesInOrderUnderEachChart) {
    // Ledger account 93910 (account 1103) has a child; account 1102 is inactive; 1101 not open to finance.
    executaSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
               " (93910, 1, 1103, 'Outros Créditos'), (93912, 1, 1102, 'Exterior'), (93913, 1, 1101, 'Nacionais');"
               "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai)"
               " VALUES (93911, 1, 999001, 'Aluguéis', 93910);"
               "UPDATE velmo_ger.empenho SET ativo = 0 WHERE codigo_empenho = 1102;"
               "UPDATE velmo_ger.empenho SET ativo = 0, tipo_empenho_financeiro = 0 WHERE codigo_empenho = 1103;"
               "UPDATE velmo_ger.empenho SET tipo_empenho_financeiro = 0 WHERE codigo_empenho = 1101");
    // The order of the checks shows in the first row: account 1103 has a child, is inactive and is
    // closed to finance, yet the last-level message comes first. The second and third rows give
    // the inactive and finance refusals; the last two repeat them with the unified chart off,
    // where the messages have their own wording.
    const struct {
        int unificado;
        int conta;
        const char* mensagem;
    } casos[] = {
        {1, 1103, "Não pode haver lançamentos para conta 1103 porque ela não é do Ultimo Nível"},
        {1, 1102, "Conta Contábil Desativada!!"},
        {1, 1101, "Conta Contábil não ativada para Financeiro!!"},
        {0, 1102, "Empenho Desativado!!"},
        {0, 1101, "Empenho não ativado para Financeiro!!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        executaSql("UPDATE velmo.config_velmo SET plano_contas_unificado = " + std::to_string(c.unificado));
        novo([&](Detalhe& d) {
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            EXPECT_FALSE(digita(d, d.DBEdit_Empenho, QString::number(c.conta)));
            EXPECT_EQ(d.ActiveControl(), d.DBEdit_Empenho);
            EXPECT_FALSE(campo("DESCRICAO_EMPENHO").IsNull());
        });
    }
}

TEST_F(RegrasTitulo, AnAccountOfAnotherBankOrCompanyIsRefusedAtStore) {
    // Account 66-6 of bank 9391, picked by the clerk, then moved elsewhere before he saves.
    executaSql("INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, nome, sequencial_agencia, codigo_empresa)"
               " VALUES (9397, '66-6', 'Avulsa', 9391, 1)");
    // Each row is one way the account can stop fitting after it was accepted: its branch moves to
    // bank 9392 while the title says 9391, or its company changes from 1 while
    // utiliza_empresa_local is on.
    const struct {
        int empresaLocal;
        const char* mudanca;
        const char* mensagem;
    } casos[] = {
        {0, "sequencial_agencia = 9392", "Conta corrente inválida ou não pertence ao banco informado!"},
        {1, "codigo_empresa = (SELECT min(codigo_empresa) FROM velmo_fis.empresa WHERE codigo_empresa <> 1)",
         "A Conta Corrente informada pertence a outra empresa. Por favor verifique!"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        executaSql("UPDATE velmo.config_velmo SET utiliza_empresa_local = " + std::to_string(c.empresaLocal));
        const std::string numero = "CC-" + std::to_string(++n);
        novo([&](Detalhe& d) {
            preencheValido(d);
            ASSERT_TRUE(digita(d, d.DBEdit_Numero, QString::fromStdString(numero)));
            ASSERT_TRUE(digita(d, d.DBEdit_Banco, QStringLiteral("9391")));
            ASSERT_TRUE(digita(d, d.DBEdit_Conta, QStringLiteral("66-6")));
            // Confirms that the exit accepted the account, so the change that follows is left for
            // the save to catch.
            ASSERT_EQ(campo("SEQUENCIAL_CONTA_CORRENTE").AsString(), "9397");
            executaSql(std::string("UPDATE velmo_fin.conta_corrente SET ") + c.mudanca + " WHERE sequencial_conta_corrente = 9397");
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            d.B_Grava->Press();
            EXPECT_TRUE(d.isVisible());
            // The refusal drops the account's key and name from the row and sets PesquisarConta,
            // while the screen stays open for another choice.
            EXPECT_TRUE(campo("SEQUENCIAL_CONTA_CORRENTE").IsNull());
            EXPECT_TRUE(campo("NOME_CONTA_CORRENTE").IsNull());
            EXPECT_TRUE(d.PesquisarConta);
        });
        EXPECT_EQ(guardados(numero), "0");
        // Puts the account back in bank 9391 and company 1; in another bank the next round's exit
        // would not find 66-6.
        executaSql("UPDATE velmo_fin.conta_corrente SET sequencial_agencia = 9391, codigo_empresa = 1 WHERE sequencial_conta_corrente = 9397");
    }
}

TEST_F(RegrasTitulo, ACorrespondentBankAccountIsReplacedAtStoreAndStoringAgainChangesNothing) {
    std::string chave;
    novo([&](Detalhe& d) {
        preencheValido(d);
        ASSERT_TRUE(digita(d, d.DBEdit_Banco, QStringLiteral("9393")));
        ASSERT_TRUE(digita(d, d.DBEdit_Conta, QStringLiteral("99-9")));
        chave = campo("CHAVE").AsString().toStdString();
        d.B_Grava->Press();
    });
    // The columns are bank, account, correspondent account and correspondent bank. Typed as bank
    // 9393 with account 9395, the title is stored on the correspondent's 9392 and 9396, and the
    // typed pair moves to the last two columns.
    const std::string consulta = "SELECT codigo_banco || '|' || sequencial_conta_corrente || '|' || seq_conta_correspondente || '|' ||"
                                 " banco_correspondente FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave;
    EXPECT_EQ(valorSql(consulta), "9392|9396|9395|9393");
    // The second save starts from a row whose bank is already 9392. It must not replace the
    // account once more, or the original pair 9395 and 9393 would be lost.
    abre(QString::fromStdString(chave).toLongLong(), [&](Detalhe& d) {
        EXPECT_EQ(d.DBEdit_Conta->text(), "88-8");
        EXPECT_EQ(d.DBEdit_ContaCorrespondente->text(), "99-9");
        ASSERT_TRUE(digita(d, d.DBMemo_Observacao, QStringLiteral("de novo")));
        d.B_Grava->Press();
    });
    EXPECT_EQ(valorSql(consulta), "9392|9396|9395|9393");
}

TEST_F(RegrasTitulo, EachSearchButtonOpensItsTextReturnsItsColumnAndBindsTheWord) {
    // One row per search button: the field it fills, a fragment that identifies its query, the
    // result column counted from 1, and whether the search takes a word. Title species and
    // currency are searched without one.
    const struct {
        const char* botao;
        const char* campo;
        const char* trecho;  // a piece of the search text
        int resultado;
        bool palavra;
    } casos[] = {
        {"SB_Cliente", "CODIGO_CLIENTE", "velmo_fin.cliente", 2, true},
        {"SB_Cedente", "CODIGO_CEDENTE", "velmo_fin.cliente", 2, true},
        {"SB_Emitente", "CODIGO_CLIENTE_EMITENTE", "velmo_fin.cliente", 2, true},
        {"SB_Representante", "CODIGO_REPRESENTANTE", "velmo_fin.cliente_representante", 2, true},
        {"SB_Empenho", "CODIGO_EMPENHO", "grupo_empenho.tipo in ('R','I')", 2, true},
        {"SB_EspecieTitulo", "CODIGO_ESPECIE", "velmo_fin.especie_titulo", 2, false},
        {"SB_Especie", "ID_ESPECIE_COBRANCA", "velmo_fin.especie_cobranca", 1, true},
        {"SB_Banco", "CODIGO_BANCO", "velmo_fin.banco", 2, true},
        {"SB_Moeda", "CODIGO_INDICE", "velmo_fin.indice", 2, false},
        {"SB_Empresa", "CODIGO_EMPRESA", "velmo.permissao_empresa", 2, true},
        {"SB_Conta", "SEQUENCIAL_CONTA_CORRENTE", "velmo_fin.conta_corrente", 5, true},
    };
    // The issuer is asked only where the configuration uses it.
    executaSql("UPDATE velmo.config_velmo SET utiliza_emitente_titulo = 1");
    novo([&](Detalhe& d) {
        ASSERT_TRUE(digita(d, d.DBEdit_Banco, QStringLiteral("9391")));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.botao);
            const QVariant antes = campo(c.campo).Value();
            bool visto = false;
            script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
                visto = true;
                auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
                EXPECT_TRUE(p.Query->SqlText().contains(QString::fromUtf8(c.trecho), Qt::CaseInsensitive)) << p.Query->SqlText().toStdString();
                EXPECT_EQ(p.ResultField, c.resultado);
                EXPECT_EQ(p.WordSearch, c.palavra);
                if (c.palavra) {
                    // The word reaches the query as one bound value, quote and all.
                    p.Word_Search->TypeText(QStringLiteral("O'Brien%"));
                    p.B_Pesquisa->Press();
                    EXPECT_TRUE(p.Query->Active());
                    // The word is upper-cased and wrapped in percent signs: O'Brien% becomes
                    // %O'BRIEN%%, keeping the clerk's own percent sign. Because it travels as a
                    // parameter, the quote cannot end the SQL text, and the SQL itself must not
                    // contain the word.
                    EXPECT_EQ(p.Query->ParamByName(QStringLiteral("wordsearch")).value().toString(), "%O'BRIEN%%");
                    EXPECT_FALSE(p.Query->SqlText().contains(QStringLiteral("BRIEN"), Qt::CaseInsensitive));
                }
                p.B_Cancela->Press();
            });
            EXPECT_TRUE(d.findChild<SpeedButton*>(QString::fromLatin1(c.botao))->Press());
            EXPECT_TRUE(visto);
            // Cancelled: nothing written.
            EXPECT_EQ(campo(c.campo).Value(), antes);
        }
        // A row chosen is written and its exit runs.
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            p.Word_Search->TypeText(QStringLiteral("Banco Um"));
            p.B_Pesquisa->Press();
            ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QStringLiteral("Código"), 9391));
            p.B_OK->Press();
        });
        // The bank typed earlier is removed first, so that 9391 can come only from the row chosen
        // in the search, and its name from the exit that runs after it.
        digita(d, d.DBEdit_Banco, QString());
        ASSERT_TRUE(campo("CODIGO_BANCO").IsNull());
        EXPECT_TRUE(d.SB_Banco->Press());
        EXPECT_EQ(campo("CODIGO_BANCO").AsInteger(), 9391);
        EXPECT_EQ(campo("NOME_BANCO").AsString(), "Banco Um");
    });
}

}  // namespace

// The clerk goes to "Observações" (a tab of cooperatives).
void abaObservacoes(Detalhe& d) {
    // The tests that use this helper set a cooperative code in the configuration before they open
    // the title, as the tab depends on it.
    ASSERT_TRUE(testes::clicaAba(d.TabSheet3));
}

// The observation rows as the clerk leaves them, after the title was stored by "Adiciona".
TEST_F(RegrasTitulo, TheSaveWritesOnlyObservationsWithDayAndValue) {
    adminSql("UPDATE velmo.config_velmo SET codigo_cooperativa = 7");
    // gravado joins day, note number, series and value. A row counts only with both day and value:
    // 05 with 1234.5 is stored as 05|118|1|1234.50, while a row missing either one is left out and
    // the title is saved all the same.
    const struct {
        const char* nome;
        bool adiciona;
        const char* dia;
        const char* valor;
        const char* gravado;  // the table's rows of the title
    } casos[] = {{"sem linhas", false, "", "", ""},
                 {"dia e valor", true, "05", "1234.5", "05|118|1|1234.50"},
                 {"dia sem valor", true, "05", "", ""},
                 {"valor sem dia", true, "", "10", ""}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString numero = QStringLiteral("OBS-%1").arg(++n);
        std::string chave;
        novo([&](Detalhe& d) {
            preencheValido(d);
            ASSERT_TRUE(digita(d, d.DBEdit_Numero, numero));
            chave = campo("SEQUENCIAL_TITULO_RECEBER").AsString().toStdString();
            if (c.adiciona) {
                abaObservacoes(d);
                // Adding a row stores the new title first; the query is then back in edit state so
                // the clerk can go on typing.
                ASSERT_TRUE(d.b_add_observacao->Press());
                EXPECT_EQ(lista->Q_Titulo_Receber->State(), platform::db::DataSetState::Edit);
                auto& g = *d.DBGrid_Observacao;
                if (*c.dia) EXPECT_TRUE(g.EditCell(0, QStringLiteral("DIA"), QString::fromLatin1(c.dia)));
                EXPECT_TRUE(g.EditCell(0, QStringLiteral("N_NOTA"), QStringLiteral("118")));
                EXPECT_TRUE(g.EditCell(0, QStringLiteral("SERIE"), QStringLiteral("1")));
                if (*c.valor) EXPECT_TRUE(g.EditCell(0, QStringLiteral("VALOR"), QString::fromLatin1(c.valor).replace(u'.', u',')));
            }
            d.B_Grava->Press();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(guardados(numero.toStdString()), "1");
        EXPECT_EQ(valorSql("SELECT coalesce(string_agg(observacao1 || '|' || observacao2 || '|' || observacao3 || '|' || observacao4, ';'), '')"
                           " FROM velmo_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = " + chave),
                  c.gravado);
    }
}

// A refused save writes none of the rows; they stay on the screen and go with the next save.
TEST_F(RegrasTitulo, ARefusedSaveLeavesNoObservationRowAndTheNextSaveWritesIt) {
    adminSql("UPDATE velmo.config_velmo SET codigo_cooperativa = 7");
    std::string chave;
    novo([&](Detalhe& d) {
        preencheValido(d);
        chave = campo("SEQUENCIAL_TITULO_RECEBER").AsString().toStdString();
        abaObservacoes(d);
        ASSERT_TRUE(d.b_add_observacao->Press());
        EXPECT_TRUE(d.DBGrid_Observacao->EditCell(0, QStringLiteral("DIA"), QStringLiteral("12")));
        EXPECT_TRUE(d.DBGrid_Observacao->EditCell(0, QStringLiteral("VALOR"), QStringLiteral("80")));
        // Account 12 is an expense account, so the save fails its rule after the observation is
        // already in the grid.
        ASSERT_TRUE(digita(d, d.DBEdit_Empenho, QStringLiteral("12")));
        script.Expect(QStringLiteral("MessageDlg"),
                      QString::fromUtf8("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"), int(mrOk));
        d.B_Grava->Press();
        ASSERT_TRUE(d.isVisible());
        // The observation is held on the screen until the title's save succeeds; a refusal must
        // leave none in the table, though the title itself was stored when the row was added.
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = " + chave), "0");
        EXPECT_EQ(d.DBGrid_Observacao->ViewRowCount(), 1);
        // Correcting the account is all the clerk does; the second save writes the observation
        // typed before the refusal.
        ASSERT_TRUE(digita(d, d.DBEdit_Empenho, QStringLiteral("1101")));
        d.B_Grava->Press();
        EXPECT_FALSE(d.isVisible());
    });
    // 80 comes back as 80.00. One row in the text also shows that the two save attempts did not
    // store the observation twice.
    EXPECT_EQ(valorSql("SELECT string_agg(observacao1 || '|' || observacao4, ';') FROM velmo_fin.titulo_receber_observacao"
                       " WHERE sequencial_titulo_receber = " + chave),
              "12|80.00");
    // "Exclui" removes the row from the table at once.
    abre(std::stoll(chave), [&](Detalhe& d) {
        abaObservacoes(d);
        ASSERT_EQ(d.DBGrid_Observacao->ViewRowCount(), 1);
        ASSERT_TRUE(d.b_del_observacao->Press());
        EXPECT_EQ(d.DBGrid_Observacao->ViewRowCount(), 0);
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = " + chave), "0");
    });
}

// After a change made elsewhere (an instruction's statements), the row takes the stored values
// without the title being written again and without a row in the shared selection table.
TEST_F(RegrasTitulo, TheRefreshShowsTheStoredTitleWithoutWritingIt) {
    adminSql("UPDATE velmo.config_velmo SET codigo_cooperativa = 7");
    novo([&](Detalhe& d) {
        preencheValido(d);
        abaObservacoes(d);
        ASSERT_TRUE(d.b_add_observacao->Press());  // stores the title first
        const std::string chave = campo("SEQUENCIAL_TITULO_RECEBER").AsString().toStdString();
        // Changes the stored row behind the screen, so the query still holds 1000,00 and the old
        // note until the refresh.
        adminSql("UPDATE velmo_fin.titulo_receber SET valor = 1500, observacao = 'Prorrogado' WHERE sequencial_titulo_receber = " + chave);
        auto& log = platform::db::Database::byName(QStringLiteral("Data_Base")).log();
        // The log is emptied here so that it holds just the statements of AtualizaTituloReceber.
        // The search is for the bare words, so an UPDATE or INSERT on any table fails the test.
        log.clear();
        d.AtualizaTituloReceber();
        for (const QString& s : log.statements()) {
            EXPECT_FALSE(s.contains(QStringLiteral("UPDATE"), Qt::CaseInsensitive)) << s.toStdString();
            EXPECT_FALSE(s.contains(QStringLiteral("INSERT"), Qt::CaseInsensitive)) << s.toStdString();
        }
        EXPECT_EQ(lista->Q_Titulo_Receber->State(), platform::db::DataSetState::Edit);
        // The refreshed value is compared with what the database function returns for the stored
        // title, both read as decimals rather than compared as text.
        EXPECT_EQ(rtl::Decimal::fromString(campo("VALOR_ATUALIZADO").AsString()),
                  rtl::Decimal::fromString(QString::fromStdString(
                      valorSql("SELECT velmo_fin.pkg_titulo_receber__valor_atualizado(" + chave + ")"))));
        EXPECT_TRUE(d.DBEdit_Valor->text().startsWith(QStringLiteral("1.500")) || d.DBEdit_Valor->text().startsWith(QStringLiteral("1500")))
            << d.DBEdit_Valor->text().toStdString();
        EXPECT_EQ(d.DBMemo_Observacao->toPlainText(), QStringLiteral("Prorrogado"));
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in WHERE chave = 43"), "0");
        // Saving now writes the title as stored, not the values shown before.
        d.B_Grava->Press();
        EXPECT_EQ(valorSql("SELECT valor || '|' || observacao FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave),
                  "1500.00|Prorrogado");
    });
}

// The approval road of a stored manual title of a company that requires approval.
TEST_F(RegrasTitulo, TheApprovalButtonRefusesSettledAndPendingTitlesAndStoresOneReportPerTitle) {
    executaSql("UPDATE velmo_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1");
    std::string chave;
    novo([&](Detalhe& d) {
        preencheValido(d);
        chave = campo("SEQUENCIAL_TITULO_RECEBER").AsString().toStdString();
        d.B_Grava->Press();
    });
    // A null code reads as '-', which sets it apart from the codes N, P and A used below.
    const auto situacao = [&] {
        return valorSql("SELECT coalesce(situacao_aprovacao, '-') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave);
    };
    // Stands for a change made elsewhere: it writes the stored row directly, and the next clica
    // opens the title with it.
    const auto poe = [&](const std::string& set) {
        adminSql("UPDATE velmo_fin.titulo_receber SET " + set + " WHERE sequencial_titulo_receber = " + chave);
    };
    // Opens the title, answers the one dialog the approval button must raise, and then checks the
    // button's caption; a null legenda skips the caption. Each call is a fresh opening, so the
    // state it starts from comes from the table.
    const auto clica = [&](const char* tipo, const char* texto, int resposta, const char* legenda) {
        abre(std::stoll(chave), [&](Detalhe& d) {
            ASSERT_TRUE(d.b_aprovacao->isVisibleTo(&d));
            script.Expect(QString::fromLatin1(tipo), QString::fromUtf8(texto), resposta);
            d.b_aprovacao->Press();
            if (legenda) EXPECT_EQ(d.b_aprovacao->Caption(), QString::fromUtf8(legenda));
        });
    };
    // Gives the number of attachments, whether the name has the form TR, the title's key, eight
    // digits, six digits and .PDF, and whether the content starts with %PDF. One good report reads
    // 1|true|true; with no rows the coalesces give 0|false|false.
    const auto anexos = [&] {
        return valorSql("SELECT count(*) || '|' || coalesce(min(nome_relatorio) ~ '^TR" + chave + "_[0-9]{8}_[0-9]{6}\\.PDF$', false) || '|' ||"
                        " coalesce(bool_and(substr(relatorio_aprovacao, 1, 4) = '%PDF'::bytea), false) FROM velmo_fin.titulo_receber_anexo"
                        " WHERE sequencial_titulo_receber = " + chave);
    };
    // Settled, then awaiting approval: refused, nothing changes.
    poe("data_baixa = DATE '2026-12-10'");
    clica("MessageDlg", "Operação não permitida! O Título já foi baixado.", mrOk, nullptr);
    // The settlement date is cleared as well, otherwise the settled-title refusal would answer
    // again.
    poe("data_baixa = NULL, situacao_aprovacao = 'N'");
    clica("MessageDlg", "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde", mrOk, nullptr);
    EXPECT_EQ(situacao(), "N");
    // Pending: No leaves it; Yes sends it with its report.
    poe("situacao_aprovacao = 'P'");
    clica("MessageDlg", "Deseja Enviar para Aprovação o Título à Receber?", mrNo, "Enviar Aprovação");
    EXPECT_EQ(situacao(), "P");
    // Yes moves the code from P to N, and the button now offers the way back to edition.
    clica("MessageDlg", "Deseja Enviar para Aprovação o Título à Receber?", mrYes, "Retornar Edição");
    EXPECT_EQ(situacao(), "N");
    EXPECT_EQ(anexos(), "1|true|true");
    const std::string primeiro = valorSql("SELECT md5(relatorio_aprovacao) FROM velmo_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = " + chave);
    // Approved elsewhere: the question of an approved title, then back to edition.
    poe("situacao_aprovacao = 'A', usuario_aprovacao = 'GERENTE', data_aprovacao = DATE '2026-12-14'");
    clica("MessageDlg", "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?", mrYes, "Enviar Aprovação");
    EXPECT_EQ(valorSql("SELECT situacao_aprovacao || '|' || coalesce(usuario_aprovacao, '-') FROM velmo_fin.titulo_receber"
                       " WHERE sequencial_titulo_receber = " + chave),
              "P|-");
    // Sent again: still one stored report, the new one.
    adminSql("UPDATE velmo_fin.titulo_receber SET observacao = 'Segundo envio' WHERE sequencial_titulo_receber = " + chave);
    // The note was changed between the sends so that the second report differs from the first. The
    // count stays 1: the new report takes the old one's place.
    clica("MessageDlg", "Deseja Enviar para Aprovação o Título à Receber?", mrYes, nullptr);
    EXPECT_EQ(anexos(), "1|true|true");
    EXPECT_NE(valorSql("SELECT md5(relatorio_aprovacao) FROM velmo_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = " + chave), primeiro);
    // A report that cannot be stored leaves the code as it was.
    poe("situacao_aprovacao = 'P'");
    // The trigger makes the database refuse each insert or update of an attachment, so sending
    // fails after the clerk has said Yes.
    adminSql("CREATE FUNCTION velmo_fin.t_recusa_anexo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'anexo recusado'; END $$;"
             "CREATE TRIGGER t_recusa_anexo BEFORE INSERT OR UPDATE ON velmo_fin.titulo_receber_anexo"
             " FOR EACH ROW EXECUTE FUNCTION velmo_fin.t_recusa_anexo()");
    abre(std::stoll(chave), [&](Detalhe& d) {
        script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8("Deseja Enviar para Aprovação o Título à Receber?"), int(mrYes));
        script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8("Falha ao enviar o Título à Receber para Aprovação. Erro: "), int(mrOk));
        d.b_aprovacao->Press();
        EXPECT_EQ(d.b_aprovacao->Caption(), QString::fromUtf8("Enviar Aprovação"));
    });
    // The code is still P: the change to N does not survive a report that was not stored.
    EXPECT_EQ(situacao(), "P");
}

// "G&erar Parcelas" on a new title: the title is stored, then copied into the instalments.
TEST_F(RegrasTitulo, TheInstalmentsTakeTheNextNumbersAndDueDatesAndStopAtADuplicate) {
    // Due dates run in steps of 30 days from 12/01/2027: 11/02, 13/03 and 12/04. "Fixo" repeats
    // the source's date. The last part of the number is counted up, so 12345-1 gives 12345-2 and
    // 12345-3, and 77 without a separator gives 78. Meeting an existing 600-4 stops the series,
    // but 600-2 and 600-3 stay.
    const struct {
        const char* nome;
        const char* numero;
        const char* parcelas;
        int prazo;  // 0 "Fixo", 1 "Projeção Dias" of 30
        int resposta;
        const char* duplicado;  // a title of that number exists before the series
        const char* criados;    // number@due date@value, by number
        bool mostraUltimo;      // the list reopens on the last one created, else on the source
    } casos[] = {
        {"separador", "12345-1", "2", 1, mrYes, nullptr, "12345-2@11/02/2027@1000.00;12345-3@13/03/2027@1000.00", true},
        {"sem separador, fixo", "77", "1", 0, mrYes, nullptr, "78@12/01/2027@1000.00", true},
        {"três de trinta dias", "300-1", "3", 1, mrYes, nullptr, "300-2@11/02/2027@1000.00;300-3@13/03/2027@1000.00;300-4@12/04/2027@1000.00", true},
        {"não confirmado", "400-1", "3", 1, mrNo, nullptr, "", false},
        {"terceira duplicada", "600-1", "3", 1, mrYes, "600-4", "600-2@11/02/2027@1000.00;600-3@13/03/2027@1000.00", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string numero = c.numero;
        std::string chave;
        QVariant mostrado;
        novo([&](Detalhe& d) {
            preencheValido(d);
            ASSERT_TRUE(digita(d, d.DBEdit_Numero, QString::fromStdString(numero)));
            chave = campo("SEQUENCIAL_TITULO_RECEBER").AsString().toStdString();
            script.ExpectModal("F_GerarParcelasContasReceber", [&](Form& f) {
                auto& g = static_cast<receivables::TF_GerarParcelasContasReceber&>(f);
                EXPECT_EQ(g.Edit1->Text(), "1");
                EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 1);
                EXPECT_EQ(guardados(numero), "1");  // stored before the dialog
                // Copies the title just stored, changing its key to 97001 and its number. It can
                // be planted only now, because the source row was not in the table before
                // b_parcela was pressed.
                if (c.duplicado)
                    adminSql("INSERT INTO velmo_fin.titulo_receber SELECT (jsonb_populate_record(t, jsonb_build_object("
                             "'sequencial_titulo_receber', 97001, 'numero_titulo', '" + std::string(c.duplicado) + "'))).*"
                             " FROM velmo_fin.titulo_receber t WHERE sequencial_titulo_receber = " + chave);
                g.Edit1->TypeText(QString::fromLatin1(c.parcelas));
                if (c.prazo == 0) g.AdrockRadioGroup1->Choose(0);
                // Edit2 goes away under "Fixo"; under the projection the test leaves its default
                // alone, which gives the 30 days.
                EXPECT_EQ(g.Edit2->isVisibleTo(&g), c.prazo == 1);
                script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Confirma a criação das parcelas?"), c.resposta);
                if (c.resposta == mrYes)
                    script.Expect(QStringLiteral("MessageDlg"),
                                  c.duplicado ? QString::fromUtf8("Operação não permitida! Já existe um título a receber com este mesmo número")
                                              : QStringLiteral("Parcelas geradas com sucesso !"),
                                  int(mrOk));
                g.B_OK->Press();
                // A series stopped by a duplicate leaves 0 here, and the list then stays on the
                // source title instead of the last one created.
                if (c.duplicado) EXPECT_EQ(g.v_new_sequencial, 0);
                g.B_Sair->Press();
            });
            ASSERT_TRUE(d.b_parcela->Press());
            // Read after the dialog has closed, when the list has settled on the title it will
            // show.
            mostrado = campo("SEQUENCIAL_TITULO_RECEBER").Value();
            // The flag is 1 in each round, the one answered No included: it tells that the dialog
            // was opened, not that instalments exist.
            EXPECT_EQ(d.gerou_parcela, 1);
        });
        // Instalments get keys above the source's, which picks them out; 97001 is the planted
        // duplicate. The due date must equal the original due date and the settlement date be
        // null, so an instalment that breaks either would be missing from the text.
        EXPECT_EQ(valorSql("SELECT coalesce(string_agg(numero_titulo || '@' || to_char(data_vencimento, 'DD/MM/YYYY') || '@' || valor, ';'"
                           " ORDER BY numero_titulo), '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber > " + chave +
                           " AND sequencial_titulo_receber <> 97001"
                           " AND data_vencimento = data_vencimento_original AND data_baixa IS NULL"),
                  c.criados);
        if (c.mostraUltimo)
            EXPECT_EQ(mostrado.toString().toStdString(),
                      valorSql("SELECT max(sequencial_titulo_receber) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber <> 97001"));
        else
            EXPECT_EQ(mostrado.toString().toStdString(), chave);
        if (c.duplicado) adminSql("DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 97001");
    }
}

// A stored title without its original due date (rows written by other systems): no instalment,
// and the clerk is told why instead of the database's refusal.
TEST_F(RegrasTitulo, InstalmentsOfATitleWithoutAnOriginalDueDateAreRefusedWithAMessage) {
    std::string chave;
    novo([&](Detalhe& d) {
        preencheValido(d);
        ASSERT_TRUE(digita(d, d.DBEdit_Numero, QStringLiteral("SEMVENC-1")));
        // The missing date does not keep the dialog from opening; it is noticed after the clerk
        // has confirmed.
        digita(d, d.DBEdit_VencimentoOriginal, QString());
        chave = campo("SEQUENCIAL_TITULO_RECEBER").AsString().toStdString();
        script.ExpectModal("F_GerarParcelasContasReceber", [&](Form& f) {
            auto& g = static_cast<receivables::TF_GerarParcelasContasReceber&>(f);
            g.Edit1->TypeText(QStringLiteral("2"));
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Confirma a criação das parcelas?"), int(mrYes));
            script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8("O título não tem data de vencimento original"), int(mrOk));
            g.B_OK->Press();
            g.B_Sair->Press();
        });
        ASSERT_TRUE(d.b_parcela->Press());
    });
    // No row with a higher key: the refusal comes before the first instalment is written.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber > " + chave), "0");
}

TEST_F(RegrasTitulo, InstalmentsOfATitleWithoutValueAreRefusedBeforeAnythingIsStored) {
    novo([&](Detalhe& d) {
        preencheValido(d);
        ASSERT_TRUE(digita(d, d.DBEdit_Numero, QStringLiteral("SEMVALOR-1")));
        digita(d, d.DBEdit_Valor, QString());
        // The instalment dialog is not queued, as the value is checked before the title is stored
        // and before that dialog would open.
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Valor deve ser digitado !"), int(mrOk));
        ASSERT_TRUE(d.b_parcela->Press());
        EXPECT_EQ(d.gerou_parcela, 0);
    });
    EXPECT_EQ(guardados("SEMVALOR-1"), "0");
}
