#include "billing/U_Faturamento.h"

#include <QApplication>
#include <QPointer>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "billing/U_DocumentosInconsistentes.h"
#include "billing/U_Faturamento_Detalhe.h"
#include "billing/U_Faturamento_Impressao_Parametros.h"
#include "billing/U_Faturamento_SQL.h"
#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_Preview.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO_Controles.h"
#include "orders/U_DigitacaoPedido_Servicos.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace billing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Sql;

GlobalForm<TF_Faturamento> F_Faturamento;

Form* CriaFaturamento() {
    F_Faturamento = Form::Create<TF_Faturamento>(nullptr);
    return F_Faturamento.get();
}

namespace {

const QStringList kPeriodos{QStringLiteral("Hoje"),           QStringLiteral("Ontem"),
                            QStringLiteral("Esta Semana"),    QStringLiteral("Semana Passada"),
                            QStringLiteral("Este Mês"),       QStringLiteral("Mês Passado"),
                            QStringLiteral("Periodo Personalizado")};

bool ramoFrigorifico(const QString& ramo) {
    const QString r = ramo.toUpper();
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

// A label with a caption placed in a panel's row.
Label* rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* l = new Label(pai, nome, texto);
    return l;
}

void formatos(DataSet& ds, const QStringList& campos, const QString& formato) {
    for (auto& c : campos)
        if (Field* f = ds.FindField(c)) f->DisplayFormat = formato;
}

}  // namespace

TF_Faturamento::TF_Faturamento(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Faturamento"));
    const QString titulo = QStringLiteral("Faturamento de Saída");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    Sair1->setText(QStringLiteral("&Sair"));
    AddTranslation(QStringLiteral("Sair1"), QStringLiteral("Caption"), {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("&Exit")});
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(1280, 720);

    // ---- data ----
    auto query = [this](const QString& nome, const char* sql) {
        auto* q = new Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(nome);
        q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    Q_Empresa = query(QStringLiteral("Q_Empresa"), Q_Empresa_SQL);
    Q_Parametros = query(QStringLiteral("Q_Parametros"), Q_Parametros_SQL);
    Q_DataFaturamento = query(QStringLiteral("Q_DataFaturamento"), Q_DataFaturamento_SQL);
    Q_ControleDataFaturamento = query(QStringLiteral("Q_ControleDataFaturamento"), Q_ControleDataFaturamento_SQL);
    Q_Painel = query(QStringLiteral("Q_Painel"), Q_Painel_SQL);
    Q_ObservacaoFaturamento = query(QStringLiteral("Q_ObservacaoFaturamento"), Q_ObservacaoFaturamento_SQL);
    Q_Romaneio = query(QStringLiteral("Q_Romaneio"), Q_Romaneio_SQL);
    Q_MDFe = query(QStringLiteral("Q_MDFe"), Q_MDFe_SQL);
    Q_ConsultaNFe = query(QStringLiteral("Q_ConsultaNFe"), Q_ConsultaNFe_SQL);
    // The ticks of the three lists live only in the opened rows: nothing is written back.
    Q_Romaneio->CachedUpdates = true;
    Q_MDFe->CachedUpdates = true;
    Q_ConsultaNFe->CachedUpdates = true;
    ds_Empresa = new DataSource(this, QStringLiteral("ds_Empresa"), Q_Empresa);
    ds_Romaneio = new DataSource(this, QStringLiteral("ds_Romaneio"), Q_Romaneio);
    ds_ObservacaoFaturamento = new DataSource(this, QStringLiteral("ds_ObservacaoFaturamento"), Q_ObservacaoFaturamento);
    ds_MDFe = new DataSource(this, QStringLiteral("ds_MDFe"), Q_MDFe);
    ds_ConsultaNFe = new DataSource(this, QStringLiteral("ds_ConsultaNFe"), Q_ConsultaNFe);
    Q_Empresa->AfterScroll = [this](DataSet& ds) { Q_EmpresaAfterScroll(ds); };
    Q_Painel->BeforeOpen = [this](DataSet& ds) { Q_PainelBeforeOpen(ds); };
    Q_ConsultaNFe->BeforeOpen = [this](DataSet& ds) { Q_ConsultaNFeBeforeOpen(ds); };
    Q_Romaneio->AfterOpen = [this](DataSet& ds) { Q_RomaneioAfterOpen(ds); };
    Q_Romaneio->AfterScroll = [this](DataSet& ds) { Q_RomaneioAfterScroll(ds); };
    Q_ObservacaoFaturamento->AfterOpen = [this](DataSet& ds) { Q_ObservacaoFaturamentoAfterOpen(ds); };
    Q_ConsultaNFe->AfterOpen = [](DataSet& ds) { formatos(ds, {QStringLiteral("VALOR_TOTAL")}, QStringLiteral(",0.00")); };

    Timer1 = new Timer(this, QStringLiteral("Timer1"), 60000);
    Timer1->OnTimer = [this](QObject* s) { Timer1Timer(s); };
    TMR_Painel = new Timer(this, QStringLiteral("TMR_Painel"), 60000);
    TMR_Painel->OnTimer = [this](QObject* s) { TMR_PainelTimer(s); };

    criaQueriesFaturar();
    montaTela();
    montaRomaneio();
    OrdemEntrega = new OrdemCarregamento(this);
    Q_Ordem_Carregamento = OrdemEntrega->Q_Ordem_Carregamento;
    RP_Ordem_Carregamento = OrdemEntrega->RP_Ordem_Carregamento;
    ppImage1 = OrdemEntrega->ppImage1;
    montaAgrupar();
    montaExpedicao();

    OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
}

TF_Faturamento::~TF_Faturamento() = default;

// ---- layout ------------------------------------------------------------------------------

void TF_Faturamento::montaTela() {
    // Tool bar, in the order of the tags.
    int tag = 0;
    auto botao = [&](const QString& nome, const QString& texto, const QString& dica) {
        auto* b = ToolBar1->AddButton(nome, texto, dica);
        b->Tag = tag++;
        return b;
    };
    b_faturar = botao(QStringLiteral("b_faturar"), QStringLiteral("&Faturar"), QStringLiteral("Gerar Notas Fiscais para os Pedidos do Romaneio"));
    b_Pedidos = botao(QStringLiteral("b_Pedidos"), QStringLiteral("Pe&didos"), QStringLiteral("Exibir Pedidos do Romaneio"));
    b_eDoc = botao(QStringLiteral("b_eDoc"), QStringLiteral("e&Doc"), QStringLiteral("Documentos eletrônicos"));
    b_fechamento = botao(QStringLiteral("b_fechamento"), QStringLiteral("F&echamento"), QStringLiteral("Fechar Romaneio"));
    b_frete = botao(QStringLiteral("b_frete"), QStringLiteral("Fre&te"), QStringLiteral("Incluir Frete"));
    b_distribuir = botao(QStringLiteral("b_distribuir"), QStringLiteral("Dis&tribuir"), QStringLiteral("Distribuir Pedidos"));
    b_ordem_entrega = botao(QStringLiteral("b_ordem_entrega"), QStringLiteral("&Ordem Entrega"), QStringLiteral("Imprime Ordem de Entrega"));
    B_Localiza = botao(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localizar Romaneio"));
    B_Sair->Tag = tag++;
    b_faturar->resize(80, b_faturar->height());
    b_ordem_entrega->resize(100, b_ordem_entrega->height());
    b_fechamento->resize(90, b_fechamento->height());
    b_frete->setVisible(false);
    b_distribuir->setVisible(false);
    b_ordem_entrega->setVisible(false);

    b_faturar->OnClick = [this](QObject* s) { b_faturarClick(s); };
    b_eDoc->OnClick = [this](QObject* s) { b_eDocClick(s); };
    b_fechamento->OnClick = [this](QObject* s) { b_fechamentoClick(s); };
    b_frete->OnClick = [this](QObject* s) { b_freteClick(s); };
    b_Pedidos->OnClick = [this](QObject* s) { b_PedidosClick(s); };
    b_ordem_entrega->OnClick = [this](QObject* s) { b_ordem_entregaClick(s); };
    b_distribuir->OnClick = [this](QObject*) {
        // The two butcher-distribution screens leave the timer running.
        QString modo = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                           ? Q_Parametros->FieldByName(QStringLiteral("DISTRIBUICAO_MARCHANT")).AsString()
                           : QString();
        if (modo == QLatin1String("A")) ScreenRegistry::Open(velmo::telas::kDistribuicaoMarchant);
        else if (modo == QLatin1String("M")) ScreenRegistry::Open(velmo::telas::kDistribuicaoMarchantPeso);
        else acaoComTela([this] { ScreenRegistry::Open(velmo::telas::kGeraNotaSaida, this); });
    };
    B_Localiza->OnClick = [this](QObject* s) { b_executaClick(s); };

    Faturar1 = PopupMenu3->AddItem(QStringLiteral("Faturar1"), QStringLiteral("&Faturar"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Pedidos1 = PopupMenu3->AddItem(QStringLiteral("Pedidos1"), QStringLiteral("&Pedidos"), QKeySequence(Qt::CTRL | Qt::Key_P));
    eDoc1 = PopupMenu3->AddItem(QStringLiteral("eDoc1"), QStringLiteral("e&Doc"), QKeySequence(Qt::CTRL | Qt::Key_D));
    Fechamento1 = PopupMenu3->AddItem(QStringLiteral("Fechamento1"), QStringLiteral("F&echamento"), QKeySequence(Qt::CTRL | Qt::Key_E));
    Frete1 = PopupMenu3->AddItem(QStringLiteral("Frete1"), QStringLiteral("Fre&te"), QKeySequence(Qt::CTRL | Qt::Key_T));
    // Never in the menu, but its shortcut works.
    PopupMenu3->removeAction(Frete1);
    ExecutaConsulta1 = PopupMenu3->AddItem(QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"), QKeySequence(Qt::Key_F9));
    // "&Sair" last, as in the menu.
    PopupMenu3->removeAction(Sair1);
    PopupMenu3->addAction(Sair1);
    Faturar1->OnClick = [this](QObject*) { b_faturar->Click(); };
    Pedidos1->OnClick = [this](QObject*) { b_Pedidos->Click(); };
    eDoc1->OnClick = [this](QObject*) { b_eDoc->Click(); };
    Fechamento1->OnClick = [this](QObject*) { b_fechamento->Click(); };
    Frete1->OnClick = [this](QObject*) { b_frete->Click(); };
    ExecutaConsulta1->OnClick = [this](QObject* s) { ExecutaConsulta1Click(s); };

    // Page control.
    auto* raiz = new QVBoxLayout(Panel_Client);
    raiz->setContentsMargins(4, 4, 4, 4);
    pgcPrincipal = new PageControl(Panel_Client, QStringLiteral("pgcPrincipal"));
    raiz->addWidget(pgcPrincipal);
    tbsExpedicao = pgcPrincipal->AddPage(QStringLiteral("tbsExpedicao"), QStringLiteral(" Expedição "));
    tbsRomaneio = pgcPrincipal->AddPage(QStringLiteral("tbsRomaneio"), QStringLiteral(" Romaneio "));
    tbsFaturamento = pgcPrincipal->AddPage(QStringLiteral("tbsFaturamento"), QStringLiteral(" Faturamento "));
    tbsMDFe = pgcPrincipal->AddPage(QStringLiteral("tbsMDFe"), QStringLiteral(" MDFe "));
    tbsConsulta = pgcPrincipal->AddPage(QStringLiteral("tbsConsulta"), QStringLiteral("Consulta"));
    pgcPrincipal->OnChange = [this](QObject* s) { pgcPrincipalChange(s); };

    {
        auto* l = new QVBoxLayout(tbsRomaneio);
        pgcRomaneio = new PageControl(tbsRomaneio, QStringLiteral("pgcRomaneio"));
        l->addWidget(pgcRomaneio);
        tbsRomaneioMontagem = pgcRomaneio->AddPage(QStringLiteral("tbsRomaneioMontagem"), QStringLiteral("Montagem"));
        auto* lm = new QVBoxLayout(tbsRomaneioMontagem);
        auto* linha = new QHBoxLayout;
        linha->addWidget(rotulo(tbsRomaneioMontagem, QStringLiteral("lblRomaneio"), QStringLiteral("Romaneio")));
        edtRomaneio = new Edit(tbsRomaneioMontagem, QStringLiteral("edtRomaneio"));
        edtRomaneio->setMaximumWidth(120);
        linha->addWidget(edtRomaneio);
        linha->addStretch();
        lm->addLayout(linha);
        pnlBackgroudPedidoRomaneio = new Panel(tbsRomaneioMontagem, QStringLiteral("pnlBackgroudPedidoRomaneio"));
        pnlRomaneioPedidosExpedido = new Panel(pnlBackgroudPedidoRomaneio, QStringLiteral("pnlRomaneioPedidosExpedido"));
        Panel::SetAlign(pnlRomaneioPedidosExpedido, Align::Left);
        lm->addWidget(pnlBackgroudPedidoRomaneio, 1);
    }
    montaFaturamento(tbsFaturamento);
    montaMDFe(tbsMDFe);
    montaConsulta(tbsConsulta);
}

void TF_Faturamento::montaFaturamento(QWidget* tab) {
    auto* l = new QVBoxLayout(tab);
    l->setContentsMargins(4, 4, 4, 4);
    pnlTopoPrincipalFaturamento = new Panel(tab, QStringLiteral("pnlTopoPrincipalFaturamento"));
    pnlTopoPrincipalFaturamento->setFixedHeight(68);
    l->addWidget(pnlTopoPrincipalFaturamento);
    auto* topo = new QVBoxLayout(pnlTopoPrincipalFaturamento);
    topo->setContentsMargins(6, 4, 6, 4);

    // Company, billing date, period and state filters.
    auto* linha1 = new QHBoxLayout;
    lblEmpresa = rotulo(pnlTopoPrincipalFaturamento, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"));
    linha1->addWidget(lblEmpresa);
    combo_empresas = new DBLookupComboBox(pnlTopoPrincipalFaturamento, QStringLiteral("combo_empresas"));
    combo_empresas->ListSource = ds_Empresa;
    combo_empresas->KeyField = QStringLiteral("CODIGO_EMPRESA");
    combo_empresas->ListField = QStringLiteral("RAZAO_SOCIAL");
    combo_empresas->setMinimumWidth(320);
    combo_empresas->OnChange = [this](QObject*) { posicionaEmpresa(combo_empresas->KeyValue()); };
    combo_empresas->OnClick = [this](QObject* s) { combo_empresasCloseUp(s); };
    linha1->addWidget(combo_empresas);
    linha1->addSpacing(12);

    pnl_dataFaturamentoOriginal = new Panel(pnlTopoPrincipalFaturamento, QStringLiteral("pnl_dataFaturamentoOriginal"));
    {
        auto* h = new QHBoxLayout(pnl_dataFaturamentoOriginal);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(rotulo(pnl_dataFaturamentoOriginal, QStringLiteral("lblDataFaturamento"), QStringLiteral("Data Faturamento")));
        AdrockDateTimeEdit3 = new DateEdit(pnl_dataFaturamentoOriginal, QStringLiteral("AdrockDateTimeEdit3"));
        AdrockDateTimeEdit3->setFixedWidth(90);
        h->addWidget(AdrockDateTimeEdit3);
    }
    pnl_dataFaturamentoOriginal->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    linha1->addWidget(pnl_dataFaturamentoOriginal);

    linha1->addSpacing(12);
    linha1->addWidget(rotulo(pnlTopoPrincipalFaturamento, QStringLiteral("lblPeriodo"), QStringLiteral("Período")));
    ComboPeriodo = new platform::ui::ComboBox(pnlTopoPrincipalFaturamento, QStringLiteral("ComboPeriodo"));
    ComboPeriodo->SetItems(kPeriodos);
    ComboPeriodo->SetItemIndex(0);
    ComboPeriodo->OnCloseUp = [this](QObject* s) { ComboPeriodoCloseUp(s); };
    linha1->addWidget(ComboPeriodo);
    pnData = new Panel(pnlTopoPrincipalFaturamento, QStringLiteral("pnData"));
    {
        auto* h = new QHBoxLayout(pnData);
        h->setContentsMargins(0, 0, 0, 0);
        DataInicial = new DateEdit(pnData, QStringLiteral("DataInicial"));
        DataFinal = new DateEdit(pnData, QStringLiteral("DataFinal"));
        DataInicial->setFixedWidth(90);
        DataFinal->setFixedWidth(90);
        h->addWidget(DataInicial);
        h->addWidget(rotulo(pnData, QStringLiteral("lblA"), QStringLiteral("a")));
        h->addWidget(DataFinal);
    }
    pnData->setVisible(false);
    pnData->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    linha1->addWidget(pnData);
    linha1->addStretch();
    topo->addLayout(linha1);

    // The state filters on a row of their own: beside the period they leave a 1280 window.
    auto* linha2 = new QHBoxLayout;

    auto caixa = [&](const QString& nome, const QString& texto, bool marcada) {
        auto* c = new CheckBox(pnlTopoPrincipalFaturamento, nome, texto);
        c->SetChecked(marcada);
        c->OnClick = [this](QObject* s) { b_executaClick(s); };
        QColor cor = CorTipoRomaneio(nome == QLatin1String("cbAptosFaturar") ? QStringLiteral("A")
                                     : nome == QLatin1String("cbFaturados") ? QStringLiteral("F")
                                     : nome == QLatin1String("cbAutorizados") ? QStringLiteral("I")
                                                                              : QStringLiteral("P"));
        if (cor.isValid()) {
            QPalette p = c->palette();
            p.setColor(QPalette::WindowText, cor);
            c->setPalette(p);
        }
        linha2->addWidget(c);
        return c;
    };
    cbPendentes = caixa(QStringLiteral("cbPendentes"), QStringLiteral("Pendentes"), true);
    cbAptosFaturar = caixa(QStringLiteral("cbAptosFaturar"), QStringLiteral("Aptos a Faturar"), false);
    cbFaturados = caixa(QStringLiteral("cbFaturados"), QStringLiteral("Faturados"), false);
    cbAutorizados = caixa(QStringLiteral("cbAutorizados"), QStringLiteral("Autorizados"), false);
    linha2->addStretch();
    topo->addLayout(linha2);

    // Controlled billing date with its situation, and the NF-e counters.
    pnl_DataFaturamento = new Panel(pnlTopoPrincipalFaturamento, QStringLiteral("pnl_DataFaturamento"));
    {
        auto* h = new QHBoxLayout(pnl_DataFaturamento);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(rotulo(pnl_DataFaturamento, QStringLiteral("lblDataFaturamentoControle"), QStringLiteral("Data Faturamento")));
        AdrockDateTimeEdit3_new = new DateEdit(pnl_DataFaturamento, QStringLiteral("AdrockDateTimeEdit3_new"));
        AdrockDateTimeEdit3_new->setFixedWidth(90);
        AdrockDateTimeEdit3_new->OnExit = [this](QObject* s) { AdrockDateTimeEdit3_newExit(s); };
        AdrockDateTimeEdit3_new->OnChange = [this](QObject* s) { AdrockDateTimeEdit3_newPropertiesChange(s); };
        h->addWidget(AdrockDateTimeEdit3_new);
        pnl_EtiquetaSituacaoFat = new Label(pnl_DataFaturamento, QStringLiteral("pnl_EtiquetaSituacaoFat"));
        pnl_EtiquetaSituacaoFat->setAlignment(Qt::AlignCenter);
        pnl_EtiquetaSituacaoFat->setFixedSize(90, 22);
        pnl_EtiquetaSituacaoFat->setAutoFillBackground(true);
        QFont f = pnl_EtiquetaSituacaoFat->font();
        f.setBold(true);
        pnl_EtiquetaSituacaoFat->setFont(f);
        pnl_EtiquetaSituacaoFat->setVisible(false);
        h->addWidget(pnl_EtiquetaSituacaoFat);
        btnAbrir = new Button(pnl_DataFaturamento, QStringLiteral("btnAbrir"), QStringLiteral("Abrir"));
        btnFechar = new Button(pnl_DataFaturamento, QStringLiteral("btnFechar"), QStringLiteral("Fechar"));
        btnAtualizar = new Button(pnl_DataFaturamento, QStringLiteral("btnAtualizar"), QStringLiteral("Atualizar"));
        btnAtualizar->setToolTip(QStringLiteral("Atualiza Controle Data Faturamento"));
        btnAbrir->OnClick = [this](QObject* s) { btn_abrirClick(s); };
        btnFechar->OnClick = [this](QObject* s) { btn_FecharClick(s); };
        btnAtualizar->OnClick = [this](QObject* s) { btnAtualizarClick(s); };
        h->addWidget(btnAbrir);
        h->addWidget(btnFechar);
        h->addWidget(btnAtualizar);
        h->addSpacing(12);
        pnlPainel = new Panel(pnl_DataFaturamento, QStringLiteral("pnlPainel"));
        auto* hp = new QHBoxLayout(pnlPainel);
        hp->setContentsMargins(0, 0, 0, 0);
        hp->setSpacing(4);
        struct Def { const char* campo; const char* nome; const char* titulo; const char* dica; const char* codigo; };
        static const Def defs[] = {
            {"QTD_FATURADA", "Faturadas", "Faturadas", "Clique aqui para visualizar as notas Faturadas", "F"},
            {"QTD_AUTORIZADA", "Autorizadas", "Autorizadas", "Clique aqui para visualizar as notas Autorizadas", "A"},
            {"QTD_DIGITACAO", "Digitacao", "Digitação", "Clique aqui para visualizar as notas em Digitação", "DI"},
            {"QTD_PROCESSAMENTO", "Processamento", "Processamento", "Clique aqui para visualizar as notas em Processamento", "P"},
            {"QTD_CONTINGENCIA", "Contingencia", "Contingências", "Clique aqui para visualizar as notas em Contingência", "CO"},
            {"QTD_ANTERIORES", "Anteriores", "Anteriores", "Clique aqui para visualizar as Contingências Anteriores", "COA"},
            {"QTD_DENEGADA", "Denegadas", "Denegadas", "Clique aqui para visualizar as notas Denegadas", "D"},
            {"QTD_CANCELADA", "Canceladas", "Canceladas", "Clique aqui para visualizar as notas Canceladas", "C"},
        };
        for (const Def& d : defs) {
            Contador c;
            c.campo = d.campo;
            c.codigo = QString::fromLatin1(d.codigo);
            c.painel = new Panel(pnlPainel, QStringLiteral("pnl_") + QString::fromLatin1(d.nome));
            c.painel->setToolTip(QString::fromUtf8(d.dica));
            c.painel->setFrameShape(QFrame::StyledPanel);
            // As wide as its title: the eight counters share the row with the date controls.
            c.painel->setFixedHeight(40);
            auto* v = new QVBoxLayout(c.painel);
            v->setContentsMargins(2, 1, 2, 1);
            v->setSpacing(0);
            c.titulo = new Label(c.painel, QStringLiteral("lbl_") + QString::fromLatin1(d.nome), QString::fromUtf8(d.titulo));
            c.numero = new Label(c.painel, QStringLiteral("DBTXT_") + QString::fromLatin1(d.nome), QStringLiteral("0"));
            c.painel->setFixedWidth(std::max(64, c.titulo->sizeHint().width() + 8));
            c.titulo->setAlignment(Qt::AlignCenter);
            c.numero->setAlignment(Qt::AlignCenter);
            c.titulo->setToolTip(c.painel->toolTip());
            c.numero->setToolTip(c.painel->toolTip());
            QFont nf = c.numero->font();
            nf.setBold(true);
            nf.setPointSize(nf.pointSize() + 2);
            c.numero->setFont(nf);
            v->addWidget(c.titulo);
            v->addWidget(c.numero);
            QString codigo = c.codigo;
            c.painel->OnClick = [this, codigo](QObject*) { MostraDocumentosInconsistentes(codigo); };
            c.titulo->OnClick = c.painel->OnClick;
            c.numero->OnClick = c.painel->OnClick;
            hp->addWidget(c.painel);
            contadores.push_back(c);
        }
        h->addWidget(pnlPainel);
        h->addStretch();
    }
    pnl_DataFaturamento->setVisible(false);
    topo->addWidget(pnl_DataFaturamento);

    // Selection and hand-off buttons.
    pnlBotoesFuncoes = new Panel(tab, QStringLiteral("pnlBotoesFuncoes"));
    pnlBotoesFuncoes->setFixedHeight(30);
    {
        auto mk = [&](const QString& nome, const QString& texto, const QString& dica, int x, int w) {
            auto* b = new SpeedButton(pnlBotoesFuncoes, nome, texto);
            b->setToolTip(dica);
            b->setGeometry(x, 2, w, 26);
            return b;
        };
        b_SelecionarTodos = mk(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Todos"), QStringLiteral("Selecionar Todos"), 2, 60);
        b_DesmarcarTodos = mk(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Nenhum"), QStringLiteral("Desmarcar Todos"), 64, 60);
        b_InverterSelecao = mk(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter"), QStringLiteral("Inverter Seleção"), 126, 60);
        b_Monitoramento = mk(QStringLiteral("b_Monitoramento"), QStringLiteral("Monitoramento"), QString(), 200, 100);
        b_MultiCTe = mk(QStringLiteral("b_MultiCTe"), QStringLiteral("&Multi CTe"), QString(), 304, 90);
        b_SelecionarTodos->OnClick = [this](QObject*) { MarcaRomaneios(1); };
        b_DesmarcarTodos->OnClick = [this](QObject*) { MarcaRomaneios(0); };
        b_InverterSelecao->OnClick = [this](QObject*) { InverteSelecaoRomaneios(); };
        b_Monitoramento->OnClick = [this](QObject* s) { b_MonitoramentoClick(s); };
        b_MultiCTe->OnClick = [this](QObject* s) { b_MultiCTeClick(s); };
        b_Monitoramento->setVisible(false);
        b_MultiCTe->setVisible(false);
    }
    l->addWidget(pnlBotoesFuncoes);

    // The load list.
    cxGrid1DBTableView1 = new Grid(tab, QStringLiteral("cxGrid1DBTableView1"), ds_Romaneio);
    auto* g = cxGrid1DBTableView1;
    g->ShowFooter = true;
    AddColumns(g, {
        {.FieldName = "SELECAO_EDOC", .Width = 24, .CheckBox = true},
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Rom. Mestre", .FieldName = "SEQUENCIAL_ROMANEIO_MESTRE", .Width = 75},
        {.Caption = "Transbordo", .FieldName = "POSSUI_TRANSBORDO", .Width = 70},
        {.Caption = "Placa", .FieldName = "PLACA_VEICULO", .Width = 70},
        {.Caption = "Data", .FieldName = "DATA_ROMANEIO", .Width = 80},
        {.Caption = "Data Faturamento", .FieldName = "DATA_FATURAMENTO", .Width = 120},
        {.Caption = "Pedido", .FieldName = "PEDIDOS", .Width = 50},
        {.Caption = "Notas Fiscais", .FieldName = "NOTAS_FISCAIS", .Width = 80},
        {.Caption = "Notas Autorizadas", .FieldName = "NOTAS_IMPRESSAS", .Width = 105},
        {.Caption = "Multi CTe", .FieldName = "SITUACAO_MULTI_CTE", .Width = 70, .Visible = false},
        {.Caption = "Monitoramento", .FieldName = "MONITORAMENTO", .Width = 130, .Visible = false},
        {.Caption = "CTes ", .FieldName = "QTD_CTE", .Width = 45},
        {.Caption = "CTes Autorizados", .FieldName = "QTD_CTE_AUTORIZADOS", .Width = 100},
        {.Caption = "Boletos", .FieldName = "QUANTIDADE_BOLETOS", .Width = 55},
        {.Caption = "Duplicatas", .FieldName = "QUANTIDADE_DUPLICATAS", .Width = 65},
        {.Caption = "Região de Venda", .FieldName = "DESCRICAO_REGIAO_VENDA", .Width = 120},
        {.Caption = "Observações", .FieldName = "OBSERVACOES_ROMANEIO", .Width = 160},
        {.Caption = "Transportadora", .FieldName = "SEQUENCIAL_TRANSPORTADORA", .Width = 90},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 200},
        {.Caption = "MDFe Automático", .FieldName = "GERA_MDFE_AUTOMATICO", .Width = 100},
    });
    AddHiddenColumns(g, {"TIPO_ROMANEIO", "LIBERADO", "LOCAL_EXPEDICAO", "CODIGO_MODALIDADE_FRETE", "CODIGO_VEICULO",
                         "CODIGO_MOTORISTA", "ID_MDFE", "RM"});
    AddSummaries(g, {
        {.Column = "SEQUENCIAL_ROMANEIO", .kind = GridSummary::Count, .Decimals = 0, .Suffix = " Romaneios"},
        {.Column = "PEDIDOS", .kind = GridSummary::Sum, .Decimals = 0, .Suffix = " Pedidos"},
        {.Column = "NOTAS_FISCAIS", .kind = GridSummary::Sum, .Decimals = 0, .Suffix = " Notas"},
    });
    g->SortBy({QStringLiteral("DATA_ROMANEIO"), QStringLiteral("SEQUENCIAL_ROMANEIO")});
    g->OnFocusedRecordChanged = [this](QObject* s) { cxGrid1DBTableView1FocusedRecordChanged(s); };
    g->OnCellStyle = [this](Grid& grade, const GridCell& c) -> GridCellStyle {
        if (c.Selected) return {.Text = QColor(Qt::white), .Background = QColor(0x0A, 0x24, 0x6A)};
        if (!Q_Romaneio->Active() || c.Record < 0) return {};
        return {.Text = CorTipoRomaneio(grade.Value(c.Record, QStringLiteral("TIPO_ROMANEIO")).toString())};
    };
    l->addWidget(g, 1);

    gbObservacaoFaturamento = new GroupBox(tab, QStringLiteral("gbObservacaoFaturamento"), QStringLiteral("Observações p/ faturamento"));
    gbObservacaoFaturamento->setFixedHeight(110);
    auto* lo = new QVBoxLayout(gbObservacaoFaturamento);
    grdObservacaoFaturamento = new Grid(gbObservacaoFaturamento, QStringLiteral("grdObservacaoFaturamento"), ds_ObservacaoFaturamento);
    AddColumns(grdObservacaoFaturamento, {
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 80},
        {.Caption = "Observação", .FieldName = "OBSERVACAO_NOTA", .Width = 700},
    });
    grdObservacaoFaturamento->ReadOnly = true;
    lo->addWidget(grdObservacaoFaturamento);
    gbObservacaoFaturamento->setVisible(false);
    l->addWidget(gbObservacaoFaturamento);
}

void TF_Faturamento::montaMDFe(QWidget* tab) {
    auto* l = new QVBoxLayout(tab);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo(tab, QStringLiteral("lblPeriodoMDFe"), QStringLiteral("Período")));
    comboPeriodoMDfe = new platform::ui::ComboBox(tab, QStringLiteral("comboPeriodoMDfe"));
    comboPeriodoMDfe->SetItems(kPeriodos);
    comboPeriodoMDfe->SetItemIndex(0);
    comboPeriodoMDfe->OnCloseUp = [this](QObject* s) { comboPeriodoMDfeCloseUp(s); };
    linha->addWidget(comboPeriodoMDfe);
    // The dates show only for the custom period.
    pnDataMDFe = new Panel(tab, QStringLiteral("pnDataMDFe"));
    {
        auto* h = new QHBoxLayout(pnDataMDFe);
        h->setContentsMargins(0, 0, 0, 0);
        DataIniMDFe = new DateEdit(pnDataMDFe, QStringLiteral("DataIniMDFe"));
        DataFimMDFe = new DateEdit(pnDataMDFe, QStringLiteral("DataFimMDFe"));
        DataIniMDFe->setFixedWidth(90);
        DataFimMDFe->setFixedWidth(90);
        h->addWidget(DataIniMDFe);
        h->addWidget(DataFimMDFe);
    }
    pnDataMDFe->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    pnDataMDFe->setVisible(false);
    linha->addWidget(pnDataMDFe);
    auto caixa = [&](const QString& nome, const QString& texto, bool marcada, const char* situacao) {
        auto* c = new CheckBox(tab, nome, texto);
        c->SetChecked(marcada);
        c->OnClick = [this](QObject* s) { b_executaClick(s); };
        if (QColor cor = CorSituacaoMDFe(QString::fromLatin1(situacao), *situacao == 0); cor.isValid()) {
            QPalette p = c->palette();
            p.setColor(QPalette::WindowText, cor);
            c->setPalette(p);
        }
        linha->addWidget(c);
        return c;
    };
    cbSemMDFe = caixa(QStringLiteral("cbSemMDFe"), QStringLiteral("Sem MDFe"), true, "");
    cbMDFeAbertos = caixa(QStringLiteral("cbMDFeAbertos"), QStringLiteral("Abertos"), false, "D");
    cbMDFeEmitidos = caixa(QStringLiteral("cbMDFeEmitidos"), QStringLiteral("Emitidos"), false, "A");
    cbMDFeDenegados = caixa(QStringLiteral("cbMDFeDenegados"), QStringLiteral("Denegados"), false, "G");
    cbMDFeCancelados = caixa(QStringLiteral("cbMDFeCancelados"), QStringLiteral("Cancelados"), false, "C");
    cbMDFeEncerrados = caixa(QStringLiteral("cbMDFeEncerrados"), QStringLiteral("Encerrados"), false, "E");
    SpeedButton11 = new SpeedButton(tab, QStringLiteral("SpeedButton11"), QStringLiteral("Todos"));
    SpeedButton10 = new SpeedButton(tab, QStringLiteral("SpeedButton10"), QStringLiteral("Nenhum"));
    SpeedButton9 = new SpeedButton(tab, QStringLiteral("SpeedButton9"), QStringLiteral("Inverter"));
    SpeedButton11->OnClick = [this](QObject*) { MarcaMDFe(1); };
    SpeedButton10->OnClick = [this](QObject*) { MarcaMDFe(0); };
    SpeedButton9->OnClick = [this](QObject*) { InverteSelecaoMDFe(); };
    linha->addWidget(SpeedButton11);
    linha->addWidget(SpeedButton10);
    linha->addWidget(SpeedButton9);
    btnGerarMDFe = new Button(tab, QStringLiteral("btnGerarMDFe"), QStringLiteral("&Gerar MDFe"));
    b_eDocMDFe = new Button(tab, QStringLiteral("b_eDocMDFe"), QStringLiteral("e&Doc"));
    btnGerarMDFe->OnClick = [this](QObject* s) { btnGerarMDFeClick(s); };
    b_eDocMDFe->OnClick = [this](QObject* s) { b_eDocMDFeClick(s); };
    linha->addWidget(btnGerarMDFe);
    linha->addWidget(b_eDocMDFe);
    linha->addStretch();
    l->addLayout(linha);
    grdMDFeDBTableView1 = new Grid(tab, QStringLiteral("grdMDFeDBTableView1"), ds_MDFe);
    auto* g = grdMDFeDBTableView1;
    AddColumns(g, {
        {.FieldName = "SELECAO", .Width = 24, .CheckBox = true},
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Data", .FieldName = "DATA", .Width = 120},
        {.Caption = "Placa", .FieldName = "PLACA_VEICULO", .Width = 70},
        {.Caption = "MDFe", .FieldName = "NUMERO_MDFE", .Width = 70},
        {.Caption = "Situação", .FieldName = "SITUACAO_DESCRICAO", .Width = 90},
        {.Caption = "Transportadora", .FieldName = "NOME_TRANSPORTADORA", .Width = 220},
    });
    AddHiddenColumns(g, {"ID_MDFE", "SITUACAO_MDFE", "GERAR_CONHECIMENTO_TRANSPORTE", "CODIGO_TRANSPORTADORA"});
    g->OnCellStyle = [this](Grid& grade, const GridCell& c) -> GridCellStyle {
        if (c.Selected) return {.Text = QColor(Qt::white), .Background = QColor(0x0A, 0x24, 0x6A)};
        if (!Q_MDFe->Active() || c.Record < 0) return {};
        return {.Text = CorSituacaoMDFe(grade.Value(c.Record, QStringLiteral("SITUACAO_MDFE")).toString(),
                                        grade.Value(c.Record, QStringLiteral("ID_MDFE")).toString().trimmed().isEmpty())};
    };
    l->addWidget(g, 1);
}

void TF_Faturamento::montaConsulta(QWidget* tab) {
    auto* l = new QVBoxLayout(tab);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo(tab, QStringLiteral("lblPeriodoConsulta"), QStringLiteral("Emissão")));
    dtInicialConsulta = new DateEdit(tab, QStringLiteral("dtInicialConsulta"));
    dtFinalConsulta = new DateEdit(tab, QStringLiteral("dtFinalConsulta"));
    dtInicialConsulta->setFixedWidth(90);
    dtFinalConsulta->setFixedWidth(90);
    linha->addWidget(dtInicialConsulta);
    linha->addWidget(dtFinalConsulta);
    auto caixa = [&](const QString& nome, const QString& texto) {
        auto* c = new CheckBox(tab, nome, texto);
        c->SetChecked(true);
        c->OnClick = [this](QObject* s) { b_executaClick(s); };
        linha->addWidget(c);
        return c;
    };
    cbAutorizadasConsulta = caixa(QStringLiteral("cbAutorizadasConsulta"), QStringLiteral("Autorizadas"));
    cbCanceladasConsulta = caixa(QStringLiteral("cbCanceladasConsulta"), QStringLiteral("Canceladas"));
    cbDenegadasConsulta = caixa(QStringLiteral("cbDenegadasConsulta"), QStringLiteral("Denegadas"));
    btnSelecionarTodosConsulta = new SpeedButton(tab, QStringLiteral("btnSelecionarTodosConsulta"), QStringLiteral("Todos"));
    btnDesmarcarTodosConsulta = new SpeedButton(tab, QStringLiteral("btnDesmarcarTodosConsulta"), QStringLiteral("Nenhum"));
    btnInverterSelecaoConsulta = new SpeedButton(tab, QStringLiteral("btnInverterSelecaoConsulta"), QStringLiteral("Inverter"));
    btnSelecionarTodosConsulta->OnClick = [this](QObject*) { MarcaNotasConsulta(1); };
    btnDesmarcarTodosConsulta->OnClick = [this](QObject*) { MarcaNotasConsulta(0); };
    btnInverterSelecaoConsulta->OnClick = [this](QObject*) { InverteSelecaoNotasConsulta(); };
    cxButton7 = new Button(tab, QStringLiteral("cxButton7"), QStringLiteral("Danfe"));
    btnXMLConsulta = new Button(tab, QStringLiteral("btnXMLConsulta"), QStringLiteral("XML"));
    cxButton7->OnClick = [this](QObject* s) { cxButton7Click(s); };
    btnXMLConsulta->OnClick = [this](QObject* s) { btnXMLConsultaClick(s); };
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelecionarTodosConsulta, btnDesmarcarTodosConsulta,
                                                       btnInverterSelecaoConsulta, cxButton7, btnXMLConsulta})
        linha->addWidget(w);
    linha->addStretch();
    l->addLayout(linha);
    cxDBTConsulta = new Grid(tab, QStringLiteral("cxDBTConsulta"), ds_ConsultaNFe);
    auto* g = cxDBTConsulta;
    AddColumns(g, {
        {.Name = "cxConsulta", .FieldName = "SELECAO_EDOC", .Width = 24, .CheckBox = true},
        {.Caption = "Nota", .FieldName = "NOTA_SAIDA", .Width = 70},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 120},
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Cliente", .FieldName = "NOME_CLIENTE", .Width = 220},
        {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 90},
        {.Caption = "Chave de Acesso", .FieldName = "CHAVE_ACESSO", .Width = 300},
    });
    AddHiddenColumns(g, {"ID_NOTA_FISCAL"});
    l->addWidget(g, 1);
}

// ---- creation, show, destroy -------------------------------------------------------------

void TF_Faturamento::FormCreate(QObject* sender) {
    TF_Single_Form::FormCreate(sender);
    Timer1->SetEnabled(false);
    Q_Empresa->Open();
    combo_empresas->LoadList();
    F_Faturamento_Impressao_Parametros = Form::Create<TF_Faturamento_Impressao_Parametros>(nullptr);
    F_Nota_Faturada = ScreenRegistry::Create(QString::fromLatin1(velmo::telas::kNotaFaturada));
    FexibindoNotasPaineis = 0;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->geometry();
        move((r.width() - width()) / 2, (r.height() - height()) / 2);
    }
}

void TF_Faturamento::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    setWindowState(windowState() | Qt::WindowMaximized);
    calculo_faturamento = velmo::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
    Metodo_Faturamento = velmo::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
    Calculo_Mora = velmo::RetornaConfig(QStringLiteral("calculo_mora")).toString();
    Utiliza_Liberacao_Romaneio = velmo::RetornaConfig(QStringLiteral("Utiliza_Liberacao_Romaneio")).toDouble();
    utiliza_pedido_balcao = velmo::RetornaConfig(QStringLiteral("utiliza_pedido_balcao")).toDouble();
    forma_faturamento = velmo::RetornaConfig(QStringLiteral("forma_faturamento")).toString();

    const QDate hoje = velmo::RetornaDataServidor().date();
    DataInicial->SetDate(hoje.addDays(-1));
    DataFinal->SetDate(hoje);
    ComboPeriodo->SetItemIndex(0);

    empresaSessao_ = velmo::RetornaEmpresa().toLongLong();
    posicionaEmpresa(empresaSessao_);
    reabreParametros(empresaDaLinha());
    ProcessoSimplificadoExpedicaoManual = parametroInteiro(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")) == 1;
    visibilidadeAbasExpedicao();
    if (ProcessoSimplificadoExpedicaoManual) {
        Timer1->SetEnabled(false);
        pgcPrincipal->SetActivePage(tbsExpedicao);
        if (edtPedidoExpedicao->isEnabled() && edtPedidoExpedicao->isVisible()) SetActiveControl(edtPedidoExpedicao);
    } else {
        pgcPrincipal->SetActivePage(tbsFaturamento);
        if (ComboPeriodo->isEnabled() && ComboPeriodo->isVisible()) SetActiveControl(ComboPeriodo);
        if (parametroInteiro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) != 1) pesquisaFaturamento();
        else Timer1->SetEnabled(true);
    }
    pgcRomaneio->setCurrentIndex(0);
    empresa = empresaDoSeletor();
    b_ordem_entrega->setVisible(vRamoAtividade.toUpper() == QLatin1String("AGRI"));

    FparametroControleDataFaturamento = parametroInteiro(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO"));
    pnl_dataFaturamentoOriginal->setVisible(FparametroControleDataFaturamento == 0);
    pnl_DataFaturamento->setVisible(FparametroControleDataFaturamento == 1);
    pnlTopoPrincipalFaturamento->setFixedHeight(FparametroControleDataFaturamento != 0 ? 130 : 68);

    const QDate data = dataFaturamento(empresaDaLinha());
    if (FparametroControleDataFaturamento == 1) {
        AdrockDateTimeEdit3_new->SetDate(data);
        AtualizaPainel();
        AtualizaSituacaoDataFaturamento();
    } else {
        AdrockDateTimeEdit3->SetDate(data);
    }
    visibilidadeMultiCTe();
    velmo::OrdenaBotoesToolBar(ToolBar1);
    if (!Q_Parametros->Active()) reabreParametros(empresaDaLinha());
    visibilidadeMonitoramento();
}

void TF_Faturamento::FormDestroy(QObject* sender) {
    TF_Single_Form::FormDestroy(sender);
    Timer1->SetEnabled(false);
    if (auto* p = F_Faturamento_Impressao_Parametros.get()) {
        F_Faturamento_Impressao_Parametros.Clear();
        p->Free();
    }
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
}

void TF_Faturamento::FormKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F9) {
        key = 0;
        b_executaClick(this);
    } else if (key == Qt::Key_F5) {
        key = 0;
        btnConcluirExpedicaoClick(this);
    }
}

void TF_Faturamento::resizeEvent(QResizeEvent* e) {
    TF_Single_Form::resizeEvent(e);
    FormResize(this);
}

void TF_Faturamento::FormResize(QObject*) {
    if (pgcPrincipal->ActivePage() == tbsRomaneio)
        pnlRomaneioPedidosExpedido->resize(pnlBackgroudPedidoRomaneio->width() / 2, pnlRomaneioPedidosExpedido->height());
}

// ---- company, parameters, billing date ---------------------------------------------------

long long TF_Faturamento::CodigoSelecionado() const { return combo_empresas->KeyValue().toLongLong(); }

double TF_Faturamento::empresaDoSeletor() const {
    long long c = CodigoSelecionado();
    return double(c != 0 ? c : empresaSessao_);
}

long long TF_Faturamento::empresaDaLinha() const {
    if (!Q_Empresa->Active() || Q_Empresa->IsEmpty()) return 0;
    return Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
}

void TF_Faturamento::posicionaEmpresa(const QVariant& codigo) {
    // The list moves to the chosen company (its branch follows); the selector keeps the choice.
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
    combo_empresas->SetKeyValue(codigo);
}

bool TF_Faturamento::EscolheEmpresa(long long codigo) { return combo_empresas->ChooseKey(codigo); }

void TF_Faturamento::reabreParametros(long long codigo) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(codigo);
    Q_Parametros->Open();
}

int TF_Faturamento::parametroInteiro(const QString& campo) const {
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
    return int(Q_Parametros->FieldByName(campo).AsInteger());
}

QDate TF_Faturamento::dataFaturamento(long long codigo) {
    Q_DataFaturamento->Close();
    Q_DataFaturamento->ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(codigo);
    Q_DataFaturamento->Open();
    QDate d = Q_DataFaturamento->FieldByName(QStringLiteral("DATA_FATURAMENTO")).AsDate();
    Q_DataFaturamento->Close();
    return d;
}

void TF_Faturamento::visibilidadeMultiCTe() {
    bool on = parametroInteiro(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")) == 1;
    b_MultiCTe->setVisible(on);
    b_MultiCTe->move(pnlBotoesFuncoes->width() - b_MultiCTe->width(), b_MultiCTe->y());
    cxGrid1DBTableView1->SetColumnVisible(cxGrid1DBTableView1->ColumnIndex(QStringLiteral("SITUACAO_MULTI_CTE")), on);
}

void TF_Faturamento::visibilidadeMonitoramento() {
    QString layout = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                         ? Q_Parametros->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString()
                         : QString();
    bool on = parametroInteiro(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")) == 1 &&
              QStringList{QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("R"), QStringLiteral("X"), QStringLiteral("A")}.contains(layout);
    b_Monitoramento->setVisible(on);
    cxGrid1DBTableView1->SetColumnVisible(cxGrid1DBTableView1->ColumnIndex(QStringLiteral("MONITORAMENTO")), on);
}

void TF_Faturamento::visibilidadeAbasExpedicao() {
    // Hiding the current tab moves the page control on by itself: that is no user's change.
    rtl::FlagUp ajustando{ajustandoAbas_};
    tbsExpedicao->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
    tbsRomaneio->SetTabVisible(ProcessoSimplificadoExpedicaoManual);
}

void TF_Faturamento::combo_empresasCloseUp(QObject*) {
    empresa = empresaDoSeletor();
    const QDate data = dataFaturamento(empresaDaLinha());
    if (FparametroControleDataFaturamento == 1) AdrockDateTimeEdit3_new->SetDate(data);
    else AdrockDateTimeEdit3->SetDate(data);
    reabreParametros((long long)empresa);
    ProcessoSimplificadoExpedicaoManual = parametroInteiro(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")) == 1;
    // The expedition tabs follow the company chosen, else its expedition would open on no tab.
    visibilidadeAbasExpedicao();
    visibilidadeMultiCTe();
    if (ProcessoSimplificadoExpedicaoManual) {
        Timer1->SetEnabled(false);
        pgcPrincipal->SetActivePage(tbsExpedicao);
        if (edtPedidoExpedicao->isEnabled() && edtPedidoExpedicao->isVisible()) SetActiveControl(edtPedidoExpedicao);
    } else {
        pgcPrincipal->SetActivePage(tbsFaturamento);
        if (ComboPeriodo->isEnabled() && ComboPeriodo->isVisible()) SetActiveControl(ComboPeriodo);
        pesquisaFaturamento();
        if (parametroInteiro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) Timer1->SetEnabled(true);
    }
    visibilidadeMonitoramento();
}

void TF_Faturamento::Q_EmpresaAfterScroll(DataSet& ds) {
    if (ds.IsEmpty()) return;
    long long codigo = ds.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    if (codigo == 0) codigo = velmo::RetornaEmpresa().toLongLong();
    vRamoAtividade = velmo::RetornaRamoAtividade(codigo);
}

void TF_Faturamento::AdrockDateTimeEdit2Exit(QObject*) { empresa = empresaDoSeletor(); }

void TF_Faturamento::AdrockDateTimeEdit3_newExit(QObject*) {
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::AdrockDateTimeEdit3_newPropertiesChange(QObject*) {
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::btnAtualizarClick(QObject*) { AtualizaPainel(); }

void TF_Faturamento::AtualizaSituacaoDataFaturamento() {
    Q_ControleDataFaturamento->Close();
    Q_ControleDataFaturamento->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger((long long)empresa);
    Q_ControleDataFaturamento->ParamByName(QStringLiteral("DATA_FATURAMENTO")).setAsDate(AdrockDateTimeEdit3_new->Date());
    Q_ControleDataFaturamento->Open();
    QString situacao = Q_ControleDataFaturamento->IsEmpty()
                           ? QString()
                           : Q_ControleDataFaturamento->FieldByName(QStringLiteral("SITUACAO")).AsString();
    auto etiqueta = [this](const QString& texto, const QColor& cor) {
        pnl_EtiquetaSituacaoFat->setText(texto);
        QPalette p = pnl_EtiquetaSituacaoFat->palette();
        p.setColor(QPalette::Window, cor);
        p.setColor(QPalette::WindowText, Qt::white);
        pnl_EtiquetaSituacaoFat->setPalette(p);
        pnl_EtiquetaSituacaoFat->setVisible(true);
    };
    if (situacao == QLatin1String("A")) {
        etiqueta(QStringLiteral("ABERTO"), QColor(0x00, 0x80, 0x00));
        btnAbrir->setEnabled(false);
        btnFechar->setEnabled(true);
    } else if (situacao == QLatin1String("F")) {
        etiqueta(QStringLiteral("FECHADO"), QColor(0x80, 0x80, 0x80));
        btnAbrir->setEnabled(true);
        btnFechar->setEnabled(false);
    } else {
        pnl_EtiquetaSituacaoFat->setVisible(false);
        btnAbrir->setEnabled(true);
        btnFechar->setEnabled(false);
    }
}

void TF_Faturamento::Q_PainelBeforeOpen(DataSet&) {
    Q_Painel->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(CodigoSelecionado());
    Q_Painel->ParamByName(QStringLiteral("DATA_FATURAMENTO")).setAsDate(AdrockDateTimeEdit3_new->Date());
}

void TF_Faturamento::AtualizaPainel() {
    Q_Painel->Close();
    Q_Painel->Open();
    preenchePainel();
}

void TF_Faturamento::preenchePainel() {
    for (auto& c : contadores) {
        Field* f = Q_Painel->Active() ? Q_Painel->FindField(QString::fromLatin1(c.campo)) : nullptr;
        c.numero->setText(f && !Q_Painel->IsEmpty() ? QString::number(f->AsInteger()) : QStringLiteral("0"));
    }
}

// ---- timers ------------------------------------------------------------------------------

void TF_Faturamento::ligaTimerSeAutomatico() {
    if (parametroInteiro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1) Timer1->SetEnabled(true);
}

void TF_Faturamento::acaoComTela(const std::function<void()>& acao) {
    Timer1->SetEnabled(false);
    acao();
    ligaTimerSeAutomatico();
}

void TF_Faturamento::naoDisponivel() { ScreenRegistry::NotAvailable(); }

void TF_Faturamento::Timer1Timer(QObject*) {
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        empresa = double(Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    else
        empresa = empresaDoSeletor();
    if (ramoFrigorifico(vRamoAtividade) && FexibindoNotasPaineis == 0) {
        vTimerAtivo = 1;
        rtl::ScopeExit volta{[this] { vTimerAtivo = 0; }};
        b_executaClick(Timer1);
    }
    // Under date control this is the hidden plain field; the controlled one keeps the user's date.
    AdrockDateTimeEdit3->SetDate(dataFaturamento(empresaDaLinha()));
}

void TF_Faturamento::TMR_PainelTimer(QObject*) { AtualizaPainel(); }

// ---- searches ----------------------------------------------------------------------------

bool TF_Faturamento::DatasDoPeriodo(int item, const QDate& hoje, QDate& inicial, QDate& final_) {
    return Rotinas::DatasDoPeriodo(item, hoje, inicial, final_);
}

QColor TF_Faturamento::CorTipoRomaneio(const QString& tipo) {
    if (tipo == QLatin1String("A")) return QColor(0x3E, 0x9E, 0xFF);
    if (tipo == QLatin1String("P")) return {};
    if (tipo == QLatin1String("F")) return QColor(0x00, 0x00, 0x80);
    if (tipo == QLatin1String("I")) return QColor(0x00, 0x80, 0x00);
    return QColor(Qt::black);
}

void TF_Faturamento::ComboPeriodoCloseUp(QObject*) {
    if (ComboPeriodo->ItemIndex() == PeriodoPersonalizado) {
        pnData->setVisible(true);
        SetActiveControl(DataInicial);
        return;
    }
    pnData->setVisible(false);
    SetActiveControl(ComboPeriodo);
    b_executaClick(ComboPeriodo);
}

void TF_Faturamento::comboPeriodoMDfeCloseUp(QObject*) {
    if (comboPeriodoMDfe->ItemIndex() == PeriodoPersonalizado) {
        pnDataMDFe->setVisible(true);
        SetActiveControl(DataIniMDFe);
        return;
    }
    pnDataMDFe->setVisible(false);
    b_executaClick(comboPeriodoMDfe);
}

void TF_Faturamento::ExecutaConsulta1Click(QObject* sender) { b_executaClick(sender); }

void TF_Faturamento::b_executaClick(QObject*) {
    TabSheet* p = pgcPrincipal->ActivePage();
    if (p == tbsFaturamento) pesquisaFaturamento();
    else if (p == tbsMDFe) pesquisaMDFe();
    else if (p == tbsConsulta) pesquisaConsulta();
    else if (p == tbsRomaneio) AtualizaPedidosParaRomanear();
    // The expedition tab has no search.
}

void TF_Faturamento::periodoValido(platform::ui::ComboBox* combo, DateEdit* ini, DateEdit* fim, DataSet* lista) {
    if (combo && combo->ItemIndex() != PeriodoPersonalizado) return;
    auto recusa = [&](const char* texto) {
        MessageDlg(QString::fromUtf8(texto), MsgDlgType::mtWarning, mbOK);
        SetActiveControl(ini);
        lista->Close();
        rtl::Abort();
    };
    if (!ini->Date().isValid() || !fim->Date().isValid()) recusa("Data Inicial e Data Final não podem ser nulas !");
    if (fim->Date() < ini->Date()) recusa("Data inicial não pode ser maior que a final !");
}

void TF_Faturamento::pesquisaFaturamento() {
    // A search of the list ends the panels' drill-down; theirs sets the mode again afterwards.
    FexibindoNotasPaineis = 0;
    // A control that refuses to be left (a date that is no date) has said why: no search.
    if (!SetActiveControl(nullptr)) rtl::Abort();
    QVariant lembrado;
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        lembrado = Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value();
    if (cxGrid1DBTableView1->isVisible()) SetActiveControl(cxGrid1DBTableView1);
    periodoValido(ComboPeriodo, DataInicial, DataFinal, Q_Romaneio);
    empresa = empresaDoSeletor();
    // The server's day is read before the list closes: a failure there leaves the list open.
    const QDate hoje = velmo::RetornaDataServidor().date();
    Q_Romaneio->Close();
    QDate ini, fim;
    if (DatasDoPeriodo(ComboPeriodo->ItemIndex(), hoje, ini, fim)) {
        DataInicial->SetDate(ini);
        DataFinal->SetDate(fim);
    }
    Q_Romaneio->ParamByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(DataInicial->Date(), QTime(0, 0, 0)));
    Q_Romaneio->ParamByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DataFinal->Date(), QTime(23, 59, 59)));
    Q_Romaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(CodigoSelecionado());
    Q_Romaneio->ParamByName(QStringLiteral("PENDENTES")).setAsInteger(cbPendentes->Checked() ? 1 : 0);
    Q_Romaneio->ParamByName(QStringLiteral("APTOS")).setAsInteger(cbAptosFaturar->Checked() ? 1 : 0);
    Q_Romaneio->ParamByName(QStringLiteral("FATURADOS")).setAsInteger(cbFaturados->Checked() ? 1 : 0);
    Q_Romaneio->ParamByName(QStringLiteral("AURORIZADOS")).setAsInteger(cbAutorizados->Checked() ? 1 : 0);
    Q_Romaneio->Open();
    if (ramoFrigorifico(vRamoAtividade) && lembrado.isValid()) Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), lembrado);
    AtualizaBotoesRomaneio();
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::pesquisaMDFe() {
    // A control that refuses to be left (a date that is no date) has said why: no search.
    if (!SetActiveControl(nullptr)) rtl::Abort();
    if (grdMDFeDBTableView1->isVisible()) SetActiveControl(grdMDFeDBTableView1);
    periodoValido(comboPeriodoMDfe, DataIniMDFe, DataFimMDFe, Q_MDFe);
    const QDate hoje = velmo::RetornaDataServidor().date();
    Q_MDFe->Close();
    QDate ini, fim;
    if (DatasDoPeriodo(comboPeriodoMDfe->ItemIndex(), hoje, ini, fim)) {
        DataIniMDFe->SetDate(ini);
        DataFimMDFe->SetDate(fim);
    }
    Q_MDFe->ParamByName(QStringLiteral("DATA_INICIAL")).setAsDate(DataIniMDFe->Date());
    Q_MDFe->ParamByName(QStringLiteral("DATA_FINAL")).setAsDate(DataFimMDFe->Date());
    Q_MDFe->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(CodigoSelecionado());
    Q_MDFe->ParamByName(QStringLiteral("SEM_MDFE")).setAsInteger(cbSemMDFe->Checked() ? 1 : 0);
    Q_MDFe->ParamByName(QStringLiteral("ABERTO")).setAsInteger(cbMDFeAbertos->Checked() ? 1 : 0);
    Q_MDFe->ParamByName(QStringLiteral("EMITIDO")).setAsInteger(cbMDFeEmitidos->Checked() ? 1 : 0);
    Q_MDFe->ParamByName(QStringLiteral("DENEGADO")).setAsInteger(cbMDFeDenegados->Checked() ? 1 : 0);
    Q_MDFe->ParamByName(QStringLiteral("CANCELADO")).setAsInteger(cbMDFeCancelados->Checked() ? 1 : 0);
    Q_MDFe->ParamByName(QStringLiteral("ENCERRADO")).setAsInteger(cbMDFeEncerrados->Checked() ? 1 : 0);
    Q_MDFe->Open();
}

void TF_Faturamento::pesquisaConsulta() {
    // A control that refuses to be left (a date that is no date) has said why: no search.
    if (!SetActiveControl(nullptr)) rtl::Abort();
    if (cxDBTConsulta->isVisible()) SetActiveControl(cxDBTConsulta);
    const QDate hoje = velmo::RetornaDataServidor().date();
    if (!dtInicialConsulta->Date().isValid()) dtInicialConsulta->SetDate(hoje);
    if (!dtFinalConsulta->Date().isValid()) dtFinalConsulta->SetDate(hoje);
    periodoValido(nullptr, dtInicialConsulta, dtFinalConsulta, Q_ConsultaNFe);
    empresa = empresaDoSeletor();
    if (vTimerAtivo == 1) return;
    Q_ConsultaNFe->Close();
    Q_ConsultaNFe->ParamByName(QStringLiteral("data_inicial")).setAsDate(dtInicialConsulta->Date());
    Q_ConsultaNFe->ParamByName(QStringLiteral("data_final")).setAsDate(dtFinalConsulta->Date());
    Q_ConsultaNFe->ParamByName(QStringLiteral("empresa")).setAsInteger(CodigoSelecionado());
    Q_ConsultaNFe->Open();
}

void TF_Faturamento::Q_ConsultaNFeBeforeOpen(DataSet&) {
    // The note states the list shows are the ticked boxes, read from selection key 0.
    velmo::LimpaClausulaIn(0);
    QStringList situacoes;
    if (cbAutorizadasConsulta->Checked()) situacoes << QStringLiteral("I");
    if (cbCanceladasConsulta->Checked()) situacoes << QStringLiteral("C");
    if (cbDenegadasConsulta->Checked()) situacoes << QStringLiteral("R");
    velmo::InsereClausulaInTextos(0, situacoes);
}

void TF_Faturamento::Q_RomaneioAfterOpen(DataSet& ds) {
    formatos(ds, {QStringLiteral("QUANTIDADE_GANCHO"), QStringLiteral("QUANTIDADE_PALLET")}, QStringLiteral("##,##0"));
    formatos(ds, {QStringLiteral("VALOR_FRETE"), QStringLiteral("VALOR_FRETE_TABELA")}, QStringLiteral("##,##0.0000"));
    formatos(ds,
             {QStringLiteral("DESPESA_ADICIONAL_PEDIDO"), QStringLiteral("TOTAL_FRETE_ROMANEIO"), QStringLiteral("VALOR_DESCARGA"),
              QStringLiteral("VALOR_PEDAGIO"), QStringLiteral("VALOR_SEGURO"), QStringLiteral("CAPACIDADE_CARGA")},
             QStringLiteral("##,##0.00"));
    formatos(ds, {QStringLiteral("DESPESA_ADICIONAL_FRETE")}, QStringLiteral(",0.00"));
    // The billing date is a day; the notes' exit time it is taken from is no part of it.
    formatos(ds, {QStringLiteral("DATA_FATURAMENTO")}, QStringLiteral("dd/mm/yyyy"));
    reabreParametros(empresaDaLinha());
    b_ordem_entrega->setEnabled(!ds.IsEmpty());
    if (!ds.IsEmpty() && ds.FieldByName(QStringLiteral("NOTAS_FISCAIS")).AsInteger() == 0)
        empresa = double(ds.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
}

void TF_Faturamento::Q_RomaneioAfterScroll(DataSet& ds) {
    // The note observations follow the current load.
    Q_ObservacaoFaturamento->Close();
    Q_ObservacaoFaturamento->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setValue(ds.IsEmpty() ? QVariant() : ds.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    Q_ObservacaoFaturamento->Open();
}

void TF_Faturamento::Q_ObservacaoFaturamentoAfterOpen(DataSet& ds) { gbObservacaoFaturamento->setVisible(!ds.IsEmpty()); }

void TF_Faturamento::cxGrid1DBTableView1FocusedRecordChanged(QObject*) { AtualizaBotoesRomaneio(); }

void TF_Faturamento::AtualizaBotoesRomaneio() {
    b_frete->setVisible(false);
    b_faturar->setText(QStringLiteral("&Faturar"));
    b_faturar->setToolTip(QStringLiteral("Gerar Notas Fiscais para os Pedidos do Romaneio"));
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) {
        long long codigo = Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        if (ramoFrigorifico(velmo::RetornaRamoAtividade(codigo))) {
            bool marchant = Q_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsInteger() > 0 ||
                            Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C");
            b_distribuir->setVisible(marchant && Q_Romaneio->FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString() == QLatin1String("P"));
        }
    }
    velmo::OrdenaBotoesToolBar(ToolBar1);
}

void TF_Faturamento::LocalizaRomaneio(double romaneio) {
    QVariant alvo = romaneio == 0 && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                        ? Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value()
                        : QVariant((long long)romaneio);
    platform::db::ControlsOff off{*Q_Romaneio};
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), alvo);
}

// ---- tick columns ------------------------------------------------------------------------

void TF_Faturamento::marcaGrade(Grid* grade, const QString& campoChave, const QString& campo, int valor, bool inverte) {
    DataSet* ds = grade->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    platform::db::ControlsOff off{*ds, platform::db::ControlsOff::KeepRecord};
    std::vector<QVariant> chaves;
    for (int r = 0; r < grade->ViewRowCount(); ++r) chaves.push_back(grade->ViewValue(r, campoChave));
    for (auto& chave : chaves) {
        if (!ds->Locate(campoChave, chave)) continue;
        Field& f = ds->FieldByName(campo);
        QString novo = inverte ? (f.AsString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1")) : QString::number(valor);
        if (!inverte && f.AsString() == novo) continue;
        ds->Edit();
        f.SetAsString(novo);
        ds->Post();
    }
}

int TF_Faturamento::contaGrade(Grid* grade, const QString& campo, const QString& texto) {
    int n = 0;
    for (int r = 0; r < grade->ViewRowCount(); ++r)
        if (grade->ViewText(r, campo) == texto) ++n;
    return n;
}

void TF_Faturamento::MarcaRomaneios(int valor) {
    // Selecting all starts from a fresh list.
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Q_Romaneio->First();
    if (Q_Romaneio->IsEmpty()) return;
    std::vector<QVariant> chaves;
    for (int r = 0; r < cxGrid1DBTableView1->ViewRowCount(); ++r)
        chaves.push_back(cxGrid1DBTableView1->ViewValue(r, QStringLiteral("SEQUENCIAL_ROMANEIO")));
    platform::db::ControlsOff off{*Q_Romaneio};
    for (auto& chave : chaves) {
        if (!Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), chave)) continue;
        Field& f = Q_Romaneio->FieldByName(QStringLiteral("SELECAO_EDOC"));
        if (f.AsString() == QString::number(valor)) continue;
        Q_Romaneio->Edit();
        f.SetAsInteger(valor);
        Q_Romaneio->Post();
    }
}

void TF_Faturamento::InverteSelecaoRomaneios() {
    marcaGrade(cxGrid1DBTableView1, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC"), 0, true);
}

int TF_Faturamento::ContaRomaneiosSelecionados() {
    // The tick column shows "1" for a ticked load.
    return contaGrade(cxGrid1DBTableView1, QStringLiteral("SELECAO_EDOC"), QStringLiteral("1"));
}

void TF_Faturamento::MarcaMDFe(int valor) {
    marcaGrade(grdMDFeDBTableView1, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"), valor, false);
}

void TF_Faturamento::InverteSelecaoMDFe() {
    marcaGrade(grdMDFeDBTableView1, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"), 0, true);
}

int TF_Faturamento::ContaMDFeSelecionados() { return contaGrade(grdMDFeDBTableView1, QStringLiteral("SELECAO"), QStringLiteral("1")); }

void TF_Faturamento::MarcaNotasConsulta(int valor) {
    if (cxDBTConsulta->ViewRowCount() == 0) return;
    Q_ConsultaNFe->First();
    for (int r = 0; r < cxDBTConsulta->ViewRowCount(); ++r) cxDBTConsulta->SetChecked(r, QStringLiteral("cxConsulta"), valor == 1);
}

void TF_Faturamento::InverteSelecaoNotasConsulta() {
    if (!Q_ConsultaNFe->Active() || Q_ConsultaNFe->IsEmpty()) return;
    for (int r = 0; r < cxDBTConsulta->ViewRowCount(); ++r)
        cxDBTConsulta->SetChecked(r, QStringLiteral("cxConsulta"), cxDBTConsulta->ViewText(r, QStringLiteral("cxConsulta")) != QLatin1String("1"));
}

int TF_Faturamento::ContaNotasConsultaSelecionadas() {
    return contaGrade(cxDBTConsulta, QStringLiteral("cxConsulta"), QStringLiteral("1"));
}

// ---- small checks ------------------------------------------------------------------------

bool TF_Faturamento::ValidaModalidadeFreteRomaneio(double romaneio, bool avisa) {
    const int validar = parametroInteiro(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"));
    return avisa ? orders::ValidaTipoFretePedidoRomaneio(romaneio, validar) : orders::TipoFreteUnicoRomaneio(romaneio, validar);
}

void TF_Faturamento::MascaraPlaca(const QString& uf, QString& mascara) {
    static const QStringList ufs{"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                 "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    mascara = !uf.isEmpty() && ufs.contains(uf) ? QStringLiteral("lll 9a99") : QStringLiteral("lll9a99");
}

// ---- actions that open other screens -----------------------------------------------------

void TF_Faturamento::b_PedidosClick(QObject*) {
    // The checks come before the timer goes off, so a refusal leaves it running.
    int marcados = ContaRomaneiosSelecionados();
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    if (marcados > 1) {
        MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    acaoComTela([this] {
        QVariant romaneio;
        for (int r = 0; r < cxGrid1DBTableView1->ViewRowCount(); ++r)
            if (cxGrid1DBTableView1->ViewText(r, QStringLiteral("SELECAO_EDOC")) == QLatin1String("1"))
                romaneio = cxGrid1DBTableView1->ViewValue(r, QStringLiteral("SEQUENCIAL_ROMANEIO"));
        F_Faturamento_Detalhe = Form::Create<TF_Faturamento_Detalhe>(this);
        QPointer<TF_Faturamento_Detalhe> tela(F_Faturamento_Detalhe.get());
        rtl::ScopeExit libera{[&tela] {
            if (tela) tela->Free();
        }};
        tela->Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
        tela->Q_Pedido->Open();
        tela->ShowModal();
    });
}

long long TF_Faturamento::romaneioAutorizadoMarcado() {
    long long romaneio = 0;
    for (int r = 0; r < cxGrid1DBTableView1->ViewRowCount(); ++r) {
        if (cxGrid1DBTableView1->ViewText(r, QStringLiteral("SELECAO_EDOC")) != QLatin1String("1")) continue;
        if (cxGrid1DBTableView1->ViewValue(r, QStringLiteral("TIPO_ROMANEIO")).toString() != QLatin1String("I")) {
            MessageDlg(QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\"."), MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
        romaneio = cxGrid1DBTableView1->ViewValue(r, QStringLiteral("SEQUENCIAL_ROMANEIO")).toLongLong();
    }
    return romaneio;
}

void TF_Faturamento::b_MonitoramentoClick(QObject*) {
    if (ContaRomaneiosSelecionados() == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    const long long romaneio = romaneioAutorizadoMarcado();
    if (!b_Monitoramento->isEnabled()) return;
    if (!ScreenRegistry::Registered(QString::fromLatin1(velmo::telas::kMonitoramentoViagens))) return naoDisponivel();
    const QString layout = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                               ? Q_Parametros->FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString()
                               : QString();
    acaoComTela([&] {
        if (layout == QLatin1String("T"))
            Sql(QStringLiteral("UPDATE VELMO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0' "
                               "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND STATUS_MONITORAMENTO = 'P'"))
                .Bind("ROMANEIO", romaneio)
                .Exec();
        velmo::telas::MonitoraViagem pedido{static_cast<long long>(empresaDoSeletor()), romaneio, layout == QLatin1String("X")};
        ScreenRegistry::Open(velmo::telas::kMonitoramentoViagens, nullptr, pedido);
        pesquisaFaturamento();
    });
}

void TF_Faturamento::b_MultiCTeClick(QObject*) {
    const int marcados = ContaRomaneiosSelecionados();
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    if (marcados > 1) {
        MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."), MsgDlgType::mtWarning,
                   mbOK);
        rtl::Abort();
    }
    const long long romaneio = romaneioAutorizadoMarcado();
    if (!b_MultiCTe->isEnabled()) return;
    acaoComTela([&] { ScreenRegistry::Open(velmo::telas::kMultiCTe, this, velmo::telas::IntegraMultiCTe{romaneio}); });
}

void TF_Faturamento::b_ordem_entregaClick(QObject*) {
    acaoComTela([this] {
        auto* p = F_Faturamento_Impressao_Parametros.get();
        if (!p) return;
        // Delivery orders take only the load range.
        for (QWidget* w : std::initializer_list<QWidget*>{p->Label6, p->boleto_1, p->Label3, p->boleto_2, p->Label4, p->b_banco,
                                                           p->CurrencyEdit1, p->Label5, p->rgTipoImpressao})
            w->setVisible(false);
        if (p->ShowModal() != mrOk) return;
        Sql consulta(QString::fromUtf8(Q_NotasOrdemEntrega_SQL));
        auto& q = consulta.Bind("ROMANEIO_INICIAL", qlonglong(p->Romaneio_Inicial->text().remove(u'.').toLongLong()))
            .Bind("ROMANEIO_FINAL", qlonglong(p->Romaneio_Final->text().remove(u'.').toLongLong())).Open();
        velmo::LimpaClausulaIn(0);
        QList<long long> notas;
        for (q.First(); !q.Eof(); q.Next()) notas << q.Fields(0).AsInteger();
        velmo::InsereClausulaInNumeros(0, notas);
        if (q.IsEmpty()) {
            MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), MsgDlgType::mtInformation, mbOK);
            rtl::Abort();
        }
        OrdemEntrega->Visualiza();
    });
}

void TF_Faturamento::MostraDocumentosInconsistentes(const QString& codigo) {
    acaoComTela([this, &codigo] {
        QPointer<TF_DocumentosInconsistentes> tela(Form::Create<TF_DocumentosInconsistentes>(this));
        rtl::ScopeExit libera{[&tela] {
            if (tela) tela->Free();
        }};
        tela->Q_DocumentosInconsistentes->Close();
        tela->HabilitaCriterios(codigo);
        tela->Abre(CodigoSelecionado(), AdrockDateTimeEdit3_new->Date());
        if (tela->Q_DocumentosInconsistentes->IsEmpty()) {
            MessageDlg(QStringLiteral("Sem dados para exibir!"), MsgDlgType::mtInformation, mbOK);
            return;
        }
        tela->ShowModal();
    });
}

void TF_Faturamento::pgcPrincipalChange(QObject* sender) {
    if (ajustandoAbas_) return;
    TabSheet* p = pgcPrincipal->ActivePage();
    if (p == tbsFaturamento || p == tbsMDFe || p == tbsConsulta) {
        b_executaClick(sender);
    } else if (p == tbsRomaneio) {
        pnlRomaneioPedidosExpedido->resize(tbsRomaneio->width() / 2, pnlRomaneioPedidosExpedido->height());
        edtRomaneio->setText(QStringLiteral("Novo"));
        abreTabelasRomaneio();
        AtualizaPedidosParaRomanear();
        const QString nomeCliente = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                        ? Q_Parametros->FieldByName(QStringLiteral("DESC_NOME_CLIENTE")).AsString()
                                        : QString();
        for (Grid* g : {viewPedidosExpedidos, viewRomaneio})
            if (int c = g->ColumnIndex(QStringLiteral("NOME_CLIENTE")); c >= 0 && !nomeCliente.isEmpty()) g->SetColumnCaption(c, nomeCliente);
        abreModalidadePadrao();
        Q_RomaneiosNaoFaturados->Close();
        Q_RomaneiosNaoFaturados->Open();
        HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty());
    }
}

}  // namespace billing
