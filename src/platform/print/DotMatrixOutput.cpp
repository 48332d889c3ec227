// Where the pages of the dot-matrix printer go: the ESC/P stream for the printer (a raw queue,
// a device or a file), the drawing for the preview and PDF, and the set-up and preview windows.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/print/DotMatrixPrinter.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/ScopeExit.h"

#include <cups/cups.h>

namespace platform::print {

// --- ESC/P ---------------------------------------------------------------------------------------

namespace {

// The printer's print state as one value. The defaults match what ESC @ leaves behind, so EscP can
// start from a fresh ModoEscP right after the reset and emit just the differences.
struct ModoEscP {
    char base = 'P';  // ESC P 10 cpi, ESC M 12 cpi, ESC g 15 cpi
    bool condensado = false;
    bool expandido = false;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
};

// Splits a character's pitch into the commands that produce it. Pitch 17 is 10 cpi condensed and
// 20 is 12 cpi condensed, so two of the pitches share a base with the uncondensed ones; 5 is 10
// cpi expanded.
ModoEscP modoDoCaractere(const Caractere& c) {
    ModoEscP m;
    switch (c.pitch) {
        case 5: m.base = 'P'; m.expandido = true; break;
        case 10: m.base = 'P'; break;
        case 12: m.base = 'M'; break;
        case 15: m.base = 'g'; break;
        case 17: m.base = 'P'; m.condensado = true; break;
        case 20: m.base = 'M'; m.condensado = true; break;
    }
    // The option adds expansion on top of whatever pitch was chosen; it doesn't clear the one that
    // pitch 5 has already set.
    if (c.opcoes & Fonte::expandido) m.expandido = true;
    m.negrito = c.opcoes & Fonte::negrito;
    m.italico = c.opcoes & Fonte::italico;
    m.sublinhado = c.opcoes & Fonte::sublinhado;
    return m;
}

// Emits a command just for the attributes that differ, then takes the new mode as the current one.
// The caller must pass the same atual for the whole stream, or commands would be left out or
// repeated.
void mudaModoEscP(QByteArray& b, ModoEscP& atual, const ModoEscP& novo) {
    if (novo.base != atual.base) b.append('\x1b').append(novo.base);
    if (novo.condensado != atual.condensado) b.append(novo.condensado ? '\x0f' : '\x12');
    // The argument is a binary 0 or 1. It is appended as a char, because a zero byte inside a
    // string literal would end the string and be lost.
    if (novo.expandido != atual.expandido) b.append("\x1bW").append(novo.expandido ? '\x01' : '\x00');
    if (novo.negrito != atual.negrito) b.append('\x1b').append(novo.negrito ? 'E' : 'F');
    if (novo.italico != atual.italico) b.append('\x1b').append(novo.italico ? '4' : '5');
    if (novo.sublinhado != atual.sublinhado) b.append("\x1b-").append(novo.sublinhado ? '\x01' : '\x00');
    atual = novo;
}

// EscP asks this before each character; an attribute added to ModoEscP has to be compared here and
// emitted in mudaModoEscP as well, or its changes go unnoticed.
bool mesmoModoEscP(const ModoEscP& a, const ModoEscP& b) {
    return a.base == b.base && a.condensado == b.condensado && a.expandido == b.expandido &&
           a.negrito == b.negrito && a.italico == b.italico && a.sublinhado == b.sublinhado;
}

}  // namespace

// Builds the stream for one copy of the job. It walks the pages line by line, keeping track of the
// head's position, the print mode and the line spacing, so that commands go out only when one of
// these changes. Mode and spacing carry over from page to page; the position is forgotten at each
// line.
QByteArray DotMatrixPrinter::EscP() const {
    QByteArray b;
    // An estimate to save reallocations; the array still grows when the text and its commands need
    // more.
    b.reserve(int(paginas_.size()) * TamanhoQteLinhas * 100 + 16);
    b.append("\x1b@");                                                    // reset: 10 cpi, nothing set
    // The literal is split because a digit after \x1b would be read as part of the hexadecimal
    // escape. The spacing goes before the form length, which the printer counts in lines of the
    // current spacing.
    b.append(TamanhoQteLPP == LinhasPorPolegada::Oito ? "\x1b" "0" : "\x1b" "2");  // 1/8 or 1/6 inch
    // The length travels in a single byte, which the limit of 127 lines in Abrir makes room for.
    // The split literal matters here too: C is a hexadecimal digit.
    b.append("\x1b" "C").append(char(TamanhoQteLinhas));                  // form length in lines
    ModoEscP modo;
    int espacamento = int(TamanhoQteLPP);
    for (const Pagina& pg : paginas_) {
        // Empty lines at the end of the sheet aren't fed one by one; the form feed below covers
        // them. A page with no text gives -1 and sends the form feed alone.
        int ultima = int(pg.linhas.size()) - 1;
        while (ultima >= 0 && pg.linhas[size_t(ultima)].empty()) --ultima;
        for (int l = 0; l <= ultima; ++l) {
            const auto& linha = pg.linhas[size_t(l)];
            // No character has a negative x, so the first one of every line gets an absolute
            // position.
            int esperado = -1;  // where the head is after the last character, in 1/120 inch
            for (const Caractere& c : linha) {
                const ModoEscP m = modoDoCaractere(c);
                if (c.x != esperado || !mesmoModoEscP(m, modo)) {
                    // Positions are kept in 1/120 inch and halved rounding up: x = 24 gives 12,
                    // and x = 7, the second condensed character, gives 4. The low byte goes first.
                    const int n = (c.x + 1) / 2;  // absolute position, in 1/60 inch
                    b.append("\x1b$").append(char(n & 0xff)).append(char(n >> 8));
                    mudaModoEscP(b, modo, m);
                }
                b.append(c.c);
                // The next character needs no positioning if it starts exactly here and has the
                // same mode, so a plain run of text costs one byte a character.
                esperado = c.x + c.largura;
            }
            // The feed after a line is that line's spacing.
            const int lpp = LinhasPorPolegadaDaLinha(pg, l + 1);
            // The change has to precede the line feed, since the printer feeds by the spacing in
            // force at that moment.
            if (lpp != espacamento) {
                b.append(lpp == int(LinhasPorPolegada::Oito) ? "\x1b" "0" : "\x1b" "2");
                espacamento = lpp;
            }
            b.append("\r\n");
        }
        b.append('\x0c');
    }
    return b;
}

// --- destination ----------------------------------------------------------------------------------

QString DotMatrixPrinter::Destino() const {
    // The name comes from the queue or from the port, depending on UsaGerenciadorImpr, and is
    // looked up in the settings first, then in the environment. Only a queue may go without
    // either, and then its own name is the destination.
    const QString nome = UsaGerenciadorImpr ? Impressora.trimmed() : PortaComunicacao.trimmed();
    QSettings s;
    // A slash in a QSettings key would open a subgroup. Encoded, a port such as /dev/lp0 is looked
    // up as %2Fdev%2Flp0.
    s.beginGroup(QStringLiteral("Impressao/Destinos"));
    // Port names may hold slashes; the key keeps them encoded.
    const QString chave = QString::fromLatin1(QUrl::toPercentEncoding(nome));
    QString destino = s.value(chave).toString().trimmed();
    // A station's destination for every port and queue without one of its own (the main job's
    // demo PDF, for one).
    if (destino.isEmpty()) destino = qEnvironmentVariable("VELMO_IMPRESSAO_DESTINO").trimmed();
    if (destino.isEmpty()) {
        if (!UsaGerenciadorImpr)
            throw ErroImpressao(QStringLiteral("A porta de impressão \"%1\" não está configurada.").arg(nome));
        // Only the settings name a device or a file; a bare printer name is a queue's.
        if (nome.startsWith(QLatin1Char('/')))
            throw ErroImpressao(QStringLiteral("Nome de fila de impressão inválido: \"%1\".").arg(nome));
        destino = nome;
    }
    // A result that starts with a slash is a path, and a PDF if it also ends in .pdf; anything
    // else is a queue. enviar and EnviaBruto choose their way by this.
    return destino;
}

namespace {

// Appends, so a destination that is a plain file gathers one job after another. The flush pushes
// out QFile's buffer, so that a failed write shows up here and raises instead of passing unnoticed
// at close.
void gravaNoDispositivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw ErroImpressao(QStringLiteral("Não foi possível abrir \"%1\" para imprimir: %2").arg(caminho, f.errorString()));
    if (f.write(bytes) != bytes.size() || !f.flush())
        throw ErroImpressao(QStringLiteral("Falha ao gravar a impressão em \"%1\": %2").arg(caminho, f.errorString()));
    f.close();
}

// The reason of a refused job in the clerk's words, with the print system's own text after it.
QString motivoCups(ipp_status_t status) {
    // libcups keeps the text of its last error, so this has to run before another request replaces
    // it.
    const QString texto = QString::fromUtf8(cupsLastErrorString()).trimmed();
    QString motivo;
    switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND: motivo = QStringLiteral("a fila não existe"); break;
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: motivo = QStringLiteral("a fila não está aceitando trabalhos"); break;
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED: motivo = QStringLiteral("sem permissão para imprimir nela"); break;
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        case IPP_STATUS_ERROR_INTERNAL: motivo = QStringLiteral("o sistema de impressão (CUPS) não respondeu"); break;
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: motivo = QStringLiteral("a fila não aceita trabalhos diretos (raw)"); break;
        // Statuses without a phrase of their own still get a general one, and the print system's
        // text in parentheses tells them apart.
        default: motivo = QStringLiteral("o sistema de impressão recusou o trabalho"); break;
    }
    return texto.isEmpty() ? motivo : motivo + QStringLiteral(" (") + texto + QLatin1Char(')');
}

// Hands the bytes to the queue as one raw Print-Job through libcups; returns once the print
// system took the job, and raises with its reason when it did not.
void enviaParaFila(const QString& fila, const QByteArray& bytes, const QString& titulo) {
    // The name becomes part of the resource path, so slashes, blanks and an initial dot or hyphen
    // are refused before anything is created.
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.@-]*$"));
    if (!valido.match(fila).hasMatch())
        throw ErroImpressao(QStringLiteral("Nome de fila de impressão inválido: \"%1\".").arg(fila));
    // cupsDoIORequest reads the document from a file descriptor, so the bytes pass through a
    // temporary file, which is removed when this function ends, by return or by exception.
    QTemporaryFile arquivo;
    // Without the flush, the descriptor handed to libcups could miss bytes that are still in
    // QFile's buffer.
    if (!arquivo.open() || arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw ErroImpressao(QStringLiteral("Não foi possível preparar o arquivo de impressão: %1").arg(arquivo.errorString()));
    const QByteArray recurso = "/printers/" + fila.toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "%s", recurso.constData());
    ipp_t* pedido = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // An untitled job still needs a name in the queue's list.
    const QByteArray nome = titulo.isEmpty() ? QByteArrayLiteral("velmo") : titulo.toUtf8();
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, nome.constData());
    // The raw format asks for the bytes to go through without filters; a filter would take the
    // escape sequences for text or reject them.
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_RAW);
    // Writing left the position at the end, and the request reads from the current one: without
    // the rewind the job would carry no document.
    arquivo.seek(0);
    // cupsDoIORequest frees the request.
    ipp_t* resposta = cupsDoIORequest(CUPS_HTTP_DEFAULT, pedido, recurso.constData(), arquivo.handle(), -1);
    const ipp_status_t status = cupsLastError();
    ippDelete(resposta);
    // The success codes go up to IPP_STATUS_OK_EVENTS_COMPLETE. No response at all is a failure
    // too, and either case raises with the phrase from motivoCups.
    if (!resposta || status > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw ErroImpressao(QStringLiteral("A fila de impressão \"%1\" não aceitou o trabalho: %2.").arg(fila, motivoCups(status)));
}

}  // namespace

namespace {

// A destination that is a PDF file: the job is drawn there as the preview shows it.
bool destinoPdf(const QString& destino) { return destino.startsWith(QLatin1Char('/')) && destino.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }

}  // namespace

// Replays the text into a second printer object, one Imp per line at column 1, and saves that
// object's pages. Text thus goes through the same column, width and height rules as a report, and
// this object's pages aren't touched.
void DotMatrixPrinter::salvarTextoPdf(const QByteArray& bytes, const QString& arquivo) const {
    // The form's text as the printer would lay it out: its control sequences dropped, a new sheet
    // at each form feed or when the sheet is full.
    DotMatrixPrinter folhas;
    // The geometry has to be set before Abrir, which checks it and takes the initial spacing from
    // it.
    folhas.TamanhoQteLinhas = TamanhoQteLinhas;
    folhas.TamanhoQteColunas = TamanhoQteColunas;
    folhas.TamanhoQteLPP = TamanhoQteLPP;
    folhas.FonteTamanhoPadrao = FonteTamanhoPadrao;
    folhas.LarguraPapel = LarguraPapel;
    // Without this each Novapagina would update a progress window and process events in the middle
    // of the conversion.
    folhas.MostrarProgresso = false;
    folhas.Abrir();
    // Runs after SalvarPdf has drawn the pages, or when something raises on the way. Abandonar
    // ends the job without sending it anywhere.
    rtl::ScopeExit fim{[&folhas] { folhas.Abandonar(); }};
    const QString texto = rtl::FromWindows1252(bytes);
    QString linha;
    int numero = 1;
    const auto fechaLinha = [&] {
        if (!linha.trimmed().isEmpty()) folhas.Imp(numero, 1, linha);
        linha.clear();
        if (++numero > TamanhoQteLinhas) {
            folhas.Novapagina();
            numero = 1;
        }
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\x1b') {
            ++i;  // the escape and the one character of its command
        } else if (c == u'\n') {
            fechaLinha();
        } else if (c == u'\f') {
            // Text that came before the form feed without a line end belongs to the sheet being
            // closed.
            if (!linha.isEmpty()) fechaLinha();
            if (numero != 1) folhas.Novapagina();
            numero = 1;
        } else if (c.unicode() >= 0x20) {
            // Control characters below 0x20 that reach this point, such as the carriage return,
            // are dropped.
            linha += c;
        }
    }
    // The last line may come without a line end.
    if (!linha.isEmpty()) fechaLinha();
    folhas.SalvarPdf(arquivo);
}

// Sends the finished pages to the first destination that applies: the chosen file, a PDF
// destination, or the printer's own stream. enviado_ is set only after the send returned, so an
// exception leaves it as it was.
void DotMatrixPrinter::enviar() {
    if (Copias < 1) throw ErroImpressao(QStringLiteral("Quantidade de cópias inválida: %1.").arg(Copias));
    if (paginas_.empty()) return;  // a job opened and closed empty prints nothing
    if (!ArquivoSaida.isEmpty()) {
        // "Print to file" of the print dialog: the pages as the preview draws them.
        SalvarPdf(ArquivoSaida);
        enviado_ = true;
        return;
    }
    if (const QString destino = Destino(); destinoPdf(destino)) {
        // Like the file above, a PDF holds the job once, whatever the number of copies.
        SalvarPdf(destino);
        enviado_ = true;
        return;
    }
    const QByteArray uma = EscP();
    QByteArray bytes;
    // Copies are the whole stream repeated in one job. Each repetition starts with the reset, so a
    // copy doesn't depend on the state the one before it left.
    for (int i = 0; i < Copias; ++i) bytes += uma;
    EnviaBruto(bytes);
    enviado_ = true;
}

// Delivers bytes that are ready for the printer, with no open job required. Coming from enviar,
// the output file and PDF cases have been dealt with, so they serve text sent here directly.
void DotMatrixPrinter::EnviaBruto(const QByteArray& bytes) const {
    if (!ArquivoSaida.isEmpty()) {
        // A text form printed to a file: the printer's bytes as they would have gone.
        QFile f(ArquivoSaida);
        // Truncate replaces what the file held, whereas gravaNoDispositivo adds to the end.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            throw ErroImpressao(QStringLiteral("Não foi possível gravar a impressão em \"%1\": %2").arg(ArquivoSaida, f.errorString()));
        return;
    }
    const QString destino = Destino();
    if (destinoPdf(destino))
        salvarTextoPdf(bytes, destino);
    else if (destino.startsWith(QLatin1Char('/')))
        gravaNoDispositivo(destino, bytes);
    else
        enviaParaFila(destino, bytes, TituloRelatorio);
}

// --- drawing ------------------------------------------------------------------------------------------

namespace {

// Coordinates in 1/1200 inch, so that the font is drawn at a size that rounds nothing.
constexpr double kFinoPorUnidade = 10.0;

// Hinting is off so that glyph widths scale evenly; the style hint steers Qt to another typewriter
// face where Courier New isn't installed.
QFont fonteMatricial(int pxAltura) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(pxAltura);
    return f;
}

// Draws one page with its top left corner at the origin, scale px per 1/120 inch.
void desenhaPaginaMatricial(QPainter& p, const DotMatrixPrinter& imp, const Pagina& pg, QPointF origem, double pxPorUnidade) {
    // At 6 lines an inch a line is 20 units high, at 8 it is 15. The letters take their height
    // from the page's default spacing, even on lines with a spacing of their own.
    const int alturaLinha = UnidadesPorPolegada / int(imp.TamanhoQteLPP);
    p.save();
    p.translate(origem);
    p.scale(pxPorUnidade / kFinoPorUnidade, pxPorUnidade / kFinoPorUnidade);
    const int px = int(alturaLinha * kFinoPorUnidade * 0.85);
    QFont base = fonteMatricial(px);
    // In a fixed-pitch font one letter's advance stands for all of them, and it is the measure for
    // the stretching below.
    const double avancoNatural = QFontMetricsF(base).horizontalAdvance(QLatin1Char('M'));
    const double linhaBase = alturaLinha * kFinoPorUnidade * 0.78;
    p.setPen(Qt::black);
    double topo = 0;  // of the line, in 1/120 inch
    for (size_t l = 0; l < pg.linhas.size(); ++l) {
        const auto& linha = pg.linhas[l];
        // The line is drawn at the top reached so far, and its own spacing is added afterwards,
        // just as EscP feeds by a line's spacing after printing it.
        const double y = topo;
        topo += double(UnidadesPorPolegada) / imp.LinhasPorPolegadaDaLinha(pg, int(l) + 1);
        for (size_t i = 0; i < linha.size();) {
            const Caractere& a = linha[i];
            size_t j = i;
            QString texto;
            // A run is characters of equal options and pitch with no gap between them, even when
            // they come from different calls. It is drawn as one string; a gap starts another run
            // at its exact x.
            while (j < linha.size() && linha[j].opcoes == a.opcoes && linha[j].pitch == a.pitch &&
                   linha[j].x == a.x + int(j - i) * a.largura) {
                texto += QLatin1Char(linha[j].c);
                ++j;
            }
            QFont f = base;
            f.setBold(a.opcoes & Fonte::negrito);
            f.setItalic(a.opcoes & Fonte::italico);
            f.setUnderline(a.opcoes & Fonte::sublinhado);
            p.setFont(f);
            // Each run has its own origin and stretch; without this pair they would add up along
            // the line.
            p.save();
            p.translate(a.x * kFinoPorUnidade, y * kFinoPorUnidade + linhaBase);
            // Stretches the text sideways only, until each character fills its cell: at pitch 17 a
            // cell is 7 units, or 70 in these coordinates, against 120 at pitch 10. The height
            // stays the same, as on the printer.
            p.scale(a.largura * kFinoPorUnidade / avancoNatural, 1.0);
            p.drawText(QPointF(0, 0), texto);
            p.restore();
            i = j;
        }
    }
    p.restore();
}

// The page's own size, in 1/120 inch.
QSizeF tamanhoFolha(const DotMatrixPrinter& imp) {
    // Height is counted at the default spacing: 66 lines at 6 an inch make 66 * 20 = 1320 units,
    // or 11 inches.
    return QSizeF(imp.larguraUtilUnidades(), imp.TamanhoQteLinhas * (UnidadesPorPolegada / int(imp.TamanhoQteLPP)));
}

QImage imagemDaPagina(const DotMatrixPrinter& imp, const Pagina& pg, double dpi) {
    const QSizeF folha = tamanhoFolha(imp);
    const double pxPorUnidade = dpi / UnidadesPorPolegada;
    // At 96 dpi a unit is 0.8 pixel, so 1320 units give 1056 pixels. The extra one makes up for
    // the fraction that the conversion to int cuts.
    QImage img(QSize(int(folha.width() * pxPorUnidade) + 1, int(folha.height() * pxPorUnidade) + 1), QImage::Format_RGB32);
    // A new QImage has undefined contents, so the sheet must be painted white first.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    desenhaPaginaMatricial(p, imp, pg, QPointF(0, 0), pxPorUnidade);
    return img;
}

}  // namespace

// Draws all pages, one per sheet of the device, in the same scale. The preview uses the same page
// routine, so both show the same layout.
void DotMatrixPrinter::Desenhar(QPagedPaintDevice& device) const {
    QPainter p;
    if (!p.begin(&device)) throw ErroImpressao(QStringLiteral("Não foi possível iniciar o desenho das páginas."));
    const QSizeF folha = tamanhoFolha(*this);
    const double natural = device.logicalDpiX() / double(UnidadesPorPolegada);
    // The area is what the margins leave. On A4 with 10 mm margins at 1200 dpi it is about 8976
    // pixels wide; an 8-inch page needs 9600, which gives a scale of about 0.93. The tighter of
    // width and height decides.
    const QRectF area(0, 0, device.width(), device.height());
    // Shrunk to fit the paper, never enlarged.
    const double escala = std::min({1.0, area.width() / (folha.width() * natural), area.height() / (folha.height() * natural)});
    for (size_t i = 0; i < paginas_.size(); ++i) {
        // The painter starts on the first sheet, so a new one is asked for only from the second
        // page on.
        if (i > 0) device.newPage();
        desenhaPaginaMatricial(p, *this, paginas_[i], area.topLeft(), natural * escala);
    }
    p.end();
}

// Takes over the choice made in a print dialog. A PDF with a file name sets ArquivoSaida, which
// enviar tries before any printer.
void DotMatrixPrinter::EscolheDestino(const QPrinter& escolhida) {
    if (escolhida.outputFormat() == QPrinter::PdfFormat && !escolhida.outputFileName().trimmed().isEmpty()) {
        ArquivoSaida = escolhida.outputFileName().trimmed();
        return;
    }
    // A file chosen for an earlier job would otherwise keep catching the ones meant for the
    // printer.
    ArquivoSaida.clear();
    if (escolhida.printerName().trimmed().isEmpty()) return;
    // Destino reads Impressora only when this is set; otherwise it would go on using the port.
    UsaGerenciadorImpr = true;
    Impressora = escolhida.printerName().trimmed();
}

void DotMatrixPrinter::SalvarPdf(const QString& arquivo) const {
    {
        // QPdfWriter says nothing when it cannot write: the file is tried first.
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErroImpressao(QStringLiteral("Não foi possível gravar a impressão em \"%1\": %2").arg(arquivo, f.errorString()));
    }
    QPdfWriter pdf(arquivo);
    // At this resolution a pixel is one of the fine units used for drawing, so a page that isn't
    // shrunk is drawn one to one.
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Impressão"));
    Desenhar(pdf);
}

// --- preview and setup ---------------------------------------------------------------------------------

namespace {

// Qt ends the process when a widget is created without a QApplication, so a console program gets
// an exception here instead. The text is UTF-8 because its callers pass accented words.
void exigeTela(const char* oque) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw ErroImpressao(QStringLiteral("%1 precisa de uma tela.").arg(QString::fromUtf8(oque)));
}

}  // namespace

// Keeps a reference to the printer and reads its pages at each change of page, so the printer must
// outlive the window. Sending is left to the function received, which mostrarPreview binds to
// enviar.
PreviewImpressoraMatricial::PreviewImpressoraMatricial(platform::ui::Form* owner, DotMatrixPrinter& imp,
                                                       std::function<void()> imprimir)
    : Form(owner), imp_(imp), imprimir_(std::move(imprimir)) {
    using namespace platform::ui;
    setObjectName(QStringLiteral("PreviewImpressora"));
    setWindowTitle(imp.TituloRelatorio.isEmpty() ? QStringLiteral("Visualização") : imp.TituloRelatorio);
    auto* v = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    B_Anterior = new Button(this, QStringLiteral("B_Anterior"), QStringLiteral("< Anterior"));
    B_Proxima = new Button(this, QStringLiteral("B_Proxima"), QStringLiteral("Próxima >"));
    B_Imprime = new Button(this, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Imprime->setEnabled(imp.OpcoesPreview.BotaoImprimir == EstadoBotao::Ativo);
    B_Sair = new Button(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    B_Sair->ModalResult = mrOk;
    L_Status = new Label(this, QStringLiteral("L_Status"));
    barra->addWidget(B_Anterior);
    barra->addWidget(B_Proxima);
    barra->addWidget(L_Status);
    barra->addStretch();
    barra->addWidget(B_Imprime);
    barra->addWidget(B_Sair);
    v->addLayout(barra);
    auto* rolagem = new QScrollArea;
    pagina_ = new QLabel;
    rolagem->setWidget(pagina_);
    v->addWidget(rolagem);
    // Neither button checks for the first or last page; mostra holds the number within range.
    B_Anterior->OnClick = [this](QObject*) { mostra(atual_ - 1); };
    B_Proxima->OnClick = [this](QObject*) { mostra(atual_ + 1); };
    // A failed send is reported by the dispatcher; the preview stays open.
    B_Imprime->OnClick = [this](QObject*) { imprimir_(); };
    // Needs the label and the status text to exist, so it comes after the layout is built.
    mostra(0);
    resize(1000, 700);
}

// Shows page n, counted from 0. With 3 pages, n = 3 from the last one is brought back to 2, and -1
// becomes 0.
void PreviewImpressoraMatricial::mostra(int n) {
    const int total = int(imp_.Paginas().size());
    if (total == 0) {
        L_Status->setText(QStringLiteral("Nenhuma página"));
        return;
    }
    atual_ = std::clamp(n, 0, total - 1);
    pagina_->setPixmap(QPixmap::fromImage(imagemDaPagina(imp_, imp_.Paginas()[size_t(atual_)], 96)));
    // The scroll area keeps the label's size as it is, so the label must grow to its new image or
    // the page would be cut.
    pagina_->adjustSize();
    L_Status->setText(QStringLiteral("Página %1 de %2").arg(atual_ + 1).arg(total));
}

// Only copies the printer's current values into the fields. The printer isn't changed here; Setup
// writes the values back after OK.
SetupImpressoraMatricial::SetupImpressoraMatricial(platform::ui::Form* owner, DotMatrixPrinter& imp) : Form(owner) {
    using namespace platform::ui;
    setObjectName(QStringLiteral("SetupImpressora"));
    setWindowTitle(imp.TituloSetup.isEmpty() ? QStringLiteral("Configuração da impressão") : imp.TituloSetup);
    auto* form = new QFormLayout(this);
    E_Impressora = new Edit(this, QStringLiteral("E_Impressora"));
    E_Impressora->setText(imp.Impressora);
    E_Porta = new Edit(this, QStringLiteral("E_Porta"));
    E_Porta->setText(imp.PortaComunicacao);
    SE_Copias = new QSpinBox(this);
    SE_Copias->setObjectName(QStringLiteral("SE_Copias"));
    SE_Copias->setRange(1, 99);
    // The box holds 1 to 99, so a count outside that range shows as the nearest limit, and OK then
    // stores that limit.
    SE_Copias->setValue(std::max(1, imp.Copias));
    CB_Preview = new CheckBox(this, QStringLiteral("CB_Preview"), QStringLiteral("Visualizar antes de imprimir"));
    CB_Preview->SetChecked(imp.OpcoesPreview.Preview);
    form->addRow(QStringLiteral("Impressora"), E_Impressora);
    form->addRow(QStringLiteral("Porta"), E_Porta);
    form->addRow(QStringLiteral("Cópias"), SE_Copias);
    form->addRow(CB_Preview);
    auto* botoes = new QHBoxLayout;
    B_OK = new Button(this, QStringLiteral("B_OK"), QStringLiteral("OK"));
    // Setup compares the result of ShowModal with mrOk, so any other way out of the window counts
    // as giving up.
    B_OK->ModalResult = mrOk;
    B_Cancelar = new Button(this, QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar"));
    B_Cancelar->ModalResult = mrCancel;
    botoes->addStretch();
    botoes->addWidget(B_OK);
    botoes->addWidget(B_Cancelar);
    form->addRow(botoes);
}

// Called by Fechar with the job already closed but its pages still in place. The pages go to the
// printer only if Imprime is clicked, and each click runs enviar again.
void DotMatrixPrinter::mostrarPreview() {
    exigeTela("A visualização da impressão");
    auto* dlg = platform::ui::Form::Create<PreviewImpressoraMatricial>(nullptr, *this, [this] { enviar(); });
    // Frees the window on return and on an exception alike. The QPointer turns null if the window
    // has already been destroyed, which prevents a second Free.
    rtl::ScopeExit libera{[janela = QPointer<platform::ui::Form>(dlg)] {
        if (janela) janela->Free();
    }};
    dlg->ShowModal();
}

// Returns true only after OK. Cancelling leaves all four values as they were; accepted ones are
// kept in this object and not written to the settings.
bool DotMatrixPrinter::Setup() {
    verificaCancelamento();
    exigeTela("A configuração da impressão");
    auto* dlg = platform::ui::Form::Create<SetupImpressoraMatricial>(nullptr, *this);
    rtl::ScopeExit libera{[janela = QPointer<platform::ui::Form>(dlg)] {
        if (janela) janela->Free();
    }};
    if (dlg->ShowModal() != platform::ui::mrOk) return false;
    // The fields are read while the window still exists; libera frees it when the function
    // returns.
    Impressora = dlg->E_Impressora->text().trimmed();
    PortaComunicacao = dlg->E_Porta->text().trimmed();
    Copias = dlg->SE_Copias->value();
    OpcoesPreview.Preview = dlg->CB_Preview->Checked();
    return true;
}

}  // namespace platform::print
