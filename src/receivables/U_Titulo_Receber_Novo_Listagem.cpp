// The printed listing of the title list.
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/print/Report.h"
#include "receivables/U_Titulo_Receber_Novo.h"

using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

namespace receivables {

// Builds the printed list band by band (page header, column titles, detail, totals, footer) and
// hands the finished report to the preview. The rows come from the list's own dataset, which this
// method neither opens nor filters; the state boxes and the company are read from the screen only
// to be printed in the header.
void TF_Titulo_Receber_Novo::ImprimeListagem() {
    platform::print::Relatorio ppRelatorio;
    ppRelatorio.TamanhoPapel = QPageSize(QPageSize::A4);
    ppRelatorio.DataSet = Q_Titulo_Receber;
    ppRelatorio.Titulo = QString::fromUtf8("Listagem de Títulos a Receber");
    // Adds one text in 8-point type to the given band. The report title does not go through it
    // because it needs 12 points.
    const auto rotulo = [](platform::print::BandaRelatorio& b, double x, double y, double w, const QString& t, bool negrito = false) {
        auto e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, x, y, w, t);
        e.negrito = negrito;
        e.tamanhoFonte = 8;
        b.adiciona(e);
    };
    auto& cab = ppRelatorio.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 70);
    auto t = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 0, 400, ppRelatorio.Titulo);
    t.tamanhoFonte = 12;
    t.negrito = true;
    cab.adiciona(t);
    // The list's state boxes, ticked as they stand.
    const struct {
        platform::ui::CheckBox* caixa;
        const char* texto;
    } caixas[] = {{cbAbertos, "Abertos"}, {cbLiquidados, "Liquidados"}, {cbVencidos, "Vencidos"}};
    double x = 0;
    // Each state takes a 100-unit slot: the square at x, its mark at x + 1 and its caption at x +
    // 14. The third slot starts at 200 and its caption ends at 294, clear of the company label at
    // 320. A fourth state would run into that label.
    for (const auto& c : caixas) {
        auto box = ElementoRelatorio::Em(ElementoRelatorio::Retangulo, x, 24, 10);
        box.height = 10;
        cab.adiciona(box);
        rotulo(cab, x + 1, 22, 10, c.caixa->Checked() ? QStringLiteral("X") : QString());
        rotulo(cab, x + 14, 22, 80, QString::fromLatin1(c.texto));
        x += 100;
    }
    rotulo(cab, 320, 22, 60, QStringLiteral("Empresa:"), true);
    rotulo(cab, 380, 22, 320, lcEmpresa->currentText());

    auto& colunas = ppRelatorio.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("Colunas"), 16);
    auto& detalhe = ppRelatorio.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 14);
    // Fills the title band and the detail band from one column table. It must run before the loops
    // below, which go through the detail elements it creates.
    platform::print::AdicionaColunas(colunas, detalhe, ppRelatorio.LarguraBanda(),
                                     {{"Emp.", "CODIGO_EMPRESA", 30}, {"Chave", "CHAVE", 50}, {"Esp.", "CODIGO_ESPECIE", 30},
                                      {"Número", "NUMERO_TITULO", 80}, {"Favorecido", "DESCRICAO_TITULO", 0},
                                      {"Emissão", "DATA_EMISSAO", 60}, {"Vencimento", "DATA_VENCIMENTO", 60},
                                      {"Vr. Original", "VALOR", 70}, {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 70},
                                      {"Vr. Atualizado", "VALOR_ATUALIZADO", 70}});
    const double largura = ppRelatorio.LarguraBanda();
    for (auto& e : detalhe.elementos) {
        if (e->campo == QLatin1String("DATA_EMISSAO") || e->campo == QLatin1String("DATA_VENCIMENTO")) e->formato = QStringLiteral("dd/mm/yyyy");
        // The name prefix picks the money columns: VALOR, VALOR_RECEBIDO_GRID and
        // VALOR_ATUALIZADO. A new column whose field starts with VALOR gets this format and also a
        // total in the summary band.
        if (e->campo.startsWith(QLatin1String("VALOR"))) {
            e->formato = QStringLiteral("##,##0.00");
            e->alinhamento = Qt::AlignRight;
        }
    }
    auto& soma = ppRelatorio.adicionaBanda(TipoBanda::Sumario, QStringLiteral("Sumario"), 18);
    rotulo(soma, 0, 2, 60, QStringLiteral("Total"), true);
    for (const auto& e : detalhe.elementos)
        if (e->campo.startsWith(QLatin1String("VALOR"))) {
            // The sum copies the left edge and width of its detail column, so the total stays
            // under its figures if the column widths change.
            auto s = ElementoRelatorio::Em(ElementoRelatorio::Soma, e->left, 2, e->width);
            s.campo = e->campo;
            s.formato = QStringLiteral("##,##0.00");
            s.alinhamento = Qt::AlignRight;
            s.tamanhoFonte = 8;
            s.negrito = true;
            soma.adiciona(s);
        }
    auto& rodape = ppRelatorio.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("Rodape"), 16);
    rotulo(rodape, 0, 2, 200, QStringLiteral("VELMO - Sistemas Corporativos"));
    auto emissao = ElementoRelatorio::Em(ElementoRelatorio::DataHora, 210, 2, 170, QString::fromUtf8("Emissão: "));
    emissao.formato = QStringLiteral("mm/dd/yyyy h:nn:ss");
    emissao.tamanhoFonte = 8;
    rodape.adiciona(emissao);
    auto pagina = ElementoRelatorio::Em(ElementoRelatorio::PaginaDeTotal, 390, 2, 80);
    pagina.tamanhoFonte = 8;
    rodape.adiciona(pagina);
    // Placed from the right edge, so the user name ends where the band ends. The page number ends
    // at 390 + 80 = 470, so a band narrower than 620 would make the two overlap.
    rotulo(rodape, largura - 150, 2, 150, velmo::RetornaUsuario().trimmed());
    velmo::VisualizaRelatorio(ppRelatorio);
}

}  // namespace receivables
