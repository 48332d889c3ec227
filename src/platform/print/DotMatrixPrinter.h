#pragma once
// The dot-matrix printer object of the print routines: fixed-position text on a page grid of
// lines by columns. Pages are kept whole until the job ends (routines go back up the page to
// fill blocks), then sent as ESC/P to a raw queue, a device or a file, or shown in the preview.
// Every page can be read back as a text dump, which is what the tests of the routines compare.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/rtl/Errors.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QProgressDialog;

namespace platform::print {

// Default pitch of the page, in the component's order.
enum class TamanhoFonte { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };
// Lines per inch.
enum class LinhasPorPolegada { Seis = 6, Oito = 8 };
enum class EstadoBotao { Ativo, Inativo };

// Font options of ImpF: a set, by the bit values the routines pass.
namespace Fonte {
enum : unsigned {
    negrito = 1,
    italico = 2,
    sublinhado = 4,
    expandido = 8,
    normal = 16,
    comp12 = 32,
    comp17 = 64,
    comp20 = 128,
    comp15 = 256,
};
}

// A print job that cannot be made or sent; the message says why, in the user's language.
class ErroImpressao : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

struct OpcoesPreviewImpressora {
    bool Preview = false;
    EstadoBotao BotaoImprimir = EstadoBotao::Ativo;
};

// Horizontal positions are kept in 1/120 inch: every pitch of the printer is a whole number of
// these (10 cpi 12, 12 cpi 10, 15 cpi 8, condensed 10 cpi 7, condensed 12 cpi 6, 5 cpi 24).
constexpr int UnidadesPorPolegada = 120;

// One character on a page, where it landed.
struct Caractere {
    int x = 0;          // left edge, in 1/120 inch from the left margin
    int largura = 0;    // advance, in 1/120 inch
    char c = ' ';
    unsigned opcoes = 0;  // font options as given (0 for Imp)
    int pitch = 0;      // characters per inch of the text (before expansion): 5, 10, 12, 15, 17, 20
    int chamada = 0;    // the print call it came from (index into Pagina::chamadas)
    int posicao = 0;    // its place in that call's text
};

// One Imp/ImpF call, as the routine made it.
struct Chamada {
    int linha = 0;
    int coluna = 0;
    unsigned opcoes = 0;   // 0: Imp, in the page's default pitch
    QString texto;         // as printed (transliterated, control characters as blanks)
    bool direita = false;  // ImpD: the text ends at the column
};

// What a later text covered, or what fell outside the sheet.
struct Ocorrencia {
    enum Tipo { Sobreposto, CortadoLargura, CortadoAltura } tipo;
    int chamada = 0;      // the call whose characters were lost
    int inicio = 0;       // first lost character of that call's text
    QString texto;        // the lost characters
    int porChamada = -1;  // Sobreposto: the call that covered them
};

struct Pagina {
    std::vector<Chamada> chamadas;
    // Characters that print, per line (index 0 = line 1), in the order of their x.
    std::vector<std::vector<Caractere>> linhas;
    std::vector<Ocorrencia> ocorrencias;
    // Lines per inch of each line (index 0 = line 1), fixed by its first text; 0: the page's.
    std::vector<int> lpp;
};

class DotMatrixPrinter : public QObject {
    Q_OBJECT
public:
    explicit DotMatrixPrinter(QObject* owner = nullptr);
    ~DotMatrixPrinter() override;

    // Page and device settings (set before Abrir; the values are those the forms were made for).
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    LinhasPorPolegada TamanhoQteLPP = LinhasPorPolegada::Seis;
    TamanhoFonte FonteTamanhoPadrao = TamanhoFonte::S10cpp;
    bool UsaGerenciadorImpr = true;
    QString Impressora = QStringLiteral("Epson");
    QString PortaComunicacao = QStringLiteral("LPT1");
    OpcoesPreviewImpressora OpcoesPreview;
    int Copias = 1;
    bool MostrarProgresso = true;
    // The report's title: the preview's window and the print job carry it. Empty: "Visualização"
    // and "velmo".
    QString TituloRelatorio;
    // The setup dialog's caption; empty: "Configuração da impressão".
    QString TituloSetup;
    // Printable width of the paper, in inches (a wide-carriage printer by default; the settings
    // store may give another per printer). Text past it is cut; the column count cuts nothing.
    double LarguraPapel = 13.6;
    // A file the job goes to instead of the printer ("print to file" of the print dialog): the
    // pages as a PDF, or a text form's bytes as they are. Empty: the printer.
    QString ArquivoSaida;
    // Called when the user cancels the job in the progress window; the job is then dropped and
    // the printing operation in progress ends with a silent abort.
    std::function<void()> OnCancel;

    // Starts a job: no pages yet.
    void Abrir();
    // The setup dialog (printer, port, copies, preview). False when the user cancelled it.
    bool Setup();
    void Imp(int linha, int coluna, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, unsigned opcoes);
    // The text right-aligned: its last character ends at the column (a cell of the default pitch).
    void ImpD(int linha, int coluna, const QString& texto, unsigned opcoes);
    // The line spacing of the lines written from now on; TamanhoQteLPP stays the page's default.
    void MudaLinhasPorPolegada(LinhasPorPolegada lpp);
    // The spacing of a line of a page: its own, or the page's default.
    int LinhasPorPolegadaDaLinha(const Pagina& pagina, int linha) const;
    // Ends the page; the next text starts a new sheet.
    void Novapagina();
    // Ends the job: shows the preview, or sends the pages to the printer.
    void Fechar();
    // The cancel of the progress window: drops the job; the next operation aborts silently.
    void Cancelar();
    // Drops the open job at once: nothing of it prints, and no abort follows.
    void Abandonar();

    // Drops the pages of the open job from this one on (0-based; a count of Paginas() taken
    // earlier is the checkpoint): what a failed document drew never prints. The next text
    // starts a new sheet.
    void DescartaPaginasDesde(std::size_t pagina);

    bool Aberto() const { return aberto_; }
    // Whether the last job's pages went to the printer (from Fechar or the preview's button).
    bool Enviado() const { return enviado_; }
    bool Cancelado() const { return cancelado_; }
    // The pages of the current or last job.
    const std::vector<Pagina>& Paginas() const { return paginas_; }
    // The dump of the current or last job.
    QString Dump() const;
    // While the jobs' record is on: the dumps of every job closed since the object was created,
    // one after the other. Off: only the last closed job's, made now from its pages (empty once
    // another job opened).
    QString DumpTrabalhos() const;
    // The jobs' record of every printer of the process, off by default: a long-lived host would
    // otherwise keep (and spend the time to make) a dump of every job it ever printed. The tests
    // that compare whole runs with golden pages turn it on.
    static void RegistraTrabalhos(bool registra);
    static bool RegistrandoTrabalhos();
    // The ESC/P stream of the current or last job (one copy).
    QByteArray EscP() const;
    // Draws the pages on a paged device (PDF, printer), each shrunk to fit its paper.
    void Desenhar(QPagedPaintDevice& device) const;
    void SalvarPdf(const QString& arquivo) const;
    // Takes the print dialog's choice: its queue, or its file when it prints to a PDF file.
    void EscolheDestino(const QPrinter& escolhida);
    // The destination the job goes to (a queue or a path), as the settings give it, else as
    // VELMO_IMPRESSAO_DESTINO gives it for every printer. A path ending in ".pdf" gets the job
    // drawn as the preview shows it (a text form: its lines on sheets of the job's size).
    QString Destino() const;
    // Bytes that are already the printer's (a text file of the form), sent unchanged and in order
    // to the destination; returns once the queue or device took them, and raises ErroImpressao
    // with the printer's reason when it refused them.
    void EnviaBruto(const QByteArray& bytes) const;

    // The geometry the dump, the ESC/P and the drawing share.
    int pitchPadrao() const;
    int larguraUtilUnidades() const;

signals:
    void paginaTerminada(int pagina);
    // A job ended (sent, shown, cancelled or dropped); Paginas() still holds its pages.
    void trabalhoTerminado(int trabalho);

private:
    void imprime(int linha, int coluna, const QString& texto, unsigned opcoes, bool direita = false);
    void verificaCancelamento();
    void exigeAberto(const char* operacao) const;
    Pagina& paginaAtual();
    void enviar();
    void mostrarPreview();
    // A text form's bytes drawn on sheets of the job's geometry into a PDF file.
    void salvarTextoPdf(const QByteArray& bytes, const QString& arquivo) const;
    void fimDoTrabalho();
    void abrirProgresso();
    void fecharProgresso();
    void lerConfiguracao();

    bool aberto_ = false;
    bool cancelado_ = false;
    bool enviado_ = false;
    bool folhaIniciada_ = false;
    LinhasPorPolegada lppAtual_ = LinhasPorPolegada::Seis;
    std::vector<Pagina> paginas_;
    QString dumpTrabalhos_;
    int trabalhos_ = 0;
    // The pages held are the last closed job's (no job opened since), and whether it was cancelled.
    bool paginasDoUltimo_ = false;
    bool ultimoCancelado_ = false;
    QProgressDialog* progresso_ = nullptr;
};

// The pitch and width (in 1/120 inch) of a text printed with these options on a page of this
// default pitch. Raises on a set with two pitches or unknown bits.
struct Passo {
    int pitch;
    int largura;
};
Passo PassoDaFonte(unsigned opcoes, int pitchPadrao);
QString NomeTamanhoFonte(TamanhoFonte t);
int PitchDe(TamanhoFonte t);
// "comp17+expandido", or the default pitch's name for Imp.
QString DescreveOpcoes(unsigned opcoes, TamanhoFonte padrao);

}  // namespace platform::print
