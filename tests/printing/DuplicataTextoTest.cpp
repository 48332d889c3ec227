// The duplicate routines of the text forms: the bytes sent against golden files, 36 lines a
// duplicate, the marking after the submission, the no-title selections and a refused queue.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include "NotaSaidaTeste.h"
#include "fixtures/Gabarito.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Extenso.h"
#include "printing/U_ImpressaoDuplicata.h"

using namespace notateste;

namespace {

using RotinaDuplicata = void (*)(printing::VariavelNotaFaturada*);

// The name serves as the golden file's name and also picks out the form that marks nothing, so
// renaming an entry means changing both.
const struct {
    const char* nome;
    RotinaDuplicata rotina;
} kFormas[] = {
    {"haldrune", &printing::ImpressaoDuplicataHaldrune},
    {"vandrusel", &printing::ImpressaoDuplicataVandrusel},
    {"weskal", &printing::ImpressaoDuplicataWeskal},
};

// Sent once after the last duplicate. It carries a line end of its own, which is the "+ 1" in the
// line counts below.
const QByteArray kFecho("\x1b\x12\r\n");

}  // namespace

// These routines send bytes to a file set as the printer's destination, so the tests read that
// file back instead of a dump of jobs.
class DuplicataTexto : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        // Starts from the selection that reads titles. A routine may replace this text, as the
        // butcher load test checks, so it is set before each test.
        tela->sql_impressao_duplicata = tela->Q_Impressao_Duplicata->SqlText();
        // The condition's 28, 35 and 42 days give the instalments for notes without titles. Its
        // key 4601 is put on the order by the tests that need it.
        executaSql("INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (4603, 'DUPLICATA', 'CA');"
                   "INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
                   " VALUES (4601, 1, '28/35/42');"
                   "INSERT INTO velmo_ven.parcela_condicao_pagamento (sequencial_condicao_pagamento, parcela, dias)"
                   " VALUES (4601, 1, 28), (4601, 2, 35), (4601, 3, 42);");
    }
    // Note 4601 with two titles of species "CA" waiting to be printed, its customer's name accented.
    void notaComTitulos() {
        Nota n;
        n.titulos = 2;
        criaNota(n);
        executaSql("UPDATE velmo_fin.titulo_receber SET id_especie_cobranca = 4603, situacao_duplicata = 'G',"
                   " data_emissao = TIMESTAMP '2026-12-15 08:00';"
                   "UPDATE velmo_fin.cliente SET razao_social = 'AÇOUGUE BOM PREÇO LTDA' WHERE codigo_cliente = 4601");
    }
    // Selects the notes under key 0 and returns what the routine sent. The old file is removed
    // first, so bytes from an earlier call cannot pass for new ones; if nothing was written, the
    // result is empty. An empty list leaves the selection empty.
    QByteArray imprime(RotinaDuplicata rotina, std::initializer_list<long long> notas = {4601}) {
        velmo::LimpaClausulaIn(0);
        for (long long n : notas) velmo::InsereClausulaIn(0, n);
        QFile::remove(saida());
        platform::ui::GlobalForm<invoicing::TF_Nota_Faturada> variavel;
        variavel = tela.get();
        rotina(&variavel);
        QFile f(saida());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString saida() const { return pasta.filePath(QStringLiteral("epson.prn")); }
    std::string estados() {
        return valor("SELECT string_agg(sequencial_titulo_receber || '=' || COALESCE(situacao_duplicata, '-'), ' '"
                     " ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber");
    }
};

TEST_F(DuplicataTexto, EachFormSendsItsGoldenBytesThirtySixLinesADuplicate) {
    notaComTitulos();
    for (const auto& f : kFormas) {
        SCOPED_TRACE(f.nome);
        // The form before may have left the titles at I, so each one starts from G again and its
        // marking can be seen.
        executaSql("UPDATE velmo_fin.titulo_receber SET situacao_duplicata = 'G'");
        const QByteArray bytes = imprime(f.rotina);
        gabarito::Confere(QStringLiteral("duplicata/") + QString::fromLatin1(f.nome) + QStringLiteral(".txt"), bytes);
        ASSERT_TRUE(bytes.endsWith(kFecho));
        // Two duplicates of 36 lines and the closing line make 73 line ends. The next sequence
        // counted occurs once per duplicate and gives their number.
        EXPECT_EQ(bytes.count("\r\n"), 2 * 36 + 1);
        EXPECT_EQ(bytes.count("\x1b\x0f"), 2);
        // The accented name must arrive as Windows-1252, one byte per letter, not as UTF-8.
        EXPECT_NE(bytes.indexOf(rtl::ToWindows1252(QStringLiteral("AÇOUGUE BOM PREÇO LTDA"))), -1);
        // Vandrusel marks nothing; the others mark each title once the bytes were taken.
        EXPECT_EQ(estados(), std::string(f.nome) == "vandrusel" ? "46011=G 46012=G" : "46011=I 46012=I");
    }
    // A duplicate already printed prints again and stays printed.
    const QByteArray deNovo = imprime(&printing::ImpressaoDuplicataWeskal);
    EXPECT_EQ(deNovo.count("\x1b\x0f"), 2);
    EXPECT_EQ(estados(), "46011=I 46012=I");
}

TEST_F(DuplicataTexto, WithoutRowsOnlyTheClosingLineIsSent) {
    Nota n;
    criaNota(n);
    for (const auto& f : kFormas) {
        SCOPED_TRACE(f.nome);
        // An empty selection is no error: the routine still sends its closing bytes, without any
        // duplicate.
        EXPECT_EQ(imprime(f.rotina, {}), kFecho);
    }
}

TEST_F(DuplicataTexto, AButcherLoadWithoutTitlesPrintsFromTheNotesAndMarksNothing) {
    Nota n;
    criaNota(n);
    // The due dates come from this condition: 15/12/2026 plus 28 days is 12/01/2027, and 35 and 42
    // days give the 19th and the 26th.
    executaSql("UPDATE velmo_ven.pedido SET sequencial_condicao_pagamento = 4601 WHERE sequencial_pedido = 4601");
    abreCargaMarchant();
    const QByteArray bytes = imprime(&printing::ImpressaoDuplicataHaldrune);
    // One duplicate per instalment, each the note's total, the note's number as title number.
    EXPECT_EQ(bytes.count("\x1b\x0f"), 3);
    EXPECT_EQ(bytes.count("1.280,75"), 3);
    for (const char* vencimento : {"12/01/2027", "19/01/2027", "26/01/2027"}) EXPECT_NE(bytes.indexOf(vencimento), -1) << vencimento;
    // The routine has switched the form's stored text to the selection for notes without titles.
    // There are no titles here, so the states come back empty.
    EXPECT_EQ(tela->sql_impressao_duplicata, tela->Q_DuplicataSemTitulo->SqlText());
    EXPECT_EQ(estados(), "");
}

TEST_F(DuplicataTexto, VandruselGivesANoteWithoutTitlesOneDuplicatePerInstalment) {
    Nota n;
    criaNota(n);
    executaSql("UPDATE velmo_ven.pedido SET sequencial_condicao_pagamento = 4601 WHERE sequencial_pedido = 4601");
    // No butcher load is opened here: Vandrusel reaches the instalments for an ordinary note too.
    // The lines come to 3 x 36 + 1 = 109.
    const QByteArray bytes = imprime(&printing::ImpressaoDuplicataVandrusel);
    EXPECT_EQ(bytes.count("\x1b\x0f"), 3);
    EXPECT_EQ(bytes.count("\r\n"), 3 * 36 + 1);
    EXPECT_EQ(bytes.count("1.280,75"), 3);
    for (const char* vencimento : {"12/01/2027", "19/01/2027", "26/01/2027"}) EXPECT_NE(bytes.indexOf(vencimento), -1) << vencimento;
}

TEST_F(DuplicataTexto, TheAmountInWordsPrintsInLinesOfNinety) {
    notaComTitulos();
    // An amount whose words run past two lines.
    QString palavras, texto;
    for (const char* candidato : {"4774474474474.77", "7777777777777.77"}) {
        palavras = rtl::Extenso(rtl::Decimal::fromString(QString::fromLatin1(candidato)));
        texto = QString::fromLatin1(candidato);
        if (palavras.size() > 180) break;
    }
    // Both candidates could fall short if the wording changed; the test then stops here rather
    // than checking an empty third line.
    ASSERT_GT(palavras.size(), 180);
    // Leaves the note one title, so a single duplicate is sent.
    executaSql("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 46012;"
               "UPDATE velmo_fin.titulo_receber SET valor = " + texto.toStdString() + " WHERE sequencial_titulo_receber = 46011");
    const QByteArray bytes = imprime(&printing::ImpressaoDuplicataWeskal);
    EXPECT_EQ(tela->texto1, palavras.left(90));
    EXPECT_EQ(tela->texto2, palavras.mid(90, 90));
    EXPECT_EQ(tela->texto3, palavras.mid(180));
    // Splitting at the line feed leaves the carriage return at the end of each piece, which is why
    // the expected lines end with it. Counting starts at 0, so index 21 is the 22nd line and 23
    // the 24th.
    const QList<QByteArray> linhas = bytes.split('\n');
    // Unlike the Dastrova duplicate, the words keep their accents here; they are only put in
    // capitals, after 47 blanks.
    EXPECT_EQ(linhas.at(21), QByteArray(47, ' ') + rtl::ToWindows1252(palavras.left(90).toUpper()) + "\r");
    EXPECT_EQ(linhas.at(23), QByteArray(47, ' ') + rtl::ToWindows1252(palavras.mid(180).toUpper()) + "\r");
}

TEST_F(DuplicataTexto, ARefusedSubmissionMarksNothingAndSaysWhy) {
    notaComTitulos();
    // The destination lies in a folder that does not exist, so opening it fails.
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), pasta.filePath(QStringLiteral("sem/pasta/epson.prn")));
    try {
        imprime(&printing::ImpressaoDuplicataHaldrune);
        // Reached only if no exception came, which would mean the failure was swallowed.
        ADD_FAILURE() << "the routine went on";
    } catch (const platform::print::ErroImpressao& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível abrir"))) << e.message().toStdString();
    }
    // Marking comes after the bytes are taken, so a failed submission leaves both titles waiting
    // and they can be printed again.
    EXPECT_EQ(estados(), "46011=G 46012=G");
}
