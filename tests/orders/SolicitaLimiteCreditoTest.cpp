// The credit-limit requests on a clone of the demo data (the screens commit what they save):
// the order's request for its customer, the list's period and customer filter, the state
// colours, the approved request that can no longer change, the delete of pending requests only,
// and the company's control and the user's right, without which the list closes itself.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Telas.h"
#include "orders/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using orders::TF_Solicita_Alteracao_Limite_Credito;
using orders::TF_Solicita_Alteracao_Limite_Credito_Detalhe;

namespace {

// Name under which the script waits for the request dialog, shared by the tests that open it.
const char kDetalhe[] = "F_Solicita_Alteracao_Limite_Credito_Detalhe";

// Fixture for the request list and its dialog. solicitacao inserts requests with a known time and
// state, abreLista shows the list and keeps it in lista for TearDown, and linha reads a request
// back, so that the tests can check the table as well as the screen.
class SolicitaLimiteCredito : public billingtest::BibliotecaClonada {
public:
    // Empties the requests, so that row counts and queries without a WHERE see just what the test
    // adds. The control and the right are switched on because the list would otherwise close
    // itself. Customers 1 and 2 lose their cgc_matriz and so have no chain head.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        orders::RegistraSolicitaLimiteCredito();
        // Only this test's requests, and the right for the session's user.
        executaSql("DELETE FROM velmo_fin.limite_solicitacao;"
                   "DELETE FROM velmo_ven.permissao_analise_credito;"
                   "INSERT INTO velmo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) "
                   "  VALUES (1, upper(session_user), 1);"
                   "UPDATE velmo_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 1;"
                   "UPDATE velmo_fin.cliente SET cgc_matriz = NULL WHERE codigo_cliente IN (1, 2);");
    }
    void TearDown() override {
        // The list goes before the base fixture is torn down, while what it was opened on still
        // exists. lista must be null or a live form here, so a test that frees the list itself has
        // to reset the pointer.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // A request of customer `cliente` at that many hours after the start of today (negative:
    // before), in state `situacao`.
    void solicitacao(int id, int cliente, int horas, const char* situacao, const char* origem = "MA") {
        // Hours count from midnight on the database clock: -1 is 23:00 yesterday and 25 is 01:00
        // tomorrow. State A gets an approved value of 900 and an approver, the others NULL. The
        // state is wrapped in std::string because == on two char pointers would compare addresses.
        executaSql("INSERT INTO velmo_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, "
                   "  valor_solicitado, situacao, motivo, origem, valor_aprovado, usuario_aprovacao) VALUES (" +
                   std::to_string(id) + ", " + std::to_string(cliente) + ", date_trunc('day', velmo.sysdate()) + interval '" +
                   std::to_string(horas) + " hours', 'OUTRO', 1000, '" + situacao + "', 'Motivo " + std::to_string(id) + "', '" +
                   origem + "', " + (std::string(situacao) == "A" ? "900, 'ANALISTA'" : "NULL, NULL") + ")");
    }
    TF_Solicita_Alteracao_Limite_Credito& abreLista() {
        // lista is set before Show, so TearDown can free the form even when it closes itself while
        // opening. The returned reference is good until lista is freed.
        lista = Form::Create<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
        lista->Show();
        return *lista;
    }
    // `colunas` is pasted in as SQL, so it may be an expression. count(*), for example, gives 0
    // for a deleted request, where a plain column would find no row.
    std::string linha(int id, const char* colunas) {
        return valorSql(std::string("SELECT ") + colunas + " FROM velmo_fin.limite_solicitacao WHERE id_limite_solicitacao = " +
                        std::to_string(id));
    }
    TF_Solicita_Alteracao_Limite_Credito* lista = nullptr;
};

}  // namespace

TEST_F(SolicitaLimiteCredito, TheOrdersRequestHasItsCustomerFixedAndIsStoredPendingFromTheOrder) {
    // Read before the request is made, so that the stored id can be shown to lie above the
    // sequence's earlier value.
    const std::string antes = valorSql("SELECT last_value FROM velmo_fin.sq_limite_solicitacao");
    // The script is told first, because the dialog is modal and these checks run inside the Open
    // call below.
    script.ExpectModal(kDetalhe, [](Form& f) {
        auto& d = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Solicitação de Limite de Crédito"));
        EXPECT_EQ(d.DBE_Codigo->text(), QStringLiteral("1"));
        EXPECT_FALSE(d.DBE_Codigo->isEnabled());
        EXPECT_FALSE(d.B_ProcuraCliente->isEnabled());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_EQ(d.DBT_RazaoSocial->text(), QStringLiteral("Supermercado Bom Preço Ltda"));
        EXPECT_EQ(d.DBT_CNPJ->text(), QStringLiteral("34.567.812/0001-35"));
        EXPECT_EQ(d.LBL_CNPJ->text(), QStringLiteral("CNPJ "));
        EXPECT_EQ(d.DBT_Situacao->text(), QStringLiteral("Pendente"));
        EXPECT_EQ(FontColorOf(d.DBT_Situacao), QColor(Qt::red));
        EXPECT_EQ(d.DBT_Origem->text(), QStringLiteral("Pedido Desktop"));
        // A customer without a chain head: the customer column only, no tolerance.
        EXPECT_TRUE(d.Painel.saldoC->isVisible());
        EXPECT_FALSE(d.Painel.saldoR->isVisible());
        EXPECT_EQ(d.Painel.toleranciaC->text(), QStringLiteral("0,00"));
        d.SetActiveControl(d.DBE_LimiteSolicitado);
        // Typed with Brazilian separators, 150.000,00 has to reach the table as 150000.00.
        d.DBE_LimiteSolicitado->TypeText(QStringLiteral("150.000,00"));
        d.SetActiveControl(d.DBM_Motivo);
        d.DBM_Motivo->SetText(QStringLiteral("Safra de fim de ano"));
        d.B_Grava->Press();
    });
    EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kSolicitaLimiteCredito), nullptr,
                                     velmo::telas::SolicitaLimiteCredito{1, QStringLiteral("PD")}));
    // The checks on the dialog sit in a callback. If the dialog did not open they would not run,
    // and this line is what would fail.
    EXPECT_TRUE(script.Done());
    // No WHERE is needed, since SetUp emptied the table and this request is its one row. The time
    // is compared with the database clock and may be up to a minute off, and the three conditions
    // come out as true in the joined text.
    EXPECT_EQ(valorSql("SELECT codigo_cliente || '/' || situacao || '/' || origem || '/' || valor_solicitado || '/' || motivo || '/' || "
                       "  (usuario = upper(session_user)) || '/' || (abs(extract(epoch FROM data - velmo.sysdate())) < 60) || '/' || "
                       "  (id_limite_solicitacao > " + antes + ") FROM velmo_fin.limite_solicitacao"),
              "1/P/PD/150000.00/Safra de fim de ano/true/true/true");
    EXPECT_FALSE(orders::F_Solicita_Alteracao_Limite_Credito.Assigned()) << "the hidden list goes with the request";
}

TEST_F(SolicitaLimiteCredito, TheListShowsThePeriodsRequestsWithTheWholeFinalDayInBands) {
    solicitacao(9601, 1, -1, "P");       // yesterday: outside
    solicitacao(9602, 1, 1, "P", "PD");  // today
    solicitacao(9603, 2, 23, "A");       // late today
    solicitacao(9604, 2, 25, "P");       // tomorrow 01:00: outside
    auto& l = abreLista();
    auto* g = l.gridManutencaoCredito;
    ASSERT_EQ(g->Bands().size(), 2u);
    EXPECT_EQ(g->Bands()[0].Caption, QStringLiteral("Solicitação"));
    EXPECT_EQ(g->Bands()[1].Caption, QStringLiteral("Aprovação"));
    // 9602 at 01:00 and 9603 at 23:00 are both of today. A final date taken as midnight would lose
    // them, and one without an upper limit would let in 9604. It is an ASSERT because the checks
    // below read rows 0 and 1.
    ASSERT_EQ(g->ViewRowCount(), 2);
    EXPECT_EQ(g->ViewText(0, "ID_LIMITE_SOLICITACAO"), QStringLiteral("9602"));
    EXPECT_EQ(g->ViewText(0, "ORIGEM_SOLICITACAO"), QStringLiteral("Pedido Desktop"));
    EXPECT_EQ(g->ViewText(0, "gridValorSolicitado"), QStringLiteral("1.000,00"));
    EXPECT_EQ(g->ViewText(1, "INFO_SITUACAO"), QStringLiteral("Aprovada"));
    EXPECT_EQ(g->ViewText(1, "gridValorAprovado"), QStringLiteral("900,00"));
    EXPECT_EQ(l.lblCliente->text(), QStringLiteral("< Todos >"));
    // Pending in red, the selected row white on dark blue.
    EXPECT_EQ(g->CellStyle(0, 0, false).Text, QColor(Qt::red));
    // Row 1 is approved and has no text colour of its own, so the white it gets below comes from
    // being selected.
    EXPECT_FALSE(g->CellStyle(1, 0, false).Text.has_value());
    EXPECT_EQ(g->CellStyle(1, 0, true).Text, QColor(Qt::white));
    EXPECT_EQ(g->CellStyle(1, 0, true).Background, QColor(0x0A, 0x24, 0x6A));

    // One customer; yesterday too.
    l.edtDataInicial->SetDate(l.edtDataInicial->Date().addDays(-1));
    l.SetActiveControl(l.edtCliente);
    l.edtCliente->TypeText(QStringLiteral("1"));
    l.B_Localiza->Press();
    EXPECT_EQ(l.lblCliente->text(), QStringLiteral("Supermercado Bom Preço Ltda"));
    // Again two rows, but not the same two: the earlier start lets in 9601, and customer 1 shuts
    // out 9603. The count alone would not show the change, so the id of the first row is checked
    // as well.
    EXPECT_EQ(g->ViewRowCount(), 2);
    EXPECT_EQ(g->ViewText(0, "ID_LIMITE_SOLICITACAO"), QStringLiteral("9601"));

    script.Expect("MessageDlg", QStringLiteral("Cliente não Cadastrado no Sistema!"), int(mrOk));
    l.SetActiveControl(l.edtCliente);
    l.edtCliente->TypeText(QStringLiteral("999"));
    // Leaving the field is what looks the code up. An unknown one is reported and the field
    // emptied, so the code does not stay behind as a filter.
    l.edtClienteExit(l.edtCliente);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(l.edtCliente->text(), QString());
}

// Opens two requests one after the other from the same list, an approved and a pending one, to
// show that the disabled state of the first does not carry over to the second.
TEST_F(SolicitaLimiteCredito, AnApprovedRequestShowsItsValuesButCannotBeSaved) {
    solicitacao(9611, 1, 1, "A");
    auto& l = abreLista();
    script.ExpectModal(kDetalhe, [](Form& f) {
        auto& d = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f);
        EXPECT_EQ(d.DBE_LimiteSolicitado->text(), QStringLiteral("1.000,00"));
        EXPECT_EQ(d.DBM_Motivo->Text(), QStringLiteral("Motivo 9611"));
        EXPECT_EQ(d.DBT_Situacao->text(), QStringLiteral("Aprovada"));
        EXPECT_EQ(FontColorOf(d.DBT_Situacao), QColor(Qt::darkBlue));
        EXPECT_EQ(d.DBT_AprovadoPor->text(), QStringLiteral("ANALISTA"));
        // The list's type is spelled out because the pointers are of different widget classes,
        // from which a plain braced list could not deduce one. The object name in the message
        // tells which control was left enabled.
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBE_Codigo, d.B_ProcuraCliente, d.DBE_LimiteSolicitado, d.DBM_Motivo, d.B_Grava})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        d.B_Sair->Press();
    });
    l.B_Altera->Press();
    EXPECT_TRUE(script.Done());

    // The next request opened is editable again.
    solicitacao(9612, 1, 2, "P");
    // 9612 was inserted behind the list's back, so the search has to run again before Locate can
    // find it.
    l.B_Localiza->Press();
    ASSERT_TRUE(l.MainTable->Locate("ID_LIMITE_SOLICITACAO", 9612));
    script.ExpectModal(kDetalhe, [](Form& f) {
        auto& d = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f);
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_TRUE(d.DBE_LimiteSolicitado->isEnabled());
        // The customer stays fixed on an existing request, even while its value can still be
        // changed.
        EXPECT_FALSE(d.DBE_Codigo->isEnabled());
        d.SetActiveControl(d.DBE_LimiteSolicitado);
        d.DBE_LimiteSolicitado->TypeText(QStringLiteral("2.500,50"));
        d.B_Grava->Press();
    });
    l.B_Altera->Press();
    EXPECT_TRUE(script.Done());
    // The new value is stored, while state and origin keep what solicitacao gave them: changing a
    // pending request leaves it pending.
    EXPECT_EQ(linha(9612, "valor_solicitado || '/' || situacao || '/' || origem"), "2500.50/P/MA");
}

TEST_F(SolicitaLimiteCredito, OnlyPendingRequestsAreDeleted) {
    struct Caso {
        const char* situacao;
        bool excluida;
    };
    const Caso casos[] = {{"P", true}, {"E", false}, {"A", false}, {"C", false}};
    int id = 9620;
    // The ids run from 9621 to 9624 in the order of the cases. The second loop starts again from
    // 9620, so both loops pair the same id with the same state.
    for (const Caso& c : casos) solicitacao(++id, 1, 1, c.situacao);
    auto& l = abreLista();
    id = 9620;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        ASSERT_TRUE(l.MainTable->Locate("ID_LIMITE_SOLICITACAO", ++id));
        // A pending request leads to the question, answered with yes here; the other states get
        // the refusal and no question. Done below confirms that the expected message came up.
        if (c.excluida)
            script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        else
            script.Expect("MessageDlg", QStringLiteral("Somente solicitações pendentes podem ser excluídas!"), int(mrOk));
        l.B_Exclui->Press();
        EXPECT_TRUE(script.Done());
        // The table is asked after every press, so a refusal that deleted the row all the same
        // would be caught.
        EXPECT_EQ(linha(id, "count(*)"), c.excluida ? "0" : "1");
    }
    // One of the four requests is gone, and the grid shows this without a new search.
    EXPECT_EQ(l.gridManutencaoCredito->ViewRowCount(), 3);
}

TEST_F(SolicitaLimiteCredito, WithoutTheCompanysControlOrTheUsersRightTheListClosesItself) {
    const QString semControle = QStringLiteral("Só é permitido utilizar esse programa se o Parâmetro de Vendas");
    const QString semDireito = QStringLiteral("Usuário concectado não possui permissão para Solicitar Crédito!");
    struct Caso {
        const char* nome;
        const char* prepara;
        QString mensagem;
    };
    // A user without a permission row gets the same message as a company without the control. The
    // message about the right appears when the row exists with solicitar_credito at 0. The last
    // case changes nothing and shows that the list stays open.
    const Caso casos[] = {
        {"control off", "UPDATE velmo_ven.parametros SET ativar_controle_anali_credito = 0 WHERE codigo_empresa = 1", semControle},
        {"no permission row", "DELETE FROM velmo_ven.permissao_analise_credito", semControle},
        {"right not given", "UPDATE velmo_ven.permissao_analise_credito SET solicitar_credito = 0", semDireito},
        {"right given", "", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts control and right back before each case, so that the cases don't build on each
        // other. The insert covers the row deleted by the second case, and the ON CONFLICT part
        // covers a row that is still there, such as the one the third case sets to 0.
        executaSql("UPDATE velmo_ven.parametros SET ativar_controle_anali_credito = 1 WHERE codigo_empresa = 1;"
                   "INSERT INTO velmo_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) "
                   "  VALUES (1, upper(session_user), 1) ON CONFLICT (codigo_empresa, usuario) DO UPDATE SET solicitar_credito = 1");
        if (*c.prepara) executaSql(c.prepara);
        if (!c.mensagem.isEmpty()) script.Expect("MessageBox", c.mensagem, IDOK);
        auto& l = abreLista();
        EXPECT_TRUE(script.Done());
        // Pending messages are processed before visibility is read, so that a close still waiting
        // in the queue takes effect first.
        Application::ProcessMessages();
        EXPECT_EQ(l.isVisible(), c.mensagem.isEmpty());
        // Every case needs a list opened afresh, since the checks run on opening. The pointer is
        // cleared after Free so that TearDown does not free the last list a second time.
        lista->Free();
        lista = nullptr;
    }
}
