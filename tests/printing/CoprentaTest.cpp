// Coprenta's stand-alone invoices as a raw text file: the bytes the printer's destination got
// against golden files, the rows and pages of the file, every selected note in one submission,
// marked only after it, and a refused job that marks nothing and leaves no file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include "NotaSaidaTeste.h"
#include "fixtures/FakeCups.h"
#include "fixtures/Gabarito.h"
#include "frame/U_VELMO.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Errors.h"
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"

using namespace notateste;

namespace {

// A hand-made note of customer 3980; keys from 3981 up.
struct Coprenta {
    // Also the base of the child keys: items get seq * 100 + g, discounts and titles seq * 10 + k.
    // For 3981 that is 398101 and 39811, so neighbouring notes stay apart up to 99 items and nine
    // discounts or titles.
    int seq = 3981;
    int numero = 7301;
    int itens = 3;
    // Pasted into the SQL as it stands, hence the decimal point. Each item gets this same total
    // while its quantity grows as 12 * g, so only the default on the first item agrees with
    // quantity times price: 12 * 16.5375 = 198.45.
    const char* totalItem = "198.45";  // each item's total
    std::vector<std::pair<const char*, const char*>> descontos;  // type, value (5.5% each)
    // '' is stored as NULL, which the form prints as C/APRES in place of a date.
    std::vector<const char*> vencimentos;                         // due dates ('' none), 426.92 each
    const char* observacao = "";
    const char* situacao = "G";
};

}  // namespace

// Fixture that points the PRN destination at a file, so a test can read back the exact bytes sent.
// cria writes a note with its items, discounts and titles; imprime selects keys, runs the routine
// and returns the file; linhas cuts the bytes into lines; situacoes shows what was marked.
class NotaCoprenta : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        // Must be the same path that imprime reads. The refused-job test replaces this value with
        // a queue name.
        QSettings().setValue(QStringLiteral("Impressao/Destinos/PRN"), saida());
        executaSql("INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (3980, 'SÃO JOSÉ DOS PINHAIS', 'PR');"
                   "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep,"
                   " cgc, inscricao_estadual, tipo_pessoa) VALUES (3980, 'AÇOUGUE E FRIGORÍFICO CORAÇÃO LTDA', 'RUA DAS ARAUCÁRIAS',"
                   " '1200', 'AFONSO PENA', 3980, 'PR', '83065-000', '11222333000181', '9012345670', 'J')");
    }

    // The note's insert comes first and its items, discounts and titles are appended to one
    // script. The arguments go in through a single arg call, which replaces all places at once, so
    // a percent sign in an observation is not taken for a place to fill.
    void cria(const Coprenta& c) {
        const QString s = QString::number(c.seq);
        QString sql = QStringLiteral(
                          "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie,"
                          " data_emissao, situacao, origem, valor_total, observacoes_corpo) VALUES (%1, %2, 1, 3980, '1',"
                          " TIMESTAMP '2026-12-15 08:00', '%3', 'M', 2481.37, NULLIF('%4', ''));"
                          "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
                          " quantidade, valor_unitario, valor_total, codigo_natureza_operacao)"
                          " SELECT %1 * 100 + g, %1, 'CORTE BOVINO RESFRIADO ' || g, 12 * g, 16.5375, %5, 5101"
                          " FROM generate_series(1, %6) g;")
                          .arg(s, QString::number(c.numero), QString::fromLatin1(c.situacao), QString::fromUtf8(c.observacao),
                               QString::fromLatin1(c.totalItem), QString::number(c.itens));
        int k = 0;
        for (const auto& [tipo, v] : c.descontos)
            sql += QStringLiteral("INSERT INTO velmo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo,"
                                  " percentual, valor) VALUES (%1 * 10 + %2, %1, '%3', 5.5, %4);")
                       .arg(s, QString::number(++k), QString::fromLatin1(tipo), QString::fromLatin1(v));
        // Restarting at 1 is fine because titles live in another table than discounts. The number
        // is also the suffix of the title's own number, as in 3981-1, so two titles with equal
        // date and value are still separate records.
        k = 0;
        for (const char* d : c.vencimentos)
            sql += QStringLiteral("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_nota_saida,"
                                  " data_vencimento, valor) VALUES (%1 * 10 + %2, '%1-%2', %1, CAST(NULLIF('%3', '') AS date), 426.92);")
                       .arg(s, QString::number(++k), QString::fromLatin1(d));
        executaSql(sql.toStdString());
    }

    // Runs the export's routine on the notes; the bytes the printer's destination received.
    QByteArray imprime(std::initializer_list<int> notas) {
        // Clause list 0 carries the selection to the routine and outlives a call; without clearing
        // it, notes of an earlier run would print again.
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        // An earlier run's file has to go first, or a run that sends nothing would return the old
        // bytes.
        QFile::remove(saida());
        QObject dono;
        printing::ImpressaoNotaAvulsaCoprenta(&dono, nullptr);
        QFile f(saida());
        // A missing file and an empty one both give an empty array; a test that needs the
        // difference looks for the file itself.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString saida() const { return pasta.filePath(QStringLiteral("prn.txt")); }
    std::string situacoes() {
        // One entry per note, such as 3981=G/1/7301, in key order so the text can be compared
        // whole. A note with a NULL in one of these columns would drop out of the list, since the
        // concatenation becomes NULL.
        return valor("SELECT string_agg(sequencial_nota_saida || '=' || situacao || '/' || serie || '/' || nota_saida, ' '"
                     " ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida");
    }
    static QList<QByteArray> linhas(const QByteArray& bytes) {
        QList<QByteArray> l = bytes.split('\n');
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        for (QByteArray& x : l) x.chop(1);  // the CR
        return l;
    }
};

TEST_F(NotaCoprenta, GoldenFilesAreTheBytesThePrinterGot) {
    const struct {
        const char* nome;
        Coprenta nota;
        int paginas;
    } casos[] = {
        {"coprenta_1pagina", {3981, 7301, 3, "198.45", {{"PR", "-12.30"}}, {"2027-01-14", "2027-02-13"}, "ENTREGAR NA DOCA 3"}, 1},
        // 12 row lines: the page is carried and the total goes to a page without rows.
        {"coprenta_12linhas", {3982, 7302, 12}, 2},
        // 25 items, a discount, the heading and three instalments over three pages.
        {"coprenta_30linhas", {3983, 7303, 25, "100.10", {{"ES", "-20.00"}}, {"2027-01-14", "2027-02-13", ""}}, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        cria(c.nota);
        const QByteArray bytes = imprime({c.nota.seq});
        gabarito::Confere(QStringLiteral("nota_avulsa/") + QString::fromLatin1(c.nome) + QStringLiteral(".txt"), bytes);
        const QList<QByteArray> l = linhas(bytes);
        // Pages are told apart by length alone: 36 lines each and no form feed, so three pages
        // make 108 lines. One line too many would shift every later page on the paper.
        EXPECT_EQ(l.size(), 36 * c.paginas);
        EXPECT_EQ(bytes.count("\r\n"), 36 * c.paginas);
        EXPECT_FALSE(bytes.contains('\f'));
        // No page has more than 12 row lines (17 to 28), and each page starts with its codes.
        for (int p = 0; p < c.paginas; ++p) {
            // The literal is split because a hex escape takes every hex digit that follows;
            // written together, the 0 would become part of the escape.
            EXPECT_EQ(l[36 * p], QByteArray("\x1b" "0"));
            // Indexes 28 and 29 must be blank unless the carry line stands there. From 30 on
            // anything passes, as the footer prints there: the observation at 30, the total at 32.
            for (int i = 28; i < 36; ++i)
                if (!l[36 * p + i].contains("A TRANSPORTAR")) EXPECT_TRUE(l[36 * p + i].trimmed().isEmpty() || i >= 30) << p << " " << i;
        }
    }
    // The subtotal carries over the whole note: 12 and 23 items of 100,10 in the carried lines.
    const QByteArray trinta = imprime({3983});
    // Twelve items fill the first page: 12 * 100.10 = 1,201.20. The second page adds only eleven
    // beside its DE TRANSPORTE line, giving 23 * 100.10 = 2,302.30.
    EXPECT_TRUE(trinta.contains("A TRANSPORTAR" + QByteArray(40, ' ') + "    1.201,20"));
    EXPECT_TRUE(trinta.contains("DE TRANSPORTE" + QByteArray(40, ' ') + "    1.201,20"));
    EXPECT_TRUE(trinta.contains("A TRANSPORTAR" + QByteArray(40, ' ') + "    2.302,30"));
    // The third due date was '', hence the text where the date would be.
    EXPECT_TRUE(trinta.contains("C/APRES  -        426,92"));
}

TEST_F(NotaCoprenta, RowsAndFooterFollowTheirColumns) {
    const struct {
        const char* caso;
        Coprenta nota;
        // Each check gets the lines for fixed positions and the raw bytes for text whose page does
        // not matter.
        std::function<void(const QList<QByteArray>&, const QByteArray&)> confere;
    } casos[] = {
        {"an observation of 40 characters",
         {3984, 7304, 1, "10.00", {}, {}, "OBSERVACAO DE QUARENTA CARACTERES 123456"},
         [](const QList<QByteArray>& l, const QByteArray&) {
             EXPECT_EQ(l[30].size(), 41);
             EXPECT_EQ(l[31], QByteArray(56, ' '));
             EXPECT_EQ(l[32].indexOf("2.481,37"), 57 + 4);  // total at 58, right-aligned in 12
         }},
        {"no observation: the total at 59",
         {3985, 7305, 1},
         [](const QList<QByteArray>& l, const QByteArray&) {
             EXPECT_TRUE(l[30].isEmpty());
             EXPECT_TRUE(l[31].isEmpty());
             // The same 12-wide field as with an observation, one column further right: 58 spaces,
             // then four of padding before the eight characters.
             EXPECT_EQ(l[32], QByteArray(58, ' ') + "    2.481,37");
         }},
        {"a discount leaves the subtotal, a negative item lowers it",
         {3986, 7306, 13, "-10.00", {{"CO", "-5.00"}}, {}},
         [](const QList<QByteArray>& l, const QByteArray& b) {
             // The item's total is the stored -10.00, not 12 * 16.5375, so the row shows that
             // nothing is recalculated. The leading QByteArray makes the plus signs join text; two
             // bare literals cannot be added.
             EXPECT_EQ(l[16], QByteArray(" ") + "      12 " + QByteArray("CORTE BOVINO RESFRIADO 1").leftJustified(38) + " " +
                                  "  16,5375" + "  " + "    -10,00");
             // Twelve of the thirteen items fit on the first page: 12 * -10.00 = -120.00.
             EXPECT_TRUE(b.contains("\x1b\x12     A TRANSPORTAR" + QByteArray(40, ' ') + "     -120,00"));
             EXPECT_TRUE(b.contains("  " + QByteArray("DESCONTO CONCEDIDO (  5,50% )").leftJustified(40) + QByteArray(16, ' ') +
                                    "       -5,00"));
             EXPECT_TRUE(b.contains("A TRANSPORTAR" + QByteArray(40, ' ') + "     -120,00\r\n"));
         }},
        {"two titles of the same date and value give one row",
         {3987, 7307, 1, "10.00", {}, {"2027-01-14", "2027-01-14", "2027-02-13"}},
         [](const QList<QByteArray>& l, const QByteArray& b) {
             // Three titles are stored, two of them alike in date and value, so the heading is
             // followed by two rows, straight after the single item at index 16.
             EXPECT_EQ(b.count("14/01/2027"), 1);
             EXPECT_EQ(l[17], QByteArray(12, ' ') + "VENCIMENTO(s):");
             EXPECT_EQ(l[18], QByteArray(13, ' ') + "14/01/2027  -        426,92");
             EXPECT_EQ(l[19], QByteArray(13, ' ') + "13/02/2027  -        426,92");
         }},
        {"the header: number, CFOP, name in Windows-1252",
         {3988, 7308, 1},
         [](const QList<QByteArray>& l, const QByteArray&) {
             EXPECT_EQ(l[3], "\x1b\x12" + QByteArray(69, ' ') + "    7308");
             EXPECT_EQ(l[6], QByteArray(60, ' ') + "5101   ");
             // In Windows-1252 each accented letter is one byte, so the padding to 44 counts
             // characters; in UTF-8 the columns after the name would shift. The literal breaks
             // before FICO because F is a hex digit and would join the escape.
             EXPECT_EQ(l[10], QByteArray(8, ' ') + QByteArray("A\xc7OUGUE E FRIGOR\xcd" "FICO CORA\xc7\xc3O LTDA").leftJustified(44) +
                                  QByteArray(4, ' ') + "83065-000");
             // The tax number is stored as 14 bare digits and gets its punctuation in print.
             EXPECT_EQ(l[13], QByteArray(8, ' ') + QByteArray("11.222.333/0001-81").leftJustified(23) + QByteArray(24, ' ') +
                                  QByteArray("9012345670").leftJustified(16));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cria(c.nota);
        const QByteArray b = imprime({c.nota.seq});
        // Fatal on purpose: the checks below index fixed lines, which an empty result does not
        // have. It ends the whole test, so later cases do not run.
        ASSERT_FALSE(b.isEmpty());
        EXPECT_TRUE(b.endsWith("\r\n"));
        EXPECT_FALSE(b.contains('\f'));
        // Every line feed must have its carriage return, since linhas cuts that byte off
        // unchecked.
        EXPECT_EQ(b.count('\n'), b.count("\r\n"));
        c.confere(linhas(b), b);
    }
}

// Every selected note prints, each from its own page, in one submission; the marks follow it.
TEST_F(NotaCoprenta, EverySelectedNoteGoesInOneSubmissionAndIsMarkedAfterIt) {
    for (int s : {3981, 3982, 3983}) cria({s, s + 4000, 2});
    // An already printed note in the selection still prints, and keeps its mark, series and
    // number.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 3983");
    const QByteArray b = imprime({3981, 3982, 3983});
    // The code opens each page, so three of them for three two-item notes means one page per note,
    // none sharing a page.
    EXPECT_EQ(b.count("\x1b" "0\r\n"), 3);
    for (const char* n : {"    7981\r\n", "    7982\r\n", "    7983\r\n"}) EXPECT_TRUE(b.contains(n)) << n;
    EXPECT_EQ(situacoes(), "3981=I/1/7981 3982=I/1/7982 3983=I/1/7983");

    // With the form control on, the stored number prints and neither series nor number changes.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G'; UPDATE velmo.config_velmo SET controla_formulario = 1");
    EXPECT_TRUE(imprime({3981}).contains("\x1b\x12" + QByteArray(69, ' ') + "    7981\r\n"));
    // Only the selected note is marked; the other two stay at the G just written.
    EXPECT_EQ(situacoes(), "3981=I/1/7981 3982=G/1/7982 3983=G/1/7983");

    // An empty selection, or one without hand-made notes: nothing sent, nothing written.
    executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = 3982");
    for (auto sel : {std::initializer_list<int>{}, std::initializer_list<int>{3982}}) {
        EXPECT_FALSE(QFile::exists(saida()) && !imprime(sel).isEmpty());
        EXPECT_FALSE(QFile::exists(saida()));
    }
    EXPECT_EQ(situacoes(), "3981=I/1/7981 3982=G/1/7982 3983=G/1/7983");
}

// A print system that refuses the job: its reason is shown, nothing is marked, no file is left.
TEST_F(NotaCoprenta, ARefusedJobMarksNothingAndLeavesNoFile) {
    cria({3981, 7301, 2});
    fakes::FakeCups cups;
    cups.Recusa("fila parada");
    // A queue name instead of a file path, so the job goes to the print system, here the fake one
    // that refuses it.
    QSettings().setValue(QStringLiteral("Impressao/Destinos/PRN"), QStringLiteral("COPRENTA_PRN"));
    const QString tmp = pasta.filePath(QStringLiteral("tmp"));
    QDir().mkpath(tmp);
    const QByteArray antes = qgetenv("TMPDIR");
    // Temporary files now land in a directory made just for this test, so whatever is found there
    // afterwards was left by the job.
    qputenv("TMPDIR", tmp.toUtf8());
    QString mensagem;
    try {
        imprime({3981});
    } catch (const platform::print::ErroImpressao& e) {
        mensagem = e.message();
    }
    qputenv("TMPDIR", antes);
    // The message stays empty if nothing is thrown, so this also proves that the refusal reached
    // the caller as an exception.
    EXPECT_TRUE(mensagem.contains(QStringLiteral("não aceitou o trabalho"))) << mensagem.toStdString();
    EXPECT_EQ(situacoes(), "3981=G/1/7301");
    EXPECT_TRUE(QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Fatal, because front() on an empty list is undefined. Exactly one request also shows that
    // the refused job was not sent again.
    ASSERT_EQ(cups.Pedidos().size(), 1u);
    EXPECT_NE(cups.Pedidos().front().find("/printers/COPRENTA_PRN"), std::string::npos);
}
