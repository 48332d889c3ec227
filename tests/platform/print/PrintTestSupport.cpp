/*
 * Gives print tests fixed input and turns printer output into text that can be compared. One small
 * page is sent through a DotMatrixPrinter; its bytes can be made readable and checked against a
 * golden file, while its laid-out characters and the text of a PDF are both reduced to the same
 * lists of words. Settings and PATH are process-wide state, so tests that depend on them must
 * redirect them before running the code that reads them.
 */
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include "platform/print/DotMatrixPrinter.h"

using namespace platform::print;

namespace printtest {

// The default QSettings constructor finds its store from the names and paths set here, so all four
// calls must come before clear(), which would otherwise empty a different store.
void isolaConfiguracao(const QString& pasta) {
    QCoreApplication::setOrganizationName(QStringLiteral("velmo-teste"));
    QCoreApplication::setApplicationName(QStringLiteral("impressao"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta);
    QSettings().clear();
}

void limpaConfiguracao() { QSettings().clear(); }

void confereGabarito(const QString& nome, const QByteArray& atual) {
    const QString caminho = QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/print/") + nome;
    QFile f(caminho);
    // Update mode returns without comparing, so a run with it set proves nothing about the output.
    // A failed ASSERT leaves only this function; the calling test carries on.
    if (qEnvironmentVariableIntValue("VELMO_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(atual);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "golden file missing: " << caminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), QString::fromUtf8(atual).toStdString()) << caminho.toStdString();
}

// The settings are assigned before Abrir, and Fechar ends the job. Changing a text, position or
// font here changes the output of each test that prints this page.
void imprimePaginaPequena(DotMatrixPrinter& p) {
    p.TamanhoQteLinhas = 12;
    p.TamanhoQteColunas = 40;
    p.TamanhoQteLPP = LinhasPorPolegada::Oito;
    p.FonteTamanhoPadrao = TamanhoFonte::S12cpp;
    p.MostrarProgresso = false;
    p.Copias = 2;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA 12"));
    p.ImpF(1, 30, QStringLiteral("000123"), Fonte::expandido);
    p.ImpF(3, 2, QStringLiteral("Cliente Açougue"), Fonte::comp17);
    p.ImpF(3, 25, QStringLiteral("TOTAL"), Fonte::negrito | Fonte::comp12);
    p.ImpF(5, 1, QStringLiteral("pequeno"), Fonte::comp20);
    p.ImpF(5, 15, QStringLiteral("NORMAL"), Fonte::normal);
    p.Imp(7, 3, QStringLiteral("fim"));
    p.Fechar();
}

QString escPLegivel(const QByteArray& b) {
    QString out;
    for (int i = 0; i < b.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        // An ESC as the very last byte has no command to read, so it falls through to the switch
        // and shows as <x1b>.
        if (c == 0x1b && i + 1 < b.size()) {
            const char cmd = b[++i];
            out += QStringLiteral("<ESC>") + QLatin1Char(cmd);
            // The parameter is consumed with its command so it isn't taken for a control byte: ESC
            // C 12 gives <ESC>C{12}, not <FF>.
            if ((cmd == 'C' || cmd == 'W' || cmd == '-') && i + 1 < b.size()) {
                out += QStringLiteral("{%1}").arg(static_cast<unsigned char>(b[++i]));
            } else if (cmd == '$' && i + 2 < b.size()) {
                // Low byte first: 44 then 1 gives 44 + 256 = 300.
                const int n = static_cast<unsigned char>(b[i + 1]) + 256 * static_cast<unsigned char>(b[i + 2]);
                out += QStringLiteral("{%1}").arg(n);
                i += 2;
            }
            continue;
        }
        switch (c) {
            case 0x0f: out += QStringLiteral("<SI>"); break;
            case 0x12: out += QStringLiteral("<DC2>"); break;
            case 0x0d: out += QStringLiteral("<CR>"); break;
            case 0x0a: out += QStringLiteral("<LF>\n"); break;
            case 0x0c: out += QStringLiteral("<FF>\n"); break;
            default:
                if (c < 32 || c >= 127)
                    out += QStringLiteral("<x%1>").arg(c, 2, 16, QLatin1Char('0'));
                else
                    out += QLatin1Char(char(c));
        }
    }
    return out;
}

QList<QStringList> palavrasDasPaginas(const DotMatrixPrinter& p) {
    QList<QStringList> out;
    for (const Pagina& pg : p.Paginas())
        for (const auto& linha : pg.linhas) {
            QString texto;
            int fim = -1;
            for (const Caractere& c : linha) {
                // A gap means a blank: after a character at x 10 with width 6, one at 16 joins the
                // word and one at 17 starts another.
                if (fim >= 0 && c.x > fim) texto += QLatin1Char(' ');
                texto += QLatin1Char(c.c);
                fim = c.x + c.largura;
            }
            const QStringList w = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!w.isEmpty()) out << w;
        }
    return out;
}

QList<QStringList> palavrasDoPdf(const QString& pdf) {
    QList<QStringList> out;
    // Splitting on form feeds too drops page limits, matching the flat list of palavrasDasPaginas.
    for (const QString& linha : textoDoPdf(pdf).split(QRegularExpression(QStringLiteral("[\n\f]")))) {
        const QStringList w = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!w.isEmpty()) out << w;
    }
    return out;
}

void escreveExecutavel(const QString& caminho, const QString& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo.toUtf8());
    // Closed before it can be run, since Linux refuses to execute a file still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The old value is saved before the body changes PATH; nested objects must end in reverse order to
// restore it.
PathComPrefixo::PathComPrefixo(const QString& pasta) : antigo_(qgetenv("PATH")) {
    qputenv("PATH", pasta.toLocal8Bit() + ":" + antigo_);
}
PathComPrefixo::~PathComPrefixo() { qputenv("PATH", antigo_); }

}  // namespace printtest
