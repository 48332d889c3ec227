/*
 * Builds the receipt as one detail band whose elements are placed by hand, then lays it out and
 * prints it. The constructor creates the queries and the page, but the values come later: fields
 * are bound by column name to Q_Recibo, while the amount in words and the three lists are filled
 * by OnPrint handlers. The queries must therefore be open on the right note before Print is
 * called.
 */
#include "purchase/U_Relatorio_Recibo_Nota.h"
#include "purchase/U_Nota_Entrada_Impressao_SQL.h"

#include "frame/MontagemTela.h"
#include "platform/rtl/Extenso.h"

namespace purchase {

using platform::db::DataSet;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

namespace {
QString tx(const char* t) { return QString::fromUtf8(t); }
// The captions' column and where the values start.
constexpr double kRotulo = 150, kValor = 155;
// The rows of the first column, ", " between them.
QString lista(platform::db::Query& q) {
    // A closed query gives an empty text instead of an error. Rows 101 and 102 give "101, 102".
    // The loop leaves the query at its end, so a later reader has to go back to the first row.
    QStringList out;
    if (q.Active())
        for (q.First(); !q.Eof(); q.Next()) out << q.Fields(0).AsString();
    return out.join(QStringLiteral(", "));
}
// Shortens the element set-up below: size 10 and normal weight unless told otherwise. Name, field,
// format and alignment are set by the caller on the returned copy before it is added to the band.
ElementoRelatorio texto(ElementoRelatorio::Tipo tipo, double left, double top, double width, const QString& t, double fonte = 10,
                        bool negrito = false) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, t);
    e.tamanhoFonte = fonte;
    e.negrito = negrito;
    return e;
}
}  // namespace

TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota(platform::ui::Form* owner) : platform::ui::Form(owner) {
    setObjectName(QStringLiteral("F_Relatorio_Recibo_Nota"));
    setWindowTitle(tx("Recibo"));
    Q_Recibo = velmo::CriaConsulta(this, "Q_Recibo", Q_Recibo_SQL);
    Q_Ordem_Compra = velmo::CriaConsulta(this, "Q_Ordem_Compra", Q_Ordem_Compra_SQL);
    Q_Executor = velmo::CriaConsulta(this, "Q_Executor", Q_Executor_SQL);
    Q_Autorizante = velmo::CriaConsulta(this, "Q_Autorizante", Q_Autorizante_SQL);

    QuickRep1 = new platform::print::Relatorio(this);
    QuickRep1->setObjectName(QStringLiteral("QuickRep1"));
    QuickRep1->Titulo = tx("Recibo");
    QuickRep1->DataSet = Q_Recibo;
    const double largura = QuickRep1->LarguraBanda();
    auto& corpo = QuickRep1->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("DetailBand1"), 420);
    ElementoRelatorio titulo = texto(ElementoRelatorio::Rotulo, 0, 0, largura, tx("RECIBO"), 16, true);
    titulo.alinhamento = Qt::AlignHCenter;
    corpo.adiciona(titulo);
    // The box is 220 wide and starts 220 before the right edge, so the amount ends at the margin
    // on the same line as the centred title.
    ElementoRelatorio valor = texto(ElementoRelatorio::Campo, largura - 220, 0, 220, tx("R$ "), 12, true);
    valor.campo = QStringLiteral("VALOR_TOTAL");
    valor.formato = QStringLiteral("#,##0.00");
    valor.alinhamento = Qt::AlignRight;
    corpo.adiciona(valor);
    // One entry per printed line: caption, column of Q_Recibo and display format. Only the two
    // dates carry a format.
    const struct {
        const char* rotulo;
        const char* campo;
        const char* formato;
    } linhas[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA", ""},
                  {"Recebemos de:", "NOME_FORNECEDOR", ""},
                  {"CPF/CNPJ:", "CGC_FORNECEDOR", ""},
                  {"Nota Fiscal:", "NOTA_ENTRADA", ""},
                  {"Série:", "SERIE", ""},
                  {"Emissão:", "DATA_EMISSAO", "dd/mm/yyyy"},
                  {"Entrada:", "DATA_ENTRADA", "dd/mm/yyyy"}};
    // Running top of the next line. Seven lines of 20 take it from 50 to 190, where the amount in
    // words goes; 30 more gives 220, and the four labels end at 300. The signature line then falls
    // at 350 and its caption at 354, inside the band's 420. An extra line pushes all that follows
    // down by 20.
    double topo = 50;
    for (const auto& l : linhas) {
        corpo.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo, kRotulo, tx(l.rotulo), 10, true));
        ElementoRelatorio v = texto(ElementoRelatorio::Campo, kValor, topo, largura - kValor, {});
        v.campo = QString::fromLatin1(l.campo);
        v.formato = QString::fromLatin1(l.formato);
        corpo.adiciona(v);
        topo += 20;
    }
    corpo.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo, kRotulo, tx("A importância de:"), 10, true));
    ElementoRelatorio extenso = texto(ElementoRelatorio::Rotulo, kValor, topo, largura - kValor, {});
    extenso.nome = QStringLiteral("QRLabelExtenso");
    // Worked out at print time, because the amount belongs to the record Q_Recibo holds then, not
    // to the moment the form is built.
    extenso.OnPrint = [this](ElementoRelatorio& e) { e.texto = rtl::Extenso(Q_Recibo->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal()); };
    corpo.adiciona(extenso);
    topo += 30;
    // Pairs each caption with the member that will point to its value label, so the loop can fill
    // all four members; the handlers set further down depend on that.
    const std::pair<const char*, ElementoRelatorio**> rotulos[] = {{"Ordens de Compra:", &QRLabel9},
                                                                   {"Executor:", &QRLabel20},
                                                                   {"Autorizante:", &QRLabel21},
                                                                   {"Recebido por:", &QRLabel22}};
    int n = 0;
    for (const auto& [rotulo, destino] : rotulos) {
        corpo.adiciona(texto(ElementoRelatorio::Rotulo, 0, topo, kRotulo, tx(rotulo), 10, true));
        ElementoRelatorio e = texto(ElementoRelatorio::Rotulo, kValor, topo, largura - kValor, {});
        // The names follow the members: n = 0 gives QRLabel9, and 1, 2 and 3 give QRLabel20,
        // QRLabel21 and QRLabel22. Reordering the table would break this match.
        e.nome = QStringLiteral("QRLabel") + QString::number(n == 0 ? 9 : 19 + n);
        *destino = &corpo.adiciona(e);
        topo += 20;
        ++n;
    }
    corpo.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, largura / 2 - 150, topo + 50, 300));
    ElementoRelatorio assinatura = texto(ElementoRelatorio::Rotulo, largura / 2 - 150, topo + 54, 300, tx("Assinatura"), 9);
    assinatura.alinhamento = Qt::AlignHCenter;
    corpo.adiciona(assinatura);
    // The lists read from their queries as the page is laid out, after the caller reopened them.
    QRLabel9->OnPrint = [this](ElementoRelatorio& e) {
        // A text already present wins over the query, so the label has to be empty for the list to
        // be read. QRLabel22 has no such handler and shows what was written into it.
        if (e.texto.isEmpty()) e.texto = lista(*Q_Ordem_Compra);
    };
    QRLabel20->OnPrint = [this](ElementoRelatorio& e) {
        if (e.texto.isEmpty()) e.texto = lista(*Q_Executor);
    };
    QRLabel21->OnPrint = [this](ElementoRelatorio& e) {
        if (e.texto.isEmpty()) e.texto = lista(*Q_Autorizante);
    };
}

void TF_Relatorio_Recibo_Nota::Print(QPrinter& impressora) {
    // The pages have to be generated first: this step lays out the band that Imprimir then sends
    // to the printer.
    QuickRep1->Gerar();
    QuickRep1->Imprimir(impressora);
}

}  // namespace purchase
