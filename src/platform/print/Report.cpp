#include "platform/print/Report.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace platform::print {

namespace {
constexpr double kUnidadesPorPolegadaRelatorio = 96.0;
constexpr double kMmPorPolegada = 25.4;
}  // namespace

ElementoRelatorio& BandaRelatorio::adiciona(ElementoRelatorio e) {
    elementos.push_back(std::make_unique<ElementoRelatorio>(std::move(e)));
    return *elementos.back();
}

void BandaRelatorio::remove(const ElementoRelatorio* e) {
    elementos.erase(std::remove_if(elementos.begin(), elementos.end(), [e](const auto& x) { return x.get() == e; }),
                    elementos.end());
}

ElementoRelatorio* BandaRelatorio::elemento(const QString& n) const {
    for (const auto& e : elementos)
        if (e->nome.compare(n, Qt::CaseInsensitive) == 0) return e.get();
    return nullptr;
}

double BandaRelatorio::direitaOcupada() const {
    double d = 0;
    for (const auto& e : elementos) d = std::max(d, e->right());
    return d;
}

Relatorio::Relatorio(QObject* owner) : QObject(owner) {}
Relatorio::~Relatorio() = default;

BandaRelatorio& Relatorio::adicionaBanda(TipoBanda tipo, const QString& nome, double altura) {
    auto b = std::make_unique<BandaRelatorio>();
    b->tipo = tipo;
    b->nome = nome;
    b->altura = altura;
    bandas_.push_back(std::move(b));
    return *bandas_.back();
}

BandaRelatorio* Relatorio::banda(const QString& nome) const {
    for (const auto& b : bandas_)
        if (b->nome.compare(nome, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

BandaRelatorio* Relatorio::banda(TipoBanda tipo) const {
    for (const auto& b : bandas_)
        if (b->tipo == tipo) return b.get();
    return nullptr;
}

QPageLayout Relatorio::layout() const {
    return QPageLayout(TamanhoPapel, Orientacao, QMarginsF(MargemMm, MargemMm, MargemMm, MargemMm), QPageLayout::Millimeter);
}

double Relatorio::LarguraBanda() const {
    return layout().paintRect(QPageLayout::Millimeter).width() / kMmPorPolegada * kUnidadesPorPolegadaRelatorio;
}

double Relatorio::AlturaUtil() const {
    return layout().paintRect(QPageLayout::Millimeter).height() / kMmPorPolegada * kUnidadesPorPolegadaRelatorio;
}

namespace {

QString valorDoCampo(const ElementoRelatorio& e, platform::db::DataSet* ds) {
    if (!ds || !ds->Active()) return {};
    platform::db::Field* f = ds->FindField(e.campo);
    if (!f)
        throw ErroImpressao(QStringLiteral("Campo \"%1\" não encontrado para o relatório.").arg(e.campo));
    return f->DisplayText(e.formato);
}

}  // namespace

void Relatorio::Gerar() {
    if (BeforePrint) BeforePrint(*this);
    paginas_.clear();
    const QDateTime agora = DataImpressao.isValid() ? DataImpressao : QDateTime::currentDateTime();
    const double altura = AlturaUtil();
    double y = 0;

    auto poe = [&](const BandaRelatorio& b) {
        PaginaRelatorio& pg = paginas_.back();
        for (const auto& ep : b.elementos) {
            const ElementoRelatorio& e = *ep;
            if (!e.visivel) continue;
            ItemPagina it;
            it.r = QRectF(e.left, y + e.top, e.width, e.height);
            it.tamanhoFonte = e.tamanhoFonte;
            it.negrito = e.negrito;
            it.alinhamento = e.alinhamento;
            switch (e.tipo) {
                case ElementoRelatorio::Rotulo: it.texto = e.texto; break;
                case ElementoRelatorio::Campo: it.texto = e.texto + valorDoCampo(e, DataSet); break;
                case ElementoRelatorio::DataHora:
                    it.texto = e.texto + rtl::FormatDateTime(e.formato.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : e.formato, agora);
                    break;
                case ElementoRelatorio::NumeroPagina: it.texto = e.texto + QString::number(paginas_.size()); break;
                case ElementoRelatorio::Linha: it.tipo = ItemPagina::Linha; break;
                case ElementoRelatorio::Imagem:
                    it.tipo = ItemPagina::Imagem;
                    it.imagem = e.imagem;
                    break;
            }
            if (it.tipo == ItemPagina::Imagem && it.imagem.isNull()) continue;
            pg.itens.push_back(std::move(it));
        }
        y += b.altura;
    };
    BandaRelatorio* titulo = banda(TipoBanda::Titulo);
    BandaRelatorio* cabecalho = banda(TipoBanda::CabecalhoPagina);
    BandaRelatorio* colunas = banda(TipoBanda::CabecalhoColunas);
    BandaRelatorio* rodape = banda(TipoBanda::RodapePagina);
    const double alturaRodape = rodape ? rodape->altura : 0;

    auto fimDaPagina = [&] {
        if (rodape) {
            y = altura - rodape->altura;
            poe(*rodape);
        }
    };
    auto novaPagina = [&] {
        paginas_.emplace_back();
        y = 0;
        if (titulo && paginas_.size() == 1) poe(*titulo);
        if (cabecalho) poe(*cabecalho);
        if (colunas) poe(*colunas);
    };
    auto cabe = [&](const BandaRelatorio& b) {
        if (y + b.altura > altura - alturaRodape) {
            fimDaPagina();
            novaPagina();
        }
    };

    std::vector<BandaRelatorio*> grupos, rodapesGrupo, detalhes;
    for (const auto& b : bandas_) {
        if (b->tipo == TipoBanda::CabecalhoGrupo) grupos.push_back(b.get());
        if (b->tipo == TipoBanda::RodapeGrupo) rodapesGrupo.push_back(b.get());
        if (b->tipo == TipoBanda::Detalhe) detalhes.push_back(b.get());
    }
    novaPagina();
    // The walk moves the dataset's cursor: its controls stay quiet, and the record the screen
    // showed is current again once the summary has printed.
    std::optional<platform::db::ControlsOff> quieto;
    if (DataSet && DataSet->Active()) {
        quieto.emplace(*DataSet, platform::db::ControlsOff::KeepRecord);
        auto valoresGrupo = [&] {
            std::vector<QString> v;
            for (BandaRelatorio* g : grupos) {
                platform::db::Field* f = DataSet->FindField(g->campoGrupo);
                v.push_back(f ? f->AsString() : QString());
            }
            return v;
        };
        // The outermost group whose field's text differs; grupos.size() when none does.
        auto primeiraDiferenca = [&](const std::vector<QString>& a, const std::vector<QString>& b) {
            size_t g = 0;
            while (g < grupos.size() && a[g] == b[g]) ++g;
            return g;
        };
        std::vector<QString> anterior;
        DataSet->First();
        while (!DataSet->Eof()) {
            const std::vector<QString> atual = valoresGrupo();
            // Several flagged levels opening on the same record share one new page.
            bool quebrou = false;
            for (size_t g = anterior.empty() ? 0 : primeiraDiferenca(anterior, atual); g < grupos.size(); ++g) {
                if (!anterior.empty() && grupos[g]->novaPaginaAntes && !quebrou) {
                    fimDaPagina();
                    novaPagina();
                    quebrou = true;
                }
                cabe(*grupos[g]);
                poe(*grupos[g]);
            }
            for (BandaRelatorio* d : detalhes) {
                cabe(*d);
                poe(*d);
            }
            // The footers of the groups that end here print while this, their last record, is
            // current: the next record is only looked at.
            DataSet->Next();
            const bool fim = DataSet->Eof();
            const size_t fecha = fim ? 0 : primeiraDiferenca(atual, valoresGrupo());
            if (fim || fecha < grupos.size()) {
                if (!fim) DataSet->Prior();
                for (size_t g = rodapesGrupo.size(); g-- > fecha;) {
                    cabe(*rodapesGrupo[g]);
                    poe(*rodapesGrupo[g]);
                }
                if (!fim) DataSet->Next();
            }
            anterior = atual;
        }
    }
    if (BandaRelatorio* sumario = banda(TipoBanda::Sumario)) {
        cabe(*sumario);
        poe(*sumario);
    }
    fimDaPagina();
    gerado_ = true;
}

QStringList Relatorio::TextosDaPagina(int pagina) const {
    QStringList linhas;
    if (pagina < 0 || pagina >= TotalPaginas()) return linhas;
    std::vector<const ItemPagina*> textos;
    for (const auto& it : paginas_[size_t(pagina)].itens)
        if (it.tipo == ItemPagina::Texto && !it.texto.isEmpty()) textos.push_back(&it);
    std::stable_sort(textos.begin(), textos.end(), [](const ItemPagina* a, const ItemPagina* b) {
        return a->r.top() != b->r.top() ? a->r.top() < b->r.top() : a->r.left() < b->r.left();
    });
    double topo = -1;
    for (const ItemPagina* it : textos) {
        if (it->r.top() != topo) {
            linhas << it->texto;
            topo = it->r.top();
        } else {
            linhas.back() += QLatin1Char(' ') + it->texto;
        }
    }
    return linhas;
}

void Relatorio::DesenharPagina(QPainter& p, int pagina, const QRectF& alvo) const {
    if (pagina < 0 || pagina >= TotalPaginas()) return;
    p.save();
    p.translate(alvo.topLeft());
    const double escala = std::min(alvo.width() / LarguraBanda(), alvo.height() / AlturaUtil());
    p.scale(escala, escala);
    p.setPen(Qt::black);
    for (const auto& it : paginas_[size_t(pagina)].itens) {
        switch (it.tipo) {
            case ItemPagina::Texto: {
                QFont f(QStringLiteral("DejaVu Sans"));
                f.setStyleHint(QFont::SansSerif);
                // Points are 1/72 inch; report units are 1/96.
                f.setPixelSize(std::max(1, int(it.tamanhoFonte * kUnidadesPorPolegadaRelatorio / 72.0 + 0.5)));
                f.setBold(it.negrito);
                p.setFont(f);
                p.drawText(it.r, int(it.alinhamento | Qt::AlignVCenter) | Qt::TextSingleLine, it.texto);
                break;
            }
            case ItemPagina::Linha:
                p.drawLine(QPointF(it.r.left(), it.r.center().y()), QPointF(it.r.right(), it.r.center().y()));
                break;
            case ItemPagina::Imagem: p.drawImage(it.r, it.imagem); break;
        }
    }
    p.restore();
}

void Relatorio::Desenhar(QPagedPaintDevice& device) {
    if (!gerado_) Gerar();
    desenhar(device, 0, TotalPaginas() - 1);
}

void Relatorio::desenhar(QPagedPaintDevice& device, int primeira, int ultima) {
    device.setPageLayout(layout());
    QPainter p;
    if (!p.begin(&device)) throw ErroImpressao(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    const QRectF area(0, 0, device.width(), device.height());
    for (int i = primeira; i <= ultima; ++i) {
        if (i > primeira) device.newPage();
        DesenharPagina(p, i, area);
    }
    p.end();
}

void Relatorio::Imprimir(QPrinter& printer) {
    if (!gerado_) Gerar();
    int primeira = 0, ultima = TotalPaginas() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        primeira = printer.fromPage() - 1;
        ultima = std::min(ultima, (printer.toPage() > 0 ? printer.toPage() : TotalPaginas()) - 1);
    }
    if (primeira > ultima)
        throw ErroImpressao(QStringLiteral("O relatório não tem as páginas escolhidas (tem %1).").arg(TotalPaginas()));
    if (printer.docName().isEmpty()) printer.setDocName(Titulo);
    desenhar(printer, primeira, ultima);
}

void Relatorio::SalvarPdf(const QString& arquivo) {
    QPdfWriter pdf(arquivo);
    pdf.setResolution(300);
    pdf.setTitle(Titulo);
    Desenhar(pdf);
    if (!QFile::exists(arquivo))
        throw ErroImpressao(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
}

bool Relatorio::Print() {
    if (Dispositivo.compare(QStringLiteral("PDFFile"), Qt::CaseInsensitive) == 0) {
        if (NomeArquivo.trimmed().isEmpty())
            throw ErroImpressao(QStringLiteral("Não foi informado o arquivo do relatório."));
        SalvarPdf(NomeArquivo);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Titulo);
    printer.setPageLayout(layout());
    if (MostrarDialogoImpressao && !platform::ui::DialogService::Instance().PrintDialog(&printer)) return false;
    Imprimir(printer);
    return true;
}

}  // namespace platform::print
