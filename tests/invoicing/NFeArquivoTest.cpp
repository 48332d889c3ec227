// What the NF-e hand-off writes besides the text: the archived text of each note (in the
// caller's transaction), the file in the company's folder and the web emitter's address.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fixtures/NavegadorFalso.h"
#include "fixtures/TesteBanco.h"
#include "invoicing/U_NFe_Arquivo.h"
#include "platform/os/Browser.h"
#include "platform/rtl/Errors.h"

namespace {

// The rows the archive tests need: outgoing note 9711 with its company, customer, load and order,
// all 971, and incoming note 9721. Rows that others refer to are inserted first.
const char kNotas[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (971, 'Notas', 'FRIG');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (971, 'Cliente', 'PR');"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (971, 971);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)"
    " VALUES (971, 971, 971, 971);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,"
    " sequencial_romaneio, codigo_cliente, especie, serie, situacao) VALUES"
    " (9711, 1234, 971, 971, 971, 971, 'NF', '1', 'G');"
    "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (9721);";

// Runs f and returns the message of the rtl::Exception it throws, or an empty string when nothing
// is thrown. Exceptions of other types pass through and fail the test.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const rtl::Exception& e) {
        return e.message();
    }
    return {};
}

}  // namespace

// Adds nothing to its base; it only gives the database tests a suite name of their own.
class ArquivoTextoNFe : public testdb::TesteBancoComDatabase {};

TEST_F(ArquivoTextoNFe, FirstTextInsertsLaterTextsReplaceInTheOpenTransaction) {
    executaSql(kNotas);
    // The first call for note 9711 inserts its row and the second replaces the text, so A|1| gives
    // way to A|2| and the count stays 1.
    invoicing::nfe::GravaArquivoTexto("F", 9711, "NOTA FISCAL|1|\rA|1|\r");
    invoicing::nfe::GravaArquivoTexto("F", 9711, "NOTA FISCAL|1|\rA|2|\r");
    // Kind "ES" goes to the table of incoming notes, keyed by the incoming note's number.
    invoicing::nfe::GravaArquivoTexto("ES", 9721, "NOTA FISCAL|1|\rA|3|\r");
    // Count, text and user come back as one string. The aggregates give a single row even when
    // nothing is found, so a missing archive shows up as a failed comparison. The user must be the
    // session's, in upper case.
    EXPECT_EQ(valorSql("SELECT count(*) || ':' || max(nfe) || ':' || max(usuario_criacao)"
                       "  FROM velmo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 9711"),
              "1:NOTA FISCAL|1|\rA|2|\r:" + valorSql("SELECT upper(session_user)"));
    EXPECT_EQ(valorSql("SELECT count(*) || ':' || max(nfe) FROM velmo_mat.arquivo_texto_nfe_entrada"
                       " WHERE sequencial_nota_entrada = 9721 AND data_criacao IS NOT NULL"),
              "1:NOTA FISCAL|1|\rA|3|\r");
    // Nothing was committed under the caller: its rollback takes the rows away.
    executaSql("ROLLBACK");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 9711"), "0");
    // The ROLLBACK ended the open transaction and took the rows of kNotas with it; a new one is
    // begun for whatever runs after the test.
    executaSql("BEGIN");
}

TEST_F(ArquivoTextoNFe, ANoteThatDoesNotExistIsRefusedInPortuguese) {
    // No outgoing note has this number, so the database refuses the row. "violates" is the word
    // PostgreSQL uses in its English constraint messages, and its absence shows that the raw text
    // does not reach the user.
    const QString erro = Erro([] { invoicing::nfe::GravaArquivoTexto("F", 999999, "x"); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral(" - Erro ao registro de log: \r"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains("violates")) << erro.toStdString();
}

TEST(NFeArquivo, FileIsWrittenWholeOrTheErrorNamesTheFolder) {
    QTemporaryDir dir;
    // The byte E9 is an accented letter in Latin-1 and not valid UTF-8 by itself. A conversion on
    // the way to the disk would change it, and so would a translation of the lone \r.
    const QByteArray conteudo("NOTA FISCAL|1|\rA|\xe9|\r");
    invoicing::nfe::SalvaArquivo(dir.path(), "NFe_1-1.txt", conteudo);
    QFile f(dir.filePath("NFe_1-1.txt"));
    // Opened without the Text flag, so the bytes are compared exactly as they were written.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);

    // A folder below a plain file cannot be written by anyone.
    const QString pasta = dir.filePath("NFe_1-1.txt/destino");
    const QString erro = Erro([&] { invoicing::nfe::SalvaArquivo(pasta, "NFe_2-2.txt", conteudo); });
    EXPECT_TRUE(erro.startsWith(" - Erro ao salvar o arquivo: NFe_2-2.txt\r")) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("Verifique se o caminho ") + pasta + QStringLiteral(" está acessível.")))
        << erro.toStdString();
}

TEST(NFeArquivo, MoreThanTwoHundredNotesAreRefused) {
    // The limit is inclusive: 200 notes pass and 201 are refused with a message.
    EXPECT_NO_THROW(invoicing::nfe::VerificaQuantidade(200));
    EXPECT_NE(Erro([] { invoicing::nfe::VerificaQuantidade(201); }), "");
}

TEST(NFeArquivo, WebEmitterPageOpensOnlyForAPlainHostAndPort) {
    // Stands in for the browser and records each address in abertas, so the test opens no real
    // page.
    testes::NavegadorFalso navegador;
    QList<QUrl>& abertas = navegador.abertas;
    // The host must be a bare name or address, without blanks or a path, and the port a number up
    // to 65535: "80a" fails as a number and "70000" as a range. The reason given must tell which
    // of the two was wrong.
    const struct {
        const char* caso;
        QString host, porta;
        QString url;     // empty: nothing opens
        QString motivo;  // part of the reason
    } casos[] = {
        {"endereco e porta", "10.0.0.5", "8080", "http://10.0.0.5:8080/velmo-nfe/", ""},
        {"nome de maquina", "emissor.local", "80", "http://emissor.local:80/velmo-nfe/", ""},
        {"host com brancos", "emissor & calc", "8080", "", QStringLiteral("endereço do emissor")},
        {"host vazio", "", "8080", "", QStringLiteral("endereço do emissor")},
        {"host com caminho", "a/b", "8080", "", QStringLiteral("endereço do emissor")},
        {"porta nao numerica", "10.0.0.5", "80a", "", QStringLiteral("porta do emissor")},
        {"porta fora da faixa", "10.0.0.5", "70000", "", QStringLiteral("porta do emissor")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // One fake browser serves every case, so the addresses of the previous one are cleared
        // first.
        abertas.clear();
        QString motivo;
        const auto url = invoicing::nfe::UrlEmissorWeb(k.host, k.porta, &motivo);
        // The page is opened only when an address came back, so a refused host or port must leave
        // abertas empty.
        if (url) platform::os::openUrl(*url);
        if (k.url.isEmpty()) {
            EXPECT_TRUE(abertas.isEmpty());
            EXPECT_TRUE(motivo.contains(k.motivo)) << motivo.toStdString();
        } else {
            ASSERT_EQ(abertas.size(), 1);
            // The port stays in the address even when it is 80, the default of http.
            EXPECT_EQ(abertas[0].toString(), k.url);
        }
    }
}
