#include "receivables/U_Recebimento_Titulo.h"

#include <QGridLayout>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/C_EntryGrid2.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Recebimento_Titulo_Banco.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

platform::ui::GlobalForm<TF_Recebimento_Titulo> F_Recebimento_Titulo;

namespace {

Query* consulta(QObject* dono, const char* nome, const char* texto) {
    auto* q = new Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    if (texto) q->SetSql(QString::fromUtf8(texto));
    return q;
}

DBLookupComboBox* lista(QWidget* pai, const char* nome, DataSource* fonte, const char* chave, const char* campo) {
    auto* c = new DBLookupComboBox(pai, QString::fromLatin1(nome));
    c->ListSource = fonte;
    c->KeyField = QString::fromLatin1(chave);
    c->ListField = QString::fromLatin1(campo);
    return c;
}

SpeedButton* botao(QWidget* pai, const char* nome, const char* texto) {
    return new SpeedButton(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
}

const QStringList kValoresPendentes = {QStringLiteral("VALOR"), QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("VALOR_ABERTO"),
                                       QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("VALOR_MULTA"),
                                       QStringLiteral("VALOR_MORA"), QStringLiteral("VALOR_BRUTO"), QStringLiteral("VALOR_LIQUIDO"),
                                       QStringLiteral("ACRESCIMO1"), QStringLiteral("ACRESCIMO2"), QStringLiteral("DESCONTO1"),
                                       QStringLiteral("DESCONTO2"), QStringLiteral("ACRESCIMOS"), QStringLiteral("DESCONTOS"),
                                       QStringLiteral("VALOR_TOTAL"), QStringLiteral("DESCONTO"), QStringLiteral("ABATIMENTO")};

}  // namespace

TF_Recebimento_Titulo::TF_Recebimento_Titulo(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo"));
    setWindowTitle(QStringLiteral("Liquidação de Títulos"));
    F_Recebimento_Titulo = this;

    Q_Empresa = consulta(this, "Q_Empresa", Q_Empresa_Recebimento_SQL);
    Q_Local = consulta(this, "Q_Local", Q_Local_Recebimento_SQL);
    Q_Titulo_Aberto = consulta(this, "Q_Titulo_Aberto", Q_Titulo_Aberto_Devolucao_SQL);
    Q_Tipo_Baixa = consulta(this, "Q_Tipo_Baixa", Q_Tipo_Baixa_Recebimento_SQL);
    Q_Baixa = consulta(this, "Q_Baixa", Q_Baixa_Movimentos_SQL);
    Q_Recebimento_Fatura = consulta(this, "Q_Recebimento_Fatura", Q_Recebimento_Fatura_SQL);
    Q_Recebimento = consulta(this, "Q_Recebimento", Q_Recebimento_SQL);
    Q_Recebimento_Titulo_Cheque = consulta(this, "Q_Recebimento_Titulo_Cheque", Q_Recebimento_Titulo_Cheque_SQL);
    Q_Recebimento_Conversao = consulta(this, "Q_Recebimento_Conversao", Q_Recebimento_Conversao_SQL);
    Q_Soma_Liquido = consulta(this, "Q_Soma_Liquido", Q_Soma_Liquido_SQL);
    Q_Recebimento_Titulo = consulta(this, "Q_Recebimento_Titulo", Q_Recebimento_Titulo_SQL);
    Q_Recebimento_Titulo->CachedUpdates = true;
    Upd_Recebimento_Titulo.ModifySQL = QString::fromUtf8(Upd_Recebimento_Titulo_Modify_SQL);
    Upd_Recebimento_Titulo.DeleteSQL = QString::fromUtf8(Upd_Recebimento_Titulo_Delete_SQL);
    Q_Recebimento_Titulo->UpdateObject = &Upd_Recebimento_Titulo;
    Upd_Recebimento_Titulo.InsertSQL = QString::fromUtf8(Upd_Recebimento_Titulo_Insert_SQL);
    Q_Movimento = consulta(this, "Q_Movimento", Q_Movimento_SQL);
    Q_Movimento->CachedUpdates = true;
    Upd_Movimento.InsertSQL = QString::fromUtf8(Upd_Movimento_Insert_SQL);
    Upd_Movimento.ModifySQL = QString::fromUtf8(Upd_Movimento_Modify_SQL);
    Upd_Movimento.DeleteSQL = QString::fromUtf8(Upd_Movimento_Delete_SQL);
    Q_Movimento->UpdateObject = &Upd_Movimento;
    Q_Cheque_Pre = consulta(this, "Q_Cheque_Pre", Q_Cheque_Pre_SQL);
    Q_Cheque_Pre->CachedUpdates = true;
    UpdateSQL3.InsertSQL = QString::fromUtf8(UpdateSQL3_Insert_SQL);
    UpdateSQL3.ModifySQL = QString::fromUtf8(UpdateSQL3_Modify_SQL);
    UpdateSQL3.DeleteSQL = QString::fromUtf8(UpdateSQL3_Delete_SQL);
    Q_Cheque_Pre->UpdateObject = &UpdateSQL3;
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Local = new DataSource(this, QStringLiteral("DS_Local"), Q_Local);
    DS_Titulo_Aberto = new DataSource(this, QStringLiteral("DS_Titulo_Aberto"), Q_Titulo_Aberto);
    DS_Tipo_Baixa = new DataSource(this, QStringLiteral("DS_Tipo_Baixa"), Q_Tipo_Baixa);
    DS_Baixa = new DataSource(this, QStringLiteral("DS_Baixa"), Q_Baixa);
    DS_Detalhe = new DataSource(this, QStringLiteral("DS_Detalhe"), Q_Recebimento_Fatura);
    DS_Recebimento_Titulo = new DataSource(this, QStringLiteral("DS_Recebimento_Titulo"), Q_Recebimento_Titulo);

    auto* v = new QVBoxLayout(Panel_Client);
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1);
    TabSheet1 = PageControl1->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("Títulos Pendentes"));
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), QStringLiteral("Títulos Liquidados"));

    // Pending tab.
    auto* p = new QVBoxLayout(TabSheet1);
    auto* g = new QGridLayout();
    p->addLayout(g);
    g->addWidget(new Label(TabSheet1, QStringLiteral("Label_Local"), QStringLiteral("&Local")), 0, 0);
    g->addWidget(DBLookupComboBox1 = lista(TabSheet1, "DBLookupComboBox1", DS_Local, "CODIGO_EMPRESA", "RAZAO_SOCIAL"), 0, 1, 1, 3);
    g->addWidget(new Label(TabSheet1, QStringLiteral("Label_Empresa"), QStringLiteral("&Empresa")), 1, 0);
    g->addWidget(DBLookupComboBox3 = lista(TabSheet1, "DBLookupComboBox3", DS_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"), 1, 1, 1, 3);
    g->addWidget(new Label(TabSheet1, QStringLiteral("Label_DataBase"), QStringLiteral("Da&ta Base")), 0, 4);
    g->addWidget(DataBase = new DateEdit(TabSheet1, QStringLiteral("DataBase")), 0, 5);
    g->addWidget(new Label(TabSheet1, QStringLiteral("Label_Criterio"), QStringLiteral("&Critério")), 1, 4);
    g->addWidget(ComboBox1 = new ComboBox(TabSheet1, QStringLiteral("ComboBox1")), 1, 5);
    ComboBox1->SetItems({QStringLiteral("Chave"), QStringLiteral("Número Título"), QStringLiteral("Cliente"), QStringLiteral("Período"),
                         QStringLiteral("Código Barras"), QStringLiteral("Representante")});
    g->addWidget(new Label(TabSheet1, QStringLiteral("Label_Cliente"), QStringLiteral("Cliente")), 2, 0);
    g->addWidget(Edit2 = new Edit(TabSheet1, QStringLiteral("Edit2")), 2, 1);
    g->addWidget(b_cliente = botao(TabSheet1, "b_cliente", "..."), 2, 2);
    g->addWidget(Label2 = new Label(TabSheet1, QStringLiteral("Label2")), 2, 3);
    g->addWidget(new Label(TabSheet1, QStringLiteral("Label_Mes"), QStringLiteral("Mês &Vencimento")), 2, 4);
    g->addWidget(Edit_Mes = new Edit(TabSheet1, QStringLiteral("Edit_Mes")), 2, 5);
    Edit_Mes->setText(QStringLiteral("0"));
    g->addWidget(b_executa = botao(TabSheet1, "b_executa", "Executa"), 2, 6);
    // The customer's name has a room of its own: the lists and fields keep their places when a
    // name shows or changes.
    Label2->setFixedWidth(260);
    DBGrid3 = new Grid(TabSheet1, QStringLiteral("DBGrid3"), DS_Titulo_Aberto);
    DBGrid3->ReadOnly = true;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(DBGrid3, {{.Caption = "Empresa", .FieldName = "CODIGO_EMPRESA", .Width = 55},
                         {.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Width = 65},
                         {.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 50},
                         {.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 90},
                         {.Caption = "Favorecido", .FieldName = "DESCRICAO", .Width = 230},
                         {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                         {.Caption = "Valor", .FieldName = "VALOR", .Width = 95, .Alignment = direita},
                         {.Caption = "Valor Aberto", .FieldName = "VALOR_ABERTO", .Width = 95, .Alignment = direita},
                         {.Caption = "Valor Atualizado", .FieldName = "VALOR_ATUALIZADO", .Width = 105, .Alignment = direita}});
    const int aberto = DBGrid3->ColumnIndex(QStringLiteral("VALOR_ABERTO"));
    const int atualizado = DBGrid3->ColumnIndex(QStringLiteral("VALOR_ATUALIZADO"));
    DBGrid3->OnCellStyle = [aberto, atualizado](Grid&, const GridCell& c) {
        GridCellStyle s;
        // A selected row is drawn with white text; the two values on tinted backgrounds.
        if (c.Selected) s.Text = QColor(Qt::white);
        else if (c.Column == aberto) s.Background = QColor(0xFF, 0xF4, 0xD6);
        else if (c.Column == atualizado) s.Background = QColor(0xDD, 0xEE, 0xFF);
        return s;
    };
    p->addWidget(DBGrid3, 1);
    auto* baixo = new QHBoxLayout();
    baixo->addWidget(new Label(TabSheet1, QStringLiteral("Label_Tipo"), QStringLiteral("T&ipo Baixa")));
    baixo->addWidget(Edit3 = new Edit(TabSheet1, QStringLiteral("Edit3")));
    Edit3->setMaximumWidth(60);
    baixo->addWidget(b_tipobaixa = botao(TabSheet1, "b_tipobaixa", "..."));
    baixo->addWidget(Label_TipoBaixa = new Label(TabSheet1, QStringLiteral("Label_TipoBaixa")));
    Label_TipoBaixa->setMinimumWidth(220);
    baixo->addWidget(b_baixar = botao(TabSheet1, "b_baixar", "&Baixar"));
    b_baixar->setEnabled(false);
    baixo->addStretch();
    baixo->addWidget(b_detalhes = botao(TabSheet1, "b_detalhes", "&Detalhes"));
    p->addLayout(baixo);

    // Settled tab.
    auto* s = new QVBoxLayout(TabSheet2);
    auto* filtro = new QHBoxLayout();
    s->addLayout(filtro);
    filtro->addWidget(new Label(TabSheet2, QStringLiteral("Label_Periodo"), QStringLiteral("Período")));
    filtro->addWidget(DataInicial = new DateEdit(TabSheet2, QStringLiteral("DataInicial")));
    filtro->addWidget(DataFinal = new DateEdit(TabSheet2, QStringLiteral("DataFinal")));
    filtro->addWidget(new Label(TabSheet2, QStringLiteral("Label_TipoBaixa"), QStringLiteral("Tipo Baixa")));
    filtro->addWidget(DBLookupComboBox2 = lista(TabSheet2, "DBLookupComboBox2", DS_Tipo_Baixa, "CODIGO_TIPO_BAIXA", "DESCRICAO"), 1);
    filtro->addWidget(SpeedButton1 = botao(TabSheet2, "SpeedButton1", "Executa"));
    auto* movimentos = new QHBoxLayout();
    s->addLayout(movimentos, 1);
    DBGrid1 = new Grid(TabSheet2, QStringLiteral("DBGrid1"), DS_Baixa);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {{.Caption = "Data", .FieldName = "DATA", .Width = 80},
                         {.Caption = "Tipo", .FieldName = "CODIGO_TIPO_BAIXA", .Width = 45},
                         {.Caption = "Esp.", .FieldName = "ESPECIE", .Width = 50},
                         {.Caption = "Documento", .FieldName = "DOCUMENTO", .Width = 90},
                         {.Caption = "Histórico", .FieldName = "DESCRICAO_HISTORICO", .Width = 220},
                         {.Caption = "Valor", .FieldName = "VALOR", .Width = 95, .Alignment = direita}});
    movimentos->addWidget(DBGrid1, 1);
    auto* botoesMovimento = new QVBoxLayout();
    botoesMovimento->addWidget(b_cancelar = botao(TabSheet2, "b_cancelar", "C&ancelar"));
    botoesMovimento->addWidget(B_Imprime = botao(TabSheet2, "B_Imprime", "Im&prime"));
    botoesMovimento->addStretch();
    movimentos->addLayout(botoesMovimento);
    auto* totais = new QHBoxLayout();
    totais->addWidget(new Label(TabSheet2, QStringLiteral("Label_Qtde"), QStringLiteral("Quantidade")));
    totais->addWidget(Label_Quantidade = new Label(TabSheet2, QStringLiteral("Label_Quantidade")));
    totais->addWidget(new Label(TabSheet2, QStringLiteral("Label_Total"), QStringLiteral("Valor Total")));
    totais->addWidget(Label_Valor_Total = new Label(TabSheet2, QStringLiteral("Label_Valor_Total")));
    totais->addStretch();
    s->addLayout(totais);
    for (Label* l : {Label_Quantidade, Label_Valor_Total}) l->setMinimumWidth(110);
    s->addWidget(new Label(TabSheet2, QStringLiteral("Label_Detalhes"), QStringLiteral("Detalhes do Movimento")));
    auto* detalhes = new QHBoxLayout();
    s->addLayout(detalhes, 1);
    DBGrid2 = new Grid(TabSheet2, QStringLiteral("DBGrid2"), DS_Detalhe);
    DBGrid2->ReadOnly = true;
    AddColumns(DBGrid2, {{.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 50},
                         {.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 90},
                         {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60},
                         {.Caption = "Sacado", .FieldName = "DESCRICAO", .Width = 220},
                         {.Caption = "Bruto", .FieldName = "VALOR_BRUTO", .Width = 90, .Alignment = direita},
                         {.Caption = "Acréscimos", .FieldName = "ACRESCIMOS", .Width = 80, .Alignment = direita},
                         {.Caption = "Descontos", .FieldName = "DESCONTOS", .Width = 80, .Alignment = direita},
                         {.Caption = "Líquido", .FieldName = "VALOR_LIQUIDO", .Width = 90, .Alignment = direita}});
    detalhes->addWidget(DBGrid2, 1);
    auto* botoesDetalhe = new QVBoxLayout();
    botoesDetalhe->addWidget(SpeedButton2 = botao(TabSheet2, "SpeedButton2", "Ca&ncelar"));
    botoesDetalhe->addWidget(b_modifica = botao(TabSheet2, "b_modifica", "&Modifica"));
    botoesDetalhe->addStretch();
    detalhes->addLayout(botoesDetalhe);
    ExecutaConsulta1 = PopupMenu3->AddItem(QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"),
                                           QKeySequence(Qt::Key_F9));
    addAction(ExecutaConsulta1);
    resize(980, 640);

    for (Grid* grade : {DBGrid1, DBGrid2, DBGrid3})
        grade->OnTitleClick = [](Grid& gr, int coluna) { velmo::OrdenaPorColuna(gr, coluna); };
    b_executa->OnClick = [this](QObject* o) { b_executaClick(o); };
    Edit3->OnExit = [this](QObject* o) { Edit3Exit(o); };
    b_tipobaixa->OnClick = [this](QObject* o) { b_tipobaixaClick(o); };
    LigaPesquisaF3(Edit3, b_tipobaixa);
    b_baixar->OnClick = [this](QObject* o) { b_baixarClick(o); };
    Q_Cheque_Pre->BeforeInsert = [this](DataSet& d) { Q_Cheque_PreBeforeInsert(d); };
    Q_Cheque_Pre->AfterInsert = [this](DataSet& d) { Q_Cheque_PreAfterInsert(d); };
    Q_Cheque_Pre->BeforePost = [this](DataSet& d) { Q_Cheque_PreBeforePost(d); };
    Q_Cheque_Pre->AfterOpen = [this](DataSet& d) { formatos(d, QStringLiteral("##,###,##0.00")); };
    Q_Movimento->AfterOpen = [this](DataSet& d) { formatos(d, QStringLiteral("##,###,##0.00")); };
    b_detalhes->OnClick = [this](QObject* o) { b_detalhesClick(o); };
    DBGrid3->OnDblClick = [this](QObject* o) {
        if (b_detalhes->isEnabled()) b_detalhesClick(o);
    };
    SpeedButton1->OnClick = [this](QObject* o) { SpeedButton1Click(o); };
    ExecutaConsulta1->OnClick = [this](QObject* o) { ExecutaConsulta1Click(o); };
    PageControl1->OnChange = [this](QObject* o) { PageControl1Change(o); };
    Q_Baixa->AfterScroll = [this](DataSet& d) { Q_BaixaAfterScroll(d); };
    Q_Baixa->AfterOpen = [this](DataSet& d) {
        formatos(d, QStringLiteral("##,###,##0.00"));
        Q_BaixaAfterScroll(d);
    };
    Q_Titulo_Aberto->AfterOpen = [this](DataSet& d) { formatos(d, QStringLiteral("##,###,##0.00")); };
    Q_Recebimento_Titulo->AfterOpen = [this](DataSet& d) { formatos(d, QStringLiteral("##,###,##0.00")); };
    for (Query* q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
        q->AfterOpen = [this](DataSet& d) { formatos(d, QStringLiteral(",0.00")); };
    ligaLiquidados();
}

namespace {

// The settled titles' period the screen opens on: this month up to today.
void periodoDoMes(DateEdit& inicial, DateEdit& final) {
    const QDate hoje = velmo::RetornaDataServidor().date();
    inicial.SetDate(QDate(hoje.year(), hoje.month(), 1));
    final.SetDate(hoje);
}

}  // namespace

void TF_Recebimento_Titulo::formatos(DataSet& ds, const QString& mascara) {
    for (const QString& n : kValoresPendentes)
        if (auto* f = ds.FindField(n)) f->DisplayFormat = mascara;
}

void TF_Recebimento_Titulo::FormCreate(QObject* sender) {
    TF_Single_Form::FormCreate(sender);
    sql_anterior_titulo = Q_Titulo_Aberto->SqlText();
    sql_anterior_cheque = Q_Cheque_Pre->SqlText();
    sql_anterior = Q_Recebimento_Titulo->SqlText();
    // This session's work rows start empty; another session's stay as they are.
    platform::db::Sql(QString::fromUtf8(Inicia_Work_Recebimento_SQL)).Value();
}

void TF_Recebimento_Titulo::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    PageControl1->SetActivePage(TabSheet1);
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    if (!devolucao) {
        // Opened on its own: the companies listed, every company, today, titles by customer.
        if (!Q_Local->Active()) {
            Q_Local->SetSql(Q_Empresa->SqlText());
            Q_Local->Open();
        }
        DBLookupComboBox1->SetKeyValue(0);
        DBLookupComboBox3->SetKeyValue(0);
        if (DataBase->Date().isNull()) DataBase->SetDate(velmo::RetornaDataServidor().date());
        ComboBox1->SetItemIndex(2);
        if (DataInicial->Date().isNull() && DataFinal->Date().isNull()) periodoDoMes(*DataInicial, *DataFinal);
    }
    b_executaClick(sender);
    permite_cancelar = platform::db::Sql(QString::fromUtf8(Q_Permite_Cancelar_SQL)).Value().toInt();
    B_Imprime->setVisible(false);
}

void TF_Recebimento_Titulo::b_executaClick(QObject* sender) {
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->SetSql(QString());
    // Out of a goods return the screen lists with its own open-titles query.
    Q_Titulo_Aberto->SetSql(sql_anterior_titulo);
    const qint64 cliente = Edit2->text().trimmed().toLongLong();
    // The search the clerk asks for says why it lists nothing; the one of the showing stays quiet.
    if (sender == b_executa && !devolucao) {
        if (ComboBox1->ItemIndex() != 2) {
            ShowMessage(QStringLiteral("Selecione o critério \"Cliente\" e informe um cliente!"));
            ComboBox1->setFocus();
            return;
        }
        if (cliente == 0) {
            ShowMessage(QStringLiteral("Por favor Informe um cliente!"));
            Edit2->setFocus();
            return;
        }
        const QString razao = platform::db::Sql(QString::fromUtf8(Q_Razao_Cliente_Recebimento_SQL)).Bind("codigo", cliente).Text();
        if (razao.isEmpty()) {
            ShowMessage(QStringLiteral("Cliente não cadastrado!"));
            Edit2->setFocus();
            return;
        }
        Label2->SetCaption(razao);
    }
    if (ComboBox1->ItemIndex() == 2 && cliente != 0) {
        Q_Titulo_Aberto->SetSql(Q_Titulo_Aberto->SqlText() + QString::fromUtf8(Q_Titulo_Aberto_Cliente_SQL) +
                                QString::fromUtf8(Q_Titulo_Aberto_Mes_SQL));
        Q_Titulo_Aberto->ParamByName(QStringLiteral("codigo")).setValue(cliente);
        Q_Titulo_Aberto->ParamByName(QStringLiteral("empresa")).setValue(DBLookupComboBox3->KeyValue().toLongLong());
        Q_Titulo_Aberto->ParamByName(QStringLiteral("local")).setValue(DBLookupComboBox1->KeyValue().toLongLong());
        Q_Titulo_Aberto->ParamByName(QStringLiteral("mes")).setValue(
            QStringLiteral("%1").arg(Edit_Mes->text().trimmed().toInt(), 2, 10, QLatin1Char('0')));
        Q_Titulo_Aberto->ParamByName(QStringLiteral("data_base")).setValue(DataBase->Date());
        Q_Titulo_Aberto->Open();
    }
    PageControl1->SetActivePage(TabSheet1);
    PageControl1Change(PageControl1);
}

void TF_Recebimento_Titulo::Reativa_Sql() {
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->Open();
    PageControl1Change(PageControl1);
}

void TF_Recebimento_Titulo::b_detalhesClick(QObject*) {
    if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) return;
    auto* titulos = Form::Create<TF_Titulo_Receber_Novo>(this);
    rtl::ScopeExit libera([titulos] { titulos->Free(); });
    titulos->ConsultaTitulo({Q_Titulo_Aberto->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                             Q_Titulo_Aberto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()});
}

void TF_Recebimento_Titulo::PageControl1Change(QObject*) {
    if (PageControl1->ActivePage() == TabSheet1) {
        b_detalhes->setEnabled(Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty());
        return;
    }
    b_detalhes->setEnabled(false);
    if (!tipoBaixaAberto_) {
        tipoBaixaAberto_ = true;
        Q_Tipo_Baixa->Open();
        DBLookupComboBox2->SetKeyValue(0);
    }
}

void TF_Recebimento_Titulo::ExecutaConsulta1Click(QObject* sender) {
    if (PageControl1->ActivePage() == TabSheet1) {
        if (b_executa->isVisible()) b_executaClick(b_executa);
    } else if (SpeedButton1->isVisible()) {
        SpeedButton1Click(sender);
    }
}

void TF_Recebimento_Titulo::SpeedButton1Click(QObject*) {
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("data_inicial")).setValue(DataInicial->Date());
    Q_Baixa->ParamByName(QStringLiteral("data_final")).setValue(DataFinal->Date());
    Q_Baixa->ParamByName(QStringLiteral("empresa")).setValue(DBLookupComboBox3->KeyValue().toLongLong());
    // In return mode the local company is the current open title's; none listed: 0.
    const bool comTitulo = Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty();
    Q_Baixa->ParamByName(QStringLiteral("local"))
        .setValue(comTitulo ? Q_Titulo_Aberto->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value().toLongLong() : 0);
    Q_Baixa->ParamByName(QStringLiteral("tipo_baixa")).setValue(DBLookupComboBox2->KeyValue().toLongLong());
    Q_Baixa->Open();
    const bool linhas = !Q_Baixa->IsEmpty();
    b_cancelar->setEnabled(linhas && permite_cancelar == 1);
    b_modifica->setEnabled(linhas);
    if (!linhas) {
        for (Query* q : {Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao, Q_Recebimento_Fatura}) q->Close();
        Label_Quantidade->SetCaption(QStringLiteral("0"));
        Label_Valor_Total->SetCaption(QString());
        return;
    }
    // The current movement's kind still decides its buttons (a conversion is not amended).
    Q_BaixaAfterScroll(*Q_Baixa);
    Label_Quantidade->SetCaption(Q_Baixa->FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsString());
    Label_Valor_Total->SetCaption(Q_Baixa->FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText());
}

void TF_Recebimento_Titulo::Q_BaixaAfterScroll(DataSet& d) {
    if (!d.Active() || d.IsEmpty()) {
        DS_Detalhe->SetDataSet(Q_Recebimento_Fatura);
        return;
    }
    auto chave = [&d](const char* campo) { return d.FieldByName(QString::fromLatin1(campo)).Value().toLongLong(); };
    const qint64 titulo = chave("TITULO"), movimento = chave("MOVIMENTO_BANCARIO"), cheque = chave("CHEQUE_PRE"),
                 fatura = chave("SEQUENCIAL_RECEBIMENTO_FATURA");
    Query* detalhe = nullptr;
    const char* parametro = nullptr;
    qint64 valor = 0;
    bool modifica = true, cancela = false, imprime = false;
    if (titulo != 0 && movimento == 0 && cheque == 0) {
        detalhe = Q_Recebimento_Fatura, parametro = "SEQUENCIAL_RECEBIMENTO_FATURA", valor = fatura;
    } else if (movimento != 0 && titulo == 0 && cheque == 0) {
        detalhe = Q_Recebimento, parametro = "MOVIMENTO_BANCARIO", valor = movimento;
        cancela = permite_cancelar == 1;
    } else if (cheque != 0 && titulo == 0 && movimento == 0) {
        detalhe = Q_Recebimento_Titulo_Cheque, parametro = "CHEQUE_PRE", valor = cheque;
    } else if (fatura != 0) {
        detalhe = Q_Recebimento_Conversao, parametro = "SEQUENCIAL_CONVERSAO", valor = fatura;
        modifica = false, imprime = true;
    }
    for (Query* q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
        if (q != detalhe) q->Close();
    b_modifica->setEnabled(detalhe && modifica);
    SpeedButton2->setEnabled(detalhe && cancela);
    B_Imprime->setVisible(imprime);
    if (!detalhe) return;
    detalhe->Close();
    detalhe->ParamByName(QString::fromLatin1(parametro)).setValue(valor);
    detalhe->Open();
    DS_Detalhe->SetDataSet(detalhe);
}

namespace {

QVariant campoTitulo(Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); }
Decimal decimalTitulo(Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsDecimal(); }
bool parametroLigado(Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsInteger() == 1; }

}  // namespace

void TF_Recebimento_Titulo::Edit3Exit(QObject*) {
    const qint64 codigo = Edit3->text().trimmed().toLongLong();
    // 1.
    if (codigo == 0) {
        b_baixar->setEnabled(false);
        return;
    }
    // 2.
    Sql tipo(QString::fromUtf8(Q_Tipo_Baixa_Usavel_SQL));
    auto& q = tipo.Bind("CODIGO", codigo).Open();
    Label_TipoBaixa->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    v_tipo_baixa = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
    // 3.
    if (v_tipo_baixa.isEmpty()) {
        b_baixar->setEnabled(false);
        return;
    }
    // 4. Direct kinds settle one title; the others several.
    // Switching the mode drops the marks: the rule runs again when "&Baixar" is pressed.
    const bool varios = DBGrid3->View()->selectionMode() == QAbstractItemView::ExtendedSelection;
    if (v_tipo_baixa == u"N" || v_tipo_baixa == u"D" || v_tipo_baixa == u"F") {
        if (varios) DBGrid3->SetMultiSelect(false);
        b_baixar->setEnabled(true);
    } else if (v_tipo_baixa == u"B" || v_tipo_baixa == u"C" || v_tipo_baixa == u"V") {
        if (!varios) DBGrid3->SetMultiSelect(true);
        b_baixar->setEnabled(true);
    } else {
        // 5.
        b_baixar->setEnabled(false);
        Recusa(QStringLiteral("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                              "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."),
               MsgDlgType::mtInformation, Edit3);
    }
}

void TF_Recebimento_Titulo::b_tipobaixaClick(QObject* sender) {
    const QVariant codigo = velmo::PesquisaPalavras1(Pesquisa_Tipo_Baixa_SQL, 2);
    if (codigo.isNull()) return;
    Edit3->setText(codigo.toString());
    Edit3Exit(sender);
}

Decimal TF_Recebimento_Titulo::PreparaLinha(Query& p) {
    Query& t = *Q_Titulo_Aberto;
    Query& w = *Q_Recebimento_Titulo;
    auto poe = [&w](const char* nome, const QVariant& v) { w.FieldByName(QString::fromLatin1(nome)).SetValue(v); };
    auto poeDecimal = [&w](const char* nome, const Decimal& v) { w.FieldByName(QString::fromLatin1(nome)).SetAsDecimal(v); };
    w.Append();
    // 1.
    poe("SEQUENCIAL_TITULO_RECEBER", campoTitulo(t, "SEQUENCIAL_TITULO_RECEBER"));
    poe("SEQUENCIAL_MOVIMENTO_BANCARIO", 1);
    poe("SEQUENCIAL_CHEQUE_PRE", 1);
    const QDate base = DataBase->Date();
    Decimal liquido, bruto, acrescimo1, acrescimo2, desconto1, desconto2;
    if (!devolucao_integral) {
        // 3. The net stays the updated value until the line dialog recomputes it.
        liquido = decimalTitulo(t, "VALOR_ATUALIZADO");
        bruto = decimalTitulo(t, "VALOR_ABERTO");
        for (const char* conta : {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"}) poe(conta, campoTitulo(p, conta));
        if (t.FieldByName(QStringLiteral("DIAS_ATRASO")).AsInteger() > 0) {
            const Decimal multa = decimalTitulo(t, "VALOR_MULTA"), mora = decimalTitulo(t, "VALOR_MORA");
            if (parametroLigado(p, "REC_ACRESCIMO1_MULTA")) acrescimo1 += multa;
            if (parametroLigado(p, "REC_ACRESCIMO1_MORA")) acrescimo1 += mora;
            if (parametroLigado(p, "REC_ACRESCIMO2_MULTA")) acrescimo2 += multa;
            if (parametroLigado(p, "REC_ACRESCIMO2_MORA")) acrescimo2 += mora;
        }
        const QVariant dataDesconto = campoTitulo(t, "DATA_DESCONTO");
        if (!dataDesconto.isNull() && base <= dataDesconto.toDateTime().date()) {
            // The title's discount is a percentage of the gross.
            const Decimal antecipado = decimalTitulo(t, "DESCONTO") * Decimal::fromString(u"0.01") * bruto;
            if (parametroLigado(p, "REC_DESCONTO1_DESCONTO_ATE")) desconto1 += antecipado;
            if (parametroLigado(p, "REC_DESCONTO2_DESCONTO_ATE")) desconto2 += antecipado;
        }
        const Decimal abatimento = decimalTitulo(t, "ABATIMENTO");
        if (parametroLigado(p, "REC_DESCONTO1_ABATIMENTO")) desconto1 += abatimento;
        if (parametroLigado(p, "REC_DESCONTO2_ABATIMENTO")) desconto2 += abatimento;
    }
    // 2. An integral return: every amount 0 and no account.
    poeDecimal("VALOR_LIQUIDO", liquido);
    poeDecimal("VALOR_BRUTO", bruto);
    poeDecimal("ACRESCIMO1", acrescimo1);
    poeDecimal("ACRESCIMO2", acrescimo2);
    poeDecimal("DESCONTO1", desconto1);
    poeDecimal("DESCONTO2", desconto2);
    // 4.
    poe("CODIGO_TIPO_BAIXA", Edit3->text().trimmed().toLongLong());
    poe("DATA", base.startOfDay());
    w.Post();
    w.ApplyUpdates();
    w.CommitUpdates();
    return liquido;
}

void TF_Recebimento_Titulo::b_baixarClick(QObject*) {
    const qint64 tipo = Edit3->text().trimmed().toLongLong();
    // 1.
    if (tipo == 0) {
        b_baixar->setEnabled(false);
        Recusa(QStringLiteral("Tipo de baixa inválida !"), MsgDlgType::mtInformation, Edit3);
    }
    Edit3Exit(Edit3);
    if (!b_baixar->isEnabled() || !Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) return;
    // 2.
    Sql(QString::fromUtf8(Limpa_Work_Recebimento_SQL)).Exec();
    // 3. The marked titles in list order.
    Query& t = *Q_Titulo_Aberto;
    const auto lembrado = t.GetBookmark();
    std::vector<int> marcados;
    {
        const std::vector<int> escolhidos = DBGrid3->SelectedRecords();
        DBGrid3->ForEachViewRow([&](int rec) {
            if (std::find(escolhidos.begin(), escolhidos.end(), rec) != escolhidos.end()) marcados.push_back(rec);
        });
    }
    QList<long long> chavesMarcadas;
    for (int rec : marcados) chavesMarcadas << DBGrid3->Value(rec, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toLongLong();
    velmo::LimpaClausulaIn(1);
    velmo::InsereClausulaInNumeros(1, chavesMarcadas);
    // 4.
    {
        Sql recusa(QString::fromUtf8(Q_Especie_Recusa_Tipo_SQL));
        auto& q = recusa.Bind("TIPO", tipo).Open();
        QStringList numeros;
        for (q.First(); !q.Eof(); q.Next()) numeros << q.Fields(0).AsString();
        if (!numeros.isEmpty())
            Recusa(QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") +
                       numeros.join(QStringLiteral(", ")) + QStringLiteral("!"),
                   MsgDlgType::mtInformation);
    }
    if (t.BookmarkValid(lembrado)) t.GotoBookmark(lembrado);
    // 5.
    const QVariant local = campoTitulo(t, "CODIGO_EMPRESA_LOCAL");
    Sql parametros(QString::fromUtf8(Q_Parametros_Recebimento_SQL));
    Query& p = parametros.Bind("EMPRESA", local).Open();
    if (p.IsEmpty()) Recusa(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), MsgDlgType::mtWarning);

    Query& w = *Q_Recebimento_Titulo;
    rtl::ScopeExit textoDoForm([this, &w] {
        w.Close();
        w.SetSql(sql_anterior);
    });
    auto abreLinhas = [&](const QString& filtro, const QList<long long>& chaves) {
        w.Close();
        w.SetSql(sql_anterior + filtro);
        w.UpdateObject = &Upd_Recebimento_Titulo;
        if (!chaves.isEmpty())
            w.ParamByName(QStringLiteral("CHAVES")).setValue(platform::db::ArrayText(std::vector<qint64>(chaves.begin(), chaves.end())));
        w.Open();
    };
    if (v_tipo_baixa == u"D" || v_tipo_baixa == u"F" || v_tipo_baixa == u"N") {
        // 6. One title, through the line dialog.
        abreLinhas(QString(), {});
        const qint64 chave = campoTitulo(t, "SEQUENCIAL_TITULO_RECEBER").toLongLong();
        PreparaLinha(p);
        abreLinhas(QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = ANY (CAST(:CHAVES AS numeric[]))"), {chave});
        auto* linha = Form::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
        rtl::ScopeExit libera([linha] { linha->Free(); });
        linha->DBEdit_Data->setEnabled(true);
        SetColor(linha->DBEdit_Data, clWindow());
        Query* q = &w;
        linha->AlteraRegistro(q);
        // Empty accounts and amounts of the row stay empty in the receipt.
        if (linha->Tag == 1)
            Sql(QString::fromUtf8(Insere_Recebimento_Fatura_SQL)).Bind("TITULOS", platform::db::ArrayText(std::vector<qint64>{chave})).Exec();
    } else {
        // 7.
        Q_Cheque_Pre->Close();
        Q_Cheque_Pre->SetSql(sql_anterior_cheque);
        abreLinhas(QString(), {});
        Decimal total;
        QList<long long> chaves;
        if (marcados.empty()) {
            chaves << campoTitulo(t, "SEQUENCIAL_TITULO_RECEBER").toLongLong();
            total += PreparaLinha(p);
        } else {
            t.DisableControls();
            rtl::ScopeExit reativa([&t] { t.EnableControls(); });
            for (int rec : marcados) {
                t.SetRecNo(rec + 1);
                chaves << campoTitulo(t, "SEQUENCIAL_TITULO_RECEBER").toLongLong();
                total += PreparaLinha(p);
            }
            t.First();
        }
        DBGrid3->View()->clearSelection();
        abreLinhas(QStringLiteral("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) "
                                  "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = ANY (CAST(:CHAVES AS numeric[]))"),
                   chaves);
        if (v_tipo_baixa == u"B") {
            BaixaBanco baixa;
            baixa.data = DataBase->Date();
            baixa.total = total;
            baixa.documento = w.RecordCount() == 1 ? w.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() : QStringLiteral("DIVERSOS");
            Sql empresa(QString::fromUtf8(Q_Historico_Moeda_Empresa_SQL));
            Query& e = empresa.Bind("EMPRESA", local).Open();
            if (!e.IsEmpty()) {
                baixa.historico = e.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
                baixa.moeda = e.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            }
            Q_Movimento->Close();
            Q_Movimento->ParamByName(QStringLiteral("sequencial_movimento_bancario")).setValue(0);
            Q_Movimento->Open();
            ScreenRegistry::Open(QString::fromLatin1(kRecebimentoTituloBanco), this, baixa);
        } else if (v_tipo_baixa == u"C") {
            const qint64 reservado = velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_cheque_pre"));
            Q_Cheque_Pre->ParamByName(QStringLiteral("ultima_sequence")).setValue(reservado);
            Q_Cheque_Pre->ParamByName(QStringLiteral("DATA")).setValue(DataBase->Date());
            Q_Cheque_Pre->Open();
            ScreenRegistry::Open(QString::fromLatin1(kRecebimentoTituloCheque), this);
        } else {
            Sql clientes(QString::fromUtf8(Q_Clientes_Work_SQL));
            if (clientes.Open().RecordCount() > 1)
                Recusa(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), MsgDlgType::mtError);
            ScreenRegistry::Open(QString::fromLatin1(kRecebimentoTituloConversao), this);
        }
    }
    // 8.
    Reativa_Sql();
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(DataSet& d) {
    v_total_cheques_inserido = d.Active() ? d.RecordCount() : 0;
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(DataSet& d) {
    auto poe = [&d](const char* nome, const QVariant& v) { d.FieldByName(QString::fromLatin1(nome)).SetValue(v); };
    const QVariant local = Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty() ? campoTitulo(*Q_Titulo_Aberto, "CODIGO_EMPRESA_LOCAL")
                                                                                     : QVariant();
    poe("TIPO_PESSOA", QStringLiteral("F"));
    poe("CODIGO_EMPRESA", local);
    poe("CODIGO_EMPRESA_LOCAL", local);
    poe("NUMERO_COBRANCA", 0);
    poe("DATA", DataBase->Date().startOfDay());
    poe("SEQUENCIAL_CHEQUE_PRE", velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_cheque_pre")));
    if (Q_Recebimento_Titulo->Active() && !Q_Recebimento_Titulo->IsEmpty())
        poe("CODIGO_REPRESENTANTE", campoTitulo(*Q_Recebimento_Titulo, "CODIGO_REPRESENTANTE"));
    Sql especie(QString::fromUtf8(Q_Especie_Cheque_SQL));
    Query& e = especie.Bind("EMPRESA", d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()).Open();
    poe("CODIGO_ESPECIE", e.IsEmpty() ? QVariant() : e.Fields(0).Value());
    poe("DESCRICAO_ESPECIE", e.IsEmpty() ? QVariant() : e.Fields(1).Value());
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA"))
        .SetValue(Sql(QString::fromUtf8(Q_Agencia_Cheque_SQL))
                      .Bind("AGENCIA", d.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString())
                      .Bind("BANCO", d.FieldByName(QStringLiteral("CODIGO_BANCO")).Value())
                      .Value());
    d.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        .SetValue(Sql(QString::fromUtf8(Q_Especie_Titulo_Cheque_SQL)).Bind("ESPECIE", d.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString()).Value());
}

void TF_Recebimento_Titulo::BaixaDevolucao(const velmo::telas::BaixaDevolucao& pedido) {
    devolucao = true;
    devolucao_integral = pedido.integral;
    if (!pedido.sqlTitulosAbertos.isEmpty()) sql_anterior_titulo = pedido.sqlTitulosAbertos;
    if (!Q_Empresa->Active()) Q_Empresa->Open();
    Q_Local->Close();
    Q_Local->SetSql(Q_Empresa->SqlText());
    Q_Local->Open();
    DBLookupComboBox1->SetKeyValue(0);
    DBLookupComboBox3->SetKeyValue(0);
    DataBase->SetDate(velmo::RetornaDataServidor().date());
    ComboBox1->SetItemIndex(2);
    Edit2->setText(pedido.codigoCliente.toString());
    Label2->SetCaption(platform::db::Sql(QString::fromUtf8(Q_Razao_Cliente_Recebimento_SQL)).Bind("codigo", pedido.codigoCliente).Text());
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox1, DBLookupComboBox3, DataBase, ComboBox1, Edit2, Edit_Mes, b_cliente})
        w->setEnabled(false);
    periodoDoMes(*DataInicial, *DataFinal);
}

}  // namespace receivables
