// The CT-e side of the in-process panel on the demo data: the entries on stand-alone CT-e and on
// trips, the list, the selection and its checks, the trip tab of a load's CT-e, the state
// writers (on a database of the test's own, since they commit) and the result line.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

// The rows of the CTePainel fixture and the panel opened by painel() both belong to this one
// company, so the two have to change together.
constexpr int kEmpresaCTe = demo::EmpresaExpedicaoSimplificada;

// Writes each visible row as number=tick in view order, so one list comparison checks which rows
// are shown, their order and their ticks: a ticked 511 gives "511=1", an unticked 512 gives
// "512=0".
QStringList marcasCTe(Grid& g) {
    QStringList out;
    for (int r = 0; r < g.ViewRowCount(); ++r) out << g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) + u'=' + g.ViewText(r, QStringLiteral("SEL"));
    return out;
}

// Turns the progress text into one "colour: text" string per block. A colour other than the three
// named ones becomes "outra", which matches no expected line and so makes the comparison fail.
QStringList linhasCTeComCor(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        // The colour is read from the first fragment and stands for the whole line. An empty block
        // has no fragment to read, hence the test against end(); it counts as black, as does text
        // without a foreground colour, because a default brush is black.
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : c == QColor(Qt::black) ? "preto" : "outra";
        out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

}  // namespace

// Company 3's CT-e: 511 typing, 512 authorised, 513 typing but open, 514 typing of a manual
// category; 515 and 516 typing for notes 7001 and 7002 (typing) of load 99520, 517 for its
// authorised note 7003.
class CTePainel : public billingtest::BibliotecaFaturamento {
protected:
    // The base comes first because the inserts below need its database. The environment variables
    // are set here, before a test creates its panel, and TearDown unsets them again.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        // The copy is taken before the native panel registers itself, so TearDown puts back the
        // hooks that stood before this fixture.
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaCTe}});
        // The two categories differ in documento_manual. CT-e 514 alone uses the manual one, which
        // is why it is listed but not ticked.
        db().exec("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (99501, 'Própria', 0), (99502, 'Manual', 1)");
        // Trip 99501 carries the CT-e that have no trip order, 511 to 514; trip 99502 carries
        // those of the load, 515 to 517.
        db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (99501, :e), (99502, :e)", {{"e", kEmpresaCTe}});
        db().exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) VALUES (99520, :e, velmo.sysdate(), 'A')",
                  {{"e", kEmpresaCTe}});
        // Situations D, P and A, in that order. The check on a CT-e's notes accepts just A, so
        // 7001 and 7002 are both reported and 7003 is not.
        db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie) "
                  "VALUES (99521, :e, 'D', 1, 7001, 'NF', '1'), (99522, :e, 'P', 1, 7002, 'NF', '1'), (99523, :e, 'A', 1, 7003, 'NF', '1')",
                  {{"e", kEmpresaCTe}});
        // Each outgoing note takes the number of its fiscal note as its own key, so 99521 points
        // to 99521. This row is also what ties the notes to load 99520.
        db().exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal, codigo_cliente, "
                  "valor_total, peso_bruto) SELECT g, :e, 99520, g, 1, 10, 1 FROM generate_series(99521, 99523) g",
                  {{"e", kEmpresaCTe}});
        // The trip order key is the note's number plus 10: note 99521 gets order 99531, which CT-e
        // 99515 names below. That chain leads from a CT-e to its note and to the load; changing
        // the offset means changing the CT-e rows too.
        db().exec("INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) "
                  "SELECT g + 10, 99502, g FROM generate_series(99521, 99523) g");
        // 512 differs from its neighbours in several columns at once: type 1, emission form 5 and
        // no service value. The list test reads these back as "Complemento de Valores", "FS-DA"
        // and "0,00". 513 is the one row with fechado 0.
        db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, codigo_empresa, situacao, fechado, numero_documento, "
                  "serie, tipo_cte, forma_emissao, id_categoria_cte, valor_prestacao_servico_total, valor_total_carga) VALUES "
                  "(99511, 99501, NULL, :e, 'D', 1, 511, '1', 0, 1, 99501, 1234.5, 98000), "
                  "(99512, 99501, NULL, :e, 'A', 1, 512, '1', 1, 5, 99501, NULL, 1000), "
                  "(99513, 99501, NULL, :e, 'D', 0, 513, '1', 0, 1, 99501, 10, 10), "
                  "(99514, 99501, NULL, :e, 'D', 1, 514, '1', 0, 1, 99502, 10, 10), "
                  "(99515, 99502, 99531, :e, 'D', 1, 515, '1', 0, 1, 99501, 10, 10), "
                  "(99516, 99502, 99532, :e, 'D', 1, 516, '1', 0, 1, 99501, 10, 10), "
                  "(99517, 99502, 99533, :e, 'D', 1, 517, '1', 0, 1, 99501, 10, 10)",
                  {{"e", kEmpresaCTe}});
    }
    // Undoes SetUp, with the base last. The interface reference is dropped before the form, and
    // the form is freed just when it is still assigned at that point.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        billing::RegistraEDocInterface({});
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        BibliotecaFaturamento::TearDown();
    }
    // Creating the interface is what assigns the global F_eDoc_Nativo. The reference is kept in
    // the fixture while the test works on the panel; a test that wants a second panel resets it
    // and frees the form first, as the FS-DA test does.
    TF_eDoc_Nativo& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaCTe);
        EXPECT_TRUE(F_eDoc_Nativo.Assigned());
        return *F_eDoc_Nativo;
    }
    // Clears the key before filling it, so ids of an earlier case do not stay behind; an empty
    // list leaves the key empty. The tests use key 15 for the CT-e entry, 14 for the trip and load
    // entries and 1 for the selection.
    void naChave(int chave, QList<long long> ids) {
        velmo::LimpaClausulaIn(chave);
        velmo::InsereClausulaInNumeros(chave, ids);
    }
    // The checks of an operation on the CT-e under key 1: their answer and the texts they showed.
    std::pair<bool, QStringList> verifica(TF_eDoc_Nativo& p, QList<long long> ids, QChar operacao) {
        naChave(1, ids);
        // An open query would go on showing the rows of the previous case; closing and opening it
        // makes it read the ids just put under the key.
        p.Q_CTeSelecionado->Close();
        p.Q_CTeSelecionado->Open();
        // The script's list of shown dialogs grows over the whole test, so the texts of this call
        // are those from this position on.
        const size_t antes = script.shown.size();
        // The number of messages depends on the case, so four answers are queued in advance,
        // enough for up to four dialogs.
        for (int i = 0; i < 4; ++i) script.Expect("MessageDlg", QString(), int(mrOk));
        const bool ok = p.validarSelecaoOperacaoCTe(operacao);
        QStringList textos;
        for (size_t i = antes; i < script.shown.size(); ++i) textos << script.shown[i].text;
        // Removes the answers that no dialog used; otherwise they would still be queued when the
        // next case or a later scripted dialog comes.
        script.steps.clear();
        return {ok, textos};
    }

    // Built together with the fixture, so its base address is already there when SetUp puts it in
    // the environment.
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
};

// No modal form is scripted here: each of the three calls has to end at its warning.
TEST_F(CTePainel, EmptyKeysWarnAndShowNoPanel) {
    auto& p = painel();
    naChave(15, {});
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), int(mrOk));
    p.gerenciarCTe();
    naChave(14, {});
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), int(mrOk));
    p.gerenciarViagem();
    // A key holding only an open CT-e lists nothing either.
    naChave(15, {99513});
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), int(mrOk));
    p.gerenciarCTe();
    // One message per call, neither more nor fewer. The assertion also guards the index below,
    // where entry 1 is the trip entry's text, the one without "(Próprio)".
    ASSERT_EQ(script.shown.size(), 3u);
    EXPECT_EQ(script.shown[1].text, "Nenhum documento eletrônico a ser gerenciado");
    EXPECT_EQ(script.shown[1].icon, "warning");
}

// The company's FS-DA permission marks the CT-e entry's FS-DA mode once, from the first opening on.
TEST_F(CTePainel, AForbiddenFsdaIsMarkedOnceOnTheCTeEntrysModes) {
    // A null permission counts as permitted: 0 gives the marked label, while 1 and null both give
    // the plain one.
    const struct {
        QVariant permite;
        const char* texto;
    } casos[] = {{0, "FS-DA (Desabilitado)"}, {1, "FS-DA"}, {QVariant(), "FS-DA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.permite.toString().toStdString());
        // The permission is written before painel(), so the panel of this round is created with
        // the value under test already in the database.
        db().exec("UPDATE velmo_ven.parametros SET permite_contigencia_fsda = :p WHERE codigo_empresa = :e", {{"p", c.permite}, {"e", kEmpresaCTe}});
        auto& p = painel();
        naChave(15, {99511});
        // The expectations live inside the modal callback. Without this flag, an entry that opened
        // no form would pass with none of them run.
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& q = static_cast<TF_eDoc_Nativo&>(f);
            ASSERT_GE(q.comboModo->count(), 2);
            // The whole label is compared, so a mark added twice would fail as well as a missing
            // one. Index 0 stays selected even when mode 1 is marked as disabled.
            EXPECT_EQ(q.comboModo->itemText(1), QString::fromLatin1(c.texto));
            EXPECT_EQ(q.comboModo->ItemIndex(), 0);
            q.Close();
        });
        p.gerenciarCTe();
        EXPECT_TRUE(vista);
        // Both the reference and the form must go, so that the next round starts from a new panel
        // whose labels carry no mark from this one.
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
    }
}

// Follows the entry from key 15 through the visible tabs and buttons to the grid, and then to
// selecionarCTe, which turns the ticks into the selection the operations work on.
TEST_F(CTePainel, TheCTeEntryListsTheClosedCTeTicksThoseThatMayBeSentAndSelectsTheTicked) {
    auto& p = painel();
    naChave(15, {99511, 99512, 99513, 99514});
    bool vista = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        vista = true;
        auto& q = static_cast<TF_eDoc_Nativo&>(f);
        EXPECT_TRUE(q.TabSheetCTe->TabVisible());
        for (TabSheet* t : {q.TabSheetNFe, q.TabSheetRomaneio, q.TabSheetViagem, q.TabSheetOrdemCompra, q.TabSheetMDFe})
            EXPECT_FALSE(t->TabVisible()) << t->objectName().toStdString();
        EXPECT_EQ(q.PageControl1->ActivePage(), q.TabSheetCTe);
        EXPECT_EQ(q.LblDanfeDacte->text(), "DACTE");
        EXPECT_TRUE(q.btnDocumentos->isVisible());
        EXPECT_TRUE(q.Panel4->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{q.BtnCertificados, q.btnTermoCompromisso, q.btnComprovante, q.btnExportaRomaneioExcel})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(q.comboModo->Text(), "Normal");
        EXPECT_EQ(q.lblAmbiente->text(), "Homologação");
        Grid& g = *q.cxGridDBTCTeAvulso;
        EXPECT_TRUE(g.isVisible());
        // The open CT-e is left out; a manual category and an authorised CT-e are not ticked.
        EXPECT_EQ(marcasCTe(g), (QStringList{"511=1", "512=0", "514=0"}));
        // Row 0 is 511 and row 1 is 512, the order fixed by the comparison above. The stored
        // 1234.5 is shown with two decimals, and the null value of 512 as zero, not as blank.
        EXPECT_EQ(g.ViewText(0, QStringLiteral("VALOR_PREST_SERVICO_TOTAL")), "1.234,50");
        EXPECT_EQ(g.ViewText(1, QStringLiteral("VALOR_PREST_SERVICO_TOTAL")), "0,00");
        EXPECT_EQ(g.ViewText(1, QStringLiteral("SITUACAO_NOTA")), "Autorizado");
        EXPECT_EQ(g.ViewText(1, QStringLiteral("DESCRICAO_TIPO_CTE")), "Complemento de Valores");
        EXPECT_EQ(g.ViewText(1, QStringLiteral("MODO")), "FS-DA");
        // Of the three listed rows just 511 is ticked, so the selection holds that one CT-e.
        platform::db::Query& s = *q.selecionarCTe();
        EXPECT_EQ(s.RecordCount(), 1);
        EXPECT_EQ(s.FieldByName("ID_CTE").AsInteger(), 99511);
        EXPECT_TRUE(q.abaCTeAtiva());
        q.Close();
    });
    p.gerenciarCTe();
    EXPECT_TRUE(vista);
}

// Runs validarSelecaoOperacaoCTe for sending (E) and resolving (R): first on the situation and the
// closed flag, then on the notes behind the load's CT-e, last on the contingency motive.
TEST_F(CTePainel, TheChecksOfASendOrResolveListEveryRefusalAndEveryUnauthorisedNoteOfEveryCTe) {
    auto& p = painel();
    // This test calls the checks without opening the panel through an entry, so it loads the modes
    // itself. Mode 0 keeps the FS-DA motive check out of the first cases.
    p.carregarModosEmissaoCTe();
    p.comboModo->SetItemIndex(0);
    const QString enviar = QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em Processamento.");
    const QString resolver = QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe em Digitação.");
    struct Caso {
        const char* nome;
        QList<long long> ids;
        QChar operacao;
        bool ok;
        // The selection is judged as a whole: 99511 may be sent alone, but together with the open
        // 99513 the answer is no, with one message. The text names both conditions, so an open
        // CT-e and an authorised one get the same refusal.
        QStringList textos;
    } casos[] = {
        {"nada marcado", {}, u'E', false, {QStringLiteral("Atenção! Selecione um CTe para prosseguir! ")}},
        {"em digitação e fechado", {99511}, u'E', true, {}},
        {"em digitação mas aberto", {99511, 99513}, u'E', false, {enviar}},
        {"autorizado", {99512}, u'E', false, {enviar}},
        {"resolver em digitação", {99511}, u'R', false, {resolver}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto [ok, textos] = verifica(p, c.ids, c.operacao);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(textos, c.textos);
    }
    // The load's CT-e: the trip tab shows them, and every CT-e with an unauthorised note is listed.
    p.verificarCTeRomaneio(99520);
    // From the load number alone the panel finds trip 99502, by way of the notes and trip orders
    // set up in the fixture, and remembers both numbers for the tab.
    EXPECT_TRUE(p.TabSheetViagem->TabVisible());
    EXPECT_EQ(p.vRomaneioAba, 99520);
    EXPECT_EQ(p.vViagemAba, 99502);
    EXPECT_EQ(marcasCTe(*p.cxGridDBTViagem), (QStringList{"515=1", "516=1", "517=1"}));
    {
        const auto [ok, textos] = verifica(p, {99515, 99516, 99517}, u'E');
        EXPECT_FALSE(ok);
        // One message gathers all the pairs, joined by a comma. 517 is selected too but absent
        // from the text, because its note 7003 is authorised; selected alone it passes just below.
        EXPECT_EQ(textos, QStringList{QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r"
                                                     "CTe 515 - NFe 7001,CTe 516 - NFe 7002")});
        EXPECT_EQ(verifica(p, {99517}, u'E').first, true);
    }
    // FS-DA without a motive.
    p.carregarMotivosContingencia(QString());
    // The mode is looked up by its exact label, so this depends on the demo company not having
    // FS-DA marked as disabled. A missing label gives -1, which the assertion stops before it is
    // used as an index.
    const int fsda = p.comboModo->Items().indexOf(QStringLiteral("FS-DA"));
    ASSERT_GE(fsda, 0) << p.comboModo->Items().join(u',').toStdString();
    p.comboModo->SetItemIndex(fsda);
    // The same CT-e passed under mode 0, so the missing motive is the one thing that refuses it
    // now. For a resolve no motive is asked: the next line expects just the situation text.
    EXPECT_EQ(verifica(p, {99517}, u'E').second, QStringList{QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")});
    EXPECT_EQ(verifica(p, {99517}, u'R').second, QStringList{resolver});
}

// A trip lists its closed CT-e of its issuer only: a CT-e on the trip issued by a company of
// another CNPJ is not the trip's.
TEST_F(CTePainel, TheTripListsOnlyTheClosedCTeOfItsIssuer) {
    // Takes the first company whose CNPJ, compared through so_numero, differs from the issuer's.
    // The new row is closed, in typing and of the non-manual category, just like 511, so if 518 is
    // missing from the list the issuer is the reason.
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, "
              "forma_emissao, id_categoria_cte) SELECT 99518, 99501, e.codigo_empresa, 'D', 1, 518, '1', 0, 1, 99501 FROM velmo_fis.empresa e "
              "WHERE velmo.so_numero(e.cgc) <> (SELECT velmo.so_numero(x.cgc) FROM velmo_fis.empresa x WHERE x.codigo_empresa = :e) "
              "ORDER BY e.codigo_empresa LIMIT 1",
              {{"e", kEmpresaCTe}});
    // With no company of another CNPJ in the data, the insert would add nothing and the test would
    // pass without proving anything.
    ASSERT_EQ(db().scalar("SELECT count(*) FROM velmo_fis.cte WHERE id_cte = 99518").toInt(), 1);
    auto& p = painel();
    naChave(14, {99501});
    bool vista = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        vista = true;
        auto& q = static_cast<TF_eDoc_Nativo&>(f);
        EXPECT_EQ(q.PageControl1->ActivePage(), q.TabSheetViagem);
        // The open 513 is left out too.
        EXPECT_EQ(marcasCTe(*q.cxGridDBTViagem), (QStringList{"511=1", "512=0", "514=0"}));
        q.Close();
    });
    p.gerenciarViagem();
    EXPECT_TRUE(vista);
}

// Both rounds use the same panel without freeing it, so the second one shows that closing the form
// does not lose the trip tab or its ticks.
TEST_F(CTePainel, TheLoadListShowsTheTripTabOfALoadsCTeEachTimeThePanelOpensOnIt) {
    auto& p = painel();
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // The same key 14 that holds a trip id for gerenciarViagem holds a load number here; the
        // entry called decides how it is read.
        naChave(14, {99520});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& q = static_cast<TF_eDoc_Nativo&>(f);
            EXPECT_EQ(q.PageControl1->ActivePage(), q.TabSheetRomaneio);
            EXPECT_TRUE(q.TabSheetViagem->TabVisible());
            EXPECT_EQ(q.vRomaneioAba, 99520);
            EXPECT_EQ(marcasCTe(*q.cxGridDBTViagem), (QStringList{"515=1", "516=1", "517=1"}));
            q.Close();
        });
        p.gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
}

TEST_F(CTePainel, TheExportEmailAndObservationChecksAbortWithTheirTexts) {
    auto& p = painel();
    struct Caso {
        const char* nome;
        QList<long long> ids;
        std::function<void(platform::db::Query&)> verificacao;
        // The export text names just the offending CT-e: of 511, 512 and 515 the authorised 512 is
        // left out, giving "511,515". The observations text names none, although the same mix of
        // situations is selected.
        QString texto;
    } casos[] = {
        {"exportar: em digitação", {99511, 99512, 99515}, [&](platform::db::Query& q) { p.verificaSelecaoExportaXMLCTe(q); },
         QStringLiteral("A(s) CTe(s) 511,515 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! ")},
        {"exportar: nada", {}, [&](platform::db::Query& q) { p.verificaSelecaoExportaXMLCTe(q); },
         QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ")},
        {"e-mail: em digitação", {99511}, [&](platform::db::Query& q) { p.verificaSelecaoReenviarEmailCTe(q, false); },
         QStringLiteral("Para a(s) cte(s) 511 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! ")},
        {"observações: autorizado", {99511, 99512}, [&](platform::db::Query& q) { p.verificaSelecaoObservacoesCTe(q); },
         QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!")},
        {"observações: nada", {}, [&](platform::db::Query& q) { p.verificaSelecaoObservacoesCTe(q); },
         QStringLiteral("Selecione um conhecimento para prosseguir!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        naChave(1, c.ids);
        p.Q_CTeSelecionado->Close();
        p.Q_CTeSelecionado->Open();
        script.Expect("MessageDlg", c.texto, int(mrOk));
        // A refusal has two parts, the message and then EAbort, which stops the caller. Both are
        // checked, since either could be lost without the other.
        EXPECT_THROW(c.verificacao(*p.Q_CTeSelecionado), rtl::EAbort);
        EXPECT_EQ(script.shown.back().text, c.texto);
    }
    // What passes: authorised for export, anything while mailing after a send, typing for observations.
    naChave(1, {99512});
    p.Q_CTeSelecionado->Close();
    p.Q_CTeSelecionado->Open();
    EXPECT_NO_THROW(p.verificaSelecaoExportaXMLCTe(*p.Q_CTeSelecionado));
    naChave(1, {99511});
    p.Q_CTeSelecionado->Close();
    p.Q_CTeSelecionado->Open();
    // The flag is what makes the difference: the same 99511 in typing was refused above with false
    // and passes with true.
    EXPECT_NO_THROW(p.verificaSelecaoReenviarEmailCTe(*p.Q_CTeSelecionado, true));
    EXPECT_NO_THROW(p.verificaSelecaoObservacoesCTe(*p.Q_CTeSelecionado));
}

TEST_F(CTePainel, TheResultLineTakesItsColourFromTheStateAndTheMode) {
    auto& p = painel();
    struct Caso {
        const char* situacao;
        const char* modo;
        const char* linha;
    } casos[] = {
        {"A", "Normal", "verde: CTe: 511 : Resultado: 100  Autorizado o uso do CT-e"},
        {"C", "Normal", "verde: CTe: 511 : Resultado: Autorizado o uso do CT-e"},
        {"P", "FS-DA", "verde: CTe: 511 : Resultado: Autorizado o uso do CT-e"},
        {"P", "Normal", "vermelho: CTe: 511 : Resultado: 100  Autorizado o uso do CT-e"},
        {"D", "Normal", "vermelho: CTe: 511 : Resultado: 100  Autorizado o uso do CT-e"},
        {"G", "Normal", "vermelho: CTe: 511 : Resultado: 100  Autorizado o uso do CT-e"},
        {"X", "Normal", "preto: CTe: 511 : Resultado: 100  Autorizado o uso do CT-e"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The lines add up in the same control, so it is emptied to leave one line for each case.
        p.RichProgresso->clear();
        TRetornoManager r;
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.modo);
        r.numero_documento = QStringLiteral("511");
        // The code arrives with a blank on either side. The expected lines fix the spacing that
        // results: one blank before 100 and two after it, or a single blank where the code is left
        // out.
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso do CT-e");
        p.exibirResultadoCTe(r);
        EXPECT_EQ(linhasCTeComCor(p), QStringList{QString::fromUtf8(c.linha)});
    }
}

// The writers commit: on a database of the test's own.
class CTeSituacaoGravada : public billingtest::BibliotecaClonada {
protected:
    // One CT-e, in processing and already with emission form 5, is enough: the test changes this
    // row step by step and reads it back after each writer.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (99601, 1)");
        db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, forma_emissao) "
                  "VALUES (99611, 99601, 1, 'P', 1, 611, 5)");
        // The form is created directly, without the interface. Assigning it to the global as well
        // lets TearDown find and free it.
        p = Form::Create<TF_eDoc_Nativo>(nullptr);
        F_eDoc_Nativo = p;
    }
    void TearDown() override {
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        BibliotecaClonada::TearDown();
    }
    // Reads the row as one string: situation, emission form, authorisation date, protocol,
    // contingency date, motive and XML. In SQL a null operand makes the whole concatenation null,
    // so each column expected to be empty at some step is replaced by "-". The contingency date is
    // reduced to "data", as its exact time cannot be foretold.
    QString linha() {
        return db().scalar("SELECT situacao || '|' || forma_emissao || '|' || COALESCE(to_char(data_autorizacao, 'YYYY-MM-DD HH24:MI:SS'), '-') || '|' || "
                           "COALESCE(numero_protocolo, '-') || '|' || CASE WHEN contingencia_data IS NULL THEN '-' ELSE 'data' END || '|' || "
                           "COALESCE(contingencia_justificativa, '-') || '|' || COALESCE(arquivo_cte, '-') FROM velmo_fis.cte WHERE id_cte = 99611")
            .toString();
    }
    // An answer as the manager returns it, with the date as text, day first. Date and protocol are
    // filled for each situation, so a writer that stored them for D or P would show in linha().
    TRetornoManager resposta(const char* situacao) {
        TRetornoManager r;
        r.id_documento = 99611;
        r.situacao = QString::fromLatin1(situacao);
        r.dataAutorizacao = QStringLiteral("18/12/2026 10:15:30");
        r.protocolo = QStringLiteral("141260000012345");
        return r;
    }
    TF_eDoc_Nativo* p = nullptr;
};

// The steps build on one another: each expected string is the row left by the step before plus the
// columns of the writer just called, so they cannot be reordered or taken out singly.
TEST_F(CTeSituacaoGravada, EachWriterCommitsItsColumnsAndAFailureNamesItsWriter) {
    p->carregarModosEmissaoCTe();
    p->comboModo->SetItemIndex(p->comboModo->Items().indexOf(QStringLiteral("FS-DA")));
    edoc::TCTe cte;
    cte.id_cte = 99611;
    p->setarFormaEmissaoCTe(cte, 5, QStringLiteral("SEFAZ fora do ar"));
    EXPECT_EQ(cte.descricaoFormaEmissao, "FS-DA");
    EXPECT_EQ(linha(), "P|5|-|-|data|SEFAZ fora do ar|-");
    // Form 7 is given the same motive as form 5, yet the row ends without motive and contingency
    // date: the writer clears both for this form instead of storing what it is passed.
    p->setarFormaEmissaoCTe(cte, 7, QStringLiteral("SEFAZ fora do ar"));
    EXPECT_EQ(linha(), "P|7|-|-|-|-|-");
    // A send answer in typing changes nothing; a resolve answer sets typing with normal emission.
    p->atualizarSituacaoCTe(resposta("D"), false);
    // The last argument tells a resolve from a send. With false the answer D leaves the row at P
    // and 7; with true it gives D and form 1.
    EXPECT_EQ(linha(), "P|7|-|-|-|-|-");
    p->atualizarSituacaoCTe(resposta("D"), true);
    EXPECT_EQ(linha(), "D|1|-|-|-|-|-");
    // Without its authorised XML a CT-e is not set authorised: it stays as it was, and the clerk is told.
    try {
        p->atualizarSituacaoCTe(resposta("A"), false);
        // Reached when nothing was thrown; without it, a silent success would pass the test.
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Atenção! CTe "))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("o documento continua em Processamento"))) << e.what();
    }
    // The refusal comes before anything is written: not even the date or protocol of the answer
    // has reached the row.
    EXPECT_EQ(linha(), "D|1|-|-|-|-|-");
    // An empty list must not overwrite the column, so it stays null and shows as "-".
    p->gravarXmlCTe({}, 99611);
    EXPECT_EQ(linha(), "D|1|-|-|-|-|-");
    // The XML is stored first, because the same answer that was refused above is accepted once the
    // document is there. The two lines are joined by a line feed, and 18/12/2026 in the answer is
    // read back as 2026-12-18.
    p->gravarXmlCTe({QStringLiteral("<cteProc versao=\"4.00\">"), QStringLiteral("</cteProc>")}, 99611);
    p->atualizarSituacaoCTe(resposta("A"), false);
    EXPECT_EQ(linha(), "A|1|2026-12-18 10:15:30|141260000012345|-|-|<cteProc versao=\"4.00\">\n</cteProc>");
    // The authorisation writer writes nothing for another state; a date it cannot read fails.
    p->setarSituacaoCTeAutorizado(resposta("P"));
    TRetornoManager ruim = resposta("A");
    // Day and month 99 cannot be read as a date. The protocol is changed too, so a write that got
    // through before the failure would show in the row compared at the end.
    ruim.dataAutorizacao = QStringLiteral("99/99/2026 10:00:00");
    ruim.protocolo = QStringLiteral("outro");
    try {
        p->setarSituacaoCTeAutorizado(ruim);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Problemas ao setar a CTe para Autorizada\r"))) << e.what();
    }
    EXPECT_EQ(linha(), "A|1|2026-12-18 10:15:30|141260000012345|-|-|<cteProc versao=\"4.00\">\n</cteProc>");
}
