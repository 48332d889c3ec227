// 500 bank slips of different banks written to PDF in a folder of its own, then the typing lines
// alone for many titles. Last line: slips per second to PDF and typing lines per second.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "platform/boleto/Titulo.h"

using namespace platform::boleto;

namespace {

constexpr int kBoletos = 500;
constexpr int kLinhas = 200000;

// Fills the slip from i alone, so runs are repeatable. For i = 3: bank 237, number 1003, due 18
// January 2026, and 100000 + 111 units at two decimals, which is 1001.11.
void preenche(Titulo& t, int i) {
    static const char* const bancos[] = {"001", "033", "104", "237", "341", "399", "756"};
    const QString banco = QString::fromLatin1(bancos[i % 7]);
    // One Titulo serves all the slips and the instructions below are appended, so without the
    // reset the second slip would carry sixteen lines instead of eight.
    t.reset();
    t.Cedente.ContaBancaria.Banco.Codigo = banco;
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("56789");
    t.Cedente.CodigoCedente = QStringLiteral("123456");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("7");
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    // Bank 341 takes 109, bank 756 takes 1 and the other five take 17.
    t.Carteira = banco == u"341" ? QStringLiteral("109") : banco == u"756" ? QStringLiteral("1") : QStringLiteral("17");
    t.Cedente.Nome = QStringLiteral("FRIGORIFICO MODELO LTDA");
    t.Sacado.Nome = QStringLiteral("CLIENTE %1").arg(i);
    t.NossoNumero = QString::number(1000 + i);
    t.NumeroDocumento = QStringLiteral("NF%1").arg(i);
    // The remainder keeps the due dates between 15 January and 15 March 2026, however large i
    // gets.
    t.DataVencimento = QDate(2026, 1, 15).addDays(i % 60);
    t.ValorDocumento = rtl::Decimal::fromUnits(100000 + i * 37, 2);
    for (int l = 1; l <= 8; ++l) t.Instrucoes << QStringLiteral("INSTRUCAO %1 DO BOLETO %2").arg(l).arg(i);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir pasta;
    // Set before the first PDF is written, since the folder is listed afterwards to count the
    // files.
    qputenv("TMPDIR", pasta.path().toUtf8());
    Titulo t;
    QStringList mensagem;
    QElapsedTimer c;
    c.start();
    // The clock covers filling the slip as well as writing it.
    for (int i = 0; i < kBoletos; ++i) {
        preenche(t, i);
        t.GerarPDF(QStringLiteral("X"), QStringLiteral("B"), mensagem);
    }
    const double sPdf = c.nsecsElapsed() / 1e9;
    // Counted after the time is read, so the listing is not measured. Two slips sharing a file
    // name would leave fewer than 500 files and make the program return 1.
    const int arquivos = int(QDir(pasta.path()).entryList(QDir::Files).size());

    // A full slip is laid down once; the loop then changes only the fields it needs, so filling a
    // whole slip does not weigh on the typing line figure.
    preenche(t, 1);
    c.restart();
    qint64 soma = 0;
    // Bank and Carteira switch together: odd i gives 237 with 09, even i gives 341 with 109. The
    // number changes on each pass too, so no two consecutive lines have the same input.
    for (int i = 0; i < kLinhas; ++i) {
        t.NossoNumero = QString::number(1000 + i);
        t.Cedente.ContaBancaria.Banco.Codigo = QString::fromLatin1(i % 2 ? "237" : "341");
        t.Carteira = QString::fromLatin1(i % 2 ? "09" : "109");
        // The lengths are added up and printed, so each result is really used.
        soma += t.CodigoBarra().LinhaDigitavel.size();
    }
    const double sLinha = c.nsecsElapsed() / 1e9;
    std::printf("%d slips to PDF (%d files) in %.3f s; %d typing lines (%lld digits) in %.3f s\n", kBoletos, arquivos, sPdf, kLinhas,
                static_cast<long long>(soma), sLinha);
    std::printf("%.1f slips per second to PDF, %.0f typing lines per second\n", kBoletos / sPdf, kLinhas / sLinha);
    return arquivos == kBoletos ? 0 : 1;
}
