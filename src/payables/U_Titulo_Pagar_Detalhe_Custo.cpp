/*
 * Keeps the cost distribution of a payable title: a form edits one line, while the title detail
 * owns the line query, the totals query and the grid shown beside them. The detail's buttons check
 * the user's rights and run their work through comReleituraCusto, which reads lines and totals
 * again afterwards. Leaving a code field in the form looks the code up early, and the query's
 * BeforePost checks the whole line once more. A posted line only raises custoGravado_;
 * regeneration from the purchase note waits until the action has ended. With utiliza_devolucao at
 * 1, lines are applied inside the caller's transaction instead of through the base form.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "frame/U_ContaContabil.h"
#include "frame/U_ContaContabil_SQL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_SQL.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo_SQL.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;

// Filled by the form's constructor. Q_Total_CustoAfterOpen and Q_Custo_Titulo_PagarBeforePost test
// it for null, as both can run before the form has been created.
platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;

namespace {

// Decodes explicitly as UTF-8, so the accents in the messages below survive; the SQL constants go
// through it too.
QString textoCusto(const char* t) { return QString::fromUtf8(t); }

// The four texts form two pairs: the account texts are used under the unified chart, the
// commitment texts otherwise. DBEdit3Exit and DBEdit2Exit choose between them with unificado().
const char kContaNaoEncontrada[] =
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo "
    "financeiro! Verifique o cadastro de Conta Contábil!";
const char kEmpenhoNaoEncontrado[] =
    "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
    "empenho financeiro! Verifique no cadastro de empenho!";
const char kObjetoDaConta[] =
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
    "pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!";
const char kObjetoDoEmpenho[] =
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
    "pertencer a este empenho! Verifique no cadastro de empenho!";

// A code field with its search button, and the "(code) text" it names beside them.
DBEdit* campoCodigoCusto(QGridLayout& g, int linha, QWidget* pai, DataSource* ds, Label* rotulo, const char* nome, const char* coluna,
                    const char* botao, SpeedButton*& b, const char* descricao, DBText*& texto) {
    // The button and the description text go back through the reference parameters b and texto, so
    // the caller's members are filled by this call; the edit is the return value.
    g.addWidget(rotulo, linha, 0);
    // A panel, so that switching the group's controls reaches the field and its button.
    auto* caixa = new Panel(pai, QString::fromLatin1(nome) + QStringLiteral("_Caixa"));
    // Without frame and margins the panel only groups the two controls; it neither shows nor
    // shifts them within the grid column.
    caixa->setFrameShape(QFrame::NoFrame);
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto* e = new DBEdit(caixa, QString::fromLatin1(nome), ds, QString::fromLatin1(coluna));
    e->setFixedWidth(90);
    b = new SpeedButton(caixa, QString::fromLatin1(botao), QStringLiteral("..."));
    b->setFixedWidth(24);
    h->addWidget(e);
    h->addWidget(b);
    g.addWidget(caixa, linha, 1);
    // The description is bound to a column of the same line, so it shows whatever the exit
    // handlers write there and needs no refresh of its own.
    texto = new DBText(pai, QString::fromLatin1(nome) + QStringLiteral("_Descricao"), ds, QString::fromLatin1(descricao));
    texto->setMinimumWidth(260);
    g.addWidget(texto, linha, 2);
    return e;
}

// F3 in the field runs its search while the button can.
void f3Custo(DBEdit* campo, SpeedButton* botao) {
    campo->OnKeyDown = [botao](QObject*, int& key, Qt::KeyboardModifiers) {
        // The visibility is asked relative to the window, so a button inside a hidden
        // Panel_Historico counts as hidden and F3 does nothing there. Other keys pass through
        // unchanged.
        if (key != Qt::Key_F3 || !botao->isEnabled() || !botao->isVisibleTo(botao->window())) return;
        key = 0;
        botao->Click();
    };
}

}  // namespace

// The controls bind to the detail's DS_Custo_Titulo_Pagar and DS_Total_Custo as they are created,
// so montaCusto must have run before this form is built.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(Form* owner, TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    setWindowTitle(QStringLiteral("Distribuição Financeira"));
    F_Titulo_Pagar_Detalhe_Custo = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    // Holds the account's cost object rule. verifica_conta_contabil hands it to the shared helper,
    // and b_objetoClick, DBEdit2Exit and the detail's BeforePost read its row afterwards.
    Q_ContaContabil = velmo::CriaConsulta(this, "Q_ContaContabil", velmo::ContaContabilObjetoCusto_SQL);
    DataSource* ds = detalhe->DS_Custo_Titulo_Pagar;

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(6, 6, 6, 6);
    // Everything that says where the cost goes sits in this group, so FormShow can lock or release
    // it in one call. The value field is outside and has to be switched separately.
    GroupBox_Destino = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Destino"), QStringLiteral("Destino"));
    auto* g = new QGridLayout(GroupBox_Destino);
    g->setHorizontalSpacing(6);
    Label_Empenho = new Label(GroupBox_Destino, QStringLiteral("Label_Empenho"), QStringLiteral("Empenho"));
    DBEdit3 = campoCodigoCusto(*g, 0, GroupBox_Destino, ds, Label_Empenho, "DBEdit3", "CODIGO_EMPENHO", "b_empenho", b_empenho,
                          "DESCRICAO_EMPENHO", DBText_Empenho);
    b_empenho->setToolTip(QStringLiteral("Pesquisa Empenho"));
    auto* rotuloObjeto = new Label(GroupBox_Destino, QStringLiteral("Label_Objeto"), QStringLiteral("Objeto de Custo"));
    DBEdit2 = campoCodigoCusto(*g, 1, GroupBox_Destino, ds, rotuloObjeto, "DBEdit2", "CODIGO_OBJETO_CUSTO", "b_objeto", b_objeto,
                          "DESCRICAO_OBJETO_CUSTO", DBText_Objeto);
    b_objeto->setToolTip(QStringLiteral("Pesquisa Objeto de Custo"));
    L_Conta_Contabil = new Label(GroupBox_Destino, QStringLiteral("L_Conta_Contabil"), QString());
    g->addWidget(L_Conta_Contabil, 2, 1, 1, 2);
    // The history row has its own panel so that FormShow can hide label, field, button and
    // description together.
    Panel_Historico = new Panel(GroupBox_Destino, QStringLiteral("Panel_Historico"));
    {
        auto* hg = new QGridLayout(Panel_Historico);
        hg->setContentsMargins(0, 0, 0, 0);
        hg->setHorizontalSpacing(6);
        auto* rotulo = new Label(Panel_Historico, QStringLiteral("Label_Historico"), QStringLiteral("Histórico"));
        DBEdit4 = campoCodigoCusto(*hg, 0, Panel_Historico, ds, rotulo, "DBEdit4", "CODIGO_HISTORICO", "btn_historico", btn_historico,
                              "DESCRICAO_HISTORICO", DBText_Historico);
        btn_historico->setToolTip(QStringLiteral("Pesquisa Histórico"));
        hg->setColumnStretch(2, 1);
        // The same 95 pixels as the minimum of column 0 in the outer grid: the panel has a grid of
        // its own, and without this the history field would not line up with the rows above.
        rotulo->setMinimumWidth(95);
    }
    g->addWidget(Panel_Historico, 3, 0, 1, 3);
    g->addWidget(new Label(GroupBox_Destino, QStringLiteral("Label_Observacao"), QStringLiteral("Observação")), 4, 0);
    DBEdit_Observacao = new DBEdit(GroupBox_Destino, QStringLiteral("DBEdit_Observacao"), ds, QStringLiteral("OBSERVACAO"));
    DBEdit_Observacao->setMaxLength(500);
    g->addWidget(DBEdit_Observacao, 4, 1, 1, 2);
    g->setColumnMinimumWidth(0, 95);
    g->setColumnStretch(2, 1);
    v->addWidget(GroupBox_Destino);

    auto* valores = new QWidget(Panel_Client);
    auto* h = new QHBoxLayout(valores);
    h->setContentsMargins(4, 4, 4, 4);
    h->addWidget(new Label(valores, QStringLiteral("Label_Valor"), QStringLiteral("Valor")));
    DBEdit1 = new DBEdit(valores, QStringLiteral("DBEdit1"), ds, QStringLiteral("VALOR"));
    DBEdit1->setFixedWidth(110);
    DBEdit1->setAlignment(Qt::AlignRight);
    h->addWidget(DBEdit1);
    h->addSpacing(24);
    h->addWidget(new Label(valores, QStringLiteral("Label_Distribuido"), QStringLiteral("Distribuído")));
    // Both totals start on the detail's totals source. Q_Total_CustoAfterOpen later moves
    // DBText_ADistribuir to the title's own value while there are no totals, and back again.
    DBText_Distribuido = new DBText(valores, QStringLiteral("DBText_Distribuido"), detalhe->DS_Total_Custo, QStringLiteral("VALOR_DISTRIBUIDO"));
    DBText_Distribuido->setMinimumWidth(90);
    h->addWidget(DBText_Distribuido);
    h->addSpacing(12);
    h->addWidget(new Label(valores, QStringLiteral("Label_ADistribuir"), QStringLiteral("A Distribuir")));
    DBText_ADistribuir = new DBText(valores, QStringLiteral("DBText_ADistribuir"), detalhe->DS_Total_Custo, QStringLiteral("A_DISTRIBUIR"));
    DBText_ADistribuir->setMinimumWidth(90);
    h->addWidget(DBText_ADistribuir);
    h->addStretch(1);
    v->addWidget(valores);
    v->addStretch(1);

    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    b_empenho->OnClick = [this](QObject* s) { b_empenhoClick(s); };
    b_objeto->OnClick = [this](QObject* s) { b_objetoClick(s); };
    btn_historico->OnClick = [this](QObject* s) { btn_historicoClick(s); };
    // Wired after campoCodigoCusto has filled the button members, because each handler keeps a
    // copy of the pointer it receives here.
    f3Custo(DBEdit3, b_empenho);
    f3Custo(DBEdit2, b_objeto);
    f3Custo(DBEdit4, btn_historico);
    FirstTabField = DBEdit1;
    resize(620, 270);
}

// Reads the current record of MainTable, so it needs that pointer set; the reference follows the
// record and is not a snapshot of the value.
Field& TF_Titulo_Pagar_Detalhe_Custo::campo(const char* nome) const { return MainTable->FieldByName(QString::fromLatin1(nome)); }

// The company is the title's, read from the list at each call, so the lookups of a line follow the
// title on the screen.
QVariant TF_Titulo_Pagar_Detalhe_Custo::empresa() const {
    return detalhe_->Lista()->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

// A line with ORIGEM equal to A keeps its commitment and cost object locked. Without a table the
// answer is false, which spares campo from a null pointer.
bool TF_Titulo_Pagar_Detalhe_Custo::origemA() const {
    return MainTable && campo("ORIGEM").AsString() == QLatin1String("A");
}

// Ends in Abort, which raises EAbort, so control does not return to the caller. The lookups rely
// on this: DBEdit2Exit writes the description right after its refusal test without checking it
// again.
void TF_Titulo_Pagar_Detalhe_Custo::recusaCampo(QWidget* campo, const QString& mensagem) {
    MessageDlg(mensagem, MsgDlgType::mtWarning, mbOK);
    SetActiveControl(campo);
    rtl::Abort();
}

// The order matters: first everything is released, then the base class shows the form, then the
// setting is read and the line's own locks are applied, and the closed note comes last so that
// nothing after it can release a control.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(QObject* sender) {
    TF_Titulo_Pagar* lista = detalhe_->Lista();
    // Set before anything else, since origemA, campo and the state tests below read through it.
    MainTable = detalhe_->Q_Custo_Titulo_Pagar;
    // The screen serves every line: what a closed note's line locked last time is editable again,
    // and the steps below lock what this line needs.
    velmo::HabilitaControles(GroupBox_Destino, true);
    DBEdit1->setEnabled(true);
    DBEdit1->SetReadOnly(false);
    Grava1->setEnabled(true);
    // 1.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(sender);
    // Set after the base call, so these button states hold whatever the base class did to them.
    B_Grava->setEnabled(true);
    // With utiliza_devolucao at 1 the form serves just the line its caller has opened, so starting
    // another one from here is turned off.
    const bool novos = lista->utiliza_devolucao != 1;
    B_Novo->setEnabled(novos);
    Novo1->setEnabled(novos);
    // 2.
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    // 3.
    const bool travado = origemA();
    // Disabling the fields also changes their exits: DBEdit3Exit then returns at once, and
    // DBEdit2Exit only refreshes the account text without checking the object.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit2, b_empenho, b_objeto}) w->setEnabled(!travado);
    // 4. A line whose object is no longer allowed shows the warning; the opening goes on.
    if (MainTable->State() == DataSetState::Insert) {
        // A new line has no account to show yet, and the label would otherwise keep the text of
        // the line shown before.
        L_Conta_Contabil->setText(QString());
    } else {
        try {
            // Runs the same lookup as leaving the field, which also brings the account text up to
            // date. Just the silent abort that follows the warning is swallowed; a database error
            // still leaves FormShow.
            DBEdit2Exit(DBEdit2);
        } catch (const rtl::EAbort&) {
        }
    }
    // 5.
    if (MainTable->State() == DataSetState::Edit && unificado()) verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    // 6.
    Label_Empenho->SetCaption(unificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Under the unified chart the first field already stands for the account, so the separate
    // account text is hidden.
    L_Conta_Contabil->setVisible(!unificado());
    // 7.
    const QVariant historico =
        Sql(textoCusto(Q_ParametroContabil_SQL)).Bind("nome", QStringLiteral("p$_visualiza_historico_titulo_pagar")).Value();
    // The row shows for a parameter of exactly 1; a missing parameter, 0 or another number hides
    // it.
    Panel_Historico->setVisible(!historico.isNull() && historico.toInt() == 1);
    // 8.
    if (detalhe_->v_nota_entrada_fechado) {
        // The value field and the buttons are outside the group and are locked one by one, and so
        // are the two actions Novo1 and Grava1, which would otherwise still offer what the buttons
        // refuse.
        velmo::HabilitaControles(GroupBox_Destino, false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, B_Novo, B_Grava}) w->setEnabled(false);
        Novo1->setEnabled(false);
        Grava1->setEnabled(false);
    }
}

// Hands the line itself to the shared helper, which may change its cost object, then sets the
// object field and button to match the answer. Callers must therefore read CODIGO_OBJETO_CUSTO
// after this call, and can use the row left in Q_ContaContabil.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant& codigo_empenho) {
    // 1-4.
    switch (velmo::AplicaObjetoCustoDaConta(*Q_ContaContabil, *MainTable, codigo_empenho, empresa())) {
    case velmo::ObjetoCustoDaConta::Unico:
        b_objeto->setEnabled(false);
        // Made read-only and not disabled: DBEdit2Exit takes a disabled field as locked and skips
        // its lookup, while a read-only one still gets checked and has its description filled.
        DBEdit2->SetReadOnly(true);
        break;
    case velmo::ObjetoCustoDaConta::Escolha:
        // The account offers a choice, but a line of origin A stays closed; releasing the field
        // here would undo the lock set by FormShow.
        if (!origemA()) {
            b_objeto->setEnabled(true);
            DBEdit2->SetReadOnly(false);
        }
        break;
    case velmo::ObjetoCustoDaConta::SemCentroCusto:
        b_objeto->setEnabled(false);
        DBEdit2->SetReadOnly(true);
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(QObject*) {
    // Leaving a field whose exit refuses its value ends the search.
    if (!SetActiveControl(DBEdit3)) return;
    const QVariant escolha =
        unificado() ? velmo::PesquisaPalavras2(Pesquisa_Empenho_Unificado_SQL, {{"codigo_empresa", empresa()}}, 2, 1, 1)
                    : velmo::PesquisaPalavras2(Pesquisa_Empenho_SQL, {{"codigo_empresa", empresa()}, {"usuario", velmo::RetornaUsuario()}},
                                               2, 1, 1);
    // A search closed without a choice ends here, before Edit, so the line is not put into editing
    // for nothing.
    if (escolha.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    campo("CODIGO_EMPENHO").SetValue(escolha);
    // Writing the field from code does not leave the control, so the exit is called by hand to
    // check the chosen code and fill its description.
    DBEdit3Exit(DBEdit3);
}

// Checks the typed or chosen code for the title's company and then writes its description. An
// empty field passes without a message so that the user can move around the form; B_GravaClick is
// where it is refused.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(QObject*) {
    if (!DBEdit3->isEnabled() || DBEdit3->text().trimmed().isEmpty()) return;
    const QVariant codigo = campo("CODIGO_EMPENHO").Value();
    // 1.
    if (unificado()) verifica_conta_contabil(codigo);
    // 2.
    Sql busca(textoCusto(unificado() ? Q_Empenho_Unificado_SQL : Q_Empenho_SQL));
    busca.Bind("codigo_empresa", empresa()).Bind("codigo_empenho", codigo);
    // The user is bound just for the commitment text. b_empenhoClick makes the same distinction,
    // passing the user only when the chart is not unified.
    if (!unificado()) busca.Bind("usuario", velmo::RetornaUsuario());
    // 3.
    if (busca.Value().isNull()) recusaCampo(DBEdit3, textoCusto(unificado() ? kContaNaoEncontrada : kEmpenhoNaoEncontrado));
    // 4.
    const QString descricao = velmo::RetornaValorCampo(QStringLiteral("VELMO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                       QStringLiteral("CODIGO_EMPENHO"), QString(), codigo)
                                  .toString()
                                  .trimmed();
    // The code is put in front of the name: code 120 with the name Energia becomes "(120)
    // Energia".
    campo("DESCRICAO_EMPENHO").SetValue(QStringLiteral("(") + campo("CODIGO_EMPENHO").AsString().trimmed() + QStringLiteral(") ") + descricao);
}

// Under the unified chart the account is applied first, because its row decides whether the search
// is restricted; otherwise the search depends on the line's commitment and the title's company.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(QObject*) {
    if (!SetActiveControl(DBEdit2)) return;
    QVariant escolha;
    if (unificado()) {
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        // POSSUI_OBJETO_CUSTO is used as a number of objects. With 3, restringe is 1 and the
        // account code is passed; with 1, 0 or no account row, restringe is 0 and the code is
        // null.
        const bool varios = !Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1;
        escolha = velmo::PesquisaPalavras2(
            Pesquisa_Objeto_Unificado_SQL,
            {{"usuario", velmo::RetornaUsuario()},
             {"restringe", varios ? 1 : 0},
             {"codigo_conta_contabil", varios ? Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value() : QVariant()}},
            2, 1, 1);
    } else {
        escolha = velmo::PesquisaPalavras2(Pesquisa_Objeto_SQL,
                                           {{"usuario", velmo::RetornaUsuario()},
                                            {"codigo_empenho", campo("CODIGO_EMPENHO").Value()},
                                            {"codigo_empresa", empresa()}},
                                           2, 1, 1);
    }
    if (escolha.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    // Written after Edit, as the field belongs to the line; the exit call that follows then reads
    // it back from the record for the lookup.
    campo("CODIGO_OBJETO_CUSTO").SetValue(escolha);
    DBEdit2Exit(DBEdit2);
}

// Finds the account from the commitment, the company and the cost object together. A null answer
// clears the label, so the account of an earlier combination does not stay on the screen.
void TF_Titulo_Pagar_Detalhe_Custo::mostraContaContabil() {
    const QVariant conta = Sql(textoCusto(Q_ContaEmpenho_SQL))
                               .Bind("codigo_empenho", campo("CODIGO_EMPENHO").Value())
                               .Bind("codigo_empresa", empresa())
                               .Bind("codigo_objeto_custo", campo("CODIGO_OBJETO_CUSTO").Value())
                               .Value();
    L_Conta_Contabil->setText(conta.isNull() ? QString() : conta.toString());
}

// Serves three callers: leaving the field, the end of a search, and FormShow when it opens a
// stored line. A disabled field only gets its account text shown; an empty one passes without a
// message.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(QObject*) {
    // 2.
    if (!DBEdit2->isEnabled()) {
        mostraContaContabil();
        return;
    }
    // 3.
    if (DBEdit2->text().trimmed().isEmpty()) return;
    // 1.
    if (unificado()) {
        // Applied before the lookup because it can replace or remove the object that the lookup is
        // about to check.
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        // An account without cost centre has just taken the object away: nothing to look up.
        if (campo("CODIGO_OBJETO_CUSTO").IsNull()) return;
    }
    Sql busca(textoCusto(unificado() ? Q_Objeto_Unificado_SQL : Q_Objeto_SQL));
    // The object is read from the record here, not from the value typed, so it is the one the
    // account step has left.
    busca.Bind("codigo_objeto_custo", campo("CODIGO_OBJETO_CUSTO").Value()).Bind("usuario", velmo::RetornaUsuario());
    if (unificado()) {
        // The same test as in b_objetoClick. The two have to stay alike, or a typed code would be
        // judged by another rule than the codes the search offers.
        const bool varios = !Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1;
        busca.Bind("restringe", varios ? 1 : 0)
            .Bind("codigo_conta_contabil", varios ? Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value() : QVariant());
    } else {
        busca.Bind("codigo_empenho", campo("CODIGO_EMPENHO").Value()).Bind("codigo_empresa", empresa());
    }
    const QVariant descricao = busca.Value();
    // The lookup returns the description itself, so a null means the code is refused; the write
    // below is reached just with a text in hand.
    if (descricao.isNull()) recusaCampo(DBEdit2, textoCusto(unificado() ? kObjetoDaConta : kObjetoDoEmpenho));
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(descricao);
    mostraContaContabil();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(QObject*) {
    if (!SetActiveControl(DBEdit4)) return;
    const QVariant escolha = velmo::PesquisaPalavras2(Pesquisa_Historico_SQL, {}, 1, 2, 3);
    if (escolha.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    campo("CODIGO_HISTORICO").SetValue(escolha);
    // This exit does nothing unless the line is being edited, so the Edit call above is also what
    // lets the description and the ID be filled.
    DBEdit4Exit(DBEdit4);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    const Field& codigo = campo("CODIGO_HISTORICO");
    // Clearing the code clears both dependent fields too; otherwise the line would keep the
    // description and ID of the history just removed.
    if (codigo.IsNull()) {
        campo("DESCRICAO_HISTORICO").Clear();
        campo("ID_HISTORICO").Clear();
        return;
    }
    Sql busca(textoCusto(Q_Historico_SQL));
    // The result is read through this reference down to the end of the method, so busca has to
    // stay a named local that lives as long.
    platform::db::Query& q = busca.Bind("codigo_historico", codigo.Value()).Open();
    // A code that names no history is refused rather than saved as none.
    if (q.IsEmpty()) recusaCampo(DBEdit4, QStringLiteral("Histórico não cadastrado!"));
    campo("DESCRICAO_HISTORICO").SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // The ID goes with the code the user sees. Q_Custo_Titulo_PagarBeforePost derives it again
    // from the code, so the stored pair agrees even when this exit did not run.
    campo("ID_HISTORICO").SetValue(q.FieldByName(QStringLiteral("ID_HISTORICO")).Value());
}

// Refuses a line without commitment, then saves in one of two ways: normally the base class does
// it, and with utiliza_devolucao at 1 the line is posted and applied here within the caller's
// transaction.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(QObject* sender) {
    // 1.
    if (DBEdit3->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Cadastre um empenho válido!"), MsgDlgType::mtInformation, mbOK);
        SetActiveControl(DBEdit3);
        rtl::Abort();
    }
    // 3.
    if (detalhe_->Lista()->utiliza_devolucao != 1) {
        TF_DetailGrid2::B_GravaClick(sender);
        return;
    }
    // 2. The return-of-goods wizard's work decides the commit.
    ExecutaOnExit();
    platform::db::Query& q = *MainTable;
    try {
        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&q] {
            // Post comes first: it runs the BeforePost checks and puts the line among the pending
            // updates, which ApplyUpdates then sends to the database.
            if (q.Editing()) q.Post();
            q.ApplyUpdates();
        });
        // Reached only when the apply succeeded. It drops the list of pending changes, so after a
        // failure they are still there for another attempt.
        q.CommitUpdates();
    } catch (...) {
        try {
            // After a failure the line goes back to editing so that the user can correct it. An
            // error from this Edit is swallowed, so the one passed on is the error that caused the
            // failure.
            if (!q.Editing()) q.Edit();
        } catch (...) {
        }
        throw;
    }
    // Closes after a successful save only, since a failure has already left by the throw above.
    Close();
}

// The base class handles the normal case; the return mode asks and saves here. On every way out,
// with or without an error, the detail's totals are opened again so that its texts match the
// stored lines.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(QObject* sender, CloseAction& action) {
    try {
        if (detalhe_->Lista()->utiliza_devolucao != 1) {
            TF_DetailGrid2::FormClose(sender, action);
        } else if (MainTable && MainTable->Active()) {
            // Moves what is still only typed in a control into the record, so that the test for
            // changes below also sees the last field.
            if (MainTable->Editing()) MainTable->UpdateRecord();
            if (MainTable->UpdatesPending() || velmo::RegistroAlterado(MainTable)) {
                // Answering no saves nothing and lets the form close; the typed changes are
                // dropped when comReleituraCusto reads the lines again.
                if (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) ==
                    mrYes) {
                    platform::db::Query& q = *MainTable;
                    try {
                        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&q] {
                            if (q.Editing()) q.Post();
                            q.ApplyUpdates();
                        });
                    } catch (...) {
                        // Set before the error goes on, so the form stays open with the line the
                        // user tried to save.
                        action = CloseAction::caNone;
                        throw;
                    }
                    q.CommitUpdates();
                }
            }
        }
    } catch (...) {
        // The totals are refreshed here as well, because the rethrow skips the call at the end.
        detalhe_->AbreTotalCusto();
        throw;
    }
    detalhe_->AbreTotalCusto();
}

// ---- the title detail's distribution lines ----------------------------------------------------

void TF_Titulo_Pagar_Detalhe::montaCusto(QGridLayout& g, int linha) {
    Q_Custo_Titulo_Pagar = velmo::CriaConsulta(this, "Q_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar_SQL);
    // Ties the query to its three statements, so ApplyUpdates has one each for inserted, modified
    // and deleted lines.
    velmo::LigaAtualizacao(*Q_Custo_Titulo_Pagar, Upd_Custo_Titulo_Pagar, Upd_Custo_Titulo_Pagar_Insert_SQL,
                           Upd_Custo_Titulo_Pagar_Modify_SQL, Upd_Custo_Titulo_Pagar_Delete_SQL);
    // The handlers follow a line's life: the insert fills key, title and proposed value,
    // BeforePost checks and completes the line, and AfterPost notes that one was stored.
    // BeforeDelete guards the lines that belong to a note.
    Q_Custo_Titulo_Pagar->AfterInsert = [this](DataSet& d) { Q_Custo_Titulo_PagarAfterInsert(d); };
    Q_Custo_Titulo_Pagar->BeforePost = [this](DataSet& d) { Q_Custo_Titulo_PagarBeforePost(d); };
    Q_Custo_Titulo_Pagar->BeforeDelete = [this](DataSet& d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
    Q_Custo_Titulo_Pagar->AfterPost = [this](DataSet& d) { Q_Custo_Titulo_PagarAfterPost(d); };
    Q_Custo_Titulo_Pagar->AfterOpen = [](DataSet& d) {
        if (Field* f = d.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    Q_Total_Custo = velmo::CriaConsulta(this, "Q_Total_Custo", Q_Total_Custo_SQL);
    // This handler uses the two total texts created further down, so the totals query must not be
    // opened before this method has finished.
    Q_Total_Custo->AfterOpen = [this](DataSet& d) { Q_Total_CustoAfterOpen(d); };
    DS_Custo_Titulo_Pagar = new DataSource(this, QStringLiteral("DS_Custo_Titulo_Pagar"), Q_Custo_Titulo_Pagar);
    DS_Total_Custo = new DataSource(this, QStringLiteral("DS_Total_Custo"), Q_Total_Custo);

    auto* quadro = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Custo"), QStringLiteral("Distribuição Financeira"));
    auto* qv = new QVBoxLayout(quadro);
    auto* botoes = new QHBoxLayout;
    b_adiciona = new SpeedButton(quadro, QStringLiteral("b_adiciona"), QStringLiteral("Adicionar"));
    b_modifica = new SpeedButton(quadro, QStringLiteral("b_modifica"), QStringLiteral("Alterar"));
    b_exclui = new SpeedButton(quadro, QStringLiteral("b_exclui"), QStringLiteral("Excluir"));
    for (SpeedButton* b : {b_adiciona, b_modifica, b_exclui}) botoes->addWidget(b);
    botoes->addSpacing(24);
    botoes->addWidget(new Label(quadro, QStringLiteral("Label_CustoDistribuido"), QStringLiteral("Distribuído")));
    DBText_Distribuido = new DBText(quadro, QStringLiteral("DBText_CustoDistribuido"), DS_Total_Custo, QStringLiteral("VALOR_DISTRIBUIDO"));
    DBText_Distribuido->setMinimumWidth(90);
    botoes->addWidget(DBText_Distribuido);
    botoes->addWidget(new Label(quadro, QStringLiteral("Label_CustoADistribuir"), QStringLiteral("A Distribuir")));
    DBText_ADistribuir = new DBText(quadro, QStringLiteral("DBText_CustoADistribuir"), DS_Total_Custo, QStringLiteral("A_DISTRIBUIR"));
    DBText_ADistribuir->setMinimumWidth(90);
    botoes->addWidget(DBText_ADistribuir);
    botoes->addStretch(1);
    qv->addLayout(botoes);
    DBGrid_Custo = new DBGrid(quadro, QStringLiteral("DBGrid_Custo"), DS_Custo_Titulo_Pagar);
    // The grid only shows the lines; changes go through the form, where the codes are looked up
    // and the locks applied.
    DBGrid_Custo->ReadOnly = true;
    AddColumns(DBGrid_Custo, {{.Caption = "Empenho", .FieldName = "DESCRICAO_EMPENHO", .Width = 170},
                              {.Caption = "Objeto de Custo", .FieldName = "DESCRICAO_OBJETO_CUSTO", .Width = 150},
                              {.Caption = "Valor", .FieldName = "VALOR", .Width = 85, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                              {.Caption = "Observação", .FieldName = "OBSERVACAO", .Width = 150}});
    qv->addWidget(DBGrid_Custo);
    g.addWidget(quadro, linha, 0, 1, 2);
    g.setRowStretch(linha, 1);
    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject* s) { b_excluiClick(s); };
    // A double click presses the button, so it takes the same path as Alterar, rights check
    // included.
    DBGrid_Custo->OnDblClick = [this](QObject*) { b_modifica->Click(); };
}

// Closes the query before the new key is set, so the reopen reads the lines of the title now
// current in the list. Line changes not yet applied are lost by this, so callers store them first
// or mean to drop them.
void TF_Titulo_Pagar_Detalhe::AbreCustos() {
    const QVariant titulo = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Q_Custo_Titulo_Pagar->Close();
    Q_Custo_Titulo_Pagar->ParamByName(QStringLiteral("sequencial_titulo_pagar")).setValue(titulo);
    Q_Custo_Titulo_Pagar->Open();
    AbreTotalCusto();
}

// Touches only the totals, not the lines, which is why Q_Custo_Titulo_PagarAfterInsert can call it
// while a new line is still open.
void TF_Titulo_Pagar_Detalhe::AbreTotalCusto() {
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .setValue(lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Custo->Open();
}

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(DataSet& d) {
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"}) d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
    // Without a line the totals' A_DISTRIBUIR is the stored title's value; a title not saved yet
    // has no totals, and the text shows the value being typed.
    const bool semLinhas = d.IsEmpty();
    // The form may not exist yet when the totals are first opened, so its text joins the list only
    // when there is one.
    std::vector<DBText*> textos{DBText_ADistribuir};
    if (F_Titulo_Pagar_Detalhe_Custo) textos.push_back(F_Titulo_Pagar_Detalhe_Custo->DBText_ADistribuir);
    for (DBText* t : textos) {
        // Source and field are switched together and in both directions: with no totals row the
        // text follows the title's VALOR, and once a row is there it returns to A_DISTRIBUIR.
        t->SetDataSource(semLinhas ? lista_->DS_TituloPagar : DS_Total_Custo);
        t->SetDataField(semLinhas ? QStringLiteral("VALOR") : QStringLiteral("A_DISTRIBUIR"));
    }
    // Shown before the formats were set.
    DBText_Distribuido->refresh();
    // The form shows the same total through its own text, which needs the same repaint once the
    // format is in place.
    if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->DBText_Distribuido->refresh();
}

// Wraps the work of the add, change and delete buttons so that each ends with lines and totals
// read from the database. An error in the work is passed on after the reread.
void TF_Titulo_Pagar_Detalhe::comReleituraCusto(const std::function<void()>& acao) {
    try {
        acao();
    } catch (...) {
        try {
            // A failure of the reread is swallowed, so that the user gets the error that broke the
            // action and not a later one.
            AbreCustos();
        } catch (...) {
        }
        throw;
    }
    // A line stored: a note title's lines follow the note again when the value changed.
    if (custoGravado_) {
        // Lowered before the regeneration starts, so a failure in it does not leave the flag up
        // for the next action.
        custoGravado_ = false;
        GeraCustoTituloPagar();
    }
    // Needed even after a regeneration, because GeraCustoTituloPagar has several early returns
    // that do not read the lines again.
    AbreCustos();
}

// Asks first for the general right to change distributions, then for a second right on titles
// already approved or endorsed. The acao verb goes straight into the message: "excluir" gives "não
// possui permissão para excluir a Distribuição Financeira".
void TF_Titulo_Pagar_Detalhe::PermiteAlterarDistribuicao(const QString& acao) {
    const QString usuario = velmo::RetornaUsuario().trimmed();
    Sql direito(textoCusto(Q_PermiteDistribuicao_SQL), {{QStringLiteral("usuario"), usuario}});
    platform::db::Query& r = direito.Open();
    // No row counts the same as a 0: the user lacks the right.
    if (r.IsEmpty() || r.Fields(0).AsInteger() == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para ") + acao + QStringLiteral(" a Distribuição Financeira !"),
               MsgDlgType::mtInformation);
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const QString situacao = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    // The second right is asked for only when APROVACAO_PAGAMENTO is 1, the status is A or V and
    // the origin is not P. A status A title of origin P, for instance, leaves here.
    if (velmo::RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1 ||
        (situacao != QLatin1String("A") && situacao != QLatin1String("V")) || t.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("P"))
        return;
    const QVariant aprovados = Sql(Q_AlteraDistribuicao_SQL).Bind("usuario", usuario).Value();
    if (aprovados.isValid() && aprovados.toInt() == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para ") + acao +
                   QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
               MsgDlgType::mtInformation);
}

// A title not stored yet has a null key and counts as not locked, without asking the database. A
// null answer converts to 0 and also means not locked.
bool TF_Titulo_Pagar_Detalhe::CustoTravadoPelaNota() {
    const QVariant titulo = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    return !titulo.isNull() &&
           Sql(textoCusto(Q_CustoDaNotaTravado_SQL)).Bind("sequencial_titulo_pagar", titulo).Value().toLongLong() > 0;
}

namespace {
// Shared by the refusals on delete and on post, so both tell the user the same thing.
const char kCustoDaNota[] =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário "
    "ajustar a Distribuição Financeira da Nota!";
}

// Either returns true or ends in Abort; false is never returned. A switched-off check, a title of
// value zero and a species that does not demand the distribution all pass without comparing.
bool TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const rtl::Decimal valor = t.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    if (!AtivaOuDesativa || valor.isZero()) return true;
    Sql rateio(textoCusto(Q_RateioTitulo_SQL), {{QStringLiteral("codigo_especie"), t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()},
                                                {QStringLiteral("sequencial_titulo_pagar"), t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    platform::db::Query& r = rateio.Open();
    if (r.FieldByName(QStringLiteral("OBRIGATORIO")).AsInteger() != 1) return true;
    // Compared as the clerk reads them, to the cent.
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    // Both amounts become text with two decimals before the comparison: a sum of 100.004 reads as
    // 100.00 and matches a title of 100.00, while 100.01 does not.
    const QString soma = rtl::FormatFloat(mascara, r.FieldByName(QStringLiteral("SOMA")).AsDecimal());
    const QString total = rtl::FormatFloat(mascara, valor);
    if (soma == total) return true;
    // An optional callback, so it is tested before the call.
    if (ZeraNovaSequenciaParcelas) ZeraNovaSequenciaParcelas();
    // The title is put back into editing before the message, so the user can correct the value
    // straight after closing it. A title already in insert or edit is left as it is.
    if (t.State() != DataSetState::Insert && t.State() != DataSetState::Edit) t.Edit();
    MessageDlg(QStringLiteral("O total do rateio custo ( ") + soma + QStringLiteral(" ) não confere com o ") + QChar(u'\n') +
                   QStringLiteral("valor do título ( ") + total + QStringLiteral(" ) !"),
               MsgDlgType::mtError, mbOK);
    rtl::Abort();
}

// The rights are checked before anything is stored, so a refused user leaves title and lines
// untouched.
void TF_Titulo_Pagar_Detalhe::b_adicionaClick(QObject*) {
    PermiteAlterarDistribuicao(QStringLiteral("adicionar"));
    auto* tela = F_Titulo_Pagar_Detalhe_Custo.get();
    comReleituraCusto([this, tela] {
        if (lista_->utiliza_devolucao != 1) {
            // When gravaTituloNovo answers true the lines are opened again, so that the query is
            // bound to the title's present key before a line is added.
            if (gravaTituloNovo()) AbreCustos();
            tela->NovoRegistro(Q_Custo_Titulo_Pagar);
            return;
        }
        gravaTitulo();
        AbreCustos();
        // The insert comes before the form: its handler has already filled key, title and proposed
        // value when FormShow looks at the state.
        Q_Custo_Titulo_Pagar->Insert();
        tela->ShowModal();
    });
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(QObject*) {
    PermiteAlterarDistribuicao(QStringLiteral("alterar"));
    auto* tela = F_Titulo_Pagar_Detalhe_Custo.get();
    // With no line to change the click ends quietly, outside comReleituraCusto, so nothing is read
    // again.
    if (!Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
    comReleituraCusto([this, tela] {
        if (lista_->utiliza_devolucao != 1) {
            // The answer is not used here, unlike when adding: opening the lines again would lose
            // the row the user picked.
            gravaTituloNovo();
            tela->AlteraRegistro(Q_Custo_Titulo_Pagar);
            return;
        }
        gravaTitulo();
        // Editing starts before the form is shown, so FormShow finds the Edit state and, under the
        // unified chart, applies the account to the line.
        Q_Custo_Titulo_Pagar->Edit();
        tela->ShowModal();
    });
}

// Deletes through the base form or, in return mode, directly within the caller's transaction.
// Either way the user is told what is left to distribute once a line has really gone.
void TF_Titulo_Pagar_Detalhe::b_excluiClick(QObject*) {
    PermiteAlterarDistribuicao(QStringLiteral("excluir"));
    auto* tela = F_Titulo_Pagar_Detalhe_Custo.get();
    if (!Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
    // What is left to distribute once the line is gone.
    const auto falta = [this] {
        AbreTotalCusto();
        // Without lines the whole title value is missing. With a title of 1000 and lines of 700
        // left, A_DISTRIBUIR gives 300 and the warning names 300.
        const bool semLinhas = Q_Total_Custo->IsEmpty() || Q_Total_Custo->FieldByName(QStringLiteral("LINHAS")).AsInteger() == 0;
        const rtl::Decimal resto = semLinhas ? lista_->Q_TituloPagar->FieldByName(QStringLiteral("VALOR")).AsDecimal()
                                             : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsDecimal();
        // While lines remain, a rest of zero or below gives no warning; with no line left the
        // warning is given whatever the value.
        if (semLinhas || resto > rtl::Decimal(0))
            MessageDlg(QStringLiteral("Atenção! Faltam ") + rtl::FloatToStr(resto) + QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
                       MsgDlgType::mtWarning, mbOK);
    };
    comReleituraCusto([this, tela, &falta] {
        if (lista_->utiliza_devolucao != 1) {
            const int antes = Q_Custo_Titulo_Pagar->RecordCount();
            tela->ExcluiRegistro(Q_Custo_Titulo_Pagar);
            // The smaller row count is the sign that the line was deleted; if the count is
            // unchanged, there is nothing to report.
            if (Q_Custo_Titulo_Pagar->RecordCount() < antes) falta();
            return;
        }
        platform::db::Query& c = *Q_Custo_Titulo_Pagar;
        platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&c] {
            // The delete runs Q_Custo_Titulo_PagarBeforeDelete first, so a note's line is refused
            // before any update is sent.
            c.Delete();
            c.ApplyUpdates();
        });
        c.CommitUpdates();
        falta();
    });
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(DataSet& d) {
    const QVariant titulo = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    // The key is taken from the sequence as soon as the line is opened, so a line given up leaves
    // a gap in the numbers.
    d.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_custo_titulo_pagar")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(titulo);
    // Read again just before use, so that the proposed value counts the lines stored so far.
    AbreTotalCusto();
    const bool semLinhas = Q_Total_Custo->IsEmpty() || Q_Total_Custo->FieldByName(QStringLiteral("LINHAS")).AsInteger() == 0;
    // Proposes what is still missing: a title of 1000 with 600 already distributed gives a new
    // line of 400, and without lines it gives the full 1000.
    d.FieldByName(QStringLiteral("VALOR"))
        .SetAsDecimal(semLinhas ? lista_->Q_TituloPagar->FieldByName(QStringLiteral("VALOR")).AsDecimal()
                                : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsDecimal());
}

// Hooked to the query and not to a button, so both ways of deleting in b_excluiClick pass through
// it.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(DataSet&) {
    if (CustoTravadoPelaNota()) Recusa(QString::fromUtf8(kCustoDaNota), MsgDlgType::mtError);
}

// The due term the line's commitment asks for, unless the title's due date was released.
void TF_Titulo_Pagar_Detalhe::prazoMinimoDaLinha(DataSet& d) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const auto campo = [&t](const char* n) -> Field& { return t.FieldByName(QString::fromLatin1(n)); };
    Sql prazo(Q_PrazoMinimo_SQL, {{QStringLiteral("codigo_empresa_local"), campo("CODIGO_EMPRESA_LOCAL").Value()},
                                  {QStringLiteral("data_emissao"), campo("DATA_EMISSAO").Value()},
                                  {QStringLiteral("data_vencimento"), campo("DATA_VENCIMENTO").Value()}});
    platform::db::Query& p = prazo.Open();
    // A title with DATA_BAIXA filled starts with no minimum; the commitment's own term can still
    // set one below.
    long long minimo = campo("DATA_BAIXA").IsNull() ? p.Fields(0).AsInteger() : 0;
    const long long dias = p.Fields(1).AsInteger();
    const QVariant doEmpenho = Sql(textoCusto(Q_PrazoMinimoEmpenhoLinha_SQL))
                                   .Bind("codigo_empenho", d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value())
                                   .Bind("codigo_empresa", campo("CODIGO_EMPRESA").Value())
                                   .Value();
    // A commitment term of 0 or more replaces the general one. With a general term of 10, a
    // commitment term of 5 gives 5, a 0 turns the check off, and a null or negative one leaves the
    // 10.
    if (!doEmpenho.isNull() && doEmpenho.toLongLong() >= 0) minimo = doEmpenho.toLongLong();
    // Reaching the minimum is enough: with a minimum of 10, 10 days pass and 9 go on to the
    // release test.
    if (minimo <= 0 || dias >= minimo) return;
    if (velmo::LiberacaoVencimentoPagar(campo("NUMERO_TITULO").AsString(), velmo::RetornaUsuario().trimmed().toUpper(),
                                        campo("CODIGO_EMPRESA").AsInteger(), campo("CODIGO_FORNECEDOR").AsInteger(),
                                        campo("DATA_VENCIMENTO").AsDate()) == 0)
        Recusa(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo) + QStringLiteral(" dias!"),
               MsgDlgType::mtInformation);
}

// The commitment and cost object of the line against the clerk's cost objects, each other and
// the commitment's group, in one reading; under the unified chart the account's texts, which
// speak only when the account has more than one cost object.
void TF_Titulo_Pagar_Detalhe::checaEmpenhoObjetoDaLinha(DataSet& d, bool unificado) {
    // An empty code is bound as 0, so the statement gets a number for both codes even on an
    // incomplete line.
    const auto ouZero = [&d](const char* n) {
        const Field& f = d.FieldByName(QString::fromLatin1(n));
        return f.IsNull() ? QVariant(0) : f.Value();
    };
    Sql checa(textoCusto(unificado ? Q_ChecaLinhaCustoUnificado_SQL : Q_ChecaLinhaCusto_SQL),
              {{QStringLiteral("usuario"), velmo::RetornaUsuario()},
               {QStringLiteral("codigo_empresa"), lista_->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
               {QStringLiteral("codigo_empenho"), ouZero("CODIGO_EMPENHO")},
               {QStringLiteral("codigo_objeto_custo"), ouZero("CODIGO_OBJETO_CUSTO")}});
    platform::db::Query& r = checa.Open();
    const auto conta = [&r](const char* n) { return r.FieldByName(QString::fromLatin1(n)).AsInteger(); };
    // With METODO_C the first two checks are skipped. The fourth repeats the object test of the
    // second without this condition, so it is the one that speaks in that case.
    const bool usuarioConfere = r.FieldByName(QStringLiteral("CALCULO_FATURAMENTO")).AsString() != QLatin1String("METODO_C");
    const bool temObjeto = !d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull();
    // Under the unified chart an account with 0 or 1 cost object keeps checks 1 to 4 silent. The
    // fifth, on the expense group, does not look at this and applies to every line.
    const bool fala = !unificado || conta("OBJETOS_CONTA") > 1;
    const auto aviso = [](const char* texto) { Recusa(QString::fromUtf8(texto), MsgDlgType::mtWarning); };
    // 1.
    if (usuarioConfere && fala && conta("EMPENHO_USUARIO") == 0)
        aviso(unificado ? "Conta Contábil Inexistente ou não permitida para o usuário!" : "Empenho Inexistente ou não permitido para o usuário!");
    // 2.
    if (usuarioConfere && temObjeto && fala && conta("OBJETO_USUARIO") == 0)
        aviso(unificado ? "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de "
                          "Contas Unificado, aba Objeto Custo!"
                        : "Objeto Custo Inexistente ou não permitido para o usuário!");
    // 3.
    if (fala && conta("EMPENHO_OBJETO") == 0)
        aviso(unificado ? "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"
                        : "Empenho não cadastrado ou não permitido para o objeto de custo!");
    // 4.
    if (temObjeto && fala && conta("OBJETO_USUARIO") == 0) aviso("Objeto Custo não cadastrado ou não permitido para o usuário!");
    // 5.
    if (conta("GRUPO_DESPESA") == 0)
        Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"), MsgDlgType::mtError);
}

// The last gate before a line is stored, whichever field exits did or did not run. It checks codes
// and term first, then lets the account settle the object, and finally tests the note's lock on
// the resulting line.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(DataSet& d) {
    auto* tela = F_Titulo_Pagar_Detalhe_Custo.get();
    // The form's copy, read when it was last shown, is preferred, so the line is judged by the
    // chart it was edited under. Without a form the setting is read here.
    const bool unificado =
        tela ? tela->plano_contas_unificado == 1 : velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() == 1;
    // 1-5.
    checaEmpenhoObjetoDaLinha(d, unificado);
    // 6.
    prazoMinimoDaLinha(d);
    // 7. Under the unified chart the account decides the cost object.
    if (unificado && tela) {
        const QVariant empenho = d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
        // Applied before the object is read, because the account may set or clear it; the tests
        // below then work on the object that will be stored.
        tela->verifica_conta_contabil(empenho);
        const Field& objeto = d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        platform::db::Query& conta = *tela->Q_ContaContabil;
        // The link is tested just when the line has an object and the account has at least one of
        // its own. An account with 0 objects links to none, so it is not asked.
        if (!objeto.IsNull() && !conta.IsEmpty() && conta.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 0) {
            const long long ligado = Sql(textoCusto(Q_ObjetoDaConta_SQL))
                                         .Bind("codigo_conta_contabil", conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value())
                                         .Bind("codigo_objeto_custo", objeto.Value())
                                         .Value()
                                         .toLongLong();
            if (ligado == 0)
                Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), MsgDlgType::mtError);
        }
        // Repeats the lookup of DBEdit3Exit at storing time. A line without commitment is not
        // tested here.
        if (!empenho.isNull() &&
            Sql(textoCusto(Q_Empenho_Unificado_SQL)).Bind("codigo_empresa", lista_->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value())
                .Bind("codigo_empenho", empenho)
                .Value()
                .isNull())
            Recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
                                  "Plano de Contas! "),
                   MsgDlgType::mtError);
    }
    // 8. A note's lines change only in their value and text.
    const auto mudou = [&d](const char* n) {
        // Old and new values are compared as text, so a null and an empty value count as equal and
        // do not make a change.
        const Field& f = d.FieldByName(QString::fromLatin1(n));
        return f.Value().toString() != f.OldValue().toString();
    };
    // The database is asked about the note last, and only for a new line or a changed commitment
    // or object; a change of value or observation alone never gets that far.
    if ((d.State() == DataSetState::Insert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO")) && CustoTravadoPelaNota())
        Recusa(QString::fromUtf8(kCustoDaNota), MsgDlgType::mtError);
    // 9.
    const Field& historico = d.FieldByName(QStringLiteral("CODIGO_HISTORICO"));
    // The ID is derived from the code at each post, and an empty code stores an empty ID, so the
    // two cannot drift apart.
    d.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(historico.IsNull() ? QVariant()
                                     : velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                                                QStringLiteral("CODIGO_HISTORICO"), QString(), historico.Value()));
}

// The regeneration waits until the line is stored: reading the lines again now would drop it.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(DataSet&) { custoGravado_ = true; }

// The lines of a title of a purchase note follow the note's distribution when its value changes.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    // The steps below move the focus and post the title, which can lead back here; a nested call
    // ends at once.
    if (gerandoCusto_) return;
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!t.Active() || t.IsEmpty()) return;
    const auto campo = [&t](const char* n) -> Field& { return t.FieldByName(QString::fromLatin1(n)); };
    // Holds the flag up for the rest of the method and lowers it on every way out, early returns
    // and errors included.
    const rtl::FlagUp gerando(gerandoCusto_);
    // 2.
    const QVariant nota = campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    // Three cases are left alone: a title without a note, a title still being inserted, and lines
    // with changes not yet applied, which the reread at the end would throw away.
    if (nota.isNull() || t.State() == DataSetState::Insert || Q_Custo_Titulo_Pagar->UpdatesPending()) return;
    // 1. Leaving the value finishes what was typed in it (unless its own exit is what runs).
    if (!saindoDoValor_ && ActiveControl() == DBEdit_Valor) SetActiveControl(DBEdit_PercMulta);
    // State and value are read after the focus has moved, since leaving the field may have changed
    // both.
    const bool editando = t.State() == DataSetState::Edit;
    const Field& valor = campo("VALOR");
    rtl::Decimal antes;
    // Counts as changed only while the title is being edited. A stored 100.00 against a typed
    // 150.00 is a change, and so is an old value that cannot be read as a number, such as an empty
    // one.
    const bool valorMudou = editando && (!rtl::Decimal::tryParse(valor.OldValue().toString(), antes) || antes != valor.AsDecimal());
    if (!Q_Custo_Titulo_Pagar->Active()) AbreCustos();
    // Existing lines are kept while the value is the same; a title without lines goes on and gets
    // them even if its value did not change.
    if (!Q_Custo_Titulo_Pagar->IsEmpty() && !valorMudou) return;
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    // Titles issued before the configured start date keep what they have. The start date itself is
    // included: a start on 1 March skips a title of 28 February and accepts one of 1 March.
    if (inicio.isNull() || inicio.toString().isEmpty() || campo("DATA_EMISSAO").IsNull() ||
        inicio.toDateTime().date() > campo("DATA_EMISSAO").AsDate())
        return;
    // 3-4. The value, the title and its new lines go together or not at all; a failure leaves
    // the stored title and lines as they were and the typed value in the record.
    const QVariant titulo = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    try {
        // Done before the transaction opens: the post works on the record in memory, and
        // ApplyUpdates sends it to the database inside the transaction.
        if (editando) t.Post();
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            if (editando) {
                // The value is written before the lines are generated, since the generating
                // statement receives just the keys of note and title and not the value.
                Sql(textoCusto(AtualizaValorTituloCusto_SQL)).Bind("valor", valor.AsDecimal().toString()).Bind("titulo", titulo).Exec();
                t.ApplyUpdates();
            }
            Sql(textoCusto(GeraCustoTituloPagar_SQL)).Bind("nota", nota).Bind("titulo", titulo).Exec();
        });
        if (editando) {
            // Reached once the transaction has gone through. The title is then read again as
            // stored and put back into editing, so the user can go on where they were.
            t.CommitUpdates();
            releGravado(t);
            t.Edit();
        }
    } catch (const rtl::EAbort&) {
        // A post may already have ended the editing, so it is started again before the abort goes
        // on to the caller.
        if (editando && t.State() != DataSetState::Edit) t.Edit();
        throw;
    } catch (const std::exception& e) {
        if (editando && t.State() != DataSetState::Edit) t.Edit();
        // Other errors are shown here and not passed on, so the method then ends normally, and the
        // reread below brings back the stored lines.
        MessageDlg(QStringLiteral("Erro ao atualizar a Distribuição Financeira. (") + QString::fromUtf8(e.what()) + QStringLiteral(")"),
                   MsgDlgType::mtError, mbOK);
    }
    // 5.
    AbreCustos();
}

}  // namespace payables
