// The duplicate routines printed on the duplicate printer at fixed places (Dastrova, Ostravel):
// the jobs against golden dumps, one job and one set-up per duplicate, the special-conditions
// box, the remark rows, the amount in words with asterisks, the registration masks, the price
// index and the butcher load without titles.
#include <gtest/gtest.h>

#include "NotaSaidaTeste.h"
#include "fixtures/Gabarito.h"
#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Extenso.h"
#include "printing/U_ImpressaoDuplicata.h"

using namespace notateste;

namespace {

using RotinaDuplicata = void (*)(printing::VariavelNotaFaturada*);

// Queues one answer for the next printer set-up dialog. The script must hold it before the routine
// runs, and its place among the confirmaSetup calls decides which duplicate is cancelled:
// cancelaSetup then confirmaSetup drops the first and prints the second.
void cancelaSetup(platform::ui::DialogScript& s) {
    s.ExpectModal(QStringLiteral("SetupImpressora"),
                  [](platform::ui::Form& f) { static_cast<platform::print::SetupImpressoraMatricial&>(f).B_Cancelar->Press(); });
}

}  // namespace

// Every test starts from one note with two titles in state G, and the routines compose on the
// form's RDPrintDup, whose dump the tests read. The print jobs pile up within a test, so em()
// looks at the last one while trabalhos() counts them all.
class DuplicataImpressa : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        tela->RDPrintDup->MostrarProgresso = false;
        Nota n;
        n.titulos = 2;
        criaNota(n);
        // Title 46011 is due on its issue day and has three remark rows; 46012 has a rebate under a
        // commercial agreement and was sold at the counter to a rural property.
        executaSql(
            "UPDATE velmo_fin.titulo_receber SET codigo_cliente = 4601, id_especie_cobranca = 4601, codigo_representante = 4601,"
            " situacao_duplicata = 'G', data_emissao = TIMESTAMP '2026-12-15 08:00', mora_diaria = 1.42;"
            "UPDATE velmo_fin.titulo_receber SET data_vencimento = DATE '2026-12-15' WHERE sequencial_titulo_receber = 46011;"
            "INSERT INTO velmo_fin.titulo_receber_observacao (sequencial_titulo_receber, observacao1, observacao2, observacao3,"
            " observacao4) VALUES (46011, 'PG1', 'PARCELA1', 'NF12', 12.5), (46011, 'PG2', 'PARCELA2', 'NF13', 1234.5),"
            " (46011, 'PG3', 'PARCELA3', 'NF14', NULL);"
            "INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento)"
            " VALUES (4601, 'ABATIMENTO', 'A', 'N');"
            "INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento)"
            " VALUES (46012, 4601, '15,50');"
            "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
            " desconto_contratual) VALUES (4601, 4601, 4601, 2, 3.5);"
            "INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, cidade, uf, inscricao_produtor)"
            " VALUES (4601, 'SITIO BOA VISTA', 'ESTRADA RURAL KM 12', '87510-000', 'XAMBRE', 'PR', '123.456.789-0');"
            "INSERT INTO velmo_fin.venda_pdv (id_venda_pdv, codigo_cliente, id_propriedade_rural) VALUES (4601, 4601, 4601);"
            "UPDATE velmo_fin.titulo_receber SET id_venda_pdv = 4601 WHERE sequencial_titulo_receber = 46012;"
            "UPDATE velmo_fin.cliente SET endereco_cobranca = 'RUA DA COBRANCA', numero_cobranca = '55', cep_cobranca = '87502-000',"
            " codigo_cidade_cobranca = 4601, uf_cobranca = 'PR', bairro_cobranca = 'ZONA 1' WHERE codigo_cliente = 4601;"
            "INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (2, 'DOLAR');"
            "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (2, TIMESTAMP '2026-12-14', 2.5)");
    }
    // One print action of the routine over the titles (Dastrova, key 2) or the notes (key 1).
    void imprime(RotinaDuplicata rotina, std::initializer_list<long long> chaves = {46011, 46012}) {
        // Both keys are emptied first, because a test may print several times and rows of an
        // earlier selection would be added to this one. Key 0 is left alone, which the butcher
        // load test relies on.
        for (int chave : {1, 2}) velmo::LimpaClausulaIn(chave);
        // The default list holds title numbers and suits Dastrova; for the other routine the
        // caller must pass note numbers, such as 4601.
        const int chave = rotina == &printing::ImpressaoDuplicataDastrova ? 2 : 1;
        for (long long c : chaves) velmo::InsereClausulaIn(chave, c);
        // The routine receives the address of a form variable, not the form itself, so a local
        // variable is pointed at the fixture's form for the length of the call.
        platform::ui::GlobalForm<invoicing::TF_Nota_Faturada> variavel;
        variavel = tela.get();
        rotina(&variavel);
    }
    // Runs a whole Dastrova action from a fresh start. Clearing VerificouCondEspeciais makes the
    // routine ask for the special conditions again, and the script then expects one box followed
    // by one confirmed set-up per title. Done() fails the test if any of these dialogs did not
    // appear.
    void dastrova(const QString& resposta, std::initializer_list<long long> titulos = {46011, 46012}) {
        tela->VerificouCondEspeciais = false;
        script.Expect(QStringLiteral("InputBox"), {}, resposta);
        for (size_t i = 0; i < titulos.size(); ++i) confirmaSetup(script);
        imprime(&printing::ImpressaoDuplicataDastrova, titulos);
        EXPECT_TRUE(script.Done());
    }
    // The texts at a line and column of the last job, without their blanks around.
    QString em(int linha, int coluna) const { return naFolha(tela->RDPrintDup, 1, linha, coluna); }
    std::string estados() {
        return valor("SELECT string_agg(sequencial_titulo_receber || '=' || COALESCE(situacao_duplicata, '-'), ' '"
                     " ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber");
    }
    // The jobs that went to the printer (a cancelled set-up drops its job).
    int trabalhos() const {
        // A cancelled job keeps its heading in the dump and has "(cancelado)" on it, so it is
        // counted once and taken off once: two headings with one cancelled give 2 - 1 = 1.
        const QString d = tela->RDPrintDup->DumpTrabalhos();
        return int(d.count(QStringLiteral("== trabalho ")) - d.count(QStringLiteral("(cancelado)")));
    }
};

TEST_F(DuplicataImpressa, DastrovaPrintsEachTitleInItsOwnJobAndMarksItPrinted) {
    dastrova(QStringLiteral("3%"));
    gabarito::Confere(QStringLiteral("duplicata/dastrova.txt"), tela->RDPrintDup->DumpTrabalhos().toUtf8());
    EXPECT_EQ(trabalhos(), 2);
    EXPECT_EQ(estados(), "46011=I 46012=I");
    // The last job: the rebated title sold to a rural property.
    EXPECT_EQ(em(13, 36), QStringLiteral("R$ 15,5 REF. ACORDO COMERCIAL"));
    // The "3%" typed into the box lands inside the fixed sentence.
    EXPECT_EQ(em(14, 38), QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3% AO MES"));
    // The property linked through the counter sale replaces the customer's own address, city and
    // registration, while the billing address still comes from the customer's record.
    EXPECT_EQ(em(16, 39), QStringLiteral("ESTRADA RURAL KM 12"));
    EXPECT_EQ(em(17, 39), QStringLiteral("XAMBRE"));
    EXPECT_EQ(em(20, 66), QStringLiteral("123.456.789-0"));
    EXPECT_EQ(em(18, 39), QStringLiteral("RUA DA COBRANCA, 55 - CEP.87502-000 - UMUARAMA-PR"));
    EXPECT_EQ(em(31, 29), QStringLiteral("15"));
    EXPECT_EQ(em(33, 29), QStringLiteral("REPRESENTANTE.: 4601 - REPRESENTANTE"));
    // This is the due date of 46012, printed as a date because it differs from the issue day.
    EXPECT_EQ(em(11, 62), QStringLiteral("02/03/2027"));
}

TEST_F(DuplicataImpressa, DastrovaPrintsTheRemarkRowsFromLineThirteenAndCApresenOnTheIssueDay) {
    // With 46011 as the only title, the last job is its duplicate, the one em() reads.
    dastrova(QStringLiteral("3%"), {46011});
    // The amounts go in as 12.5, 1234.5 and null. They come out with two decimals and a comma,
    // without a thousands separator, and null prints as 0,00 instead of leaving the column blank.
    const struct {
        int linha;
        const char *pg, *parcela, *nota, *valor;
    } linhas[] = {{13, "PG1", "PARCELA1", "NF12", "12,50"}, {14, "PG2", "PARCELA2", "NF13", "1234,50"}, {15, "PG3", "PARCELA3", "NF14", "0,00"}};
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.linha);
        EXPECT_EQ(em(l.linha, 2), QString::fromLatin1(l.pg));
        EXPECT_EQ(em(l.linha, 5), QString::fromLatin1(l.parcela));
        EXPECT_EQ(em(l.linha, 13), QString::fromLatin1(l.nota));
        EXPECT_EQ(em(l.linha, 17), QString::fromLatin1(l.valor));
    }
    // Without rebate or discount line 13 holds only the first remark row; the special conditions
    // share line 14 with the second one.
    EXPECT_EQ(em(13, 36), QString());
    // Column 38 is read as well as 36 because text on this line may start at either one; an empty
    // result at both shows that nothing was printed there.
    EXPECT_EQ(em(13, 38), QString());
    EXPECT_EQ(em(14, 38), QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3% AO MES"));
    // Issue and due date are both 15/12/2026, and the words take the place of the date at the same
    // position.
    EXPECT_EQ(em(11, 62), QStringLiteral("C/Apresen."));
    // This title has no counter sale, so the customer's own address, city and registration print
    // where 46012 shows those of the property.
    EXPECT_EQ(em(16, 39), QStringLiteral("AV BRASIL, 100"));
    EXPECT_EQ(em(17, 39), QStringLiteral("UMUARAMA"));
    EXPECT_EQ(em(20, 66), QStringLiteral("90123456-70"));
    // 46012 was not in the selection and must keep its G: marking follows the titles printed, not
    // the whole note.
    EXPECT_EQ(estados(), "46011=I 46012=G");
}

TEST_F(DuplicataImpressa, DastrovaAsksTheSpecialConditionsOncePerPrintAction) {
    // The answer goes into the sentence untrimmed, so " 2,5% " leaves two blanks on each side of
    // the figure. An answer that is empty or made of blanks drops the sentence altogether.
    const struct {
        const char* resposta;
        const char* linha14;
    } casos[] = {
        {"3%", "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3% AO MES"},
        {" 2,5% ", "APOS VCTO COBRAR COMIS.DE PERMANEN.DE  2,5%  AO MES"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        dastrova(QString::fromLatin1(c.resposta));
        EXPECT_EQ(em(14, 38), QString::fromLatin1(c.linha14));
    }
    // A second call of the same action asks nothing and keeps the answer.
    dastrova(QStringLiteral("3%"));
    // The set-up dialog, unlike the box, comes up again for each duplicate. No box is queued here,
    // and imprime leaves VerificouCondEspeciais as the call before left it.
    confirmaSetup(script);
    confirmaSetup(script);
    imprime(&printing::ImpressaoDuplicataDastrova);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(em(14, 38), QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3% AO MES"));
    int perguntas = 0;
    for (const auto& r : script.shown) perguntas += r.kind == QLatin1String("InputBox");
    // Four cases and the call after them make 4 + 1 = 5 boxes; the last imprime adds none. The
    // list of shown dialogs covers the whole test.
    EXPECT_EQ(perguntas, 5);
    for (const auto& r : script.shown)
        if (r.kind == QLatin1String("InputBox")) EXPECT_EQ(r.caption, QStringLiteral("Condições Especiais"));
}

TEST_F(DuplicataImpressa, ADastrovaSetUpCancelledPrintsNothingOfThatDuplicateAndLeavesItWaiting) {
    tela->VerificouCondEspeciais = false;
    script.Expect(QStringLiteral("InputBox"), {}, QString());
    // The titles are taken in order, so the cancel falls on 46011 and the confirmation on 46012.
    // The cancel ends that duplicate, not the loop.
    cancelaSetup(script);
    confirmaSetup(script);
    imprime(&printing::ImpressaoDuplicataDastrova);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(trabalhos(), 1);
    // The suffix 2 shows that the surviving job is the second title's.
    EXPECT_EQ(em(11, 29), QStringLiteral("5000-2"));
    EXPECT_EQ(estados(), "46011=G 46012=I");
}

TEST_F(DuplicataImpressa, OstravelPrintsEachTitleAtItsIndexValueAndMarksNothing) {
    // The fixture gives index 2 the value 2.5 on the day before the issue, so this title's 426.92
    // prints as 426.92 x 2.5 = 1,067.30. Title 46011 keeps no index and prints 426,92.
    executaSql("UPDATE velmo_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 46012;"
               "UPDATE velmo_fin.titulo_receber SET data_desconto = DATE '2027-01-20', desconto = 2 WHERE sequencial_titulo_receber = 46011");
    confirmaSetup(script);
    confirmaSetup(script);
    // One note key brings both of its titles, hence the two set-ups queued above.
    imprime(&printing::ImpressaoDuplicataOstravel, {4601});
    EXPECT_TRUE(script.Done());
    gabarito::Confere(QStringLiteral("duplicata/ostravel.txt"), tela->RDPrintDup->DumpTrabalhos().toUtf8());
    EXPECT_EQ(trabalhos(), 2);
    const QString dump = tela->RDPrintDup->DumpTrabalhos();
    // A title without index prints its own amount; the other its amount at the index's value.
    EXPECT_EQ(dump.count(QStringLiteral("426,92")), 1) << dump.toStdString();
    EXPECT_EQ(em(12, 30), QStringLiteral("1.067,30"));
    // The note's total stands beside the title's amount and is not touched by the index.
    EXPECT_EQ(em(12, 5), QStringLiteral("1.280,75"));
    EXPECT_EQ(estados(), "46011=G 46012=G");
}

TEST_F(DuplicataImpressa, AnOstravelCancelAbandonsTheJobBeforeAnythingIsComposed) {
    cancelaSetup(script);
    confirmaSetup(script);
    imprime(&printing::ImpressaoDuplicataOstravel, {4601});
    EXPECT_TRUE(script.Done());
    // The second title still gets its job after the first was cancelled.
    EXPECT_EQ(trabalhos(), 1);
    // Nothing of the cancelled duplicate was composed.
    EXPECT_TRUE(tela->RDPrintDup->DumpTrabalhos().startsWith(QStringLiteral("== trabalho 1 (cancelado)\n== trabalho 2\n")));
}

TEST_F(DuplicataImpressa, OstravelPrintsAButcherLoadWithoutTitlesFromItsNotes) {
    // Cuts the links between the note and its titles, so the routine finds none and must fall back
    // on the note itself.
    executaSql("DELETE FROM velmo_fin.relacionamento_titulo_receber");
    abreCargaMarchant();
    // The load's notes are selected under key 0. imprime clears keys 1 and 2 only, so this
    // selection is still there when the routine runs.
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4601LL);
    confirmaSetup(script);
    const QString antes = tela->sql_impressao_duplicata;
    imprime(&printing::ImpressaoDuplicataOstravel, {4601});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(trabalhos(), 1);
    EXPECT_EQ(em(12, 5), QStringLiteral("1.280,75"));
    // Without a title to split it, the duplicate's amount equals the note's total, and the number
    // is the bare 5000 with no instalment suffix.
    EXPECT_EQ(em(12, 30), QStringLiteral("1.280,75"));
    EXPECT_EQ(em(12, 41), QStringLiteral("5000"));
    EXPECT_EQ(em(19, 27), QStringLiteral("RUA DA COBRANCA, 55"));
    EXPECT_EQ(em(30, 27), QStringLiteral("0,00"));
    // The routine must leave the form's stored selection text as it found it.
    EXPECT_EQ(tela->sql_impressao_duplicata, antes);
}

TEST_F(DuplicataImpressa, TheAmountInWordsFillsThreeLinesOfFortyThreeWithAsterisks) {
    QString palavras, texto;
    // Looks for the first amount whose words take exactly 60 characters, so the expected split is
    // known: 43 on the first line and 17 on the second. The assertion after the loop stops the
    // test if no amount below 100000 fits.
    for (int reais = 1; reais < 100000 && palavras.size() != 60; ++reais) {
        texto = QString::number(reais) + QStringLiteral(".77");
        palavras = rtl::Extenso(rtl::Decimal::fromString(texto));
    }
    ASSERT_EQ(palavras.size(), 60);
    executaSql("UPDATE velmo_fin.titulo_receber SET valor = " + texto.toStdString());
    dastrova(QStringLiteral("3%"));
    EXPECT_EQ(tela->texto1, palavras.left(43));
    // The 17 characters left, one blank and 25 asterisks make 17 + 1 + 25 = 43. The cut falls at
    // the 43rd character even inside a word.
    EXPECT_EQ(tela->texto2, palavras.mid(43) + QLatin1Char(' ') + QString(25, QLatin1Char('*')));
    EXPECT_EQ(tela->texto3, QString(43, QLatin1Char('*')));
    // The form's fields keep the words as spelled; the paper gets them in capitals without
    // accents. The expected text is trimmed because em() drops blanks at the ends, and the cut may
    // fall on one.
    EXPECT_EQ(em(22, 38), Rotinas::RemoveAcentos(palavras.left(43).toUpper()).trimmed());
    EXPECT_EQ(em(24, 38), QString(43, QLatin1Char('*')));
}

TEST_F(DuplicataImpressa, TheRegistrationPrintsInTheMaskOfTheCustomersKind) {
    // Punctuation already stored is ignored and the digits are fitted to the mask, 14 for J and 11
    // for F. Short numbers get zeros on the left, so 123456000195 becomes 00123456000195. Long
    // ones lose the digits at the end, so the 15 digits of 112223330001810 print as the first 14.
    const struct {
        const char* tipo;
        const char* cgc;
        const char* impresso;
    } casos[] = {
        {"J", "11222333000181", "11.222.333/0001-81"},
        {"J", "11.222.333/0002-62", "11.222.333/0002-62"},
        {"J", "123456000195", "00.123.456/0001-95"},
        {"J", "112223330001810", "11.222.333/0001-81"},
        {"F", "12345678901", "123.456.789-01"},
        {"F", "123.456.789-01", "123.456.789-01"},
        {"F", "345678901", "003.456.789-01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cgc);
        executaSql(std::string("UPDATE velmo_fin.cliente SET tipo_pessoa = '") + c.tipo + "', cgc = '" + c.cgc +
                   "' WHERE codigo_cliente = 4601");
        // The note still has two titles, so each case needs two confirmations; both duplicates
        // show the same customer, and reading the last is enough.
        confirmaSetup(script);
        confirmaSetup(script);
        imprime(&printing::ImpressaoDuplicataOstravel, {4601});
        EXPECT_EQ(em(22, 27), QString::fromLatin1(c.impresso));
    }
}
