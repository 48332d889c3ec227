// "Protocolo" of the purchase-note screen: the payment protocol of the note's payables, one framed
// band a title with the payee's bank data, in the shared preview.
#include <QPointer>

#include <memory>

#include "frame/U_NotaEntrada.h"
#include "frame/U_Preview.h"
#include "platform/print/Report.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ConferenciaNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;
using namespace platform::ui;

namespace {

// Lays out a payment protocol once and prints it from a query that is opened anew for each click.
// criaProtocolo places the elements and leaves two hooks that run at print time, one for the whole
// report and one for each title. The hooks find bands and elements by name, so a name changed in
// the layout has to be changed in the hooks too. They share a small counter of titles per page,
// which decides where the separator shows. This constant is the height of one title, and the frame
// and the separator are placed from it.
constexpr double kAlturaTitulo = 170;

}  // namespace

// Has to run before btnProtocoloClick, which relies on both the query text and ppProtocolo being
// set.
void TF_Nota_Entrada_Detalhe_Novo::criaProtocolo() {
    Q_Protocolo->SetSql(QString::fromUtf8(Q_Protocolo_SQL));
    // Built with the screen as its owner and kept, so each click prints the same report object.
    auto* r = new platform::print::Relatorio(this);
    r->setObjectName(QStringLiteral("ppProtocolo"));
    ppProtocolo = r;
    r->DataSet = Q_Protocolo;
    r->Titulo = QStringLiteral("Protocolo de Pagamento");
    const double w = r->LarguraBanda();
    auto& cab = r->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 30);
    auto titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 4, w, QStringLiteral("Protocolo de Pagamento"));
    titulo.alinhamento = Qt::AlignHCenter;
    titulo.tamanhoFonte = 14;
    titulo.negrito = true;
    titulo.height = 22;
    cab.adiciona(titulo);

    auto& det = r->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), kAlturaTitulo);
    auto moldura = ElementoRelatorio::Em(ElementoRelatorio::Retangulo, 0, 2, w, {}, QStringLiteral("ppShape1"));
    // 170 less 12 gives 158, so the frame runs from 2 to 160 and leaves room below it for the
    // separator at 166.
    moldura.height = kAlturaTitulo - 12;
    det.adiciona(moldura);
    // Caption and field, each at its place in the frame.
    const struct {
        const char* rotulo;
        const char* campo;
        double x, y, largura;
        const char* formato;
    } dados[] = {
        {"Fornecedor:", "RAZAO_SOCIAL", 6, 8, 330, ""},          {"Código:", "CODIGO_FORNECEDOR", 420, 8, 80, ""},
        {"Fantasia:", "NOME_FANTASIA", 6, 24, 330, ""},          {"CNPJ/CPF:", "CNPJ_FORNECEDOR", 420, 24, 140, ""},
        {"Nota:", "NOTA_ENTRADA", 6, 40, 120, ""},               {"Espécie:", "ESPECIE", 200, 40, 60, ""},
        {"Entrada:", "DATA_ENTRADA", 420, 40, 100, "dd/mm/yyyy"}, {"Valor Nota:", "VALOR_NOTA", 6, 56, 120, "#,##0.00"},
        {"Título:", "TITULO", 200, 56, 170, ""},                 {"Valor Título:", "VALOR_TITULO", 420, 56, 100, "#,##0.00"},
        {"Emissão:", "DATA_EMISSAO", 6, 72, 100, "dd/mm/yyyy"},   {"Vencimento:", "DATA_VENCIMENTO", 200, 72, 100, "dd/mm/yyyy"},
        {"Tít. Banco:", "NUMERO_TITULO_BANCO", 420, 72, 100, ""}, {"Observação:", "OBSERVACAO", 6, 88, 480, ""},
    };
    // Each caption is 70 wide and its field starts 72 to the right. For the supplier's name at 6
    // the field runs from 78 to 408, clear of the next caption at 420; a wider field would run
    // into it.
    for (const auto& d : dados) {
        auto l = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, d.x, d.y, 70, QString::fromUtf8(d.rotulo));
        l.negrito = true;
        l.tamanhoFonte = 8;
        det.adiciona(l);
        // The name is "db" plus the column, as in dbTITULO and dbNOTA_ENTRADA, which the report's
        // hook looks up to change their formats.
        auto c = ElementoRelatorio::Em(ElementoRelatorio::Campo, d.x + 72, d.y, d.largura, {}, QStringLiteral("db") + QString::fromLatin1(d.campo));
        c.campo = QString::fromLatin1(d.campo);
        c.formato = QString::fromLatin1(d.formato);
        c.tamanhoFonte = 8;
        det.adiciona(c);
    }
    // The payee's bank data (ppRegion1).
    const struct {
        const char* rotulo;
        const char* campo;
        double x;
    } banco[] = {{"Banco:", "BANCO_FAV", 6}, {"Agência:", "CODIGO_AGENCIA_FAV", 230}, {"Dígito:", "DIGITO_AGENCIA_FAV", 330},
                 {"Conta:", "CONTA_CORRENTE_FORNECEDOR_FAV", 400}, {"Dígito:", "DIGITO_CONTA_CORRENTE_FAV", w - 70}};
    for (const auto& b : banco) {
        // Caption and field both get names that start with ppRegion1, the prefix by which the
        // band's hook hides them together. The column in the name also keeps the two "Dígito:"
        // captions apart.
        auto l = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, b.x, 108, 50, QString::fromUtf8(b.rotulo),
                                       QStringLiteral("ppRegion1lb") + QString::fromLatin1(b.campo));
        l.negrito = true;
        l.tamanhoFonte = 8;
        det.adiciona(l);
        // Only the bank's name, the one at 6, gets the wide field: it runs from 58 to 228 and
        // stops just short of the branch caption at 230.
        auto c = ElementoRelatorio::Em(ElementoRelatorio::Campo, b.x + 52, 108, b.x == 6 ? 170 : 60, {},
                                       QStringLiteral("ppRegion1") + QString::fromLatin1(b.campo));
        c.campo = QString::fromLatin1(b.campo);
        c.tamanhoFonte = 8;
        det.adiciona(c);
    }
    // This caption and the field after it are named one by one, because the band's hook hides them
    // on a condition of their own, apart from the bank data.
    auto vendedor = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 6, 128, 60, QStringLiteral("Vendedor:"), QStringLiteral("lbVendedor"));
    vendedor.negrito = true;
    vendedor.tamanhoFonte = 8;
    det.adiciona(vendedor);
    auto nome = ElementoRelatorio::Em(ElementoRelatorio::Campo, 70, 128, 300, {}, QStringLiteral("dbNOME_VENDEDOR_FAV"));
    nome.campo = QStringLiteral("NOME_VENDEDOR_FAV");
    nome.tamanhoFonte = 8;
    det.adiciona(nome);
    // Sits at 166, below the frame, so hiding it takes nothing from the title's own box.
    auto linha = ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, kAlturaTitulo - 4, w, {}, QStringLiteral("ppLine1"));
    linha.height = 1;
    det.adiciona(linha);

    // The titles printed on the current page: the page's number and how many.
    auto impressas = std::make_shared<std::pair<int, int>>(-1, 0);
    // Country 5860 numbers its notes and titles in its own grouping.
    r->BeforePrint = [this, impressas](platform::print::Relatorio& rel) {
        *impressas = {-1, 0};
        // Without an open configuration row the country is unknown, so the formats stay as they
        // were. The page counter has already been reset by then, which a second print of the same
        // report needs.
        if (!modulo_ || !modulo_->Q_ConfigVelmo->Active() || modulo_->Q_ConfigVelmo->IsEmpty()) return;
        BandaRelatorio& b = *rel.banda(QStringLiteral("ppDetailBand1"));
        const bool pais5860 = modulo_->Q_ConfigVelmo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() == 5860;
        if (pais5860) b.elemento(QStringLiteral("dbNOTA_ENTRADA"))->formato = QStringLiteral("000-###-#######;0;_");
        // The title's format is set on every print, whichever country applies, and not once when
        // the layout is built.
        b.elemento(QStringLiteral("dbTITULO"))->formato = pais5860 ? QStringLiteral("000-###-#######-#;0;") : QStringLiteral("#;0;");
    };
    // Two titles share a page without the separator between them; the empty parts go.
    det.BeforePrint = [this, impressas](BandaRelatorio& b) {
        const int pagina = ppProtocolo->TotalPaginas();
        // The first title on a new page starts the count again. With three titles, two of them on
        // page 1, the pair goes (1,1), (1,2), then (2,1). The counter is shared by pointer, so it
        // outlives criaProtocolo for as long as the hooks do.
        if (impressas->first != pagina) *impressas = {pagina, 0};
        ++impressas->second;
        // The line lies at the foot of the band: it shows under the first title of a page and is
        // dropped under the second. It is set both ways each time, because the same band object
        // serves every title.
        b.elemento(QStringLiteral("ppLine1"))->visivel = impressas->second != 2;
        const bool temVendedor = !Q_Protocolo->FieldByName(QStringLiteral("NOME_VENDEDOR_FAV")).AsString().trimmed().isEmpty();
        b.elemento(QStringLiteral("lbVendedor"))->visivel = temVendedor;
        b.elemento(QStringLiteral("dbNOME_VENDEDOR_FAV"))->visivel = temVendedor;
        // The bank's name alone decides for the whole group: if it is blank or only spaces, branch
        // and account are hidden too, even when they hold values.
        const bool temBanco = !Q_Protocolo->FieldByName(QStringLiteral("BANCO_FAV")).AsString().trimmed().isEmpty();
        for (auto& e : b.elementos)
            if (e->nome.startsWith(QLatin1String("ppRegion1"))) e->visivel = temBanco;
    };
}

void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(QObject*) {
    // Closed first, so that the query runs again with this note's key instead of showing the rows
    // of an earlier opening.
    Q_Protocolo->Close();
    Q_Protocolo->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Protocolo->Open();
    // Covers the early return and any exception as well as the normal end.
    rtl::ScopeExit fecha{[this] { Q_Protocolo->Close(); }};
    if (Q_Protocolo->IsEmpty()) {
        MessageDlg(QStringLiteral("Não existe Protocolo a ser impresso!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // A guarded pointer, which turns null if the preview is destroyed while it runs; the cleanup
    // below then does not free it twice.
    QPointer<velmo::TF_Preview> preview(Form::Create<velmo::TF_Preview>(this));
    // Declared after the guard on the query, so it runs before it: the preview goes while the rows
    // are still open, and the query closes last.
    rtl::ScopeExit libera{[&preview] {
        if (preview) preview->Free();
    }};
    // The preview has to be done with the rows when Execute returns, since both guards run right
    // after it.
    preview->Execute(*ppProtocolo);
}

}  // namespace purchase
