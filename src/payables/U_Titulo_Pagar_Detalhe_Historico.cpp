// The payable title screen's payment history (its currency panels, the open amount and the
// printed history) and its occurrences (add, delete and the checks around them).
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencias_SQL.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

namespace historico_pagar {

// Two decimals and at least one whole digit, with grouping: one half shows as 0.50 and zero as
// 0.00 instead of a blank.
const QString kFormatoValor = QStringLiteral("##,###,##0.00");

// Converts millimetres to units of 96 per inch, the scale of the other report coordinates. The
// 4.23 mm between summary lines becomes about 16 units, and mm(32) about 121.
double mm(double v) { return v * 96.0 / 25.4; }

// Creates an amount bound to a field at fixed coordinates inside pai. Its height and vertical
// alignment match those of rotulo, so a caption and an amount given the same y read as one line.
DBText* valor(QWidget* pai, const char* nome, DataSource* ds, const char* campo, int x, int y, int w = 90) {
    auto* t = new DBText(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    t->setGeometry(x, y, w, 18);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

// The object name is plain Latin-1, but the text is decoded as UTF-8 because captions such as
// "Cotação" carry accents that a Latin-1 conversion would break.
Label* rotulo(QWidget* pai, const char* nome, const char* texto, int x, int y, int w = 110) {
    auto* l = new Label(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    l->setGeometry(x, y, w, 18);
    return l;
}

// False for a data set that is browsing or closed, so callers use it to decide whether Edit still
// has to be called.
bool editando(const DataSet& t) { return t.State() == DataSetState::Insert || t.State() == DataSetState::Edit; }

// Gives nullptr when the global form pointer is empty or holds another class; each caller tests
// for it.
TF_Titulo_Pagar_Detalhe_Ocorrencia* dialogo() { return qobject_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia*>(F_Titulo_Pagar_Detalhe_Ocorrencia.get()); }

// Does nothing without the dialogue, so the data set's checks can call it even when the row is not
// being changed from there.
void focaOcorrencia() {
    if (auto* d = dialogo()) FocaSePuder(d->DBEdit1);
}

}  // namespace historico_pagar

// Builds the payment history tab: queries first, then their data sources, then the widgets bound
// to them, and the report last. Q_Baixa must exist already, since it is used here and not created.
// The two summary queries are only created here; the amounts fill when they are opened. Must run
// before code that uses the panels, the grid or RB_HistoricoPagamento.
void TF_Titulo_Pagar_Detalhe::montaHistoricoPagamento() {
    using namespace historico_pagar;
    DS_Baixa = new DataSource(this, QStringLiteral("DS_Baixa"), Q_Baixa);
    Q_ConfigVelmo = velmo::CriaConsulta(this, "Q_ConfigVelmo", Q_ConfigVelmo_SQL);
    Q_Resumo = velmo::CriaConsulta(this, "Q_Resumo", Q_Resumo_SQL);
    // The format is applied on each opening, when the result's fields can be looked up. FindField
    // lets a column be absent without an error.
    Q_Resumo->AfterOpen = [](DataSet& d) {
        for (const char* n : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Resumo = new DataSource(this, QStringLiteral("DS_Resumo"), Q_Resumo);
    Q_Cotacao = velmo::CriaConsulta(this, "Q_Cotacao", Q_Cotacao_SQL);
    Q_Cotacao->AfterOpen = [](DataSet& d) {
        for (const char* n : {"VALOR_CAMBIO", "COTACAO_HOJE"})
            if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Cotacao = new DataSource(this, QStringLiteral("DS_Cotacao"), Q_Cotacao);
    auto* v = new QVBoxLayout(TabSheet3);
    // The panels sit where AjustaPainelMoeda puts them.
    auto* paineis = new QWidget(TabSheet3);
    // This container has no layout on purpose: a layout would override the coordinates that
    // AjustaPainelMoeda sets. Its minimum height of 64 leaves room for the panels' 62.
    paineis->setObjectName(QStringLiteral("pPaineisMoeda"));
    paineis->setMinimumHeight(64);
    pLegenda = new Panel(paineis, QStringLiteral("pLegenda"));
    pLegenda->setGeometry(0, 0, 180, 62);
    // Reversal rows are written in red.
    rotulo(pLegenda, "lbLegendaEstorno", "Estorno", 8, 4, 160)->setStyleSheet(QStringLiteral("color: red"));
    B_Imprime = new SpeedButton(pLegenda, QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"));
    B_Imprime->setGeometry(8, 30, 90, 26);
    pMoedaNacional = new Panel(paineis, QStringLiteral("pMoedaNacional"));
    // 608 is the width used when the foreign currency panels are hidden. The panel then ends at
    // 793 and covers the place of pCotacao at 602, so AjustaPainelMoeda has to narrow it before
    // showing the others.
    pMoedaNacional->setGeometry(185, 0, 608, 62);
    lbMoedaNacional = rotulo(pMoedaNacional, "lbMoedaNacional", "Moeda Nacional", 8, 4, 200);
    LbNacional = rotulo(pMoedaNacional, "LbNacional", "Liquidado", 8, 22);
    DBText_LiquidadoN = valor(pMoedaNacional, "DBText_LiquidadoN", DS_Resumo, "VALOR_LIQUIDADO_N", 120, 22);
    lbEmAberto = rotulo(pMoedaNacional, "lbEmAberto", "Em Aberto", 8, 40);
    // A plain label and not a bound text, because the amount comes from one of two data sets;
    // mostraEmAberto chooses and formats it.
    lbValorEmAberto = new Label(pMoedaNacional, QStringLiteral("lbValorEmAberto"));
    lbValorEmAberto->setGeometry(120, 40, 90, 18);
    lbValorEmAberto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pCotacao = new Panel(paineis, QStringLiteral("pCotacao"));
    pCotacao->setGeometry(602, 0, 78, 62);
    rotulo(pCotacao, "lbCotacao", "Cotação", 4, 4, 70);
    DBText_ValorCambio = valor(pCotacao, "DBText_ValorCambio", DS_Cotacao, "VALOR_CAMBIO", 4, 22, 70);
    // Kept invisible because DBText_CotacaoHoje occupies the same position, 4, 40, in this panel.
    rotulo(pCotacao, "lbCotacaoEmissao", "Cotação Emissão", 4, 40, 70)->setVisible(false);
    DBText_CotacaoHoje = valor(pCotacao, "DBText_CotacaoHoje", DS_Cotacao, "COTACAO_HOJE", 4, 40, 70);
    pMoedaEstrangeira = new Panel(paineis, QStringLiteral("pMoedaEstrangeira"));
    pMoedaEstrangeira->setGeometry(680, 0, 300, 62);
    lbMoedaEstrangeira = rotulo(pMoedaEstrangeira, "lbMoedaEstrangeira", "", 8, 4, 200);
    LbEstrangeira1 = rotulo(pMoedaEstrangeira, "LbEstrangeira1", "Liquidado", 8, 22);
    DBText_Liquidado1E = valor(pMoedaEstrangeira, "DBText_Liquidado1E", DS_Resumo, "VALOR_LIQUIDADO1_E", 120, 22);
    LbEstrangeira2 = rotulo(pMoedaEstrangeira, "LbEstrangeira2", "Liquidado", 8, 40);
    DBText_Liquidado2E = valor(pMoedaEstrangeira, "DBText_Liquidado2E", DS_Resumo, "VALOR_LIQUIDADO2_E", 120, 40);
    v->addWidget(paineis);
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1 = new DBGrid(TabSheet3, QStringLiteral("DBGrid1"), DS_Baixa);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {{.Caption = "Conc.", .FieldName = "CONCILIADO", .Width = 35},
                         {.Caption = "Data", .FieldName = "DATA", .Width = 80},
                         {.Caption = "Tipo", .FieldName = "CODIGO_TIPO_BAIXA", .Width = 40},
                         {.Caption = "Moeda", .FieldName = "CIFRA", .Width = 45},
                         {.Caption = "Bruto", .FieldName = "VALOR_BRUTO", .Width = 85, .Alignment = dir},
                         {.Caption = "Acréscimos", .FieldName = "ACRESCIMOS", .Width = 80, .Alignment = dir},
                         {.Caption = "Descontos", .FieldName = "DESCONTOS", .Width = 80, .Alignment = dir},
                         {.Caption = "Líquido", .FieldName = "VALOR_LIQUIDO", .Width = 85, .Alignment = dir},
                         {.Caption = "Cotação", .FieldName = "VALOR_COTACAO", .Width = 70, .Alignment = dir},
                         {.Caption = "Banco", .FieldName = "CODIGO_BANCO", .Width = 50},
                         {.Caption = "Agência", .FieldName = "CODIGO_AGENCIA", .Width = 60},
                         {.Caption = "Conta", .FieldName = "NUMERO_CONTA", .Width = 80},
                         {.Caption = "Situação", .FieldName = "SITUACAO", .Width = 130},
                         {.Caption = "Documento", .FieldName = "DOCUMENTO", .Width = 130},
                         {.Caption = "Observações", .FieldName = "OBSERVACAO", .Width = 160},
                         {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 90},
                         {.Caption = "Data Criação", .FieldName = "DATA_CRIACAO", .Width = 120},
                         {.Caption = "Origem", .FieldName = "DESCRICAO_ORIGEM_LANCAMENTO", .Width = 70}});
    // A selected cell of the focused grid in white; reversal rows in red.
    DBGrid1->OnCellStyle = [this](Grid& g, const GridCell& c) {
        GridCellStyle estilo;
        // Tested before the reversal, so a selected reversal row is white, not red. Once the grid
        // loses the focus, the row goes back to its red or black.
        if (c.Selected && g.View()->hasFocus()) {
            estilo.Text = QColor(Qt::white);
            return estilo;
        }
        // Painting can happen while the query is closed, hence the test before looking for the
        // field; without the field the row is treated as a normal one.
        platform::db::Field* f = Q_Baixa->Active() ? Q_Baixa->FindField(QStringLiteral("ESTORNO")) : nullptr;
        // Reads the value from the record being painted. The field's current value would belong to
        // the selected record and would colour every row alike.
        const bool estorno = f && Q_Baixa->RecordRaw(c.Record, f->Index()).toInt() == 1;
        estilo.Text = estorno ? QColor(Qt::red) : QColor(Qt::black);
        return estilo;
    };
    // Everything that depends on the payments is refreshed here, so reopening Q_Baixa is enough to
    // bring formats, print button and open amount up to date.
    Q_Baixa->AfterOpen = [this](DataSet& d) {
        for (const char* n : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO",
                              "VALOR_LIQUIDADO"})
            if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = kFormatoValor;
        // This also governs the grid's menu item, which checks the button before acting.
        B_Imprime->setEnabled(!d.IsEmpty());
        mostraEmAberto();
    };
    v->addWidget(DBGrid1, 1);
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    auto* menu = new PopupMenu(DBGrid1, QStringLiteral("PopupMenu_Baixa"));
    MenuItem* imprime = menu->AddItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), {}, false);
    AttachPopupMenu(DBGrid1, menu);
    // Goes through the button instead of calling the handler, so both ways of printing obey the
    // same enabled state.
    imprime->OnClick = [this](QObject*) {
        if (B_Imprime->isEnabled()) B_Imprime->Click();
    };
    // Comes after Q_Baixa's handlers and the widgets, because the report reads that same data set
    // and its printing copies texts from those widgets.
    criaRelatorioHistorico();
}

// With payments, the open amount is VALOR_ABERTO of the current payment row; with none, it is the
// title's VALOR_ATUALIZADO. A title updated to 1050 and not yet paid therefore shows 1050 as open.
// If neither source is available, the label shows the initial value of aberto.
void TF_Titulo_Pagar_Detalhe::mostraEmAberto() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    rtl::Decimal aberto;
    if (Q_Baixa->Active() && !Q_Baixa->IsEmpty()) aberto = Q_Baixa->FieldByName(QStringLiteral("VALOR_ABERTO")).AsDecimal();
    else if (platform::db::Field* f = t.Active() ? t.FindField(QStringLiteral("VALOR_ATUALIZADO")) : nullptr) aberto = f->AsDecimal();
    lbValorEmAberto->SetCaption(rtl::FormatFloat(historico_pagar::kFormatoValor, aberto));
}

// Switches between the national panel alone and the three currency panels side by side. The
// horizontal places are fixed numbers that must agree with the sizes given in
// montaHistoricoPagamento; the vertical ones are kept as they are.
void TF_Titulo_Pagar_Detalhe::AjustaPainelMoeda(bool mostra) {
    pLegenda->setVisible(true);
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(mostra);
    pMoedaEstrangeira->setVisible(mostra);
    if (mostra) {
        for (QWidget* w : std::initializer_list<QWidget*>{pCotacao, pMoedaEstrangeira, pMoedaNacional}) w->raise();
        pCotacao->move(602, pCotacao->y());
        pMoedaEstrangeira->move(680, pMoedaEstrangeira->y());
        pMoedaNacional->move(185, pMoedaNacional->y());
        pLegenda->move(0, pLegenda->y());
        // 185 plus 409 ends at 594, leaving 8 before pCotacao at 602, which in turn ends at 680
        // where the foreign panel starts.
        pMoedaNacional->resize(409, pMoedaNacional->height());
    } else {
        // With the other two hidden, the national panel takes their space. The positions are not
        // touched, as showing them again sets them anew.
        pMoedaNacional->resize(608, pMoedaNacional->height());
    }
}

// Shows pnlOrdemVenda when the query counts at least one group for the title. It has to be called
// again after another title is loaded, since the panel keeps its last state.
void TF_Titulo_Pagar_Detalhe::VerificaTituloCompensado() {
    const QVariant chave = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    // A title without a key yet cannot belong to a group, so the query is skipped and the panel
    // hidden.
    const int grupos = chave.isNull() ? 0 : platform::db::Sql(Q_TituloCompensado_SQL).Bind("sequencial_titulo_pagar", chave).Value().toInt();
    pnlOrdemVenda->setVisible(grupos > 0);
}

// ---- the printed history ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::criaRelatorioHistorico() {
    using historico_pagar::mm;
    // The report is built once, belongs to the form and is reused for each print. What varies is
    // written later by B_ImprimeClick, which finds bands and elements by the names given here;
    // renaming one means changing both places.
    auto* r = new platform::print::Relatorio(this);
    r->setObjectName(QStringLiteral("RB_HistoricoPagamento"));
    RB_HistoricoPagamento = r;
    r->DataSet = Q_Baixa;
    r->Orientacao = QPageLayout::Landscape;
    r->Titulo = QStringLiteral("Histórico Pagamento");
    // Read after the orientation is set, as that decides the page's width. The elements on the
    // right are placed backwards from it.
    const double w = r->LarguraBanda();
    auto& cab = r->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 112);
    // Created without a picture; the BeforePrint handler below fills it.
    auto logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 120, {}, QStringLiteral("imgLogo"));
    logo.height = 48;
    cab.adiciona(logo);
    // Starting at 130 with a width of w - 260 leaves 130 on each side, so the centred text sits in
    // the middle of the page and clear of the logo's 120.
    auto titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 130, 8, w - 260, QStringLiteral("Histórico Pagamento"));
    titulo.alinhamento = Qt::AlignHCenter;
    titulo.tamanhoFonte = 14;
    titulo.negrito = true;
    titulo.height = 24;
    cab.adiciona(titulo);
    // The title's data, written before each print from the record the screen shows.
    const struct {
        const char* rotulo;
        const char* nome;
        double x, y;
    } dados[] = {{"Empresa:", "txtEmpresa", 0, 56}, {"Fornecedor:", "txtFornecedor", 0, 74}, {"Título:", "txtTitulo", w - 420, 56},
                 {"Vencimento:", "txtVencimento", w - 420, 74}, {"Valor:", "txtValor", w - 200, 56}};
    // Each entry makes a fixed caption 80 wide and, 84 from its start, an empty named label. Only
    // the second has a name, because only it is written before printing.
    for (const auto& d : dados) {
        auto l = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, d.x, d.y, 80, QString::fromUtf8(d.rotulo));
        l.negrito = true;
        l.tamanhoFonte = 8;
        cab.adiciona(l);
        auto t = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, d.x + 84, d.y, 320, {}, QString::fromLatin1(d.nome));
        t.tamanhoFonte = 8;
        cab.adiciona(t);
    }
    auto& colunas = r->adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppColumnHeaderBand1"), 18);
    // colunas is still used after this band is added, so adding a band must not invalidate the
    // references returned earlier.
    auto& det = r->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 16);
    // The order matters: the loop below aligns positions 4 to 7, counted from 0, which are Bruto,
    // Acréscimos, Descontos and Líquido. A column inserted before them would shift the alignment
    // onto the wrong ones.
    platform::print::AdicionaColunas(colunas, det, w,
                                     {{"Conc.", "CONCILIADO", 42},
                                      {"Data", "DATA", 74},
                                      {"Tipo", "CODIGO_TIPO_BAIXA", 36},
                                      {"Moeda", "CIFRA", 50},
                                      {"Bruto", "VALOR_BRUTO", 80},
                                      {"Acréscimos", "ACRESCIMOS", 84},
                                      {"Descontos", "DESCONTOS", 80},
                                      {"Líquido", "VALOR_LIQUIDO", 80},
                                      {"Banco", "CODIGO_BANCO", 50},
                                      {"Agência", "CODIGO_AGENCIA", 58},
                                      {"Conta", "NUMERO_CONTA", 74},
                                      {"Documento", "DOCUMENTO", 160},
                                      {"Usuário", "USUARIO", 0}});
    // Amounts to the right, under their titles.
    for (BandaRelatorio* b : {&colunas, &det})
        for (std::size_t i = 4; i < 8 && i < b->elementos.size(); ++i) b->elementos[i]->alinhamento = Qt::AlignRight;
    // Found by field name, so this one does not depend on the column's position.
    for (auto& e : det.elementos)
        if (e->campo == QLatin1String("DATA")) e->formato = QStringLiteral("dd/mm/yyyy");
    // The summary's lines, each a caption and its amount, 4.23 mm apart.
    auto& sum = r->adicionaBanda(TipoBanda::Sumario, QStringLiteral("ppSummaryBand1"), mm(32));
    // Tops are in millimetres within the 32 mm band. Each nome yields two elements, so "EmAberto"
    // becomes lbEmAberto and vlEmAberto, the names the printing looks up. The two "Liquidado"
    // captions are replaced there by those of the screen.
    const struct {
        const char* rotulo;
        const char* nome;
        double topo;
    } linhas[] = {{"Original", "Original", 9.26},
                  {"Atualizado", "Atualizado", 13.49},
                  {"Liquidado", "LiquidadoNacional", 17.73},
                  {"Liquidado", "LiquidadoEstrangeiro", 21.96},
                  {"Em Aberto", "EmAberto", 26.19}};
    for (const auto& l : linhas) {
        // The caption ends at w - 140 and the amount begins at w - 130 and runs to the right edge,
        // which leaves a gap of 10 between them.
        auto rot = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, w - 300, mm(l.topo), 160, QString::fromUtf8(l.rotulo),
                                         QStringLiteral("lb") + QString::fromLatin1(l.nome));
        rot.negrito = true;
        rot.tamanhoFonte = 9;
        sum.adiciona(rot);
        auto val = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, w - 130, mm(l.topo), 130, {}, QStringLiteral("vl") + QString::fromLatin1(l.nome));
        val.alinhamento = Qt::AlignRight;
        val.tamanhoFonte = 9;
        sum.adiciona(val);
    }
    auto& rod = r->adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("ppFooterBand1"), 22);
    rod.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 4, 300, QStringLiteral("VELMO - Sistemas Corporativos (RB)")));
    // Begins 120 left of the middle and is 240 wide, so the box is centred between the text on the
    // left and the page number.
    rod.adiciona(ElementoRelatorio::Em(ElementoRelatorio::DataHora, w / 2 - 120, 4, 240, QStringLiteral("Emissão : ")));
    auto pagina = ElementoRelatorio::Em(ElementoRelatorio::NumeroPagina, w - 120, 4, 120, QStringLiteral("Página: "));
    pagina.alinhamento = Qt::AlignRight;
    rod.adiciona(pagina);
    // The logo is fetched at print time, not when the screen is built. The handler captures
    // nothing and works on the report it receives.
    r->BeforePrint = [](platform::print::Relatorio& rel) {
        ElementoRelatorio* img = rel.banda(QStringLiteral("ppHeaderBand1"))->elemento(QStringLiteral("imgLogo"));
        if (!img || !img->visivel) return;
        try {
            img->imagem = velmo::RetornaLogotipo();
        } catch (const std::exception&) {
            // The history prints without the logo.
        }
    };
}

// Fills the reusable report from the title's current record and the texts on screen, fits the
// summary to the currency panels shown, and opens the preview. The payment rows need no copying,
// since the report is attached to Q_Baixa. Nothing is written to the database.
void TF_Titulo_Pagar_Detalhe::B_ImprimeClick(QObject*) {
    using historico_pagar::mm;
    // The button is disabled for an empty history, but only when Q_Baixa opens; this test also
    // covers a query that was closed afterwards.
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há Dados para Imprimir! "), MsgDlgType::mtInformation, mbOK);
        return;
    }
    platform::print::Relatorio& r = *RB_HistoricoPagamento;
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const auto texto = [&t](const char* n) { return t.FieldByName(QString::fromLatin1(n)).AsString(); };
    BandaRelatorio& cab = *r.banda(QStringLiteral("ppHeaderBand1"));
    // The element is used without a null test, so each name passed must be one that
    // criaRelatorioHistorico created in that band.
    const auto escreve = [](BandaRelatorio& b, const char* nome, const QString& v) { b.elemento(QString::fromLatin1(nome))->texto = v; };
    escreve(cab, "txtEmpresa", texto("CODIGO_EMPRESA") + QStringLiteral(" - ") + texto("RAZAO_SOCIAL_EMPRESA"));
    escreve(cab, "txtFornecedor", texto("CODIGO_FORNECEDOR") + QStringLiteral(" - ") + texto("RAZAO_SOCIAL_FORNECEDOR"));
    escreve(cab, "txtTitulo", texto("NUMERO_TITULO"));
    // An empty due date prints as a blank.
    escreve(cab, "txtVencimento", t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()
                                      ? QString()
                                      : t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    const QString& f = historico_pagar::kFormatoValor;
    escreve(cab, "txtValor", rtl::FormatFloat(f, t.FieldByName(QStringLiteral("VALOR")).AsDecimal()));
    BandaRelatorio& sum = *r.banda(QStringLiteral("ppSummaryBand1"));
    // Returns the caption and the amount of one summary line together, so they can be moved or
    // hidden as a pair.
    const auto linha = [&sum](const char* nome) { return std::pair{sum.elemento(QStringLiteral("lb") + QString::fromLatin1(nome)), sum.elemento(QStringLiteral("vl") + QString::fromLatin1(nome))}; };
    const auto [lbOriginal, vlOriginal] = linha("Original");
    const auto [lbAtualizado, vlAtualizado] = linha("Atualizado");
    const auto [lbNacional, vlNacional] = linha("LiquidadoNacional");
    const auto [lbEstrangeiro, vlEstrangeiro] = linha("LiquidadoEstrangeiro");
    const auto [lbAberto, vlAberto] = linha("EmAberto");
    vlOriginal->texto = rtl::FormatFloat(f, t.FieldByName(QStringLiteral("VALOR")).AsDecimal());
    // Looked up with FindField because the title's query may lack this column; the line then
    // prints zero.
    platform::db::Field* atualizado = t.FindField(QStringLiteral("VALOR_ATUALIZADO"));
    vlAtualizado->texto = rtl::FormatFloat(f, atualizado ? atualizado->AsDecimal() : rtl::Decimal(0));
    // The settled and open amounts are copied as displayed text, not calculated again, so the
    // paper agrees with the screen down to the formatting.
    vlNacional->texto = DBText_LiquidadoN->text();
    vlEstrangeiro->texto = DBText_Liquidado1E->text();
    vlAberto->texto = lbValorEmAberto->text();
    // The lines as designed, then fitted to what the screen shows.
    for (auto* e : {lbNacional, vlNacional, lbEstrangeiro, vlEstrangeiro}) e->visivel = true;
    // The positions are restored on each print, as the visibility is just before. The report
    // object is kept between prints, and an earlier one may have moved or hidden these lines.
    lbNacional->top = vlNacional->top = mm(17.73);
    lbEstrangeiro->top = vlEstrangeiro->top = mm(21.96);
    lbAberto->top = vlAberto->top = mm(26.19);
    // Each line under the screen's caption of its currency.
    lbNacional->texto = LbNacional->Caption();
    lbEstrangeiro->texto = LbEstrangeira1->Caption();
    // isHidden tells whether the widget itself was hidden. isVisible would also be false when only
    // a parent is not showing, for instance with another tab in front, and would drop lines that
    // belong in the print.
    const bool estrangeiroNaTela = !pMoedaEstrangeira->isHidden() && !DBText_Liquidado1E->isHidden();
    const bool nacionalNaTela = !pMoedaNacional->isHidden() && !DBText_LiquidadoN->isHidden();
    // Without the foreign line, the open amount moves up from 26.19 to 21.96 mm so no gap remains.
    // This case is tested first, so if neither currency is on screen the national line stays.
    if (!estrangeiroNaTela) {
        lbEstrangeiro->visivel = vlEstrangeiro->visivel = false;
        lbAberto->top = vlAberto->top = mm(21.96);
    } else if (!nacionalNaTela) {
        // Only the foreign currency remains: it takes the national line's place at 17.73 mm and
        // the open amount follows at 21.96.
        lbNacional->visivel = vlNacional->visivel = false;
        lbEstrangeiro->top = vlEstrangeiro->top = mm(17.73);
        lbAberto->top = vlAberto->top = mm(21.96);
    }
    // The QPointer becomes null if the preview is destroyed on its own, so the exit handler does
    // not free it twice. That handler also runs when Execute throws.
    QPointer<velmo::TF_Preview> preview(Form::Create<velmo::TF_Preview>(this));
    rtl::ScopeExit libera{[&preview] {
        if (preview) preview->Free();
    }};
    preview->Execute(r);
}

// ---- the occurrences -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::montaOcorrencias() {
    // Builds the occurrences tab. The rules for adding and deleting hang on the data set's events
    // and not on the buttons, so they hold both for the dialogue and for a direct Delete on the
    // query.
    Q_HistoricoOcorrencia = velmo::CriaConsulta(this, "Q_HistoricoOcorrencia", Q_HistoricoOcorrencia_SQL);
    // Attaches the insert, modify and delete statements, so a changed row is written by them when
    // updates are applied.
    velmo::LigaAtualizacao(*Q_HistoricoOcorrencia, Upd_HistoricoOcorrencia, Upd_HistoricoOcorrencia_Insert_SQL,
                           Upd_HistoricoOcorrencia_Modify_SQL, Upd_HistoricoOcorrencia_Delete_SQL);
    Q_HistoricoOcorrencia->AfterInsert = [this](DataSet& d) { Q_HistoricoOcorrenciaAfterInsert(d); };
    Q_HistoricoOcorrencia->BeforePost = [this](DataSet& d) { Q_HistoricoOcorrenciaBeforePost(d); };
    Q_HistoricoOcorrencia->BeforeDelete = [this](DataSet& d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
    DS_HistoricoOcorrencia = new DataSource(this, QStringLiteral("DS_HistoricoOcorrencia"), Q_HistoricoOcorrencia);
    auto* v = new QVBoxLayout(TabSheet5);
    auto* h = new QHBoxLayout;
    b_AdicionaOcorrencia = new SpeedButton(TabSheet5, QStringLiteral("b_AdicionaOcorrencia"), QStringLiteral("Adiciona"));
    b_ExcluiOcorrencia = new SpeedButton(TabSheet5, QStringLiteral("b_ExcluiOcorrencia"), QStringLiteral("Exclui"));
    h->addWidget(b_AdicionaOcorrencia);
    h->addWidget(b_ExcluiOcorrencia);
    h->addStretch(1);
    v->addLayout(h);
    DBGrid4 = new DBGrid(TabSheet5, QStringLiteral("DBGrid4"), DS_HistoricoOcorrencia);
    DBGrid4->ReadOnly = true;
    // DBGrid4CellClick recognises its column by position, so reordering this list changes which
    // column opens the full observation.
    AddColumns(DBGrid4, {{.Caption = "Id", .FieldName = "ID_HISTORICO_OCORRENCIA", .Width = 60},
                         {.Caption = "Data", .FieldName = "DATA", .Width = 80},
                         {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 90},
                         {.Caption = "Ocorrência", .FieldName = "ID_OCORRENCIA_PAGAR", .Width = 70},
                         {.Caption = "Descrição", .FieldName = "DESCRICAO_OCORRENCIA", .Width = 200},
                         {.Caption = "Complemento", .FieldName = "COMPLEMENTO", .Width = 140},
                         {.Caption = "Observação", .FieldName = "OBSERVACAO_MOSTRAR", .Width = 300}});
    // A second pointer to the same grid, not another widget.
    DBGrid_Ocorrencia = DBGrid4;
    v->addWidget(DBGrid4, 1);
    PopupMenu_Ocorrencia = new PopupMenu(DBGrid4, QStringLiteral("PopupMenu_Ocorrencia"));
    Adiciona_Ocorrencia = PopupMenu_Ocorrencia->AddItem(QStringLiteral("Adiciona_Ocorrencia"), QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), false);
    Exclui_Ocorrencia =
        PopupMenu_Ocorrencia->AddItem(QStringLiteral("Exclui_Ocorrencia"), QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    AttachPopupMenu(DBGrid4, PopupMenu_Ocorrencia);
    // Calls the button's Click only while it is enabled, so disabling the button also blocks the
    // menu item and the Insert key.
    Adiciona_Ocorrencia->OnClick = [this](QObject*) {
        if (b_AdicionaOcorrencia->isEnabled()) b_AdicionaOcorrencia->Click();
    };
    // Ctrl+Delete and the menu item follow the state of the delete button in the same way.
    Exclui_Ocorrencia->OnClick = [this](QObject*) {
        if (b_ExcluiOcorrencia->isEnabled()) b_ExcluiOcorrencia->Click();
    };
    b_AdicionaOcorrencia->OnClick = [this](QObject* s) { b_AdicionaOcorrenciaClick(s); };
    b_ExcluiOcorrencia->OnClick = [this](QObject* s) { b_ExcluiOcorrenciaClick(s); };
    DBGrid4->OnCellClick = [this](Grid&, const GridCell& c) { DBGrid4CellClick(c); };
}

// Stores the title, lets the dialogue add the occurrence, then reads title and history again. The
// order matters: an occurrence carries the title's key, and what the dialogue stores can alter the
// title in the database.
void TF_Titulo_Pagar_Detalhe::b_AdicionaOcorrenciaClick(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // Takes the key from the title on each call, so it can be used both right after a new title is
    // stored and after a reload. The query is closed first so that Open reads it with the new
    // parameter.
    const auto reabreHistorico = [this, &t] {
        Q_HistoricoOcorrencia->Close();
        Q_HistoricoOcorrencia->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        Q_HistoricoOcorrencia->Open();
    };
    // 1, 2. The occurrence needs the title stored.
    if (t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && t.State() == DataSetState::Edit) GravaTituloAberto();
    // A new title is stored whatever its DATA_BAIXA, and the history is reopened because until now
    // it was not bound to this title's stored key. The dialogue then inserts into a history that
    // belongs to the title.
    if (t.State() == DataSetState::Insert) {
        GravaTituloAberto();
        reabreHistorico();
    }
    // 3.
    auto* tela = historico_pagar::dialogo();
    // Returning here, before the exit handler exists, avoids a reload when no occurrence could
    // have been added.
    if (!tela) {
        ScreenRegistry::NotAvailable();
        return;
    }
    // Runs however the dialogue ends, also when it throws, so the screen does not keep stale title
    // data. It holds reabreHistorico by reference, which works because that lambda is declared
    // earlier and is destroyed later.
    rtl::ScopeExit depois{[this, &t, &reabreHistorico] {
        // 4. The database may have changed the title.
        RecarregaTitulo();
        // The title goes back to edit state so the user can carry on changing it after the reload.
        if (!historico_pagar::editando(t)) t.Edit();
        reabreHistorico();
    }};
    tela->NovoRegistro(Q_HistoricoOcorrencia);
}

// Deletes the current occurrence in this order: rights, storing the title's pending changes,
// origin of the row, deletion, reload. Refusals leave through Abort, so the reload at the end
// happens only after the deletion path has finished. The rules on the row itself are in
// Q_HistoricoOcorrenciaBeforeDelete.
void TF_Titulo_Pagar_Detalhe::b_ExcluiOcorrenciaClick(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    platform::db::Query& h = *Q_HistoricoOcorrencia;
    if (!h.Active() || h.IsEmpty()) return;
    // Remembered before the title is stored, since storing may move the history to another row.
    const QVariant linha = h.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).Value();
    // 1.
    const QString usuario = velmo::RetornaUsuario().trimmed();
    platform::db::Sql direitos(Q_PermissaoExcluirOcorrencia_SQL, {{QStringLiteral("usuario"), usuario},
                                                                  {QStringLiteral("id_ocorrencia_pagar"), h.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    // d refers to the query held by direitos, so direitos has to live as long as the fields are
    // read.
    platform::db::Query& d = direitos.Open();
    // Finding no row is treated like having no right. This is the general right to delete; the
    // next test concerns this particular kind of occurrence, and both must pass.
    if (d.IsEmpty() || d.FieldByName(QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    if (d.FieldByName(QStringLiteral("PERMISSAO_USUARIO")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + usuario +
                       QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // 2.
    if (t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && t.State() == DataSetState::Edit) {
        GravaTituloAberto();
        // Returns to the row the user chose. Otherwise the checks and the deletion below could act
        // on whichever row is current after the store.
        if (h.Active() && !h.IsEmpty()) h.Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), linha);
    }
    // 3.
    const qint64 logistica = h.FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).AsInteger();
    // A positive id means the row belongs to a logistics occurrence and is refused here, so the
    // two records do not part ways.
    if (logistica > 0) {
        MessageDlg(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") + QString::number(logistica) +
                       QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
                   MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    // 4.
    if (lista_->utiliza_devolucao == 1) {
        // Written with the return's own transaction, as the title's other lists are: a deletion
        // left only in memory would be lost when the history is read again.
        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&h] {
            h.Delete();
            h.ApplyUpdates();
        });
        // Reached only when the deletion went through; an exception from the block above skips it.
        // Only then are the pending changes in memory marked as done.
        h.CommitUpdates();
    } else {
        auto* tela = historico_pagar::dialogo();
        if (!tela) {
            ScreenRegistry::NotAvailable();
            return;
        }
        // The dialogue receives the same query, already on the chosen row, and the query's
        // BeforeDelete rules remain attached to it.
        tela->ExcluiRegistro(Q_HistoricoOcorrencia);
    }
    // 5.
    RecarregaTitulo();
    // The deletion may have changed the title, so it is read again, and then put back into edit
    // state for the user to continue.
    if (!historico_pagar::editando(t)) t.Edit();
}

// Fills what the user does not enter. The key is drawn at insertion, not when the row is stored,
// so it is known to the checks and the dialogue from the start.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(DataSet& d) {
    const QDateTime agora = velmo::RetornaDataServidor();
    d.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_historico_ocorrencia")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    d.FieldByName(QStringLiteral("USUARIO")).SetAsString(velmo::RetornaUsuario());
    // Both dates derive from one reading of the server's clock, so they cannot fall on different
    // days around midnight. At 14:35, DATA receives the day at 00:00 and DATA_CRIACAO keeps 14:35.
    d.FieldByName(QStringLiteral("DATA")).SetValue(QDateTime(agora.date(), QTime(0, 0)));
    d.FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(agora);
}

// Last check before an occurrence is stored. Each refusal shows its message, puts the focus back
// in the dialogue if there is one, and aborts, which keeps the row from being posted.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(DataSet& d) {
    // 1.
    platform::db::Sql tipo(Q_OcorrenciaPagar_SQL, {{QStringLiteral("id_ocorrencia_pagar"), d.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    platform::db::Query& o = tipo.Open();
    // A kind that the query does not find passes this test; only a kind that is found without
    // permission is refused.
    if (!o.IsEmpty() && o.FieldByName(QStringLiteral("PERMISSAO_USUARIO")).AsInteger() == 0) {
        MessageDlg(TextoSemPermissaoOcorrencia(o.FieldByName(QStringLiteral("DESCRICAO")).AsString()), MsgDlgType::mtError, mbOK);
        historico_pagar::focaOcorrencia();
        rtl::Abort();
    }
    // 2. Every kind needs one, also those that do not ask for it.
    if (d.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), MsgDlgType::mtWarning, mbOK);
        historico_pagar::focaOcorrencia();
        rtl::Abort();
    }
}

// Guards a deletion whichever way it was started. Leaving normally allows it, and Abort stops it
// before the row is removed.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(DataSet& d) {
    // 1. Made by the fixed-day due-date rule of an advance's note.
    if (!d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() && d.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") &&
        d.FieldByName(QStringLiteral("OBSERVACAO")).AsString().startsWith(QLatin1String("(CVF)"))) {
        // Refused only when all three signs are present: a linked note, origin "A" and an
        // observation starting with "(CVF)". An occurrence typed by hand that has just one of them
        // is not caught.
        MessageDlg(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
                                  "Por favor verifique."),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // 2. Title-updating occurrences leave last-in, first-out.
    platform::db::Sql tipo(Q_OcorrenciaPagar_SQL, {{QStringLiteral("id_ocorrencia_pagar"), d.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    platform::db::Query& o = tipo.Open();
    // Kinds that do not update the title may be deleted in any order, so the method ends here for
    // them and for an unknown kind.
    if (o.IsEmpty() || o.FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger() != 1) return;
    const QVariant ultima = platform::db::Sql(Q_UltimaOcorrenciaAtualiza_SQL)
                                .Bind("sequencial_titulo_pagar", d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value())
                                .Value();
    // With title-updating occurrences 10, 12 and 15 on a title, where 15 is the last, deleting 12
    // is refused until 15 is gone. When the query finds none, there is no order to keep and the
    // deletion goes on.
    if (ultima.isNull() || ultima.toLongLong() == d.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsInteger()) return;
    MessageDlg(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
                              "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."),
               MsgDlgType::mtError, mbOK);
    rtl::Abort();
}

// Opens a window with the full observation of the clicked row. Only one column reacts, identified
// by its position in the grid built by montaOcorrencias.
void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(const GridCell& celula) {
    platform::db::Query& h = *Q_HistoricoOcorrencia;
    if (celula.Column != 4 || !h.Active() || h.IsEmpty()) return;
    // The grid's own text is enough to know there is nothing to show, which saves the query and
    // the window.
    if (h.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString().isEmpty()) return;
    // The whole observation, not the grid's first 250 characters.
    const QString observacao = platform::db::Sql(Q_ObservacaoOcorrencia_SQL)
                                   .Bind("id_historico_ocorrencia", h.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).Value())
                                   .Text();
    // The window is created by class name through the registry and may come back null, in which
    // case the user is told and nothing else happens.
    QPointer<Form> janela(ScreenRegistry::Create(QStringLiteral("TF_Titulo_Pagar_Ocorrencia"), this));
    if (!janela) {
        ScreenRegistry::NotAvailable();
        return;
    }
    // Frees the window on leaving, also if ShowModal throws; the QPointer prevents a second
    // release if it has already been destroyed.
    rtl::ScopeExit libera{[&janela] {
        if (janela) janela->Free();
    }};
    // The grid's shortened text is the fallback when the full reading comes back empty. If the
    // registry returns a form of another class, the cast fails and the window opens without this
    // text.
    if (auto* v = qobject_cast<TF_Titulo_Pagar_Ocorrencia*>(janela.data())) v->mObservacao->SetText(observacao.isEmpty() ? h.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString() : observacao);
    janela->ShowModal();
    if (h.State() == DataSetState::Browse) h.Edit();
}

}  // namespace payables
