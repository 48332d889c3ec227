#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Inconsistencias.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_Marcadores.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_SQL.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;

platform::ui::GlobalForm<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The parameter each field item compares, by its index.
constexpr const char* kParametroDoCampo[] = {
    "NUMERO_TITULO", "CHAVE",      "CODIGO_ESPECIE",     "NUMERO_TITULO_BANCO",           "FAVORECIDO",
    "NOME_FANTAZIA", "NOTA_SAIDA", "DATA_EMISSAO",       "DATA_VENCIMENTO",               "DATA_VENCIMENTO_ORIGINAL",
    "DATA_BAIXA",    "VALOR",      "AGENTE",             "EMPENHO",                       "BORDERO",
    "CODIGO_CLIENTE", "NUMERO_INVOICE", "NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
    "GERADO",        nullptr};

const QStringList kItensCampo = {
    QStringLiteral("Numero Titulo"), QStringLiteral("Chave"), QStringLiteral("Codigo Especie"),
    QStringLiteral("Numero Titulo Banco"), QStringLiteral("Favorecido"), QStringLiteral("Nome Fantasia Cliente"),
    QStringLiteral("Nota Saida"), QStringLiteral("Data Emissao"), QStringLiteral("Data Vencimento"),
    QStringLiteral("Vencimento Original"), QStringLiteral("Data Baixa"), QStringLiteral("Valor"), QStringLiteral("Agente"),
    QStringLiteral("Conta Contabil - Empenho"), QStringLiteral("Borderô"), QStringLiteral("Código Cliente"),
    QStringLiteral("Invoice"), QStringLiteral("No. Ordem Venda"), QStringLiteral("No. Referência Frigorífico"),
    QStringLiteral("No. Referência Cliente"), QStringLiteral("Boleto Gerado"), QStringLiteral("Data Vencimento (Período)")};

const QStringList kOperadoresNumero = {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                       QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};

bool campoNumerico(int campo) {
    using T = TF_Titulo_Receber_Novo;
    return campo == T::cChave || (campo >= T::cNotaSaida && campo <= T::cValor) || campo == T::cBordero || campo == T::cOrdemVenda;
}

// Settled: a settlement date later than 01/01/1500.
bool liquidado(const QVariant& baixa) { return baixa.isValid() && !baixa.isNull() && baixa.toDateTime().date() > QDate(1500, 1, 1); }

const QStringList kDinheiro = {QStringLiteral("VALOR"), QStringLiteral("VALOR_CONVERTIDO"), QStringLiteral("VALOR_CANCELADO"),
                               QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("VALOR_LUCRO_PERDA"), QStringLiteral("ABATIMENTO"),
                               QStringLiteral("DESCONTO"), QStringLiteral("MULTA"), QStringLiteral("VALOR_ATUALIZADO"),
                               QStringLiteral("VALOR_ABERTO"), QStringLiteral("VALOR_RECEBIDO_GRID"), QStringLiteral("VALOR_TOTAL_CONVERTIDO"),
                               QStringLiteral("VALOR_ATUALIZADO_DOLAR"), QStringLiteral("VALOR_ABERTO_DOLAR")};
const QStringList kCotacoes = {QStringLiteral("MORA_DIARIA"), QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("VALOR_CAMBIO"),
                               QStringLiteral("COTACAO_HOJE")};
// The grid's own format of its money columns: a negative amount shows the currency sign.
const QString kFormatoGrade = QStringLiteral(",0.00;-R$ ,0.00");

}  // namespace

std::function<void(TF_Titulo_Receber_Novo&)>& GeraBoletosDaLista() {
    static std::function<void(TF_Titulo_Receber_Novo&)> gera;
    return gera;
}

QString TextoExportacaoTitulos(DataSet& d) {
    static const char* const kColunas[] = {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO",
                                           "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_EMISSAO", "DATA_VENCIMENTO",
                                           "DATA_VENCIMENTO_ORIGINAL", "VALOR", "DATA_BAIXA", "VALOR_RECEBIDO", "CODIGO_TIPO_BAIXA",
                                           "DESCRICAO_ESPECIE_COBRANCA"};
    constexpr int kValor = 10, kRecebido = 12, kTipoBaixa = 13;
    QString t = texto("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                      "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r\n");
    std::vector<platform::db::Field*> campos;
    for (const char* c : kColunas) campos.push_back(&d.FieldByName(QString::fromLatin1(c)));
    const int n = d.RecordCount();
    for (int r = 0; r < n; ++r) {
        for (int i = 0; i < int(campos.size()); ++i) {
            const QVariant bruto = d.RecordRaw(r, campos[size_t(i)]->Index());
            if (i == kValor || i == kRecebido) {
                // Two decimals with a point, whatever the locale's separator.
                rtl::Decimal v;
                if (!bruto.isNull() && bruto.isValid() && rtl::Decimal::tryParse(bruto.toString(), v))
                    t += rtl::FormatFloat(QStringLiteral("0.00"), v).replace(u',', u'.');
            } else {
                // A comma, quote or line break inside a text would shift the columns: such a text is quoted.
                QString v = campos[size_t(i)]->TextOf(bruto);
                if (v.contains(u',') || v.contains(u'"') || v.contains(u'\r') || v.contains(u'\n'))
                    v = u'"' + v.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
                t += v;
            }
            t += i == kTipoBaixa ? QStringLiteral(", ") : i + 1 < int(campos.size()) ? QStringLiteral(",") : QStringLiteral("\r\n");
        }
    }
    return t;
}

QStringList OperadoresDoCampo(int campo) {
    if (campo == TF_Titulo_Receber_Novo::cPeriodo) return {QStringLiteral("Entre")};
    if (campoNumerico(campo)) return kOperadoresNumero;
    return QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + kOperadoresNumero;
}

QString AplicaOrdenacao(const QString& sql, const QString& ordenacao) {
    static const QString marca = QStringLiteral("/*ORDENACAO*/");
    QString t = sql;
    if (!t.contains(marca)) {
        const qsizetype at = t.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive);
        QString depois;
        if (at >= 0) {
            const QString corte = t.mid(at);
            // A closing parenthesis the ORDER BY did not open ends an inner query: it stays.
            int nivel = 0;
            for (qsizetype i = 0; i < corte.size(); ++i) {
                if (corte[i] == u'(') ++nivel;
                else if (corte[i] == u')' && --nivel < 0) {
                    depois = corte.mid(i).trimmed();
                    break;
                }
            }
            t.truncate(at);
        }
        while (t.endsWith(u'\n') || t.endsWith(u' ')) t.chop(1);
        t += QStringLiteral("\n") + marca;
        if (!depois.isEmpty()) t += QStringLiteral("\n") + depois;
    }
    if (!ordenacao.isEmpty()) t.replace(marca, QStringLiteral(" ORDER BY ") + ordenacao + QStringLiteral("  "));
    return t;
}

QString OrdemDaLista(const QString& daGrade) {
    static const QString chave = QStringLiteral("CHAVE ASC");
    // With no sorted column the clerk reads the titles by due date; rows that tie on the sorted
    // columns keep the order of their keys, so a reopened list shows them where they were.
    if (daGrade.isEmpty()) return QStringLiteral("DATA_VENCIMENTO ASC,") + chave;
    for (const QString& parte : daGrade.split(u','))
        if (parte.trimmed().section(u' ', 0, 0).compare(QStringLiteral("CHAVE"), Qt::CaseInsensitive) == 0) return daGrade;
    return daGrade + u',' + chave;
}

QString OrdenacaoDaGrade(const platform::ui::Grid& grid) {
    QStringList partes;
    for (const GridSortKey& k : grid.Sorting()) {
        const GridColumn& c = const_cast<platform::ui::Grid&>(grid).Columns()[size_t(k.Column)];
        partes << c.FieldName + (k.Order == Qt::DescendingOrder ? QStringLiteral(" DESC ") : QStringLiteral(" ASC"));
    }
    return partes.join(u',');
}

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo"));
    setWindowTitle(QStringLiteral("Títulos a Receber"));
    resize(1280, 720);
    setWindowState(Qt::WindowMaximized);
    F_Titulo_Receber_Novo = this;
    Q_Empresa = velmo::CriaConsulta(this, "Q_Empresa", Q_Empresa_SQL);
    Q_Titulo_Receber = velmo::CriaConsulta(this, "Q_Titulo_Receber", Q_Titulo_Receber_SQL);
    velmo::LigaAtualizacao(*Q_Titulo_Receber, Upd_Titulo_Receber, Upd_Titulo_Receber_Insert_SQL, Upd_Titulo_Receber_Modify_SQL,
                           Upd_Titulo_Receber_Delete_SQL);
    Q_Titulo_Receber->AfterInsert = [this](DataSet& d) { Q_Titulo_ReceberAfterInsert(d); };
    Q_Titulo_Receber->AfterOpen = [this](DataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
    // A tick changed by hand is a selection too: the save rules leave it alone.
    Q_Titulo_Receber->BeforeEdit = [this](DataSet& d) { marcaAntes_ = d.FieldByName(QStringLiteral("CHECK")).AsString(); };
    Q_Titulo_Receber->BeforePost = [this](DataSet& d) {
        if (d.State() == platform::db::DataSetState::Edit && d.FieldByName(QStringLiteral("CHECK")).AsString() != marcaAntes_)
            vSelecao = true;
        Q_Titulo_ReceberBeforePost(d);
    };
    Q_Titulo_Receber->AfterPost = [this](DataSet& d) { Q_Titulo_ReceberAfterPost(d); };
    Q_Titulo_Receber->AfterEdit = [this](DataSet& d) { Q_Titulo_ReceberAfterEdit(d); };
    MainTable = Q_Titulo_Receber;
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Titulo_Receber = new DataSource(this, QStringLiteral("DS_Titulo_Receber"), Q_Titulo_Receber);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);

    // The filter bar.
    Panel_Filtro = new Panel(Panel_Client, QStringLiteral("Panel_Filtro"));
    auto* f = new QHBoxLayout(Panel_Filtro);
    f->setContentsMargins(4, 2, 4, 2);
    auto* estados = new QVBoxLayout();
    cbAbertos = new CheckBox(Panel_Filtro, QStringLiteral("cbAbertos"), QStringLiteral("Abertos"));
    cbLiquidados = new CheckBox(Panel_Filtro, QStringLiteral("cbLiquidados"), QStringLiteral("Liquidados"));
    cbVencidos = new CheckBox(Panel_Filtro, QStringLiteral("cbVencidos"), QStringLiteral("Vencidos"));
    for (CheckBox* c : {cbAbertos, cbLiquidados, cbVencidos}) {
        estados->addWidget(c);
        c->OnClick = [this, c](QObject*) { EstadoClick(c); };
    }
    cbAbertos->SetChecked(true);
    f->addLayout(estados);
    auto* campos = new QGridLayout();
    auto* lEmpresa = new Label(Panel_Filtro, QStringLiteral("Label_Empresa"), QStringLiteral("Em&presa"));
    lcEmpresa = new DBLookupComboBox(Panel_Filtro, QStringLiteral("lcEmpresa"));
    lcEmpresa->ListSource = DS_Empresa;
    lcEmpresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    lcEmpresa->ListField = QStringLiteral("DESCRICAO");
    lcEmpresa->setMinimumWidth(lcEmpresa->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 30);
    lEmpresa->setBuddy(lcEmpresa);
    lcEmpresa->OnChange = [this](QObject* s) { lcEmpresaChange(s); };
    auto* lCampo = new Label(Panel_Filtro, QStringLiteral("Label_Campo"), QStringLiteral("&Campo"));
    cbCampo = new ComboBox(Panel_Filtro, QStringLiteral("cbCampo"));
    cbCampo->SetItems(kItensCampo);
    cbCampo->SetItemIndex(cNumeroTitulo);
    lCampo->setBuddy(cbCampo);
    cbCampo->OnChange = [this](QObject* s) { cbCampoChange(s); };
    auto* lOperador = new Label(Panel_Filtro, QStringLiteral("Label_Operador"), QStringLiteral("&Operador"));
    cbOperador = new ComboBox(Panel_Filtro, QStringLiteral("cbOperador"));
    cbOperador->SetItems(OperadoresDoCampo(cNumeroTitulo));
    cbOperador->SetItemIndex(0);
    lOperador->setBuddy(cbOperador);
    auto* lConteudo = new Label(Panel_Filtro, QStringLiteral("Label_Conteudo"), QStringLiteral("Con&teúdo"));
    edConteudo = new Edit(Panel_Filtro, QStringLiteral("edConteudo"));
    edConteudo->setMinimumWidth(edConteudo->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 18);
    lConteudo->setBuddy(edConteudo);
    edConteudo->OnExit = [this](QObject* s) { edConteudoExit(s); };
    Panel_Periodo = new Panel(Panel_Filtro, QStringLiteral("Panel_Periodo"));
    auto* per = new QHBoxLayout(Panel_Periodo);
    per->setContentsMargins(0, 0, 0, 0);
    deDataInicial = new DateEdit(Panel_Periodo, QStringLiteral("deDataInicial"));
    deDataFinal = new DateEdit(Panel_Periodo, QStringLiteral("deDataFinal"));
    per->addWidget(deDataInicial);
    per->addWidget(new Label(Panel_Periodo, QStringLiteral("Label_Ate"), QStringLiteral("até")));
    per->addWidget(deDataFinal);
    Panel_Periodo->setVisible(false);
    campos->addWidget(lEmpresa, 0, 0);
    campos->addWidget(lcEmpresa, 1, 0);
    campos->addWidget(lCampo, 0, 1);
    campos->addWidget(cbCampo, 1, 1);
    campos->addWidget(lOperador, 0, 2);
    campos->addWidget(cbOperador, 1, 2);
    campos->addWidget(lConteudo, 0, 3);
    campos->addWidget(edConteudo, 1, 3);
    campos->addWidget(Panel_Periodo, 1, 3);
    f->addLayout(campos);
    rgCaixa = new RadioGroup(Panel_Filtro, QStringLiteral("rgCaixa"));
    rgCaixa->SetItems({QStringLiteral("&Maiúsculas"), QStringLiteral("Minúsc&ulas"), QStringLiteral("I&dêntico")});
    rgCaixa->SetItemIndex(0);
    f->addWidget(rgCaixa);
    auto* botoes = new QVBoxLayout();
    B_Pesquisa = new Button(Panel_Filtro, QStringLiteral("B_Pesquisa"), QStringLiteral("Pesquisar"));
    B_Pesquisa->setToolTip(QStringLiteral("Pesquisar (F9)"));
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    cbOpcoesFiltragem = new CheckBox(Panel_Filtro, QStringLiteral("cbOpcoesFiltragem"), QStringLiteral("Opções de filtragem"));
    botoes->addWidget(B_Pesquisa);
    botoes->addWidget(cbOpcoesFiltragem);
    f->addLayout(botoes);
    f->addStretch();
    v->addWidget(Panel_Filtro);

    // The grid: four bands, the tick in the slip band.
    view_TituloReceber = new platform::ui::Grid(Panel_Client, QStringLiteral("view_TituloReceber"), DS_Titulo_Receber);
    view_TituloReceber->AddBand({});
    view_TituloReceber->AddBand({.Caption = QStringLiteral("Boleto")});
    view_TituloReceber->AddBand({});
    view_TituloReceber->AddBand({.Caption = QStringLiteral("Ordem Venda")});
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(view_TituloReceber,
               {{.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 55},
                {.Caption = "Chave", .FieldName = "CHAVE", .Width = 60},
                {.Caption = "Esp.", .FieldName = "CODIGO_ESPECIE", .Width = 40},
                {.Caption = "Número", .FieldName = "NUMERO_TITULO", .Width = 90},
                {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 55},
                {.Caption = "Favorecido", .FieldName = "DESCRICAO_TITULO", .Width = 230},
                {.Caption = "Cidade", .FieldName = "CIDADE_CLIENTE", .Width = 100},
                {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                {.Caption = "Moeda", .FieldName = "CIFRA", .Width = 45},
                {.Caption = "Valor", .FieldName = "VALOR", .Width = 90, .Alignment = direita},
                {.Caption = "DATA_BAIXA", .FieldName = "DATA_BAIXA", .Visible = false},
                {.Caption = "TIPO_COBRANCA", .FieldName = "TIPO_COBRANCA", .Visible = false},
                {.Caption = "QTDE_INCONSISTENCIAS", .FieldName = "QTDE_INCONSISTENCIAS", .Visible = false},
                {.Caption = "QTDE_BOLETOS", .FieldName = "QTDE_BOLETOS", .Visible = false},
                {.Caption = "Gerar", .FieldName = "CHECK", .Width = 40, .CheckBox = true, .Band = 1, .Sortable = false},
                {.Caption = "Gerado", .FieldName = "GERADO", .Width = 60, .Band = 1},
                {.Caption = "Espécie Cobrança", .FieldName = "DESCRICAO_ESPECIE_COBRANCA", .Width = 120, .Band = 1},
                {.Caption = "Valor Cancelado", .FieldName = "VALOR_CANCELADO", .Width = 90, .Alignment = direita, .Band = 2},
                {.Caption = "Valor Recebido", .FieldName = "VALOR_RECEBIDO_GRID", .Width = 90, .Alignment = direita, .Band = 2},
                {.Caption = "Valor Atualizado", .FieldName = "VALOR_ATUALIZADO", .Width = 95, .Alignment = direita, .Band = 2},
                {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80, .Band = 2},
                {.Caption = "Tipo Baixa", .FieldName = "CODIGO_TIPO_BAIXA", .Width = 60, .Band = 2},
                {.Caption = "Empenho", .FieldName = "CODIGO_EMPENHO", .Width = 60, .Band = 2},
                {.Caption = "Liquidacao", .FieldName = "DATA_BAIXA", .Width = 80, .Band = 2},
                {.Caption = "Borderô", .FieldName = "SEQUENCIAL_BORDERO", .Width = 60, .Band = 2},
                {.Caption = "No. Ordem Venda", .FieldName = "NUMERO_ORDEM_VENDA", .Width = 100, .Band = 3},
                {.Caption = "No. Referência Frigorífico", .FieldName = "NUMERO_REFERENCIA_FRIGORIFICO", .Width = 150, .Band = 3},
                {.Caption = "No. Referência Cliente", .FieldName = "NUMERO_REFERENCIA_CLIENTE", .Width = 130, .Band = 3}});
    auto& gerado = view_TituloReceber->Columns()[size_t(view_TituloReceber->ColumnIndex(QStringLiteral("GERADO")))];
    gerado.ButtonWidth = 18;
    gerado.ShowsButton = [](const platform::ui::Grid& g, int rec) {
        return g.Value(rec, QStringLiteral("GERADO")).toString() == QStringLiteral("Não") &&
               g.Value(rec, QStringLiteral("QTDE_INCONSISTENCIAS")).toLongLong() > 0;
    };
    gerado.OnButtonClick = [this](platform::ui::Grid& g, int rec) {
        if (AbreInconsistencias) AbreInconsistencias(g.Value(rec, QStringLiteral("CHAVE")).toLongLong());
    };
    view_TituloReceber->SetMultiSelect(true);
    view_TituloReceber->SetNavigatorInfo(true);
    view_TituloReceber->UserSorting = true;
    view_TituloReceber->SortByDisplayText = true;
    view_TituloReceber->OnSortingChanged = [this](platform::ui::Grid& g) { view_TituloReceberSortingChanged(g); };
    view_TituloReceber->OnGetText = [this](const platform::ui::Grid& g, int rec, int col, const QString& text) -> QString {
        const QString& campo = const_cast<platform::ui::Grid&>(g).Columns()[size_t(col)].FieldName;
        if (campo != QStringLiteral("VALOR") && campo != QStringLiteral("VALOR_CANCELADO") &&
            campo != QStringLiteral("VALOR_RECEBIDO_GRID") && campo != QStringLiteral("VALOR_ATUALIZADO"))
            return text;
        platform::db::Field* f = Q_Titulo_Receber->FindField(campo);
        const QVariant bruto = Q_Titulo_Receber->RecordRaw(rec, f ? f->Index() : -1);
        return f ? f->DisplayTextOf(bruto, kFormatoGrade) : text;
    };
    // Black letters for settled titles, red for overdue open ones, blue for the other open ones.
    view_TituloReceber->OnCellStyle = [this](platform::ui::Grid& g, const GridCell& c) -> GridCellStyle {
        GridCellStyle st;
        st.Bold = false;
        if (c.Selected) {
            st.Text = QColor(Qt::white);
            st.Background = QColor(0, 0, 128);
            return st;
        }
        const QVariant baixa = g.Value(c.Record, QStringLiteral("DATA_BAIXA"));
        if (liquidado(baixa)) st.Text = QColor(Qt::black);
        else if (g.Value(c.Record, QStringLiteral("DATA_VENCIMENTO")).toDateTime().date() <
                 Q_Titulo_Receber->ParamByName(QStringLiteral("HOJE")).value().toDate())
            st.Text = QColor(Qt::red);
        else st.Text = QColor(Qt::blue);
        return st;
    };
    view_TituloReceber->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    v->addWidget(view_TituloReceber, 1);
    cxGridBandTV = view_TituloReceber;

    Panel_Selecao = new Panel(Panel_Client, QStringLiteral("Panel_Selecao"));
    auto* sel = new QHBoxLayout(Panel_Selecao);
    sel->setContentsMargins(4, 2, 4, 2);
    B_SelecionarTodos = new Button(Panel_Selecao, QStringLiteral("B_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    B_DesmarcarTodos = new Button(Panel_Selecao, QStringLiteral("B_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    B_InverterSelecao = new Button(Panel_Selecao, QStringLiteral("B_InverterSelecao"), QStringLiteral("Inverter Seleção"));
    B_SelecionarTodos->OnClick = [this](QObject* s) { B_SelecionarTodosClick(s); };
    B_DesmarcarTodos->OnClick = [this](QObject* s) { B_DesmarcarTodosClick(s); };
    B_InverterSelecao->OnClick = [this](QObject* s) { B_InverterSelecaoClick(s); };
    for (Button* b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao}) sel->addWidget(b);
    sel->addStretch();
    v->addWidget(Panel_Selecao);

    b_exportar = ToolBar1->AddButton(QStringLiteral("b_exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar dados"));
    b_exportar->OnClick = [this](QObject* s) { b_exportarClick(s); };
    Exportar1 = PopupMenu1->AddItem(QStringLiteral("Exportar1"), QStringLiteral("Exportar"));
    Exportar1->OnClick = [this](QObject* s) { b_exportarClick(s); };
    b_Boleto = ToolBar1->AddButton(QStringLiteral("b_Boleto"), QStringLiteral("&Boleto"));
    b_Boleto->OnClick = [this](QObject* s) { b_BoletoClick(s); };
    AbreInconsistencias = [this](qint64 titulo) {
        auto* f = Form::Create<TF_Titulo_Receber_Inconsistencias>(this);
        f->SequencialTituloReceber = titulo;
        try {
            f->ShowModal();
        } catch (...) {
            f->Free();
            throw;
        }
        f->Free();
    };
    b_Boleto->setVisible(bool(GeraBoletosDaLista()));

    // F9 anywhere on the screen searches.
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setContext(Qt::WindowShortcut);
    connect(f9, &QShortcut::activated, this, [this] { Dispatch(this, [this] { B_PesquisaClick(B_Pesquisa); }); });

    sql_anterior = Q_Titulo_Receber->SqlText();
    Detalhe = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(ScreenRegistry::Create(velmo::telas::kTituloReceberNovoDetalhe, this));
    if (!Detalhe) Detalhe = Form::Create<TF_Titulo_Receber_Novo_Detalhe>(this, this);
    Q_Titulo_Receber->AfterScroll = [this](DataSet&) {
        if (Detalhe && !marcando_ && !PassandoPelasLinhas) Detalhe->AbreHistoricoLista();
    };
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() = default;

void TF_Titulo_Receber_Novo::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    vSelecao = false;
    fg_OrdenacaoGrid = false;
    OrdenacaoCxGrid.clear();
    id_adiantamento_fornecedor = 0;
    BoletosNovos = 0;
    Q_Empresa->Open();
    lcEmpresa->SetKeyValue(0);
    velmo::LimpaClausulaIn(33);
}

void TF_Titulo_Receber_Novo::FormShow(QObject* sender) {
    vSelecao = false;
    fg_OrdenacaoGrid = true;
    OrdenacaoCxGrid.clear();
    view_TituloReceber->SetSorting({});
    cbCampo->SetItemIndex(cNumeroTitulo);
    cbCampoChange(cbCampo);
    const QDate hoje = velmo::RetornaDataServidor().date();
    deDataInicial->SetDate(hoje);
    deDataFinal->SetDate(hoje);
    cbOpcoesFiltragem->SetChecked(false);
    B_PesquisaClick(B_Pesquisa);
    TF_EntryGrid2::FormShow(sender);
    cbOperador->SetItemIndex(0);
}

void TF_Titulo_Receber_Novo::FormDestroy(QObject* sender) {
    TF_EntryGrid2::FormDestroy(sender);
}

void TF_Titulo_Receber_Novo::cbCampoChange(QObject*) {
    const int campo = cbCampo->ItemIndex();
    edConteudo->setText(QString());
    cbOperador->SetItems(OperadoresDoCampo(campo));
    cbOperador->SetItemIndex(0);
    const bool periodo = campo == cPeriodo;
    if (periodo) {
        const QDate hoje = velmo::RetornaDataServidor().date();
        deDataInicial->SetDate(hoje);
        deDataFinal->SetDate(hoje);
    }
    Panel_Periodo->setVisible(periodo);
    edConteudo->setVisible(!periodo);
}

void TF_Titulo_Receber_Novo::edConteudoExit(QObject*) {
    if (cbCampo->ItemIndex() != cBoletoGerado) return;
    const QString t = edConteudo->text().trimmed().toLower();
    if (t == QStringLiteral("sim")) edConteudo->setText(QStringLiteral("Sim"));
    else if (t == QStringLiteral("não") || t == QStringLiteral("nao")) edConteudo->setText(QStringLiteral("Não"));
}

void TF_Titulo_Receber_Novo::EstadoClick(CheckBox* caixa) {
    if (ajustandoEstados_) return;
    // One box at least stays ticked.
    if (!cbAbertos->Checked() && !cbLiquidados->Checked() && !cbVencidos->Checked()) {
        rtl::FlagUp ajustando{ajustandoEstados_};
        (caixa == cbAbertos ? cbLiquidados : cbAbertos)->SetChecked(true);
    }
}

void TF_Titulo_Receber_Novo::lcEmpresaChange(QObject*) {
    if (!Q_Titulo_Receber->Active()) return;
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName(QStringLiteral("EMPRESA")).setValue(lcEmpresa->KeyValue().toLongLong());
    MontaConsulta();
    velmo::CursorAmpulheta ampulheta;
    Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(QObject*) {
    if (!edConteudo->text().isEmpty()) edConteudoExit(edConteudo);
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->SetSql(sql_anterior);
    auto& q = *Q_Titulo_Receber;
    q.ParamByName(QStringLiteral("EMPRESA")).setValue(lcEmpresa->KeyValue().isNull() ? 0 : lcEmpresa->KeyValue().toLongLong());
    q.ParamByName(QStringLiteral("CHAVE")).setValue(0);
    const auto sn = [](CheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q.ParamByName(QStringLiteral("ABERTO")).setAsString(sn(cbAbertos));
    q.ParamByName(QStringLiteral("LIQUIDADO")).setAsString(sn(cbLiquidados));
    q.ParamByName(QStringLiteral("VENCIDO")).setAsString(sn(cbVencidos));
    view_TituloReceber->SetGridMode(!cbOpcoesFiltragem->Checked());
    MontaConsulta();
    velmo::CursorAmpulheta ampulheta;
    q.Open();
}

void TF_Titulo_Receber_Novo::MontaConsulta() {
    auto& q = *Q_Titulo_Receber;
    // 1. Every block off.
    QStringList blocos = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
                          QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-F"),
                          QStringLiteral("CRITERIO-U")};
    for (int i = 0; i <= cPeriodo; ++i) blocos << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
    // The values go through the text changes by name.
    const QVariant empresa = q.ParamByName(QStringLiteral("EMPRESA")).value();
    const QVariant chave = q.ParamByName(QStringLiteral("CHAVE")).value();
    const QString aberto = q.ParamByName(QStringLiteral("ABERTO")).value().toString();
    const QString liquidado = q.ParamByName(QStringLiteral("LIQUIDADO")).value().toString();
    const QString vencido = q.ParamByName(QStringLiteral("VENCIDO")).value().toString();
    velmo::HabilitaBlocoSQL(q, blocos, false);
    const auto liga = [&q](const QString& bloco) { velmo::HabilitaBlocoSQL(q, {bloco}, true); };
    // The placeholder "==" of a block's lines becomes its operator.
    const auto operador = [&q](const QString& bloco, const QString& op) {
        QStringList linhas = q.SQL();
        for (QString& l : linhas)
            if (l.contains(bloco)) l = velmo::SubstituiTexto(l, QStringLiteral("=="), op);
        q.SetSqlLines(linhas);
    };
    // 2. The server's day and the database user.
    const QDate hoje = velmo::RetornaDataServidor().date();
    const QString usuario = velmo::RetornaUsuario().trimmed();
    // 3. A user whose employee row does not let him see every title sees his own.
    platform::db::Sql funcionario(Q_Funcionario_Titulo_SQL, {{QStringLiteral("USUARIO"), usuario}});
    auto& fq = funcionario.Open();
    if (fq.IsEmpty() || (!fq.Fields(0).IsNull() && fq.Fields(0).AsInteger() == 0)) liga(QStringLiteral("CRITERIO-U"));
    // 4. One company, or every permitted one.
    if (!empresa.isNull() && empresa.toLongLong() != 0) liga(QStringLiteral("CRITERIO-E"));
    // 5. One title whatever the states, or the states' blocks.
    const bool umTitulo = !chave.isNull() && chave.toLongLong() != 0;
    QString campoValor;
    QVariant valor;
    if (umTitulo) {
        liga(QStringLiteral("CRITERIO-01"));
        operador(QStringLiteral("CRITERIO-01"), QStringLiteral("="));
        if (const int i = cbOperador->Items().indexOf(QStringLiteral("=")); i >= 0) cbOperador->SetItemIndex(i);
    } else {
        const QString e = aberto + liquidado + vencido;
        QStringList estados;
        if (e == QStringLiteral("SNN")) estados = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
        else if (e == QStringLiteral("SSN")) estados = {QStringLiteral("CRITERIO-F")};
        else if (e == QStringLiteral("SNS")) estados = {QStringLiteral("CRITERIO-A")};
        else if (e == QStringLiteral("NSN")) estados = {QStringLiteral("CRITERIO-D")};
        else if (e == QStringLiteral("NSS")) estados = {QStringLiteral("CRITERIO-C")};
        else if (e == QStringLiteral("NNS")) estados = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
        for (const QString& b : estados) liga(b);
        // 6. The chosen field, or the period.
        const int campo = cbCampo->ItemIndex();
        const QString bruto = edConteudo->text();
        if (campo == cPeriodo) {
            liga(QStringLiteral("CRITERIO-21"));
        } else if (campo >= 0 && !bruto.isEmpty()) {
            const QString bloco = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
            const QString escolhido = cbOperador->Text();
            const bool like = escolhido == QStringLiteral("Contendo") || escolhido == QStringLiteral("Iniciado") ||
                              escolhido == QStringLiteral("Finalizado");
            QString t = bruto.trimmed();
            if (campo == cChave || campo == cNotaSaida || campo == cValor) {
                valor = rtl::StrToDecimal(t).toString();
            } else if (campo >= cDataEmissao && campo <= cDataBaixa) {
                valor = rtl::StrToDate(t);
            } else if (campo == cBordero || campo == cOrdemVenda) {
                rtl::Decimal d;
                valor = rtl::TryStrToDecimal(t, d) ? d.toString() : QStringLiteral("0");
            } else {
                if (campo != cBoletoGerado) {
                    const int caixa = rgCaixa->ItemIndex();
                    t = (caixa == 0 ? bruto.toUpper() : caixa == 1 ? bruto.toLower() : bruto).trimmed();
                }
                if (escolhido == QStringLiteral("Contendo")) t = u'%' + t + u'%';
                else if (escolhido == QStringLiteral("Iniciado")) t = t + u'%';
                else if (escolhido == QStringLiteral("Finalizado")) t = u'%' + t;
                valor = t;
            }
            liga(bloco);
            operador(bloco, like ? QStringLiteral("LIKE") : escolhido);
            campoValor = QString::fromLatin1(kParametroDoCampo[campo]);
        }
    }
    // 7. The order.
    q.SetSql(AplicaOrdenacao(q.SqlText(), OrdemDaLista(OrdenacaoCxGrid)));
    q.ParamByName(QStringLiteral("HOJE")).setAsDate(hoje);
    q.ParamByName(QStringLiteral("USUARIO")).setAsString(usuario);
    q.ParamByName(QStringLiteral("EMPRESA")).setValue(empresa.isNull() ? QVariant(0) : empresa);
    q.ParamByName(QStringLiteral("CHAVE")).setValue(chave.isNull() ? QVariant(0) : chave);
    q.ParamByName(QStringLiteral("ABERTO")).setAsString(aberto);
    q.ParamByName(QStringLiteral("LIQUIDADO")).setAsString(liquidado);
    q.ParamByName(QStringLiteral("VENCIDO")).setAsString(vencido);
    q.ParamByName(QStringLiteral("DATA_INICIAL")).setAsDate(deDataInicial->Date());
    q.ParamByName(QStringLiteral("DATA_FINAL")).setAsDate(deDataFinal->Date());
    if (!campoValor.isEmpty()) {
        auto& p = q.ParamByName(campoValor);
        if (valor.typeId() == QMetaType::QDate) p.setAsDate(valor.toDate());
        else if (campoValor == QStringLiteral("CHAVE") || campoValor == QStringLiteral("NOTA_SAIDA") ||
                 campoValor == QStringLiteral("VALOR") || campoValor == QStringLiteral("BORDERO") ||
                 campoValor == QStringLiteral("NUMERO_ORDEM_VENDA"))
            p.setAsNumeric(valor.toString());
        else p.setAsString(valor.toString());
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(DataSet& d) {
    for (const QString& n : kDinheiro)
        if (auto* f = d.FindField(n)) f->DisplayFormat = QStringLiteral(",0.00");
    for (const QString& n : kCotacoes)
        if (auto* f = d.FindField(n)) f->DisplayFormat = QStringLiteral(",0.0000");
    // Titles are issued, due and settled on days; a billed note's title carries the billing's hour.
    for (const char* n : {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_BAIXA"})
        if (auto* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    if (Detalhe) Detalhe->AbreHistoricoLista();
}

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(DataSet& d) {
    if (d.State() != platform::db::DataSetState::Insert) return false;
    if (!d.FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed().startsWith(u'D')) return false;
    return velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"), QStringLiteral("NOME"),
                                    QString(), QStringLiteral("p$dias_emissao_titulo_avulso"))
               .toDouble() > 0;
}

void TF_Titulo_Receber_Novo::ReiniciaPesquisa() {
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName(QStringLiteral("CHAVE")).setValue(0);
    lcEmpresa->SetKeyValue(0);
    cbAbertos->SetChecked(true);
    cbLiquidados->SetChecked(false);
    cbVencidos->SetChecked(false);
    cbCampo->SetItemIndex(0);
    cbOperador->SetItemIndex(0);
    edConteudo->setText(QString());
    B_Pesquisa->Click();
}

void TF_Titulo_Receber_Novo::abreComOrdem() {
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->SetSql(sql_anterior);
    MontaConsulta();
    velmo::CursorAmpulheta ampulheta;
    Q_Titulo_Receber->Open();
}

void TF_Titulo_Receber_Novo::view_TituloReceberSortingChanged(platform::ui::Grid& grid) {
    OrdenacaoCxGrid = OrdenacaoDaGrade(grid);
    abreComOrdem();
}

void TF_Titulo_Receber_Novo::B_PrintClick(QObject* sender) {
    // The listing prints in the grid's order.
    if (!OrdenacaoCxGrid.isEmpty()) abreComOrdem();
    (void)sender;
    ImprimeListagem();
}

void TF_Titulo_Receber_Novo::marca(int como) {
    if (!Q_Titulo_Receber->Active()) return;
    const int n = view_TituloReceber->ViewRowCount();
    {
        // The ticks pass over every row: the detail's history follows the row they end on, once,
        // and the bound controls and the grid show that row once, not every row on the way.
        rtl::FlagUp passando{marcando_};
        platform::db::ControlsOff quieto(*Q_Titulo_Receber);
        for (int r = 0; r < n; ++r) {
            bool on = como == 1;
            if (como < 0) on = view_TituloReceber->ViewValue(r, QStringLiteral("CHECK")).toInt() != 1;
            vSelecao = true;
            view_TituloReceber->SetChecked(r, QStringLiteral("CHECK"), on);
        }
    }
    vSelecao = false;
    if (Detalhe) Detalhe->AbreHistoricoLista();
}

void TF_Titulo_Receber_Novo::b_exportarClick(QObject*) {
    platform::ui::FileRequest arquivo;
    if (!DialogService::Instance().SaveDialog(arquivo)) return;
    if (arquivo.fileName.trimmed().isEmpty()) Recusa(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"), MsgDlgType::mtError);
    if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty())
        Recusa(QStringLiteral("Não há dados para serem gerados !"), MsgDlgType::mtInformation);
    // The name as chosen, ".csv" appended when it does not end so; a file of that name is written over.
    const QString nome = arquivo.fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? arquivo.fileName
                                                                                                 : arquivo.fileName + QStringLiteral(".csv");
    const QByteArray bytes = rtl::ToWindows1252(TextoExportacaoTitulos(*Q_Titulo_Receber), '?');
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw rtl::EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(nome, f.errorString()));
    f.close();
    MessageDlg(QStringLiteral("Arquivo gerado !"), MsgDlgType::mtInformation, mbOK);
}

void TF_Titulo_Receber_Novo::b_BoletoClick(QObject*) {
    if (const auto& gera = GeraBoletosDaLista()) gera(*this);
}

void TF_Titulo_Receber_Novo::B_SelecionarTodosClick(QObject*) { marca(1); }
void TF_Titulo_Receber_Novo::B_DesmarcarTodosClick(QObject*) { marca(0); }
void TF_Titulo_Receber_Novo::B_InverterSelecaoClick(QObject*) { marca(-1); }

void TF_Titulo_Receber_Novo::AbreTitulos(const QVariant& empresa, const QVariant& chave, const QString& aberto,
                                         const QString& liquidado, const QString& vencido) {
    auto& q = *Q_Titulo_Receber;
    q.Close();
    q.SetSql(sql_anterior);
    q.ParamByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    q.ParamByName(QStringLiteral("ABERTO")).setAsString(aberto);
    q.ParamByName(QStringLiteral("LIQUIDADO")).setAsString(liquidado);
    q.ParamByName(QStringLiteral("VENCIDO")).setAsString(vencido);
    MontaConsulta();
    q.Open();
}

void TF_Titulo_Receber_Novo::B_AlteraClick(QObject* sender) {
    TF_EntryGrid2::B_AlteraClick(sender);
    if (Q_Titulo_Receber->IsEmpty()) return;
    Detalhe->b_parcela->setEnabled(false);
    Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_NovoClick(QObject* sender) {
    TF_EntryGrid2::B_NovoClick(sender);
    Detalhe->b_parcela->setEnabled(true);
    Detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid2::B_ExcluiClick(sender);
    if (Q_Titulo_Receber->IsEmpty()) return;
    Detalhe->ExcluiRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(DataSet& d) {
    const auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const long long chave = velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_receber"));
    f("SEQUENCIAL_TITULO_RECEBER").SetValue(chave);
    f("CHAVE").SetValue(chave);
    f("CHECK").SetValue(0);
    // The bank's number of a new title shows once the title is read again.
    f("NUMERO_TITULO_BANCO").SetValue(QStringLiteral("."));
    f("PARCELA").SetValue(1);
    // A title a caller adds comes of its billing; one the clerk adds is a manual title, pending approval.
    if (novoPorChamador_) {
        f("ORIGEM").SetValue(QStringLiteral("F"));
    } else {
        const QVariant escolhida = lcEmpresa->KeyValue();
        const QVariant empresa = escolhida.isNull() || escolhida.toLongLong() == 0 ? velmo::RetornaEmpresa() : escolhida;
        f("CODIGO_EMPRESA").SetValue(empresa);
        f("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
        f("ORIGEM").SetValue(QStringLiteral("D"));
        f("MANUAL").SetValue(1);
        f("SITUACAO_APROVACAO").SetValue(QStringLiteral("P"));
        f("DESCRICAO_SITUACAO_APROVACAO").SetValue(QStringLiteral("Pendente"));
    }
    const struct {
        const char* campo;
        const QVariant& valor;
    } valores[] = {{"CODIGO_CLIENTE", novo_.codigo_cliente},           {"CODIGO_EMPRESA", novo_.codigo_empresa},
                   {"CODIGO_EMPRESA_LOCAL", novo_.codigo_empresa},     {"ID_ESPECIE_COBRANCA", novo_.id_especie_cobranca},
                   {"CODIGO_REPRESENTANTE", novo_.codigo_representante}, {"DATA_EMISSAO", novo_.data_emissao},
                   {"VALOR", novo_.valor},                             {"NUMERO_TITULO", novo_.numero_titulo},
                   {"SEQUENCIAL_ESPECIE_TITULO", novo_.sequencial_especie_titulo}, {"CODIGO_ESPECIE", novo_.codigo_especie},
                   {"CODIGO_EMPENHO", novo_.codigo_empenho}};
    for (const auto& x : valores)
        if (!x.valor.isNull()) f(x.campo).SetValue(x.valor);
    padroesDoNovoTitulo(d);
    // A title added while the invoiced-notes screen is open belongs to its current note.
    if (invoicing::F_Nota_Faturada && invoicing::F_Nota_Faturada->Q_Nota_Fiscal->Active()) {
        auto& n = *invoicing::F_Nota_Faturada->Q_Nota_Fiscal;
        f("SEQUENCIAL_NOTA_SAIDA").SetValue(n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        f("SEQUENCIAL_PEDIDO").SetValue(n.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    }
}

void TF_Titulo_Receber_Novo::NovoTitulo(const velmo::telas::NovoTituloReceber& titulo) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    // No title has the key -1: the dataset opens empty, to take the new row.
    AbreTitulos(titulo.codigo_empresa, -1, QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"));
    novo_ = titulo;
    novoPorChamador_ = true;
    rtl::ScopeExit fim([this] { novoPorChamador_ = false; });
    Detalhe->B_Novo->setVisible(false);
    Detalhe->Novo1->setVisible(false);
    Detalhe->AdrockDBRadioGroup1->ReadOnly = true;
    Detalhe->AdrockDBRadioGroup1->setEnabled(false);
    Detalhe->NovoRegistro(Q_Titulo_Receber);
    novo_ = {};
}

void TF_Titulo_Receber_Novo::NovoTituloDigitado(const QVariant& empresa) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    // The list itself is not shown: it opens empty to take the new row.
    AbreTitulos(empresa, -1, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    B_Novo->Click();
}

void TF_Titulo_Receber_Novo::AlteraTitulo(const velmo::telas::AlteraTituloReceber& titulo) {
    AbreTitulos(titulo.empresa, titulo.chave, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    Detalhe->B_Novo->setVisible(false);
    Detalhe->Novo1->setVisible(false);
    if (!Q_Titulo_Receber->IsEmpty()) Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::ConsultaTitulo(const velmo::telas::AlteraTituloReceber& titulo) {
    AbreTitulos(titulo.empresa.toLongLong(), titulo.chave, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    Detalhe->vVisualizacao = true;
    velmo::HabilitaControles(Detalhe, false);
    Detalhe->B_Sair->setEnabled(true);
    Detalhe->Novo1->setVisible(false);
    Detalhe->b_parcela->setVisible(false);
    Detalhe->Grava1->setVisible(false);
    Detalhe->AdrockDBRadioGroup1->ReadOnly = true;
    Detalhe->b_del_instrucao->setEnabled(false);
    B_Altera->Click();
}

void RegistraTituloReceberNovo() {
    ScreenRegistry::Register({velmo::telas::kTituloReceberNovo,
                              [](Form* dono) { return Form::Create<TF_Titulo_Receber_Novo>(dono); }, ModalRule::Modal, {}});
    // The detail belongs to its list, which creates it once as its owner.
    ScreenRegistry::Register({velmo::telas::kTituloReceberNovoDetalhe,
                              [](Form* dono) -> Form* {
                                  auto* lista = dynamic_cast<TF_Titulo_Receber_Novo*>(dono);
                                  return lista ? Form::Create<TF_Titulo_Receber_Novo_Detalhe>(lista, lista) : nullptr;
                              },
                              ModalRule::Modal, {}});
}

}  // namespace receivables
