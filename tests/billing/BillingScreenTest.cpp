// The billing screen on the demo data: opening, the clock check of the modal call, the timer,
// the company selector, the period combo and the billing-date control.
#include <QApplication>
#include <algorithm>
#include <QMouseEvent>
#include <QDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <set>
#include <sstream>

#include "fixtures/Aba.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Detalhe.h"
#include "billing/U_Faturamento_Impressao_Parametros.h"
#include "FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Demo.h"
#include "fixtures/TestDb.h"
#include "fixtures/Parametros.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

const char kMsgNaoDisponivel[] = "Tela não disponível nesta versão.";

}  // namespace

// The library taken over on this binary's database, with the demo data applied inside a
// transaction that every test rolls back (settings made with SET go with it).
class BillingScreen : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        hoje = hojeNoServidor();
    }
    void parametro(const char* coluna, int valor, int empresa = demo::Empresa) {
        db().exec(parametros::vendas(coluna, valor, empresa));
    }
    // Opens the screen modeless, as the host's modeless call does.
    TF_Faturamento& abre() {
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        return *F_Faturamento;
    }
    std::set<QString> estados(TF_Faturamento& f) {
        std::set<QString> out;
        auto& q = *f.Q_Romaneio;
        for (q.First(); !q.Eof(); q.Next()) out.insert(q.FieldByName("TIPO_ROMANEIO").AsString());
        return out;
    }
    void expectNaoDisponivel() { script.Expect("MessageDlg", QString::fromUtf8(kMsgNaoDisponivel), int(mrOk)); }

    QDate hoje;
};

TEST_F(BillingScreen, OpensOnTheDemoDataWithLoadsInAllFourStates) {
    auto& f = abre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Faturamento de Saída"));
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    QStringList abas;
    for (auto* p : f.pgcPrincipal->Pages()) abas << p->Caption();
    EXPECT_EQ(abas, (QStringList{" Expedição ", " Romaneio ", " Faturamento ", " MDFe ", "Consulta"}));
    EXPECT_FALSE(f.tbsExpedicao->TabVisible());
    EXPECT_FALSE(f.tbsRomaneio->TabVisible());
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsFaturamento);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.TMR_Painel->Enabled());
    EXPECT_EQ(f.vRamoAtividade, "FRIG");
    EXPECT_EQ(f.empresa, 1.0);
    EXPECT_EQ(f.forma_faturamento, "R");
    // Opened on "Hoje" with only the pending loads.
    EXPECT_EQ(f.DataInicial->Date(), hoje);
    EXPECT_EQ(f.DataFinal->Date(), hoje);
    EXPECT_EQ(estados(f), (std::set<QString>{"P"}));
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    EXPECT_EQ(estados(f), (std::set<QString>{"A", "P", "F", "I"}));
    // Money, weights and quantities show in their formats.
    EXPECT_TRUE(layout::NumbersFormatted(f));
    EXPECT_FALSE(f.b_frete->isVisible());
    EXPECT_FALSE(f.b_ordem_entrega->isVisible());
    EXPECT_FALSE(f.b_MultiCTe->isVisible());
    EXPECT_FALSE(f.b_Monitoramento->isVisible());

    // Every state has its font colour in the list.
    for (int r = 0; r < f.cxGrid1DBTableView1->ViewRowCount(); ++r) {
        QString tipo = f.cxGrid1DBTableView1->ViewText(r, "TIPO_ROMANEIO");
        QColor c = TF_Faturamento::CorTipoRomaneio(tipo);
        EXPECT_EQ(c.isValid(), tipo != "P") << tipo.toStdString();
    }
    EXPECT_EQ(TF_Faturamento::CorTipoRomaneio("A"), QColor(0x3E, 0x9E, 0xFF));
    EXPECT_EQ(TF_Faturamento::CorTipoRomaneio("F"), QColor(0, 0, 0x80));
    EXPECT_EQ(TF_Faturamento::CorTipoRomaneio("I"), QColor(0, 0x80, 0));

    f.setWindowState(Qt::WindowNoState);
    f.resize(1366, 700);
    QApplication::processEvents();
    QImage img = f.grab().toImage();
    QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshot_billing_screen.png"));
    EXPECT_TRUE(img.save(path));
}

TEST_F(BillingScreen, ModalCallChecksTheClocksModelessNever) {
    // Both clocks pinned: the server at X (plus an offset where given), the local one moved from X,
    // so the limit is met to the second however long the screen takes to build.
    const QDateTime x = db().scalar("SELECT velmo.sysdate()").toDateTime();
    db().exec(QStringLiteral("SET velmo.sysdate_fixed = '%1'").arg(x.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    struct Caso {
        const char* nome;
        const char* offset;   // added to the server's X
        qint64 local;         // seconds from X
        bool mostra;
    };
    const qint64 tresHoras = 3 * 3600;
    const std::vector<Caso> casos = {
        {"local 3 hours ahead", "0", tresHoras, true},
        {"local 3 hours behind", "0", -tresHoras, true},
        {"local 3 hours 1 minute ahead", "0", tresHoras + 60, false},
        {"local 3 hours 1 minute behind", "0", -tresHoras - 60, false},
        {"local 3 hours 1 second ahead", "0", tresHoras + 1, false},
        {"server 3 hours ahead", "3 hours", 0, true},
        {"server 3 hours 1 minute ahead", "3 hours 1 minute", 0, false},
        {"server 3 hours 1 minute behind", "-3 hours -1 minute", 0, false},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        db().exec(QStringLiteral("SET velmo.sysdate_offset = '%1'").arg(QLatin1String(c.offset)));
        rtl::SetNowFixed(x.addSecs(c.local));
        bool mostrou = false;
        if (c.mostra) {
            script.ExpectModal("F_Faturamento", [&](Form& f) {
                mostrou = true;
                EXPECT_TRUE(F_Faturamento.Assigned());
                static_cast<TF_Faturamento&>(f).B_Sair->Press();
            });
        } else {
            script.Expect("MessageDlg", QStringLiteral("Data/hora do servidor é muito diferente do computador local."), int(mrOk));
        }
        size_t antes = script.shown.size();
        velmo::executa_faturamento(1);
        ASSERT_EQ(script.shown.size(), antes + 1);
        EXPECT_EQ(script.shown.back().kind, c.mostra ? "ShowModal" : "MessageDlg");
        if (!c.mostra) {
            EXPECT_EQ(script.shown.back().icon, "warning");
            EXPECT_EQ(script.shown.back().buttons, QStringList{"OK"});
        }
        EXPECT_EQ(mostrou, c.mostra);
        EXPECT_FALSE(F_Faturamento.Assigned());
        rtl::ResetNow();
    }
    // Modeless: a day apart, and the screen opens without a word.
    db().exec("SET velmo.sysdate_offset = '0'");
    rtl::SetNowFixed(x.addDays(1));
    size_t antes = script.shown.size();
    velmo::executa_faturamento(0);
    EXPECT_EQ(script.shown.size(), antes);
    ASSERT_TRUE(F_Faturamento.Assigned());
    EXPECT_TRUE(F_Faturamento->isVisible());
}

TEST_F(BillingScreen, TimerFollowsTheAutomaticSearchParameter) {
    parametro("pesquisa_automatica_romaneio", 1, 1);
    parametro("pesquisa_automatica_romaneio", 1, 2);
    auto& f = abre();
    // On after show, and no search now.
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Q_Romaneio->Active());
    EXPECT_EQ(f.Timer1->Interval(), 60000);

    // A tick of a "FRIG" company searches; not while the panel notes are shown.
    ASSERT_TRUE(f.Timer1->Enabled());
    f.Timer1->Expira();
    EXPECT_TRUE(f.Q_Romaneio->Active());
    EXPECT_EQ(f.vTimerAtivo, 0);
    f.Q_Romaneio->Close();
    f.setExibindoNotasPaineis(1);
    ASSERT_TRUE(f.Timer1->Enabled());
    f.Timer1->Expira();
    EXPECT_FALSE(f.Q_Romaneio->Active());
    f.setExibindoNotasPaineis(0);

    // On the consultation tab a tick does not reload the note list; the user's search does.
    ASSERT_TRUE(testes::clicaAba(f.tbsConsulta));
    ASSERT_TRUE(f.Q_ConsultaNFe->Active());  // the tab's own search on opening
    f.Q_ConsultaNFe->Close();
    f.Timer1->Expira();
    EXPECT_FALSE(f.Q_ConsultaNFe->Active());
    f.B_Localiza->Press();
    EXPECT_TRUE(f.Q_ConsultaNFe->Active());
    ASSERT_TRUE(testes::clicaAba(f.tbsFaturamento));

    // An action that opens another screen: off while it runs, on again after (a billed load
    // ticked, so that the hand-off passes its checks).
    f.cbFaturados->SetChecked(true);
    f.B_Localiza->Press();
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
    f.Q_Romaneio->Edit();
    f.Q_Romaneio->FieldByName("SELECAO_EDOC").SetAsInteger(1);
    f.Q_Romaneio->Post();
    expectNaoDisponivel();
    f.b_eDoc->Press();
    EXPECT_TRUE(f.Timer1->Enabled());
    f.Q_Romaneio->Edit();
    f.Q_Romaneio->FieldByName("SELECAO_EDOC").SetAsInteger(0);
    f.Q_Romaneio->Post();
    // Ctrl+T reaches the hidden freight item.
    expectNaoDisponivel();
    f.PressKey(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(f.Timer1->Enabled());

    // The closing checks run before the timer goes off: refused there, it stays on.
    script.Expect("MessageDlg", QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."), int(mrOk));
    f.b_fechamento->Press();
    EXPECT_TRUE(f.Timer1->Enabled());
    // So do the checks of the orders of a load.
    script.Expect("MessageDlg", QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."), int(mrOk));
    f.b_Pedidos->Press();
    EXPECT_TRUE(f.Timer1->Enabled());

    // Company change: searches and switches it on; a company of another branch only refreshes
    // the billing date on a tick.
    ASSERT_TRUE(f.EscolheEmpresa(demo::EmpresaDistribuidora));
    EXPECT_TRUE(f.Q_Romaneio->Active());
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_EQ(f.vRamoAtividade, "OUTR");
    f.Q_Romaneio->Close();
    f.AdrockDateTimeEdit3->SetDate(QDate());
    ASSERT_TRUE(f.Timer1->Enabled());
    f.Timer1->Expira();
    EXPECT_FALSE(f.Q_Romaneio->Active());
    EXPECT_EQ(f.AdrockDateTimeEdit3->Date(), hoje);

    // Simplified expedition: off, on the expedition tab.
    parametro("expedicao_manual_simplificada", 1, 1);
    ASSERT_TRUE(f.EscolheEmpresa(demo::Empresa));
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);

    // Without the parameter the company change searches and leaves it off.
    parametro("expedicao_manual_simplificada", 0, 1);
    parametro("pesquisa_automatica_romaneio", 0, 1);
    f.Q_Romaneio->Close();
    ASSERT_TRUE(f.EscolheEmpresa(demo::Empresa));
    EXPECT_TRUE(f.Q_Romaneio->Active());
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(BillingScreen, NoteConsultationListsTheStatesOfTheTickedBoxes) {
    // Company 1 has five notes with an access key from yesterday and today; one cancelled, one denied.
    db().exec("UPDATE velmo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 1118");
    db().exec("UPDATE velmo_mat.nota_saida SET situacao = 'R' WHERE sequencial_nota_saida = 1121");
    auto& f = abre();
    f.dtInicialConsulta->SetDate(hoje.addDays(-1));
    f.dtFinalConsulta->SetDate(hoje);
    // A stale key 0 of another screen does not leak into the list.
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, QStringLiteral("G"));
    ASSERT_TRUE(testes::clicaAba(f.tbsConsulta));
    f.B_Localiza->Press();
    ASSERT_TRUE(f.Q_ConsultaNFe->Active());
    EXPECT_EQ(f.Q_ConsultaNFe->RecordCount(), 5);
    EXPECT_EQ(f.cxDBTConsulta->ViewRowCount(), 5);
    EXPECT_TRUE(layout::NumbersFormatted(f));

    struct Caso {
        bool autorizadas, canceladas, denegadas;
        int linhas;
    };
    const std::vector<Caso> casos = {
        {false, true, true, 2}, {true, false, true, 4}, {true, true, false, 4},
        {true, false, false, 3}, {false, false, true, 1}, {false, false, false, 0}, {true, true, true, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.autorizadas << c.canceladas << c.denegadas);
        // Each box searches again when it changes.
        f.cbAutorizadasConsulta->SetChecked(c.autorizadas);
        f.cbCanceladasConsulta->SetChecked(c.canceladas);
        f.cbDenegadasConsulta->SetChecked(c.denegadas);
        EXPECT_EQ(f.Q_ConsultaNFe->RecordCount(), c.linhas);
    }
    std::set<QString> situacoes;
    for (f.Q_ConsultaNFe->First(); !f.Q_ConsultaNFe->Eof(); f.Q_ConsultaNFe->Next())
        situacoes.insert(f.Q_ConsultaNFe->FieldByName("SITUACAO_NOTA").AsString());
    EXPECT_EQ(situacoes, (std::set<QString>{"I", "C", "R"}));
}

TEST_F(BillingScreen, AllCompaniesSearchesEveryCompanyUnderTheSessionsCompany) {
    auto& f = abre();
    auto& e = *f.Q_Empresa;
    ASSERT_TRUE(e.Locate("CODIGO_EMPRESA", 0));
    EXPECT_EQ(e.FieldByName("RAZAO_SOCIAL").AsString(), "<Todas>");
    EXPECT_EQ(f.combo_empresas->count(), 10);  // nine companies and <Todas>
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    ASSERT_TRUE(f.EscolheEmpresa(demo::TodasEmpresas));
    EXPECT_EQ(f.CodigoSelecionado(), 0);
    EXPECT_EQ(f.empresa, 1.0);               // the session's company
    EXPECT_EQ(f.vRamoAtividade, "FRIG");     // and its branch
    EXPECT_EQ(f.Q_Romaneio->ParamByName("CODIGO_EMPRESA").value().toLongLong(), 0);
    std::set<long long> empresas;
    for (f.Q_Romaneio->First(); !f.Q_Romaneio->Eof(); f.Q_Romaneio->Next())
        empresas.insert(f.Q_Romaneio->FieldByName("CODIGO_EMPRESA").AsInteger());
    EXPECT_EQ(empresas, (std::set<long long>{1, 2, 3}));
    ASSERT_TRUE(f.EscolheEmpresa(demo::EmpresaDistribuidora));
    EXPECT_EQ(f.empresa, 2.0);
    for (f.Q_Romaneio->First(); !f.Q_Romaneio->Eof(); f.Q_Romaneio->Next())
        EXPECT_EQ(f.Q_Romaneio->FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
}

TEST_F(BillingScreen, PeriodComboSetsTheDatesAndTheCustomPeriodWaitsForTheUser) {
    auto& f = abre();
    EXPECT_EQ(f.ComboPeriodo->Items(), (QStringList{"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês",
                                                    "Mês Passado", "Periodo Personalizado"}));
    // The periods of a Monday and of a Sunday, both in March of a leap year.
    struct Caso {
        QDate dia;
        int item;
        QDate ini, fim;
    };
    const QDate seg(2024, 3, 11), dom(2024, 3, 17);
    const std::vector<Caso> casos = {
        {seg, TF_Faturamento::Hoje, seg, seg},
        {seg, TF_Faturamento::Ontem, QDate(2024, 3, 10), QDate(2024, 3, 10)},
        {seg, TF_Faturamento::EstaSemana, seg, seg},
        {seg, TF_Faturamento::SemanaPassada, QDate(2024, 3, 4), QDate(2024, 3, 10)},
        {dom, TF_Faturamento::EstaSemana, seg, dom},
        {dom, TF_Faturamento::SemanaPassada, QDate(2024, 3, 4), QDate(2024, 3, 10)},
        {dom, TF_Faturamento::EsteMes, QDate(2024, 3, 1), dom},
        {dom, TF_Faturamento::MesPassado, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2024, 1, 5), TF_Faturamento::MesPassado, QDate(2023, 12, 1), QDate(2023, 12, 31)},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dia.toString(Qt::ISODate).toStdString() << " item " << c.item);
        QDate i, fi;
        ASSERT_TRUE(TF_Faturamento::DatasDoPeriodo(c.item, c.dia, i, fi));
        EXPECT_EQ(i, c.ini) << c.dia.toString().toStdString() << " " << c.item;
        EXPECT_EQ(fi, c.fim) << c.dia.toString().toStdString() << " " << c.item;
    }

    // A choice searches with the period of the server's date.
    ASSERT_TRUE(f.ComboPeriodo->Choose(TF_Faturamento::Ontem));
    EXPECT_EQ(f.DataInicial->Date(), hoje.addDays(-1));
    EXPECT_EQ(f.DataFinal->Date(), hoje.addDays(-1));
    EXPECT_EQ(f.Q_Romaneio->ParamByName("DATA_FINAL").value().toDateTime(), QDateTime(hoje.addDays(-1), QTime(23, 59, 59)));
    EXPECT_FALSE(f.pnData->isVisible());

    // The custom period shows the dates and does not search by itself.
    f.Q_Romaneio->Close();
    ASSERT_TRUE(f.ComboPeriodo->Choose(TF_Faturamento::PeriodoPersonalizado));
    EXPECT_TRUE(f.pnData->isVisible());
    EXPECT_FALSE(f.Q_Romaneio->Active());
    EXPECT_EQ(f.ActiveControl(), f.DataInicial);

    // F9 searches it; empty or reversed dates are refused and close the list.
    f.DataInicial->SetDate(hoje.addDays(-1));
    f.DataFinal->SetDate(hoje);
    f.PressKey(Qt::Key_F9);
    EXPECT_TRUE(f.Q_Romaneio->Active());
    f.DataFinal->SetDate(QDate());
    script.Expect("MessageDlg", QStringLiteral("Data Inicial e Data Final não podem ser nulas !"), int(mrOk));
    f.PressKey(Qt::Key_F9);
    EXPECT_FALSE(f.Q_Romaneio->Active());
    EXPECT_EQ(f.ActiveControl(), f.DataInicial);
    f.DataFinal->SetDate(hoje.addDays(-2));
    script.Expect("MessageDlg", QStringLiteral("Data inicial não pode ser maior que a final !"), int(mrOk));
    f.B_Localiza->Press();
    EXPECT_FALSE(f.Q_Romaneio->Active());
    EXPECT_EQ(script.shown.back().icon, "warning");
}

TEST_F(BillingScreen, DateControlLabelShowsTheSituationOfTheBillingDate) {
    parametro("ativar_controle_dt_faturamento", 1, 1);
    parametro("pesquisa_automatica_romaneio", 1, 1);  // the timer that ticks below
    db().exec("INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, "
              "data_faturamento, situacao) VALUES (9001, 1, :d1, 'P'), (9002, 1, :d2, 'F'), (9003, 1, :d3, 'A')",
              {{"d1", QDateTime(hoje.addDays(-3), QTime())}, {"d2", QDateTime(hoje.addDays(-2), QTime())},
               {"d3", QDateTime(hoje.addDays(-1), QTime())}});
    auto& f = abre();
    EXPECT_TRUE(f.pnl_DataFaturamento->isVisible());
    EXPECT_FALSE(f.pnl_dataFaturamentoOriginal->isVisible());
    EXPECT_EQ(f.pnlTopoPrincipalFaturamento->height(), 130);
    // The open date is the one proposed.
    EXPECT_EQ(f.AdrockDateTimeEdit3_new->Date(), hoje.addDays(-1));
    struct Caso {
        int dias;
        bool mostra;
        const char* texto;
        QColor cor;
        bool abrir, fechar;
    };
    const std::vector<Caso> casos = {
        {-1, true, "ABERTO", QColor(0, 0x80, 0), false, true},
        {-2, true, "FECHADO", QColor(0x80, 0x80, 0x80), true, false},
        {-3, false, "", {}, true, false},
        {0, false, "", {}, true, false},   // no row for today
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.dias);
        f.AdrockDateTimeEdit3_new->TypeText(hoje.addDays(c.dias).toString("dd/MM/yyyy"));
        EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->isVisible(), c.mostra);
        if (c.mostra) {
            EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->text(), QString::fromLatin1(c.texto));
            EXPECT_EQ(f.pnl_EtiquetaSituacaoFat->palette().color(QPalette::Window), c.cor);
        }
        EXPECT_EQ(f.btnAbrir->isEnabled(), c.abrir);
        EXPECT_EQ(f.btnFechar->isEnabled(), c.fechar);
    }
    // A tick refreshes the hidden plain field only; the user's date stays.
    f.AdrockDateTimeEdit3_new->TypeText(hoje.addDays(-2).toString("dd/MM/yyyy"));
    ASSERT_TRUE(f.Timer1->Enabled());
    f.Timer1->Expira();
    EXPECT_EQ(f.AdrockDateTimeEdit3->Date(), hoje.addDays(-1));
    EXPECT_EQ(f.AdrockDateTimeEdit3_new->Date(), hoje.addDays(-2));
}

TEST_F(BillingScreen, OrdersOfATickedLoadListItsChildLoadsAndGoBackToExpeditionOnlyWhenNotBilled) {
    auto& f = abre();
    ASSERT_TRUE(f.ComboPeriodo->Choose(TF_Faturamento::Ontem));
    auto& g = *f.cxGrid1DBTableView1;
    int linha = -1;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == 6) linha = r;
    ASSERT_GE(linha, 0);
    // Two ticked loads are refused; one opens its orders.
    f.MarcaRomaneios(1);
    script.Expect("MessageDlg", QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."), int(mrOk));
    f.b_Pedidos->Press();
    f.MarcaRomaneios(0);
    g.SetChecked(linha, "SELECAO_EDOC", true);
    EXPECT_EQ(f.ContaRomaneiosSelecionados(), 1);
    std::set<long long> romaneios;
    std::vector<long long> ordens;
    bool botaoVisivel = true;
    script.ExpectModal("F_Faturamento_Detalhe", [&](Form& tela) {
        auto& d = static_cast<billing::TF_Faturamento_Detalhe&>(tela);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhe do Romaneio"));
        for (d.Q_Pedido->First(); !d.Q_Pedido->Eof(); d.Q_Pedido->Next()) {
            romaneios.insert(d.Q_Pedido->FieldByName("SEQUENCIAL_ROMANEIO").AsInteger());
            ordens.push_back(d.Q_Pedido->FieldByName("ORDEM_CARREGAMENTO").AsInteger());
        }
        botaoVisivel = d.b_volta_expedicao->isVisibleTo(&d);
        d.B_Sair->Press();
    });
    f.b_Pedidos->Press();
    EXPECT_EQ(romaneios, (std::set<long long>{6, 7}));
    EXPECT_TRUE(std::is_sorted(ordens.begin(), ordens.end()));
    EXPECT_FALSE(botaoVisivel);   // billing by load
    EXPECT_FALSE(billing::F_Faturamento_Detalhe.Assigned());

    // Billing by order: a billed order is refused, an unshipped one leaves the button off.
    db().exec(parametros::sistema("forma_faturamento", "P"));
    db().exec("UPDATE velmo_ven.pedido SET situacao = 'F' WHERE sequencial_romaneio = 6");
    db().exec("UPDATE velmo_ven.pedido SET expedido = 0 WHERE sequencial_romaneio = 7");
    auto* d = Form::Create<billing::TF_Faturamento_Detalhe>(&f);
    d->Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").setAsInteger(6);
    d->Q_Pedido->Open();
    d->Show();
    EXPECT_TRUE(d->b_volta_expedicao->isVisibleTo(d));
    ASSERT_TRUE(d->Q_Pedido->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFilhoPendente));
    EXPECT_FALSE(d->b_volta_expedicao->isEnabled());
    ASSERT_TRUE(d->Q_Pedido->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioMestrePendente));
    EXPECT_TRUE(d->b_volta_expedicao->isEnabled());
    script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"), int(mrOk));
    d->b_volta_expedicao->Press();
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 6 AND expedido = 1").toInt(),
              db().scalar("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 6").toInt());
    d->Free();
}

TEST_F(BillingScreen, PrintParameterDialogChecksTheRangeAndTheSlipFields) {
    abre();
    auto* p = billing::F_Faturamento_Impressao_Parametros.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Impressão"));
    // Load range, slip numbers, bank, laser; the message, or none when accepted.
    struct Caso {
        const char *ini, *fim, *b1, *b2, *banco;
        bool laser;
        const char* msg;
    };
    const std::vector<Caso> casos = {
        {"0", "5", "1", "1", "0", false, "Romaneio inicial e/ou final deve ser maior que ZERO !"},
        {"7", "5", "1", "1", "0", false, "Romaneio inicial não pode ser maior que o final !"},
        {"1", "5", "", "", "0", false, "Digite o número do primeiro boleto!"},
        {"1", "5", "1.001", "1.010", "0", false, "Número do boleto não confere! Digite novamente!"},
        {"1", "5", "1.001", "1.001", "0", false, nullptr},   // dot-matrix, all banks
        {"1", "5", "", "", "0", true, "Na Impressão a Laser não é permitido o banco 0!"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.ini + std::string("..") + c.fim + " " + c.b1 + "/" + c.b2);
        int resultado = -1;
        script.ExpectModal("F_Faturamento_Impressao_Parametros", [&](Form& tela) {
            auto& d = static_cast<billing::TF_Faturamento_Impressao_Parametros&>(tela);
            d.rgTipoImpressao->Choose(c.laser ? 1 : 0);
            EXPECT_EQ(d.Metodo_Impressao, c.laser ? "L" : "M");
            EXPECT_EQ(d.boleto_1->isEnabled(), !c.laser);
            d.Romaneio_Inicial->setText(c.ini);
            d.Romaneio_Final->setText(c.fim);
            d.boleto_1->setText(c.b1);
            d.boleto_2->setText(c.b2);
            d.CurrencyEdit1->setText(c.banco);
            if (c.msg) script.Expect("MessageDlg", QString::fromUtf8(c.msg), int(mrOk));
            d.B_OK->Press();
            if (c.msg) {
                EXPECT_EQ(d.ModalResult(), mrNone);   // still open
                if (QString::fromUtf8(c.msg).startsWith("Número")) {
                    EXPECT_TRUE(d.boleto_1->text().isEmpty() && d.boleto_2->text().isEmpty());
                }
                d.B_Cancela->Press();
            }
        });
        resultado = p->ShowModal();
        EXPECT_EQ(resultado, c.msg ? int(mrCancel) : int(mrOk));
    }
    // Delivery orders: only the range; loads without generated or printed notes print nothing.
    auto& f = *F_Faturamento;
    f.b_ordem_entrega->setVisible(true);
    script.ExpectModal("F_Faturamento_Impressao_Parametros", [&](Form& tela) {
        auto& d = static_cast<billing::TF_Faturamento_Impressao_Parametros&>(tela);
        EXPECT_FALSE(d.boleto_1->isVisibleTo(&d));
        EXPECT_FALSE(d.rgTipoImpressao->isVisibleTo(&d));
        d.Romaneio_Inicial->setText("1");
        d.Romaneio_Final->setText("8");
        d.B_OK->Press();
    });
    script.Expect("MessageDlg", QStringLiteral("Não há ordens de entrega a serem impressas !"), int(mrOk));
    f.b_ordem_entrega->Press();
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave = 0").toInt(), 0);
}

TEST_F(BillingScreen, PrintParameterDialogSearchesTheBankAndAsksForTheBaseDateOfIndexedPrices) {
    db().exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (901, 'BANCO ALFA DO SUL'), (902, 'BANCO BETA NORTE')");
    db().exec("INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, codigo_indice) "
              "VALUES (1, '1', 1, 1), (2, '2', 1, 3)");
    // Load 1 sells in the national currency, load 4 by a table linked to another index.
    db().exec("UPDATE velmo_ven.pedido SET sequencial_tabela_preco = 1 WHERE sequencial_romaneio IN (1, 2)");
    db().exec("UPDATE velmo_ven.pedido SET sequencial_tabela_preco = 2 WHERE sequencial_pedido = 108");
    abre();
    auto* p = billing::F_Faturamento_Impressao_Parametros.get();
    ASSERT_NE(p, nullptr);
    script.ExpectModal("F_Faturamento_Impressao_Parametros", [&](Form& tela) {
        auto& d = static_cast<billing::TF_Faturamento_Impressao_Parametros&>(tela);
        // Base date: leaving the last load decides it.
        struct Caso {
            const char *ini, *fim;
            bool dataBase;
        };
        for (const Caso& c : {Caso{"1", "3", false}, Caso{"1", "4", true}, Caso{"4", "4", true}, Caso{"5", "8", false}}) {
            SCOPED_TRACE(std::string(c.ini) + ".." + c.fim);
            d.AdrockDateTimeEdit1->SetDate(QDate());
            d.Romaneio_Inicial->setText(c.ini);
            d.SetActiveControl(d.Romaneio_Final);
            d.Romaneio_Final->TypeText(c.fim);
            d.SetActiveControl(d.CurrencyEdit1);
            EXPECT_EQ(d.AdrockDateTimeEdit1->isEnabled(), c.dataBase);
            if (c.dataBase) EXPECT_EQ(d.AdrockDateTimeEdit1->Date(), hoje);
        }
        // Bank: F3 searches the names; the one row found is taken and its name shown.
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& pg = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            EXPECT_EQ(pg.ComboBox1->currentText(), "Nome");
            EXPECT_EQ(pg.ComboBox2->currentText(), "Contendo");
            EXPECT_EQ(pg.Query->RecordCount(), db().scalar("SELECT count(*) FROM velmo_fin.banco").toInt());
            pg.Word_Search->TypeText("beta");
            pg.B_Localiza->Press();
        });
        d.PressKey(Qt::Key_F3);
        EXPECT_EQ(d.CurrencyEdit1->text(), "902");
        EXPECT_EQ(d.Label5->text(), "BANCO BETA NORTE");
        // The button searches too; cancelling keeps the bank.
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) { static_cast<velmo::TF_PesquisaGlobal5&>(f).B_Cancela->Press(); });
        d.b_banco->Press();
        EXPECT_EQ(d.CurrencyEdit1->text(), "902");
        // An unknown bank is refused on leaving and the edit keeps the focus.
        d.CurrencyEdit1->TypeText("999");
        script.Expect("MessageDlg", QStringLiteral("Banco não encontrado. Por favor, verifique!"), int(mrOk));
        EXPECT_FALSE(d.SetActiveControl(d.Romaneio_Inicial));
        EXPECT_EQ(d.ActiveControl(), d.CurrencyEdit1);
        // Leaving the bank edit with 0 means all banks.
        d.CurrencyEdit1->TypeText("0");
        d.SetActiveControl(d.Romaneio_Inicial);
        EXPECT_EQ(d.Label5->text(), "<Todos>");
        d.B_Cancela->Press();
    });
    EXPECT_EQ(p->ShowModal(), int(mrCancel));
}

TEST_F(BillingScreen, LoadListSortsByDateThenLoadAndTheOtherTabsStartAsTheyShould) {
    parametro("ativar_controle_dt_faturamento", 1);
    db().exec(parametros::vendas("tipo_nome_cliente", "F", demo::Empresa));
    auto& f = abre();
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.ComboPeriodo->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
    f.DataInicial->SetDate(hoje.addDays(-1));
    f.DataFinal->SetDate(hoje);
    f.B_Localiza->Press();
    // The query lists a day's loads from the newest; the grid shows them from the oldest.
    auto& g = *f.cxGrid1DBTableView1;
    ASSERT_GT(g.ViewRowCount(), 2);
    std::vector<std::pair<QDate, long long>> vistas;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        vistas.emplace_back(g.ViewValue(r, "DATA_ROMANEIO").toDate(), g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong());
    EXPECT_TRUE(std::is_sorted(vistas.begin(), vistas.end()));
    EXPECT_LT(vistas.front().first, vistas.back().first);   // yesterday's loads and today's

    // The manifest tab starts with only the loads without a manifest.
    EXPECT_TRUE(f.cbSemMDFe->Checked());
    for (auto* c : {f.cbMDFeAbertos, f.cbMDFeEmitidos, f.cbMDFeDenegados, f.cbMDFeCancelados, f.cbMDFeEncerrados})
        EXPECT_FALSE(c->Checked()) << c->objectName().toStdString();

    // Every counter drills down from its panel and from its number, once per click.
    f.AdrockDateTimeEdit3_new->SetDate(QDate(2000, 1, 3));
    ASSERT_EQ(f.contadores.size(), 8u);
    auto clica = [](QWidget* w, QPoint onde) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(onde), QPointF(w->mapToGlobal(onde)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    for (auto& c : f.contadores) {
        SCOPED_TRACE(c.campo);
        for (QWidget* w : {static_cast<QWidget*>(c.painel), static_cast<QWidget*>(c.numero)}) {
            script.Expect("MessageDlg", QStringLiteral("Sem dados para exibir!"), int(mrOk));
            size_t antes = script.shown.size();
            clica(w, w == c.painel ? QPoint(1, 1) : w->rect().center());
            EXPECT_EQ(script.shown.size(), antes + 1);
        }
    }

    // The load-building tab: customer-name captions by the company's choice, editing off while no
    // order is in the load being built. The tab is there for a company on the simplified expedition.
    parametro("expedicao_manual_simplificada", 1);
    ASSERT_TRUE(f.EscolheEmpresa(demo::Empresa));
    ASSERT_TRUE(testes::clicaAba(f.tbsRomaneio));
    EXPECT_EQ(f.edtRomaneio->text(), "Novo");
    for (Grid* v : {f.viewPedidosExpedidos, f.viewRomaneio})
        EXPECT_EQ(v->Columns()[v->ColumnIndex("NOME_CLIENTE")].Caption, "Nome Fantasia") << v->objectName().toStdString();
    EXPECT_TRUE(f.Q_Pedido_RomaneioTMP->Active());
    EXPECT_TRUE(f.Q_RomaneiosNaoFaturados->Active());
    EXPECT_TRUE(f.Q_ModalidadePadrao->Active());
    EXPECT_FALSE(f.btnGravaRomaneio->isEnabled());
    EXPECT_TRUE(f.viewRomaneio->ReadOnly);
}

TEST_F(BillingScreen, TickHelpersWorkOnTheRowsTheGridShows) {
    parametro("validar_tipo_frete_romaneio", 1);
    auto& f = abre();
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.ComboPeriodo->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
    f.DataInicial->SetDate(hoje.addDays(-1));
    f.DataFinal->SetDate(hoje);
    f.B_Localiza->Press();
    f.comboPeriodoMDfe->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
    f.DataIniMDFe->SetDate(hoje.addDays(-1));
    f.DataFimMDFe->SetDate(hoje);
    f.cbMDFeEmitidos->SetChecked(true);
    ASSERT_TRUE(testes::clicaAba(f.tbsMDFe));
    f.B_Localiza->Press();
    f.dtInicialConsulta->SetDate(hoje.addDays(-1));
    f.dtFinalConsulta->SetDate(hoje);
    ASSERT_TRUE(testes::clicaAba(f.tbsConsulta));
    f.B_Localiza->Press();

    // Ticks per value of a column, read from the dataset with the filter off.
    auto marcados = [](platform::db::DataSet& ds, const char* marca, const char* coluna) {
        std::map<QString, std::pair<int, int>> out;   // value -> (ticked, rows)
        const bool filtrado = ds.Filtered();
        ds.SetFiltered(false);
        for (ds.First(); !ds.Eof(); ds.Next()) {
            auto& par = out[ds.FieldByName(coluna).AsString()];
            par.first += ds.FieldByName(marca).AsInteger() == 1;
            ++par.second;
        }
        ds.SetFiltered(filtrado);
        return out;
    };
    struct Lista {
        const char* nome;
        platform::db::DataSet* ds;
        const char* marca;
        const char* coluna;    // filtered on
        QString valor;         // the rows the filter lets through
        std::function<void(int)> marcaTodos;
        std::function<void()> inverte;
        std::function<int()> conta;
    };
    const std::vector<Lista> listas = {
        {"load list", f.Q_Romaneio, "SELECAO_EDOC", "TIPO_ROMANEIO", "P", [&](int v) { f.MarcaRomaneios(v); },
         [&] { f.InverteSelecaoRomaneios(); }, [&] { return f.ContaRomaneiosSelecionados(); }},
        {"manifests", f.Q_MDFe, "SELECAO", "SITUACAO_DESCRICAO", "", [&](int v) { f.MarcaMDFe(v); },
         [&] { f.InverteSelecaoMDFe(); }, [&] { return f.ContaMDFeSelecionados(); }},
    };
    for (const auto& l : listas) {
        SCOPED_TRACE(l.nome);
        auto& ds = *l.ds;
        ASSERT_TRUE(ds.Active());
        const QString coluna = QString::fromLatin1(l.coluna), valor = l.valor;
        ds.OnFilterRecord = [coluna, valor](platform::db::DataSet& d) { return d.FieldByName(coluna).AsString() == valor; };
        ds.SetFiltered(true);
        const int visiveis = ds.RecordCount();
        ASSERT_GT(visiveis, 0);
        ASSERT_GT(marcados(ds, l.marca, l.coluna).size(), 1u) << "the filter hides rows";

        l.marcaTodos(1);
        EXPECT_EQ(l.conta(), visiveis);
        for (auto& [v, par] : marcados(ds, l.marca, l.coluna))
            EXPECT_EQ(par.first, v == valor ? par.second : 0) << v.toStdString();

        // Invert posts every visible row, ticked or not.
        auto grid = l.ds == f.Q_Romaneio ? f.cxGrid1DBTableView1 : f.grdMDFeDBTableView1;
        grid->SetChecked(0, l.marca, false);
        EXPECT_EQ(l.conta(), visiveis - 1);
        int posts = 0;
        auto antes = ds.AfterPost;
        ds.AfterPost = [&](platform::db::DataSet& d) { ++posts; if (antes) antes(d); };
        l.inverte();
        ds.AfterPost = antes;
        EXPECT_EQ(posts, visiveis);
        EXPECT_EQ(l.conta(), 1);
        l.marcaTodos(0);
        EXPECT_EQ(l.conta(), 0);
        ds.SetFiltered(false);
        ds.OnFilterRecord = nullptr;
    }

    // The note consultation ticks its grid cells; nothing is written back.
    const int notas = f.cxDBTConsulta->ViewRowCount();
    ASSERT_GT(notas, 1);
    f.MarcaNotasConsulta(1);
    EXPECT_EQ(f.ContaNotasConsultaSelecionadas(), notas);
    f.cxDBTConsulta->SetChecked(0, "cxConsulta", false);
    f.InverteSelecaoNotasConsulta();
    EXPECT_EQ(f.ContaNotasConsultaSelecionadas(), 1);
    EXPECT_EQ(f.cxDBTConsulta->ViewText(0, "cxConsulta"), "1");
    f.MarcaNotasConsulta(0);
    EXPECT_EQ(f.ContaNotasConsultaSelecionadas(), 0);

    // Plate masks by state.
    for (auto [uf, mascara] : std::vector<std::pair<QString, QString>>{
             {"PR", "lll 9a99"}, {"TO", "lll 9a99"}, {"DF", "lll 9a99"}, {"", "lll9a99"}, {"EX", "lll9a99"}, {"pr", "lll9a99"}}) {
        QString m;
        TF_Faturamento::MascaraPlaca(uf, m);
        EXPECT_EQ(m, mascara) << uf.toStdString();
    }

    // A load without orders mixes no modalities: it passes with the check on, without a word.
    size_t antes = script.shown.size();
    EXPECT_TRUE(f.ValidaModalidadeFreteRomaneio(987654));
    EXPECT_EQ(script.shown.size(), antes);
}

TEST_F(BillingScreen, TheListLeavesThePanelsDrillDownAtTheNextSearchAndTheTimerSearchesAgain) {
    parametro("pesquisa_automatica_romaneio", 1, 1);
    auto& f = abre();
    // The drill-down's own sequence: mode on, search, mode on again.
    f.setExibindoNotasPaineis(1);
    f.B_Localiza->Click();
    f.setExibindoNotasPaineis(1);
    f.Q_Romaneio->Close();
    ASSERT_TRUE(f.Timer1->Enabled());
    f.Timer1->Expira();
    EXPECT_FALSE(f.Q_Romaneio->Active());  // the drilled-down list stays

    // The user's next search of the list ends that mode; the ticks search again.
    f.B_Localiza->Press();
    EXPECT_EQ(f.exibindoNotasPaineis(), 0);
    f.Q_Romaneio->Close();
    ASSERT_TRUE(f.Timer1->Enabled());
    f.Timer1->Expira();
    EXPECT_TRUE(f.Q_Romaneio->Active());
}
