#include "frame/U_Banco_Detalhe.h"

#include <QVBoxLayout>

#include <algorithm>

#include "frame/U_Banco_Detalhe_Cheque.h"
#include "frame/U_Banco_Detalhe_Extrato_Bancario.h"
#include "frame/U_Banco_SQL.h"
#include "frame/C_EntryGrid2.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_TipoCodBar.h"
#include "frame/U_TipoCodBar_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;
using platform::db::DataSetState;

namespace banco_detalhe {

Label* rotulo(QWidget* p, const QString& nome, const char* texto, int x, int y, int largura) {
    auto* l = new Label(p, nome, QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, largura, 18);
    return l;
}

template <class Edit>
Edit* campo(QWidget* p, const char* nome, const char* texto, DataSource* ds, const char* field, int y, int largura, int maximo) {
    rotulo(p, QStringLiteral("Label_%1").arg(QString::fromUtf8(nome)), texto, 12, y, 190);
    auto* e = new Edit(p, QString::fromUtf8(nome), ds, QString::fromUtf8(field));
    e->setGeometry(210, y, largura, 22);
    if (maximo > 0) e->SetMaxLength(maximo);
    return e;
}

SpeedButton* botaoCheque(QWidget* p, const char* nome, const QString& texto, int x, int y, int largura) {
    auto* b = new SpeedButton(p, QString::fromUtf8(nome), texto);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // As wide as its caption, so the caption starts where the element prints.
    b->setGeometry(x, y, std::min(largura, b->sizeHint().width() + 8), 24);
    return b;
}

SpeedButton* botaoBarra(Panel* barra, const char* nome, const char* texto, int x) {
    auto* b = new SpeedButton(barra, QString::fromUtf8(nome), QString::fromUtf8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(x, 4, 90, 26);
    return b;
}

// A sheet whose content is a button bar over a grid.
Panel* barraComGrade(TabSheet* aba, const QString& nome, QWidget*& area) {
    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* barra = new Panel(aba, nome);
    barra->setFixedHeight(34);
    layout->addWidget(barra);
    area = aba;
    return barra;
}

// Shows a cheque dialog modally through its global and releases it, whatever happens.
template <class Dialogo>
void abreDialogo(GlobalForm<Dialogo>& global, Form* dono, platform::db::DataSet* banco) {
    global = Form::Create<Dialogo>(dono, banco);
    rtl::ScopeExit libera{[&global] {
        if (global) global->Free();
        global.Clear();
    }};
    global->ShowModal();
}

}  // namespace banco_detalhe

TF_Banco_Detalhe::TF_Banco_Detalhe(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes do Banco"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DS_Banco = new DataSource(this, QStringLiteral("DS_Banco"));
    ListSource = DS_Banco;

    // Header.
    Panel_Cabecalho = new Panel(Panel_Client, QStringLiteral("Panel_Cabecalho"));
    Panel_Cabecalho->resize(820, 68);
    Panel::SetAlign(Panel_Cabecalho, Align::Top);
    banco_detalhe::rotulo(Panel_Cabecalho, QStringLiteral("Label1"), "Banco", 12, 8, 80);
    DBEdit1 = new DBEdit(Panel_Cabecalho, QStringLiteral("DBEdit1"), DS_Banco, QStringLiteral("CODIGO_BANCO"));
    DBEdit1->setGeometry(100, 8, 70, 22);
    DBEdit1->SetMaxLength(5);
    banco_detalhe::rotulo(Panel_Cabecalho, QStringLiteral("Label2"), "Nome", 190, 8, 50);
    DBEdit2 = new DBEdit(Panel_Cabecalho, QStringLiteral("DBEdit2"), DS_Banco, QStringLiteral("NOME"));
    DBEdit2->setGeometry(245, 8, 330, 22);
    DBEdit2->SetMaxLength(60);
    banco_detalhe::rotulo(Panel_Cabecalho, QStringLiteral("Label3"), "Página Web", 12, 38, 85);
    DBEdit3 = new DBEdit(Panel_Cabecalho, QStringLiteral("DBEdit3"), DS_Banco, QStringLiteral("HOME_PAGE"));
    DBEdit3->setGeometry(100, 38, 475, 22);
    DBEdit3->SetMaxLength(100);
    DBCheckBox1 = new DBCheckBox(Panel_Cabecalho, QStringLiteral("DBCheckBox1"), QStringLiteral("Banco Correspondente"), DS_Banco,
                                 QStringLiteral("BANCO_CORRESPONDENTE"));
    DBCheckBox1->setGeometry(600, 8, 190, 22);

    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    Panel::SetAlign(PageControl1, Align::Client);
    TabPagamentoEletronico = PageControl1->AddPage(QStringLiteral("TabPagamentoEletronico"), QStringLiteral("Pagamento Eletrônico"));
    TabCheque = PageControl1->AddPage(QStringLiteral("TabCheque"), QStringLiteral("Cheque"));
    TabTiposCodBarra = PageControl1->AddPage(QStringLiteral("TabTiposCodBarra"), QStringLiteral("Tipos de Códigos de Barra"));
    TabExtrato = PageControl1->AddPage(QStringLiteral("TabExtrato"), QStringLiteral("Extrato Bancário"));
    TabProdutos = PageControl1->AddPage(QStringLiteral("TabProdutos"), QStringLiteral("Produtos Financeiros"));

    // Electronic payment.
    using banco_detalhe::campo;
    QWidget* pe = TabPagamentoEletronico;
    DBEdit_GeraRemessa = campo<DBEdit>(pe, "DBEdit_GeraRemessa", "Gera Remessa", DS_Banco, "REMESSA_PAGAMENTO_ELETRONICO", 14, 420, 200);
    DBEdit_GeraRemessa->SetCharCase(CharCase::Lower);
    DBEdit_ProcessaRetorno =
        campo<DBEdit>(pe, "DBEdit_ProcessaRetorno", "Processa Retorno", DS_Banco, "RETORNO_PAGAMENTO_ELETRONICO", 44, 420, 200);
    DBEdit_ProcessaRetorno->SetCharCase(CharCase::Lower);
    banco_detalhe::rotulo(pe, QStringLiteral("Label_Leiaute"), "Leiaute", 12, 74, 190);
    DBComboBox_Leiaute = new DBComboBox(pe, QStringLiteral("DBComboBox_Leiaute"), DS_Banco, QStringLiteral("LEIAUTE_PAGFOR"));
    DBComboBox_Leiaute->addItems({QStringLiteral("CNAB 240"), QStringLiteral("CNAB 320"), QStringLiteral("CNAB 400"),
                                  QStringLiteral("CNAB 500"), QStringLiteral("CNAB 600")});
    DBComboBox_Leiaute->setGeometry(210, 74, 140, 22);
    edtCodigoISPB = campo<DBEdit>(pe, "edtCodigoISPB", "Codigo ISPB", DS_Banco, "CODIGO_ISPB", 104, 100, 8);
    DBEdit_VersaoLayout =
        campo<DBEdit>(pe, "DBEdit_VersaoLayout", "Versão Layout Arquivo", DS_Banco, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", 134, 60, 3);
    DBEdit_Densidade =
        campo<DBEdit>(pe, "DBEdit_Densidade", "Densidade Gravação Remessa", DS_Banco, "DENSIDADE_GRAVACAO_PAGFOR", 164, 80, 5);
    DBEdit_NumeroInicialRemessa = campo<DBNumberEdit>(pe, "DBEdit_NumeroInicialRemessa", "Número Inícial Remessa", DS_Banco,
                                                      "NUMERO_INICIAL_REMESSA_PAGFOR", 194, 80, 5);
    DBEdit_NumeroInicialRemessa->SetCharCase(CharCase::Upper);

    // The cheque, drawn with a button where each element prints.
    Panel_Cheque = new Panel(TabCheque, QStringLiteral("Panel_Cheque"));
    Panel_Cheque->setGeometry(10, 10, 790, 240);
    Panel_Cheque->setFrameShape(QFrame::Box);
    Panel_Cheque->setAutoFillBackground(true);
    SetColor(Panel_Cheque, QColor(0xFF, 0xFD, 0xE8));
    using banco_detalhe::botaoCheque;
    b_valor = botaoCheque(Panel_Cheque, "b_valor", QStringLiteral("&R$ 1.234,78"), 610, 12, 160);
    banco_detalhe::rotulo(Panel_Cheque, QStringLiteral("Label_Pague"), "Pague por este cheque", 12, 48, 160);
    b_extenso1 = botaoCheque(Panel_Cheque, "b_extenso1", QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "),
                             176, 46, 600);
    b_extenso2 = botaoCheque(Panel_Cheque, "b_extenso2", QStringLiteral("&Oito Centavos)") + QString(81, u'*'), 12, 80, 766);
    banco_detalhe::rotulo(Panel_Cheque, QStringLiteral("Label_Nominal"), "Nominal a", 12, 116, 76);
    b_nominal = botaoCheque(Panel_Cheque, "b_nominal", QStringLiteral("No&me da Empresa"), 92, 114, 300);
    b_cidade = botaoCheque(Panel_Cheque, "b_cidade", QStringLiteral("C&idade, Dia de Mês "), 420, 148, 220);
    b_ano = botaoCheque(Panel_Cheque, "b_ano", QStringLiteral("&Ano"), 650, 148, 70);
    btVencimento = botaoCheque(Panel_Cheque, "btVencimento", QStringLiteral("&Vencimento"), 12, 182, 130);
    auto* assinatura = new QFrame(Panel_Cheque);
    assinatura->setObjectName(QStringLiteral("Shape_Assinatura"));
    assinatura->setFrameShape(QFrame::HLine);
    assinatura->setGeometry(450, 200, 320, 2);
    banco_detalhe::rotulo(Panel_Cheque, QStringLiteral("Label_Assinatura"), "Assinatura", 575, 204, 90);
    auto posicao = [this](const char* nome, const char* texto, const char* field, int x) {
        banco_detalhe::rotulo(TabCheque, QStringLiteral("Label_%1").arg(QString::fromUtf8(nome)), texto, x, 262, 120);
        auto* e = new DBSpinEdit(TabCheque, QString::fromUtf8(nome), DS_Banco, QString::fromUtf8(field));
        e->setGeometry(x + 124, 262, 60, 22);
        e->SetMaxLength(5);
        return e;
    };
    DBEdit_QuantidadeLinhas = posicao("DBEdit_QuantidadeLinhas", "Quantidade Linhas", "QUANTIDADE_LINHAS", 10);
    DBEdit_Largura = posicao("DBEdit_Largura", "Largura", "LARGURA", 208);
    DBEdit_DigitoImpressora = posicao("DBEdit_DigitoImpressora", "Digito Impressora", "DIGITO_IMPRESSORA_CHEQUE", 406);
    DBEdit_QuantidadeCheques = posicao("DBEdit_QuantidadeCheques", "Quantidade Cheques", "QUANTIDADE_CHEQUES", 604);

    // Bar-code types.
    Q_TipoCodBar = new platform::db::Query(this);
    Q_TipoCodBar->setObjectName(QStringLiteral("Q_TipoCodBar"));
    Q_TipoCodBar->SetSql(QString::fromUtf8(Q_TipoCodBar_SQL));
    Q_TipoCodBar->CachedUpdates = true;
    UPD_TipoCodBar.InsertSQL = QString::fromUtf8(UPD_TipoCodBar_Insert_SQL);
    UPD_TipoCodBar.ModifySQL = QString::fromUtf8(UPD_TipoCodBar_Modify_SQL);
    UPD_TipoCodBar.DeleteSQL = QString::fromUtf8(UPD_TipoCodBar_Delete_SQL);
    Q_TipoCodBar->UpdateObject = &UPD_TipoCodBar;
    DS_TipoCodBar = new DataSource(this, QStringLiteral("DS_TipoCodBar"), Q_TipoCodBar);
    QWidget* area = nullptr;
    Panel* barraTipos = banco_detalhe::barraComGrade(TabTiposCodBarra, QStringLiteral("Panel_TiposCodBarra"), area);
    bt_AdicionaTpCodBar = banco_detalhe::botaoBarra(barraTipos, "bt_AdicionaTpCodBar", "Adiciona", 4);
    bt_ModificaTpCodBar = banco_detalhe::botaoBarra(barraTipos, "bt_ModificaTpCodBar", "Modifica", 98);
    bt_ExcluirTpCodBar = banco_detalhe::botaoBarra(barraTipos, "bt_ExcluirTpCodBar", "Exclui", 192);
    b_copiaTpCodBar = banco_detalhe::botaoBarra(barraTipos, "b_copiaTpCodBar", "&Copia", 286);
    Shape_Padrao = new Panel(barraTipos, QStringLiteral("Shape_Padrao"));
    Shape_Padrao->setGeometry(400, 11, 12, 12);
    Shape_Padrao->setAutoFillBackground(true);
    SetColor(Shape_Padrao, QColor(Qt::darkBlue));
    Label_Padrao = new Label(barraTipos, QStringLiteral("Label_Padrao"), QStringLiteral("Código de Barra Padrão"));
    Label_Padrao->setGeometry(418, 8, 180, 18);
    DBGrid1 = new DBGrid(TabTiposCodBarra, QStringLiteral("DBGrid1"), DS_TipoCodBar);
    DBGrid1->ReadOnly = true;
    area->layout()->addWidget(DBGrid1);
    AddColumns(DBGrid1, {
        {.Caption = "Código", .FieldName = "ID_TIPO_CODBAR", .Width = 80},
        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 400},
        {.Caption = "Padrão", .FieldName = "CODIGO_BARRA_PADRAO", .Width = 60, .Visible = false},
    });
    DBGrid1->OnCellStyle = [this](Grid&, const GridCell& c) { return DBGrid1DrawColumnCell(c); };
    PopupMenu_TpCodBar = new PopupMenu(this, QStringLiteral("PopupMenu_TpCodBar"));
    Adiciona2 = new MenuItem(PopupMenu_TpCodBar, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica2 = new MenuItem(PopupMenu_TpCodBar, QStringLiteral("Modifica2"), QStringLiteral("Modifica"),
                             QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui2 = new MenuItem(PopupMenu_TpCodBar, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Cpia1 = new MenuItem(PopupMenu_TpCodBar, QStringLiteral("Cpia1"), QStringLiteral("Cópia"));
    PopupMenu_TpCodBar->addAction(Adiciona2);
    PopupMenu_TpCodBar->addAction(Modifica2);
    PopupMenu_TpCodBar->addAction(Exclui2);
    PopupMenu_TpCodBar->addSeparator();
    PopupMenu_TpCodBar->addAction(Cpia1);
    DBGrid1->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers mods) {
        const QKeySequence tecla(QKeyCombination(mods, Qt::Key(key)));
        for (MenuItem* m : {Adiciona2, Modifica2, Exclui2})
            if (m->shortcut().matches(tecla) == QKeySequence::ExactMatch) {
                key = 0;
                m->Click();
                return;
            }
    };
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu_TpCodBar->popup(DBGrid1->mapToGlobal(p)); });

    // Statement texts.
    Q_HistConcBanco = new platform::db::Query(this);
    Q_HistConcBanco->setObjectName(QStringLiteral("Q_HistConcBanco"));
    Q_HistConcBanco->SetSql(QString::fromUtf8(Q_HistConcBanco_SQL));
    Q_HistConcBanco->CachedUpdates = true;
    UPD_HistConcBanco.InsertSQL = QString::fromUtf8(UPD_HistConcBanco_Insert_SQL);
    UPD_HistConcBanco.ModifySQL = QString::fromUtf8(UPD_HistConcBanco_Modify_SQL);
    UPD_HistConcBanco.DeleteSQL = QString::fromUtf8(UPD_HistConcBanco_Delete_SQL);
    Q_HistConcBanco->UpdateObject = &UPD_HistConcBanco;
    DS_HistConcBanco = new DataSource(this, QStringLiteral("DS_HistConcBanco"), Q_HistConcBanco);
    Panel* barraExtrato = banco_detalhe::barraComGrade(TabExtrato, QStringLiteral("Panel_Extrato"), area);
    b_adiciona = banco_detalhe::botaoBarra(barraExtrato, "b_adiciona", "&Adiciona", 4);
    b_modifica = banco_detalhe::botaoBarra(barraExtrato, "b_modifica", "&Modifica", 98);
    b_exclui = banco_detalhe::botaoBarra(barraExtrato, "b_exclui", "&Exclui", 192);
    DBGrid3 = new DBGrid(TabExtrato, QStringLiteral("DBGrid3"), DS_HistConcBanco);
    DBGrid3->ReadOnly = true;
    area->layout()->addWidget(DBGrid3);
    AddColumns(DBGrid3, {
        {.Caption = "Descrição Extrato", .FieldName = "HISTORICO_CORRESPONDENTE", .Width = 160},
        {.Caption = "Histórico Crédito", .FieldName = "CODIGO_HISTORICO_BANCARIO", .Width = 105},
        {.Caption = "Descrição", .FieldName = "DESC_HIST_CRE", .Width = 130},
        {.Caption = "Histórico Débito", .FieldName = "CODIGO_HISTORICO_BANCARIO_DEB", .Width = 100},
        {.Caption = "Descrição", .FieldName = "DESC_HIST_DEB", .Width = 130},
        {.Caption = "Forma Busca", .FieldName = "FORMA_BUSCA_HIST_BANCARIO", .Width = 80},
        {.Caption = "Atualiza Extrato", .FieldName = "ATUALIZA_EXTRATO", .Width = 100},
    });
    PopupMenu_Extrato = new PopupMenu(this, QStringLiteral("PopupMenu_Extrato"));
    // Not the form's shortcuts: Insert there is the record's "&Novo".
    MenuItem1 = new MenuItem(PopupMenu_Extrato, QStringLiteral("MenuItem1"), QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert));
    MenuItem2 = new MenuItem(PopupMenu_Extrato, QStringLiteral("MenuItem2"), QStringLiteral("Modifica"),
                             QKeySequence(Qt::ALT | Qt::Key_Return));
    MenuItem3 = new MenuItem(PopupMenu_Extrato, QStringLiteral("MenuItem3"), QStringLiteral("Exclui"),
                             QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (MenuItem* m : {MenuItem1, MenuItem2, MenuItem3}) PopupMenu_Extrato->addAction(m);
    // In the grid its menu's keys come before the form's.
    DBGrid3->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers mods) {
        const QKeySequence tecla(QKeyCombination(mods, Qt::Key(key)));
        for (MenuItem* m : {MenuItem1, MenuItem2, MenuItem3})
            if (m->shortcut().matches(tecla) == QKeySequence::ExactMatch) {
                key = 0;
                m->Click();
                return;
            }
    };
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu_Extrato->popup(DBGrid3->mapToGlobal(p)); });

    // Financial products.
    Q_ProdutoFinanceiro = new platform::db::Query(this);
    Q_ProdutoFinanceiro->setObjectName(QStringLiteral("Q_ProdutoFinanceiro"));
    Q_ProdutoFinanceiro->SetSql(QString::fromUtf8(Q_ProdutoFinanceiro_SQL));
    Q_ProdutoFinanceiro->CachedUpdates = true;
    UPD_ProdutoFinanceiro.InsertSQL = QString::fromUtf8(UPD_ProdutoFinanceiro_Insert_SQL);
    UPD_ProdutoFinanceiro.DeleteSQL = QString::fromUtf8(UPD_ProdutoFinanceiro_Delete_SQL);
    Q_ProdutoFinanceiro->UpdateObject = &UPD_ProdutoFinanceiro;
    DS_ProdutoFinanceiro = new DataSource(this, QStringLiteral("DS_ProdutoFinanceiro"), Q_ProdutoFinanceiro);
    Panel* barraProdutos = banco_detalhe::barraComGrade(TabProdutos, QStringLiteral("Panel_Produtos"), area);
    SpeedButton2 = banco_detalhe::botaoBarra(barraProdutos, "SpeedButton2", "Adiciona", 4);
    SpeedButton4 = banco_detalhe::botaoBarra(barraProdutos, "SpeedButton4", "Exclui", 98);
    DBGrid2 = new DBGrid(TabProdutos, QStringLiteral("DBGrid2"), DS_ProdutoFinanceiro);
    DBGrid2->ReadOnly = true;
    area->layout()->addWidget(DBGrid2);
    AddColumns(DBGrid2, {
        {.Caption = "Código", .FieldName = "ID_PRODUTO_FINANCEIRO", .Width = 80},
        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 400},
    });

    FirstTabField = DBEdit1;
    resize(840, 560);

    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    edtCodigoISPB->OnChange = [this](QObject* s) { edtCodigoISPBChange(s); };
    edtCodigoISPB->OnKeyPress = [this](QObject* s, QChar& k) { edtCodigoISPBKeyPress(s, k); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    b_valor->OnClick = [this](QObject* s) { b_valorClick(s); };
    b_extenso1->OnClick = [this](QObject* s) { b_extenso1Click(s); };
    b_extenso2->OnClick = [this](QObject* s) { b_extenso2Click(s); };
    b_nominal->OnClick = [this](QObject* s) { b_nominalClick(s); };
    b_cidade->OnClick = [this](QObject* s) { b_cidadeClick(s); };
    b_ano->OnClick = [this](QObject* s) { b_anoClick(s); };
    btVencimento->OnClick = [this](QObject* s) { btVencimentoClick(s); };
    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject* s) { b_excluiClick(s); };
    MenuItem1->OnClick = [this](QObject* s) { MenuItem1Click(s); };
    MenuItem2->OnClick = [this](QObject* s) { MenuItem2Click(s); };
    MenuItem3->OnClick = [this](QObject* s) { MenuItem3Click(s); };
    DBGrid3->OnDblClick = [this](QObject*) { b_modifica->Click(); };
    bt_AdicionaTpCodBar->OnClick = [this](QObject* s) { bt_AdicionaTpCodBarClick(s); };
    bt_ModificaTpCodBar->OnClick = [this](QObject* s) { bt_ModificaTpCodBarClick(s); };
    bt_ExcluirTpCodBar->OnClick = [this](QObject* s) { bt_ExcluirTpCodBarClick(s); };
    b_copiaTpCodBar->OnClick = [this](QObject* s) { b_copiaTpCodBarClick(s); };
    Adiciona2->OnClick = [this](QObject* s) { Adiciona2Click(s); };
    Modifica2->OnClick = [this](QObject* s) { Modifica2Click(s); };
    Exclui2->OnClick = [this](QObject* s) { Exclui2Click(s); };
    Cpia1->OnClick = [this](QObject* s) { Cpia1Click(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](Grid& g, int c) { DBGrid1TitleClik(g, c); };
    Q_TipoCodBar->AfterInsert = [this](platform::db::DataSet& ds) { Q_TipoCodBarAfterInsert(ds); };
    Q_TipoCodBar->BeforePost = [this](platform::db::DataSet& ds) { Q_TipoCodBarBeforePost(ds); };
    DBGrid3->OnTitleClick = [](Grid& g, int c) { OrdenaPorColuna(g, c); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };

    Q_HistConcBanco->AfterInsert = [this](platform::db::DataSet& ds) {
        ds.FieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
            .SetAsInteger(RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
        ds.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
        ds.FieldByName(QStringLiteral("ATUALIZA_EXTRATO")).SetAsInteger(1);
        ds.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).SetAsInteger(0);
    };
    Q_HistConcBanco->BeforePost = [](platform::db::DataSet& ds) {
        if (ds.FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).AsString().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Campo descrição precisa ser preenchido."), MsgDlgType::mtInformation, mbOK);
            rtl::Abort();
        }
    };
    Q_ProdutoFinanceiro->AfterInsert = [this](platform::db::DataSet& ds) {
        ds.FieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
            .SetAsInteger(RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")));
        ds.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
    };
    // A link is written at once, apart from the bank's own save.
    auto gravaLink = [](platform::db::DataSet& ds) {
        ds.ApplyUpdates();
        ds.CommitUpdates();
    };
    Q_ProdutoFinanceiro->AfterPost = gravaLink;
    Q_ProdutoFinanceiro->AfterDelete = gravaLink;
}

void TF_Banco_Detalhe::FormCreate(QObject* sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormCreate(sender);
    F_Banco_Detalhe_Extrato_Bancario = Form::Create<TF_Banco_Detalhe_Extrato_Bancario>(this);
    velmo::F_Banco_Detalhe_Extrato_Bancario = F_Banco_Detalhe_Extrato_Bancario;
    F_TipoCodBar = Form::Create<TF_TipoCodBar>(this);
}

void TF_Banco_Detalhe::FormDestroy(QObject*) {
    if (F_Banco_Detalhe_Extrato_Bancario) F_Banco_Detalhe_Extrato_Bancario->Free();
    F_Banco_Detalhe_Extrato_Bancario = nullptr;
    if (F_TipoCodBar) F_TipoCodBar->Free();
    F_TipoCodBar = nullptr;
}

QVariant TF_Banco_Detalhe::codigoBanco() const {
    if (!MainTable || !MainTable->Active()) return {};
    return MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
}

void TF_Banco_Detalhe::reabreDetalhes() {
    const QVariant codigo = codigoBanco();
    for (platform::db::Query* q : {Q_ProdutoFinanceiro, Q_HistConcBanco, Q_TipoCodBar}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(codigo);
        q->Open();
    }
}

void TF_Banco_Detalhe::FormShow(QObject* sender) {
    // A viewing opens the row without putting it in edit: the controls still show it.
    DS_Banco->SetDataSet(MainTable);
    TF_DetailGrid2::FormShow(sender);
    reabreDetalhes();
    if (MainTable && MainTable->State() == DataSetState::Insert) HabilitaCamposBanco(true);
    else HabilitaCamposBanco(!BancoPossuiHomologacao(codigoBanco()));
}

bool TF_Banco_Detalhe::BancoPossuiHomologacao(const QVariant& codigo) {
    platform::db::Query q;
    q.SetSql(QString::fromUtf8(BancoPossuiHomologacao_SQL));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(codigo);
    q.Open();
    return !q.IsEmpty();
}

void TF_Banco_Detalhe::HabilitaCamposBanco(bool habilita) {
    for (DBEdit* e : {DBEdit1, DBEdit2}) {
        e->SetReadOnly(!habilita);
        SetColor(e, habilita ? clWindow() : clMenu());
    }
    DBCheckBox1->setEnabled(habilita);
}

void TF_Banco_Detalhe::DBEdit1Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    const QVariant codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    const QString tabela = QStringLiteral("VELMO_FIN.BANCO"), chave = QStringLiteral("CODIGO_BANCO");
    const QVariant nome = RetornaValorCampo(tabela, QStringLiteral("NOME"), chave, QString(), codigo);
    const QVariant pagina = RetornaValorCampo(tabela, QStringLiteral("HOME_PAGE"), chave, QString(), codigo);
    MainTable->FieldByName(QStringLiteral("NOME")).SetValue(nome);
    MainTable->FieldByName(QStringLiteral("HOME_PAGE")).SetValue(pagina);
}

void TF_Banco_Detalhe::edtCodigoISPBChange(QObject*) {
    if (!edtCodigoISPB->text().isEmpty()) edtCodigoISPB->SetMaxLength(8);
}

void TF_Banco_Detalhe::edtCodigoISPBKeyPress(QObject*, QChar& key) {
    if ((key >= u'0' && key <= u'9') || key == QChar(8)) return;
    key = QChar(0);
}

void TF_Banco_Detalhe::gravaBancoEmEdicao() {
    if (!MainTable || !MainTable->Editing()) return;
    Grava();
    Altera();
}

void TF_Banco_Detalhe::SpeedButton2Click(QObject*) {
    gravaBancoEmEdicao();
    const QVariant produto = PesquisaPalavras5(PesquisaProdutoFinanceiro_SQL, {{"CODIGO_BANCO", codigoBanco()}}, 1, 2, 3);
    if (produto.isNull()) return;
    Q_ProdutoFinanceiro->Insert();
    Q_ProdutoFinanceiro->FieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).SetValue(produto);
    Q_ProdutoFinanceiro->FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(RetornaValorCampo(QStringLiteral("VELMO_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), produto));
    Q_ProdutoFinanceiro->Post();
}

void TF_Banco_Detalhe::SpeedButton4Click(QObject*) {
    if (MainTable && MainTable->State() == DataSetState::Browse) MainTable->Edit();
    if (!Q_ProdutoFinanceiro->Active() || Q_ProdutoFinanceiro->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    Q_ProdutoFinanceiro->Delete();
}

void TF_Banco_Detalhe::b_valorClick(QObject*) { banco_detalhe::abreDialogo(F_Detalhe_Banco_Cheque_Valores, this, MainTable); }
void TF_Banco_Detalhe::b_extenso1Click(QObject*) { banco_detalhe::abreDialogo(F_Detalhe_Banco_Cheque_Extenso, this, MainTable); }
void TF_Banco_Detalhe::b_extenso2Click(QObject*) { banco_detalhe::abreDialogo(F_Detalhe_Banco_Cheque_Extenso2, this, MainTable); }
void TF_Banco_Detalhe::b_nominalClick(QObject*) { banco_detalhe::abreDialogo(F_Detalhe_Banco_Cheque_Nominal, this, MainTable); }
void TF_Banco_Detalhe::b_cidadeClick(QObject*) { banco_detalhe::abreDialogo(F_Detalhe_Banco_Cheque_Data, this, MainTable); }
void TF_Banco_Detalhe::b_anoClick(QObject*) { banco_detalhe::abreDialogo(F_Detalhe_Banco_Cheque_Ano, this, MainTable); }
void TF_Banco_Detalhe::btVencimentoClick(QObject*) {
    banco_detalhe::abreDialogo(F_Detalhe_Banco_Cheque_Vencimento, this, MainTable);
}

void TF_Banco_Detalhe::b_adicionaClick(QObject*) {
    gravaBancoEmEdicao();
    F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick(QObject*) {
    gravaBancoEmEdicao();
    if (Q_HistConcBanco->IsEmpty()) return;
    F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick(QObject*) {
    gravaBancoEmEdicao();
    if (Q_HistConcBanco->IsEmpty()) return;
    F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

// ---- bar-code types ------------------------------------------------------------------------

bool TF_Banco_Detalhe::ExisteOutroTipoCodBarPadrao(const QVariant& banco, const QVariant& idTipoCodBar) {
    return platform::db::Sql(QString::fromUtf8(ExisteOutroTipoCodBarPadrao_SQL))
               .Bind("CODIGO_BANCO", banco)
               .Bind("ID_TIPO_CODBAR", idTipoCodBar)
               .Value()
               .toLongLong() > 0;
}

void TF_Banco_Detalhe::abreTipoCodBar(bool novo, SpeedButton* botao) {
    gravaBancoEmEdicao();
    if (!botao->isEnabled() || !botao->isVisibleTo(this)) return;
    if (novo) F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
    else if (Q_TipoCodBar->Active() && !Q_TipoCodBar->IsEmpty()) F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(QObject*) { abreTipoCodBar(true, bt_AdicionaTpCodBar); }
void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(QObject*) { abreTipoCodBar(false, bt_ModificaTpCodBar); }

void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(QObject*) {
    if (!bt_ExcluirTpCodBar->isEnabled() || !bt_ExcluirTpCodBar->isVisibleTo(this)) return;
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), QStringLiteral(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    const QVariant tipo = Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    const long long pecas = RetornaValorCampo(QStringLiteral("VELMO_FIN.CONFIG_BOLETO"), QStringLiteral("COUNT(1)"),
                                              QStringLiteral("ID_TIPO_CODBAR"), QString(), tipo)
                                .toLongLong();
    if (pecas > 0) {
        if (MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"),
                       QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        platform::db::Sql(QString::fromUtf8(ExcluiConfigBoletoDoTipo_SQL)).Bind("ID_TIPO_CODBAR", tipo).Exec();
    }
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    if (MainTable && MainTable->State() == DataSetState::Browse) MainTable->Edit();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(QObject*) {
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"), QStringLiteral(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    const QVariant atual = Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    auto* copia = Form::Create<TF_Copia_Config_Boleto>(this);
    rtl::ScopeExit libera{[copia] { copia->Free(); }};
    copia->codigoBancoOrigem = codigoBanco().toDouble();
    copia->idTipoCodBarOrigem = atual.toDouble();
    copia->edtBancoOrigem->setText(codigoBanco().toString() + QStringLiteral(" - ") +
                                   MainTable->FieldByName(QStringLiteral("NOME")).AsString());
    copia->edtTipoCodBar->setText(atual.toString() + QStringLiteral(" - ") +
                                  Q_TipoCodBar->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    copia->ShowModal();
    Q_TipoCodBar->Close();
    Q_TipoCodBar->ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(codigoBanco());
    Q_TipoCodBar->Open();
    Q_TipoCodBar->Locate(QStringLiteral("ID_TIPO_CODBAR"), atual);
}

void TF_Banco_Detalhe::Adiciona2Click(QObject*) {
    if (bt_AdicionaTpCodBar->isEnabled()) bt_AdicionaTpCodBar->Click();
}
void TF_Banco_Detalhe::Modifica2Click(QObject*) {
    if (bt_ModificaTpCodBar->isEnabled()) bt_ModificaTpCodBar->Click();
}
void TF_Banco_Detalhe::Exclui2Click(QObject*) {
    if (bt_ExcluirTpCodBar->isEnabled()) bt_ExcluirTpCodBar->Click();
}
void TF_Banco_Detalhe::Cpia1Click(QObject*) {
    if (b_copiaTpCodBar->isEnabled()) b_copiaTpCodBar->Click();
}

void TF_Banco_Detalhe::DBGrid1TitleClik(Grid& grid, int column) { OrdenaPorColuna(grid, column); }

GridCellStyle TF_Banco_Detalhe::DBGrid1DrawColumnCell(const GridCell& cell) {
    GridCellStyle estilo;
    if (cell.Selected) estilo.Text = QColor(Qt::white);
    else if (DBGrid1->Value(cell.Record, QStringLiteral("CODIGO_BARRA_PADRAO")).toInt() == 1) estilo.Text = QColor(Qt::blue);
    else estilo.Text = QColor(Qt::black);
    return estilo;
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(platform::db::DataSet& ds) {
    ds.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetAsInteger(RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_TIPO_CODBAR")));
    ds.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigoBanco());
    ds.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetAsInteger(0);
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(platform::db::DataSet& ds) {
    const bool padrao = F_TipoCodBar && F_TipoCodBar->DBCheckBox1->Checked();
    if (padrao && ExisteOutroTipoCodBarPadrao(ds.FieldByName(QStringLiteral("CODIGO_BANCO")).Value(),
                                              ds.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value())) {
        MessageBox(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                   QStringLiteral(".:: Informação ::."), MB_OK | MB_ICONINFORMATION);
        rtl::Abort();
    }
    if (padrao) ds.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetAsInteger(1);
}

}  // namespace velmo
