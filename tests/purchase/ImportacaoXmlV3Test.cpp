// The third-generation supplier-XML import screen on a clone of the demo, driven as its callers
// drive it: shown by the import of a stored document (the clerk answers its questions), and
// hidden by the unattended freight entry, which runs the loader itself and is never asked
// anything. Checked: the CT-e layouts read alike, the company's state, the advances offered and
// taken (once, from the first instalment on), the advance dialog's refusals, and the referenced
// documents found among the company's own notes.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "fixtures/Grade.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/ImportacaoXmlV3.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

namespace importacaov3 {

using namespace platform::ui;
using DialogoAdiantamento = purchase::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

// The singular text is scripted where one advance title exists, the plural one where there are two
// or more. The cases read both through QString::fromUtf8; read as Latin-1, the "í" of "título"
// would come out as two wrong characters.
constexpr const char* kPergunta1 = "Foi localizado um título de adiantamento";
constexpr const char* kPerguntaN = "Foram localizados adiantamentos";

// Fixture of the cases below. `tela` holds the screen read last, and `script`, from the base, is
// the queue of expected boxes and modal forms with their answers. A case normally writes its own
// rows, queues the answers, then loads through abre (shown, may ask) or carregaOculta (hidden).
class ImportacaoXmlV3 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_importacao_xml_v3_");
        // Puts the screen in the registry under its name. The cases that go through ScreenRegistry
        // rely on it, whereas le creates the form directly.
        purchase::RegistraNotaEntradaDeParaV3();
        // Each case states the demo supplier's advances itself; the items map from what the
        // categories learned, the entry-tax rules not in force.
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 9471 AND origem IN ('A', 'T');"
                 "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    // `tela` is a QPointer, so it reads as null once the form has been destroyed and the Free is
    // skipped. ImportacaoXMLEmAndamento is a global that carregaOculta and the freight case leave
    // true; left set, it would make the next case's shown screen load as an unattended one.
    void TearDown() override {
        if (tela) tela->Free();
        velmo::ImportacaoXMLEmAndamento = false;
        BibliotecaClonada::TearDown();
    }
    // Frees the previous screen before it creates the next, so a TelaV3& kept from an earlier call
    // dangles after this one. UfEmpresa is left empty here, which the case about the company's
    // state depends on.
    TelaV3& le(const QByteArray& xml, const char* especie) { return LeDocumentoV3(tela, xml, especie); }
    // As the unattended freight entry loads: the flag set, the loader called on the hidden screen.
    TelaV3& carregaOculta(const QByteArray& xml, const char* especie) {
        // The document is read before the flag is set, and the flag then stays true until
        // TearDown. A case that needs both ways of loading must therefore call abre first and
        // carregaOculta after it.
        TelaV3& t = le(xml, especie);
        velmo::ImportacaoXMLEmAndamento = true;
        // Nothing is shown on this path, so the two steps are called by hand: first the switch for
        // the automatic entry taxes, then the loader that fills the titles and the related
        // documents.
        t.HabilitaDesabilitaImpostoEntradaAutomatico();
        t.CarregaDadosNotaFiscal();
        return t;
    }
    // As the import of a stored document opens it: shown modally, looked at, closed.
    void abre(const QByteArray& xml, const char* especie, const std::function<void(TelaV3&)>& olha) {
        TelaV3& t = le(xml, especie);
        // Queued before ShowModal because that call does not return until the form is closed, and
        // the handler's press of B_Sair is what closes it. Boxes that come up earlier, such as the
        // advance question, must be queued by the case before it calls abre.
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
            olha(static_cast<TelaV3&>(f));
            static_cast<TelaV3&>(f).B_Sair->Press();
        });
        t.ShowModal();
    }
    // An advance title of the demo supplier to company 1; paid out unless said.
    void adiantamento(long long id, const char* valor, bool liquidado = true, const char* vencimento = "2026-12-01") {
        // The title number is "A" followed by the id, so adiantamento(45201, "300.00") is the row
        // the cases expect as "A45201". With `liquidado` false the payment date is written as
        // NULL, which is what makes the screen call the title not paid out.
        adminSql(importacaov3::AdiantamentoSql(id, valor, liquidado, vencimento));
    }
    // A row of the titles grid. `valor` is kept as text, so its decimals are compared too:
    // "500.00" does not equal "500". `adiantamento` is 1 on a row that stands for an advance and 0
    // on an instalment of the document.
    struct Titulo {
        std::string numero, valor;
        long long adiantamento;
        bool operator==(const Titulo&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Titulo& t) {
            return o << t.numero << ' ' << t.valor << ' ' << t.adiantamento;
        }
    };
    // Rows come in dataset order, so comparing with an expected vector also checks the order:
    // advances taken stand before the instalments. The walk leaves the dataset's cursor at its
    // end.
    static std::vector<Titulo> titulos(TelaV3& t) {
        std::vector<Titulo> r;
        auto& d = *t.RxMTitulos;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back({d.FieldByName("NumeroDuplicata").AsString().toStdString(), d.FieldByName("Valor").AsDecimal().toString().toStdString(),
                         d.FieldByName("Adiantamento").AsInteger()});
        return r;
    }
    QPointer<TelaV3> tela;
};

// A caption's position in the result is the number that a column's Band holds, so "ICMS ST" at
// position 4 goes with the columns whose Band is 4.
std::vector<QString> bandas(Grid& g) {
    std::vector<QString> r;
    for (const GridBand& b : g.Bands()) r.push_back(b.Caption);
    return r;
}

// A line of the related documents. A key found among the company's notes shows that note's own
// series, number and situation; one that is not found has `naoEncontrada` 1 and shows what can be
// read from the key.
struct Referenciado {
    std::string chave, tipo, serie, nota, mod, especie, situacao;
    long long naoEncontrada;
    bool operator==(const Referenciado&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Referenciado& l) {
        return o << l.chave << ' ' << l.tipo << ' ' << l.serie << ' ' << l.nota << ' ' << l.mod << ' ' << l.especie << ' ' << l.situacao
                 << ' ' << l.naoEncontrada;
    }
};

TEST_F(ImportacaoXmlV3, ACTeOfEitherLayoutReadsItsNumberDateTotalInstalmentsAndDocumentsAlike) {
    for (const char* versao : {"3.00", "4.00"}) {
        SCOPED_TRACE(versao);
        fakes::CTeFornecedor c;
        c.versao = QString::fromLatin1(versao);
        // The two instalments add up to the freight total checked below, 500.00 + 350.00 = 850.00.
        // SetUp removed the supplier's advances, so both are expected whole and with the advance
        // mark at 0.
        c.dups = {{"001", "2027-01-15", "500.00"}, {"002", "2027-02-15", "350.00"}};
        TelaV3& t = carregaOculta(fakes::DocumentoCTeFornecedor(c), "CTE");
        EXPECT_EQ(t.Caption(), QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
        EXPECT_EQ(purchase::EspecieDocumentoXML, QStringLiteral("CTe"));
        EXPECT_EQ(t.NumeroNota, QStringLiteral("321"));
        EXPECT_EQ(t.DataEmissao, QStringLiteral("15/12/2026"));
        // The total is kept twice, as the document's text with a decimal point and as a Decimal
        // for calculation; both are checked for each layout.
        EXPECT_EQ(t.ValorTotal, QStringLiteral("850.00"));
        EXPECT_EQ(t.nValotTotalNF, rtl::Decimal::fromString(QStringLiteral("850.00")));
        EXPECT_EQ(t.UFIni, QStringLiteral("PR"));
        EXPECT_EQ(t.UFFim, QStringLiteral("SP"));
        EXPECT_EQ(t.codFornecNf, 9471);
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"001", "500.00", 0}, {"002", "350.00", 0}}));
        ASSERT_EQ(t.RxMemoryDocRelacionados->RecordCount(), 1);
        EXPECT_EQ(t.RxMemoryDocRelacionados->FieldByName("chaveacesso").AsString(),
                  QStringLiteral("35261211222333000181550010000012341000012349"));
        // The purchase orders stay on a CT-e, in their list (the memo behind it is hidden); only the DANFE goes.
        EXPECT_FALSE(t.btnPreview->isVisibleTo(&t));
        EXPECT_FALSE(t.Memo_OrdemCompra->isVisibleTo(&t));
        EXPECT_TRUE(t.grd_OC->isVisibleTo(t.gbOrdemCompra));
        EXPECT_TRUE(t.grpDocReferenciados->isVisibleTo(&t));
    }
}

TEST_F(ImportacaoXmlV3, DocumentsOfTheEarlierLayoutsAreRefused) {
    // Each case pairs a document of an older layout with the species it is read as. The refusal
    // names the root element and the version found, so the two texts differ in both.
    struct Caso {
        QByteArray xml;
        const char* especie;
        const char* texto;
    } casos[] = {
        {fakes::DocumentoNFe(fakes::NFe310{}), "NFE", "O documento <nfeProc> na versão \"3.10\" não é lido por esta importação."},
        {fakes::DocumentoCTe(fakes::CTe200{}), "CTE", "O documento <cteProc> na versão \"2.00\" não é lido por esta importação."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.especie);
        try {
            // The refusal comes out of ExecutaWS as an exception, so the line after this one is
            // reached when the document was wrongly accepted.
            le(c.xml, c.especie);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(ExceptionMessage(e), QString::fromUtf8(c.texto));
        }
        // LeDocumentoV3 assigns `tela` before it reads the document, so after the exception the
        // pointer still holds the new screen and can be asked. Neither the NF-e nor the CT-e
        // document may be left loaded by a refused read.
        EXPECT_FALSE(tela->DocXML.Existe() || tela->DocXMLCTe.Existe());
    }
}

TEST_F(ImportacaoXmlV3, TheShownNFeHasTheICMSSTBandAndTheCompanysStateWithoutOneGiven) {
    // The state comes from the company's record here, because this fixture's loader gives the
    // screen none: UfEmpresa stays empty while UfDestinatario becomes "SP".
    adminSql("UPDATE velmo_fis.empresa SET uf = 'SP' WHERE codigo_empresa = 1");
    fakes::NFe400 n;
    n.itens = 2;
    // Item numbers count from 1, so this marks the second of the two items as having its ST
    // withheld earlier.
    n.stRetido = {2};
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        EXPECT_TRUE(t.UfEmpresa.isEmpty());
        EXPECT_EQ(t.UfDestinatario, QStringLiteral("SP"));
        EXPECT_EQ(t.NumeroNota, QStringLiteral("1234"));
        EXPECT_EQ(t.L_Valor->text(), QStringLiteral("1.000,00"));
        EXPECT_EQ(bandas(*t.cxGrid1DBBandedTableView1), (std::vector<QString>{"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI", "PIS/COFINS"}));
        auto& g = *t.cxGrid1DBBandedTableView1;
        // Position of "ICMS ST" in the captions just checked, counted from 0. The IPI band follows
        // it, hence st + 1; a band inserted before them moves both numbers.
        const int st = 4;
        for (const char* c : {"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO",
                              "ALIQUOTA_RED_ICMS_ST_RETIDO"})
            EXPECT_EQ(g.Columns()[g.ColumnIndex(QString::fromLatin1(c))].Band, st) << c;
        EXPECT_EQ(g.Columns()[g.ColumnIndex("IpiPara")].Band, st + 1);
        for (const char* c : {"NotaRemessa", "QtdeCxPc"}) EXPECT_EQ(g.Columns()[g.ColumnIndex(QString::fromLatin1(c))].Band, 1) << c;
        EXPECT_TRUE(g.Columns()[g.ColumnIndex("AplicacaoDireta")].CheckBox);
        // The last volume gives the weights; the NF-e's plate and the DANFE.
        EXPECT_EQ(t.PesoBruto, QStringLiteral("455.000"));
        EXPECT_EQ(t.PlacaTransporte, QStringLiteral("ABC1D23"));
        EXPECT_TRUE(t.btnPreview->isVisibleTo(&t));
        EXPECT_FALSE(t.grpDocReferenciados->isVisibleTo(&t));
        EXPECT_FALSE(t.pnlDocRefNaoEncontrado->isVisibleTo(&t));
        // Three rows for two named formats: the list also has an empty entry, with which the clerk
        // clears the cell.
        EXPECT_EQ(t.Q_FormatoST->RecordCount(), 3);
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"001", "1000.00", 0}}));
    });
}

// Checks the arithmetic of a single advance. In "parcelas" the document lists 002 before 001, yet
// the 300.00 comes off 001, due in January: 500.00 - 300.00 = 200.00, with 002 kept at 500.00. The
// due date decides, not the position, and the rows keep the document's order after the advance.
TEST_F(ImportacaoXmlV3, OneOpenAdvanceAnsweredYesPaysTheNoteOnceFromTheFirstInstalment) {
    struct Caso {
        const char* nome;
        const char* total;
        std::vector<fakes::DupFornecedor> dups;
        const char* adiantamento;
        bool liquidado;
        std::vector<Titulo> esperado;
    } casos[] = {
        // More than the note: the advance is taken at the note's total, and no title of its own.
        {"maior", "1234.56", {{"001", "2027-01-14", "1234.56"}}, "2000.00", true, {{"A45201", "1234.56", 1}}},
        // Two instalments: the advance comes off the first due only.
        {"parcelas", "1000.00", {{"002", "2027-02-14", "500.00"}, {"001", "2027-01-14", "500.00"}}, "300.00", true,
         {{"A45201", "300.00", 1}, {"002", "500.00", 0}, {"001", "200.00", 0}}},
        // One that pays a whole instalment leaves no title of nothing.
        {"inteira", "1000.00", {{"001", "2027-01-14", "400.00"}, {"002", "2027-02-14", "600.00"}}, "400.00", true,
         {{"A45201", "400.00", 1}, {"002", "600.00", 0}}},
        // Not paid out: told, not taken.
        {"aberto", "1000.00", {{"001", "2027-01-14", "1000.00"}}, "300.00", false, {{"001", "1000.00", 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The id is reused by each case, so the row of the case before has to go before the new
        // one is inserted. It also keeps the count at one advance, on which the singular question
        // depends.
        adminSql("DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 45201");
        adiantamento(45201, c.adiantamento, c.liquidado);
        fakes::NFe400 n;
        n.valorTotal = QString::fromLatin1(c.total);
        n.dups = c.dups;
        script.Expect("MessageDlg", QString::fromUtf8(kPergunta1), int(mrYes));
        // The question is asked for an unpaid advance as well. This second box follows the "yes",
        // and the titles then stay as the document gave them.
        if (!c.liquidado) script.Expect("MessageDlg", QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (A45201)"), int(mrOk));
        abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
            EXPECT_EQ(titulos(t), c.esperado);
            // What the clerk reads in the titles' footer adds up to the note.
            rtl::Decimal soma;
            // Summed as Decimal, so cents stay exact. For "parcelas" it is 300.00 + 500.00 +
            // 200.00 = 1000.00, and for "maior" the single row of 1234.56, the 2000.00 having been
            // cut to the note.
            for (const Titulo& x : titulos(t)) soma += rtl::Decimal::fromString(QString::fromStdString(x.valor));
            EXPECT_EQ(soma, rtl::Decimal::fromString(QString::fromLatin1(c.total)));
        });
        // Checked inside the loop, so an answer that was not used is reported under its own case
        // and does not go on to answer a box of the next one.
        EXPECT_TRUE(script.Done());
    }
}

TEST_F(ImportacaoXmlV3, AnswerNoOrAnUnattendedLoadTakesNoAdvanceAndTheHiddenOneAsksNothing) {
    adiantamento(45201, "100.00");
    adiantamento(45202, "50.00");
    fakes::NFe400 n;
    script.Expect("MessageDlg", QString::fromUtf8(kPerguntaN), int(mrNo));
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) { EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"001", "1000.00", 0}})); });
    ASSERT_TRUE(script.Done());
    // The attended half has already shown boxes, so the hidden load is measured against this count
    // and not against zero.
    const size_t vistos = script.shown.size();
    TelaV3& t = carregaOculta(fakes::DocumentoNFe400(n), "NFE");
    EXPECT_EQ(script.shown.size(), vistos);
    EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"001", "1000.00", 0}}));
}

// The figures are chosen so that each refusal has one cause. The note is 100.00: 60 + 50 = 110 is
// too much whether picked together or one after the other, while 60 + 40 = 100 would fit, so
// A45203 can be refused only for not being paid out.
TEST_F(ImportacaoXmlV3, TheAdvanceDialogRefusesWhatTheNoteCannotTakeAndAddsThePaidOut) {
    adiantamento(45201, "60.00", true);
    adiantamento(45202, "50.00", true);
    adiantamento(45203, "40.00", false);
    fakes::NFe400 n;
    n.valorTotal = QStringLiteral("100.00");
    n.dups = {{"001", "2027-01-14", "100.00"}};
    script.Expect("MessageDlg", QString::fromUtf8(kPerguntaN), int(mrYes));
    // The dialog's refusals, in the order of the clicks below.
    const QString somatoria = QStringLiteral("somatória dos títulos é superior ao valor total da nota");
    // The handler runs when the dialog opens during abre, but it is queued here, between the
    // question that leads to it and the four boxes its clicks cause. By the time the clicks
    // happen, those boxes are in the queue as well.
    script.ExpectModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3", [&](Form& f) {
        auto& d = static_cast<DialogoAdiantamento&>(f);
        auto& g = *d.DBGrid1;
        // The unpaid advance is listed with the others; it is refused when picked, not hidden.
        EXPECT_EQ(g.ViewRowCount(), 3);
        // No advance has an order: the column is hidden.
        EXPECT_FALSE(g.Columns()[g.ColumnIndex("OC")].Visible);
        auto clica = [&] { d.btnAdicionaVencimento->Press(); };
        auto seleciona = [&](std::initializer_list<const char*> numeros) {
            bool primeiro = true;
            for (const char* numero : numeros) {
                // The first click carries no modifier and so replaces the earlier selection; the
                // next ones hold Ctrl and add to it.
                EXPECT_TRUE(testes::clicaLinhaMostrando(&g, "NUMERO_TITULO", QString::fromLatin1(numero), primeiro ? Qt::NoModifier : Qt::ControlModifier)) << numero;
                primeiro = false;
            }
        };
        seleciona({"A45201", "A45202"});
        clica();
        seleciona({"A45201"});
        clica();
        // Taken: it leaves the list. The row the list stands on is picked; Ctrl-clicked, none is.
        EXPECT_EQ(g.ViewRowCount(), 2);
        // With A45201 gone the list stands on A45202, already selected, so a Ctrl-click takes the
        // selection away. The click that follows finds nothing picked and gets the "ATENÇÃO" box.
        EXPECT_TRUE(testes::clicaLinhaMostrando(&g, "NUMERO_TITULO", QStringLiteral("A45202"), Qt::ControlModifier));
        clica();
        // A second pick that would bring the advances over the note is refused too.
        seleciona({"A45202"});
        clica();
        seleciona({"A45203"});
        clica();
        // Still two rows: a refused advance remains in the list, and only one that was taken
        // leaves it.
        EXPECT_EQ(g.ViewRowCount(), 2);
        d.Close();
    });
    // Four boxes for five presses of the button, because taking A45201 shows none. Their order is
    // that of the refusals: the pair over the total, nothing picked, A45202 on top of A45201, the
    // unpaid A45203.
    script.Expect("MessageDlg", somatoria, int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), int(mrOk));
    script.Expect("MessageDlg", somatoria, int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (A45203)"), int(mrOk));
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        // The note's single instalment keeps what the advance did not cover: 100.00 - 60.00 =
        // 40.00.
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"A45201", "60.00", 1}, {"001", "40.00", 0}}));
    });
}

// The accepting side of the dialog. 60 + 50 equals the note of 110.00 exactly, which is allowed
// and leaves no instalment. A lone first pick of 50.00 on a note of 45.00 is cut to 45.00 instead
// of being refused, unlike two picked together that exceed the total.
TEST_F(ImportacaoXmlV3, TheDialogTakesTwoThatFitAndCutsASingleFirstPickToTheTotal) {
    struct Caso {
        const char* total;
        std::initializer_list<const char*> escolha;
        std::vector<Titulo> esperado;
    } casos[] = {
        {"110.00", {"A45201", "A45202"}, {{"A45201", "60.00", 1}, {"A45202", "50.00", 1}}},
        {"45.00", {"A45202"}, {{"A45202", "45.00", 1}}},
    };
    // Written once for both cases: the screen is closed without saving, so the advances taken in
    // the first are offered again in the second, where the plural question is expected too.
    adiantamento(45201, "60.00");
    adiantamento(45202, "50.00");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        fakes::NFe400 n;
        n.valorTotal = QString::fromLatin1(c.total);
        // Uses the total set on the line before, so that the single instalment equals the note;
        // the two lines cannot change places.
        n.dups = {{"001", "2027-01-14", n.valorTotal}};
        script.Expect("MessageDlg", QString::fromUtf8(kPerguntaN), int(mrYes));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3", [&](Form& f) {
            auto& d = static_cast<DialogoAdiantamento&>(f);
            auto& g = *d.DBGrid1;
            bool primeiro = true;
            for (const char* numero : c.escolha) {
                EXPECT_TRUE(testes::clicaLinhaMostrando(&g, "NUMERO_TITULO", QString::fromLatin1(numero), primeiro ? Qt::NoModifier : Qt::ControlModifier)) << numero;
                primeiro = false;
            }
            d.btnAdicionaVencimento->Press();
            d.Close();
        });
        abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) { EXPECT_EQ(titulos(t), c.esperado); });
        EXPECT_TRUE(script.Done());
    }
}

TEST_F(ImportacaoXmlV3, ReferencedDocumentsAreFoundAmongTheCompanysIncomingAndOutgoingNotes) {
    const QString saida = QStringLiteral("35261244555666000199550020000077771000077778");
    const QString entrada = QStringLiteral("35261211222333000181550010000012341000012349");
    const QString nenhuma = QStringLiteral("35261299888777000166550030000055551000055556");
    // For an outgoing note the access key is in nota_fiscal, and nota_saida points to it by
    // id_nota_fiscal, so both rows are needed for the key to be found. The incoming note below
    // holds its key itself.
    adminSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, chave_acesso) VALUES (45201, 'A', 1, '" +
             saida.toStdString() + "')");
    adminSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, especie, "
             "valor_total, situacao, data_emissao) VALUES (45201, 45201, 1, 7777, '2', 'NFE', 321.00, 'I', TIMESTAMP '2026-12-10 00:00:00')");
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
             "data_emissao, codigo_fornecedor, chave_acesso, valor_total) VALUES (45202, 1, 1234, '1', 'F', 'NFE', "
             "TIMESTAMP '2026-12-15 00:00:00', 9471, '" + entrada.toStdString() + "', 1000.00)");
    fakes::CTeFornecedor c;
    c.chavesNFe = {saida, entrada, nenhuma};
    carregaOculta(fakes::DocumentoCTeFornecedor(c), "CTE");
    // The rows of the screen loaded last.
    auto linhas = [&] {
        std::vector<Referenciado> r;
        // Goes through `tela` at each call and not through a reference taken once, because the
        // later loads in this case free the screen before them.
        auto& d = *tela->RxMemoryDocRelacionados;
        auto s = [&d](const char* n) { return d.FieldByName(n).AsString().toStdString(); };
        for (d.First(); !d.Eof(); d.Next())
            r.push_back({s("chaveacesso"), s("tipo_doc"), s("serie"), s("Nota"), s("Mod"), s("especie"), s("situacao"),
                         d.FieldByName("NotaNaoEncontrada").AsInteger()});
        return r;
    };
    // The third key matches no note, so its line is read from the key's own digits: after the
    // state, the month and the CNPJ come model 55, series 003 and number 000005555. The series
    // keeps its zeros, the number loses them. The two found lines show the series as the note
    // stores it and leave the model empty.
    EXPECT_EQ(linhas(), (std::vector<Referenciado>{{saida.toStdString(), "Saida", "2", "7777", "", "NFE", "I", 0},
                                            {entrada.toStdString(), "Entrada", "1", "1234", "", "NFE", "F", 0},
                                            {nenhuma.toStdString(), "Não Encon.", "003", "5555", "55", "NFe", "", 1}}));

    // A complementary CT-e lists the CT-e it completes; one without lists none.
    fakes::CTeFornecedor comp;
    comp.complementa = {QStringLiteral("41261211222333000181570010000003201000003205")};
    carregaOculta(fakes::DocumentoCTeFornecedor(comp), "CTE");
    // Model 57 in the key makes the species "CTe", where 55 gave "NFe"; the number 000000320 is
    // shown as 320.
    EXPECT_EQ(linhas(), (std::vector<Referenciado>{{"41261211222333000181570010000003201000003205", "Não Encon.", "001", "320", "57", "CTe", "", 1}}));
    fakes::CTeFornecedor sem;
    // The fixture's CT-e refers to an NF-e by default, so the list has to be emptied to get a
    // document without references.
    sem.chavesNFe.clear();
    carregaOculta(fakes::DocumentoCTeFornecedor(sem), "CTE");
    EXPECT_TRUE(linhas().empty());
}

TEST_F(ImportacaoXmlV3, TheUnattendedFreightEntryLoadsHiddenAndIsToldWhyTheSaveRefusesWithoutABox) {
    // A paid advance is there on purpose: shown to a clerk, this document would bring up the
    // question. That no box was shown at the end therefore says something about the unattended
    // path.
    adiantamento(45201, "100.00");
    fakes::CTeFornecedor c;
    velmo::telas::ImportaXmlCTe pedido;
    pedido.codigoEmpresa = demo::Empresa;
    pedido.ufEmpresa = QStringLiteral("SP");
    pedido.chaveAcesso = c.chave;
    pedido.xml = QString::fromUtf8(fakes::DocumentoCTeFornecedor(c));
    pedido.dataEmissao = QDate(2026, 12, 15);
    pedido.dataEntrada = QDate(2026, 12, 16);
    // Asserted first, so that a screen not registered for this request is told apart from a save
    // that refused.
    ASSERT_TRUE(ScreenRegistry::Accepts<velmo::telas::ImportaXmlCTe>(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
    velmo::ImportacaoXMLEmAndamento = true;
    try {
        ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3), nullptr, pedido);
        // Reached when Open returns normally, which would mean that the missing category went
        // unnoticed.
        ADD_FAILURE() << "the save reported nothing";
    } catch (const std::exception& e) {
        // No category given: the first check refuses, as a text for the caller to record.
        EXPECT_EQ(ExceptionMessage(e), QString::fromUtf8("Operação não realizada! Categoria de Entrada deve ser informada."));
    }
    EXPECT_TRUE(script.shown.empty());
}

// The clerk gives the entry date and the category and leaves the category: the rows are built.
void informaCategoriaV3(TelaV3& t, const QString& categoria) {
    t.edt_Data->TypeText(QStringLiteral("16/12/2026"));
    t.SetActiveControl(t.edt_CategoriaEntrada);
    t.edt_CategoriaEntrada->TypeText(categoria);
    // Moving the focus away is the step that matters: leaving the category builds the rows of
    // RxMemoryData. The date is typed before that, so it is already in place when the rows are
    // made.
    t.SetActiveControl(t.edt_Data);
}

// The category is new and has learned nothing, so the material and the PIS/COFINS rates can come
// only from its parameter. That is written as "Frete" while the row says "FRETE", which checks
// that the match ignores case. The ICMS rate is 12 either way and does not tell the cases apart.
TEST_F(ImportacaoXmlV3, ACTeIsOneFreightRowAtItsTotalWithTheCategorysParameterFoundWhateverTheCase) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4521, 'FRETE XML')");
    struct Caso {
        const char* nome;
        bool parametro;
        std::string para, ipiDe, aliqPis, aliqCofins, aliqIcms;
    } casos[] = {
        {"with the parameter", true, "4210", "", "1.65", "7.6", "12"},
        // No IPI situation of its own: the IPI texts say "053", the row's own stays empty.
        {"without", false, "", "", "0", "0", "12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("DELETE FROM velmo_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 4521");
        if (c.parametro)
            adminSql("INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, "
                     "unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
                     "(4521, 'Frete', 4210, 'KG', '090', 12, '03', 0, '70', 1.65, 7.6)");
        fakes::CTeFornecedor cte;
        // Two components, 800.00 + 50.00, must still give a single row of 850.00, not one row for
        // each.
        cte.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("800.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("50.00")}};
        abre(fakes::DocumentoCTeFornecedor(cte), "CTE", [&](TelaV3& t) {
            informaCategoriaV3(t, QStringLiteral("4521"));
            auto& d = *t.RxMemoryData;
            // A failed ASSERT returns from this lambda alone; the handler in abre then still
            // presses B_Sair, so the modal form closes and the case can end.
            ASSERT_EQ(d.RecordCount(), 1);
            d.First();
            auto s = [&d](const char* n) { return d.FieldByName(n).AsString().toStdString(); };
            auto n = [&d](const char* n) { return d.FieldByName(n).AsDecimal().toString().toStdString(); };
            EXPECT_EQ(s("ProdutoDescricao"), "FRETE");
            EXPECT_EQ(d.FieldByName("id_item").AsInteger(), 0);
            EXPECT_EQ(n("ProdutoValor"), "850.00");
            EXPECT_EQ(n("ProdutoValorLiquido"), "850.00");
            EXPECT_EQ(s("ProdutoPara"), c.para);
            EXPECT_EQ(s("IpiDe"), c.ipiDe);
            EXPECT_EQ(d.FieldByName("AliquotaPis").AsDecimal(), rtl::Decimal::fromString(QString::fromStdString(c.aliqPis)));
            EXPECT_EQ(d.FieldByName("AliquotaCofins").AsDecimal(), rtl::Decimal::fromString(QString::fromStdString(c.aliqCofins)));
            EXPECT_EQ(d.FieldByName("AliquotaIcms").AsDecimal(), rtl::Decimal::fromString(QString::fromStdString(c.aliqIcms)));
        });
        EXPECT_TRUE(script.Done());
    }
}

// An item's "ICMS ST" band and its ICMS base reduction as the grid shows them.
struct Banda {
    std::string formato, base, aliquota, valor, reducaoST, reducao;
    bool operator==(const Banda&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Banda& b) {
        return o << b.formato << ' ' << b.base << ' ' << b.aliquota << ' ' << b.valor << ' ' << b.reducaoST << ' ' << b.reducao;
    }
};

// Item 1 fills the band from its own ST group: 130.00 at 18% is 23.40, less the 12.00 of ICMS
// gives 11.40. Item 2 has a base reduction and no ST, so 33.33 goes to ReducaoIcms and the band
// stays null. Item 3 has neither. Item 4 takes the ST withheld earlier, its rate keeping the four
// decimals of the document.
TEST_F(ImportacaoXmlV3, AnItemsWithheldSubstitutionAndBaseReductionFillTheICMSSTBand) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4521, 'COMPRA XML')");
    fakes::NFe400 n;
    // The fourth: ST withheld earlier in the chain, which the band takes as the item's retained ST.
    n.itens = 4;
    n.stRetido = {4};
    n.icms = {QStringLiteral("<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>"
                             "<modBCST>4</modBCST><pRedBCST>10.00</pRedBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST>"
                             "<vICMSST>11.40</vICMSST></ICMS10>"),
              QStringLiteral("<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>33.33</pRedBC><vBC>66.67</vBC><pICMS>12.00</pICMS>"
                             "<vICMS>8.00</vICMS></ICMS20>")};
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informaCategoriaV3(t, QStringLiteral("4521"));
        std::vector<Banda> r;
        auto& d = *t.RxMemoryData;
        auto v = [&d](const char* c) { return d.FieldByName(c).IsNull() ? std::string("-") : d.FieldByName(c).AsDecimal().toString().toStdString(); };
        for (d.First(); !d.Eof(); d.Next())
            r.push_back({v("FORMATO_ICMS_ST_RETIDO"), v("BASE_CALCULO_ICMS_ST_RETIDO"), v("ALIQUOTA_ICMS_ST_RETIDO"), v("VALOR_ICMS_ST_RETIDO"),
                         v("ALIQUOTA_RED_ICMS_ST_RETIDO"), v("ReducaoIcms")});
        EXPECT_EQ(r, (std::vector<Banda>{{"1", "130.00", "18.00", "11.40", "10.00", "-"},
                                         {"-", "-", "-", "-", "-", "33.33"},
                                         {"-", "-", "-", "-", "-", "-"},
                                         {"1", "100.00", "18.0000", "6.00", "-", "-"}}));
    });
}

// The "Formato" cell shows the format's name, offers the three of the list, and the one the
// clerk picks stores its code; the empty one clears it.
TEST_F(ImportacaoXmlV3, TheFormatCellShowsItsNameAndStoresTheCodeOfTheOnePicked) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4521, 'COMPRA XML')");
    fakes::NFe400 n;
    n.itens = 2;
    n.icms = {QStringLiteral("<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>"
                             "<modBCST>4</modBCST><vBCST>130.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>11.40</vICMSST></ICMS10>")};
    // The names the cell shows for the stored codes 1 and 2, in that order.
    const QString retido = QStringLiteral("ICMS Retido por ST"),
                  apurado = QStringLiteral("ICMS/ST Apurado no Momento da Entrada no Estabelecimento");
    abre(fakes::DocumentoNFe400(n), "NFE", [&](TelaV3& t) {
        informaCategoriaV3(t, QStringLiteral("4521"));
        Grid* g = t.cxGrid1DBBandedTableView1;
        const int coluna = g->ColumnIndex(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
        ASSERT_GE(coluna, 0);
        EXPECT_EQ(g->Columns()[size_t(coluna)].Caption, QStringLiteral("Formato"));
        auto formatos = [&] {
            std::vector<QString> r;
            for (int l = 0; l < g->ViewRowCount(); ++l) r.push_back(g->ViewText(l, QStringLiteral("FORMATO_ICMS_ST_RETIDO")));
            return r;
        };
        // Reads the stored codes from the dataset, where formatos reads the text the grid
        // displays. Comparing both after each pick shows that the name and the code changed
        // together.
        auto codigos = [&] {
            std::vector<std::string> r;
            auto& d = *t.RxMemoryData;
            for (d.First(); !d.Eof(); d.Next())
                r.push_back(d.FieldByName("FORMATO_ICMS_ST_RETIDO").IsNull() ? "-" : d.FieldByName("FORMATO_ICMS_ST_RETIDO").AsString().toStdString());
            return r;
        };
        EXPECT_EQ(formatos(), (std::vector<QString>{retido, QString()}));
        // The steps build on each other and cannot be reordered. From codes {1, none}, row 1 gets
        // 2, then row 0 goes from 1 to 2, then row 1 is cleared back to null.
        const struct {
            int linha;
            QString opcao;
            std::vector<QString> mostra;
            std::vector<std::string> guarda;
        } escolhas[] = {
            {1, apurado, {retido, apurado}, {"1", "2"}},
            {0, apurado, {apurado, apurado}, {"2", "2"}},
            {1, QString(), {apurado, QString()}, {"2", "-"}},
        };
        for (const auto& e : escolhas) {
            SCOPED_TRACE(e.opcao.toStdString() + " on row " + std::to_string(e.linha));
            // Fatal on failure, since the following steps expect the state this one leaves.
            ASSERT_TRUE(testes::escolheNaLista(g, e.linha, coluna, e.opcao));
            EXPECT_EQ(formatos(), e.mostra);
            EXPECT_EQ(codigos(), e.guarda);
        }
        // The list offers the three formats, the empty one first.
        testes::clicaDuasVezes(g, 0, coluna);
        QComboBox* lista = testes::listaAberta(g);
        ASSERT_NE(lista, nullptr);
        std::vector<QString> opcoes;
        for (int i = 0; i < lista->count(); ++i) opcoes.push_back(lista->itemText(i));
        EXPECT_EQ(opcoes, (std::vector<QString>{QString(), retido, apurado}));
        // Row 0 ended the steps above with code 2, so the opened list must stand on that format's
        // name.
        EXPECT_EQ(lista->currentText(), apurado);
    });
}

// The demo as the clerk opens it by the screen's name: the stored NF-e 4.00 of the demo supplier,
// whose open advance is offered and taken off the first instalment.
class ImportacaoXmlV3Demo : public ImportacaoXmlV3 {
protected:
    // Does not call the parent's SetUp, which deletes the supplier's advances: this case needs the
    // demo's own advance A4520. The parent's TearDown still applies, and finds `tela` null because
    // the registry opens the screen here.
    void SetUp() override {
        iniciaClone("t_importacao_xml_v3_demo_");
        purchase::RegistraNotaEntradaDeParaV3();
    }
};

TEST_F(ImportacaoXmlV3Demo, OpenedByItsNameTheDemoNFeShowsItsSTBandAndOffersTheSuppliersAdvance) {
    // Opened without a request, the screen asks for the access key. This answer is the key of the
    // stored note, whose digits carry the number 000045201 that L_Documento shows as 45201.
    script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QStringLiteral("41261211222333000181550010000452011000452011"));
    script.Expect("MessageDlg", QString::fromUtf8(kPergunta1), int(mrYes));
    script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](Form& f) {
        auto& t = static_cast<TelaV3&>(f);
        EXPECT_EQ(t.L_Documento->text(), QStringLiteral("45201"));
        EXPECT_EQ(t.L_Remetente->text(), QStringLiteral("Frigorífico Campos Gerais"));
        EXPECT_EQ(t.L_Valor->text(), QStringLiteral("1.000,00"));
        EXPECT_TRUE(t.cxGrid1DBBandedTableView1->isVisibleTo(&t));
        EXPECT_EQ(bandas(*t.cxGrid1DBBandedTableView1)[4], QStringLiteral("ICMS ST"));
        // The advance of 300.00 reduces instalment 001 from 500.00 to 200.00 and leaves 002 alone,
        // so the footer still adds up to the note: 300 + 200 + 500 = 1000.
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"A4520", "300.00", 1}, {"001", "200.00", 0}, {"002", "500.00", 0}}));
        EXPECT_EQ(t.cxGridTitulos->FooterText("Valor"), QStringLiteral("1.000,00"));
        // abre is not used here, so this handler has to close the form itself; otherwise Open
        // would not return.
        t.B_Sair->Press();
    });
    EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV3)));
}

}  // namespace importacaov3
