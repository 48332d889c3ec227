/*
 * Prints the orders chosen by the caller's filter in one of four layouts: three band reports and a
 * dot-matrix page. ImprimePedidos puts the filter into the order query and keeps the print model,
 * FormShow adapts the options to it, and B_ImprimeClick reopens the data, picks the layout and
 * sends it to the printer or the preview. Q_Pedidos drives each layout, and Q_ItemPedido is
 * reopened for the order being printed. A counter of orders on the page, vQtdePedidos, is shared
 * by the dot-matrix and band paths and reset at the start of each. Only a real print goes on to
 * mark orders as printed.
 */
#include "orders/relatorios/U_DigitacaoPedidoParametroRelatorio.h"

#include <QGridLayout>
#include <QPointer>

#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/relatorios/U_DigitacaoPedidoParametroRelatorio_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::Relatorio;
using platform::print::TipoBanda;

GlobalForm<TF_DigitacaoPedidoParametroRelatorio> F_DigitacaoPedidoParametroRelatorio;

namespace relatorio_pedidos {

// The second section of these masks puts negative figures in parentheses, so -1.5 shows as (1.500)
// for a quantity and (1.50) for a value.
const QString kQtde = QStringLiteral("#,0.000;(#,0.000)");
const QString kValor = QStringLiteral("#,0.00;(#,0.00)");
const QString kCnpj = QStringLiteral("99.999.999/9999-99;0;_");

// ",0.00#" and ",0.0000#": thousands separators, the minimum of decimals, one more only when
// it is not zero.
QString numeroMatricial(const QString& texto, int minimo) {
    // An empty field counts as zero, and a decimal comma is turned into a point before the text is
    // parsed.
    const rtl::Decimal v = rtl::Decimal::fromString(texto.isEmpty() ? QStringLiteral("0") : QString(texto).replace(u',', u'.'));
    QString mascara = QStringLiteral(",0.") + QString(minimo, u'0');
    const QString longo = rtl::FormatFloat(mascara + QStringLiteral("0"), v);
    const QString curto = rtl::FormatFloat(mascara, v);
    // The number is formatted with one decimal more than the minimum, and that last digit decides.
    // With a minimum of 2, 1.255 stays 1.255, while 1.5 gives 1.500 and falls back to 1.50.
    return longo.endsWith(u'0') ? curto : longo;
}

ElementoRelatorio rotulo(double x, double y, double w, const QString& t, bool negrito = true) {
    auto e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, x, y, w, t);
    e.negrito = negrito;
    e.tamanhoFonte = 8;
    return e;
}
ElementoRelatorio campo(double x, double y, double w, const QString& c, const QString& formato = {}, const QString& nome = {}) {
    auto e = ElementoRelatorio::Em(ElementoRelatorio::Campo, x, y, w, {}, nome);
    e.campo = c;
    e.formato = formato;
    e.tamanhoFonte = 8;
    // A mask that starts with # is taken as numeric and aligned right. Date and CNPJ masks do not
    // start with it and keep the default alignment, so a new numeric mask must begin with # to
    // line up.
    if (!formato.isEmpty() && formato.startsWith(u'#')) e.alinhamento = Qt::AlignRight;
    return e;
}

}  // namespace relatorio_pedidos

using namespace relatorio_pedidos;

TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(Form* owner) : TF_Print_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoParametroRelatorio"));
    setWindowTitle(QStringLiteral("Impressão de Pedidos"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_DigitacaoPedidoParametroRelatorio = this;
    resize(600, 330);
    // Both buttons share one handler, which tells a print from a preview by comparing the sender
    // with B_Imprime.
    B_Visualiza->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    Q_Pedidos = new platform::db::Query(this);
    Q_Pedidos->setObjectName(QStringLiteral("Q_Pedidos"));
    Q_Pedidos->SetSql(QString::fromUtf8(Q_PedidosRelatorio_SQL));
    Q_ItemPedido = new platform::db::Query(this);
    Q_ItemPedido->setObjectName(QStringLiteral("Q_ItemPedido"));
    Q_ItemPedido->SetSql(QString::fromUtf8(Q_ItemPedidoRelatorio_SQL));
    MainTable = Q_Pedidos;

    auto* corpo = new QWidget(this);
    auto* l = new QGridLayout(corpo);
    l->addWidget(new Label(corpo, QStringLiteral("Label5"), QStringLiteral("Empresa")), 0, 0);
    Label2 = new Label(corpo, QStringLiteral("Label2"));
    SetFontColor(Label2, QColor(0, 0, 0x80));
    QFont f = Label2->font();
    f.setBold(true);
    Label2->setFont(f);
    l->addWidget(Label2, 0, 1);
    l->addWidget(new Label(corpo, QStringLiteral("Label6"), QStringLiteral("Layout")), 1, 0);
    RadioGroup1 = new RadioGroup(corpo, QStringLiteral("RadioGroup1"));
    // The order of these captions must match the layout constants, because the handlers compare
    // ItemIndex with Venda, VendaMatricial and Distribuicao. The same holds for the page formats
    // below.
    RadioGroup1->SetItems({QStringLiteral("Venda"), QStringLiteral("Venda (Matricial)"), QStringLiteral("Distribuição")});
    RadioGroup1->setMinimumHeight(90);
    l->addWidget(RadioGroup1, 1, 1);
    l->addWidget(new Label(corpo, QStringLiteral("Label1"), QStringLiteral("Formato Página")), 2, 0);
    RadioGroup2 = new RadioGroup(corpo, QStringLiteral("RadioGroup2"));
    RadioGroup2->SetItems({QStringLiteral("Contínuo"), QStringLiteral("Um por Página"), QStringLiteral("Dois por Página")});
    RadioGroup2->setMinimumHeight(90);
    l->addWidget(RadioGroup2, 2, 1);
    CheckBox2 = new CheckBox(corpo, QStringLiteral("CheckBox2"), QStringLiteral("Somente Pedidos não Impressos"));
    l->addWidget(CheckBox2, 3, 1);
    l->setColumnStretch(1, 1);
    corpo->setGeometry(0, 40, 600, 290);
    // The first choices are made before the click handlers are attached, so they run no handler
    // while the form is still being built.
    RadioGroup1->SetItemIndex(Venda);
    RadioGroup2->SetItemIndex(Continuo);
    RadioGroup1->OnClick = [this](QObject* s) { RadioGroup1Click(s); };
    RadioGroup2->OnClick = [this](QObject* s) { RadioGroup2Click(s); };

    // The second argument picks the layout, and it does not follow the number in the name: Report2
    // is distribution and Report1 is sale. Both queries must exist by now, since the reports keep
    // their pointers.
    Report2 = criaRelatorio(QStringLiteral("Report2"), 0);
    Report1 = criaRelatorio(QStringLiteral("Report1"), 1);
    RepModeloB = criaRelatorio(QStringLiteral("RepModeloB"), 2);
    RDprint1 = new platform::print::DotMatrixPrinter(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint1->TamanhoQteColunas = 80;
    RDprint1->TamanhoQteLinhas = 33;
    RDprint1->FonteTamanhoPadrao = platform::print::TamanhoFonte::S10cpp;
    RDprint1->PortaComunicacao = QStringLiteral("LPT1");
    RDprint1->Impressora = QStringLiteral("Epson");
    RDprint1->UsaGerenciadorImpr = true;
}

void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidos(const velmo::telas::ImprimePedidos& p) {
    // The filter becomes part of the statement's text at the marker, so it must be in place before
    // B_ImprimeClick opens the query.
    velmo::SubstituiTextoSQL(*Q_Pedidos, QStringLiteral("/*FILTRO*/"), p.filtro);
    modelo_ = p.modeloImpressao;
    Label2->setText(p.razaoEmpresa);
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow(QObject* sender) {
    TF_Print_Form5::FormShow(sender);
    // Model B has a single form, one order per page, so both groups are fixed and disabled. The
    // model is read here, which means ImprimePedidos must be called before the form is shown.
    if (modelo_ == QLatin1String("B")) {
        RadioGroup1->SetItemIndex(Venda);
        RadioGroup1->setEnabled(false);
        RadioGroup2->SetItemIndex(UmPorPagina);
        RadioGroup2->setEnabled(false);
    }
    // The form opens on a sale layout, and the not-printed option belongs to distribution alone;
    // RadioGroup1Click enables it when that layout is chosen.
    CheckBox2->setEnabled(false);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(QObject*) {
    // The box may stay ticked while disabled. That has no effect, because B_ImprimeClick reads it
    // only in the distribution branch.
    CheckBox2->setEnabled(RadioGroup1->ItemIndex() == Distribuicao);
    // The dot-matrix layout has no continuous format, so choosing it moves the page format to one
    // it accepts.
    if (RadioGroup1->ItemIndex() == VendaMatricial) RadioGroup2->SetItemIndex(DoisPorPagina);
}

void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(QObject*) {
    if (RadioGroup1->ItemIndex() == VendaMatricial && RadioGroup2->ItemIndex() == Continuo) {
        MessageDlg(QStringLiteral("Opção não permitida para \"Venda (Matricial)\""), MsgDlgType::mtInformation, mbOK);
        // Puts back an accepted format after the message. If this change raises another click, the
        // test above no longer holds and the handler ends at once.
        RadioGroup2->SetItemIndex(DoisPorPagina);
    }
}

// Loads the items of the order Q_Pedidos currently stands on. It has to be called again each time
// that cursor moves, as the two queries are joined only by this parameter. With no orders the key
// is bound as null.
void TF_DigitacaoPedidoParametroRelatorio::reabreItens() {
    Q_ItemPedido->Close();
    Q_ItemPedido->ParamByName(QStringLiteral("sequencial_pedido"))
        .setValue(Q_Pedidos->IsEmpty() ? QVariant() : QVariant(Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()));
    Q_ItemPedido->Open();
}

// Reloads the orders, chooses the layout and prints or previews it. Model B wins over the layout
// group, the dot-matrix layout returns early because it has its own printer object, and the others
// meet at the common end.
void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(QObject* sender) {
    TF_Print_Form5::B_ImprimeClick(sender);
    impressao_ = sender == B_Imprime;
    // The not-printed filter holds for this click only.
    Q_Pedidos->SetFiltered(false);
    Q_Pedidos->OnFilterRecord = nullptr;
    Q_Pedidos->Close();
    // Reopened at each click, so the IMPRESSO values reflect marks made by an earlier print from
    // the same dialog.
    Q_Pedidos->Open();
    reabreItens();
    divergencia_ = false;
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next())
        if (Q_ItemPedido->FieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).AsString() == QLatin1String("*")) {
            divergencia_ = true;
            break;
        }
    // The search above may have stopped on a later row, so the cursor is put back to the start.
    Q_ItemPedido->First();
    // Visibility is assigned in both directions, so a warning shown by one click does not linger
    // into the next. The distribution report is left out because its group footer is built without
    // this label.
    for (Relatorio* r : {Report1, RepModeloB})
        if (auto* e = r->banda(QStringLiteral("ppGroupFooterBand1"))->elemento(QStringLiteral("ppLabelCadastro"))) e->visivel = divergencia_;
    Relatorio* r = nullptr;
    if (modelo_ == QLatin1String("B")) {
        r = RepModeloB;
    } else if (RadioGroup1->ItemIndex() == Venda) {
        r = Report1;
    } else if (RadioGroup1->ItemIndex() == VendaMatricial) {
        // No band report was used, so the record of the last one is cleared.
        ultimo_ = nullptr;
        imprimeMatricial(impressao_);
        if (impressao_) marcaImpressos();
        return;
    } else {
        r = Report2;
        if (CheckBox2->Checked()) {
            // The filter works on the rows already loaded and stays on until the end of the click.
            // marcaImpressos then walks the same filtered rows and marks just the orders that went
            // into the report.
            Q_Pedidos->OnFilterRecord = [](platform::db::DataSet& d) { return d.FieldByName(QStringLiteral("IMPRESSO")).AsInteger() == 0; };
            Q_Pedidos->SetFiltered(true);
            Q_Pedidos->First();
        }
    }
    ultimo_ = r;
    if (impressao_) {
        r->Dispositivo = QStringLiteral("Printer");
        // The orders are marked only when Print reports success; a print that returns false leaves
        // IMPRESSO as it was.
        if (r->Print()) marcaImpressos();
        return;
    }
    // A preview that destroys itself turns this pointer null, and the cleanup then skips the free.
    // It also runs if Execute throws.
    QPointer<velmo::TF_Preview> preview(Form::Create<velmo::TF_Preview>(this));
    rtl::ScopeExit libera{[&preview] {
        if (preview) preview->Free();
    }};
    preview->Execute(*r);
}

// A real print marks what it printed, committed at once; a preview marks nothing.
void TF_DigitacaoPedidoParametroRelatorio::marcaImpressos() {
    QStringList chaves;
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) chaves << Q_Pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
    // With no orders there is nothing to mark, and no transaction is started.
    if (chaves.isEmpty()) return;
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        // All keys travel in one array parameter, so one statement marks the whole print. Orders
        // 101 and 102 are bound as {101,102} and cast to numeric[].
        platform::db::Sql(QStringLiteral("UPDATE /*PRG# 0263*/ VELMO_VEN.PEDIDO SET IMPRESSO = '1' WHERE SEQUENCIAL_PEDIDO = ANY (CAST(:CHAVES AS numeric[]))"))
            .Bind("CHAVES", QStringLiteral("{") + chaves.join(u',') + QStringLiteral("}"))
            .Exec();
    });
}

// ---- the dot-matrix page ------------------------------------------------------------------

void TF_DigitacaoPedidoParametroRelatorio::imprimeMatricial(bool imprimir) {
    RDprint1->TamanhoQteLinhas = RadioGroup2->ItemIndex() == DoisPorPagina ? 66 : 33;
    // Preview and print run through the same drawing code; this option alone decides where the
    // pages go.
    RDprint1->OpcoesPreview.Preview = !imprimir;
    RDprint1->Abrir();
    int s = 1;
    vQtdePedidos = 1;
    for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
        ImprimePedidoMatricial(s);
        if (RadioGroup2->ItemIndex() == UmPorPagina) {
            RDprint1->Novapagina();
            s = 1;
        } else if (vQtdePedidos < 2) {
            s = 35;
        } else {
            RDprint1->Novapagina();
            vQtdePedidos = 0;
            s = 1;
        }
        ++vQtdePedidos;
    }
    RDprint1->Fechar();
}

// Draws one order whose block starts at line `s`. Every line is an offset from `s`, so the same
// code serves the upper and lower halves of the page.
void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidoMatricial(int s) {
    auto p = [this](const char* c) { return Q_Pedidos->FieldByName(QString::fromLatin1(c)).AsString(); };
    // Ends the text at column 80: a date text of 15 characters starts at column 66. Text longer
    // than 80 characters would give a start below 1.
    auto direita = [this](int linha, const QString& t) { RDprint1->Imp(linha, 80 - int(t.size()) + 1, t); };
    const QString traco(80, u'-');
    RDprint1->Imp(s + 1, 2, QStringLiteral("PEDIDO ") + p("NUMERO_PEDIDO"));
    direita(s + 1, QStringLiteral("DATA ") + Q_Pedidos->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    RDprint1->Imp(s + 2, 1, traco);
    RDprint1->Imp(s + 3, 2, (QStringLiteral("CLIENTE    ") + p("CODIGO_CLIENTE") + QStringLiteral(" - ") + p("NOME_CLIENTE")).left(49));
    RDprint1->Imp(s + 3, 50, (QStringLiteral("VENDEDOR ") + p("NOME_FANTASIA_REPRESENTANTE")).left(40));
    RDprint1->Imp(s + 4, 2, QStringLiteral("ENDERECO   ") + p("CLIENTE_ENDERECO_NUMERO"));
    RDprint1->Imp(s + 4, 50, QStringLiteral("BAIRRO   ") + p("CLIENTE_BAIRRO"));
    RDprint1->Imp(s + 5, 2, QStringLiteral("CIDADE     ") + p("CLIENTE_CIDADE") + QStringLiteral("-") + p("CLIENTE_UF"));
    RDprint1->Imp(s + 5, 50, QStringLiteral("FONE     ") + p("FONE_CLIENTE"));
    RDprint1->Imp(s + 6, 2, QStringLiteral("COND PAGTO ") + p("DESCRICAO_CONDICAO_PAGAMENTO") + QStringLiteral(" - ") + p("ESPECIE_COBRANCA"));
    RDprint1->Imp(s + 7, 1, traco);
    RDprint1->Imp(s + 8, 2, QStringLiteral("PRODUTO"));
    RDprint1->Imp(s + 8, 10, QStringLiteral("DESCRIÇÃO"));
    RDprint1->Imp(s + 8, 52, QStringLiteral("UNID."));
    RDprint1->Imp(s + 8, 60, QStringLiteral("QTDE"));
    direita(s + 8, QStringLiteral("UNITÁRIO"));
    RDprint1->Imp(s + 9, 1, traco);
    // The items must be loaded here, after Q_Pedidos has moved to this order and before the loop
    // below reads them.
    reabreItens();
    int linha = s + 10;
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
        // The items keep to the order's own lines: s+28 holds the mark or the footer.
        if (linha > s + 27) {
            direita(s + 28, QStringLiteral("**Continua**"));
            RDprint1->Novapagina();
            linha = s + 11;
        }
        auto i = [this](const char* c) { return Q_ItemPedido->FieldByName(QString::fromLatin1(c)).AsString(); };
        RDprint1->Imp(linha, 2, i("CODIGO_PRODUTO"));
        RDprint1->Imp(linha, 10, i("NOME").left(40));
        RDprint1->Imp(linha, 52, i("TIPO_UNIDADE_MEDIDA_PRODUTO"));
        RDprint1->Imp(linha, 60, numeroMatricial(i("QUANTIDADE"), 2));
        // The item's number of decimals sets the minimum shown for the price: 12.5 prints as 12.50
        // when it is below 3 and as 12.5000 otherwise. The quantity above has a minimum of two in
        // either case.
        direita(linha, numeroMatricial(i("VALOR_UNITARIO"), Q_ItemPedido->FieldByName(QStringLiteral("QTDE_DECIMAL")).AsInteger() < 3 ? 2 : 4));
        ++linha;
    }
    RDprint1->Imp(s + 28, 3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"));
    RDprint1->Imp(s + 29, 3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES"));
}

// ---- the band reports ---------------------------------------------------------------------

void TF_DigitacaoPedidoParametroRelatorio::inicioRelatorio(Relatorio& r, const QString& imagem) {
    auto* grupo = r.banda(QStringLiteral("ppGroupHeaderBand1"));
    grupo->novaPaginaAntes = RadioGroup2->ItemIndex() == UmPorPagina || modelo_ == QLatin1String("B");
    vQtdePedidos = 1;
    // The header band is found by its type because its name differs from report to report; the
    // image name is passed in for the same reason.
    auto* img = r.banda(TipoBanda::CabecalhoPagina)->elemento(imagem);
    if (img && img->visivel) {
        if (!logoCarregado_) {
            // Set before the read, so a failure is not repeated at later prints. The three band
            // reports share the one image.
            logoCarregado_ = true;
            ++leiturasLogotipo;
            try {
                logo_ = velmo::RetornaLogotipo();
            } catch (const std::exception&) {
                // Without a logo the report goes on.
            }
        }
        img->imagem = logo_;
    }
}

// Builds a band report with page header, order header, items, order footer and page footer. Only
// the structure is made here; data, logo, page breaks and the warning are settled at print time
// through the handlers and names given below.
Relatorio* TF_DigitacaoPedidoParametroRelatorio::criaRelatorio(const QString& nome, int modelo) {
    // modelo 0: distribution, 1: sale, 2: model B.
    auto* r = new Relatorio(this);
    r->setObjectName(nome);
    r->DataSet = Q_Pedidos;
    r->MargemMm = 6.35;
    r->Titulo = QStringLiteral("Pedidos de Venda");
    r->NomeArquivo = QStringLiteral("Pedidos.pdf");
    const double w = r->LarguraBanda();
    const QString imagem = modelo == 0 ? QStringLiteral("ppImage1") : modelo == 1 ? QStringLiteral("ppImage2") : QStringLiteral("ppImage4");
    auto& cab = r->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand") + QString::number(modelo + 1), 60);
    auto titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 120, 10, w - 240, QStringLiteral("Pedidos de Venda"));
    titulo.tamanhoFonte = 14;
    titulo.negrito = true;
    titulo.alinhamento = Qt::AlignHCenter;
    titulo.height = 24;
    cab.adiciona(titulo);
    auto logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 110, {}, imagem);
    logo.height = 50;
    cab.adiciona(logo);
    cab.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, 56, w));

    // The height must cover the lowest row of pairs: y = 52 for distribution and y = 116 for the
    // other two. A pair placed further down needs a taller band.
    auto& grupo = r->adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppGroupHeaderBand1"), modelo == 0 ? 70 : 130);
    grupo.campoGrupo = QStringLiteral("NUMERO_PEDIDO");
    grupo.manterJunto = true;
    auto numero = campo(90, 4, 100, QStringLiteral("NUMERO_PEDIDO"), {}, QStringLiteral("ppDBText1"));
    numero.negrito = true;
    // Printing the order number is what loads that order's items. The group header comes before
    // the detail, so the subreport finds the right rows; without this element it would keep the
    // items loaded before.
    numero.OnPrint = [this](ElementoRelatorio&) { reabreItens(); };
    grupo.adiciona(rotulo(0, 4, 88, QStringLiteral("Número Pedido:")));
    grupo.adiciona(numero);
    const QString emissao = modelo == 2 ? QStringLiteral("Emissão:") : QStringLiteral("Data Emissão:");
    struct Par {
        const char *rotulo, *campo;
        double x, y, w;
        QString formato;
    };
    std::vector<Par> pares = {{"Cliente:", "NOME_CLIENTE", 0, 20, 360, {}},    {"UF:", "CLIENTE_UF", 440, 20, 30, {}},
                              {"CEP:", "CLIENTE_CEP", 500, 20, 100, {}},      {"Cidade:", "CLIENTE_CIDADE", 0, 36, 300, {}},
                              {"Data Entrega:", "DATA_ENTREGA", 440, 36, 90, QStringLiteral("dd/mm/yyyy")}};
    if (modelo == 0) pares.push_back({"Data Embarque:", "DATA_FATURAMENTO", 440, 52, 90, QStringLiteral("dd/mm/yyyy")});
    // The two sale layouts add company, agent, delivery and payment data. Model B differs from the
    // other only in some captions, which are chosen here.
    if (modelo != 0) {
        const char* ordem = modelo == 2 ? "Ordem Entrega:" : "Ordem de Entrega:";
        const char* tabela = modelo == 2 ? "Tabela de Preço:" : "Tabela Preço:";
        for (const Par& p : std::vector<Par>{{"Situação:", "SITUACAO_PED", 440, 4, 120, {}},
                                             {"Empresa:", "RAZAO_SOCIAL_EMPRESA", 0, 52, 300, {}},
                                             {"CNPJ:", "CNPJ_EMPRESA", 440, 52, 140, kCnpj},
                                             {"CNPJ:", "CGC_CLIENTE", 440, 68, 140, kCnpj},
                                             {"Agente:", "RAZAO_SOCIAL_REPRESENTANTE", 0, 68, 300, {}},
                                             {ordem, "ORDEM_CARREGAMENTO", 0, 84, 60, {}},
                                             {"Romaneio:", "SEQUENCIAL_ROMANEIO", 200, 84, 80, {}},
                                             {"Endereço:", "ENDERECO_CLIENTE", 0, 100, 360, {}},
                                             {"Categoria:", "DESCRICAO_CATEGORIA", 440, 84, 200, {}},
                                             {tabela, "DESCRICAO_TABELA_PRECO", 440, 100, 200, {}},
                                             {"Condição Pgto:", "DESCRICAO_CONDICAO_PAGAMENTO", 0, 116, 300, {}},
                                             {"Espécie Pgto:", "DESCRICAO_ESPECIE_COBRANCA", 440, 116, 200, {}}})
            pares.push_back(p);
    }
    pares.push_back({modelo == 2 ? "Emissão:" : "Data Emissão:", "DATA_EMISSAO", 200, 4, 90, QStringLiteral("dd/mm/yyyy")});
    (void)emissao;
    for (const Par& p : pares) {
        // Each caption takes 96 units and its value starts 98 to the right of it: the delivery
        // date has its caption at 440 and its value at 538.
        grupo.adiciona(rotulo(p.x, p.y, 96, QString::fromUtf8(p.rotulo)));
        auto e = campo(p.x + 98, p.y, p.w, QString::fromLatin1(p.campo), p.formato);
        // Header values stay next to their captions, whatever alignment the mask would give them.
        e.alinhamento = Qt::AlignLeft;
        grupo.adiciona(e);
    }
    // Two per page: the third order of a page starts the next.
    grupo.AfterPrint = [this](BandaRelatorio& b) {
        ++vQtdePedidos;
        if (RadioGroup2->ItemIndex() != DoisPorPagina || modelo_ == QLatin1String("B")) return;
        if (vQtdePedidos < 3) {
            b.novaPaginaAntes = false;
        } else {
            b.novaPaginaAntes = true;
            vQtdePedidos = 1;
        }
    };

    auto& det = r->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 2);
    // The report's own detail holds no fields; the subreport inside it walks Q_ItemPedido, while
    // the outer report walks the orders.
    auto& sub = det.adicionaSubRelatorio(QStringLiteral("ppSubItens"));
    sub.DataSet = Q_ItemPedido;
    struct Col {
        const char *titulo, *campo;
        double w;
        QString formato;
    };
    std::vector<Col> cols;
    if (modelo == 0)
        cols = {{"Produto", "CODIGO_PRODUTO", 70, {}}, {"Descrição", "NOME", 380, {}}, {"Qtde. Solicitada", "QUANTIDADE", 110, kQtde},
                {"Unid.", "TIPO_UNIDADE", 50, {}}};
    else if (modelo == 1)
        cols = {{"Produto", "CODIGO_PRODUTO", 55, {}},  {"Descrição", "NOME", 230, {}},       {"Quantidade", "QUANTIDADE", 75, kQtde},
                {"Peso", "PESO_LIQUIDO", 75, kQtde},     {"Un.", "TIPO_UNIDADE", 35, {}},      {"Val.Unitário", "VALOR_UNITARIO", 75, kValor},
                {"Valor Total", "VALOR_TOTAL", 80, kValor}, {"Div", "PROBLEMA_CADASTRAL", 25, {}}};
    else
        cols = {{"Produto", "COD_NOME_PRODUTO", 170, {}},  {"Quantidade", "QUANTIDADE", 60, kValor}, {"", "TIPO_UNIDADE", 28, {}},
                {"Valor Un.", "VALOR_UNITARIO", 55, kValor}, {"Total Produto", "VALOR_TOTAL", 62, kValor}, {"ICMS (%)", "ALIQ_ICMS", 40, kValor},
                {"IPI (%)", "ALIQ_IPI", 36, kValor},         {"Valor IPI", "VALOR_IPI", 50, kValor},     {"Total Item", "TOTAL_ITEM", 60, kValor},
                {"Peso Bruto", "PESO_BRUTO", 60, kQtde},     {"Peso Líquido", "PESO_LIQUIDO", 62, kQtde}, {"Div", "PROBLEMA_CADASTRAL", 20, {}}};
    auto& titulos = sub.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppTitulosItens"), 16);
    auto& linhaItem = sub.adicionaBanda(TipoBanda::Detalhe, modelo == 1 ? QStringLiteral("ppDetailBand4") : QStringLiteral("ppDetailBand6"), 15);
    auto& total = sub.adicionaBanda(TipoBanda::Sumario, QStringLiteral("ppSummaryItens"), 18);
    // Model B opens with a running item number 22 units wide, so its columns start after it and
    // end at 725.
    double x = modelo == 2 ? 22 : 0;
    if (modelo == 2) {
        titulos.adiciona(rotulo(0, 0, 22, QStringLiteral("Item")));
        auto n = ElementoRelatorio::Em(ElementoRelatorio::Contagem, 0, 0, 22);
        n.formato = QStringLiteral("00");
        n.tamanhoFonte = 8;
        linhaItem.adiciona(n);
    }
    // The caption stands under the first column, which is a product column in each layout and is
    // never summed.
    total.adiciona(rotulo(x, 2, 60, QStringLiteral("TOTAL")));
    for (const Col& c : cols) {
        // Caption, value and sum use the same x and width, which keeps the three bands in line. In
        // the sale layout the name starts at 55, the quantity at 285 and the weight at 360.
        // Changing one width moves all the columns after it.
        auto t = rotulo(x, 0, c.w, QString::fromUtf8(c.titulo));
        if (!c.formato.isEmpty()) t.alinhamento = Qt::AlignRight;
        titulos.adiciona(t);
        // The unit price of the sale layout is the one item field that gets a name, because the
        // handler further down must find it to change its mask.
        auto e = campo(x, 0, c.w, QString::fromLatin1(c.campo), c.formato,
                       modelo == 1 && QLatin1String(c.campo) == QLatin1String("VALOR_UNITARIO") ? QStringLiteral("ppDBText43") : QString());
        linhaItem.adiciona(e);
        const QString nomeCampo = QString::fromLatin1(c.campo);
        // Only amounts that add up are totalled. Unit prices and tax rates are left out in each
        // layout, and model B also leaves out the quantity.
        const bool soma = modelo == 0   ? nomeCampo == QLatin1String("QUANTIDADE")
                          : modelo == 1 ? (nomeCampo == QLatin1String("VALOR_TOTAL") || nomeCampo == QLatin1String("PESO_LIQUIDO") ||
                                           nomeCampo == QLatin1String("QUANTIDADE"))
                                        : (nomeCampo == QLatin1String("VALOR_TOTAL") || nomeCampo == QLatin1String("TOTAL_ITEM") ||
                                           nomeCampo == QLatin1String("VALOR_IPI") || nomeCampo == QLatin1String("PESO_BRUTO") ||
                                           nomeCampo == QLatin1String("PESO_LIQUIDO"));
        if (soma) {
            auto s = ElementoRelatorio::Em(ElementoRelatorio::Soma, x, 2, c.w);
            s.campo = nomeCampo;
            s.formato = c.formato;
            s.tamanhoFonte = 8;
            s.negrito = true;
            s.alinhamento = Qt::AlignRight;
            total.adiciona(s);
        }
        x += c.w;
    }
    // The unit price shows four decimals in an order priced with three or more.
    if (modelo == 1)
        linhaItem.BeforePrint = [this](BandaRelatorio& b) {
            // The mask is chosen again for each row from the item being printed: 10.5 shows as
            // 10.50 with QTDE_DECIMAL 2 and as 10.5000 with 4.
            if (auto* e = b.elemento(QStringLiteral("ppDBText43")))
                e->formato = Q_ItemPedido->FieldByName(QStringLiteral("QTDE_DECIMAL")).AsInteger() < 3 ? QStringLiteral("#,0.00")
                                                                                                       : QStringLiteral("#,0.0000");
        };

    // The extra height outside distribution makes room for the warning at y = 32. The footer must
    // group by the same field as the header so that both close on the same order.
    auto& rodGrupo = r->adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("ppGroupFooterBand1"), modelo == 0 ? 34 : 50);
    rodGrupo.campoGrupo = QStringLiteral("NUMERO_PEDIDO");
    rodGrupo.adiciona(rotulo(0, 2, 90, modelo == 0 ? QStringLiteral("Observações:") : QStringLiteral("Observações")));
    auto obs = campo(92, 2, w - 92, QStringLiteral("OBSERVACOES_CONCATENADAS"));
    obs.tipo = ElementoRelatorio::Memo;
    rodGrupo.adiciona(obs);
    if (modelo != 0) {
        auto aviso = rotulo(0, 32, w, QStringLiteral("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)"));
        // B_ImprimeClick looks the label up by this name and makes it visible when it has found a
        // marked item; until then it stays hidden.
        aviso.nome = QStringLiteral("ppLabelCadastro");
        aviso.cor = Qt::red;
        aviso.visivel = false;
        rodGrupo.adiciona(aviso);
    }

    auto& rod = r->adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand1"), 24);
    rod.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, 1, w));
    rod.adiciona(rotulo(0, 5, 160, QStringLiteral("QUORVANE Software"), false));
    auto data = ElementoRelatorio::Em(ElementoRelatorio::DataHora, 200, 5, 160);
    data.tamanhoFonte = 8;
    rod.adiciona(data);
    if (modelo == 2) {
        auto u = campo(370, 5, 180, QStringLiteral("USUARIO_DIGITACAO"));
        u.texto = QStringLiteral("Usuário: ");
        rod.adiciona(u);
    }
    auto pagina = ElementoRelatorio::Em(ElementoRelatorio::PaginaDeTotal, w - 120, 5, 120);
    pagina.alinhamento = Qt::AlignRight;
    pagina.tamanhoFonte = 8;
    rod.adiciona(pagina);
    // The image name is captured by value because the handler outlives this function.
    r->BeforePrint = [this, imagem](Relatorio& rel) { inicioRelatorio(rel, imagem); };
    return r;
}

// Registers the dialog as modal, to be created when asked for, with ImprimePedidos as the receiver
// of its request. RegistraRelatoriosPedido calls this, so one call registers both screens.
void RegistraParametroRelatorioPedido() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kParametroRelatorioPedido),
                  [](Form* dono) { return static_cast<Form*>(Form::Create<TF_DigitacaoPedidoParametroRelatorio>(dono)); }, ModalRule::Modal, {}};
    def.Takes<velmo::telas::ImprimePedidos, TF_DigitacaoPedidoParametroRelatorio>(&TF_DigitacaoPedidoParametroRelatorio::ImprimePedidos);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace orders
