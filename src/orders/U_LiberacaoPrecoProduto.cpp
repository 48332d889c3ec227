#include "orders/U_LiberacaoPrecoProduto.h"

#include <QGridLayout>
#include <cmath>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_Cadastros.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoProduto_SQL.h"
#include "orders/U_LiberacaoPreco_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;
using rtl::Decimal;

GlobalForm<TF_LiberacaoPrecoProduto> F_LiberacaoPrecoProduto;
GlobalForm<TF_LiberacaoPrecoProdutoPadrao> F_LiberacaoPrecoProdutoPadrao;

namespace planilha_liberacao {

using liberacao_preco::consultaLiberacao;
using liberacao_preco::textoLiberacao;

// The product column's register: products by code, the search offering those not standard yet.
const velmo::Cadastro& produtoLiberacao() {
    static const velmo::Cadastro c{"produto_liberacao", ProdutoLiberacaoDescricao_SQL, PesquisaProdutoNaoPadrao_SQL, 5, 1, 2, 1,
                                   "Produto não encontrado!", MsgDlgType::mtError};
    return c;
}

QVariant dia(const DateEdit* e) { return e->Date().isValid() ? QVariant(QDateTime(e->Date(), QTime(0, 0))) : QVariant(); }

// A chosen code into the edit, then its exit.
void escolhe(CustomEdit* edit, const QVariant& valor, const std::function<void()>& saida) {
    if (valor.isNull()) return;
    edit->setText(valor.toString());
    saida();
}

}  // namespace planilha_liberacao

using namespace planilha_liberacao;

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_LiberacaoPrecoProduto"));
    const QString titulo = QStringLiteral("Planilha de Liberação");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_LiberacaoPrecoProduto = this;
    QEmpresa = consultaLiberacao(this, "QEmpresa", Q_EmpresaLiberacaoProduto_SQL);
    dsEmpresa = new DataSource(this, QStringLiteral("dsEmpresa"), QEmpresa);
    Q_Parametros = consultaLiberacao(this, "Q_Parametros", Q_ParametrosLiberacaoProduto_SQL);
    Q_PermissaoUsuario = consultaLiberacao(this, "Q_PermissaoUsuario", Q_PermissaoUsuarioLiberacao_SQL);
    Q_Produtos = consultaLiberacao(this, "Q_Produtos", Q_ProdutosLiberacao_SQL);
    // The rows change only in memory: each is stored by its own routine when posted.
    Q_Produtos->CachedUpdates = true;
    Q_Produtos->UpdateObject = &UpdateSQL1;
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"), Q_Produtos);
    Q_Produtos->BeforeOpen = [this](DataSet& ds) { Q_ProdutosBeforeOpen(ds); };
    Q_Produtos->AfterOpen = [this](DataSet& ds) { Q_ProdutosAfterOpen(ds); };
    Q_Produtos->AfterInsert = [this](DataSet& ds) { Q_ProdutosAfterInsert(ds); };
    Q_Produtos->AfterScroll = [this](DataSet& ds) { Q_ProdutosAfterScroll(ds); };
    Q_Produtos->BeforePost = [this](DataSet& ds) { Q_ProdutosBeforePost(ds); };

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(6, 6, 6, 6);
    auto* g = new QGridLayout();
    v->addLayout(g);
    const int m = fontMetrics().horizontalAdvance(QStringLiteral("M"));
    int linha = 0;
    g->addWidget(new Label(Panel_Client, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa")), linha, 0);
    dblEmpresa = liberacao_preco::caixaEmpresaLiberacao(Panel_Client, "dblEmpresa", dsEmpresa);
    dblEmpresa->setMinimumWidth(m * 30);
    g->addWidget(dblEmpresa, linha++, 1, 1, 3);
    // One look-up line: caption, code, search button and the name.
    auto busca = [&](const char* rotulo, CustomEdit* edit, SpeedButton*& botao, const char* nomeBotao, const char* dica, Label*& nome,
                     const char* nomeLabel) {
        g->addWidget(new Label(Panel_Client, QStringLiteral("lbl") + edit->objectName(), textoLiberacao(rotulo)), linha, 0);
        edit->setFixedWidth(m * 9);
        g->addWidget(edit, linha, 1);
        botao = new SpeedButton(Panel_Client, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
        botao->setToolTip(textoLiberacao(dica));
        g->addWidget(botao, linha, 2);
        nome = new Label(Panel_Client, QString::fromLatin1(nomeLabel));
        nome->setMinimumWidth(m * 24);
        g->addWidget(nome, linha++, 3);
    };
    NumEdit2 = new velmo::TNumEdit(Panel_Client, QStringLiteral("NumEdit2"));
    NumEdit2->SetDecimals(0);
    NumEdit2->SetShowSeparator(false);
    busca("Cliente", NumEdit2, SpeedButton8, "SpeedButton8", "Pesquisa Clientes", Label5, "Label5");
    NumEdit1 = new velmo::TNumEdit(Panel_Client, QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(false);
    busca("Representante", NumEdit1, SpeedButton2, "SpeedButton2", "Pesquisa Representantes", Label2, "Label2");
    NumEdit3 = new Edit(Panel_Client, QStringLiteral("NumEdit3"));
    busca("Tabela de Preço", NumEdit3, SpeedButton3, "SpeedButton3", "Pesquisa Tabela de Preços", Label6, "Label6");
    NumEdit4 = new Edit(Panel_Client, QStringLiteral("NumEdit4"));
    busca("Condição", NumEdit4, SpeedButton4, "SpeedButton4", "Pesquisa Condições de Pagamento", Label9, "Label9");
    CheckBox1 = new CheckBox(Panel_Client, QStringLiteral("CheckBox1"), QStringLiteral("Rede"));
    g->addWidget(CheckBox1, linha++, 1, 1, 3);
    g->addWidget(new Label(Panel_Client, QStringLiteral("lblData"), QStringLiteral("Data")), linha, 0);
    auto* datas = new QHBoxLayout();
    AdrockDateTimeEdit1 = new DateEdit(Panel_Client, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit2 = new DateEdit(Panel_Client, QStringLiteral("AdrockDateTimeEdit2"));
    for (DateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
        d->setFixedWidth(m * 8);
        datas->addWidget(d);
    }
    b_execute = new SpeedButton(Panel_Client, QStringLiteral("b_execute"), QStringLiteral("Execute"));
    b_execute->setToolTip(QStringLiteral("Execute (F9)"));
    datas->addWidget(b_execute);
    datas->addStretch();
    g->addLayout(datas, linha++, 1, 1, 3);
    g->setColumnStretch(4, 1);

    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral(" Produtos "));
    auto* p = new QHBoxLayout(GroupBox1);
    DTVProduto = new Grid(GroupBox1, QStringLiteral("DTVProduto"), DataSource1);
    auto produto = std::make_shared<const LookupSource>(velmo::FonteCadastro(produtoLiberacao()));
    AddColumns(DTVProduto, {
        {.Caption = "Código", .FieldName = "CODIGO_PRODUTO", .Width = 90, .Editing = true, .Lookup = produto},
        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 260},
        {.Caption = "Peso Mínimo", .FieldName = "PESO_MINIMO_LIBERACAO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter,
         .Decimals = 3},
        {.Caption = "Preço Tabela", .FieldName = "PRECO_ANTERIOR", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Preço Liberado", .FieldName = "PRECO_LIBERADO", .Width = 90, .Editing = true,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 4},
        {.Caption = "Forçar Venda Liberada", .FieldName = "VENDA_LIBERADA", .Width = 130, .CheckBox = true},
        {.Caption = "", .FieldName = "ALTERA_COMISSAO", .Width = 30, .CheckBox = true},
        {.Caption = "Comissão", .FieldName = "COMISSAO", .Width = 80, .Editing = true, .Alignment = Qt::AlignRight | Qt::AlignVCenter,
         .Decimals = 2},
    });
    DTVProduto->SetNewRowText(QStringLiteral("Clique aqui para incluir um novo registro"));
    DTVProduto->ShowFooter = true;
    DTVProduto->EnterMovesToNextCell = true;
    DTVProduto->OnFocusedColumnChanged = [this](QObject*) { DTVProdutoFocusedItemChanged(); };
    DTVProduto->OnFocusedRecordChanged = [this](QObject*) { DTVProdutoFocusedItemChanged(); };
    p->addWidget(DTVProduto, 1);
    auto* lado = new QVBoxLayout();
    B_Adiciona = new SpeedButton(GroupBox1, QStringLiteral("B_Adiciona"), QStringLiteral("+"));
    B_Adiciona->setToolTip(QStringLiteral("Incluir"));
    B_Exclui = new SpeedButton(GroupBox1, QStringLiteral("B_Exclui"), QStringLiteral("-"));
    B_Exclui->setToolTip(QStringLiteral("Excluir"));
    B_Exclui->setEnabled(false);
    b_produtos = new SpeedButton(GroupBox1, QStringLiteral("b_produtos"), QStringLiteral("P"));
    b_produtos->setToolTip(QStringLiteral("Produtos Padrão"));
    for (SpeedButton* b : {B_Adiciona, B_Exclui, b_produtos}) lado->addWidget(b);
    lado->addStretch();
    p->addLayout(lado);
    v->addWidget(GroupBox1, 1);
    Panel1 = new Label(Panel_Client, QStringLiteral("Panel1"));
    Panel1->setWordWrap(true);
    v->addWidget(Panel1);

    PopupMenu1 = new PopupMenu(GroupBox1, QStringLiteral("PopupMenu1"));
    PopupMenu1->AddItem(QStringLiteral("Incluir1"), QStringLiteral("&Incluir"), QKeySequence(Qt::CTRL | Qt::Key_Insert))->OnClick =
        [this](QObject* s) { B_AdicionaClick(s); };
    PopupMenu1->AddItem(QStringLiteral("Excluir1"), QStringLiteral("&Excluir"), QKeySequence(Qt::CTRL | Qt::Key_Delete))->OnClick =
        [this](QObject* s) { B_ExcluiClick(s); };
    PopupMenu1->AddItem(QStringLiteral("ProdutosPadrao1"), QStringLiteral("&Produtos Padrão"))->OnClick = [this](QObject* s) {
        b_produtosClick(s);
    };
    AttachPopupMenu(GroupBox1, PopupMenu1);
    PopupMenu3->AddItem(QStringLiteral("Execute1"), QStringLiteral("Execute"), QKeySequence(Qt::Key_F9))->OnClick = [this](QObject* s) {
        b_executeClick(s);
    };

    NumEdit2->OnExit = [this](QObject* s) { NumEdit2Exit(s); };
    NumEdit1->OnExit = [this](QObject* s) { NumEdit1Exit(s); };
    NumEdit3->OnExit = [this](QObject* s) { NumEdit3Exit(s); };
    NumEdit4->OnExit = [this](QObject* s) { NumEdit4Exit(s); };
    SpeedButton8->OnClick = [this](QObject* s) { SpeedButton8Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    const std::pair<CustomEdit*, SpeedButton*> pares[] = {{NumEdit2, SpeedButton8}, {NumEdit1, SpeedButton2}, {NumEdit3, SpeedButton3},
                                                          {NumEdit4, SpeedButton4}};
    for (auto [edit, botao] : pares)
        edit->OnKeyDown = [b = botao](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3 || !b->isEnabled()) return;
            key = 0;
            b->Click();
        };
    b_execute->OnClick = [this](QObject* s) { b_executeClick(s); };
    dblEmpresa->OnChange = [this](QObject* s) {
        if (isVisible()) b_executeClick(s);
    };
    AdrockDateTimeEdit2->OnExit = [this](QObject* s) { b_executeClick(s); };
    CheckBox1->OnClick = [this](QObject* s) { CheckBox1Click(s); };
    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    b_produtos->OnClick = [this](QObject* s) { b_produtosClick(s); };
    resize(980, 600);
}

Field& TF_LiberacaoPrecoProduto::campo(const char* nome) { return Q_Produtos->FieldByName(QString::fromLatin1(nome)); }

double TF_LiberacaoPrecoProduto::EmpresaSelecionada() const { return dblEmpresa->KeyValue().toDouble(); }

bool TF_LiberacaoPrecoProduto::chaveEscolhida() const {
    return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

int TF_LiberacaoPrecoProduto::liberarPrecoAcordo() const {
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty()
               ? int(Q_Parametros->FieldByName(QStringLiteral("LIBERAR_PRECO_ACORDO_QTDE_NEG")).AsInteger())
               : 0;
}

void TF_LiberacaoPrecoProduto::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    v_codigo_empresa = velmo::RetornaEmpresa().toDouble();
    const QDate hoje = velmo::RetornaDataServidor().date();
    AdrockDateTimeEdit1->SetDate(hoje);
    AdrockDateTimeEdit2->SetDate(hoje);
    QEmpresa->Close();
    QEmpresa->Open();
    dblEmpresa->SetKeyValue(v_codigo_empresa);
    Q_Produtos->Close();
    Q_Produtos->Open();
    SetActiveControl(dblEmpresa);
    Panel1->setText(QString());
}

void TF_LiberacaoPrecoProduto::NumEdit2Exit(QObject*) {
    v_codigo_cliente = 0;
    Label5->setText(QString());
    const long long codigo = llround(NumEdit2->Value());
    if (codigo == 0) return;
    Sql ent(textoLiberacao(Q_EntidadeLiberacao_SQL));
    ent.Param(QStringLiteral("CODIGO_ENTIDADE")).setValue(codigo);
    auto& e = ent.Open();
    const long long id = e.IsEmpty() ? 0 : e.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    if (id != 0) {
        v_codigo_cliente = Sql(textoLiberacao(Q_ClienteDaEntidadeLiberacao_SQL)).Bind("ID_ENTIDADE", id).Value().toDouble();
        Label5->setText(e.FieldByName(QStringLiteral("FANTASIA")).AsString());
        if (velmo::EntidadeAtiva(id) == 0) {
            v_codigo_cliente = 0;
            Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::mtError, NumEdit2);
        }
    }
    Sql reps(textoLiberacao(Q_RepresentantesCliente_SQL));
    reps.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(v_codigo_cliente);
    auto& r = reps.Open();
    if (r.IsEmpty())
        Recusa(QStringLiteral("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!"),
               MsgDlgType::mtError, NumEdit2);
    NumEdit1->SetValue(r.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat());
    NumEdit1Exit(NumEdit1);
    Sql tabelas(textoLiberacao(Q_TabelasRepresentanteEmpresa_SQL));
    tabelas.Param(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(v_codigo_representante);
    tabelas.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    auto& t = tabelas.Open();
    NumEdit3->setText(t.IsEmpty() ? QString() : t.FieldByName(QStringLiteral("NUMERO_TABELA")).AsString());
    NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::NumEdit1Exit(QObject*) {
    v_codigo_representante = 0;
    Label2->setText(QString());
    const long long codigo = llround(NumEdit1->Value());
    if (codigo == 0) return;
    Sql ent(textoLiberacao(Q_EntidadeLiberacao_SQL));
    ent.Param(QStringLiteral("CODIGO_ENTIDADE")).setValue(codigo);
    auto& e = ent.Open();
    const long long id = e.IsEmpty() ? 0 : e.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    if (id == 0) return;
    v_codigo_representante = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                                      QStringLiteral("ID_ENTIDADE"), QString(), id)
                                 .toDouble();
    if (v_codigo_representante != 0 && velmo::EntidadeAtiva(id) == 0) {
        v_codigo_representante = 0;
        Recusa(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               MsgDlgType::mtError, NumEdit1);
    }
    Label2->setText(e.FieldByName(QStringLiteral("FANTASIA")).AsString());
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit(QObject*) {
    v_sequencial_tabela_preco = 0;
    Label6->setText(QString());
    const QString numero = NumEdit3->text().trimmed();
    if (!numero.isEmpty()) {
        Sql tabela(textoLiberacao(Q_TabelaPrecoLiberacao_SQL));
        tabela.Param(QStringLiteral("NUMERO_TABELA")).setValue(numero);
        tabela.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
        tabela.Param(QStringLiteral("DESCENTRALIZADA")).setValue(EmpresaSelecionada() != 0 ? 1 : 0);
        auto& t = tabela.Open();
        if (!t.IsEmpty()) {
            v_sequencial_tabela_preco = t.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat();
            Label6->setText(t.FieldByName(QStringLiteral("DESCRICAO")).AsString());
            v_variacao_unidade_vendida = t.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat();
            const bool condicao = t.FieldByName(QStringLiteral("TIPO_PRECO")).AsString() != QLatin1String("UN");
            NumEdit4->setEnabled(condicao);
            SpeedButton4->setEnabled(condicao);
            if (condicao) {
                Sql conds(textoLiberacao(Q_CondicoesSituacaoCliente_SQL));
                conds.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(v_codigo_cliente);
                auto& c = conds.Open();
                NumEdit4->setText(c.IsEmpty() ? QString() : c.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString());
                NumEdit4Exit(NumEdit4);
            } else {
                NumEdit4->clear();
                v_sequencial_condicao_pagamento = 0;
                Label9->setText(QString());
            }
        }
    }
    if (v_sequencial_tabela_preco != 0) return;
    // Else the customer's own table, of whatever company.
    Sql cliente(textoLiberacao(Q_TabelasClienteLiberacao_SQL));
    cliente.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(v_codigo_cliente);
    cliente.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    cliente.Param(QStringLiteral("DESCENTRALIZADA")).setValue(0);
    auto& c = cliente.Open();
    if (c.IsEmpty()) return;
    v_sequencial_tabela_preco = c.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat();
    NumEdit3->setText(c.FieldByName(QStringLiteral("NUMERO_TABELA")).AsString());
    Label6->setText(c.FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_LiberacaoPrecoProduto::NumEdit4Exit(QObject*) {
    v_sequencial_condicao_pagamento = 0;
    const QString codigo = NumEdit4->text().trimmed();
    if (codigo.isEmpty()) {
        Label9->setText(QString());
        return;
    }
    const QVariant seq = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                                  QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigo);
    if (seq.isNull()) {
        MessageBox(QStringLiteral("Condição não informada ou não cadastrada!"), QStringLiteral("Atenção"), MB_OK | MB_ICONEXCLAMATION);
        NumEdit4->setFocus(Qt::OtherFocusReason);
        rtl::Abort();
    }
    if (!TF_LiberacaoPreco::CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, seq)) {
        v_sequencial_tabela_preco = 0;
        Label9->setText(QString());
        Recusa(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), MsgDlgType::mtWarning,
               NumEdit4);
    }
    v_sequencial_condicao_pagamento = seq.toDouble();
    Label9->setText(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QString(), seq)
                        .toString());
    b_executeClick(NumEdit4);
}

void TF_LiberacaoPrecoProduto::SpeedButton2Click(QObject*) {
    SetActiveControl(NumEdit1);
    escolhe(NumEdit1, velmo::PesquisaPalavras5(PesquisaRepresentanteCliente_SQL, {{"CODIGO_CLIENTE", v_codigo_cliente}}, 1, 2, 3),
            [this] { NumEdit1Exit(NumEdit1); });
}

void TF_LiberacaoPrecoProduto::SpeedButton8Click(QObject*) {
    SetActiveControl(NumEdit2);
    escolhe(NumEdit2, velmo::PesquisaPalavras5(PesquisaClienteRepresentado_SQL, {}, 1, 2, 3), [this] { NumEdit2Exit(NumEdit2); });
}

void TF_LiberacaoPrecoProduto::SpeedButton3Click(QObject*) {
    SetActiveControl(NumEdit3);
    escolhe(NumEdit3,
            velmo::PesquisaPalavras5(PesquisaTabelaRepresentanteEmpresa_SQL,
                                     {{"CODIGO_REPRESENTANTE", v_codigo_representante}, {"CODIGO_EMPRESA", EmpresaSelecionada()}}, 1, 1, 3),
            [this] { NumEdit3Exit(NumEdit3); });
}

void TF_LiberacaoPrecoProduto::SpeedButton4Click(QObject*) {
    SetActiveControl(NumEdit4);
    escolhe(NumEdit4,
            velmo::PesquisaPalavras5(PesquisaCondicaoLiberacao_SQL,
                                     {{"CODIGO_CLIENTE", v_codigo_cliente}, {"SEQUENCIAL_TABELA_PRECO", v_sequencial_tabela_preco}}, 2, 1, 3),
            [this] { NumEdit4Exit(NumEdit4); });
}

void TF_LiberacaoPrecoProduto::b_executeClick(QObject*) {
    if (Q_Produtos->Active() && Q_Produtos->Editing()) Q_Produtos->Post();
    Q_Produtos->Close();
    Q_Produtos->Open();
}

void TF_LiberacaoPrecoProduto::CheckBox1Click(QObject*) { atualizaPesoMinimo(); }

void TF_LiberacaoPrecoProduto::atualizaPesoMinimo() {
    if (!Q_Produtos->Active()) return;
    const bool porQuantidade = v_variacao_unidade_vendida != 0;
    const bool acordo = !CheckBox1->isChecked() && liberarPrecoAcordo() == 1;
    const int col = DTVProduto->ColumnIndex(QStringLiteral("PESO_MINIMO_LIBERACAO"));
    DTVProduto->SetColumnEditing(col, acordo || porQuantidade);
    if (porQuantidade) {
        DTVProduto->SetColumnCaption(col, QStringLiteral("Qtde Prevista"));
        campo("PESO_MINIMO_LIBERACAO").DisplayFormat = QStringLiteral(",0");
    } else if (acordo) {
        DTVProduto->SetColumnCaption(col, QStringLiteral("Peso Mínimo"));
        campo("PESO_MINIMO_LIBERACAO").DisplayFormat = QStringLiteral(",0.000");
    }
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick(QObject*) {
    if (!B_Adiciona->isEnabled()) return;
    if (Q_Produtos->Editing()) Q_Produtos->Post();
    Q_Produtos->Append();
    DTVProduto->setFocus(Qt::OtherFocusReason);
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(QObject*) {
    if (!B_Exclui->isEnabled() || Q_Produtos->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    if (Q_Produtos->State() == DataSetState::Insert) Q_Produtos->Cancel();
    else if (Q_Produtos->State() == DataSetState::Edit) Q_Produtos->Post();
    Sql exclui(textoLiberacao(Q_ExcluiLiberacaoProduto_SQL));
    exclui.Param(QStringLiteral("EMPRESA")).setValue(EmpresaSelecionada());
    exclui.Param(QStringLiteral("REPRESENTANTE")).setValue(v_codigo_representante);
    exclui.Param(QStringLiteral("CLIENTE")).setValue(v_codigo_cliente);
    exclui.Param(QStringLiteral("TABELA_PRECO")).setValue(v_sequencial_tabela_preco);
    exclui.Param(QStringLiteral("CONDICAO_PAGAMENTO")).setValue(v_sequencial_condicao_pagamento);
    exclui.Param(QStringLiteral("DATA_VENCIMENTO")).setValue(dia(AdrockDateTimeEdit1));
    exclui.Param(QStringLiteral("DATA_VENCIMENTO_FINAL")).setValue(dia(AdrockDateTimeEdit2));
    exclui.Param(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(campo("SEQUENCIAL_PRODUTO").Value());
    exclui.Exec();
    Q_Produtos->Close();
    Q_Produtos->Open();
}

void TF_LiberacaoPrecoProduto::b_produtosClick(QObject*) {
    if (Q_Produtos->Active() && Q_Produtos->Editing()) Q_Produtos->Post();
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kLiberacaoPrecoProdutoPadrao), this);
    Q_Produtos->Close();
    Q_Produtos->Open();
}

void TF_LiberacaoPrecoProduto::B_SairClick(QObject* sender) {
    if (Q_Produtos->Active() && Q_Produtos->Editing()) Q_Produtos->Post();
    TF_Single_Form5::B_SairClick(sender);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(DataSet&) {
    Q_Produtos->ParamByName(QStringLiteral("EMPRESA")).setValue(EmpresaSelecionada());
    Q_Produtos->ParamByName(QStringLiteral("REPRESENTANTE")).setValue(v_codigo_representante);
    Q_Produtos->ParamByName(QStringLiteral("CLIENTE")).setValue(v_codigo_cliente);
    Q_Produtos->ParamByName(QStringLiteral("TABELA_PRECO")).setValue(v_sequencial_tabela_preco);
    Q_Produtos->ParamByName(QStringLiteral("CONDICAO_PAGAMENTO")).setValue(v_sequencial_condicao_pagamento);
    Q_Produtos->ParamByName(QStringLiteral("DATA_VENCIMENTO")).setValue(dia(AdrockDateTimeEdit1));
    Q_Produtos->ParamByName(QStringLiteral("DATA_VENCIMENTO_FINAL")).setValue(dia(AdrockDateTimeEdit2));
    liberacao_preco::reabreParametrosLiberacao(*Q_Parametros, EmpresaSelecionada());
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(DataSet& ds) {
    const bool escolhida = chaveEscolhida();
    B_Adiciona->setEnabled(escolhida);
    DTVProduto->setEnabled(escolhida);
    DTVProduto->ReadOnly = !escolhida;
    B_Exclui->setEnabled(escolhida && !ds.IsEmpty() && campo("PADRAO").AsInteger() == 0);
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"}) campo(c).DisplayFormat = QStringLiteral(",0.00");
    campo("PESO_MINIMO_LIBERACAO").DisplayFormat = QStringLiteral(",0.000");
    atualizaPesoMinimo();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(DataSet&) {
    for (const char* c : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"}) campo(c).SetAsInteger(0);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(DataSet& ds) {
    B_Exclui->setEnabled(chaveEscolhida() && !ds.IsEmpty() && campo("PADRAO").AsInteger() == 0);
}

void TF_LiberacaoPrecoProduto::CarregaProduto() {
    Sql produto(textoLiberacao(Q_ProdutoLiberacao_SQL));
    produto.Param(QStringLiteral("CODIGO_PRODUTO")).setValue(campo("CODIGO_PRODUTO").Value());
    produto.Param(QStringLiteral("TABELA_PRECO")).setValue(v_sequencial_tabela_preco);
    produto.Param(QStringLiteral("EMPRESA")).setValue(EmpresaSelecionada());
    produto.Param(QStringLiteral("CLIENTE")).setValue(v_codigo_cliente);
    produto.Param(QStringLiteral("CONDICAO_PAGAMENTO")).setValue(v_sequencial_condicao_pagamento);
    produto.Param(QStringLiteral("DATA")).setValue(dia(AdrockDateTimeEdit1));
    auto& p = produto.Open();
    if (p.IsEmpty()) {
        MessageDlg(QStringLiteral("Produto não encontrado!"), MsgDlgType::mtError, mbOK);
        campo("CODIGO_PRODUTO").Clear();
        return;
    }
    campo("DESCRICAO").SetValue(p.FieldByName(QStringLiteral("DESCRICAO")).Value());
    campo("SEQUENCIAL_PRODUTO").SetValue(p.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
    campo("PRECO_ANTERIOR").SetAsDecimal(p.FieldByName(QStringLiteral("PRECO_ANTERIOR")).AsDecimal());
    for (const char* c : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"}) campo(c).SetAsInteger(0);
}

void TF_LiberacaoPrecoProduto::DTVProdutoPESO_MINIMOPropertiesValidate() {
    if (v_variacao_unidade_vendida != 1 || !Q_Produtos->Editing()) return;
    const Decimal quantidade = campo("PESO_MINIMO_LIBERACAO").AsDecimal();
    const PrecoTabelaLiberacao p = TF_LiberacaoPreco::PrecoTabela(v_sequencial_tabela_preco, campo("SEQUENCIAL_PRODUTO").Value(),
                                                                  v_sequencial_condicao_pagamento, quantidade);
    if (!p.achou) return;
    campo("PRECO_ANTERIOR").SetAsDecimal(p.preco);
    campo("PESO_MINIMO_LIBERACAO").SetAsDecimal(quantidade);
}

void TF_LiberacaoPrecoProduto::DTVProdutoFocusedItemChanged() {
    const int col = DTVProduto->SelectedColumn();
    const bool vendaLiberada = col >= 0 && col == DTVProduto->ColumnIndex(QStringLiteral("VENDA_LIBERADA"));
    Panel1->setText(vendaLiberada ? QStringLiteral("* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente "
                                                   "de estar bloqueada na tabela de preço ")
                                  : QString());
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(DataSet& ds) {
    auto mudou = [this](const char* c) { return campo(c).AsString() != campo(c).OldAsString(); };
    // A code typed in the row brings its product; the forecast typed, its table price.
    if (!campo("CODIGO_PRODUTO").IsNull() && (ds.State() == DataSetState::Insert || mudou("CODIGO_PRODUTO"))) CarregaProduto();
    if (campo("CODIGO_PRODUTO").IsNull()) {
        ds.Cancel();
        rtl::Abort();
    }
    if (mudou("PESO_MINIMO_LIBERACAO")) DTVProdutoPESO_MINIMOPropertiesValidate();
    const Decimal liberado = campo("PRECO_LIBERADO").AsDecimal();
    if (liberado.isZero()) {
        campo("COMISSAO").SetAsInteger(0);
        campo("ALTERA_COMISSAO").SetAsInteger(0);
        // Nothing is stored for the row: no check needs to pass.
        return;
    }
    if (v_sequencial_condicao_pagamento != 0 &&
        !TF_LiberacaoPreco::CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento))
        Recusa(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), MsgDlgType::mtWarning);
    if (EmpresaSelecionada() == 0) Recusa(QStringLiteral("Escolha a empresa da liberação de preço!"), MsgDlgType::mtWarning, dblEmpresa);
    int foraAlcada = 0;
    const Decimal anterior = campo("PRECO_ANTERIOR").AsDecimal();
    if (anterior > liberado) {
        const AlcadaLiberacao a = TF_LiberacaoPreco::Alcada(anterior, liberado, [this] { return liberacao_preco::permiteForaDaFaixaLiberacao(*Q_PermissaoUsuario); });
        if (a.resultado == AlcadaLiberacao::Recusada) Recusa(a.recusa, MsgDlgType::mtWarning);
        foraAlcada = a.resultado == AlcadaLiberacao::ForaDaFaixa ? 1 : 0;
    }
    Sql grava(textoLiberacao(Q_AtualizaLiberacaoProduto_SQL));
    grava.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    grava.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(v_codigo_cliente);
    grava.Param(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(v_codigo_representante);
    grava.Param(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(v_sequencial_tabela_preco);
    grava.Param(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).setValue(v_sequencial_condicao_pagamento);
    for (const char* c : {"SEQUENCIAL_PRODUTO", "PRECO_ANTERIOR", "PRECO_LIBERADO", "PESO_MINIMO_LIBERACAO", "COMISSAO", "ALTERA_COMISSAO"})
        grava.Param(QString::fromLatin1(c)).setValue(campo(c).IsNull() ? QVariant() : QVariant(campo(c).AsNumericText()));
    grava.Param(QStringLiteral("DATA_VENCIMENTO")).setValue(dia(AdrockDateTimeEdit1));
    grava.Param(QStringLiteral("DATA_VENCIMENTO_FINAL")).setValue(dia(AdrockDateTimeEdit2));
    grava.Param(QStringLiteral("REDE")).setValue(CheckBox1->isChecked() ? 1 : 0);
    grava.Param(QStringLiteral("VENDA_LIBERADA")).setValue(campo("VENDA_LIBERADA").AsInteger());
    grava.Param(QStringLiteral("LIBERADO_PRECO_FORA_ALCADA")).setValue(foraAlcada);
    // The release is committed at once, with whatever the caller's transaction holds.
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] { grava.Value(); });
}

// ---------------------------------------------------------------------------------------------

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_LiberacaoPrecoProdutoPadrao"));
    const QString titulo = QStringLiteral("Produtos Padrão");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_LiberacaoPrecoProdutoPadrao = this;
    Q_ProdutosPadrao = consultaLiberacao(this, "Q_ProdutosPadrao", Q_ProdutosPadrao_SQL);
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"), Q_ProdutosPadrao);
    auto* h = new QHBoxLayout(Panel_Client);
    h->setContentsMargins(6, 6, 6, 6);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DataSource1);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {
        {.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 90},
        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 300},
    });
    h->addWidget(DBGrid1, 1);
    auto* lado = new QVBoxLayout();
    B_Adiciona = new SpeedButton(Panel_Client, QStringLiteral("B_Adiciona"), QStringLiteral("+"));
    B_Adiciona->setToolTip(QStringLiteral("Incluir"));
    B_Exclui = new SpeedButton(Panel_Client, QStringLiteral("B_Exclui"), QStringLiteral("-"));
    B_Exclui->setToolTip(QStringLiteral("Excluir"));
    lado->addWidget(B_Adiciona);
    lado->addWidget(B_Exclui);
    lado->addStretch();
    h->addLayout(lado);
    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    resize(520, 420);
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(QObject*) {
    const QVariant codigo = velmo::PesquisaPalavras5(PesquisaProdutoNaoPadrao_SQL, {}, 1, 2, 1);
    if (codigo.isNull()) return;
    Sql inclui(textoLiberacao(Q_IncluiProdutoPadrao_SQL));
    inclui.Param(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo.toString());
    inclui.Exec();
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(QObject*) {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    if (Q_ProdutosPadrao->IsEmpty()) return;
    Sql exclui(textoLiberacao(Q_ExcluiProdutoPadrao_SQL));
    exclui.Param(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(Q_ProdutosPadrao->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
    exclui.Exec();
    Q_ProdutosPadrao->Close();
    Q_ProdutosPadrao->Open();
}

void RegistraLiberacaoPreco() {
    auto tela = [](const char* nome, auto cria) {
        ScreenRegistry::Register({QString::fromLatin1(nome), cria, ModalRule::Modal, {}});
    };
    tela(velmo::telas::kLiberacaoPreco, [](Form* dono) { return static_cast<Form*>(Form::Create<TF_LiberacaoPreco>(dono)); });
    tela(velmo::telas::kLiberacaoPrecoProduto, [](Form* dono) { return static_cast<Form*>(Form::Create<TF_LiberacaoPrecoProduto>(dono)); });
    tela(velmo::telas::kLiberacaoPrecoProdutoPadrao,
         [](Form* dono) { return static_cast<Form*>(Form::Create<TF_LiberacaoPrecoProdutoPadrao>(dono)); });
}

}  // namespace orders
