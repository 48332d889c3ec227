#include "frame/U_Listagem.h"

#include <algorithm>

#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

using namespace platform::print;
using platform::db::FieldType;

namespace velmo {

platform::ui::GlobalForm<TF_Listagem> F_Listagem;
platform::ui::GlobalForm<TF_Listagem5> F_Listagem5;

namespace {

ElementoRelatorio elementoListagem(ElementoRelatorio::Tipo tipo, const QString& nome, double left, double top, double width,
                                   const QString& texto, double fonte = 10, Qt::Alignment a = Qt::AlignLeft) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, texto, nome);
    e.tamanhoFonte = fonte;
    e.alinhamento = a;
    return e;
}

// The footer items that follow the page's right edge when it turns to landscape.
constexpr double kDeslocamentoPaisagem = 328;

}  // namespace

TF_Relatorio_Default::TF_Relatorio_Default(QObject* owner) : Relatorio(owner) {
    TamanhoPapel = QPageSize(QPageSize::A4);
    Orientacao = QPageLayout::Portrait;
    QRBand2 = &adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("QRBand2"), 60);
    QRImage1 = &QRBand2->adiciona(elementoListagem(ElementoRelatorio::Imagem, QStringLiteral("QRImage1"), 0, 2, 120, {}));
    QRImage1->height = 50;
    QRLabel1 = &QRBand2->adiciona(elementoListagem(ElementoRelatorio::Rotulo, QStringLiteral("QRLabel1"), 318, 15, 400,
                                                   QStringLiteral("Título do Relatório"), 14, Qt::AlignRight));
    QRLabel1->height = 25;
    QRLabel1->negrito = true;
    QRBand2->adiciona(elementoListagem(ElementoRelatorio::Linha, QStringLiteral("QRShape1"), 0, 55, 718, {}));
    QRBand4 = &adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("QRBand4"), 30);
    QRBand4->adiciona(elementoListagem(ElementoRelatorio::Linha, QStringLiteral("QRShape2"), 0, 2, 718, {}));
    QRLabel4 = &QRBand4->adiciona(elementoListagem(ElementoRelatorio::Rotulo, QStringLiteral("QRLabel4"), 0, 8, 220,
                                                   QStringLiteral("VELMO - Sistemas Corporativos")));
    QRLabel5 = &QRBand4->adiciona(elementoListagem(ElementoRelatorio::Rotulo, QStringLiteral("QRLabel5"), 300, 8, 55, QStringLiteral("Emissão:")));
    QRSysData1 = &QRBand4->adiciona(elementoListagem(ElementoRelatorio::DataHora, QStringLiteral("QRSysData1"), 356, 8, 140, {}));
    QRLabel6 = &QRBand4->adiciona(elementoListagem(ElementoRelatorio::Rotulo, QStringLiteral("QRLabel6"), 560, 8, 50, QStringLiteral("Página:")));
    QRSysData2 = &QRBand4->adiciona(elementoListagem(ElementoRelatorio::NumeroPagina, QStringLiteral("QRSysData2"), 610, 8, 60, {},
                                                     10, Qt::AlignRight));
    Logotipo = [] { return RetornaLogotipo(); };
    BeforePrint = [this](Relatorio&) { carregaLogotipo(); };
}

void TF_Relatorio_Default::carregaLogotipo() {
    if (!QRImage1Enabled || QRImage1Tag != 0) return;
    QRImage1Tag = 1;
    // A logo that cannot be read leaves the area empty, without a message.
    try {
        QRImage1->imagem = Logotipo ? Logotipo() : QImage();
    } catch (...) {
        QRImage1->imagem = QImage();
    }
}

TF_Listagem::TF_Listagem(QObject* owner) : TF_Relatorio_Default(owner) {
    ColumnHeaderBand1 = &adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ColumnHeaderBand1"), 20);
    DetailBand1 = &adicionaBanda(TipoBanda::Detalhe, QStringLiteral("DetailBand1"), 17);
}

ElementoRelatorio* TF_Listagem::adicionaColuna(const QString& titulo, const QString& campo, int largura, Qt::Alignment alinhamentoTitulo,
                                               Qt::Alignment alinhamentoDado) {
    const double left = ColumnHeaderBand1->elementos.empty() ? 1 : ColumnHeaderBand1->direitaOcupada() + 10;
    ElementoRelatorio rotulo = elementoListagem(ElementoRelatorio::Rotulo, {}, left, 2, largura, titulo, 10, alinhamentoTitulo);
    rotulo.negrito = true;
    ElementoRelatorio* r = &ColumnHeaderBand1->adiciona(rotulo);
    ElementoRelatorio dado = elementoListagem(ElementoRelatorio::Campo, {}, left, 0, largura, {}, 10, alinhamentoDado);
    dado.campo = campo;
    ElementoRelatorio* d = &DetailBand1->adiciona(dado);
    if (d->right() > LarguraBanda() && Orientacao == QPageLayout::Portrait) {
        Orientacao = QPageLayout::Landscape;
        for (ElementoRelatorio* e : {QRLabel5, QRSysData1, QRLabel6, QRSysData2}) e->left += kDeslocamentoPaisagem;
    }
    if (d->right() > LarguraBanda()) {
        ColumnHeaderBand1->remove(r);
        DetailBand1->remove(d);
        return nullptr;
    }
    return r;
}

void TF_Listagem::CriaRelatorio(platform::ui::Grid& grid) {
    DataSet = grid.DataSet();
    if (!DataSet) return;
    for (const auto& c : grid.Columns())
        if (c.Visible) adicionaColuna(c.Caption, c.FieldName, c.Width, c.Alignment & Qt::AlignHorizontal_Mask,
                                      c.Alignment & Qt::AlignHorizontal_Mask);
}

namespace {

bool ehNumerico(platform::db::DataSet* ds, const QString& campo, bool tambemTextoEData) {
    platform::db::Field* f = ds->FindField(campo);
    if (!f) return false;
    switch (f->DataType()) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Numeric: return true;
        case FieldType::String:
        case FieldType::Memo:
        case FieldType::Date:
        case FieldType::DateTime: return tambemTextoEData;
        default: return false;
    }
}

}  // namespace

void TF_Listagem5::CriaRelatorio(platform::ui::DBGrid& grid) {
    DataSet = grid.DataSet();
    if (!DataSet) return;
    for (const auto& c : grid.Columns()) {
        const Qt::Alignment a = ehNumerico(DataSet, c.FieldName, false) ? Qt::AlignRight : Qt::AlignLeft;
        adicionaColuna(c.Caption, c.FieldName, c.Width, a, a);
    }
}

void TF_Listagem5::CriaRelatorio(platform::ui::Grid& tableView) {
    DataSet = tableView.DataSet();
    if (!DataSet) return;
    for (const auto& c : tableView.Columns()) {
        const Qt::Alignment a = ehNumerico(DataSet, c.FieldName, true) ? Qt::AlignRight : Qt::AlignLeft;
        adicionaColuna(c.Caption, c.FieldName, c.Width, a, a);
    }
}

void TF_Listagem5::CriaRelatorioEmBandas(platform::ui::Grid& bandedView) {
    DataSet = bandedView.DataSet();
    if (!DataSet) return;
    const auto& bandas = bandedView.Bands();
    // Per band, the titles of its columns that made it onto the page.
    std::vector<std::vector<ElementoRelatorio*>> titulosDaBanda(bandas.size());
    for (const auto& c : bandedView.Columns()) {
        const bool daBanda = c.Band >= 0 && size_t(c.Band) < bandas.size();
        if (!c.Visible || (daBanda && !bandas[size_t(c.Band)].Visible)) continue;
        const Qt::Alignment a = ehNumerico(DataSet, c.FieldName, true) ? Qt::AlignRight : Qt::AlignLeft;
        ElementoRelatorio* titulo = adicionaColuna(c.Caption, c.FieldName, c.Width, a, a);
        if (titulo && daBanda) titulosDaBanda[size_t(c.Band)].push_back(titulo);
    }
    if (std::all_of(titulosDaBanda.begin(), titulosDaBanda.end(), [](const auto& t) { return t.empty(); })) return;
    // The band captions take a line of their own above the column titles, each over its columns.
    constexpr double kLinha = 18;
    for (const auto& e : ColumnHeaderBand1->elementos) e->top += kLinha;
    ColumnHeaderBand1->altura += kLinha;
    for (size_t b = 0; b < bandas.size(); ++b) {
        const auto& titulos = titulosDaBanda[b];
        if (titulos.empty()) continue;
        const double left = titulos.front()->left;
        ElementoRelatorio banda = elementoListagem(ElementoRelatorio::Rotulo, {}, left, 2, titulos.back()->right() - left,
                                                   bandas[b].Caption, 10, Qt::AlignHCenter);
        banda.negrito = true;
        ColumnHeaderBand1->adiciona(banda);
    }
}

}  // namespace velmo
