// 1,000 full pages of a 66 x 160 form (one text per cell row, in mixed pitches, with the header
// written over twice) through the dot-matrix printer: the dump that the routines' tests compare,
// and the ESC/P stream a printer gets. Prints pages per second for each.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QByteArray>

#include <cstdio>

#include "platform/print/DotMatrixPrinter.h"

using namespace platform::print;

namespace {

constexpr int kPaginas = 1000;

void imprimePaginas(DotMatrixPrinter& p) {
    const QString linhaCheia = QString(160, QLatin1Char('X'));
    const QString campo = QStringLiteral("0123456789ABCDEFGHIJ");
    p.Abrir();
    for (int pg = 0; pg < kPaginas; ++pg) {
        if (pg > 0) p.Novapagina();
        p.ImpF(3, 144, QStringLiteral("%1").arg(pg + 1, 6, 10, QLatin1Char('0')), Fonte::expandido);
        for (int l = 1; l <= 66; ++l) {
            if (l % 3 == 0) {
                for (int c = 1; c <= 160; c += 20) p.ImpF(l, c, campo, Fonte::comp17);
            } else {
                p.Imp(l, 1, linhaCheia);
            }
        }
        p.ImpF(3, 144, QStringLiteral("%1").arg(pg + 1, 6, 10, QLatin1Char('0')), Fonte::expandido);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.TamanhoQteLinhas = 66;
    p.TamanhoQteColunas = 160;
    p.FonteTamanhoPadrao = TamanhoFonte::S20cpp;
    p.TamanhoQteLPP = LinhasPorPolegada::Seis;

    // The pages are laid out once; the dump and the ESC/P stream are each made from them.
    QElapsedTimer t;
    t.start();
    imprimePaginas(p);
    const double sImp = t.nsecsElapsed() / 1e9;
    t.restart();
    const QString dump = p.Dump();
    const double sDump = t.nsecsElapsed() / 1e9;
    t.restart();
    const QByteArray escp = p.EscP();
    const double sEscP = t.nsecsElapsed() / 1e9;

    std::printf("%d pages of 66 x 160: layout %.3f s, dump %.3f s (%lld characters), ESC/P %.3f s (%lld bytes)\n",
                kPaginas, sImp, sDump, static_cast<long long>(dump.size()), sEscP, static_cast<long long>(escp.size()));
    std::printf("%.0f pages/s (dump), %.0f pages/s (ESC/P)\n", kPaginas / (sImp + sDump), kPaginas / (sImp + sEscP));
    return 0;
}
