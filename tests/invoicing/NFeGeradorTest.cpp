// The text emitter's run over notes read: numbering, archive rows in the caller's transaction,
// notes that cannot be written whole left out, and the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/TesteBanco.h"
#include "invoicing/NFeExemplo.h"
#include "invoicing/U_NFe_Gerador.h"
#include "platform/rtl/Errors.h"

namespace {

// The rows the notes need come before them: company, customer, load and order, each under 951.
// Sequences 9511 to 9513 carry the numbers 1234 to 1236, and TresNotas repeats both, so the two
// must change together.
const char kTresNotas[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (951, 'Notas', 'FRIG');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (951, 'Cliente', 'SP');"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (951, 951);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)"
    " VALUES (951, 951, 951, 951);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, serie, situacao) VALUES"
    " (9511, 1234, 951, 951, 951, 951, '1', 'G'), (9512, 1235, 951, 951, 951, 951, '1', 'G'),"
    " (9513, 1236, 951, 951, 951, 951, '1', 'G');";

// The notes as if already read, matching the rows of kTresNotas. Their cNF runs from 321 to 323,
// while the texts otherwise start out identical, number 1234 included.
QList<invoicing::nfe::NotaLida> TresNotas() {
    QList<invoicing::nfe::NotaLida> l;
    for (int i = 0; i < 3; ++i) {
        invoicing::nfe::NotaLida n;
        n.sequencial = 9511 + i;
        n.numero = 1234 + i;
        n.romaneio = "77";
        n.texto = nfe_teste::NotaExemplo(321 + i);
        // The sample note is marked for production, so the environment is overwritten in each one.
        n.texto.cabecalho.definir("tpAmb", "2");
        l << n;
    }
    return l;
}

// A file that cannot be opened reads as empty; the caller gets no other sign of it.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Each test gets its own fixture object, and so a new temporary folder, which is removed with its
// files when the object goes.
class GeradorNFe : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        executaSql(kTresNotas);
        op.tpnf = "F";
        op.pasta = dir.path();
        op.usuario = "OPER";
        // The time is fixed because it goes into the file name, as 15122026093045.
        op.servidor = QDateTime({2026, 12, 15}, {9, 30, 45});
    }
    // The aggregate over no rows is null, which the tests see as an empty text. The order inside
    // it keeps the list the same from run to run.
    std::string arquivadas() {
        return valorSql("SELECT string_agg(CAST(sequencial_nota_saida AS text), ',' ORDER BY sequencial_nota_saida)"
                        "  FROM velmo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida BETWEEN 9511 AND 9513");
    }
    QTemporaryDir dir;
    invoicing::nfe::OpcoesTexto op;
};

// With 500 as the first number the three notes become 500, 501 and 502 in place of 1234 to 1236,
// and the file name follows.
TEST_F(GeradorNFe, HomologationNumbersTheNotesFromTheFirstFormNumber) {
    op.nfini = 500;
    op.ambiente = 2;
    const auto r = invoicing::nfe::GeraArquivoTexto(op, TresNotas());
    EXPECT_EQ(r.nome, "NFe_500-502_OPER_15122026093045(Romaneio_77).txt");
    EXPECT_EQ(Le(dir.filePath(r.nome)), Le(VELMO_SOURCE_DIR "/tests/golden/nfe/homologacao_500.txt"));
    EXPECT_EQ(arquivadas(), "9511,9512,9513");
    // The archived text is the file's first line and the note's own block.
    const std::string texto = valorSql("SELECT nfe FROM velmo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 9512");
    // rfind with position 0 asks whether the text starts so. The first line counts one note
    // although the run wrote three: each archived text stands alone.
    EXPECT_EQ(texto.rfind("NOTA FISCAL|1|\rA|", 0), 0u);
    // 9512 is the second note, hence 501. The absence of 500 shows that the first note's block did
    // not slip into its text.
    EXPECT_NE(texto.find("|501|"), std::string::npos);
    EXPECT_EQ(texto.find("|500|"), std::string::npos);

    // With -1 there is no renumbering and the notes keep their own numbers, though the environment
    // is still 2.
    op.nfini = -1;
    EXPECT_EQ(invoicing::nfe::GeraArquivoTexto(op, TresNotas()).nome,
              "NFe_1234-1236_OPER_15122026093045(Romaneio_77).txt");
}

TEST_F(GeradorNFe, ANoteWithAnUnsettledSituationIsLeftOutAndTheFileStaysWellFormed) {
    auto notas = TresNotas();
    // Only the middle note is changed, so the run must go on past it to write the third.
    notas[1].texto.itens[0].definir("CST_PIS", "05");
    const auto r = invoicing::nfe::GeraArquivoTexto(op, notas);
    EXPECT_EQ(r.escritas, (QList<qint64>{9511, 9513}));
    EXPECT_EQ(r.deixadas, (QList<qint64>{9512}));
    EXPECT_EQ(arquivadas(), "9511,9513");
    const QByteArray arquivo = Le(dir.filePath(r.nome));
    // The count in the first line is of the notes written, 2, not of the 3 handed in.
    EXPECT_TRUE(arquivo.startsWith("NOTA FISCAL|2|\rA|"));
    EXPECT_TRUE(arquivo.endsWith("|\r"));
    // Splitting after the closing carriage return leaves an empty last piece, which is skipped.
    for (const QByteArray& linha : arquivo.split('\r'))
        if (!linha.isEmpty()) EXPECT_TRUE(linha.endsWith('|')) << linha.toStdString();
    // The carriage return in the pattern ties it to the start of a record, one Z for each note
    // written.
    EXPECT_EQ(arquivo.count("\rZ|"), 2);
}

// The pipe separates the fields and the carriage return ends the record: a field holding either, a
// NUL or another control character would split or cut the note the emitter reads. The run is
// refused naming the note, the record and the field, before any row or file is written.
TEST_F(GeradorNFe, AFieldWithTheSeparatorALineBreakOrANulRefusesTheRunAndWritesNothing) {
    // The flag item chooses whether the value goes into the note's first item or its header; nota
    // is an index from 0 to 2.
    struct Caso {
        const char* nome;
        int nota;  // of the three
        bool item;
        const char* campo;
        QString valor;
        const char* erro;
    };
    const Caso casos[] = {
        {"the separator in a product", 1, true, "xProd", QStringLiteral("Picanha | Maturada"),
         "Nota fiscal 1235: o campo xProd do registro I contém o caractere \"|\""},
        {"a line break in the customer", 0, false, "xNomedest", QStringLiteral("Bom\rPreço"),
         "Nota fiscal 1234: o campo xNomedest do registro E contém o caractere de código 0x0D"},
        {"a NUL in the additional text", 2, false, "infCpl", QStringLiteral("Obs") + QChar(0),
         "Nota fiscal 1236: o campo infCpl do registro Z contém o caractere de código 0x00"},
        {"a control character in the series", 2, false, "serie", QStringLiteral("1\x1B"),
         "Nota fiscal 1236: o campo serie do registro B contém o caractere de código 0x1B"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // New notes for each case, so that the bad value of one does not refuse the next.
        auto notas = TresNotas();
        if (c.item) notas[c.nota].texto.itens[0].definir(c.campo, c.valor);
        else notas[c.nota].texto.cabecalho.definir(c.campo, c.valor);
        try {
            // ADD_FAILURE below records the failure and lets the remaining cases run, where FAIL
            // would leave the test.
            invoicing::nfe::GeraArquivoTexto(op, notas);
            ADD_FAILURE() << "written";
        } catch (const rtl::Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.erro))) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("que o arquivo texto da NF-e não admite. Nenhum arquivo foi gerado.")))
                << e.message().toStdString();
        }
        // Two cases spoil the third note, so an empty archive also shows that the good notes
        // before it left no row.
        EXPECT_EQ(arquivadas(), "");
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(GeradorNFe, AnUnwritableFolderNamesItAndKeepsTheArchiveRows) {
    // Two missing levels, so the file cannot be opened for writing there.
    op.pasta = dir.filePath("nao-existe/tambem-nao");
    try {
        invoicing::nfe::GeraArquivoTexto(op, TresNotas());
        FAIL() << "sem erro";
    } catch (const rtl::Exception& e) {
        EXPECT_TRUE(e.message().startsWith(" - Erro ao salvar o arquivo: NFe_1234-1236_OPER_15122026093045"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("Verifique se o caminho " + op.pasta)) << e.message().toStdString();
    }
    // The rows are already in place when saving fails, and the error does not undo them; keeping
    // or rolling them back is left to the caller's transaction.
    EXPECT_EQ(arquivadas(), "9511,9512,9513");
}
