#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/ScopeExit.h"
#include "PrintTestSupport.h"
#include "fixtures/FakeCups.h"

using namespace platform::print;

class Matricial : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        printtest::isolaConfiguracao(dir.path());
        saida = dir.filePath(QStringLiteral("impressora.prn"));
        QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), saida);
    }
    void TearDown() override { printtest::limpaConfiguracao(); }

    QByteArray gravado() const {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString saida;
};

namespace {

// A small job that shows what the dump must record: overprint, text past the declared columns,
// text past the paper, below the sheet, mixed font options, a blank sheet and page breaks.
void imprimeAmostra(DotMatrixPrinter& p) {
    p.TamanhoQteLinhas = 20;
    p.TamanhoQteColunas = 80;
    p.FonteTamanhoPadrao = TamanhoFonte::S12cpp;
    p.LarguraPapel = 8.0;
    p.MostrarProgresso = false;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA FISCAL"));
    p.ImpF(1, 60, QStringLiteral("000123"), Fonte::expandido);
    p.ImpF(3, 1, QStringLiteral("ABCDEFGHIJ"), Fonte::comp17);
    p.Imp(3, 3, QStringLiteral("xy"));                      // covers part of the comp17 text
    p.ImpF(4, 2, QStringLiteral("Operação nº 5"), Fonte::negrito | Fonte::comp12);
    p.ImpF(5, 81, QStringLiteral("COL81"), Fonte::normal);   // past the 80 columns, on the paper
    p.ImpF(6, 90, QStringLiteral("COLUNA 90 PASSA DO PAPEL"), Fonte::comp17);
    p.Imp(25, 1, QStringLiteral("abaixo da folha"));
    p.ImpF(7, 10, QStringLiteral("vinte"), Fonte::comp20);
    p.Imp(7, 1, QStringLiteral("ultimo\tcom\rcontrole"));    // control characters print as blanks
    p.Novapagina();
    p.Novapagina();                                         // nothing on it: a blank sheet
    p.Imp(2, 2, QStringLiteral("pagina 3"));
    p.ImpF(2, 2, QStringLiteral("P"), Fonte::comp20 | Fonte::italico | Fonte::sublinhado);
    p.Novapagina();                                         // the job ends with no sheet started
    p.Fechar();
}

}  // namespace

TEST_F(Matricial, DumpDaAmostraConfereComOGabarito) {
    DotMatrixPrinter p;
    imprimeAmostra(p);
    ASSERT_EQ(p.Paginas().size(), 3u);
    printtest::confereGabarito(QStringLiteral("amostra.dump"), p.Dump().toUtf8());
    // What went to the printer is the job's ESC/P stream, and the dump of the job is kept.
    EXPECT_EQ(gravado(), p.EscP());
    EXPECT_TRUE(p.DumpTrabalhos().startsWith(QStringLiteral("== trabalho 1\n== pagina 1/3")));
}

// A printer as a long-lived host has it (no record of the jobs): after many jobs it keeps no dump
// of them, and still gives the last closed job's pages as the record would have shown them.
TEST_F(Matricial, SemRegistroGuardaSoOUltimoTrabalho) {
    const bool antes = DotMatrixPrinter::RegistrandoTrabalhos();
    rtl::ScopeExit volta{[antes] { DotMatrixPrinter::RegistraTrabalhos(antes); }};
    DotMatrixPrinter::RegistraTrabalhos(false);
    DotMatrixPrinter p;
    p.MostrarProgresso = false;
    constexpr int trabalhos = 200;
    for (int i = 1; i <= trabalhos; ++i) {
        p.Abrir();
        p.Imp(1, 1, QStringLiteral("nota %1").arg(i));
        p.Fechar();
    }
    const QString ultimo = p.DumpTrabalhos();
    EXPECT_EQ(ultimo, QStringLiteral("== trabalho %1\n").arg(trabalhos) + p.Dump());
    EXPECT_EQ(ultimo.count(QStringLiteral("== trabalho")), 1);
    EXPECT_TRUE(ultimo.contains(QStringLiteral("\"nota 200\"")));
    EXPECT_FALSE(ultimo.contains(QStringLiteral("\"nota 199\"")));
    // Nothing of the earlier jobs was kept behind: turned on now, the record starts empty.
    DotMatrixPrinter::RegistraTrabalhos(true);
    EXPECT_EQ(p.DumpTrabalhos(), QString());
    DotMatrixPrinter::RegistraTrabalhos(false);
    // A job open: the last one's pages are gone, and nothing stands for it.
    p.Abrir();
    EXPECT_EQ(p.DumpTrabalhos(), QString());
    p.Abandonar();
    EXPECT_TRUE(p.DumpTrabalhos().startsWith(QStringLiteral("== trabalho %1 (cancelado)\n").arg(trabalhos + 1)));
}

// The columns of the grid are cells of the default pitch; a text prints at its own pitch as far
// as the paper goes, whatever column count the page declares.
TEST_F(Matricial, LimiteDeColunasEOPapel) {
    struct Caso {
        const char* nome;
        TamanhoFonte padrao;
        int colunas;
        double papel;
        int coluna;
        unsigned opcoes;
        const char* texto;
        const char* impresso;
        const char* cortado;
    };
    const Caso casos[] = {
        // A form declared with 80 columns that prints up to column 133 at 17 cpi.
        {"declara 80, imprime na 133", TamanhoFonte::S17cpp, 80, 13.6, 130, 0, "1234", "1234", ""},
        // 96 declared, about 160 printed at 20 cpi.
        {"declara 96, imprime na 160", TamanhoFonte::S20cpp, 96, 13.6, 155, Fonte::comp20, "ABCDEF", "ABCDEF", ""},
        // The last cell of a 13.6 inch paper at 10 cpi is column 136.
        {"ultima celula do papel", TamanhoFonte::S10cpp, 80, 13.6, 136, 0, "XY", "X", "Y"},
        {"expandido passa do papel", TamanhoFonte::S10cpp, 80, 13.6, 134, Fonte::expandido, "ABC", "A", "BC"},
        {"toda fora do papel", TamanhoFonte::S12cpp, 80, 8.0, 97, 0, "ZZ", "", "ZZ"},
        {"comp17 na grade de 12", TamanhoFonte::S12cpp, 80, 8.0, 90, Fonte::comp17, "0123456789ABC", "0123456789", "ABC"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DotMatrixPrinter p;
        p.MostrarProgresso = false;
        p.FonteTamanhoPadrao = c.padrao;
        p.TamanhoQteColunas = c.colunas;
        p.LarguraPapel = c.papel;
        p.Abrir();
        p.ImpF(1, c.coluna, QString::fromLatin1(c.texto), c.opcoes);
        const Pagina& pg = p.Paginas().at(0);
        QString impresso;
        for (const Caractere& ch : pg.linhas[0]) impresso += QLatin1Char(ch.c);
        EXPECT_EQ(impresso, QString::fromLatin1(c.impresso));
        QString cortado;
        for (const Ocorrencia& o : pg.ocorrencias)
            if (o.tipo == Ocorrencia::CortadoLargura) cortado += o.texto;
        EXPECT_EQ(cortado, QString::fromLatin1(c.cortado));
        if (*c.cortado) {
            EXPECT_TRUE(p.Dump().contains(QStringLiteral("(largura do papel)")));
        }
        p.Fechar();
    }
}

TEST_F(Matricial, EscPDeUmaPaginaConfereComOGabarito) {
    DotMatrixPrinter p;
    printtest::imprimePaginaPequena(p);
    printtest::confereGabarito(QStringLiteral("pagina.escp.txt"), printtest::escPLegivel(p.EscP()).toUtf8());
    const QByteArray b = p.EscP();
    EXPECT_TRUE(b.startsWith("\x1b@\x1b" "0\x1b" "C\x0c"));  // reset, 8 lpi, 12 lines a form
    EXPECT_TRUE(b.endsWith("\r\n\x0c"));
    EXPECT_EQ(gravado(), b + b);  // two copies
}

TEST_F(Matricial, PdfTemOMesmoTextoDaPagina) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    DotMatrixPrinter p;
    printtest::imprimePaginaPequena(p);
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    p.SalvarPdf(pdf);
    EXPECT_EQ(printtest::palavrasDoPdf(pdf), printtest::palavrasDasPaginas(p));
}

TEST_F(Matricial, ErrosDeUsoTemMensagemClara) {
    DotMatrixPrinter p;
    p.MostrarProgresso = false;
    auto mensagem = [](auto&& f) -> QString {
        try {
            f();
        } catch (const ErroImpressao& e) {
            return e.message();
        }
        return QStringLiteral("<nenhum erro>");
    };
    EXPECT_EQ(mensagem([&] { p.Imp(1, 1, QStringLiteral("x")); }),
              QStringLiteral("Imp sem trabalho de impressão aberto (falta Abrir)."));
    p.Abrir();
    EXPECT_EQ(mensagem([&] { p.Abrir(); }), QStringLiteral("Já existe um trabalho de impressão aberto."));
    EXPECT_EQ(mensagem([&] { p.ImpF(1, 1, QStringLiteral("x"), Fonte::normal | Fonte::comp17); }),
              QStringLiteral("Opções de fonte com mais de um tamanho: 80."));
    EXPECT_EQ(mensagem([&] { p.ImpF(1, 1, QStringLiteral("x"), 512); }), QStringLiteral("Opções de fonte inválidas: 512."));
    EXPECT_EQ(mensagem([&] { p.Imp(0, 1, QStringLiteral("x")); }),
              QStringLiteral("Posição de impressão inválida: linha 0, coluna 1."));
    p.Fechar();
    p.Fechar();  // closing a closed job is harmless: the routines' guards do it

    // Without the print manager the job goes to the port, which must be configured.
    p.UsaGerenciadorImpr = false;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("x"));
    EXPECT_EQ(mensagem([&] { p.Fechar(); }), QStringLiteral("A porta de impressão \"LPT1\" não está configurada."));
    EXPECT_FALSE(p.Aberto());
    QSettings().setValue(QStringLiteral("Impressao/Destinos/") + QStringLiteral("%5C%5Cservidor%5Cepson"), saida);
    p.PortaComunicacao = QStringLiteral("\\\\servidor\\epson");
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("porta"));
    p.Fechar();
    EXPECT_TRUE(gravado().contains("porta"));
}

// A raw queue gets the stream as one raw Print-Job of the print system; a job the queue refuses,
// or a print system that does not answer, is an error with its reason, never a job reported as
// printed.
TEST_F(Matricial, FilaCupsRecebeOTrabalhoBrutoOuDizPorQueNao) {
    fakes::FakeCups cups;
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), QStringLiteral("EPSON_FX"));
    DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("na fila"));
    p.Fechar();
    EXPECT_TRUE(p.Enviado());
    ASSERT_EQ(cups.Pedidos().size(), 1u);
    const std::string pedido = cups.Pedidos().front();
    EXPECT_NE(pedido.find("ipp://localhost"), std::string::npos);
    EXPECT_NE(pedido.find("/printers/EPSON_FX"), std::string::npos);
    EXPECT_NE(pedido.find("application/vnd.cups-raw"), std::string::npos);
    const QByteArray escp = p.EscP();
    ASSERT_GE(pedido.size(), size_t(escp.size()));
    EXPECT_EQ(QByteArray::fromStdString(pedido.substr(pedido.size() - size_t(escp.size()))), escp);

    auto mensagem = [&p] {
        p.Abrir();
        p.Imp(1, 1, QStringLiteral("x"));
        try {
            p.Fechar();
        } catch (const ErroImpressao& e) {
            EXPECT_FALSE(p.Enviado());
            return e.message();
        }
        return QStringLiteral("<impresso>");
    };
    cups.Recusa("fila parada");
    EXPECT_EQ(mensagem(), QStringLiteral("A fila de impressão \"EPSON_FX\" não aceitou o trabalho: a fila não está aceitando "
                                         "trabalhos (fila parada)."));
    fakes::CupsSemServidor();
    EXPECT_TRUE(mensagem().startsWith(QStringLiteral("A fila de impressão \"EPSON_FX\" não aceitou o trabalho: o sistema de "
                                                     "impressão (CUPS) não respondeu")));
    // A queue name the print system would read otherwise never reaches it.
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), QStringLiteral("-h evil"));
    EXPECT_EQ(mensagem(), QStringLiteral("Nome de fila de impressão inválido: \"-h evil\"."));
}

// A destination that is a PDF file, from the printer's setting or, for a printer without one,
// from VELMO_IMPRESSAO_DESTINO: a page job is drawn there as the preview shows it, a text form's
// bytes as their lines on sheets of the job's size (control sequences dropped, accents as the
// printer writes them, a new sheet at a form feed), and the job counts as printed.
TEST_F(Matricial, UmDestinoPdfRecebeAsPaginasEOsFormulariosDeTexto) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = dir.filePath(QStringLiteral("demo.pdf"));
    const struct {
        const char* caso;
        bool pelaVariavel;
    } casos[] = {{"setting", false}, {"environment", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(pdf);
        if (c.pelaVariavel) {
            QSettings().remove(QStringLiteral("Impressao/Destinos/Epson"));
            qputenv("VELMO_IMPRESSAO_DESTINO", pdf.toUtf8());
        } else {
            QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), pdf);
        }
        rtl::ScopeExit limpa{[] { qunsetenv("VELMO_IMPRESSAO_DESTINO"); }};
        DotMatrixPrinter p;
        p.MostrarProgresso = false;
        p.TamanhoQteLinhas = 36;
        p.Abrir();
        p.Imp(2, 5, QStringLiteral("PAGINA DESENHADA"));
        p.Fechar();
        EXPECT_TRUE(p.Enviado());
        EXPECT_TRUE(printtest::textoDoPdf(pdf).contains(QStringLiteral("PAGINA DESENHADA")));

        p.EnviaBruto(rtl::ToWindows1252(QStringLiteral("\x1b\x0f  DUPLICATA 7001   Açougue\r\nVALOR 400,00\r\n\fSEGUNDA FOLHA\r\n\x1b\x12\r\n")));
        const QString texto = printtest::textoDoPdf(pdf);
        const QStringList folhas = texto.split(u'\f', Qt::SkipEmptyParts);
        ASSERT_GE(folhas.size(), 2) << texto.toStdString();
        EXPECT_TRUE(folhas[0].contains(QStringLiteral("DUPLICATA 7001   Acougue"))) << texto.toStdString();
        EXPECT_TRUE(folhas[0].contains(QStringLiteral("VALOR 400,00")));
        EXPECT_TRUE(folhas[1].contains(QStringLiteral("SEGUNDA FOLHA")));
        EXPECT_FALSE(texto.contains(u'\x1b'));
        EXPECT_TRUE(gravado().isEmpty());
    }
}

// "Print to file" of the print dialog: the pages go to the chosen PDF, a text form's bytes to
// the chosen file, and no printer gets anything.
TEST_F(Matricial, ImprimirEmArquivoGravaOPdfOuOsBytes) {
    QPrinter escolhida;
    escolhida.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("nota.pdf"));
    escolhida.setOutputFileName(pdf);
    DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.EscolheDestino(escolhida);
    EXPECT_EQ(p.ArquivoSaida, pdf);
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("em arquivo"));
    p.Fechar();
    EXPECT_TRUE(p.Enviado());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_TRUE(gravado().isEmpty());

    p.EnviaBruto(QByteArrayLiteral("texto do formulario\r\n"));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("texto do formulario\r\n"));
    EXPECT_TRUE(gravado().isEmpty());

    // A folder that cannot take the file: the job is not reported as printed.
    p.ArquivoSaida = dir.filePath(QStringLiteral("nao/existe/nota.pdf"));
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("x"));
    EXPECT_THROW(p.Fechar(), ErroImpressao);
    EXPECT_FALSE(p.Enviado());

    // A queue chosen in the dialog is the job's queue.
    QPrinter fila;
    fila.setOutputFormat(QPrinter::NativeFormat);
    fila.setPrinterName(QStringLiteral("Epson"));
    p.EscolheDestino(fila);
    EXPECT_TRUE(p.ArquivoSaida.isEmpty());
    EXPECT_EQ(p.Impressora, QStringLiteral("Epson"));
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("de volta"));
    p.Fechar();
    EXPECT_TRUE(gravado().contains("de volta"));
}

TEST_F(Matricial, CancelarAbortaEmSilencioENaoImprime) {
    int avisos = 0;
    DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.OnCancel = [&] { ++avisos; };
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("antes"));
    p.Cancelar();
    EXPECT_THROW(p.Imp(2, 1, QStringLiteral("depois")), rtl::EAbort);
    EXPECT_EQ(avisos, 1);
    EXPECT_FALSE(p.Aberto());
    p.Fechar();  // the routine's guard
    EXPECT_TRUE(gravado().isEmpty());
    EXPECT_TRUE(p.DumpTrabalhos().startsWith(QStringLiteral("== trabalho 1 (cancelado)")));

    // Cancelled right before the close: nothing sent, and the routine does not go on as if printed.
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("x"));
    p.Cancelar();
    EXPECT_THROW(p.Fechar(), rtl::EAbort);
    EXPECT_EQ(avisos, 2);
    EXPECT_TRUE(gravado().isEmpty());

    // The cancel button of the progress window.
    p.MostrarProgresso = true;
    p.Abrir();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = w->findChild<QPushButton*>(); b && b->text() == QStringLiteral("Cancelar")) b->click();
    EXPECT_THROW(p.Novapagina(), rtl::EAbort);
    EXPECT_EQ(avisos, 3);
}

// The set-up and preview windows are screens of the dialog service: the script answers them.
// Set-up with preview on previews instead of printing (the print button as the options say),
// with preview off prints at once, and Cancel keeps the settings as they were.
TEST_F(Matricial, SetupEscolheVisualizarEOBotaoImprimirSegueAsOpcoes) {
    using platform::ui::Form;
    platform::ui::DialogScript script;
    script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    platform::ui::ScopedDialogScript em(script);
    DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.Impressora = QStringLiteral("Epson");
    const struct {
        const char* nome;
        bool ok;
        bool visualizar;
        bool previewAntes;
        bool visualizou;
        bool imprimiu;
    } casos[] = {
        {"visualizar", true, true, false, true, false},
        {"imprimir direto", true, false, true, false, true},
        {"cancelar mantem a visualizacao", false, false, true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(saida);
        p.PortaComunicacao = QStringLiteral("LPT1");
        p.OpcoesPreview.Preview = c.previewAntes;
        p.OpcoesPreview.BotaoImprimir = EstadoBotao::Inativo;
        p.Abrir();
        QString impressoraNaTela;
        script.ExpectModal(QStringLiteral("SetupImpressora"), [&](Form& f) {
            auto& s = static_cast<SetupImpressoraMatricial&>(f);
            impressoraNaTela = s.E_Impressora->text();
            s.E_Porta->TypeText(QStringLiteral("LPT2"));
            s.CB_Preview->SetChecked(c.visualizar);
            (c.ok ? s.B_OK : s.B_Cancelar)->Press();
        });
        EXPECT_EQ(p.Setup(), c.ok);
        EXPECT_EQ(impressoraNaTela, QStringLiteral("Epson"));
        EXPECT_EQ(p.PortaComunicacao, c.ok ? QStringLiteral("LPT2") : QStringLiteral("LPT1"));
        EXPECT_EQ(p.OpcoesPreview.Preview, c.visualizou);
        p.Imp(1, 1, QStringLiteral("pagina"));
        bool imprimeAtivo = true;
        QString status;
        if (c.visualizou)
            script.ExpectModal(QStringLiteral("PreviewImpressora"), [&](Form& f) {
                auto& v = static_cast<PreviewImpressoraMatricial&>(f);
                imprimeAtivo = v.B_Imprime->isEnabled();
                status = v.L_Status->text();
                v.B_Sair->Press();
            });
        p.Fechar();
        EXPECT_TRUE(script.Done());
        if (c.visualizou) {
            EXPECT_FALSE(imprimeAtivo);
            EXPECT_EQ(status, QStringLiteral("Página 1 de 1"));
        }
        EXPECT_EQ(!gravado().isEmpty(), c.imprimiu);
    }
}

// The printer, port and paper width come from the settings store (each printer object reads
// them when it is made); a width that is not a positive number keeps the default. The job then
// goes to the configured printer's destination and is cut at the configured paper.
TEST_F(Matricial, ImpressoraPortaELarguraVemDaConfiguracao) {
    const struct {
        const char* nome;
        const char* impressora;  // null: not set
        const char* porta;
        const char* largura;
        QString esperadaImpressora;
        QString esperadaPorta;
        double esperadaLargura;
    } casos[] = {
        {"nada configurado", nullptr, nullptr, nullptr, QStringLiteral("Epson"), QStringLiteral("LPT1"), 13.6},
        {"tudo configurado", "Oki320", "LPT3", "8", QStringLiteral("Oki320"), QStringLiteral("LPT3"), 8.0},
        {"largura com casas", "Oki320", "COM2", "10.5", QStringLiteral("Oki320"), QStringLiteral("COM2"), 10.5},
        {"largura zero", nullptr, nullptr, "0", QStringLiteral("Epson"), QStringLiteral("LPT1"), 13.6},
        {"largura negativa", nullptr, nullptr, "-3", QStringLiteral("Epson"), QStringLiteral("LPT1"), 13.6},
        {"largura sem numero", nullptr, nullptr, "larga", QStringLiteral("Epson"), QStringLiteral("LPT1"), 13.6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QSettings s;
        s.beginGroup(QStringLiteral("Impressao"));
        const std::pair<const char*, const char*> valores[] = {{"Impressora", c.impressora}, {"Porta", c.porta}, {"LarguraPapel", c.largura}};
        for (const auto& [chave, valor] : valores) {
            if (valor)
                s.setValue(QString::fromLatin1(chave), QString::fromLatin1(valor));
            else
                s.remove(QString::fromLatin1(chave));
        }
        s.endGroup();
        const QString arquivo = dir.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".prn"));
        s.setValue(QStringLiteral("Impressao/Destinos/") + c.esperadaImpressora, arquivo);
        s.sync();

        DotMatrixPrinter p;
        p.MostrarProgresso = false;
        p.OpcoesPreview.Preview = false;
        EXPECT_EQ(p.Impressora, c.esperadaImpressora);
        EXPECT_EQ(p.PortaComunicacao, c.esperadaPorta);
        EXPECT_DOUBLE_EQ(p.LarguraPapel, c.esperadaLargura);
        // The last cell of the paper at 10 cpi, and one past it.
        const int ultima = int(c.esperadaLargura * 10);
        p.Abrir();
        p.Imp(1, ultima, QStringLiteral("XY"));
        QString impresso;
        for (const Caractere& ch : p.Paginas().at(0).linhas[0]) impresso += QLatin1Char(ch.c);
        p.Fechar();
        EXPECT_EQ(impresso, QStringLiteral("X"));
        EXPECT_TRUE(QFile::exists(arquivo));
    }
}

TEST_F(Matricial, TextoADireitaEEspacamentoDaLinhaSeguinte) {
    DotMatrixPrinter p;
    p.TamanhoQteLinhas = 10;
    p.TamanhoQteColunas = 40;
    p.OpcoesPreview.Preview = false;
    p.Abrir();
    p.ImpD(1, 10, QStringLiteral("123,45"), Fonte::normal);  // ends at column 10: starts at 5
    p.ImpD(2, 10, QStringLiteral("12"), Fonte::comp20);      // two half cells: column 10 itself
    p.MudaLinhasPorPolegada(LinhasPorPolegada::Oito);
    p.Imp(3, 1, QStringLiteral("OITO"));
    p.Imp(4, 1, QStringLiteral("OITO"));
    p.MudaLinhasPorPolegada(LinhasPorPolegada::Seis);
    p.Imp(5, 1, QStringLiteral("SEIS"));
    const Pagina& pg = p.Paginas().front();
    EXPECT_EQ(pg.linhas[0].front().x, 4 * 12);
    EXPECT_EQ(pg.linhas[0].back().x + pg.linhas[0].back().largura, 10 * 12);
    EXPECT_EQ(pg.linhas[1].front().x, 9 * 12);
    EXPECT_EQ(pg.linhas[1].back().x + pg.linhas[1].back().largura, 10 * 12);
    const std::vector<int> esperado{6, 6, 8, 8, 6};
    for (int l = 1; l <= 5; ++l) EXPECT_EQ(p.LinhasPorPolegadaDaLinha(pg, l), esperado[size_t(l - 1)]) << l;
    const QString dump = p.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("L001 C010 normal direita \"123,45\"\n"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("L003 8 lpp\nL003 C001 S10cpp \"OITO\"\n"))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("L005 6 lpp")));
    // The feeds after lines 3 and 4 at 1/8 inch, line 5's at 1/6 again.
    const QByteArray b = p.EscP();
    const int oito = b.indexOf("OITO");
    ASSERT_GT(oito, 0);
    EXPECT_EQ(b.mid(oito + 4, 4), QByteArray("\x1b" "0\r\n", 4));
    const int seis = b.indexOf("SEIS");
    EXPECT_FALSE(b.mid(oito + 8, seis - oito - 8).contains("\x1b" "2"));
    EXPECT_EQ(b.mid(seis + 4, 4), QByteArray("\x1b" "2\r\n", 4));
    p.Fechar();
}
