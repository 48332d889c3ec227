/*
 * Lays banded reports out into pages of placed items and paints those pages on a PDF or a printer.
 * Gerar runs a Montador, which walks the dataset, turns each printed band into a Bloco and places
 * it at a running height, breaking pages as needed. Painting reads only the finished pages and
 * scales them to the device, so line and page breaks do not depend on it. Desenhar and Imprimir
 * generate the pages if that was not done yet; changes made to the report afterwards need a new
 * call of Gerar to show.
 */
#include "platform/print/Report.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Mask.h"
#include "platform/ui/Dialogs.h"

namespace platform::print {

namespace {
// Layout units per inch. Millimetres become units by way of inches: 190 mm / 25.4 * 96 is about
// 718 units.
constexpr double kUnidadesPorPolegadaRelatorio = 96.0;
constexpr double kMmPorPolegada = 25.4;
}  // namespace

BandaRelatorio::BandaRelatorio() = default;
BandaRelatorio::~BandaRelatorio() = default;

// Held by pointer, so the returned reference stays valid when more sub-reports are added.
SubRelatorio& BandaRelatorio::adicionaSubRelatorio(const QString& nome) {
    subRelatorios.push_back(std::make_unique<SubRelatorio>());
    subRelatorios.back()->nome = nome;
    return *subRelatorios.back();
}

namespace {

// Shared by the report and its sub-reports. The order of the calls matters: detail bands print in
// it, and group bands nest in it, outermost first.
BandaRelatorio& novaBanda(std::vector<std::unique_ptr<BandaRelatorio>>& bandas, TipoBanda tipo, const QString& nome,
                          double altura) {
    auto b = std::make_unique<BandaRelatorio>();
    b->tipo = tipo;
    b->nome = nome;
    b->altura = altura;
    bandas.push_back(std::move(b));
    return *bandas.back();
}

}  // namespace

BandaRelatorio& SubRelatorio::adicionaBanda(TipoBanda tipo, const QString& nome, double altura) {
    return novaBanda(bandas_, tipo, nome, altura);
}

// The band keeps its own heap copy, so later changes must go through the returned reference and
// not the caller's object. That copy's address is also the key of its running total.
ElementoRelatorio& BandaRelatorio::adiciona(ElementoRelatorio e) {
    elementos.push_back(std::make_unique<ElementoRelatorio>(std::move(e)));
    return *elementos.back();
}

// Matches by address, not by name or content; a pointer that is not of this band removes nothing.
void BandaRelatorio::remove(const ElementoRelatorio* e) {
    elementos.erase(std::remove_if(elementos.begin(), elementos.end(), [e](const auto& x) { return x.get() == e; }),
                    elementos.end());
}

ElementoRelatorio* BandaRelatorio::elemento(const QString& n) const {
    for (const auto& e : elementos)
        if (e->nome.compare(n, Qt::CaseInsensitive) == 0) return e.get();
    return nullptr;
}

// Hidden elements count too; a band without elements gives 0.
double BandaRelatorio::direitaOcupada() const {
    double d = 0;
    for (const auto& e : elementos) d = std::max(d, e->right());
    return d;
}

Relatorio::Relatorio(QObject* owner) : QObject(owner) {}
Relatorio::~Relatorio() = default;

BandaRelatorio& Relatorio::adicionaBanda(TipoBanda tipo, const QString& nome, double altura) {
    return novaBanda(bandas_, tipo, nome, altura);
}

BandaRelatorio* Relatorio::banda(const QString& nome) const {
    for (const auto& b : bandas_)
        if (b->nome.compare(nome, Qt::CaseInsensitive) == 0) return b.get();
    return nullptr;
}

// With several bands of one type the first one added is returned, and this is how the page's
// title, headers and footer are picked.
BandaRelatorio* Relatorio::banda(TipoBanda tipo) const {
    for (const auto& b : bandas_)
        if (b->tipo == tipo) return b.get();
    return nullptr;
}

namespace {

// Searches depth first: the sub-reports nested in one are tried before its next sibling, so among
// equal names the first met in that order is returned.
SubRelatorio* subEm(const std::vector<std::unique_ptr<BandaRelatorio>>& bandas, const QString& nome) {
    for (const auto& b : bandas)
        for (const auto& sub : b->subRelatorios) {
            if (sub->nome.compare(nome, Qt::CaseInsensitive) == 0) return sub.get();
            if (SubRelatorio* s = subEm(sub->Bandas(), nome)) return s;
        }
    return nullptr;
}

}  // namespace

SubRelatorio* Relatorio::subRelatorio(const QString& nome) const { return subEm(bandas_, nome); }

// The layout measures and the device's page setup both come from here, which keeps the paginated
// area and the printed area the same.
QPageLayout Relatorio::layout() const {
    return QPageLayout(TamanhoPapel, Orientacao, QMarginsF(MargemMm, MargemMm, MargemMm, MargemMm), QPageLayout::Millimeter);
}

// Width between the margins, in report units: A4 upright with 10 mm margins leaves 190 mm, about
// 718 units.
double Relatorio::LarguraBanda() const {
    return layout().paintRect(QPageLayout::Millimeter).width() / kMmPorPolegada * kUnidadesPorPolegadaRelatorio;
}

// The footer's room is still included in this height; Montador takes it off for the body.
double Relatorio::AlturaUtil() const {
    return layout().paintRect(QPageLayout::Millimeter).height() / kMmPorPolegada * kUnidadesPorPolegadaRelatorio;
}

namespace {

// Stand-ins for the page number and the page count until the page is known.
const QChar kPagina(0xE000);
// Both marks are from Unicode's private use area, which ordinary text does not use, so replacing
// them later leaves the rest of a text alone.
const QChar kTotalPaginas(0xE001);

// Memo measuring and painting both take their font from here; if they differed, lines broken to
// fit would no longer fit when drawn. The size is set in pixels so that it does not vary with the
// device's resolution: 10 points give 13.33, rounded to 13.
QFont fonteDoItem(const QString& familia, double tamanho, bool negrito, bool italico) {
    QFont f(familia.isEmpty() ? QStringLiteral("DejaVu Sans") : familia);
    f.setStyleHint(QFont::SansSerif);
    // Points are 1/72 inch; report units are 1/96.
    f.setPixelSize(std::max(1, int(tamanho * kUnidadesPorPolegadaRelatorio / 72.0 + 0.5)));
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

bool ehTexto(platform::db::FieldType t) {
    return t == platform::db::FieldType::String || t == platform::db::FieldType::Memo;
}

// Null when there is no open dataset, which prints as blank or adds nothing to a sum. In an open
// dataset an unknown field raises, so a wrong field name does not pass as an empty column.
platform::db::Field* campoDe(const ElementoRelatorio& e, platform::db::DataSet* ds) {
    if (!ds || !ds->Active()) return nullptr;
    platform::db::Field* f = ds->FindField(e.campo);
    if (!f)
        throw ErroImpressao(QStringLiteral("Campo \"%1\" não encontrado para o relatório.").arg(e.campo));
    return f;
}

// For text fields the format is a mask, and a null prints as nothing instead of an empty mask. For
// other types, or without a format, DisplayText decides.
QString valorDoCampo(const ElementoRelatorio& e, platform::db::DataSet* ds) {
    platform::db::Field* f = campoDe(e, ds);
    if (!f) return {};
    if (!e.formato.isEmpty() && ehTexto(f->DataType()))
        return f->IsNull() ? QString() : rtl::FormatMaskText(e.formato, f->AsString());
    return f->DisplayText(e.formato);
}

// The lines of a text within a width: its own line breaks kept, then word by word. Each word is
// measured alone and added to its line's width (measuring the whole line again at every word cost
// a long text the square of its words); a sum within a character of the width is measured whole,
// so lines break where the whole line's width puts them.
// `larguras` keeps the widths of the words measured in this font, for the next memo of the same
// font: a report's pages repeat their memos' words, and measuring a word costs its shaping.
QStringList quebraLinhas(const QString& texto, const QFontMetricsF& fm, double largura, QHash<QString, double>& larguras) {
    // The space is measured joined to the word after it, so "casa" and " casa" are two entries of
    // the cache.
    const auto mede = [&](const QString& s) {
        auto it = larguras.constFind(s);
        if (it == larguras.constEnd()) it = larguras.insert(s, fm.horizontalAdvance(s));
        return *it;
    };
    QStringList linhas;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const double margem = std::max(1.0, fm.averageCharWidth());
    // Empty parts are dropped, so runs of spaces shrink to one and leading spaces vanish; an empty
    // paragraph still yields an empty line.
    for (const QString& paragrafo : t.split(u'\n')) {
        QString linha;
        double larguraLinha = 0;
        for (const QString& palavra : paragrafo.split(u' ', Qt::SkipEmptyParts)) {
            // The first word of a line is taken without a width test: a word wider than the memo
            // stands on a line of its own and is not split.
            if (linha.isEmpty()) {
                linha = palavra;
                larguraLinha = mede(palavra);
                continue;
            }
            const QString tentativa = linha + u' ' + palavra;
            double w = larguraLinha + mede(u' ' + palavra);
            // With a width of 200 and an average character of 6, a sum of 197 is measured whole,
            // 150 is taken as it is and 230 starts a new line.
            if (std::abs(w - largura) <= margem) w = fm.horizontalAdvance(tentativa);
            if (w > largura) {
                linhas << linha;
                linha = palavra;
                larguraLinha = mede(palavra);
            } else {
                linha = tentativa;
                larguraLinha = w;
            }
        }
        linhas << linha;
    }
    while (linhas.size() > 1 && linhas.back().isEmpty()) linhas.removeLast();
    // Trailing blank lines are gone, but at least one line remains, so an empty memo still takes
    // one line of height.
    return linhas;
}

// A band as printed once: its items from its own top, its height (grown by its memos) and the
// places where it may go on over a page break (below each memo line).
struct Bloco {
    // Positions count from the block's top until poe moves them to their place on the page.
    std::vector<ItemPagina> itens;
    double altura = 0;
    std::vector<double> cortes;
};

// n grows with each record for sums and counts alike; soma is decimal, so cents add up without
// binary rounding.
struct Acumulado {
    rtl::Decimal soma;
    long long n = 0;
};

// One report's (or sub-report's) bands over its dataset.
struct Nivel {
    platform::db::DataSet* ds = nullptr;
    std::vector<BandaRelatorio*> bandas;
    // Tells percorre to leave the column header and the summary alone: for the main report
    // novaPagina and gera print them.
    bool principal = false;
};

// The state of one run. y_ is the next free height on the last page, limite_ is where the body
// must end and topoCorpo_ is where it began, below the headers. Finished blocks go straight into
// the report's own page list, held by reference.
class Montador {
public:
    Montador(Relatorio& r, std::vector<PaginaRelatorio>& paginas) : r_(r), paginas_(paginas) {
        // One instant for the whole run, so the date and time items agree on all pages.
        agora_ = r.DataImpressao.isValid() ? r.DataImpressao : rtl::Now();
        altura_ = r.AlturaUtil();
        titulo_ = r.banda(TipoBanda::Titulo);
        cabecalho_ = r.banda(TipoBanda::CabecalhoPagina);
        colunas_ = r.banda(TipoBanda::CabecalhoColunas);
        rodape_ = r.banda(TipoBanda::RodapePagina);
        // Read once, before the events run: the body's limit does not follow a later change of the
        // footer's height, and a hidden footer keeps its room.
        limite_ = altura_ - (rodape_ ? rodape_->altura : 0);
    }

    // The order matters: totals are reset, the first page opens, the records are walked, the
    // summary prints, held blocks are placed and only then is the last footer drawn. Without an
    // open dataset the walk is skipped, but the page's own bands and the summary still print.
    void gera() {
        Nivel principal;
        principal.ds = r_.DataSet;
        principal.principal = true;
        for (const auto& b : r_.Bandas()) principal.bandas.push_back(b.get());
        zera(principal);
        // The walk moves the dataset's cursor: its controls stay quiet, and the record the
        // screen showed is current again once the summary has printed. The first page's
        // header already shows the first record.
        std::optional<platform::db::ControlsOff> quieto;
        if (r_.DataSet && r_.DataSet->Active()) {
            quieto.emplace(*r_.DataSet, platform::db::ControlsOff::KeepRecord);
            r_.DataSet->First();
        }
        novaPagina();
        if (quieto) percorre(principal);
        if (BandaRelatorio* sumario = r_.banda(TipoBanda::Sumario)) imprime(*sumario, r_.DataSet);
        // Held blocks must reach the page before its footer closes it; with nothing held this does
        // nothing.
        descarrega();
        fimDaPagina();
        quieto.reset();
        // The count is known only now, so its mark is replaced in the items of all pages; page
        // numbers were already filled in by poe.
        const QString total = QString::number(paginas_.size());
        for (auto& pg : paginas_)
            for (auto& it : pg.itens) it.texto.replace(kTotalPaginas, total);
    }

private:
    // Walks one level's records, opening and closing its groups around the detail bands. imprime
    // calls it again for each sub-report, so levels nest by recursion, each with its own previous
    // group values, while the page position, the totals and the held group are shared.
    void percorre(const Nivel& nivel) {
        platform::db::DataSet* ds = nivel.ds;
        std::vector<BandaRelatorio*> grupos, rodapesGrupo, detalhes;
        BandaRelatorio *colunas = nullptr, *sumario = nullptr;
        for (BandaRelatorio* b : nivel.bandas) {
            if (b->tipo == TipoBanda::CabecalhoGrupo) grupos.push_back(b);
            if (b->tipo == TipoBanda::RodapeGrupo) rodapesGrupo.push_back(b);
            if (b->tipo == TipoBanda::Detalhe) detalhes.push_back(b);
            if (!nivel.principal && b->tipo == TipoBanda::CabecalhoColunas && !colunas) colunas = b;
            if (!nivel.principal && b->tipo == TipoBanda::Sumario && !sumario) sumario = b;
        }
        if (colunas) imprime(*colunas, ds);
        if (ds && ds->Active()) {
            // Groups are compared by their field's text. A group whose field is not found has an
            // empty text for each record, so it causes no change by itself.
            auto valoresGrupo = [&] {
                std::vector<QString> v;
                for (BandaRelatorio* g : grupos) {
                    platform::db::Field* f = ds->FindField(g->campoGrupo);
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
            ds->First();
            while (!ds->Eof()) {
                const std::vector<QString> atual = valoresGrupo();
                // Several flagged levels opening on the same record share one new page.
                bool quebrou = false;
                // A change at one level reopens the levels inside it too. With groups state and
                // city, a new state runs g = 0 and 1, while a new city alone runs only g = 1. The
                // first record opens all of them.
                for (size_t g = anterior.empty() ? 0 : primeiraDiferenca(anterior, atual); g < grupos.size(); ++g) {
                    if (!anterior.empty() && grupos[g]->novaPaginaAntes && !quebrou) {
                        // What is held belongs to the page being left, so it is placed before the
                        // break.
                        descarrega();
                        quebra();
                        quebrou = true;
                    }
                    // Totals that restart with this group are cleared before its header prints and
                    // before acumula adds its first record. Elements of all the level's bands are
                    // looked at, not only the group's own.
                    for (BandaRelatorio* b : nivel.bandas)
                        for (const auto& e : b->elementos)
                            if (!e->reinicia.isEmpty() && e->reinicia.compare(grupos[g]->nome, Qt::CaseInsensitive) == 0)
                                acumulados_[e.get()] = {};
                    // One hold at a time: when an outer group is already held, the inner groups'
                    // blocks simply join it, and guarda_ remembers which group's end releases
                    // them.
                    if (grupos[g]->manterJunto && !guardando_) {
                        guardando_ = true;
                        guarda_ = grupos[g];
                    }
                    imprime(*grupos[g], ds);
                }
                // Added before the details print, so a sum placed in a detail band includes the
                // current record: values 10, 5 and 3 show 10, 15 and 18.
                acumula(nivel);
                for (BandaRelatorio* d : detalhes) imprime(*d, ds);
                // The footers of the groups that end here print while this, their last record,
                // is current: the next record is only looked at.
                ds->Next();
                const bool fim = ds->Eof();
                // At the end of the data all groups close; otherwise those from the outermost
                // changed one inward. A result of grupos.size() means none closes.
                const size_t fecha = fim ? 0 : primeiraDiferenca(atual, valoresGrupo());
                if (fim || fecha < grupos.size()) {
                    // Steps back so that the footers read the fields of the group's last record;
                    // the Next after the loop returns to the record already looked at.
                    if (!fim) ds->Prior();
                    // Innermost first: with three groups and fecha 1, g runs 2, then 1. Footers
                    // pair with groups by position, rodapesGrupo[0] with grupos[0], and a group
                    // past the last footer has none.
                    for (size_t g = grupos.size(); g-- > fecha;) {
                        if (g < rodapesGrupo.size()) imprime(*rodapesGrupo[g], ds);
                        // Released after the footer was emitted, so the footer is kept with its
                        // group.
                        if (guardando_ && guarda_ == grupos[g]) descarrega();
                    }
                    if (!fim) ds->Next();
                }
                anterior = atual;
            }
        }
        // Outside the dataset test: a sub-report's summary prints even when there were no records.
        if (sumario) imprime(*sumario, ds);
    }

    // Runs each time a sub-report starts, so its totals begin at zero for each record of the
    // parent band.
    void zera(const Nivel& nivel) {
        for (BandaRelatorio* b : nivel.bandas)
            for (const auto& e : b->elementos) acumulados_[e.get()] = {};
    }

    // Runs once per record over all bands of the level, so a total may stand in any of them. One
    // without a restart group keeps growing through the groups. A band printed earlier on the page
    // shows only what had been added by then.
    void acumula(const Nivel& nivel) {
        for (BandaRelatorio* b : nivel.bandas)
            for (const auto& e : b->elementos) {
                if (e->tipo != ElementoRelatorio::Soma && e->tipo != ElementoRelatorio::Contagem) continue;
                Acumulado& a = acumulados_[e.get()];
                ++a.n;
                if (e->tipo == ElementoRelatorio::Soma)
                    if (platform::db::Field* f = campoDe(*e, nivel.ds)) a.soma += f->AsDecimal();
            }
    }

    // The band's events, its block placed, its sub-reports; nothing of a hidden band.
    void imprime(BandaRelatorio& b, platform::db::DataSet* ds) {
        // Comes before the visibility test and the layout, so the event may still hide the band or
        // change its height and elements.
        if (b.BeforePrint) b.BeforePrint(b);
        if (!b.visivel) return;
        if (b.tipo == TipoBanda::Sumario && b.novaPaginaAntes) {
            descarrega();
            quebra();
        }
        // The band's own block goes out before its sub-reports. While a group is held, the blocks
        // of the sub-reports join the same hold.
        emite(monta(b, ds));
        for (const auto& sub : b.subRelatorios) {
            Nivel n;
            n.ds = sub->DataSet;
            for (const auto& sb : sub->Bandas()) n.bandas.push_back(sb.get());
            zera(n);
            // Scoped to this turn of the loop, so the sub-report's cursor is put back before the
            // next sub-report or AfterPrint runs.
            std::optional<platform::db::ControlsOff> quieto;
            if (n.ds && n.ds->Active()) quieto.emplace(*n.ds, platform::db::ControlsOff::KeepRecord);
            percorre(n);
        }
        if (b.AfterPrint) b.AfterPrint(b);
    }

    // A page's own band (title, headers, footer): its events and its block where y is.
    void imprimeFixa(BandaRelatorio& b) {
        if (b.BeforePrint) b.BeforePrint(b);
        if (!b.visivel) return;
        // Placed directly by poe, not by emite: coloca could break the page, which would print
        // these bands again from within themselves, and a held group must not swallow a page
        // header.
        Bloco bl = monta(b, r_.DataSet);
        poe(bl, bl.itens.size());
        if (b.AfterPrint) b.AfterPrint(b);
    }

    // Builds the block without touching the page or y_, so it can be held, split or moved to
    // another page later.
    Bloco monta(BandaRelatorio& b, platform::db::DataSet* ds) {
        Bloco bl;
        bl.altura = b.altura;
        for (const auto& ep : b.elementos) {
            ElementoRelatorio& e = *ep;
            // Called for hidden elements as well, since it may be what shows or hides them.
            if (e.OnPrint) e.OnPrint(e);
            if (!e.visivel) continue;
            ItemPagina it;
            it.r = QRectF(e.left, e.top, e.width, e.height);
            it.fonte = e.fonte;
            it.tamanhoFonte = e.tamanhoFonte;
            it.negrito = e.negrito;
            it.italico = e.italico;
            it.cor = e.cor;
            it.corFundo = e.corFundo;
            it.alinhamento = e.alinhamento;
            switch (e.tipo) {
                case ElementoRelatorio::Rotulo: it.texto = e.texto; break;
                case ElementoRelatorio::Campo: it.texto = e.texto + valorDoCampo(e, ds); break;
                case ElementoRelatorio::DataHora:
                    it.texto = e.texto + rtl::FormatDateTime(e.formato.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : e.formato, agora_);
                    break;
                // A mark and not the number: a block may be held or pushed to the next page, so
                // its page is settled only when poe places it.
                case ElementoRelatorio::NumeroPagina: it.texto = e.texto + kPagina; break;
                case ElementoRelatorio::PaginaDeTotal:
                    it.texto = e.texto + kPagina + (e.formato.isEmpty() ? QStringLiteral(" de ") : e.formato) + kTotalPaginas;
                    break;
                case ElementoRelatorio::Soma:
                    it.texto = e.texto + rtl::FormatFloat(e.formato.isEmpty() ? QStringLiteral("#,0.00") : e.formato, acumulados_[&e].soma);
                    break;
                case ElementoRelatorio::Contagem:
                    it.texto = e.texto + rtl::FormatFloat(e.formato.isEmpty() ? QStringLiteral("0") : e.formato, acumulados_[&e].n);
                    break;
                case ElementoRelatorio::Linha: it.tipo = ItemPagina::Linha; break;
                case ElementoRelatorio::Retangulo: it.tipo = ItemPagina::Retangulo; break;
                case ElementoRelatorio::Imagem:
                    it.tipo = ItemPagina::Imagem;
                    it.imagem = e.imagem;
                    break;
                case ElementoRelatorio::CodigoBarras: {
                    const QString dados = e.campo.isEmpty() ? e.texto : valorDoCampo(e, ds);
                    // Goes on to the next element, so an empty value never reaches the encoder and
                    // prints nothing.
                    if (dados.isEmpty()) continue;
                    it.tipo = ItemPagina::Barras;
                    // The bars are rectangles in the band's coordinates, apart from the item's
                    // own, so each step that moves an item must move them too.
                    it.barras = RetangulosDoCodigo(CodificaCodigoBarras(e.simbologia, dados), it.r);
                    break;
                }
                case ElementoRelatorio::Memo: {
                    const QString texto = e.campo.isEmpty() ? e.texto : e.texto + valorDoCampo(e, ds);
                    const QFont fonte = fonteDoItem(e.fonte, e.tamanhoFonte, e.negrito, e.italico);
                    const QFontMetricsF fm(fonte);
                    const double lh = fm.lineSpacing();
                    // The cache is kept per font key, because the same word has another width in
                    // another font.
                    const QStringList linhas = quebraLinhas(texto, fm, e.width, larguras_[fonte.key()]);
                    for (int i = 0; i < linhas.size(); ++i) {
                        // Each line becomes an item of its own in the memo's style, which lets
                        // coloca part the memo between two lines.
                        ItemPagina l = it;
                        l.r = QRectF(e.left, e.top + i * lh, e.width, lh);
                        l.texto = linhas[i];
                        bl.itens.push_back(std::move(l));
                        bl.cortes.push_back(e.top + (i + 1) * lh);
                    }
                    // The band grows by what the lines need beyond the memo's own height: band 30,
                    // memo 15 and four lines of 15 give 30 + 60 - 15 = 75. With several memos the
                    // largest result counts, and a short text does not shrink the band.
                    bl.altura = std::max(bl.altura, b.altura + linhas.size() * lh - e.height);
                    continue;
                }
            }
            if (it.tipo == ItemPagina::Imagem && it.imagem.isNull()) continue;
            bl.itens.push_back(std::move(it));
        }
        // Memos side by side append their cuts one after the other, while coloca takes the last
        // cut that fits and so needs them ascending.
        std::sort(bl.cortes.begin(), bl.cortes.end());
        return bl;
    }

    void emite(Bloco bl) {
        if (guardando_) guardado_.push_back(std::move(bl));
        else coloca(std::move(bl));
    }

    // A kept group goes where it fits whole: below what is on the page, or on a page of its own;
    // longer than a page, it flows from where it is.
    void descarrega() {
        if (!guardando_) return;
        guardando_ = false;
        guarda_ = nullptr;
        double total = 0;
        for (const Bloco& b : guardado_) total += b.altura;
        // Breaks only if the group does not fit here, the body already has something and a fresh
        // page would hold it. With the body from 100 to 900, a group of 300 breaks at y_ 700 but
        // not at 500; a group of 850 fits no page and flows on.
        if (y_ + total > limite_ && y_ > topoCorpo_ && topoCorpo_ + total <= limite_) quebra();
        std::vector<Bloco> blocos = std::move(guardado_);
        guardado_.clear();
        for (Bloco& b : blocos) coloca(std::move(b));
    }

    // Each turn places the block, or goes to a new page with either a shorter remainder or an
    // empty body to fill, so the loop ends. The 1e-6 keeps rounding in the added heights from
    // forcing a break on an exact fit.
    void coloca(Bloco bl) {
        for (;;) {
            if (y_ + bl.altura <= limite_ + 1e-6) {
                poe(bl, bl.itens.size());
                return;
            }
            // A memo goes on over the break after its last line that fits.
            double corte = 0;
            // Cuts count from the block's top: with y_ 800, limite_ 900 and cuts at 30, 60, 90 and
            // 120, the cut taken is 90, since 890 fits and 920 does not.
            for (double c : bl.cortes)
                if (y_ + c <= limite_ + 1e-6) corte = c;
            if (corte > 0) {
                std::vector<ItemPagina> aqui, depois;
                // An item goes whole to the side its top is on. The tolerance sends a line that
                // starts right at the cut to the next page.
                for (ItemPagina& it : bl.itens) (it.r.top() < corte - 1e-6 ? aqui : depois).push_back(std::move(it));
                Bloco parte;
                parte.itens = std::move(aqui);
                parte.altura = corte;
                poe(parte, parte.itens.size());
                // The cut becomes the top of what is left, so items, bars, height and remaining
                // cuts all shift by it: an item at 90 with a cut at 90 moves to 0.
                for (ItemPagina& it : depois) it.r.translate(0, -corte);
                for (ItemPagina& it : depois)
                    for (QRectF& br : it.barras) br.translate(0, -corte);
                bl.itens = std::move(depois);
                bl.altura -= corte;
                std::vector<double> resto;
                for (double c : bl.cortes)
                    if (c > corte + 1e-6) resto.push_back(c - corte);
                bl.cortes = std::move(resto);
                quebra();
                continue;
            }
            // Without this exit a block taller than the body, with no cut that fits, would break
            // pages without end.
            if (y_ <= topoCorpo_ + 1e-6) {  // taller than a page: it prints as it is
                poe(bl, bl.itens.size());
                return;
            }
            quebra();
        }
    }

    // Does not test the limit; callers have done that or mean to pass it. The items are moved out,
    // so the block is spent afterwards, and y_ advances by the block's height even if it has no
    // items.
    void poe(Bloco& bl, size_t n) {
        PaginaRelatorio& pg = paginas_.back();
        const QString numero = QString::number(paginas_.size());
        for (size_t i = 0; i < n; ++i) {
            ItemPagina& it = bl.itens[i];
            it.r.translate(0, y_);
            for (QRectF& br : it.barras) br.translate(0, y_);
            // The page being filled is the last one, so the number of pages so far is its number.
            it.texto.replace(kPagina, numero);
            pg.itens.push_back(std::move(it));
        }
        y_ += bl.altura;
    }

    // The title prints only on the first page, above the page header. topoCorpo_ is noted last,
    // after the headers advanced y_, because the fit tests use it to tell an empty body.
    void novaPagina() {
        paginas_.emplace_back();
        y_ = 0;
        if (titulo_ && paginas_.size() == 1) imprimeFixa(*titulo_);
        if (cabecalho_) imprimeFixa(*cabecalho_);
        if (colunas_) imprimeFixa(*colunas_);
        topoCorpo_ = y_;
    }

    // Sets y_ to the foot of the page wherever the body ended, so no body block may follow until
    // novaPagina resets it.
    void fimDaPagina() {
        if (rodape_) {
            y_ = altura_ - rodape_->altura;
            imprimeFixa(*rodape_);
        }
    }

    void quebra() {
        fimDaPagina();
        novaPagina();
    }

    Relatorio& r_;
    std::vector<PaginaRelatorio>& paginas_;
    QDateTime agora_;
    double altura_ = 0, limite_ = 0, y_ = 0, topoCorpo_ = 0;
    BandaRelatorio *titulo_ = nullptr, *cabecalho_ = nullptr, *colunas_ = nullptr, *rodape_ = nullptr;
    // Keyed by address, so elements must not be removed while a run is going on; one not yet
    // entered reads as zero.
    std::map<const ElementoRelatorio*, Acumulado> acumulados_;
    QHash<QString, QHash<QString, double>> larguras_;  // by font: the memo words measured
    bool guardando_ = false;
    // The group that started the hold. Its end releases the blocks, as do a forced page break and
    // a summary on a new page.
    const BandaRelatorio* guarda_ = nullptr;
    std::vector<Bloco> guardado_;
};

}  // namespace

// BeforePrint comes before the Montador is built, whose constructor already reads the bands, the
// paper and the print date. Old pages are dropped first, so a second call replaces them.
void Relatorio::Gerar() {
    if (BeforePrint) BeforePrint(*this);
    paginas_.clear();
    Montador(*this, paginas_).gera();
    gerado_ = true;
}

// Takes a 0-based page and gives an empty list outside the range. Texts with exactly the same top
// are joined by a space from left to right; any difference in top starts another line, and only
// text items count.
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
    // The smaller ratio keeps the proportions and fits both ways: at 300 dots per inch, a width of
    // 718 units on about 2244 dots gives 3.125.
    const double escala = std::min(alvo.width() / LarguraBanda(), alvo.height() / AlturaUtil());
    p.scale(escala, escala);
    for (const auto& it : paginas_[size_t(pagina)].itens) {
        p.setPen(it.cor);
        if (it.corFundo.isValid() && it.tipo != ItemPagina::Barras) p.fillRect(it.r, it.corFundo);
        switch (it.tipo) {
            case ItemPagina::Texto:
                p.setFont(fonteDoItem(it.fonte, it.tamanhoFonte, it.negrito, it.italico));
                // One line is enough here, since a memo's text was already broken into one item
                // per line.
                p.drawText(it.r, int(it.alinhamento | Qt::AlignVCenter) | Qt::TextSingleLine, it.texto);
                break;
            case ItemPagina::Linha:
                // The longer side of the rectangle gives the direction and the stroke runs through
                // its middle: 200 by 2 is a horizontal line, 2 by 200 a vertical one.
                if (it.r.width() >= it.r.height())
                    p.drawLine(QPointF(it.r.left(), it.r.center().y()), QPointF(it.r.right(), it.r.center().y()));
                else
                    p.drawLine(QPointF(it.r.center().x(), it.r.top()), QPointF(it.r.center().x(), it.r.bottom()));
                break;
            case ItemPagina::Retangulo:
                p.setBrush(Qt::NoBrush);
                p.drawRect(it.r);
                break;
            case ItemPagina::Barras:
                for (const QRectF& b : it.barras) p.fillRect(b, it.cor);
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

void Relatorio::desenhar(QPagedPaintDevice& device, int primeira, int ultima, int copias) {
    // Set before the painter begins, because the first page and the device's width and height
    // follow the layout.
    device.setPageLayout(layout());
    QPainter p;
    if (!p.begin(&device)) throw ErroImpressao(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    const QRectF area(0, 0, device.width(), device.height());
    for (int c = 0; c < copias; ++c)
        for (int i = primeira; i <= ultima; ++i) {
            // The device opens with a page ready, so the first one asks for none. Copies come as
            // whole sets: pages 2 and 3 twice print as 2, 3, 2, 3.
            if (c > 0 || i > primeira) device.newPage();
            DesenharPagina(p, i, area);
        }
    p.end();
    if (PrintingComplete) PrintingComplete(*this);
}

void Relatorio::Imprimir(QPrinter& printer) {
    if (!gerado_) Gerar();
    int primeira = 0, ultima = TotalPaginas() - 1;
    // The printer counts pages from 1 and the list from 0: pages 2 to 4 of a report of 3 become
    // indexes 1 to 2. A last page of 0 means up to the end.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        primeira = printer.fromPage() - 1;
        ultima = std::min(ultima, (printer.toPage() > 0 ? printer.toPage() : TotalPaginas()) - 1);
    }
    // Also reached when the range starts past the end: from page 5 of 3 gives 4 against 2.
    if (primeira > ultima)
        throw ErroImpressao(QStringLiteral("O relatório não tem as páginas escolhidas (tem %1).").arg(TotalPaginas()));
    if (printer.docName().isEmpty()) printer.setDocName(Titulo);
    // One copy asked leaves the printer's own choice (its dialog's copies) alone.
    if (Copias > 1 && !printer.supportsMultipleCopies()) return desenhar(printer, primeira, ultima, Copias);
    // The printer repeats the job itself, so the pages are drawn once; one that cannot has them
    // drawn Copias times above.
    if (Copias > 1) printer.setCopyCount(Copias);
    desenhar(printer, primeira, ultima);
}

void Relatorio::SalvarPdf(const QString& arquivo) {
    QPdfWriter pdf(arquivo);
    // Affects only sharpness: the page is laid out in report units and scaled to the device when
    // painted.
    pdf.setResolution(300);
    pdf.setTitle(Titulo);
    Desenhar(pdf);
    if (!QFile::exists(arquivo))
        throw ErroImpressao(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
}

// False only when the print dialog is not accepted; failures raise.
bool Relatorio::Print() {
    if (Dispositivo.compare(QStringLiteral("PDFFile"), Qt::CaseInsensitive) == 0) {
        if (NomeArquivo.trimmed().isEmpty())
            throw ErroImpressao(QStringLiteral("Não foi informado o arquivo do relatório."));
        SalvarPdf(NomeArquivo);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!Impressora.trimmed().isEmpty()) printer.setPrinterName(Impressora.trimmed());
    printer.setDocName(Titulo);
    // Set before the dialog so that it opens with the report's paper; desenhar sets it again, so
    // the report's own layout is the one printed.
    printer.setPageLayout(layout());
    if (MostrarDialogoImpressao && !platform::ui::DialogService::Instance().PrintDialog(&printer)) return false;
    Imprimir(printer);
    return true;
}

void AdicionaColunas(BandaRelatorio& cabecalho, BandaRelatorio& detalhe, double larguraBanda,
                     std::initializer_list<ColunaRelatorio> colunas, double tamanhoFonte) {
    double left = 0;
    for (const ColunaRelatorio& c : colunas) {
        // A width of 0 or less takes what is left of the band, which suits the last column: in a
        // band of 700, widths 100, 200 and 0 put the third at 300, 400 wide. Heading and data
        // share left and width, each 4 units narrower than the column as a gap.
        const double w = c.largura > 0 ? c.largura : larguraBanda - left;
        ElementoRelatorio titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, left, 2, w - 4, QString::fromUtf8(c.titulo));
        titulo.tamanhoFonte = tamanhoFonte;
        titulo.negrito = true;
        cabecalho.adiciona(titulo);
        ElementoRelatorio dado = ElementoRelatorio::Em(ElementoRelatorio::Campo, left, 0, w - 4);
        dado.campo = QString::fromLatin1(c.campo);
        dado.tamanhoFonte = tamanhoFonte;
        detalhe.adiciona(dado);
        left += w;
    }
}

// The band's width is read now, so paper, orientation and margin must be set before this call, and
// the call must come before Gerar.
void AdicionaRodapeNumeroPagina(Relatorio& relatorio, double tamanhoFonte) {
    const double largura = relatorio.LarguraBanda();
    auto& rodape = relatorio.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand1"), 20);
    ElementoRelatorio pagina = ElementoRelatorio::Em(ElementoRelatorio::NumeroPagina, largura - 100, 4, 100, QStringLiteral("Página: "));
    pagina.tamanhoFonte = tamanhoFonte;
    pagina.alinhamento = Qt::AlignRight;
    rodape.adiciona(pagina);
}

}  // namespace platform::print
