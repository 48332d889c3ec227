#include "invoicing/U_DevolucaoMercadoriaAssistente.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente_SQL.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Notebook.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::Sql;

TF_DevolucaoMercadoria* F_DevolucaoMercadoria = nullptr;
platform::ui::GlobalForm<TF_DevolucaoMercadoriaAssistente> F_DevolucaoMercadoriaAssistente;

namespace {

QString textoAssistente(const char* t) { return QString::fromUtf8(t); }
const QString kVoltar = QStringLiteral("< &Voltar");
const QString kAvancar = QStringLiteral("&Avançar >");
const QString kConcluir = QStringLiteral("&Concluir");

enum Pagina { P_Atualiza = 0, P_Abatimento, P_Integral, P_Baixa, P_Pedido, P_Instrucao, P_Motivo, P_TituloReceber,
              P_Caixas, P_TituloPagar, P_PedidoAbatimento, P_Escolha };

// The clerk's text of a failed update: the package's own refusals say what is wrong; anything
// else is the server's and stays out of the message.
QString mensagemDaFalha(const platform::db::DbError& e) {
    const QString inicio = QStringLiteral("Não foi possível atualizar o pedido devolvido; nada foi gravado.");
    if (e.sqlState == QLatin1String("P0001")) return inicio + QStringLiteral("\r") + e.message();
    return inicio + QStringLiteral("\rVerifique os itens da devolução e tente novamente.");
}

}  // namespace

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    setWindowTitle(QStringLiteral("Assistente - Devolução Mercadoria"));
    // Only minimising: the wizard ends through its own buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    Position = FormPosition::poScreenCenter;
    F_DevolucaoMercadoriaAssistente = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});

    Q_Pedido = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Pedido->setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido->SetSql(textoAssistente(Q_Pedido_SQL));
    Q_Pedido->CachedUpdates = true;
    UPD_Pedido.InsertSQL = textoAssistente(UPD_Pedido_Insert_SQL);
    UPD_Pedido.ModifySQL = textoAssistente(UPD_Pedido_Modify_SQL);
    UPD_Pedido.DeleteSQL = textoAssistente(UPD_Pedido_Delete_SQL);
    Q_Pedido->UpdateObject = &UPD_Pedido;
    DS_Pedido = new DataSource(this, QStringLiteral("DS_Pedido"), Q_Pedido);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    Notebook1 = new Notebook(this, QStringLiteral("Notebook1"));
    raiz->addWidget(Notebook1);

    const QIcon figura = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
        auto* b = new SpeedButton(pai, QString::fromLatin1(nome), texto);
        b->setMinimumWidth(90);
        return b;
    };
    // Every page: the picture on the left, the instruction lines and the page's controls, and the
    // bottom bar with the page's buttons and its "&Cancelar".
    struct Montagem {
        QVBoxLayout* corpo;
        QHBoxLayout* barra;
        QWidget* pagina;
    };
    auto pagina = [&](int indice, const QStringList& linhas) {
        QWidget* p = Notebook1->AddPage(QStringLiteral("Pagina%1").arg(indice));
        auto* v = new QVBoxLayout(p);
        auto* topo = new QHBoxLayout();
        auto* imagem = new Label(p, QStringLiteral("Image%1").arg(indice));
        imagem->setPixmap(figura.pixmap(64, 64));
        imagem->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        imagem->setFixedWidth(110);
        topo->addWidget(imagem);
        auto* corpo = new QVBoxLayout();
        for (const QString& l : linhas) corpo->addWidget(new Label(p, QString(), l));
        topo->addLayout(corpo, 1);
        v->addLayout(topo, 1);
        v->addWidget(new Bevel(p));
        auto* barra = new QHBoxLayout();
        barra->addStretch();
        v->addLayout(barra);
        return Montagem{corpo, barra, p};
    };
    auto acao = [&](Montagem& m, const char* nome, const QString& texto) {
        auto* linha = new QHBoxLayout();
        auto* b = botao(m.pagina, nome, texto);
        b->setMinimumWidth(200);
        linha->addWidget(b);
        linha->addStretch();
        m.corpo->addLayout(linha);
        return b;
    };
    auto naBarra = [&](Montagem& m, const char* nome, const QString& texto) {
        auto* b = botao(m.pagina, nome, texto);
        m.barra->addWidget(b);
        return b;
    };
    auto cancelar = [&](Montagem& m, int indice, const char* nome) {
        Cancelar[indice] = naBarra(m, nome, QStringLiteral("&Cancelar"));
        m.corpo->addStretch();
    };

    {
        Montagem m = pagina(P_Atualiza, {textoAssistente("Clique no Botão Atualiza Pedido Devolvido para atualizar"), textoAssistente("o Pedido Devolvido.")});
        B_GerarPedido = acao(m, "B_GerarPedido", textoAssistente("&Atualiza Pedido Devolvido"));
        SpeedButton1 = naBarra(m, "SpeedButton1", kVoltar);
        SpeedButton2 = naBarra(m, "SpeedButton2", kAvancar);
        cancelar(m, P_Atualiza, "SpeedButton25");
        SpeedButton25 = Cancelar[P_Atualiza];
    }
    {
        Montagem m = pagina(P_Abatimento, {textoAssistente("Clique no Botão Instrução para realizar o a Concessão de "), textoAssistente("Abatimento.")});
        B_Instrucao = acao(m, "B_Instrucao", textoAssistente("&Instrução"));
        SpeedButton5 = naBarra(m, "SpeedButton5", kVoltar);
        SpeedButton3 = naBarra(m, "SpeedButton3", kConcluir);
        cancelar(m, P_Abatimento, "B_Cancelar1");
    }
    {
        Montagem m = pagina(P_Integral, {textoAssistente("Clique no Botão Instrução para realizar o a Devolução "), textoAssistente("Integral.")});
        SpeedButton6 = acao(m, "SpeedButton6", textoAssistente("&Instrução"));
        SpeedButton9 = naBarra(m, "SpeedButton9", kVoltar);
        SpeedButton7 = naBarra(m, "SpeedButton7", kAvancar);
        cancelar(m, P_Integral, "B_Cancelar2");
    }
    {
        Montagem m = pagina(P_Baixa, {textoAssistente("Clique no Botão Baixa Título para efetuar a Baixa do(s) "), textoAssistente("Título(s).")});
        B_BaixaTitulo = acao(m, "B_BaixaTitulo", textoAssistente("&Baixa Título"));
        SpeedButton12 = naBarra(m, "SpeedButton12", kVoltar);
        SpeedButton10 = naBarra(m, "SpeedButton10", kConcluir);
        cancelar(m, P_Baixa, "B_Cancelar3");
    }
    {
        Montagem m = pagina(P_Pedido, {textoAssistente("Clique no Botão Gerar Pedido para Gerar um Novo Pedido")});
        b_Pedido = acao(m, "b_Pedido", textoAssistente("&Gerar Pedido"));
        SpeedButton16 = naBarra(m, "SpeedButton16", kVoltar);
        SpeedButton15 = naBarra(m, "SpeedButton15", kAvancar);
        cancelar(m, P_Pedido, "B_Cancelar4");
    }
    {
        Montagem m = pagina(P_Instrucao, {textoAssistente("Clique no Botão Instrução para realizar a Instrução desejada.")});
        SpeedButton4 = acao(m, "SpeedButton4", textoAssistente("&Instrução"));
        SpeedButton11 = naBarra(m, "SpeedButton11", kVoltar);
        SpeedButton8 = naBarra(m, "SpeedButton8", kConcluir);
        cancelar(m, P_Instrucao, "B_Cancelar5");
    }
    {
        Montagem m = pagina(P_Motivo, {textoAssistente("Informe o motivo da Devolução:")});
        auto* linha = new QHBoxLayout();
        CurrencyEdit1 = new velmo::TNumEdit(m.pagina, QStringLiteral("CurrencyEdit1"));
        CurrencyEdit1->SetDecimals(0);
        CurrencyEdit1->SetShowSeparator(false);
        CurrencyEdit1->setFixedWidth(80);
        linha->addWidget(CurrencyEdit1);
        SpeedButton17 = new SpeedButton(m.pagina, QStringLiteral("SpeedButton17"), QStringLiteral("..."));
        linha->addWidget(SpeedButton17);
        Label16 = new Label(m.pagina, QStringLiteral("Label16"), QStringLiteral("-"));
        Label16->setMinimumWidth(220);
        linha->addWidget(Label16, 1);
        SpeedButton21 = new SpeedButton(m.pagina, QStringLiteral("SpeedButton21"), QStringLiteral("Motivos"));
        linha->addWidget(SpeedButton21);
        m.corpo->addLayout(linha);
        SpeedButton13 = naBarra(m, "SpeedButton13", QStringLiteral("&Cancelar"));
        SpeedButton14 = naBarra(m, "SpeedButton14", QStringLiteral("&Avançar>"));
        Cancelar[P_Motivo] = SpeedButton13;
        m.corpo->addStretch();
    }
    {
        Montagem m = pagina(P_TituloReceber, {textoAssistente("Clique no botão abaixo para lançar o Título a Receber:")});
        SpeedButton20 = acao(m, "SpeedButton20", textoAssistente("&Título a Receber"));
        SpeedButton19 = naBarra(m, "SpeedButton19", kVoltar);
        SpeedButton18 = naBarra(m, "SpeedButton18", kConcluir);
        cancelar(m, P_TituloReceber, "B_Cancelar7");
    }
    {
        Montagem m = pagina(P_Caixas, {textoAssistente("Se desejar tranportar os Produtos Expedidos do Pedido"),
                                       textoAssistente("Devolvido para o Novo Pedido, clique no botão abaixo:")});
        SpeedButton22 = acao(m, "SpeedButton22", textoAssistente("Exportação dos Produtos Expedidos"));
        b_ExpManual = acao(m, "b_ExpManual", textoAssistente("Exportação dos Produtos - Manual"));
        SpeedButton24 = naBarra(m, "SpeedButton24", kVoltar);
        SpeedButton23 = naBarra(m, "SpeedButton23", kAvancar);
        cancelar(m, P_Caixas, "B_Cancelar8");
    }
    {
        Montagem m = pagina(P_TituloPagar, {textoAssistente("Clique no Botão Instrução para realizar a Concessão de "),
                                            textoAssistente("Abatimento, ou no Botão Título Pagar para lançar o Título.")});
        SpeedButton33 = acao(m, "SpeedButton33", textoAssistente("&Instrução"));
        SpeedButton37 = acao(m, "SpeedButton37", textoAssistente("&Título Pagar"));
        SpeedButton35 = naBarra(m, "SpeedButton35", kVoltar);
        SpeedButton34 = naBarra(m, "SpeedButton34", kConcluir);
        cancelar(m, P_TituloPagar, "B_Cancelar9");
    }
    {
        Montagem m = pagina(P_PedidoAbatimento, {textoAssistente("Informe o Pedido de Venda para Abatimento:")});
        auto* linha = new QHBoxLayout();
        CurrencyEdit2 = new velmo::TNumEdit(m.pagina, QStringLiteral("CurrencyEdit2"));
        CurrencyEdit2->SetDecimals(0);
        CurrencyEdit2->SetShowSeparator(false);
        CurrencyEdit2->SetReadOnly(true);
        CurrencyEdit2->setFixedWidth(100);
        linha->addWidget(CurrencyEdit2);
        SpeedButton38 = new SpeedButton(m.pagina, QStringLiteral("SpeedButton38"), QStringLiteral("..."));
        linha->addWidget(SpeedButton38);
        linha->addStretch();
        m.corpo->addLayout(linha);
        SpeedButton40 = naBarra(m, "SpeedButton40", kVoltar);
        SpeedButton39 = naBarra(m, "SpeedButton39", kAvancar);
        cancelar(m, P_PedidoAbatimento, "B_Cancelar10");
    }
    {
        Montagem m = pagina(P_Escolha, {});
        cxRadioGroup1 = new RadioGroup(m.pagina, QStringLiteral("cxRadioGroup1"));
        cxRadioGroup1->SetItems({textoAssistente("Instrução"), textoAssistente("Título a Pagar")});
        cxRadioGroup1->SetItemIndex(0);
        cxRadioGroup1->setMinimumHeight(72);
        m.corpo->addWidget(cxRadioGroup1);
        SpeedButton43 = naBarra(m, "SpeedButton43", kVoltar);
        SpeedButton42 = naBarra(m, "SpeedButton42", kAvancar);
        cancelar(m, P_Escolha, "B_Cancelar11");
    }

    OnShow = [this](QObject* s) { FormShow(s); };
    const auto liga = [this](SpeedButton* b, void (TF_DevolucaoMercadoriaAssistente::*h)(QObject*)) {
        b->OnClick = [this, h](QObject* s) { (this->*h)(s); };
    };
    using A = TF_DevolucaoMercadoriaAssistente;
    liga(B_GerarPedido, &A::B_GerarPedidoClick);
    liga(SpeedButton2, &A::SpeedButton2Click);
    // Back to where the return's data was given, until the update is made.
    SpeedButton1->OnClick = [this](QObject*) {
        vaiPara(tipo() == int(TipoRetorno::DevolucaoAbatimentoOutraVenda) ? P_PedidoAbatimento : P_Motivo);
    };
    liga(B_Instrucao, &A::B_InstrucaoClick);
    liga(SpeedButton4, &A::B_InstrucaoClick);
    liga(SpeedButton33, &A::B_InstrucaoClick);
    liga(SpeedButton3, &A::SpeedButton3Click);
    liga(SpeedButton5, &A::VoltarInstrucaoClick);
    liga(SpeedButton11, &A::VoltarInstrucaoClick);
    liga(SpeedButton35, &A::VoltarInstrucaoClick);
    liga(SpeedButton6, &A::SpeedButton6Click);
    SpeedButton7->OnClick = [this](QObject*) {
        vaiPara(P_Baixa);
        SpeedButton12->setEnabled(true);
        SpeedButton10->setEnabled(false);
    };
    SpeedButton9->OnClick = [this](QObject*) {
        if (integral() && tipo() == int(TipoRetorno::Refaturamento)) vaiPara(P_Pedido);
        else if (integral() && tipo() == int(TipoRetorno::Devolucao)) vaiPara(P_Atualiza);
    };
    liga(B_BaixaTitulo, &A::B_BaixaTituloClick);
    SpeedButton12->OnClick = [this](QObject*) { vaiPara(P_Integral); };
    for (SpeedButton* b : {SpeedButton10, SpeedButton8, SpeedButton18, SpeedButton34}) liga(b, &A::ConcluirClick);
    liga(b_Pedido, &A::b_PedidoClick);
    liga(SpeedButton15, &A::SpeedButton15Click);
    SpeedButton16->OnClick = [this](QObject*) {
        if (tipo() == int(TipoRetorno::Refaturamento)) vaiPara(P_Atualiza);
    };
    liga(SpeedButton17, &A::SpeedButton17Click);
    liga(SpeedButton14, &A::SpeedButton14Click);
    liga(SpeedButton21, &A::SpeedButton21Click);
    liga(SpeedButton13, &A::SpeedButton13Click);
    CurrencyEdit1->OnExit = [this](QObject* s) { CurrencyEdit1Exit(s); };
    CurrencyEdit1->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            key = 0;
            SpeedButton17->Click();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            CurrencyEdit1Exit(s);
        }
    };
    liga(SpeedButton20, &A::SpeedButton20Click);
    SpeedButton19->OnClick = [this](QObject*) {
        vaiPara(P_Abatimento);
        SpeedButton5->setEnabled(true);
        SpeedButton3->setEnabled(false);
    };
    liga(SpeedButton22, &A::SpeedButton22Click);
    liga(b_ExpManual, &A::b_ExpManualClick);
    liga(SpeedButton23, &A::SpeedButton23Click);
    SpeedButton24->OnClick = [this](QObject*) {
        vaiPara(P_Pedido);
        SpeedButton16->setEnabled(false);
        SpeedButton15->setEnabled(true);
    };
    liga(SpeedButton37, &A::SpeedButton37Click);
    liga(SpeedButton38, &A::SpeedButton38Click);
    CurrencyEdit2->OnExit = [this](QObject* s) { CurrencyEdit2Exit(s); };
    CurrencyEdit2->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            key = 0;
            SpeedButton38->Click();
        }
    };
    SpeedButton39->OnClick = [this](QObject*) {
        vaiPara(P_Atualiza);
        SpeedButton1->setEnabled(true);
        SpeedButton2->setEnabled(false);
    };
    SpeedButton40->OnClick = [this](QObject*) { vaiPara(P_Motivo); };
    liga(SpeedButton42, &A::SpeedButton42Click);
    SpeedButton43->OnClick = [this](QObject*) { vaiPara(P_Caixas); };
    for (int i = 0; i < 12; ++i)
        if (i != P_Motivo) liga(Cancelar[i], &A::SpeedButton25Click);
    resize(620, 300);
}

int TF_DevolucaoMercadoriaAssistente::PageIndex() const { return Notebook1->PageIndex(); }

TF_DevolucaoMercadoria& TF_DevolucaoMercadoriaAssistente::tela() const {
    if (!F_DevolucaoMercadoria) throw std::runtime_error("Assistente de devolução sem a tela de devolução de mercadoria.");
    return *F_DevolucaoMercadoria;
}

int TF_DevolucaoMercadoriaAssistente::tipo() const { return tela().tipo_retorno; }
bool TF_DevolucaoMercadoriaAssistente::integral() const { return tela().extensao == 1; }

void TF_DevolucaoMercadoriaAssistente::vaiPara(int pagina) { Notebook1->SetPageIndex(pagina); }

void TF_DevolucaoMercadoriaAssistente::conclui() {
    tela().assistente_concluido = 1;
    if (Modal()) SetModalResult(mrOk);
    else Close();
}

// 1. Showing the wizard.
void TF_DevolucaoMercadoriaAssistente::FormShow(QObject*) {
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    B_GerarPedido->setEnabled(true);
    if (tipo() == int(TipoRetorno::Instrucoes)) {
        vaiPara(P_Instrucao);
        SpeedButton11->setEnabled(false);
        SpeedButton8->setEnabled(false);
    } else {
        vaiPara(P_Motivo);
        SpeedButton14->setEnabled(false);
        SetActiveControl(CurrencyEdit1);
    }
    SpeedButton1->setEnabled(false);
    tela().assistente_aberto = 1;
}

// 2. The reason.
void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(QObject*) {
    const QVariant codigo = velmo::PesquisaPalavras(Q_PesquisaMotivo_SQL, {});
    if (codigo.isNull()) return;
    CurrencyEdit1->SetValue(codigo.toDouble());
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(QObject*) {
    const qint64 codigo = qint64(CurrencyEdit1->Value());
    if (codigo == 0) {
        MessageDlg(textoAssistente("É necessário informar o motivo da Devolução! "), MsgDlgType::mtInformation, mbOK);
        CurrencyEdit1->setFocus();
        rtl::Abort();
    }
    Label16->SetCaption(Sql(textoAssistente(Q_Motivo_SQL)).Bind("codigo", codigo).Text());
    SpeedButton14->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click(QObject*) {
    switch (TipoRetorno(tipo())) {
    case TipoRetorno::Instrucoes:
    case TipoRetorno::DevolucaoRejeitada: return;
    case TipoRetorno::DevolucaoAbatimentoOutraVenda:
        vaiPara(P_PedidoAbatimento);
        SpeedButton39->setEnabled(false);
        SpeedButton40->setEnabled(true);
        Cancelar[P_PedidoAbatimento]->setEnabled(true);
        return;
    default:
        vaiPara(P_Atualiza);
        SpeedButton1->setEnabled(true);
        SpeedButton2->setEnabled(false);
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(QObject*) { ScreenRegistry::Open(velmo::telas::kMotivoDevolucao, this); }

// 3. The order of the other sale.
void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(QObject*) {
    const QVariant escolhido = velmo::PesquisaPalavras(
        Q_PesquisaPedidoAbatimento_SQL, {{"codigo_cliente", tela().codigo_cliente}, {"sequencial_pedido", tela().sequencial_pedido}});
    if (escolhido.isNull()) return;
    CurrencyEdit2->SetValue(escolhido.toDouble());
    CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(QObject*) {
    const double valor = CurrencyEdit2->Value();
    if (valor <= 0) return;
    const bool valido = !Sql(textoAssistente(Q_ValidaPedidoAbatimento_SQL))
                             .Bind("pedido_abatimento", valor)
                             .Bind("codigo_cliente", tela().codigo_cliente)
                             .Bind("sequencial_pedido", tela().sequencial_pedido)
                             .Value()
                             .isNull();
    if (valido) sequencial_pedido_abatimento = valor;
    SpeedButton39->setEnabled(valido);
}

TF_DevolucaoMercadoriaAssistente::PedidoTitulos TF_DevolucaoMercadoriaAssistente::pedidoDosTitulos() const {
    PedidoTitulos r{QVariant(qint64(tela().sequencial_pedido)), QVariant(qint64(tela().sequencial_nota_saida))};
    if (tela().pedido_agrupado != 1) return r;
    Sql agrupado(textoAssistente(Q_PedidoAgrupado_SQL));
    auto& q = agrupado.Bind("sequencial_pedido", tela().sequencial_pedido).Open();
    if (q.IsEmpty()) return r;
    return {q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value(), q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()};
}

// 4. The update of the returned order: the return and its items as one unit, undone whole when
// any part fails.
void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(QObject*) {
    rtl::ScopeExit botao([this] { B_GerarPedido->setEnabled(!atualiza_item); });
    if (MessageDlg(textoAssistente("Confirma atualização do pedido? "), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    auto& t = tela();
    tipo_devolucao = TipoDevolucao(TipoRetorno(t.tipo_retorno), t.quebra_peso);
    Devolucao d;
    d.sequencial_pedido = t.sequencial_pedido;
    d.sequencial_nota_saida = pedidoDosTitulos().nota.toLongLong();
    d.codigo_motivo = qint64(CurrencyEdit1->Value());
    d.tipo_devolucao = tipo_devolucao;
    d.sequencial_pedido_abatimento = qint64(sequencial_pedido_abatimento);
    if (t.Q_WorkItemPedido && t.Q_WorkItemPedido->Active()) {
        auto& w = *t.Q_WorkItemPedido;
        for (w.First(); !w.Eof(); w.Next())
            d.itens.push_back({w.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger(),
                               w.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal(),
                               w.FieldByName(QStringLiteral("DESCONTO")).AsDecimal()});
    }
    try {
        t.id_devolucao_pedido = AtualizaPedidoDevolvido(d);
    } catch (const platform::db::DbError& e) {
        atualiza_item = false;
        SpeedButton2->setEnabled(false);
        SpeedButton1->setEnabled(true);
        MessageDlg(mensagemDaFalha(e), MsgDlgType::mtError, mbOK);
        return;
    }
    MessageDlg(textoAssistente("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    atualiza_item = true;
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(true);
}

// 5. Forward from page 0, by kind.
void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click(QObject*) {
    switch (TipoRetorno(tipo())) {
    case TipoRetorno::Devolucao:
    case TipoRetorno::Bonificacao:
        vaiPara(P_Abatimento);
        SpeedButton5->setEnabled(true);
        SpeedButton3->SetCaption(kConcluir);
        SpeedButton3->setEnabled(false);
        return;
    case TipoRetorno::Refaturamento:
        vaiPara(P_Pedido);
        SpeedButton16->setEnabled(true);
        SpeedButton15->SetCaption(kAvancar);
        SpeedButton15->setEnabled(false);
        return;
    case TipoRetorno::RetornoBonificacao: {
        Sql categoria(textoAssistente(Q_Verifica_Categoria_SQL));
        auto& q = categoria.Bind("sequencial_pedido", tela().sequencial_pedido).Open();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("OPERACAO_CATEGORIA")).AsString() == QLatin1String("B")) return conclui();
        vaiPara(P_Abatimento);
        SpeedButton3->SetCaption(kAvancar);
        SpeedButton3->setEnabled(false);
        return;
    }
    case TipoRetorno::Classificacao:
        vaiPara(P_TituloPagar);
        SpeedButton33->setEnabled(true);
        SpeedButton37->setEnabled(true);
        return;
    case TipoRetorno::DevolucaoTituloPagar: {
        if (SpeedButton2->Caption() == kConcluir) return conclui();
        const bool gerou = tituloPagar();
        SpeedButton2->SetCaption(gerou ? kConcluir : QStringLiteral("&Avançar"));
        SpeedButton2->setEnabled(true);
        for (SpeedButton* b : {SpeedButton1, SpeedButton25, B_GerarPedido}) b->setEnabled(!gerou);
        return;
    }
    case TipoRetorno::DevolucaoAbatimentoOutraVenda:
        vaiPara(P_Instrucao);
        SpeedButton11->setEnabled(true);
        SpeedButton8->SetCaption(kConcluir);
        SpeedButton8->setEnabled(false);
        return;
    default: return;
    }
}

// 6. The other buttons.
void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click(QObject*) {
    if (SpeedButton3->Caption() == kConcluir) return conclui();
    vaiPara(P_TituloReceber);
    SpeedButton18->setEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::VoltarInstrucaoClick(QObject*) {
    switch (TipoRetorno(tipo())) {
    case TipoRetorno::Refaturamento: return vaiPara(P_Escolha);
    case TipoRetorno::Instrucoes:
    case TipoRetorno::DevolucaoRejeitada: return;
    default: return vaiPara(P_Atualiza);
    }
}

void TF_DevolucaoMercadoriaAssistente::ConcluirClick(QObject*) { conclui(); }

void TF_DevolucaoMercadoriaAssistente::SpeedButton15Click(QObject*) {
    vaiPara(P_Caixas);
    b_ExpManual->setVisible(velmo::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_E"));
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton23Click(QObject*) {
    const auto k = TipoRetorno(tipo());
    if (k == TipoRetorno::Refaturamento) {
        vaiPara(P_Escolha);
        for (SpeedButton* b : {SpeedButton43, SpeedButton42, Cancelar[P_Escolha]}) b->setEnabled(true);
    } else if (k == TipoRetorno::Devolucao && integral()) {
        vaiPara(P_Integral);
        SpeedButton9->setEnabled(true);
        SpeedButton7->setEnabled(false);
    } else if (k == TipoRetorno::DevolucaoTituloPagar) {
        vaiPara(P_Abatimento);
        SpeedButton3->SetCaption(kConcluir);
        SpeedButton3->setEnabled(false);
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click(QObject*) {
    if (SpeedButton42->Caption() == kConcluir) {
        conclui();
        tela().assistente_aberto = 0;
        return;
    }
    if (cxRadioGroup1->ItemIndex() == 0) {
        vaiPara(P_Abatimento);
        SpeedButton5->setEnabled(true);
        SpeedButton3->SetCaption(kConcluir);
        SpeedButton3->setEnabled(false);
        return;
    }
    if (tituloPagar()) {
        SpeedButton42->SetCaption(kConcluir);
        SpeedButton42->setEnabled(true);
        SpeedButton43->setEnabled(false);
        Cancelar[P_Escolha]->setEnabled(true);
    }
}

// 7. The collection instruction proposed for the kind; 8. on page 2 only by extent.
QVariant TF_DevolucaoMercadoriaAssistente::instrucaoProposta(bool paginaIntegral) const {
    auto& t = tela();
    const auto k = TipoRetorno(t.tipo_retorno);
    const bool devolucaoOuRefaturamento = k == TipoRetorno::Devolucao || k == TipoRetorno::Refaturamento;
    QString coluna;
    if (!paginaIntegral && (k == TipoRetorno::Classificacao || (k == TipoRetorno::Devolucao && t.quebra_peso)))
        coluna = QStringLiteral("CLASSIFICACAO_SEM_ENVIO");
    else if (devolucaoOuRefaturamento)
        coluna = t.extensao == 1 ? QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL") : QStringLiteral("CODIGO_INSTRUCAO_PARCIAL");
    else if (!paginaIntegral && (k == TipoRetorno::Bonificacao || k == TipoRetorno::RetornoBonificacao))
        coluna = QStringLiteral("CODIGO_BONIFICACAO");
    else if (!paginaIntegral && k == TipoRetorno::DevolucaoAbatimentoOutraVenda)
        coluna = QStringLiteral("DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
    if (coluna.isEmpty() || !t.Q_Parametros || !t.Q_Parametros->Active() || t.Q_Parametros->IsEmpty()) return {};
    const auto& f = t.Q_Parametros->FieldByName(coluna);
    return f.IsNull() ? QVariant() : f.Value();
}

void TF_DevolucaoMercadoriaAssistente::instrucao(bool paginaIntegral) {
    auto& t = tela();
    velmo::telas::InstrucaoDevolucao pedidoInstrucao;
    pedidoInstrucao.sqlTitulos = t.Q_InstrucaoTitulo_SQL.isEmpty() ? textoAssistente(Q_InstrucaoTitulo_SQL) : t.Q_InstrucaoTitulo_SQL;
    if (paginaIntegral) pedidoInstrucao.sequencialPedido = qint64(t.sequencial_pedido);
    else if (tipo_devolucao == QLatin1String("O")) pedidoInstrucao.sequencialPedido = qint64(sequencial_pedido_abatimento);
    else pedidoInstrucao.sequencialPedido = pedidoDosTitulos().pedido;
    pedidoInstrucao.codigoInstrucao = instrucaoProposta(paginaIntegral);
    pedidoInstrucao.travaSelecao = !paginaIntegral;
    ScreenRegistry::Open(velmo::telas::kInstrucaoTitulo, this, pedidoInstrucao);
}

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(QObject*) {
    SpeedButton37->setEnabled(false);
    rtl::ScopeExit depois([this] {
        SpeedButton35->setEnabled(false);
        SpeedButton5->setEnabled(false);
        for (SpeedButton* b : {SpeedButton34, SpeedButton3, SpeedButton8}) b->setEnabled(true);
    });
    instrucao(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click(QObject*) {
    rtl::ScopeExit depois([this] {
        SpeedButton9->setEnabled(false);
        SpeedButton7->setEnabled(true);
    });
    instrucao(true);
}

// 9. The settlement of the note's titles.
void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(QObject*) {
    rtl::ScopeExit depois([this] {
        SpeedButton12->setEnabled(false);
        SpeedButton10->setEnabled(true);
    });
    const auto k = TipoRetorno(tipo());
    velmo::telas::BaixaDevolucao baixa;
    baixa.codigoCliente = tela().codigo_cliente;
    baixa.integral = integral() && (k == TipoRetorno::Devolucao || k == TipoRetorno::Refaturamento);
    baixa.sqlTitulosAbertos = tela().Q_Titulo_Aberto_SQL;
    ScreenRegistry::Open(velmo::telas::kRecebimentoTitulo, this, baixa);
}

// 10. The payable title that pays the customer back, linked to the return.
bool TF_DevolucaoMercadoriaAssistente::tituloPagar() {
    auto& t = tela();
    gerou_titulo = 0;
    {
        auto* lista = Form::Create<payables::TF_Titulo_Pagar>(this);
        rtl::ScopeExit libera([lista] { lista->Free(); });
        lista->Q_Empresa->Open();
        lista->Q_TituloPagar->Close();
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(lista->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(0);
        lista->Q_TituloPagar->Open();
        lista->utiliza_devolucao = 1;
        lista->v_EmpresaDevolucao = t.codigo_empresa;
        lista->v_ClienteDevolucao = t.codigo_fornecedor_titulo;
        lista->v_ValorDevolucao = t.valor_titulo;
        lista->Detalhe->AtivaOuDesativa = true;
        lista->Detalhe->b_parcela->setEnabled(false);
        lista->Detalhe->NovoRegistro(lista->MainTable);
        // Only the title this entry saved: a cancelled entry leaves another title current.
        auto& q = *lista->Q_TituloPagar;
        const qint64 atual = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
        if (atual != 0 && atual == lista->ChaveNova() && q.State() == platform::db::DataSetState::Browse) gerou_titulo = double(atual);
    }
    if (gerou_titulo != 0)
        Sql(textoAssistente(Ins_DevolucaoPedidoPagar_SQL))
            .Bind("id_devolucao_pedido", t.id_devolucao_pedido)
            .Bind("sequencial_titulo_pagar", qint64(gerou_titulo))
            .Exec();
    return gerou_titulo != 0;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton37Click(QObject*) {
    SpeedButton33->setEnabled(false);
    const bool gerou = tituloPagar();
    SpeedButton35->setEnabled(!gerou);
    SpeedButton34->setEnabled(true);
    SpeedButton25->setEnabled(!gerou);
    B_GerarPedido->setEnabled(!gerou);
}

// 11. The new order for the returned products.
void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(QObject*) {
    rtl::ScopeExit depois([this] {
        SpeedButton16->setEnabled(false);
        SpeedButton15->setEnabled(true);
    });
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(qint64(tela().sequencial_pedido));
    Q_Pedido->Open();
    velmo::LimpaClausulaIn(0);
    ScreenRegistry::Open(velmo::telas::kDevolucaoDigitacaoPedido, this, velmo::telas::NovoPedidoDevolucao{Q_Pedido});
}

// 12. The shipped boxes of the returned order onto the new one.
void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(QObject*) {
    const qint64 origem = tela().sequencial_pedido;
    const qint64 destino = qint64(pedido);
    if (tipo() == int(TipoRetorno::Refaturamento) && integral()) {
        if (MessageDlg(textoAssistente("Deseja exportar todas as caixas do pedido origem (%1) para o pedido destino (%2) gerado?").arg(origem).arg(destino),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        auto* t = Form::Create<TF_ExportacaoProdutosExpedidos>(this);
        rtl::ScopeExit libera([t] { t->Free(); });
        t->executandoDevolucao = true;
        t->nedtPedOrigem->SetValue(double(origem));
        t->nedtPedOrigemExit(t->nedtPedOrigem);
        t->nedtPedDestino->SetValue(double(destino));
        t->nedtPedDestinoExit(t->nedtPedDestino);
        t->Show();
        // The box lists come with the item fields: all items of both orders.
        t->Edt_ItemOrigem->SetValue(0);
        t->Edt_ItemOrigemExit(t->Edt_ItemOrigem);
        t->Edt_ItemDestino->SetValue(0);
        t->Edt_ItemDestinoExit(t->Edt_ItemDestino);
        t->hide();
        t->btnOrigemDestinoTodosClick(t->btnOrigemDestinoTodos);
        return;
    }
    auto* t = Form::Create<TF_ExportacaoProdutosExpedidos>(this);
    rtl::ScopeExit libera([t] { t->Free(); });
    t->executandoDevolucao = true;
    t->nedtPedOrigem->SetValue(double(origem));
    t->nedtPedDestino->SetValue(double(destino));
    t->ShowModal();
}

void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(QObject*) {
    auto* t = Form::Create<TF_DevolucaoExportacaoProdutosManual>(this);
    rtl::ScopeExit libera([t] { t->Free(); });
    t->ShowModal();
}

// 13. A new receivable title for the return.
void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(QObject*) {
    rtl::ScopeExit depois([this] { SpeedButton18->setEnabled(true); });
    titulo_devolucao = true;
    Form* f = ScreenRegistry::Create(velmo::telas::kTituloReceberNovo, this);
    if (!f) return ScreenRegistry::NotAvailable();
    rtl::ScopeExit libera([f] { f->Free(); });
    auto* lista = dynamic_cast<velmo::telas::ListaTitulosReceber*>(f);
    if (!lista) return ScreenRegistry::NotAvailable();
    // The return's title is one the clerk types, not one of a billed note.
    lista->NovoTituloDigitado(tela().codigo_empresa);
}

// 14. Cancelling: the return's own writes are undone, then the work list is emptied.
void TF_DevolucaoMercadoriaAssistente::SpeedButton25Click(QObject*) {
    if (MessageDlg(textoAssistente("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "), MsgDlgType::mtWarning,
                   mbYes | mbNo) != mrYes)
        return;
    cancela();
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton13Click(QObject*) { cancela(); }

void TF_DevolucaoMercadoriaAssistente::cancela() {
    auto& t = tela();
    if (atualiza_item && t.id_devolucao_pedido != 0) {
        DesfazDevolucao(t.id_devolucao_pedido);
        t.id_devolucao_pedido = 0;
        atualiza_item = false;
    }
    if (t.Q_WorkItemPedido && t.Q_WorkItemPedido->Active()) {
        auto& w = *t.Q_WorkItemPedido;
        while (!w.IsEmpty()) {
            const int antes = w.RecordCount();
            t.RetiraItemTrabalho();
            // A screen that cannot take an item out would keep the wizard here for ever.
            if (w.RecordCount() >= antes) break;
        }
    }
    t.assistente_concluido = 0;
    if (Modal()) SetModalResult(mrCancel);
    else Close();
}

}  // namespace invoicing
