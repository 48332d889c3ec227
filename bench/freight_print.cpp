// Times freight bills laid out on the CTRC form (the bill's values worked out from its row, then
// placed on a page of the dot-matrix printer) for 10 and for 1,000 bills, beside a bare page of
// 60 plain writes; the job is dropped, not sent. No database: the row is a fixed one.
// Goal: ms per page flat from 10 to 1,000 bills and within a small factor of the bare page.
#include <QCoreApplication>
#include <QDate>
#include <QHash>

#include <chrono>
#include <cstdio>

#include "freight/U_Fretes_CTRC_Impressao.h"
#include "platform/print/DotMatrixPrinter.h"

using Clock = std::chrono::steady_clock;
using namespace platform::print;

namespace {

QHash<QString, QVariant> linhaFrete() {
    QHash<QString, QVariant> r;
    r["NUMERO_CTRC"] = 4002;
    r["DATA_EMISSAO"] = QDate(2026, 3, 15);
    r["NOME_REMETENTE"] = "Supermercado Bom Preco Ltda";
    r["END_REMETENTE"] = "RUA DAS FLORES 100";
    r["NOME_DESTINATARIO"] = "Churrascaria Gaucha do Sul Ltda";
    r["ENDERECO_DESTINATARIO"] = "RUA DA ENTREGA 77";
    r["NOME_CONSIGNATARIO"] = "CONSIGNATARIA DE CARGAS FRIGORIFICADAS DO SUL E SUDESTE LTDA";
    r["QUEMPAGA"] = 1;
    r["DESCRICAO_NATUREZA"] = "CARNE BOVINA";
    r["PESO_FATURA"] = "8300.000";
    r["TOTAL_FATURA"] = "152720.00";
    r["VALOR_SUBTOTAL"] = "1240.50";
    r["VALOR_TOTAL"] = "1240.50";
    r["ALIQUOTA"] = "12";
    r["BASE_CALCULO"] = "1240.50";
    r["VALOR_ICMS"] = "148.86";
    r["OBSERVACAO"] = QString(380, QLatin1Char('A'));
    r["SEGURADORA"] = "SEGURA MAIS";
    return r;
}

DotMatrixPrinter* impressora() {
    auto* p = new DotMatrixPrinter;
    p->TamanhoQteLinhas = 48;
    p->TamanhoQteColunas = 100;
    p->MostrarProgresso = false;
    return p;
}

double msPorPaginaForm(int fretes) {
    const auto linha = linhaFrete();
    DotMatrixPrinter* p = impressora();
    const auto t0 = Clock::now();
    p->Abrir();
    for (int i = 0; i < fretes; ++i) {
        if (i) p->Novapagina();
        const auto v = freight::ValoresCTRCDoFrete([&](const QString& c) { return linha.value(c); }, "Ponta Grossa", {}, {});
        freight::ImprimeCTRC(*p, v);
    }
    p->Abandonar();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / fretes;
    delete p;
    return ms;
}

double msPorPaginaCrua(int paginas) {
    DotMatrixPrinter* p = impressora();
    const auto t0 = Clock::now();
    p->Abrir();
    for (int i = 0; i < paginas; ++i) {
        if (i) p->Novapagina();
        for (int k = 0; k < 60; ++k) p->Imp(1 + k % 46, 1 + (k / 46) * 40, QStringLiteral("TEXTO DE VINTE LETRA"));
    }
    p->Abandonar();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / paginas;
    delete p;
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double nosso = 0, cru = 0;
    for (int n : {10, 1000}) {
        nosso = msPorPaginaForm(n);
        cru = msPorPaginaCrua(n);
        std::printf("%5d bills: form %.4f ms/page, bare page of 60 writes %.4f ms/page\n", n, nosso, cru);
    }
    std::printf("ratio %.2f (ours/bare page of 60 plain writes, ms per page over 1,000 bills)\n", nosso / cru);
    return 0;
}
