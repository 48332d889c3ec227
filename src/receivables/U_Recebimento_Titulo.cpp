#include "receivables/U_Recebimento_Titulo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/C_EntryGrid2.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/ScopeExit.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;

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
    Q_Movimento = consulta(this, "Q_Movimento", nullptr);
    Q_Cheque_Pre = consulta(this, "Q_Cheque_Pre", nullptr);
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
}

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
    b_executaClick(sender);
    permite_cancelar = platform::db::Sql(QString::fromUtf8(Q_Permite_Cancelar_SQL)).Value().toInt();
    B_Imprime->setVisible(false);
}

void TF_Recebimento_Titulo::b_executaClick(QObject*) {
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->SetSql(QString());
    if (devolucao) Q_Titulo_Aberto->SetSql(sql_anterior_titulo);
    const qint64 cliente = Edit2->text().trimmed().toLongLong();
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
        if (b_executa->isVisible()) b_executaClick(sender);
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
    const QDate hoje = velmo::RetornaDataServidor().date();
    DataInicial->SetDate(QDate(hoje.year(), hoje.month(), 1));
    DataFinal->SetDate(hoje);
}

}  // namespace receivables
