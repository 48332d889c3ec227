// The pipe-delimited NF-e text: records from field values, the file's bytes and its name.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "invoicing/NFeExemplo.h"
#include "invoicing/U_NFe_Texto.h"
#include "platform/rtl/Errors.h"

using invoicing::nfe::Campos;
using invoicing::nfe::NotaTexto;
using nfe_teste::NotaExemplo;

namespace {

// The bytes come back untouched because the comparison is against the exact content of the written
// file, line ends and encoding included. A file that cannot be opened throws, so the test stops
// with the file's name instead of comparing against empty bytes.
QByteArray Golden(const QString& nome) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/nfe/") + nome);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("golden file missing: " + nome.toStdString());
    return f.readAll();
}

// EXPECT_TRUE records a missing block but does not stop the test, so value_or supplies an empty
// string and the later checks still run without reading an empty optional. A test that expects no
// block has to call MontaBloco directly.
QString Bloco(const NotaTexto& n, qint64 numero, const QString& tpnf = "F") {
    const auto b = invoicing::nfe::MontaBloco(tpnf, n, numero);
    EXPECT_TRUE(b.has_value());
    return b.value_or(QString());
}

// Records are divided at the carriage return, character 13. Skipping empty parts removes the empty
// piece that follows a terminator at the end, so each entry is one whole record that can be
// compared exactly.
QStringList Linhas(const QString& bloco) { return bloco.split(QChar(13), Qt::SkipEmptyParts); }

}  // namespace

TEST(NFeTexto, OneProductionNoteMatchesItsGoldenFile) {
    const QString bloco = Bloco(NotaExemplo(321), 1234);
    EXPECT_EQ(invoicing::nfe::ConteudoArquivo(1, bloco), Golden("nota_1234.txt"));
    // The name is first number, last number, kind, then day, month, year, hour, minute and second
    // run together: 15/12/2026 09:30:45 gives 15122026093045. The load part follows directly, with
    // its own parentheses.
    EXPECT_EQ(invoicing::nfe::NomeArquivo(1234, 1234, "OPER", QDateTime({2026, 12, 15}, {9, 30, 45}),
                                          invoicing::nfe::ParteRomaneio("F", "77")),
              "NFe_1234-1234_OPER_15122026093045(Romaneio_77).txt");
}

TEST(NFeTexto, HomologationNumbersFromTheFirstFormNumber) {
    QString blocos;
    // Three blocks are joined with nothing between them, numbered 500, 501 and 502. The count of 3
    // goes to ConteudoArquivo separately and has to agree with the number of blocks joined here.
    for (int i = 0; i < 3; ++i) {
        NotaTexto n = NotaExemplo(321 + i);
        n.cabecalho.definir("tpAmb", "2");
        blocos += Bloco(n, 500 + i);
    }
    EXPECT_EQ(invoicing::nfe::ConteudoArquivo(3, blocos), Golden("homologacao_500.txt"));
    EXPECT_EQ(invoicing::nfe::NomeArquivo(500, 502, "OPER", QDateTime({2026, 12, 15}, {9, 30, 45}), ""),
              "NFe_500-502_OPER_15122026093045.txt");
}

TEST(NFeTexto, FileNameDropsCharactersAFileCannotHold) {
    // Both the kind and the load part are filtered: the kind shrinks to OPER and 7/"8 to 78.
    // Single-digit date and time parts are padded, so 3:04:05 becomes 030405.
    EXPECT_EQ(invoicing::nfe::NomeArquivo(1, 2, "O\\P/E:R*?<>|\"", QDateTime({2026, 1, 2}, {3, 4, 5}),
                                          "(Romaneio_7/\"8)"),
              "NFe_1-2_OPER_02012026030405(Romaneio_78).txt");
    // Kind A gets no load part even when a load number is given, whereas kind F with the same 77
    // gets one.
    EXPECT_EQ(invoicing::nfe::ParteRomaneio("A", "77"), "");
}

TEST(NFeTexto, ItemGroupsFollowTheSituations) {
    // Fields not listed in a row keep the sample note's values, which is why IPI 52 needs only
    // CRIA_TAG_O to produce O08. The entries of presentes are whole records, those of ausentes
    // only prefixes. The amounts agree with each other: 250.00 at 5.00 percent is 12.50 for IPI,
    // and at 7.60 percent 19.00 for COFINS.
    const struct {
        const char* caso;
        std::initializer_list<std::pair<QString, QString>> item;
        QStringList presentes;
        QStringList ausentes;
    } casos[] = {
        {"ICMS 40 so com a situacao",
         {{"TAG_N", "06"}, {"CST", "40"}},
         {"N|", "N06|0|40|"},
         {"N02|"}},
        {"ICMS 10 com substituicao",
         {{"TAG_N", "03"}, {"CST", "10"}, {"modBCST", "4"}, {"vBCST", "100.00"}, {"pICMSST", "18.00"},
          {"vICMSST", "6.00"}},
         {"N03|0|10|3|250.00|12.00|30.00|4| | |100.00|18.00|6.00|"},
         {}},
        {"IPI 50 com recuperacao",
         {{"CRIA_TAG_O", "SIM"}, {"TAG_O07_O08", "07"}, {"CST_IPI", "50"}, {"vIPI", "12.50"}, {"vBCIPI", "250.00"},
          {"pIPI", "5.00"}},
         {"O| | | | |999|", "O07|50|12.50|", "O10|250.00|5.00|"},
         {"O08|"}},
        {"IPI 52 com recuperacao", {{"CRIA_TAG_O", "SIM"}}, {"O| | | | |999|", "O08|52|"}, {"O07|", "O10|"}},
        {"sem recuperacao de IPI", {}, {}, {"O|", "O07|", "O08|"}},
        {"PIS 07 sem R", {{"TAG_Q", "04"}, {"CST_PIS", "07"}}, {"Q|", "Q04|07|"}, {"R|", "R02|"}},
        {"PIS 99 com Q07",
         {{"TAG_Q", "05"}, {"CST_PIS", "99"}},
         {"Q05|99|4.13|", "Q07|250.00|1.65|", "R|4.13|", "R02|250.00|1.65|"},
         {}},
        {"PIS 03 por quantidade", {{"TAG_Q", "03"}, {"CST_PIS", "03"}}, {"Q03|03|25.0000|4.1300|4.13|"}, {}},
        {"COFINS 99 com S07",
         {{"TAG_S", "05"}, {"CST_CONFINS", "99"}},
         {"S05|99|19.00|", "S07|250.00|7.60|"},
         {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        NotaTexto n = NotaExemplo(1);
        // The overrides go on a fresh sample note in every pass, so a tag set by one case cannot
        // leak into the next.
        for (const auto& [campo, valor] : k.item) n.itens[0].definir(campo, valor);
        const QStringList linhas = Linhas(Bloco(n, 1));
        for (const QString& l : k.presentes) EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
        // A prefix ends in the pipe, so "N02|" rejects that record whatever its values, while "O|"
        // does not also reject O07 or O08.
        for (const QString& l : k.ausentes)
            for (const QString& x : linhas) EXPECT_FALSE(x.startsWith(l)) << x.toStdString();
    }
}

// A situation code with no record group yields an empty optional for the whole note, not a block
// that lacks one record. Each case changes just the code of one tax and leaves the rest of the
// sample as it is.
TEST(NFeTexto, SituationOutsideTheGroupsLeavesTheNoteOut) {
    const struct {
        const char* caso;
        const char* campo;
        const char* valor;
    } casos[] = {{"ICMS 45", "CST", "45"}, {"PIS 05", "CST_PIS", "05"}, {"COFINS 50", "CST_CONFINS", "50"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        NotaTexto n = NotaExemplo(1);
        n.itens[0].definir(k.campo, k.valor);
        EXPECT_FALSE(invoicing::nfe::MontaBloco("F", n, 1).has_value());
    }
}

TEST(NFeTexto, RecordsOfTheHeaderFollowTheKindAndTheValues) {
    NotaTexto n = NotaExemplo(1);
    // Quotes and the apostrophe each turn into a blank and accents are dropped. A quote next to an
    // existing blank therefore leaves two blanks, as in "BAR  DO ZE  D AGUA".
    n.cabecalho.definir("xNomedest", QStringLiteral("BAR \"DO ZÉ\" D'ÁGUA"));
    n.cabecalho.definir("SEQUENCIAL_LOCAL_ENTREGA", "9");
    // Each delivery field holds its own name, so the expected G record shows the order of the
    // fields and a swapped pair would fail.
    for (const char* g : {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr", "xMunentr",
                          "UFentr"})
        n.cabecalho.definir(g, g);
    n.cabecalho.definir("IE_TRANS", "123");
    // The first reference has a key and becomes B13. The second has a key of one blank, which
    // counts as absent, so it becomes B14 from its separate fields.
    n.referenciadas << Campos{{"refNFe", "35261200000000000191550010000000011000000017"}}
                    << Campos{{"refNFe", " "}, {"cUF", "35"}, {"AAMM", "2612"}, {"CNPJ", "00000000000191"},
                              {"mod", "01"}, {"serie", "1"}, {"nNF", "77"}};
    n.textoAdicional = "DEPOIS";

    const QStringList f = Linhas(Bloco(n, 1234, "F"));
    EXPECT_TRUE(f.contains("E|BAR  DO ZE  D AGUA|ISENTO| |"));
    EXPECT_TRUE(f.contains("G|CNPJentr|xLgrentr|nroentr|xCplentr|xBairroentr|cMunentr|xMunentr|UFentr|"));
    EXPECT_TRUE(f.contains("X03|TRANSPORTES RAPIDO|123|RUA TRES 5|SP|Campinas|"));
    EXPECT_TRUE(f.contains("X04|44555666000172|"));
    EXPECT_TRUE(f.contains("X33|778|"));
    EXPECT_TRUE(f.contains("Y02|1234|250.00| |250.00|"));
    EXPECT_TRUE(f.contains("Z| |Romaneio: 77. DEPOIS|"));
    EXPECT_FALSE(f.filter(QRegularExpression("^B1[34]\\|")).size());

    // The same note as kind DE loses its delivery, X33 and billing records and gains the reference
    // records, in the order of the list. Kind F above does the opposite.
    const QStringList de = Linhas(Bloco(n, 1234, "DE"));
    EXPECT_EQ(de.filter(QRegularExpression("^(G|X33|Y|Y02|Y07)\\|")), QStringList());
    EXPECT_EQ(de.filter(QRegularExpression("^B1[34]\\|")),
              QStringList({"B13|35261200000000000191550010000000011000000017|",
                           "B14|35|2612|00000000000191|01|1|77|"}));

    // Without titles, kind A still writes Y02 with its four fields empty. A filled record marks an
    // unused field with a blank instead.
    n.titulos.clear();
    EXPECT_TRUE(Linhas(Bloco(n, 1234, "A")).contains("Y02|||||"));
}

TEST(NFeTexto, AdditionalTextIsCutBeforeAndAfterTheHeading) {
    const QString longo(5000, 'x');
    const QList<Campos> devolucao{Campos{{"TIPO", "D"}, {"observacao", " Nota fiscal Nro. 9 emitida em: 01/12/2026"}}};
    const QList<Campos> complemento{Campos{{"TIPO", "C"}, {"observacao", " Nota fiscal Nro. 8"}}};
    // Each line is followed by one blank, and the text is cut to 4344 characters. The heading
    // depends on kind and TIPO, and the blank that opens each observacao separates it from the
    // heading. For the long DE text, 5000 characters are cut to 4344, the heading is added and the
    // second cut removes it again.
    const struct {
        const char* caso;
        QString tpnf;
        QStringList linhas;
        QList<Campos> refs;
        QString esperado;
    } casos[] = {
        {"linhas com um branco depois", "F", {"A", "B"}, {}, "A B "},
        {"longo cortado", "F", {longo}, {}, QString(4344, 'x')},
        {"saida devolucao", "A", {"OBS"}, devolucao,
         QStringLiteral("OBS Saída devolução referente a: Nota fiscal Nro. 9 emitida em: 01/12/2026")},
        {"complementar sem os textos das referencias em DE", "DE", {"OBS"}, complemento,
         "OBS Nota Complementar referente a:"},
        {"DS sempre entrada", "DS", {}, complemento, QStringLiteral("Entrada devolução referente a: Nota fiscal Nro. 8")},
        {"longo com cabecalho cortado de novo", "DE", {longo}, complemento, QString(4344, 'x')},
        {"F ignora referencias", "F", {"OBS"}, devolucao, "OBS "},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        EXPECT_EQ(invoicing::nfe::TextoAdicional(k.tpnf, k.linhas, "", k.refs), k.esperado);
    }
    // Accents go when the block is written.
    NotaTexto n = NotaExemplo(1);
    // The index relies on the position of the kind A return case in the table above; a row
    // inserted before it would change the text under test.
    n.textoAdicional = casos[2].esperado;
    EXPECT_TRUE(Bloco(n, 1).contains("Saida devolucao referente a:"));
}

TEST(NFeTexto, MissingFieldIsAnErrorNotABlank) {
    NotaTexto n = NotaExemplo(1);
    // The assignment replaces the whole header, leaving one field. A field that is absent throws,
    // unlike an unsupported situation, which gives an empty optional.
    n.cabecalho = Campos{{"versao", "2.00"}};
    EXPECT_THROW(invoicing::nfe::MontaBloco("F", n, 1), rtl::Exception);
}
