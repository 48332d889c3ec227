// One slip layout for every bank: payer receipt, the optional delivery receipt and the
// compensation slip, each a table of boxes on an A4 page in millimetres.
#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>

#include <functional>
#include <vector>

#include "platform/boleto/Calculo.h"
#include "platform/boleto/Pix.h"
#include "platform/boleto/Simbolos.h"
#include "platform/boleto/Titulo.h"
#include "platform/rtl/Format.h"

namespace platform::boleto {

namespace {

// What the boxes show, computed once per slip.
struct Dados {
    // A reference, not a copy: the title must outlive this struct and stay unchanged while the
    // slip is drawn.
    const Titulo& t;
    QString codigo, linha, bancoImpresso, nossoNumero;
    // Has eight entries, filled up by dadosDe; desenha indexes 0 to 7 without asking for the size.
    QStringList instrucoes;
};

// Zero gives an empty box, not "0,00", so a slip without discount or interest shows those boxes
// blank.
QString valor(const rtl::Decimal& v) { return v.isZero() ? QString() : rtl::FormatFloat(QStringLiteral(",0.00"), v); }
// An invalid date, as in a slip without due date, leaves its box empty.
QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
// Splits the 47 digits into the groups people type: 5.5, 5.6, 5.6, then the general digit alone
// and the last 14 (10 + 11 + 11 + 1 + 14 = 47).
QString linhaFormatada(const QString& l) {
    return l.mid(0, 5) + u'.' + l.mid(5, 5) + u' ' + l.mid(10, 5) + u'.' + l.mid(15, 6) + u' ' + l.mid(21, 5) + u'.' + l.mid(26, 6) +
           u' ' + l.mid(32, 1) + u' ' + l.mid(33);
}
// Gives "1234-5/67890-1"; a blank check digit takes its hyphen along, as in "1234/67890".
QString agenciaCodigo(const Titulo& t) {
    const auto& c = t.Cedente.ContaBancaria;
    QString s = c.CodigoAgencia;
    if (!c.DigitoAgencia.trimmed().isEmpty()) s += u'-' + c.DigitoAgencia.trimmed();
    QString cod = t.Cedente.CodigoCedente;
    if (!t.Cedente.DigitoCodigoCedente.trimmed().isEmpty()) cod += u'-' + t.Cedente.DigitoCodigoCedente.trimmed();
    return s + u'/' + cod;
}
// The document as people read it: a CNPJ (alphanumeric ones too) as "99.999.999/9999-99", a CPF
// as "999.999.999-99" (also when it came zero-padded to 14 for a natural person); anything
// else as it was given.
QString documentoMascarado(const Pessoa& p) {
    // Matched after the punctuation is removed and the letters are in capitals. Only the form is
    // tested; the check digits are not calculated.
    static const QRegularExpression cnpj(QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$"));
    static const QRegularExpression cpf(QStringLiteral("^[0-9]{11}$"));
    const QString texto = p.NumeroCPFCGC.trimmed();
    QString d = texto.toUpper().remove(QRegularExpression(QStringLiteral("[./ -]")));
    // Only for a natural person, since the same 14 digits could be a company's number:
    // "00099999999999" loses its three zeros and prints as "999.999.999-99".
    if (p.TipoInscricao == TipoInscricao::PessoaFisica && d.size() == 14 && d.startsWith(QLatin1String("000")) &&
        cpf.match(d.mid(3)).hasMatch())
        d = d.mid(3);
    if (cpf.match(d).hasMatch() && p.TipoInscricao != TipoInscricao::PessoaJuridica)
        return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    // Eleven digits that get here belong to a company, so they are read as a CNPJ that lost its
    // leading zeros: "12345678901" becomes "00012345678901" and prints as "00.012.345/6789-01".
    if (cpf.match(d).hasMatch()) d = QStringLiteral("000") + d;
    if (cnpj.match(d).hasMatch())
        return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
    return texto;
}
// Empty when there is no document, so that the label does not stand alone after the name.
QString documento(const Pessoa& p) {
    return p.NumeroCPFCGC.trimmed().isEmpty() ? QString() : QStringLiteral("CPF/CNPJ: ") + documentoMascarado(p);
}
// Blank parts are left out before joining, so a missing complement does not leave two separators
// in a row.
QString enderecoDe(const Endereco& e) {
    QStringList l;
    for (const QString& s : {e.Rua, e.Complemento, e.Bairro, e.CEP, e.Cidade, e.Estado})
        if (!s.trimmed().isEmpty()) l << s.trimmed();
    return l.join(QStringLiteral(" - "));
}
// Recibo leaves the switch and shares the last return with any value outside the enumeration.
// There is no default, so compilers that check switches can point out a new value not handled
// here.
QString especie(EspecieDocumento e) {
    switch (e) {
    case EspecieDocumento::DuplicataMercantil: return QStringLiteral("DM");
    case EspecieDocumento::DuplicataMercantilIndicacao: return QStringLiteral("DMI");
    case EspecieDocumento::Fatura: return QStringLiteral("FAT");
    case EspecieDocumento::Recibo: break;
    }
    return QStringLiteral("RC");
}

enum class Secao { Recibo, Entrega, Ficha };

// One box in millimetres, measured from the left margin and from the top of its section, so a
// whole section moves by changing one constant. valor is a function of the slip's data and not a
// text, which lets a single table serve every slip. direita aligns the value to the right, not the
// label.
struct Caixa {
    Secao secao;
    double x, y, w, h;
    const char* rotulo;
    std::function<QString(const Dados&)> valor;
    bool direita = false;
};

// Top of each section on the page and the width of the slip.
constexpr double topoRecibo = 10, topoEntrega = 88, topoFicha = 150, largura = 190, esquerda = 10;

// Built on the first call and shared from then on. Rows touch because each y is the previous y
// plus its height. Boxes whose function returns an empty string are printed blank. In the
// compensation slip the area from x 0 to 140 and y 46 to 82 has no entry here: desenha puts the
// instruction box there, so a change to the column at its right has to keep the two in step.
const std::vector<Caixa>& caixas() {
    static const std::vector<Caixa> c{
        // Payer receipt.
        {Secao::Recibo, 0, 10, 120, 9, "Beneficiário", [](const Dados& d) { return d.t.Cedente.Nome; }},
        {Secao::Recibo, 120, 10, 70, 9, "Agência/Código do Beneficiário", [](const Dados& d) { return agenciaCodigo(d.t); }, true},
        {Secao::Recibo, 0, 19, 50, 9, "Número do Documento", [](const Dados& d) { return d.t.NumeroDocumento; }},
        {Secao::Recibo, 50, 19, 70, 9, "Nosso Número", [](const Dados& d) { return d.nossoNumero; }},
        {Secao::Recibo, 120, 19, 70, 9, "Vencimento", [](const Dados& d) { return data(d.t.DataVencimento); }, true},
        {Secao::Recibo, 0, 28, 40, 9, "(=) Valor do Documento", [](const Dados& d) { return valor(d.t.ValorDocumento); }, true},
        {Secao::Recibo, 40, 28, 40, 9, "(-) Desconto/Abatimento", [](const Dados& d) { return valor(d.t.ValorDesconto + d.t.ValorAbatimento + d.t.DescontoAbatimento); }, true},
        {Secao::Recibo, 80, 28, 40, 9, "(+) Mora/Multa", [](const Dados& d) { return valor(d.t.ValorMoraJuros); }, true},
        {Secao::Recibo, 120, 28, 70, 9, "(=) Valor Cobrado", [](const Dados&) { return QString(); }},
        {Secao::Recibo, 0, 37, 190, 9, "Pagador", [](const Dados& d) { return d.t.Sacado.Nome + u' ' + documento(d.t.Sacado); }},
        {Secao::Recibo, 0, 46, 190, 9, "Sacador/Avalista", [](const Dados& d) { return d.t.SacadoAvalista.Nome + u' ' + documento(d.t.SacadoAvalista); }},
        // Delivery receipt.
        {Secao::Entrega, 0, 10, 120, 9, "Beneficiário", [](const Dados& d) { return d.t.Cedente.Nome; }},
        {Secao::Entrega, 120, 10, 70, 9, "Vencimento", [](const Dados& d) { return data(d.t.DataVencimento); }, true},
        {Secao::Entrega, 0, 19, 120, 9, "Pagador", [](const Dados& d) { return d.t.Sacado.Nome; }},
        {Secao::Entrega, 120, 19, 70, 9, "Nosso Número", [](const Dados& d) { return d.nossoNumero; }, true},
        {Secao::Entrega, 0, 28, 60, 9, "Data do Recebimento", [](const Dados&) { return QString(); }},
        {Secao::Entrega, 60, 28, 130, 9, "Assinatura do Recebedor", [](const Dados&) { return QString(); }},
        // Compensation slip.
        {Secao::Ficha, 0, 10, 140, 9, "Local de Pagamento", [](const Dados& d) { return d.t.LocalPagamento; }},
        {Secao::Ficha, 140, 10, 50, 9, "Vencimento", [](const Dados& d) { return data(d.t.DataVencimento); }, true},
        {Secao::Ficha, 0, 19, 140, 9, "Beneficiário", [](const Dados& d) {
             return d.t.Cedente.Nome + u' ' + documento(d.t.Cedente) +
                    (d.t.Cedente.EnderecoCedente.isEmpty() ? QString() : QStringLiteral(" - ") + d.t.Cedente.EnderecoCedente);
         }},
        {Secao::Ficha, 140, 19, 50, 9, "Agência/Código do Beneficiário", [](const Dados& d) { return agenciaCodigo(d.t); }, true},
        {Secao::Ficha, 0, 28, 30, 9, "Data do Documento", [](const Dados& d) { return data(d.t.DataDocumento); }},
        {Secao::Ficha, 30, 28, 40, 9, "Número do Documento", [](const Dados& d) { return d.t.NumeroDocumento; }},
        {Secao::Ficha, 70, 28, 20, 9, "Espécie Doc.", [](const Dados& d) { return especie(d.t.EspecieDocumento); }},
        {Secao::Ficha, 90, 28, 15, 9, "Aceite", [](const Dados& d) { return d.t.AceiteDocumento == AceiteDocumento::Sim ? QStringLiteral("S") : QStringLiteral("N"); }},
        {Secao::Ficha, 105, 28, 35, 9, "Data Processamento", [](const Dados& d) { return data(d.t.DataProcessamento.date()); }},
        {Secao::Ficha, 140, 28, 50, 9, "Nosso Número", [](const Dados& d) { return d.nossoNumero; }, true},
        {Secao::Ficha, 0, 37, 30, 9, "Uso do Banco", [](const Dados& d) {
             const auto& c = d.t.Cedente.ContaBancaria;
             // A CIP code takes the place of UsoBanco in the box; the two are not shown together.
             return c.CIP.trimmed().isEmpty() ? c.UsoBanco : QStringLiteral("CIP ") + c.CIP;
         }},
        {Secao::Ficha, 30, 37, 25, 9, "Carteira", [](const Dados& d) { return d.t.Carteira; }},
        {Secao::Ficha, 55, 37, 15, 9, "Espécie", [](const Dados&) { return QStringLiteral("R$"); }},
        {Secao::Ficha, 70, 37, 35, 9, "Quantidade", [](const Dados&) { return QString(); }},
        {Secao::Ficha, 105, 37, 35, 9, "Valor", [](const Dados&) { return QString(); }},
        {Secao::Ficha, 140, 37, 50, 9, "(=) Valor do Documento", [](const Dados& d) { return valor(d.t.ValorDocumento); }, true},
        {Secao::Ficha, 140, 46, 50, 9, "(-) Desconto/Abatimento", [](const Dados& d) { return valor(d.t.ValorDesconto + d.t.ValorAbatimento + d.t.DescontoAbatimento); }, true},
        {Secao::Ficha, 140, 55, 50, 9, "(+) Mora/Multa", [](const Dados& d) { return valor(d.t.ValorMoraJuros); }, true},
        {Secao::Ficha, 140, 64, 50, 9, "(+) Outros Acréscimos", [](const Dados&) { return QString(); }},
        {Secao::Ficha, 140, 73, 50, 9, "(=) Valor Cobrado", [](const Dados&) { return QString(); }},
        {Secao::Ficha, 0, 82, 190, 14, "Pagador", [](const Dados& d) {
             // The address goes on a second line, which is why this box is 14 mm high and not 9.
             // With no address the line end left over is trimmed by desenhaCaixas.
             return d.t.Sacado.Nome + u' ' + documento(d.t.Sacado) + u'\n' + enderecoDe(d.t.Sacado.Endereco);
         }},
        {Secao::Ficha, 0, 96, 190, 8, "Sacador/Avalista", [](const Dados& d) { return d.t.SacadoAvalista.Nome + u' ' + documento(d.t.SacadoAvalista); }},
    };
    return c;
}

// Where a receipt of the beneficiary's own is drawn: below the receipt's header, above its typing
// line.
constexpr double reciboX = 0, reciboY = 10, reciboW = 190, reciboH = 45;

// The receipt's HTML laid out for the painter's device, as wide as its place.
void preparaRecibo(QTextDocument& doc, const QString& html, QPaintDevice* dispositivo, double k) {
    // Set before the text is laid out, so that point sizes are measured at this device's
    // resolution. Measured for the screen, the text would come out far too small on a 600 dpi
    // page. ReciboPersonalizadoCabe goes through this function too, so what it measures is what
    // desenha draws.
    doc.documentLayout()->setPaintDevice(dispositivo);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(8);
    doc.setDefaultFont(f);
    // The document's default margin would take room on all four sides and change both the line
    // breaks and the height.
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    // k is device dots per millimetre: at 600 dpi the 190 mm become about 4488 dots. The lines
    // break at this width and the height follows from the text.
    doc.setTextWidth(reciboW * k);
}

// The instruction box of the compensation slip: its eight lines.
constexpr double instrX = 0, instrY = 46, instrW = 140, instrH = 36;

// Lets the layout be written in millimetres while the painter stays in device dots: k_ is dpi /
// 25.4, about 23.62 at 600 dpi, so a 9 mm box is some 213 dots high. Font sizes are not
// multiplied, because Qt already turns points into dots by the device's resolution. The painter is
// borrowed and must outlive the page.
class Pagina {
public:
    Pagina(QPainter& p, double dpi) : p_(p), k_(dpi / 25.4) {}
    QRectF r(double x, double y, double w, double h) const { return QRectF(x * k_, y * k_, w * k_, h * k_); }
    void fonte(double pt, bool negrito = false) {
        QFont f(QStringLiteral("Sans Serif"));
        f.setPointSizeF(pt);
        f.setBold(negrito);
        p_.setFont(f);
    }
    void texto(double x, double y, double w, double h, const QString& s, int alinha = Qt::AlignLeft | Qt::AlignVCenter) {
        p_.drawText(r(x, y, w, h), alinha | Qt::TextWordWrap, s);
    }
    void caixa(double x, double y, double w, double h) { p_.drawRect(r(x, y, w, h)); }
    void linha(double x1, double y1, double x2, double y2) { p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_)); }
    QPainter& painter() { return p_; }
    double k() const { return k_; }

private:
    QPainter& p_;
    double k_;
};

// With comLinha the typing line is printed in bold at the right and titulo is ignored; without it
// titulo is printed there. The rule at 9.5 mm closes the header just above the boxes, whose first
// row begins at 10.
void cabecalho(Pagina& g, const Dados& d, double topo, const QString& titulo, bool comLinha) {
    g.fonte(12, true);
    g.texto(esquerda, topo, 30, 9, d.bancoImpresso);
    g.fonte(comLinha ? 10 : 9, comLinha);
    g.texto(esquerda + 32, topo, largura - 32, 9, comLinha ? linhaFormatada(d.linha) : titulo, Qt::AlignRight | Qt::AlignVCenter);
    g.linha(esquerda, topo + 9.5, esquerda + largura, topo + 9.5);
}

// Each box gets its outline, its label in the top 3 mm and its value in the rest: for a height of
// 9 the value has 5.8 mm. The font is set before each text because label and value take turns with
// the same painter.
void desenhaCaixas(Pagina& g, const Dados& d, Secao s, double topo) {
    for (const Caixa& c : caixas()) {
        if (c.secao != s) continue;
        g.caixa(esquerda + c.x, topo + c.y, c.w, c.h);
        g.fonte(5.5);
        g.texto(esquerda + c.x + 1, topo + c.y + 0.3, c.w - 2, 2.8, QString::fromUtf8(c.rotulo), Qt::AlignLeft | Qt::AlignTop);
        g.fonte(8);
        // Trimming removes the space that joins name and document when one is missing; a slip
        // without guarantor gives just that space and so an empty box.
        g.texto(esquerda + c.x + 1, topo + c.y + 3, c.w - 2, c.h - 3.2, c.valor(d).trimmed(),
                (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

// Called first by GerarPDF, Imprimir and Visualizar, so a title that cannot be drawn fails before
// a file or printer is touched. No PIX text at all is accepted: the slip then has no QR Code.
Dados dadosDe(const Titulo& t) {
    // A PIX text with a wrong CRC is refused before any file is opened.
    if (!t.QRCodePix.QrCode.isEmpty() && !CrcBrCodeValido(t.QRCodePix.QrCode))
        throw ErroBoleto(QStringLiteral("O código PIX copia e cola tem o CRC inválido; o QR Code não foi gerado."));
    // Bar code and typing line come from one calculation, so the two on the slip belong together.
    const auto cb = t.CodigoBarra();
    Dados d{t, cb.Codigo, cb.LinhaDigitavel, t.CodigoBancoImpresso(), t.NossoNumeroImpresso(), {}};
    // Always gives eight entries: three instructions are followed by five empty ones, a ninth is
    // dropped, and each is cut at 70 characters to suit its line.
    for (int i = 0; i < 8; ++i) d.instrucoes << (i < t.Instrucoes.size() ? t.Instrucoes[i].left(70) : QString());
    return d;
}

// Draws the whole slip for the PDF, the printer and the preview alike. The painter must already be
// active, and dpi must be the resolution of its device, or positions and fonts would no longer
// agree.
void desenha(QPainter& p, double dpi, const Dados& d) {
    Pagina g(p, dpi);
    // The pen is in device dots like everything drawn through Pagina: 0.2 mm is about 4.7 dots at
    // 600 dpi.
    p.setPen(QPen(Qt::black, 0.2 * g.k()));
    cabecalho(g, d, topoRecibo, QStringLiteral("Recibo do Pagador"), false);
    if (!d.t.ArquivoLogotipo.isEmpty()) {
        // A logo that is missing or unreadable just does not print.
        const QImage logo(d.t.ArquivoLogotipo);
        if (!logo.isNull()) {
            const QRectF alvo = g.r(esquerda + 32, topoRecibo + 0.5, 50, 8.5);
            // Fits the logo into 50 by 8.5 mm without distorting it: one of 400 by 100 pixels
            // comes out 34 by 8.5 mm, set against the left edge.
            const QSizeF tamanho = QSizeF(logo.size()).scaled(alvo.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(alvo.topLeft(), tamanho), logo);
        }
    }
    // A receipt of the beneficiary's own replaces only the table of boxes; the header above it,
    // the typing line and the PIX code are drawn in either case.
    if (d.t.ReciboPersonalizado.isEmpty()) {
        desenhaCaixas(g, d, Secao::Recibo, topoRecibo);
    } else {
        QTextDocument doc;
        preparaRecibo(doc, d.t.ReciboPersonalizado, p.device(), g.k());
        p.save();
        const QRectF area = g.r(esquerda + reciboX, topoRecibo + reciboY, reciboW, reciboH);
        // The document was laid out in device dots, so the painter is moved but not scaled. The
        // rectangle given to drawContents cuts off what goes beyond the 45 mm, and restore puts
        // the origin back for the rest of the slip.
        p.translate(area.topLeft());
        doc.drawContents(&p, QRectF(QPointF(0, 0), area.size()));
        p.restore();
    }
    g.fonte(8, true);
    g.texto(esquerda, topoRecibo + 56, 145, 5, QStringLiteral("Linha digitável: ") + linhaFormatada(d.linha));
    if (!d.t.QRCodePix.QrCode.isEmpty()) {
        g.fonte(6);
        g.texto(esquerda + 150, topoRecibo + 56, 40, 4, QStringLiteral("Pague com PIX"), Qt::AlignCenter);
        p.save();
        // The QR Code's rectangle is given in millimetres, so the painter is scaled for this call
        // alone. Without the restore, the texts that follow would be multiplied by k twice.
        p.scale(g.k(), g.k());
        DesenhaQrCodePix(p, d.t.QRCodePix.QrCode, QRectF(esquerda + 155, topoRecibo + 60, 30, 30) );
        p.restore();
    }
    // The tops of the sections are fixed: without the delivery receipt its place stays blank and
    // the compensation slip does not move up.
    if (d.t.ImprimeComprovanteEntrega == Opcao::Sim) {
        cabecalho(g, d, topoEntrega, QStringLiteral("Comprovante de Entrega"), false);
        desenhaCaixas(g, d, Secao::Entrega, topoEntrega);
    }
    cabecalho(g, d, topoFicha, QString(), true);
    desenhaCaixas(g, d, Secao::Ficha, topoFicha);
    g.caixa(esquerda + instrX, topoFicha + instrY, instrW, instrH);
    g.fonte(5.5);
    g.texto(esquerda + instrX + 1, topoFicha + instrY + 0.3, instrW - 2, 2.8, QStringLiteral("Instruções (texto de responsabilidade do beneficiário)"),
            Qt::AlignLeft | Qt::AlignTop);
    g.fonte(7);
    for (int i = 0; i < 8; ++i) g.texto(esquerda + instrX + 1, topoFicha + instrY + 3.5 + i * 4, instrW - 2, 4, d.instrucoes[i]);
    p.save();
    p.scale(g.k(), g.k());
    // Starts 3 mm below the last box, which ends at 104 (96 + 8). The position is in millimetres,
    // hence the scaling around the call.
    DesenhaCodigoBarras(p, d.codigo, QPointF(esquerda, topoFicha + 107));
    p.restore();
    g.fonte(6);
    g.texto(esquerda + 120, topoFicha + 104, 70, 4, QStringLiteral("Autenticação Mecânica - Ficha de Compensação"), Qt::AlignRight | Qt::AlignVCenter);
}

// Characters a file name may carry; any other becomes "-".
QString parteDoNome(const QString& s) {
    QString r;
    // The limit of 128 is needed because isLetterOrNumber accepts accented letters as well.
    // "12/345" becomes "12-345", so a slash in a document number cannot turn part of the name into
    // a folder.
    for (QChar c : s) r += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : QChar(u'-');
    return r;
}

// The one destination of the whole process, empty until DefineDestinoImpressao sets it. It is
// returned by reference so that the same function serves to read and to replace it.
DestinoImpressaoBoleto& destinoImpressao() {
    static DestinoImpressaoBoleto d;
    return d;
}

// The slip as one A4 page of the writer; false when the writer's file could not be written.
bool escrevePdf(QPdfWriter& w, const Dados& d, const QString& titulo) {
    // Page, margins and resolution are set before the painter begins, so that they hold for the
    // page drawn. The margins are zero because desenha counts its millimetres from the edge of the
    // paper.
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setResolution(600);
    w.setTitle(titulo);
    QPainter p;
    if (!p.begin(&w)) return false;
    desenha(p, w.resolution(), d);
    // Ending the painter finishes the page, so its result counts as much as that of begin.
    return p.end();
}

QByteArray pdfEmMemoria(const Dados& d, const QString& titulo) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok;
    {
        // The writer lives in its own block and is gone before the bytes are returned, so nothing
        // is still to be written to the buffer.
        QPdfWriter w(&buffer);
        ok = escrevePdf(w, d, titulo);
    }
    if (!ok) throw ErroBoleto(QStringLiteral("Não foi possível iniciar a impressão do boleto."));
    return bytes;
}

// Draws at whatever resolution the printer has. The caller has already set A4 and the full page,
// on which the positions depend.
void imprimeEm(QPrinter& impressora, const Dados& d) {
    QPainter p;
    if (!p.begin(&impressora)) throw ErroBoleto(QStringLiteral("Não foi possível iniciar a impressão do boleto."));
    desenha(p, impressora.resolution(), d);
    p.end();
}

}  // namespace

// Measures without drawing: the writer on a buffer only lends its resolution, the same 600 dpi
// escrevePdf uses. The receipt fits when its height is at most 45 mm, about 1063 dots. HTML whose
// text is blank gives false.
bool ReciboPersonalizadoCabe(const QString& html) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter w(&buffer);
    w.setResolution(600);
    const double k = w.resolution() / 25.4;
    QTextDocument doc;
    preparaRecibo(doc, html, &w, k);
    return !doc.toPlainText().trimmed().isEmpty() && doc.size().height() <= reciboH * k;
}

QString Titulo::GerarPDF(const QString& operacao, const QString& origemGeracao, QStringList& mensagemInstrucao) const {
    const Dados d = dadosDe(*this);
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The time down to the millisecond sets apart the files of a title generated more than once.
    const QString nome = QStringLiteral("Tit") + parteDoNome(NossoNumero) + parteDoNome(NumeroDocumento) +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QStringLiteral(".pdf");
    const QString caminho = QDir(pasta).filePath(nome);
    bool ok;
    {
        // The block ends the writer before the file is looked for below and before its path is
        // handed out.
        QPdfWriter w(caminho);
        ok = escrevePdf(w, d, QStringLiteral("Boleto ") + NossoNumero);
    }
    if (!ok) throw ErroBoleto(QStringLiteral("Não foi possível gravar o boleto em %1.").arg(caminho));
    if (!QFileInfo::exists(caminho)) throw ErroBoleto(QStringLiteral("Não foi possível gravar o boleto em %1.").arg(caminho));
    // Filled only once the file exists, with the eight lines as printed, so a failure up to here
    // leaves the caller's list as it was.
    mensagemInstrucao = d.instrucoes;
    // "I" prints and "V" shows the slip, both drawn again from the title and not read from the
    // file; any other value just leaves the PDF. An error while printing goes to the caller, with
    // the file already written.
    if (operacao == QLatin1String("I")) Imprimir();
    else if (operacao == QLatin1String("V")) Visualizar();
    return caminho;
}

// Replaces the destination set before; an empty function brings back the printer and the preview
// window.
void DefineDestinoImpressao(DestinoImpressaoBoleto destino) { destinoImpressao() = std::move(destino); }

void Titulo::Imprimir() const {
    const Dados d = dadosDe(*this);
    // A destination that is set receives the PDF's bytes, with false for printing and true for
    // viewing, and no printer is needed.
    if (destinoImpressao()) return destinoImpressao()(pdfEmMemoria(d, QStringLiteral("Boleto ") + NossoNumero), false);
    if (QPrinterInfo::defaultPrinter().isNull()) throw ErroBoleto(QStringLiteral("Não há impressora padrão para imprimir o boleto."));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    // Puts the origin at the corner of the paper and not of the printable area, so the slip lies
    // where it does in the PDF, which has no margins.
    impressora.setFullPage(true);
    imprimeEm(impressora, d);
}

void Titulo::Visualizar() const {
    const Dados d = dadosDe(*this);
    if (destinoImpressao()) return destinoImpressao()(pdfEmMemoria(d, QStringLiteral("Boleto ") + NossoNumero), true);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setFullPage(true);
    QPrintPreviewDialog previa(&impressora);
    previa.setWindowTitle(QStringLiteral("Boleto"));
    // The preview may ask for the page more than once, and each request draws it whole at the
    // resolution of the printer it passes. Capturing d by reference holds because exec returns
    // before d goes out of scope.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, [&d](QPrinter* pr) {
        QPainter p(pr);
        desenha(p, pr->resolution(), d);
    });
    previa.exec();
}

}  // namespace platform::boleto
