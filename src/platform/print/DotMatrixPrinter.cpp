/*
 * Collects text placed by line and column into pages of positioned characters, keeping a record of
 * whatever got covered or cut. A job runs from Abrir to Fechar: the printing calls all end in
 * imprime, which starts a sheet when it first needs one, and Novapagina closes it. Fechar hands
 * the pages to the preview or to the sender, while Abandonar ends the job without sending.
 * Cancelling just sets a flag, which the next checked call turns into an abort. The pages outlive
 * the job until the next Abrir, so the preview and the dump can read them.
 */
#include "platform/print/DotMatrixPrinter.h"

#include <QApplication>
#include <QProgressDialog>
#include <QSettings>

#include <algorithm>
#include <atomic>

#include "platform/rtl/Abort.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/ScopeExit.h"

namespace platform::print {

int PitchDe(TamanhoFonte t) {
    switch (t) {
        case TamanhoFonte::S05cpp: return 5;
        case TamanhoFonte::S10cpp: return 10;
        case TamanhoFonte::S12cpp: return 12;
        case TamanhoFonte::S17cpp: return 17;
        case TamanhoFonte::S20cpp: return 20;
        case TamanhoFonte::S15cpp: return 15;
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return 10;
}

// Pads to two digits, so pitch 5 gives S05cpp, the spelling of the enumerator.
QString NomeTamanhoFonte(TamanhoFonte t) {
    return QStringLiteral("S%1cpp").arg(PitchDe(t), 2, 10, QLatin1Char('0'));
}

namespace {

// Advance of one character at a pitch, in 1/120 inch. Condensed print is 17.14 and 20 cpi on
// the printer (condensed 10 and 12 cpi); the routines call them 17 and 20.
int larguraDoPitch(int pitch) {
    // The widths are 120 divided by the pitch; for 17 it is 7 units, and 120 / 7 is the 17.14
    // above.
    switch (pitch) {
        case 5: return 24;
        case 10: return 12;
        case 12: return 10;
        case 15: return 8;
        case 17: return 7;
        case 20: return 6;
    }
    return 12;
}

struct NomeOpcao {
    unsigned bit;
    const char* nome;
};
// The order here is the order of the names in the dump: the size first, then the styles.
constexpr NomeOpcao kNomesOpcoesFonte[] = {
    {Fonte::normal, "normal"},   {Fonte::comp12, "comp12"},         {Fonte::comp15, "comp15"},
    {Fonte::comp17, "comp17"},   {Fonte::comp20, "comp20"},         {Fonte::expandido, "expandido"},
    {Fonte::negrito, "negrito"}, {Fonte::italico, "italico"},       {Fonte::sublinhado, "sublinhado"},
};
// The bits that choose a size; at most one may be set in a call, which PassoDaFonte enforces.
constexpr unsigned kBitsDePitch = Fonte::normal | Fonte::comp12 | Fonte::comp15 | Fonte::comp17 | Fonte::comp20;
constexpr unsigned kTodasOpcoes = 511;

// Each control character gives way to one blank, so the characters after it keep their columns.
QString textoImprimivel(const QString& texto) {
    QString t = rtl::ToAscii(texto);
    // Control characters would become printer commands on the raw stream.
    for (QChar& c : t)
        if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
    return t;
}

}  // namespace

// Turns a call's options into a pitch and an advance. For comp17 with expandido it returns pitch
// 17 and 7 * 2 = 14 units: the doubling shows in the width, not in the pitch.
Passo PassoDaFonte(unsigned opcoes, int pitchPadrao) {
    if (opcoes & ~kTodasOpcoes)
        throw ErroImpressao(QStringLiteral("Opções de fonte inválidas: %1.").arg(opcoes));
    int pitch = pitchPadrao;
    // With the style bits masked out, a single size bit matches its case, none keeps the default
    // pitch, and two or more fall to the error.
    switch (opcoes & kBitsDePitch) {
        case 0: break;
        case Fonte::normal: pitch = 10; break;
        case Fonte::comp12: pitch = 12; break;
        case Fonte::comp15: pitch = 15; break;
        case Fonte::comp17: pitch = 17; break;
        case Fonte::comp20: pitch = 20; break;
        default:
            throw ErroImpressao(QStringLiteral("Opções de fonte com mais de um tamanho: %1.").arg(opcoes));
    }
    int largura = larguraDoPitch(pitch);
    if (opcoes & Fonte::expandido) largura *= 2;
    return {pitch, largura};
}

// Without a size bit the default size is named, so each entry of the dump tells its pitch: options
// 0 on a 10 cpi page give S10cpp.
QString DescreveOpcoes(unsigned opcoes, TamanhoFonte padrao) {
    QStringList nomes;
    if (!(opcoes & kBitsDePitch)) nomes << NomeTamanhoFonte(padrao);
    for (const auto& n : kNomesOpcoesFonte)
        if (opcoes & n.bit) nomes << QString::fromLatin1(n.nome);
    return nomes.join(QLatin1Char('+'));
}

DotMatrixPrinter::DotMatrixPrinter(QObject* owner) : QObject(owner) { lerConfiguracao(); }

// The progress window has no parent to delete it.
DotMatrixPrinter::~DotMatrixPrinter() { fecharProgresso(); }

// The present values serve as defaults for missing settings. A paper width that is absent, not a
// number or not positive leaves the current one alone.
void DotMatrixPrinter::lerConfiguracao() {
    QSettings s;
    s.beginGroup(QStringLiteral("Impressao"));
    Impressora = s.value(QStringLiteral("Impressora"), Impressora).toString();
    PortaComunicacao = s.value(QStringLiteral("Porta"), PortaComunicacao).toString();
    bool ok = false;
    double largura = s.value(QStringLiteral("LarguraPapel")).toDouble(&ok);
    if (ok && largura > 0) LarguraPapel = largura;
}

int DotMatrixPrinter::pitchPadrao() const { return PitchDe(FonteTamanhoPadrao); }

int DotMatrixPrinter::larguraUtilUnidades() const {
    // The half rounds to the nearest unit; 8 inches give 960.
    return int(LarguraPapel * UnidadesPorPolegada + 0.5);
}

void DotMatrixPrinter::exigeAberto(const char* operacao) const {
    if (!aberto_)
        throw ErroImpressao(QStringLiteral("%1 sem trabalho de impressão aberto (falta Abrir).")
                                .arg(QString::fromLatin1(operacao)));
}

// The one place where a cancelled job really ends. The first call closes it, reports it and
// aborts; the flag stays set until the next Abrir, so later printing calls abort too, without
// reporting again.
void DotMatrixPrinter::verificaCancelamento() {
    if (!cancelado_) return;
    if (aberto_) {
        // Closed before the notifications, so a call to Fechar or Abandonar from inside them
        // returns at once instead of ending the job twice.
        aberto_ = false;
        fimDoTrabalho();
        if (OnCancel) OnCancel();
    }
    rtl::Abort();
}

// Checks everything before touching the state, so a refused opening leaves the previous job's
// pages as they were.
void DotMatrixPrinter::Abrir() {
    if (aberto_) throw ErroImpressao(QStringLiteral("Já existe um trabalho de impressão aberto."));
    // EscP sends the form length as one byte, with 127 as the highest value.
    if (TamanhoQteLinhas < 1 || TamanhoQteLinhas > 127)
        throw ErroImpressao(QStringLiteral("Quantidade de linhas da página inválida: %1.").arg(TamanhoQteLinhas));
    if (TamanhoQteColunas < 1)
        throw ErroImpressao(QStringLiteral("Quantidade de colunas da página inválida: %1.").arg(TamanhoQteColunas));
    // Written as a negation so that a NaN is refused too.
    if (!(LarguraPapel > 0))
        throw ErroImpressao(QStringLiteral("Largura do papel inválida."));
    paginas_.clear();
    paginasDoUltimo_ = false;
    folhaIniciada_ = false;
    cancelado_ = false;
    enviado_ = false;
    aberto_ = true;
    // A spacing chosen by MudaLinhasPorPolegada in an earlier job doesn't carry over.
    lppAtual_ = TamanhoQteLPP;
    abrirProgresso();
}

// Creates the sheet on first use, so a Novapagina after the last text doesn't leave an empty sheet
// behind. A spacing of 0 marks a line that has no text yet.
Pagina& DotMatrixPrinter::paginaAtual() {
    if (!folhaIniciada_) {
        paginas_.emplace_back();
        paginas_.back().linhas.resize(size_t(TamanhoQteLinhas));
        paginas_.back().lpp.assign(size_t(TamanhoQteLinhas), 0);
        folhaIniciada_ = true;
    }
    return paginas_.back();
}

void DotMatrixPrinter::Imp(int linha, int coluna, const QString& texto) { imprime(linha, coluna, texto, 0); }

void DotMatrixPrinter::ImpF(int linha, int coluna, const QString& texto, unsigned opcoes) {
    imprime(linha, coluna, texto, opcoes);
}

// The column is the last cell the text fills. On a 10 cpi page, 5 characters at column 20 start at
// 20 * 12 - 5 * 12 = 180 units, which is column 16.
void DotMatrixPrinter::ImpD(int linha, int coluna, const QString& texto, unsigned opcoes) {
    imprime(linha, coluna, texto, opcoes, true);
}

// Affects the lines that get their first text from now on; a line that already has text keeps its
// spacing.
void DotMatrixPrinter::MudaLinhasPorPolegada(LinhasPorPolegada lpp) {
    verificaCancelamento();
    exigeAberto("MudaLinhasPorPolegada");
    lppAtual_ = lpp;
}

int DotMatrixPrinter::LinhasPorPolegadaDaLinha(const Pagina& pagina, int linha) const {
    const size_t i = size_t(linha - 1);
    return linha >= 1 && i < pagina.lpp.size() && pagina.lpp[i] ? pagina.lpp[i] : int(TamanhoQteLPP);
}

// Places one call's text on the current sheet. Each line's characters stay sorted by x and don't
// overlap, which the search below, the drawing and the dump rely on. Later text wins over earlier
// text, and a blank covers like any other character.
void DotMatrixPrinter::imprime(int linha, int coluna, const QString& texto, unsigned opcoes, bool direita) {
    verificaCancelamento();
    exigeAberto(direita ? "ImpD" : opcoes ? "ImpF" : "Imp");
    if (linha < 1 || coluna < 1)
        throw ErroImpressao(QStringLiteral("Posição de impressão inválida: linha %1, coluna %2.").arg(linha).arg(coluna));
    // Invalid options raise here, before a sheet or a call record is created.
    const Passo passo = PassoDaFonte(opcoes, pitchPadrao());
    Pagina& pagina = paginaAtual();
    // The call's index in the page, by which characters and occurrences refer back to it.
    const int id = int(pagina.chamadas.size());
    pagina.chamadas.push_back({linha, coluna, opcoes, textoImprimivel(texto), direita});
    // The reference points into chamadas, so nothing may be added to that list for the rest of the
    // method.
    const QString& t = pagina.chamadas.back().texto;
    if (t.isEmpty()) return;

    // Text below the sheet isn't moved to the next one; it is recorded as cut, whole.
    if (linha > TamanhoQteLinhas) {
        pagina.ocorrencias.push_back({Ocorrencia::CortadoAltura, id, 0, t, -1});
        return;
    }
    // The first text of a line fixes its spacing.
    if (pagina.lpp[size_t(linha - 1)] == 0) pagina.lpp[size_t(linha - 1)] = int(lppAtual_);
    // Columns are cells of the default pitch; the text advances at its own pitch.
    const int x0 = direita ? std::max(0, coluna * larguraDoPitch(pitchPadrao()) - int(t.size()) * passo.largura)
                           : (coluna - 1) * larguraDoPitch(pitchPadrao());
    const int limite = larguraUtilUnidades();
    auto& chars = pagina.linhas[size_t(linha - 1)];

    // Only whole characters print. With a limit of 960 units, ABCDE at column 78 of a 10 cpi page
    // starts at 924 and ABC ends exactly at 960; DE is recorded as cut.
    int cabem = 0;
    while (cabem < t.size() && x0 + (cabem + 1) * passo.largura <= limite) ++cabem;

    if (cabem > 0) {
        const int xi = x0, xf = x0 + cabem * passo.largura;
        // Finds the first character that ends beyond the start of the new text. With ABCD at
        // column 1 and X at column 2, both 10 cpi, X takes 12 to 24: A ends at 12 and stays, and
        // only B is replaced. A wider character that is partly covered goes entirely.
        auto ini = std::lower_bound(chars.begin(), chars.end(), xi,
                                    [](const Caractere& c, int x) { return c.x + c.largura <= x; });
        auto fim = ini;
        while (fim != chars.end() && fim->x < xf) ++fim;
        // What the text covers is replaced; keep a record of it, by call and run.
        for (auto it = ini; it != fim;) {
            // Consecutive characters of one call make one record, which has to be taken before the
            // erase below.
            const int outra = it->chamada;
            const int inicio = it->posicao;
            QString perdidos;
            int prox = inicio;
            while (it != fim && it->chamada == outra && it->posicao == prox) {
                perdidos += QLatin1Char(it->c);
                ++prox;
                ++it;
            }
            pagina.ocorrencias.push_back({Ocorrencia::Sobreposto, outra, inicio, perdidos, id});
        }
        std::vector<Caractere> novos;
        novos.reserve(size_t(cabem));
        for (int i = 0; i < cabem; ++i)
            novos.push_back({x0 + i * passo.largura, passo.largura, char(t[i].unicode()), opcoes, passo.pitch, id, i});
        // The erase returns the place of the gap, and inserting there keeps the line sorted.
        auto pos = chars.erase(ini, fim);
        chars.insert(pos, novos.begin(), novos.end());
    }
    // When the text starts beyond the paper nothing fits: it is recorded from position 0 and what
    // the line held is untouched.
    if (cabem < t.size())
        pagina.ocorrencias.push_back({Ocorrencia::CortadoLargura, id, cabem, t.mid(cabem), -1});
}

void DotMatrixPrinter::Novapagina() {
    verificaCancelamento();
    exigeAberto("Novapagina");
    paginaAtual();  // a page with nothing on it still feeds a sheet
    folhaIniciada_ = false;
    const int n = int(paginas_.size());
    emit paginaTerminada(n);
    if (progresso_) {
        progresso_->setLabelText(QStringLiteral("Imprimindo página %1 ...").arg(n + 1));
        // Lets a click on Cancelar arrive, since the printing routine doesn't return to the event
        // loop; the check that follows then stops the job at once.
        QCoreApplication::processEvents();
        verificaCancelamento();
    }
}

// The argument is the number of pages to keep: 3 leaves the first three. The next text starts a
// new sheet, even if the last page kept hadn't been closed.
void DotMatrixPrinter::DescartaPaginasDesde(std::size_t pagina) {
    if (!aberto_ || pagina >= paginas_.size()) return;
    paginas_.resize(pagina);
    folhaIniciada_ = false;
}

// Only raises the flag, because it may run inside processEvents, called from the window's signal.
// The job stops at its next checked call.
void DotMatrixPrinter::Cancelar() {
    if (aberto_) cancelado_ = true;
}

// Ends the job quietly: recorded as cancelled, but without OnCancel or an abort. Clearing the flag
// afterwards lets later calls go on normally.
void DotMatrixPrinter::Abandonar() {
    if (!aberto_) return;
    cancelado_ = true;
    aberto_ = false;
    fimDoTrabalho();
    cancelado_ = false;
}

void DotMatrixPrinter::Fechar() {
    if (!aberto_) return;  // the guards of the routines close what may already be closed
    // A cancelled job sends nothing, and the routine must not go on to mark it printed.
    verificaCancelamento();
    aberto_ = false;
    // Gone before the preview opens, so the two windows don't compete.
    fecharProgresso();
    // The job counts as ended even when it is empty or sending it raises.
    rtl::ScopeExit fim{[this] { fimDoTrabalho(); }};
    if (paginas_.empty()) return;  // a job opened and closed empty prints nothing
    if (OpcoesPreview.Preview)
        mostrarPreview();
    else
        enviar();
}

namespace {
// One switch for all printers of the process, atomic because they may live in different threads.
std::atomic<bool> registraTrabalhos{false};

QString cabecalhoTrabalho(int trabalho, bool cancelado) {
    return QStringLiteral("== trabalho %1%2\n").arg(trabalho).arg(cancelado ? QStringLiteral(" (cancelado)") : QString());
}
}  // namespace

void DotMatrixPrinter::RegistraTrabalhos(bool registra) { registraTrabalhos = registra; }

bool DotMatrixPrinter::RegistrandoTrabalhos() { return registraTrabalhos; }

// While recording is on, gives the dumps of all recorded jobs of this object; otherwise just the
// last one, and nothing once a new Abrir has dropped its pages.
QString DotMatrixPrinter::DumpTrabalhos() const {
    if (RegistrandoTrabalhos()) return dumpTrabalhos_;
    if (!paginasDoUltimo_) return {};
    return cabecalhoTrabalho(trabalhos_, ultimoCancelado_) + Dump();
}

// Every job passes here once, whichever way it ends. The count goes up before the header uses it,
// and the signal comes last so that receivers find the record complete.
void DotMatrixPrinter::fimDoTrabalho() {
    fecharProgresso();
    ++trabalhos_;
    paginasDoUltimo_ = true;
    ultimoCancelado_ = cancelado_;
    if (RegistrandoTrabalhos()) dumpTrabalhos_ += cabecalhoTrabalho(trabalhos_, cancelado_) + Dump();
    emit trabalhoTerminado(trabalhos_);
}

void DotMatrixPrinter::abrirProgresso() {
    if (!MostrarProgresso || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // A range of 0 to 0 shows a busy bar, as the number of pages isn't known in advance.
    progresso_ = new QProgressDialog(QStringLiteral("Imprimindo página 1 ..."), QStringLiteral("Cancelar"), 0, 0);
    progresso_->setWindowTitle(QStringLiteral("Impressão"));
    // Jobs shorter than half a second don't flash a window.
    progresso_->setMinimumDuration(500);
    connect(progresso_, &QProgressDialog::canceled, this, &DotMatrixPrinter::Cancelar);
}

// May be called repeatedly, as Fechar and then fimDoTrabalho do: deleting a null pointer does
// nothing.
void DotMatrixPrinter::fecharProgresso() {
    delete progresso_;
    progresso_ = nullptr;
}

// --- the dump ----------------------------------------------------------------------------------
//
// One block per page: a header with the page's geometry, then what prints, line by line and left
// to right, one entry per run of one call's characters:
//   L005 C012 comp17+expandido "TEXT"
// A run that is the rest of a call partly covered starts at that call's column plus the place of
// its first character in the text: "C012+4". Then what did not print:
//   ! sobreposto L005 C012+1 "EXT" por L005 C013    (covered by a later call)
//   ! cortado L005 C150+3 "ABC" (largura do papel)   (past the paper's printable width)
//   ! cortado L070 C001 "ABC" (fim da folha)          (below the last line of the sheet)

namespace {

QString posicaoChamada(const Chamada& c, int deslocamento) {
    QString s = QStringLiteral("L%1 C%2").arg(c.linha, 3, 10, QLatin1Char('0')).arg(c.coluna, 3, 10, QLatin1Char('0'));
    if (deslocamento > 0) s += QStringLiteral("+%1").arg(deslocamento);
    return s;
}

}  // namespace

QString DotMatrixPrinter::Dump() const {
    QString out;
    const int total = int(paginas_.size());
    for (int p = 0; p < total; ++p) {
        const Pagina& pg = paginas_[size_t(p)];
        out += QStringLiteral("== pagina %1/%2: %3 linhas x %4 colunas, %5 lpp, %6, papel %7 pol\n")
                   .arg(p + 1)
                   .arg(total)
                   .arg(TamanhoQteLinhas)
                   .arg(TamanhoQteColunas)
                   .arg(int(TamanhoQteLPP))
                   .arg(NomeTamanhoFonte(FonteTamanhoPadrao))
                   .arg(QString::number(LarguraPapel, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        for (size_t l = 0; l < pg.linhas.size(); ++l) {
            const auto& linha = pg.linhas[l];
            const int lpp = LinhasPorPolegadaDaLinha(pg, int(l) + 1);
            // The spacing is mentioned only for lines with text that differ from the page's own.
            if (!linha.empty() && lpp != int(TamanhoQteLPP))
                out += QStringLiteral("L%1 %2 lpp\n").arg(int(l) + 1, 3, 10, QLatin1Char('0')).arg(lpp);
            for (size_t i = 0; i < linha.size();) {
                const Caractere& a = linha[i];
                const Chamada& ch = pg.chamadas[size_t(a.chamada)];
                QString texto;
                size_t j = i;
                // A call covered in the middle comes out as two entries. If X at column 2 covers
                // the B of ABCD at column 1, the line reads C001 "A", C002 "X" and C001+2 "CD".
                while (j < linha.size() && linha[j].chamada == a.chamada && linha[j].posicao == a.posicao + int(j - i)) {
                    texto += QLatin1Char(linha[j].c);
                    ++j;
                }
                // All the strings go into one arg call, so a %1 inside the printed text isn't
                // taken for a placeholder.
                out += QStringLiteral("%1 %2%3 \"%4\"\n")
                           .arg(posicaoChamada(ch, a.posicao), DescreveOpcoes(ch.opcoes, FonteTamanhoPadrao),
                                ch.direita ? QStringLiteral(" direita") : QString(), texto);
                i = j;
            }
        }
        for (const auto& o : pg.ocorrencias) {
            const Chamada& ch = pg.chamadas[size_t(o.chamada)];
            switch (o.tipo) {
                case Ocorrencia::Sobreposto: {
                    // Only this kind carries the index of the covering call; the two cuts hold -1,
                    // so it must not be looked up for them.
                    const Chamada& por = pg.chamadas[size_t(o.porChamada)];
                    out += QStringLiteral("! sobreposto %1 \"%2\" por %3\n")
                               .arg(posicaoChamada(ch, o.inicio), o.texto, posicaoChamada(por, 0));
                    break;
                }
                case Ocorrencia::CortadoLargura:
                    out += QStringLiteral("! cortado %1 \"%2\" (largura do papel)\n").arg(posicaoChamada(ch, o.inicio), o.texto);
                    break;
                case Ocorrencia::CortadoAltura:
                    out += QStringLiteral("! cortado %1 \"%2\" (fim da folha)\n").arg(posicaoChamada(ch, o.inicio), o.texto);
                    break;
            }
        }
    }
    return out;
}

}  // namespace platform::print
