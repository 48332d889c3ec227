// The pre-printed slip routines: each layout's page against its golden dump, the numbering and
// marking after the job was printed, the remark block, the page settings left on the printer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "BoletoPreImpressoFixture.h"
#include "fixtures/Gabarito.h"
#include "frame/U_Impressao.h"
#include "host/HostCore.h"
#include "platform/db/Sql.h"
#include "slips/U_ImpressaoBoleto.h"

using boletoteste::BoletoPreImpresso;
using platform::print::DotMatrixPrinter;
using platform::print::LinhasPorPolegada;

namespace {

using Rotina = void (*)(slips::CampoConsultaBoleto*, slips::CampoImpressoraBoleto*);

// One row feeds three routes to the same routine: called directly, run by its export name through
// the print table, and looked up as a symbol of the built library. nome also picks the golden
// file, so bradesco is checked against boleto/bradesco.dump.
struct LayoutTeste {
    const char* nome;
    const char* exportacao;
    Rotina rotina;
};
const LayoutTeste kLayouts[] = {
    {"banco_do_brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", &slips::ImprimeBoletosNotaSaidaBancoDoBrasil},
    {"bradesco", "ex_imprime_boletos_nota_saida_bradesco", &slips::ImprimeBoletosNotaSaidaBradesco},
    {"credinosp", "ex_imprime_boletos_nota_saida_credinosp", &slips::ImprimeBoletosNotaSaidaCredinosp},
    {"real", "ex_imprime_boletos_nota_saida_real", &slips::ImprimeBoletosNotaSaidaReal},
    {"weskal", "ex_impressao_boleto_weskal", &slips::ImpressaoBoletoWeskal},
};

// The component as the calling screens design it: 24 x 82, 6 lpi, 12 cpi, no preview.
std::unique_ptr<DotMatrixPrinter> impressoraDaTela() {
    auto p = std::make_unique<DotMatrixPrinter>();
    p->TamanhoQteLinhas = 24;
    p->TamanhoQteColunas = 82;
    p->TamanhoQteLPP = LinhasPorPolegada::Seis;
    p->FonteTamanhoPadrao = platform::print::TamanhoFonte::S12cpp;
    p->MostrarProgresso = false;
    return p;
}


// The call that printed this text on the only page, as "line:first-last column".
std::string ondeFicou(const DotMatrixPrinter& p, const QString& texto) {
    // Takes the first call whose text matches exactly and needs at least one page. Columns are
    // inclusive: 1.234,56 has 8 characters, so from column 73 it ends at 73 + 8 - 1 = 80.
    for (const auto& c : p.Paginas().at(0).chamadas)
        if (c.texto == texto)
            return std::to_string(c.linha) + ":" + std::to_string(c.coluna) + "-" + std::to_string(c.coluna + c.texto.size() - 1);
    return "ausente";
}

}  // namespace

class ImpressaoBoleto : public BoletoPreImpresso {
protected:
    // Runs the routine on the titles with the set-up confirmed.
    void imprime(Rotina rotina, std::initializer_list<long long> titulos, DotMatrixPrinter& p, long long primeiro = 1000) {
        auto q = consulta(titulos, primeiro);
        // The routines take the address of the caller's pointers, so both pointers are kept in
        // locals for the length of the call.
        platform::db::Query* campoConsulta = q.get();
        DotMatrixPrinter* campoImpressora = &p;
        // The set-up dialog runs inside the routine, so its answer has to be scripted before the
        // call; Done() afterwards proves it was asked for.
        confirmaSetup();
        rotina(&campoConsulta, &campoImpressora);
        EXPECT_TRUE(script.Done());
    }
};

TEST_F(ImpressaoBoleto, EachLayoutPrintsItsGoldenPageAndMarksTheTitle) {
    for (const LayoutTeste& l : kLayouts) {
        SCOPED_TRACE(l.nome);
        // Clearing the number and situation before each layout makes sure that the 1000I read
        // below was written by this one.
        executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL, situacao = NULL");
        auto p = impressoraDaTela();
        imprime(l.rotina, {4721}, *p);
        gabarito::Confere(QStringLiteral("boleto/") + QString::fromLatin1(l.nome) + QStringLiteral(".dump"), p->Dump().toUtf8());
        // The comparison takes just the tail, as many bytes as this component produced, so output
        // of layouts printed earlier in the loop does not count.
        EXPECT_EQ(p->EscP(), impresso().right(p->EscP().size()));
        // Reading over a second connection shows that the marking was committed. The text joins
        // the first number, 1000, with situation I.
        EXPECT_EQ(deOutraConexao("SELECT numero_titulo_banco || situacao FROM velmo_fin.titulo_receber "
                                 "WHERE sequencial_titulo_receber = 4721"),
                  "1000I");
    }
}

TEST_F(ImpressaoBoleto, PositionsAndSettingsTheFormsRelyOn) {
    auto p = impressoraDaTela();
    imprime(&slips::ImprimeBoletosNotaSaidaBancoDoBrasil, {4721}, *p);
    EXPECT_EQ(ondeFicou(*p, "1.234,56"), "6:73-80");
    EXPECT_EQ(ondeFicou(*p, "1.000"), "8:2-6");

    // Credinosp: 32 lines at 8 lpi, the remarks joined on their line; a later Banco do Brasil
    // print on the same component keeps the 8 lpi.
    imprime(&slips::ImprimeBoletosNotaSaidaCredinosp, {4721}, *p);
    EXPECT_EQ(p->TamanhoQteLinhas, 32);
    EXPECT_EQ(p->TamanhoQteLPP, LinhasPorPolegada::Oito);
    EXPECT_EQ(ondeFicou(*p, "Nota Fiscal: 123/456"), "15:1-20");
    // The order of the prints on one component matters: Banco do Brasil puts its own 24 lines back
    // but does not touch the density Credinosp set. The dump shows page 1 of 1 after three prints,
    // so it describes the latest job alone.
    imprime(&slips::ImprimeBoletosNotaSaidaBancoDoBrasil, {4721}, *p);
    EXPECT_EQ(p->TamanhoQteLinhas, 24);
    EXPECT_EQ(p->TamanhoQteLPP, LinhasPorPolegada::Oito);
    EXPECT_TRUE(p->Dump().startsWith("== pagina 1/1: 24 linhas x 82 colunas, 8 lpp, S12cpp"));
}

TEST_F(ImpressaoBoleto, TheBradescoFeeLineOnlyWhenTheMinimumIsAboveTheAmount) {
    const struct {
        const char* minimo;
        bool linha;
    } casos[] = {{"1234.57", true}, {"1234.56", false}, {"1000", false}, {"NULL", false}};
    // The title's amount is 1.234,56: a minimum one cent above brings the fee line, an equal one
    // does not. The text goes into the statement as it is, so NULL sets a real null, which counts
    // as no minimum.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.minimo);
        executaSql(std::string("UPDATE velmo_fin.especie_cobranca SET valor_minimo = ") + c.minimo);
        auto p = impressoraDaTela();
        imprime(&slips::ImprimeBoletosNotaSaidaBradesco, {4721}, *p);
        EXPECT_EQ(ondeFicou(*p, "Taxa Adicional: 3,50"), c.linha ? "13:1-20" : "ausente");
    }
}

TEST_F(ImpressaoBoleto, TheRemarkBlockSplitsAt55And111AndNeedsTheCooperative) {
    // Three letters make the cuts visible. With the 13 characters of the label, the first line
    // takes 42 As; the second takes 18 As, 60 Bs and 33 Cs. That is 111 characters, so 111 is the
    // length of the second line and not the position where it ends, which is 166.
    const QString longa = QString(60, QLatin1Char('A')) + QString(60, QLatin1Char('B')) + QString(67, QLatin1Char('C'));
    executaSql("DELETE FROM velmo_fin.titulo_receber_observacao;"
               "INSERT INTO velmo_fin.titulo_receber_observacao (sequencial_titulo_receber, observacao, observacao2) "
               "VALUES (4721, 'nota', '" + longa.toStdString() + "')");
    const QString texto = QStringLiteral("Nota Fiscal: ") + longa;  // 200 characters
    ASSERT_EQ(texto.size(), 200);
    for (Rotina r : {&slips::ImprimeBoletosNotaSaidaCredinosp, &slips::ImprimeBoletosNotaSaidaReal}) {
        auto p = impressoraDaTela();
        imprime(r, {4721}, *p);
        const int linha = r == &slips::ImprimeBoletosNotaSaidaReal ? 12 : 15;
        EXPECT_EQ(ondeFicou(*p, texto.left(55)), std::to_string(linha) + ":1-55");
        EXPECT_EQ(ondeFicou(*p, texto.mid(55, 111)), std::to_string(linha + 1) + ":1-111");
    }
    // Without a cooperative (empty or 0) no remark is read.
    for (const char* cooperativa : {"NULL", "0"}) {
        SCOPED_TRACE(cooperativa);
        executaSql(std::string("UPDATE velmo.config_velmo SET codigo_cooperativa = ") + cooperativa);
        // The earlier prints read the remark table, so the log is emptied before this one. The
        // search below is case-sensitive and has to follow the spelling of the routine's own
        // statement.
        db->log().clear();
        auto p = impressoraDaTela();
        imprime(&slips::ImprimeBoletosNotaSaidaCredinosp, {4721}, *p);
        for (const QString& s : db->log().statements()) EXPECT_FALSE(s.contains("Titulo_Receber_Observacao")) << s.toStdString();
        EXPECT_EQ(ondeFicou(*p, texto.left(55)), "ausente");
    }
}

TEST_F(ImpressaoBoleto, ThreeSlipsAreNumberedFromTheFirstNumberInQueryOrder) {
    auto p = impressoraDaTela();
    // The titles go in backwards to show that the numbers follow the query's order and not the
    // list's; 4722 was not passed and keeps neither number nor situation.
    imprime(&slips::ImprimeBoletosNotaSaidaBancoDoBrasil, {4724, 4723, 4721}, *p);
    EXPECT_EQ(p->Paginas().size(), 3u);
    // By title number: 4721 "5001-1", 4723 "5001-2", 4724 "P900-1".
    EXPECT_EQ(titulos(), "4721=1000:I 4722=-:- 4723=1001:I 4724=1002:I");
    // A due date with its time prints with it.
    EXPECT_NE(p->Dump().indexOf("\"01/12/2026 10:30:00\""), -1);
}

TEST_F(ImpressaoBoleto, AnEmptyQueryStillAsksTheSetupAndClosesAnEmptyJob) {
    auto p = impressoraDaTela();
    // imprime() fails when the set-up was not asked for, so the call itself proves the dialog
    // appears even without rows.
    imprime(&slips::ImprimeBoletosNotaSaidaBradesco, {}, *p);
    EXPECT_TRUE(p->Paginas().empty());
    EXPECT_FALSE(p->Aberto());
    EXPECT_TRUE(impresso().isEmpty());
    EXPECT_EQ(titulos(), "4721=-:- 4722=-:- 4723=-:- 4724=-:-");
}

TEST_F(ImpressaoBoleto, ACancelledSetupPrintsNothingAndLeavesEveryTitleAsItWas) {
    // Title 4723 starts with a number and situation of its own, so a cancel that cleared marks
    // would show up as well as one that wrote them.
    executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = '77', situacao = 'G' WHERE sequencial_titulo_receber = 4723");
    const std::string antes = titulos();
    auto q = consulta({4721, 4723, 4724});
    platform::db::Query* campoConsulta = q.get();
    auto p = impressoraDaTela();
    DotMatrixPrinter* campoImpressora = p.get();
    cancelaSetup();
    slips::ImprimeBoletosNotaSaidaCredinosp(&campoConsulta, &campoImpressora);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(p->Aberto());
    EXPECT_TRUE(impresso().isEmpty());
    EXPECT_TRUE(p->DumpTrabalhos().startsWith("== trabalho 1 (cancelado)"));
    EXPECT_EQ(titulos(), antes);
}

TEST_F(ImpressaoBoleto, TheExportsRunByNameThroughTheTable) {
    for (const LayoutTeste& l : kLayouts) {
        SCOPED_TRACE(l.nome);
        executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL, situacao = NULL");
        auto q = consulta({4721}, 5000);
        platform::db::Query* campoConsulta = q.get();
        auto p = impressoraDaTela();
        DotMatrixPrinter* campoImpressora = p.get();
        confirmaSetup();
        velmo::ExecutaImpressao(velmo::TipoDocumento::Boleto, QString::fromLatin1(l.exportacao), &campoConsulta,
                                &campoImpressora);
        EXPECT_EQ(p->Paginas().size(), 1u);
        EXPECT_EQ(deOutraConexao("SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 4721"),
                  "5000");
    }
    // An unknown name has to be refused before the routine's arguments are used, which is why null
    // pointers will do here.
    platform::db::Query* nada = nullptr;
    DotMatrixPrinter* nenhuma = nullptr;
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::Boleto, QStringLiteral("ex_imprime_boletos_nota_saida_itau"),
                                         &nada, &nenhuma),
                 velmo::ErroCarregandoDll);
}

namespace {

// Confirms the library's own set-up dialog when it shows (its dialogs are not the tests').
void confirmaSetupDaBiblioteca() {
    // Must be started before the exported routine, which blocks inside its dialog; the dialog's
    // event loop is what lets the timer fire. Each round looks for a visible set-up window and
    // arms another 50 ms when it finds none. After the click it returns without arming again.
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("SetupImpressora") && w->isVisible())
                if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("B_OK"))) {
                    ok->click();
                    return;
                }
        confirmaSetupDaBiblioteca();
    });
}

}  // namespace

TEST_F(ImpressaoBoleto, TheLibraryExportsEachRoutineUnderItsName) {
    host::writeSession(conn, 1, 4701);
    host::Library lib(VELMO_LIBRARY_PATH);
    lib.DBSync(conn);
    for (const LayoutTeste& l : kLayouts) {
        SCOPED_TRACE(l.nome);
        executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL, situacao = NULL");
        // The symbol comes as a bare address, so the cast has to match the signature of the
        // exports. The null check comes before the call because a missing export gives null, as
        // the last lookup shows.
        auto exportada = reinterpret_cast<velmo::ExportFormaC>(lib.symbol(l.exportacao));
        ASSERT_TRUE(exportada);
        auto q = consulta({4721, 4723}, 800);
        platform::db::Query* campoConsulta = q.get();
        auto p = impressoraDaTela();
        DotMatrixPrinter* campoImpressora = p.get();
        confirmaSetupDaBiblioteca();
        exportada(&campoConsulta, &campoImpressora);
        EXPECT_EQ(p->Paginas().size(), 2u);
        EXPECT_EQ(titulos(), "4721=800:I 4722=-:- 4723=801:I 4724=-:-");
    }
    EXPECT_EQ(lib.symbol("ex_imprime_boletos_nota_saida_itau"), nullptr);
    lib.LibExit();
}
