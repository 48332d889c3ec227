// The print actions of the invoiced-notes screen on the demo's billed load: the notes handed to
// the invoice routine by channel, the first form number with its proposals and checks, the NF-e
// hand-off, the value check against the titles, the routine that is missing or aborts, the
// duplicates and the delivery order.
#include <gtest/gtest.h>


#include "billing/FaturamentoTeste.h"
#include "fixtures/Numero.h"
#include "fixtures/Parametros.h"
#include "frame/U_Impressao.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "invoicing/NotasDaCargaFaturada.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "invoicing/U_Receituarios.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/print/DotMatrixDialogs.h"
#include <QFile>
#include "platform/rtl/Abort.h"
#include "platform/ui/Application.h"
#include "platform/db/Sql.h"

using namespace platform::ui;
using invoicing::F_Nota_Faturada;

namespace {

// On the billed load, category 9870 (series "1", species "NF"): 98701 of company 1 (FRIG) with
// a title of its 100, 98702 of company 2 (OUTR), 98703 cancelled and 98704 denied, and
// 98705 of company 1 whose category asks for the document without fiscal validity.
const char kImpFixture[] =
    "INSERT INTO velmo_fis.pais (id_pais, nome, codigo_pais) VALUES (9870, 'Brasil', 55);"
    "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie, gera_doc_sem_validade_fiscal)"
    " VALUES (9870, 'Venda', '1', 'NF', 0), (9871, 'Venda sem valor', '1', 'NF', 1);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
    " sequencial_categoria_pedido)"
    " SELECT 98700 + k, 98700 + k, CASE WHEN k IN (2, 4) THEN 2 ELSE 1 END,"
    "  (SELECT min(codigo_cliente) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9), 9, 9870"
    "  FROM generate_series(1, 5) k;"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,"
    " codigo_cliente, especie, serie, situacao, origem, valor_total, sequencial_categoria_pedido)"
    " SELECT 98700 + k, 98700 + k, p.codigo_empresa, p.sequencial_pedido, 9, p.codigo_cliente, 'NF', '1',"
    "  (ARRAY['G', 'G', 'C', 'R', 'G'])[k], 'A', 100, CASE k WHEN 5 THEN 9871 ELSE 9870 END"
    "  FROM generate_series(1, 5) k JOIN velmo_ven.pedido p ON p.sequencial_pedido = 98700 + k;"
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, valor)"
    " VALUES (98701, '98701-1', 1, 100);"
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
    " VALUES (98701, 98701, 98701);"
    "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida, cancelar_pedido)"
    " VALUES (9870, upper(session_user), 'Faturista', 1, 1);"
    "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 500), (2, 700)"
    " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = excluded.sequencia_nota;"
    "UPDATE velmo_ven.parametros SET especie = 'NF', serie = '1', tipo_emissor = 3, imprime_danfe_conferencia = 0;";

// What a routine saw of its print context when it was called.
struct Chamada {
    // The count tells a routine that ran from one that did not, and how often it ran.
    int vezes = 0;
    QString clausula_in, chave0, chave1, chave2;
    qint64 numero_nota_inicial = 0;
    // Starts as true so that a false seen afterwards must come from the screen's own flag, copied
    // when the routine was called.
    bool verificou = true;
};
// Globals, because the print routines are plain functions that take one pointer and have no way to
// reach the fixture. SetUp empties both, and a test that loops over cases empties gNota again for
// each case, otherwise the counts would add up.
Chamada gNota, gDuplicata;

// Joins the numbers stored under one key of the clausula_in table, sorted, so the expected lists
// do not depend on the order in which notes were ticked: ticking 98702 before 98701 still reads
// "98701,98702". A key without rows makes string_agg return NULL, which becomes an empty QString.
QString chaves(int chave) {
    return platform::db::Sql(QStringLiteral("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero)"
                                            " FROM velmo.clausula_in WHERE chave = :c"))
        .Bind("c", chave)
        .Value()
        .toString();
}
// The routine receives the address of the global form holder, not of the form itself, hence the
// cast to GlobalForm followed by get(). Everything is copied during the call, because the table
// and the screen's fields can change once the routine has returned, and the tests assert only
// later.
void registra(Chamada& c, void* variavel) {
    auto* tela = static_cast<GlobalForm<invoicing::TF_Nota_Faturada>*>(variavel)->get();
    ++c.vezes;
    c.clausula_in = tela->clausula_in;
    c.chave0 = chaves(0);
    c.chave1 = chaves(1);
    c.chave2 = chaves(2);
    c.numero_nota_inicial = tela->numero_nota_inicial;
    c.verificou = tela->VerificouCondEspeciais;
}
void rotinaNota(void* v) { registra(gNota, v); }
void rotinaDuplicata(void* v) { registra(gDuplicata, v); }
// Stands for a routine that gives up half way. The call is counted before Abort, since nothing
// after Abort runs and the test needs proof that the routine was reached.
void rotinaQueDesiste(void*) {
    ++gNota.vezes;
    rtl::Abort();
}

// The names here are the values the system parameters must hold for the screen to find a routine.
// Each function is stored under a neutral pointer type, and the argument form tells the caller
// which signature to cast it back to, so entry and function must agree. The document type matters
// as well: a note routine named in the duplicate parameter is refused.
const velmo::RotinaImpressao kRotinas41[] = {
    {"ex_impressao_nota_saida_imp41", velmo::FormaArgumentos::A, reinterpret_cast<void (*)()>(&rotinaNota),
     velmo::TipoDocumento::NotaSaida},
    {"ex_impressao_nota_saida_desiste41", velmo::FormaArgumentos::A, reinterpret_cast<void (*)()>(&rotinaQueDesiste),
     velmo::TipoDocumento::NotaSaida},
    {"ex_impressao_duplicata_imp41", velmo::FormaArgumentos::A, reinterpret_cast<void (*)()>(&rotinaDuplicata),
     velmo::TipoDocumento::Duplicata},
};

// One fixture body over two database fixtures, chosen through Base. Because Base is a template
// parameter, its members are reached with this->; without it the names would not be looked up in
// Base.
template <class Base>
class ImpressaoNotasEm : public Base {
protected:
    // The order counts. Notes, parameters and routines are in place before the screen is shown,
    // and the modes are set after it, because showing the screen reads them from the company and
    // would overwrite what modo wrote.
    void SetUp() override {
        Base::SetUp();
        this->executaSql(kImpFixture);
        this->executaSql(parametros::sistema("imprime_nota_saida", "ex_impressao_nota_saida_imp41"));
        this->executaSql(parametros::sistema("imprime_duplicata", "ex_impressao_duplicata_imp41"));
        velmo::RegistraRotinasImpressao(kRotinas41, std::size(kRotinas41));
        gNota = {};
        gDuplicata = {};
        invoicing::RegistraNotaFaturada();
        notasteste::MostraNotasDaCargaFaturada();
        // The tests dereference F_Nota_Faturada without checking it. A fatal failure in SetUp
        // makes GoogleTest skip the test body, so a screen that did not open ends here and not in
        // a crash.
        ASSERT_TRUE(F_Nota_Faturada.Assigned());
        // The company's modes, as the screen read them at its show.
        modo(0, 0, 0);
    }
    // Writes the modes straight into the screen, without touching the database, so they hold until
    // the screen is shown again. As the cases below show, controla above 0 asks for the first form
    // number, 0 leaves numbering to the routine and below 0 prints nothing. With nfe at 1,
    // ambiente 1 sends notes to the emitter alone and ambiente 2 to the emitter and the routine.
    void modo(double controla, int nfe, int ambiente) {
        F_Nota_Faturada->controla_formulario = controla;
        F_Nota_Faturada->utiliza_nfe = nfe;
        F_Nota_Faturada->tipo_ambiente = ambiente;
    }
    void seleciona(const std::vector<long long>& notas) { notasteste::SelecionaNotas(notas); }
    // The number dialog answered: checks the proposal, types the number, presses a button.
    void numero(double proposta, double digitado, bool ok = true) {
        // Captures by value, because the handler runs when the dialog opens, long after this
        // method has returned and its parameters are gone. The number is typed even when the
        // dialog is to be cancelled, since the screen still looks at it then.
        this->script.ExpectModal("F_Numero_Nota", [=](Form& f) {
            auto& d = static_cast<invoicing::TF_Numero_Nota&>(f);
            EXPECT_EQ(d.Caption(), QStringLiteral("Formulário Inicial"));
            EXPECT_EQ(d.CurrencyEdit1->Value(), proposta);
            testes::digitaNumero(d, d.CurrencyEdit1, digitado);
            EXPECT_TRUE((ok ? d.B_OK : d.B_Cancela)->Press());
        });
    }
    // Clicks "&Nota Fiscal" as the user does: a refusal ends the action quietly.
    void imprime() {
        // Key 1 is where the screen leaves the notes for the NF-e emitter. It is emptied before
        // each click so that chaves(1) afterwards shows this click's notes and not those of the
        // previous case.
        velmo::LimpaClausulaIn(1);
        Dispatch(F_Nota_Faturada->b_imprime_nota, [] { F_Nota_Faturada->b_imprime_nota->Click(); });
    }
    // For the other buttons. It goes through Dispatch like imprime, so an action that stops itself
    // does not escape into the test, but it leaves key 1 as it is.
    void clica(SpeedButton* b) { Dispatch(b, [b] { b->Click(); }); }
    // For queries that yield one number: std::stod throws on empty text, so a query that returns
    // NULL or no row breaks the test instead of counting as zero.
    double sql(const std::string& s) { return std::stod(this->valorSql(s)); }
    // Counts the rows the grid shows, not those in the table, which is what lets a test tell
    // whether the list was read again.
    int linhasNaGrade() { return F_Nota_Faturada->DBGrid1->ViewRowCount(); }
};

// Work that commits (a saving screen) runs on a clone of its own.
using ImpressaoNotas = ImpressaoNotasEm<billingtest::BibliotecaFaturamento>;
using ImpressaoNotasGravadas = ImpressaoNotasEm<billingtest::BibliotecaClonada>;

}  // namespace

// Notes of company 1 travel in key 0 of the clausula_in table, and notes of other companies in the
// screen's clausula_in text. The mixed case ticks four notes: 98701 goes to key 0, 98702 to the
// text, and 98703 (situation C) and 98704 (R) to neither. The routine is called once for the whole
// selection, not once per channel.
TEST_F(ImpressaoNotas, EachNoteGoesToTheChannelOfItsCompanyAndCancelledOrDeniedOnesAreSkipped) {
    const struct {
        const char* caso;
        std::vector<long long> notas;
        const char* chave0;
        const char* clausula;
    } casos[] = {
        {"mixed", {98701, 98702, 98703, 98704}, "98701", "98702"},
        {"only FRIG", {98701, 98705, 98703}, "98701,98705", ""},
        {"no FRIG", {98702, 98704}, "", "98702"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gNota = {};
        seleciona(c.notas);
        imprime();
        ASSERT_EQ(gNota.vezes, 1);
        EXPECT_EQ(gNota.chave0, QString::fromLatin1(c.chave0));
        EXPECT_EQ(gNota.clausula_in, QString::fromLatin1(c.clausula));
        EXPECT_TRUE(script.Done());
    }
}

// The check looks at the row the cursor is on, not merely at whether something is ticked. In the
// second half 98702 is ticked but the cursor is moved to 98701, and the same refusal appears as
// with nothing ticked.
TEST_F(ImpressaoNotas, WithoutTheCurrentRowTickedNothingIsPrinted) {
    seleciona({});
    script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), int(mrOk));
    imprime();
    seleciona({98702});
    ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 98701));
    script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), int(mrOk));
    imprime();
    EXPECT_EQ(gNota.vezes, 0);
}

// Covers who chooses the first number, which question follows and who gets the notes. A number
// that differs from the proposal has to be confirmed, except in production, where 4242 passes
// without a question. After the confirmation, company 1 is also checked against its existing
// notes, so 98705 is refused there, while company 2 may use 98701.
TEST_F(ImpressaoNotas, TheFirstFormNumberByModeAndBranch) {
    // The fixture alone gives company 1 notes up to 98705 in this series and species, so the
    // proposal is at least 98706. It is computed from the table because the demo data could hold
    // higher numbers.
    const double proximaNFe = sql("SELECT max(nota_saida) + 1 FROM velmo_mat.nota_saida WHERE codigo_empresa = 1"
                                  " AND especie = 'NF' AND serie = '1'");
    const double proximaSerie = proximaNFe;  // the same series and species, read from the note table
    // Follows from the sequence of 500 that the fixture stores for company 1. The cases that use
    // it print 98702 of company 2, whose own sequence is 700, and they still expect 501.
    const double proximoFormulario = 501;
    const QString existente = QStringLiteral(" Já existe uma Nota impressa com este mesmo número!");
    // Bit flags, so one case can expect both receivers: Emissor | Rotina is 3, and each bit is
    // tested separately in the loop. Combining them gives an int, which is why the roda field is
    // not of the enum type.
    enum Roda { Nada = 0, Rotina = 1, Emissor = 2 };
    const struct {
        const char* caso;
        double controla;
        int nfe, ambiente;
        long long nota;         // the current (and only) ticked note
        double proposta;        // -1: no dialog
        double digitado;
        bool ok;
        QString pergunta;       // the confirmation asked, or ""
        int resposta;
        QString mensagem;       // the refusal that follows, or ""
        // A combination of Roda flags. Nada means that neither the routine nor the emitter
        // received the note.
        int roda;
    } casos[] = {
        {"form, no NF-e, FRIG, the proposal", 1, 0, 0, 98701, proximaSerie, proximaSerie, true, {}, 0, {}, Rotina},
        {"form, no NF-e, FRIG, another number", 1, 0, 0, 98701, proximaSerie, 99001, true,
         QStringLiteral("A última Nota de Saída impressa foi a %1\nConfirma a Impressão da Nota de número: 99001?").arg(proximaSerie),
         mrYes, {}, Rotina},
        {"form, no NF-e, FRIG, another number declined", 1, 0, 0, 98701, proximaSerie, 99001, true,
         QStringLiteral("A última Nota de Saída impressa foi a %1\nConfirma a Impressão da Nota de número: 99001?").arg(proximaSerie),
         mrNo, {}, Nada},
        {"form, no NF-e, FRIG, a number in use", 1, 0, 0, 98701, proximaSerie, 98705, true,
         QStringLiteral("A última Nota de Saída impressa foi a %1\nConfirma a Impressão da Nota de número: 98705?").arg(proximaSerie),
         mrYes, existente, Nada},
        {"form, no NF-e, other branch, a number in use is not checked", 1, 0, 0, 98702, proximoFormulario, 98701, true,
         QStringLiteral("A última Nota de Saída impressa foi a 501\nConfirma a Impressão da Nota de número: 98701?"), mrYes, {},
         Rotina},
        {"form, production", 1, 1, 1, 98701, proximaNFe, 4242, true, {}, 0, {}, Emissor},
        {"form, homologation", 1, 1, 2, 98701, proximaSerie, proximaSerie, true, {}, 0, {}, Emissor | Rotina},
        {"form, homologation, other branch", 1, 1, 2, 98702, proximoFormulario, proximoFormulario, true, {}, 0, {}, Emissor | Rotina},
        {"form, cancelled dialog checks but prints nothing", 1, 0, 0, 98701, proximaSerie, 98705, false,
         QStringLiteral("A última Nota de Saída impressa foi a %1\nConfirma a Impressão da Nota de número: 98705?").arg(proximaSerie),
         mrYes, existente, Nada},
        {"form, cancelled dialog with the proposal", 1, 0, 0, 98701, proximaSerie, proximaSerie, false, {}, 0, {}, Nada},
        {"routine numbers, no NF-e", 0, 0, 0, 98701, -1, 0, true, {}, 0, {}, Rotina},
        {"routine numbers, production", 0, 1, 1, 98701, -1, 0, true, {}, 0, {}, Emissor},
        {"routine numbers, homologation", 0, 1, 2, 98702, -1, 0, true, {}, 0, {}, Emissor | Rotina},
        {"negative: nothing printed", -1, 0, 0, 98701, -1, 0, true, {}, 0, {}, Nada},
        {"negative, homologation: nothing printed", -1, 1, 2, 98701, -1, 0, true, {}, 0, {}, Nada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gNota = {};
        modo(c.controla, c.nfe, c.ambiente);
        seleciona({c.nota});
        // The expectations are queued in the order the screen raises them: number dialog,
        // confirmation, refusal. A negative proposal means that no dialog may appear, so nothing
        // is queued for it.
        if (c.proposta >= 0) numero(c.proposta, c.digitado, c.ok);
        if (!c.pergunta.isEmpty()) script.Expect("MessageDlg", c.pergunta, c.resposta);
        if (!c.mensagem.isEmpty()) script.Expect("MessageDlg", c.mensagem, int(mrOk));
        imprime();
        EXPECT_TRUE(script.Done());
        // Both receivers are checked in every case, the unexpected one too. In production, for
        // example, the routine must have been called 0 times while key 1 holds the note.
        EXPECT_EQ(gNota.vezes, (c.roda & Rotina) ? 1 : 0);
        EXPECT_EQ(chaves(1), (c.roda & Emissor) ? QString::number(c.nota) : QString());
        // The starting number has a meaning here only if the dialog supplied it; with controla at
        // 0 the routine numbers the notes itself, so the field is not compared.
        if ((c.roda & Rotina) && c.controla > 0) EXPECT_EQ(gNota.numero_nota_inicial, c.digitado);
    }
}

TEST_F(ImpressaoNotas, ATextThatIsNoNumberIsRefused) {
    modo(1, 0, 0);
    seleciona({98701});
    // v_aux carries the dialog's answer back to the screen. It is set beforehand because closing
    // the dialog by its frame does not write it, and a number left there by an earlier dialog
    // would be accepted as the answer.
    F_Nota_Faturada->v_aux = QStringLiteral("");
    // Closed by its frame: the text stays what it was.
    script.ExpectModal("F_Numero_Nota", [](Form& f) { f.Close(); });
    script.Expect("MessageDlg", QStringLiteral("Número Inválido!"), int(mrOk));
    imprime();
    // The last dialog shown is a warning, unlike the failure to run a routine, which is shown as
    // an error.
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("warning"));
    EXPECT_EQ(gNota.vezes, 0);
}

// Order 98701 is worth 100 and its title is lowered to 90. Depending on a sales parameter the user
// may go on or can only leave, and the routine runs only after an explicit yes.
TEST_F(ImpressaoNotas, ANoteWhoseTitlesDoNotAddUpAsksOrStops) {
    executaSql("UPDATE velmo_fis.empresa SET id_pais = 9870 WHERE codigo_empresa = 1");
    executaSql("UPDATE velmo_fin.titulo_receber SET valor = 90 WHERE sequencial_titulo_receber = 98701");
    // Shown again after the two updates, so that the screen works with company 1 linked to the
    // country of the fixture. Showing it reloads the modes from the company, so modo has to
    // follow.
    F_Nota_Faturada->Show();
    modo(0, 0, 0);
    const struct {
        const char* caso;
        int travar;
        const char* botao;
        bool imprime;
    } casos[] = {{"not locked, no", 0, "&Não", false}, {"not locked, yes", 0, "&Sim", true}, {"locked", 1, "&Sair", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        gNota = {};
        // The parameter is changed in the database, but the open query still holds the old row. It
        // must be closed and opened again before the screen can see the new value.
        executaSql(parametros::vendas("travar_fat_valor_divergente", c.travar, 1));
        F_Nota_Faturada->Q_Parametros->Close();
        F_Nota_Faturada->Q_Parametros->Open();
        seleciona({98702, 98701});
        // The cursor stands on 98702 while the divergent note is 98701, which shows that the whole
        // selection is checked and not just the current row.
        ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 98702));
        // Capturing the case by reference is fine here, because the dialog opens inside imprime()
        // below, within the same pass of the loop.
        script.ExpectModal("F_Faturamento_Mensagem", [&c](Form& f) {
            auto& m = static_cast<invoicing::TF_Faturamento_Mensagem&>(f);
            EXPECT_EQ(m.Label1->Caption(), QStringLiteral("O Valor do Pedido 98701 (R$ 100,00) não confere "));
            EXPECT_EQ(m.Label2->Caption(), c.travar ? QStringLiteral("com o valor do Título (R$ 90,00)!")
                                                    : QStringLiteral("com o valor do Título (R$ 90,00)! Deseja continuar?"));
            EXPECT_EQ(m.BitBtn3->isHidden(), c.travar == 1);
            // BitBtn2 serves as the way out in both situations and only its caption changes.
            // BitBtn3, the yes button, is hidden when the parameter locks the invoice.
            EXPECT_EQ(m.BitBtn2->Caption(), c.travar ? QStringLiteral("&Sair") : QStringLiteral("&Não"));
            (QString::fromUtf8(c.botao) == QStringLiteral("&Sim") ? m.BitBtn3 : m.BitBtn2)->Click();
        });
        imprime();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(gNota.vezes, c.imprime ? 1 : 0);
        // Checking the selection moves through the list's query. Whatever the answer, the grid
        // must be connected again and the cursor back on 98702, otherwise the user would be left
        // on another note or with a frozen grid.
        EXPECT_FALSE(F_Nota_Faturada->Q_Nota_Fiscal->ControlsDisabled());
        EXPECT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 98702);
    }
}

// A routine's abort ends the print action before the list is read again, whereas a routine that
// cannot be found gives an error message and the list is reopened.
TEST_F(ImpressaoNotas, AMissingRoutineIsToldAndTheListReopensButARoutinesAbortLeavesItAsItWas) {
    seleciona({98701});
    const int antes = linhasNaGrade();
    // Serves as a probe: the note joins the load behind the screen's back, so the grid shows it
    // only once the query has been reopened. The count taken before the insert is the reference
    // for both halves of the test.
    executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio,"
               " especie, serie, situacao, origem) VALUES (98706, 98706, 1, 9, 'NF', '1', 'G', 'A')");
    executaSql(parametros::sistema("imprime_nota_saida", "ex_impressao_nota_saida_desiste41"));
    imprime();
    EXPECT_EQ(gNota.vezes, 1);
    EXPECT_EQ(linhasNaGrade(), antes);  // not read again

    for (const char* nome : {"ex_impressao_nota_saida_inexistente", ""}) {
        SCOPED_TRACE(nome);
        executaSql(parametros::sistema("imprime_nota_saida", nome));
        seleciona({98701});
        script.Expect("MessageDlg", QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), int(mrOk));
        imprime();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        // The note was inserted once, before the loop, so the expected count is one more than at
        // the start in both passes, not one more per pass.
        EXPECT_EQ(linhasNaGrade(), antes + 1);
    }
}

// With 201 notes added to the three printable ones of the fixture, the load is over the limit of
// 200. The refusal must come before the screen starts to fill its working table.
TEST_F(ImpressaoNotas, MoreNotesThanTheEmitterTakesAreRefusedBeforeAnythingIsWritten) {
    executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio,"
               " especie, serie, situacao, origem) SELECT 990000 + k, 990000 + k, 1, 9, 'NF', '1', 'G', 'A'"
               " FROM generate_series(1, 201) k");
    velmo::LimpaClausulaIn(0);
    // A marker. Printing fills key 0 with the notes of company 1, so finding 1234 still there
    // afterwards shows that the refusal came before that step.
    velmo::InsereClausulaIn(0, 1234);
    // The 201 notes were inserted after the screen was shown, so the list of load 9 has to be read
    // again before they can be selected.
    F_Nota_Faturada->Ativa_Query(9);
    modo(0, 1, 2);
    F_Nota_Faturada->DBGrid1->SelectAll();
    // The selection check needs the cursor on a ticked row. With all rows ticked, the first one
    // will do.
    F_Nota_Faturada->Q_Nota_Fiscal->First();
    // The expected count leaves out cancelled and denied notes, although SelectAll ticked them
    // too. COALESCE keeps notes without an origin in the count, as a comparison with NULL would
    // drop them.
    script.Expect("MessageDlg", QStringLiteral("Foram selecionadas %1 notas; gere o arquivo NF-e de no máximo 200 notas por vez.")
                                    .arg(sql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9"
                                             " AND situacao NOT IN ('C', 'R') AND COALESCE(origem, ' ') <> 'M'")),
                  int(mrOk));
    imprime();
    EXPECT_EQ(chaves(0), QStringLiteral("1234"));
    EXPECT_EQ(gNota.vezes, 0);
}

// In production the selection is split by the category of each note. 98705, of category 9871, is
// printed on the screen's own report and becomes situation I; 98701 goes to the emitter and stays
// at G. The print routine is not called for either.
TEST_F(ImpressaoNotas, TheDocumentWithoutFiscalValidityMarksItsNotesPrinted) {
    modo(0, 1, 1);
    seleciona({98705, 98701});
    QStringList pagina;
    // The page texts are copied out while the preview is open and examined once the action has
    // finished. The page count is tested again before page 0 is read, because EXPECT_EQ records a
    // failure without stopping.
    script.ExpectModal("F_Preview", [&](Form& tela) {
        auto& rp = *F_Nota_Faturada->ppReport_Doc;
        EXPECT_TRUE(rp.Gerado());
        EXPECT_EQ(rp.TotalPaginas(), 1);
        if (rp.TotalPaginas() > 0) pagina = rp.TextosDaPagina(0);
        tela.Close();
    });
    imprime();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(gNota.vezes, 0);
    EXPECT_EQ(chaves(1), QStringLiteral("98701"));  // the emitter gets only the other note
    const QString texto = pagina.join('\n');
    // The number is expected padded to eight digits after the prefix, so 98705 reads 00098705.
    for (const char* t : {"No. FM00098705", "Dados do Produto", "Valor Total de Produtos", "Fatura"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_EQ(valorSql("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 98705"), "I");
    EXPECT_EQ(valorSql("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 98701"), "G");
}

// Key 1 receives every selected note that is not cancelled, key 0 those of company 1, and the
// clausula_in text those of the other companies. 98703 is cancelled and appears in none of them.
TEST_F(ImpressaoNotas, DuplicatesOfAMixedSelection) {
    seleciona({98702, 98701, 98703});
    // Raised beforehand so that the false recorded by the routine proves that the action lowered
    // the flag before calling it.
    F_Nota_Faturada->VerificouCondEspeciais = true;
    clica(F_Nota_Faturada->b_imprime_duplicata);
    ASSERT_EQ(gDuplicata.vezes, 1);
    EXPECT_EQ(gDuplicata.chave1, QStringLiteral("98701,98702"));
    EXPECT_EQ(gDuplicata.chave0, QStringLiteral("98701"));
    // These are title numbers, not note numbers. The fixture gives its single title the same
    // number as note 98701, and 98702 has no title.
    EXPECT_EQ(gDuplicata.clausula_in, QStringLiteral("98702"));
    // The open titles of the selected notes, for the routine that prints by title.
    EXPECT_EQ(gDuplicata.chave2, QStringLiteral("98701"));
    EXPECT_FALSE(gDuplicata.verificou);

    executaSql(parametros::sistema("imprime_duplicata", "ex_impressao_nota_saida_imp41"));  // not a duplicate routine
    script.Expect("MessageDlg", QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), int(mrOk));
    clica(F_Nota_Faturada->b_imprime_duplicata);
    seleciona({});
    script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), int(mrOk));
    clica(F_Nota_Faturada->b_imprime_duplicata);
    // Still 1, and the note routine at 0: the refusals called nothing, although the configured
    // name exists in the table as a note routine.
    EXPECT_EQ(gDuplicata.vezes, 1);
    EXPECT_EQ(gNota.vezes, 0);
}

// The delivery order is for the load, not for the selection: one note is ticked, yet key 0 ends up
// with every note of the load in situation G or I.
TEST_F(ImpressaoNotas, TheDeliveryOrderOfTheLoad) {
    seleciona({98701});
    QString texto;
    script.ExpectModal("F_Preview", [&](Form& tela) {
        auto& rp = *F_Nota_Faturada->OrdemEntrega->RP_Ordem_Carregamento;
        if (rp.TotalPaginas() > 0) texto = rp.TextosDaPagina(0).join('\n');
        tela.Close();
    });
    clica(F_Nota_Faturada->b_ordem_entrega);
    EXPECT_TRUE(texto.contains(QStringLiteral("Ordem de Entrega")));
    EXPECT_FALSE(F_Nota_Faturada->OrdemEntrega->Q_Ordem_Carregamento->Active());
    // Splitting an empty text gives one element, not zero, so this comparison relies on the load
    // having notes. The fixture guarantees at least 98701, 98702 and 98705.
    EXPECT_EQ(chaves(0).split(',').size(),
              int(sql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9 AND situacao IN ('G', 'I')")));

    // With the whole load cancelled there is nothing to deliver, so the action must end in the
    // message and open no preview.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'C' WHERE sequencial_romaneio = 9");
    script.Expect("MessageDlg", QStringLiteral("Não há ordens de entrega a serem impressas !"), int(mrOk));
    clica(F_Nota_Faturada->b_ordem_entrega);
    EXPECT_TRUE(script.Done());
}

// Uses the fixture on a cloned database because the save button commits, and committed volumes
// would otherwise be seen by other tests.
TEST_F(ImpressaoNotasGravadas, VolumesAreSavedThroughTheListsUpdateObject) {
    seleciona({98702});
    const int linhas = linhasNaGrade();
    script.ExpectModal("F_Nota_Faturada_Volumes", [linhas](Form& f) {
        auto& v = static_cast<invoicing::TF_Nota_Faturada_Volumes&>(f);
        EXPECT_EQ(v.Caption(), QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
        // The volumes screen shows the whole list and not just the ticked note. The edits below go
        // through the list's own query, which is what ties the two screens together.
        EXPECT_EQ(v.DBGrid1->ViewRowCount(), linhas);
        EXPECT_FALSE(v.B_Novo->isVisibleTo(&v));
        auto& q = *F_Nota_Faturada->Q_Nota_Fiscal;
        ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_SAIDA", 98701));
        q.Edit();
        q.FieldByName("QUANTIDADE_VOLUMES").SetValue(12);
        q.Post();
        ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_SAIDA", 98702));
        q.Edit();
        q.FieldByName("QUANTIDADE_VOLUMES").SetValue(3);
        // The first change has been posted, but the second is still being edited when the button
        // is pressed. Both values, 12 and 3, must reach the table, so saving has to complete the
        // pending edit as well.
        v.B_Grava->Click();
    });
    clica(F_Nota_Faturada->b_volumes);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(quantidade_volumes AS text), ',' ORDER BY sequencial_nota_saida)"
                       " FROM velmo_mat.nota_saida WHERE sequencial_nota_saida IN (98701, 98702)"),
              "12,3");
}

namespace {

// Prescriptions: crop 9870 with a rule for the load's first product (dose 2 per hectare) whose
// handling text has 11 lines of 130 characters; notes 98701 and 98705 each have an item of that
// product for the crop, 98701 also an item without crop. Agronomist 9870 has an open record,
// 9871 only a closed one.
std::string fixtureReceituario() {
    // The text goes into the SQL between quotes as it is, which works because it consists of
    // letters, digits, spaces and line breaks.
    std::string manejo;
    for (int i = 1; i <= 11; ++i) {
        // Each line starts with its number and is filled up with letters that depend on the
        // column: after the 8 characters of "LINHA 1 " the next is I, the ninth letter. A line
        // broken at another column therefore changes the printed page visibly.
        std::string l = "LINHA " + std::to_string(i) + " ";
        while (l.size() < 130) l += char('A' + (l.size() % 26));
        manejo += (i > 1 ? "\n" : "") + l;
    }
    // Rule and items take the product with the lowest key, so they always meet on the same one.
    // Item keys are the note key followed by one digit, and the integer division k / 10 recovers
    // the note: 987012 / 10 is 98701.
    return "INSERT INTO velmo_agr.cultura VALUES (9870, 'Soja');"
           "INSERT INTO velmo_agr.praga (id_praga, nome_comum) VALUES (9870, 'Ferrugem asiática');"
           "INSERT INTO velmo_agr.agronomo VALUES (9870, 'Carlos Agrônomo', 'Rua das Flores 10', '123.456.789-01', 'CREA 9870', 'V-1'),"
           " (9871, 'Carla Antiga', NULL, NULL, NULL, NULL);"
           "INSERT INTO velmo_agr.agronomo_art VALUES (9870, 9870, 555123, 0), (9871, 9871, 555124, 1);"
           "INSERT INTO velmo_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, formulacao,"
           " modalidade_aplicacao, unidade_medida_area, descricao_unidade_area, dosagem, unidade_dosagem, concentracao,"
           " epoca_aplicacao, intervalo_seguranca, numero_aplicacao, manejo, recomendacao)"
           " SELECT 9870, min(sequencial_produto), 9870, 9870, 'Suspensão', 'Terrestre', 'ha', 'hectare', 2, 'L', '250 g/L',"
           " 'Início da floração', '30 dias', 2, '" + manejo + "', 'Não aplicar com vento.'"
           " FROM velmo_ven.produto;"
           "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, id_cultura)"
           " SELECT v.k, v.pe, (SELECT min(sequencial_produto) FROM velmo_ven.produto), v.cu"
           " FROM (VALUES (987011, 98701, 9870), (987012, 98701, NULL), (987051, 98705, 9870)) v (k, pe, cu);"
           "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
           " quantidade, sequencial_item_pedido)"
           " SELECT k, k / 10, (SELECT min(sequencial_produto) FROM velmo_ven.produto), 10, k"
           " FROM (VALUES (987011), (987012), (987051)) v (k);";
}

// Returns the stored page to compare with. With VELMO_UPDATE_GOLDEN set to 1 it first writes the
// current page, so the comparison that follows reads back what was just written. If the file
// cannot be read, a marker text is returned and the comparison fails with the current page in its
// message.
QString gabaritoReceituario(const QString& atual) {
    const QString caminho = QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/receituario/pagina.txt");
    QFile f(caminho);
    if (qEnvironmentVariableIntValue("VELMO_UPDATE_GOLDEN") == 1 && f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(atual.toUtf8());
    // The file object must be closed before it can be opened again for reading. Where it was not
    // opened for writing, closing it does nothing.
    f.close();
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<sem gabarito>");
}

}  // namespace

// Adds the prescription data on top of the billed load. It is inserted after the screen is already
// open, so these tests depend on the prescription button reading the database when it is clicked.
class Receituario : public ImpressaoNotas {
protected:
    void SetUp() override {
        ImpressaoNotas::SetUp();
        executaSql(fixtureReceituario());
    }
    // Answers the agronomist search. The word has to lead to exactly one record, because the count
    // is checked before OK takes the result.
    void agronomo(const char* palavra) {
        script.ExpectModal("F_PesquisaGlobal", [palavra](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            p.Word_Search->setText(QString::fromUtf8(palavra));
            p.B_Pesquisa->Click();
            EXPECT_EQ(p.Query->RecordCount(), 1);  // the closed record is not offered
            p.B_OK->Click();
        });
    }
    // Summarises the issued prescriptions as count, colon and distinct notes. "2:98701,98705"
    // means two prescriptions over two notes, and COALESCE makes the result "0:" when there are
    // none, since concatenating NULL would wipe out the count.
    std::string emitidas() {
        return valorSql("SELECT count(*) || ':' || COALESCE(string_agg(DISTINCT CAST(i.sequencial_nota_saida AS text), ','), '')"
                        " FROM velmo_agr.emissao_receituario e JOIN velmo_ven.item_saida_produto i"
                        " ON i.id_item_saida_produto = e.id_item_saida_produto");
    }
};

// The two notes have three items. 987011 and 987051 have a crop and give one prescription each;
// 987012 has none, so its product is named in a message. The agronomist is asked for once and
// serves both notes.
TEST_F(Receituario, TwoNotesAskForTheAgronomistOnceAndPrintTheirPages) {
    seleciona({98701, 98705});
    const QString produto = QString::fromStdString(valorSql(
        "SELECT p.codigo_produto FROM velmo_ven.produto p WHERE p.sequencial_produto = (SELECT min(sequencial_produto) FROM velmo_ven.produto)"));
    script.Expect("MessageDlg",
                  QStringLiteral("As receitas para os produtos ") + produto +
                      QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                  int(mrOk));
    agronomo("agr");
    QString dump;
    // The print dialogs are queued from inside this handler because they open while the
    // prescription screen is still showing. The captured locals outlive it, as the whole exchange
    // happens within the click further down.
    script.ExpectModal("F_Receituarios", [&](Form& f) {
        auto& r = static_cast<invoicing::TF_Receituarios&>(f);
        EXPECT_EQ(r.DBGrid1->ViewRowCount(), 2);
        EXPECT_EQ(r.DBGrid1->ViewText(0, "DESCRICAO_CULTURA"), QStringLiteral("Soja"));
        clica(r.btSelecionaTodos);
        // Shown in the printer's preview, and closed there.
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](Form& s) {
            auto& d = static_cast<platform::print::SetupImpressoraMatricial&>(s);
            d.CB_Preview->SetChecked(true);
            d.B_OK->Click();
        });
        script.ExpectModal(QStringLiteral("PreviewImpressora"), [](Form& s) {
            static_cast<platform::print::PreviewImpressoraMatricial&>(s).B_Sair->Click();
        });
        clica(r.b_imprimir);
        // The dump is taken after printing and before the screen closes, and it is compared
        // outside the handler.
        dump = F_Nota_Faturada->RDReceituario->Dump();
        r.Close();
    });
    clica(F_Nota_Faturada->b_receituario);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(emitidas(), "2:98701,98705");
    auto& p = *F_Nota_Faturada->RDReceituario;
    ASSERT_EQ(p.Paginas().size(), 2u);
    // The handling text: 11 lines of 130 characters on 22 print lines from line 26.
    int linhasManejo = 0;
    for (const auto& c : p.Paginas()[0].chamadas)
        if (c.linha >= 26 && c.linha <= 47 && c.coluna == 5 && !c.texto.startsWith(QLatin1String("Nao"))) ++linhasManejo;
    EXPECT_EQ(linhasManejo, 22);
    // Keeps the first page for the comparison. If the second page's heading were not found,
    // left(-1) would return the whole dump and the comparison would show the difference.
    const QString pagina1 = dump.left(dump.indexOf(QStringLiteral("== pagina 2/2")));
    EXPECT_EQ(pagina1.toStdString(), gabaritoReceituario(pagina1).toStdString());

    // Again: both notes have their prescriptions, nobody is asked.
    script.Expect("MessageDlg",
                  QStringLiteral("As receitas para os produtos ") + produto +
                      QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                  int(mrOk));
    // No search dialog is queued this time, yet both prescriptions are listed again. The issued
    // count stays at 2 and does not grow to 4, while the message returns because item 987012 still
    // has no crop.
    script.ExpectModal("F_Receituarios", [](Form& f) {
        EXPECT_EQ(static_cast<invoicing::TF_Receituarios&>(f).DBGrid1->ViewRowCount(), 2);
        f.Close();
    });
    clica(F_Nota_Faturada->b_receituario);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(emitidas(), "2:98701,98705");
}

// The single item of 98705 has a crop, so no message about products comes first. Printing is then
// refused once for want of a selection and given up once in the printer setup.
TEST_F(Receituario, ANoteWithCropsOnlyAndACancelledSetupPrintNothing) {
    seleciona({98705});
    agronomo("agr");
    script.ExpectModal("F_Receituarios", [&](Form& f) {
        auto& r = static_cast<invoicing::TF_Receituarios&>(f);
        // Starts from no selected row, whatever the grid selected when it opened, so that the
        // refusal is certain to be reached.
        r.DBGrid1->View()->clearSelection();
        script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), int(mrOk));
        clica(r.b_imprimir);
        clica(r.btSelecionaTodos);
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](Form& s) {
            static_cast<platform::print::SetupImpressoraMatricial&>(s).B_Cancelar->Click();
        });
        clica(r.b_imprimir);
        r.Close();
    });
    clica(F_Nota_Faturada->b_receituario);
    EXPECT_TRUE(script.Done());
    // The prescription is recorded when the agronomist is chosen, not when it is printed: one
    // exists although the setup was cancelled and the report has no pages.
    EXPECT_EQ(emitidas(), "1:98705");
    EXPECT_TRUE(F_Nota_Faturada->RDReceituario->Paginas().empty());
    EXPECT_FALSE(F_Nota_Faturada->RDReceituario->Aberto());
}

// Without an agronomist nothing is recorded, but the prescription screen still opens, with an
// empty list.
TEST_F(Receituario, ACancelledSearchIssuesNothing) {
    seleciona({98705});
    script.ExpectModal("F_PesquisaGlobal", [](Form& f) { static_cast<velmo::TF_PesquisaGlobal&>(f).B_Cancela->Click(); });
    script.ExpectModal("F_Receituarios", [](Form& f) {
        EXPECT_EQ(static_cast<invoicing::TF_Receituarios&>(f).DBGrid1->ViewRowCount(), 0);
        f.Close();
    });
    clica(F_Nota_Faturada->b_receituario);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(emitidas(), "0:");
}

TEST_F(ImpressaoNotas, SlipsOpenTheSlipScreenOnTheLoadsNotes) {
    // Charges orders 98701 and 98703 by slip. 98703 has no title linked to it, so of the two only
    // 98701 brings a note to the slip screen.
    executaSql("INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9870, 'Boleto', 'CO');"
               "UPDATE velmo_ven.pedido SET id_especie_cobranca = 9870 WHERE sequencial_pedido IN (98701, 98703);"
               "UPDATE velmo_fin.titulo_receber SET codigo_cliente = (SELECT codigo_cliente FROM velmo_mat.nota_saida"
               " WHERE sequencial_nota_saida = 98701) WHERE sequencial_titulo_receber = 98701;");
    seleciona({98702});
    // Leftover text from an earlier action, which opening the slips must clear.
    F_Nota_Faturada->clausula_in = QStringLiteral("1,2");
    // The order of the passes matters: the second gives the title an index, and that update stays
    // in the database. The date field is disabled without an index and enabled with one.
    for (bool indice : {false, true}) {
        SCOPED_TRACE(indice);
        if (indice) executaSql("UPDATE velmo_fin.titulo_receber SET codigo_indice = 1 WHERE sequencial_titulo_receber = 98701");
        // The load's notes with open titles of orders charged by slip.
        const QString esperadas = QString::fromStdString(valorSql(
            "SELECT string_agg(DISTINCT CAST(n.nota_saida AS text), ',') FROM velmo_fin.relacionamento_titulo_receber rt"
            " JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber"
            " JOIN velmo_ven.pedido p ON p.sequencial_pedido = rt.sequencial_pedido"
            " JOIN velmo_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido"
            " JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca"
            " WHERE n.sequencial_romaneio = 9 AND ec.tipo = 'CO' AND t.data_baixa IS NULL"));
        // Guards the comparison in the handler, as an empty expected list would agree with an
        // empty grid.
        ASSERT_TRUE(esperadas.split(',').contains("98701"));
        script.ExpectModal("F_Nota_Faturada_Detalhe_Impressao", [this, indice, esperadas](Form& f) {
            auto& b = static_cast<slips::TF_Nota_Faturada_Detalhe_Impressao&>(f);
            EXPECT_EQ(b.Empresa, 2);  // the current note's company
            ASSERT_TRUE(b.Q_Nota->Active());
            QStringList notas;
            for (int r = 0; r < b.DBGrid1->ViewRowCount(); ++r) notas << b.DBGrid1->ViewText(r, "NOTA_SAIDA");
            EXPECT_EQ(notas.join(','), esperadas);
            EXPECT_EQ(b.AdrockDateTimeEdit1->isEnabled(), indice);
            // Compared with the server's date and not the local clock, which may be on another
            // day.
            if (indice) EXPECT_EQ(b.AdrockDateTimeEdit1->Date(), hojeNoServidor());
            f.Close();
        });
        clica(F_Nota_Faturada->b_imprime_boleto);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(F_Nota_Faturada->clausula_in.isEmpty());
        // The global slip form must be released once closed, so that the next pass opens a new one
        // that reads the title's index.
        EXPECT_FALSE(slips::F_Nota_Faturada_Detalhe_Impressao.Assigned());
    }
}
