/*
 * Generates real slips as PDF, preview and print job and checks what comes out. The fixture points
 * TMPDIR at a folder of its own, so the tests can find the file that GerarPDF writes and can tell
 * when none was written. Most tests fill a Titulo with preenche, change one thing, call GerarPDF
 * and search the text read back from the PDF. The preview test drives a modal dialog through
 * timers and therefore needs a running QApplication.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTimer>

#include <functional>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "fixtures/PdfTexto.h"
#include "platform/boleto/Titulo.h"

using namespace platform::boleto;
using rtl::Decimal;

namespace {

// The user's temporary folder, pointed at a folder of the test.
class PdfBoleto : public ::testing::Test {
protected:
    // Runs before each test, and each test has its own fixture object, so every test starts with
    // an empty folder. The variable must be changed before a slip is generated, because that is
    // when the temporary folder is looked up.
    void SetUp() override {
        ASSERT_TRUE(pasta_.isValid());
        antigo_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", pasta_.path().toUtf8());
    }
    void TearDown() override { qputenv("TMPDIR", antigo_); }
    // Canonical because the temporary folder may be reached through a symbolic link; comparing it
    // with the canonicalPath of the file then works whichever spelling was used.
    QString pasta() const { return QDir(pasta_.path()).canonicalPath(); }

private:
    // Deletes the folder and the PDFs in it when the fixture is destroyed, which happens after
    // TearDown.
    QTemporaryDir pasta_;
    QByteArray antigo_;
};

// Gives every printed field a recognisable value, so that finding a text in the PDF points to one
// field. Tests repeat these literals in their expectations, so a change here has to be made there
// too.
void preenche(Titulo& t) {
    t.Cedente.ContaBancaria.Banco.Codigo = QStringLiteral("237");
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("56789");
    t.Cedente.CodigoCedente = QStringLiteral("0056789");
    t.Carteira = QStringLiteral("09");
    t.Cedente.Nome = QStringLiteral("FRIGORIFICO MODELO LTDA");
    t.Sacado.Nome = QStringLiteral("MERCADO DO BAIRRO SA");
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.Endereco.Rua = QStringLiteral("RUA DAS FLORES 10");
    t.Sacado.Endereco.Cidade = QStringLiteral("CAMPINAS");
    t.SacadoAvalista.Nome = QStringLiteral("AVALISTA GARANTIDOR ME");
    t.NossoNumero = QStringLiteral("4321");
    t.NumeroDocumento = QStringLiteral("NF77-1");
    t.DataVencimento = QDate(2026, 1, 15);
    t.DataDocumento = QDate(2025, 12, 16);
    t.ValorDocumento = Decimal::fromString(u"1234.56");
    t.ValorDesconto = Decimal::fromString(u"10");
    t.ValorMoraJuros = Decimal::fromString(u"0.33");
    // Eight lines, each with its own number, so a line that is dropped or cut off from the page
    // shows up as one missing text.
    for (int i = 1; i <= 8; ++i) t.Instrucoes << QStringLiteral("INSTRUCAO NUMERO %1 DO BOLETO").arg(i);
}

// Expects the 47 bare digits and groups them as printed: 5.5, 5.6, 5.6, the general digit alone,
// and the last 14 with factor and amount. For example 39991.71600 57195.001417 50002.520018 1
// 47780000033585. A shorter input would give shorter groups rather than an error.
QString linhaComPontos(const QString& l) {
    return l.mid(0, 5) + u'.' + l.mid(5, 5) + u' ' + l.mid(10, 5) + u'.' + l.mid(15, 6) + u' ' + l.mid(21, 5) + u'.' + l.mid(26, 6) +
           u' ' + l.mid(32, 1) + u' ' + l.mid(33);
}

}  // namespace

TEST_F(PdfBoleto, PdfHoldsWhatWasSetAndNothingOfTheEarlierTitleAfterReset) {
    Titulo t;
    preenche(t);
    QStringList mensagem;
    const QString caminho = t.GerarPDF(QStringLiteral("X"), QStringLiteral("T"), mensagem);
    const QFileInfo fi(caminho);
    ASSERT_TRUE(fi.exists());
    EXPECT_EQ(fi.canonicalPath(), pasta());
    // The name is Tit, slip number, document number, then at least 14 digits. The digits vary from
    // run to run, so the pattern fixes just their minimum count.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tit4321NF77-1\\d{14,}\\.pdf$")).match(fi.fileName()).hasMatch()) << fi.fileName().toStdString();
    // GerarPDF hands the instruction lines back through the output parameter.
    EXPECT_EQ(mensagem, t.Instrucoes);

    const QString texto = testpdf::textoDoPdf(caminho);
    // The typing line is calculated from the same slip instead of being written out, so this
    // checks that the page shows what CodigoBarra returns; the figures themselves are not tested
    // here. The entry 09/00000004321- stops before the check digit for the same reason.
    const QStringList esperados{linhaComPontos(t.CodigoBarra().LinhaDigitavel),
                                QStringLiteral("237-2"),
                                QStringLiteral("FRIGORIFICO MODELO LTDA"),
                                QStringLiteral("MERCADO DO BAIRRO SA"),
                                QStringLiteral("12.345.678/0001-95"),
                                QStringLiteral("AVALISTA GARANTIDOR ME"),
                                QStringLiteral("1.234,56"),
                                QStringLiteral("10,00"),
                                QStringLiteral("0,33"),
                                QStringLiteral("15/01/2026"),
                                QStringLiteral("09/00000004321-"),
                                QStringLiteral("NF77-1")};
    for (const QString& e : esperados + t.Instrucoes) {
        SCOPED_TRACE(e.toStdString());
        EXPECT_TRUE(texto.contains(e));
    }
    // The delivery receipt is off until it is asked for; the second slip below switches it on and
    // expects this heading.
    EXPECT_FALSE(texto.contains(QStringLiteral("Comprovante de Entrega")));

    // The same object is reused on purpose: anything that reset leaves behind would be printed on
    // the next slip.
    t.reset();
    t.Cedente.ContaBancaria.Banco.Codigo = QStringLiteral("341");
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0057");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345");
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("99");
    t.ValorDocumento = Decimal::fromString(u"50");
    t.ImprimeComprovanteEntrega = Opcao::Sim;
    const QString segundo = testpdf::textoDoPdf(t.GerarPDF(QStringLiteral("X"), QStringLiteral("T"), mensagem));
    // mensagem still held the eight instructions of the first slip, so this shows that the call
    // replaces them. Joining accepts an empty list as well as a list of empty lines.
    EXPECT_TRUE(mensagem.join(QString()).isEmpty());
    EXPECT_TRUE(segundo.contains(linhaComPontos(t.CodigoBarra().LinhaDigitavel)));
    EXPECT_TRUE(segundo.contains(QStringLiteral("Comprovante de Entrega")));
    // Mostly shortened forms of the earlier values, so that a partly printed remainder is caught
    // too.
    for (const QString& antigo : {QStringLiteral("FRIGORIFICO"), QStringLiteral("MERCADO"), QStringLiteral("AVALISTA GARANTIDOR"),
                                  QStringLiteral("1.234,56"), QStringLiteral("INSTRUCAO"), QStringLiteral("NF77"), QStringLiteral("15/01/2026")}) {
        SCOPED_TRACE(antigo.toStdString());
        EXPECT_FALSE(segundo.contains(antigo));
    }
}

// The payer's document prints with its punctuation whether it came as digits or typed.
TEST_F(PdfBoleto, PayersDocumentPrintsMasked) {
    // The type decides the mask. A person's number that arrives with 14 digits, 00012345678909,
    // loses its three padding zeros and prints as 123.456.789-09; a company's number may contain
    // letters; type Outro prints as entered.
    const struct {
        TipoInscricao tipo;
        const char *dado, *impresso;
    } casos[] = {{TipoInscricao::PessoaJuridica, "45678123000114", "CPF/CNPJ: 45.678.123/0001-14"},
                 {TipoInscricao::PessoaJuridica, "45.678.123/0001-14", "CPF/CNPJ: 45.678.123/0001-14"},
                 {TipoInscricao::PessoaJuridica, "12ABC34501DE35", "CPF/CNPJ: 12.ABC.345/01DE-35"},
                 {TipoInscricao::PessoaFisica, "12345678909", "CPF/CNPJ: 123.456.789-09"},
                 {TipoInscricao::PessoaFisica, "00012345678909", "CPF/CNPJ: 123.456.789-09"},
                 {TipoInscricao::PessoaFisica, "123.456.789-09", "CPF/CNPJ: 123.456.789-09"},
                 {TipoInscricao::Outro, "EXT-778", "CPF/CNPJ: EXT-778"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dado);
        Titulo t;
        preenche(t);
        t.Sacado.TipoInscricao = c.tipo;
        t.Sacado.NumeroCPFCGC = QString::fromUtf8(c.dado);
        QStringList mensagem;
        const QString texto = testpdf::textoDoPdf(t.GerarPDF(QStringLiteral("X"), QStringLiteral("T"), mensagem));
        // On failure the whole text of the PDF is shown, which tells a wrong mask from a missing
        // field.
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.impresso))) << texto.toStdString();
    }
}

TEST_F(PdfBoleto, RefusedSlipsWriteNoFile) {
    struct {
        const char* caso;
        // Runs after preenche, so each row is a complete slip with a single defect.
        void (*estraga)(Titulo&);
        const char* mensagem;
    } casos[] = {
        {"banco sem leiaute", [](Titulo& t) { t.Cedente.ContaBancaria.Banco.Codigo = QStringLiteral("123"); },
         "Leiaute de boleto não disponível para o banco 123."},
        {"CRC do PIX errado", [](Titulo& t) { t.QRCodePix.QrCode = QStringLiteral("000201520400005303986540510.005802BR6304FFFF"); },
         "O código PIX copia e cola tem o CRC inválido; o QR Code não foi gerado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Titulo t;
        preenche(t);
        c.estraga(t);
        // Filled beforehand so that the check after the exception can tell an untouched list from
        // one that was cleared or rewritten.
        QStringList mensagem{QStringLiteral("antes")};
        try {
            t.GerarPDF(QStringLiteral("X"), QStringLiteral("T"), mensagem);
            ADD_FAILURE() << "accepted";
        } catch (const ErroBoleto& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(mensagem, QStringList{QStringLiteral("antes")});
        // The folder is shared by both rows. Since neither may write a file, it has to be empty
        // after each one.
        EXPECT_TRUE(QDir(pasta()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(PdfBoleto, PreviewShowsTheSlipPageAndARefusedSlipShowsNothing) {
    Titulo t;
    preenche(t);
    QString titulo;
    // A value no preview can have: if the dialog contains no preview widget, the comparison with 1
    // below fails.
    int paginas = -1;
    // Polls until the modal preview is up, reads it and closes it.
    std::function<void()> confere = [&] {
        auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(10, confere);
            return;
        }
        titulo = d->windowTitle();
        if (auto* w = d->findChild<QPrintPreviewWidget*>()) paginas = w->pageCount();
        // Ends the dialog's event loop, which lets Visualizar return; without it the test would
        // wait forever.
        d->reject();
    };
    // Must be armed before Visualizar, since that call does not return while the dialog is open
    // and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(10, confere);
    t.Visualizar();
    EXPECT_EQ(titulo, QStringLiteral("Boleto"));
    EXPECT_EQ(paginas, 1);

    t.Cedente.ContaBancaria.Banco.Codigo = QStringLiteral("999");
    // No timer is armed this time, because the refusal has to come before a dialog is opened.
    EXPECT_THROW(t.Visualizar(), ErroBoleto);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PdfBoleto, PrintingWithoutAPrinterIsRefusedInPortuguese) {
    // With a default printer the call below would send a real page to it, so the test is skipped
    // on such machines.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    Titulo t;
    preenche(t);
    try {
        t.Imprimir();
        ADD_FAILURE() << "printed";
    } catch (const ErroBoleto& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não há impressora padrão para imprimir o boleto."));
    }
}
