/*
 * Edits one cost line directly on the note screen's dataset, taking the company, note number and
 * status from that screen. FormShow reads the chart mode, and the other handlers branch on it:
 * with the unified chart the commitment code is itself the account and verifica_conta_contabil
 * settles the cost object, otherwise Q_ConsultaConta finds the account. A button or F3 opens a
 * search, whose choice goes through the edit's exit handler, so typed and picked codes meet the
 * same checks. old_conta and new_conta carry the commitment between handlers to tell whether it
 * changed.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_ContaContabil_SQL.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {

// Null while the note screen does not exist, so callers must test the result.
TF_Nota_Entrada_Detalhe_Novo* telaDaNota() {
    return F_Nota_Entrada_Detalhe_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Novo : nullptr;
}

// Without a note screen this gives an invalid QVariant, which the queries here then receive as
// their parameter value.
QVariant campoDaNota(const char* nome) {
    auto* nota = telaDaNota();
    return nota ? nota->Campo(nome).Value() : QVariant();
}

// A note closed, in closing or sent back for review.
bool notaSemEdicao() {
    // Only the first letter decides. Without a note screen the text is empty and the line counts
    // as editable.
    const QString s = campoDaNota("SITUACAO").toString().left(1);
    return s == QLatin1String("C") || s == QLatin1String("F") || s == QLatin1String("R");
}

}  // namespace

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo"));
    setWindowTitle(QString::fromUtf8("Detalhes Distribuição Financeira"));
    resize(660, 300);
    auto* nota = telaDaNota();
    // Sharing the note's data source makes the edits write to the note's own current line. Without
    // a note screen a source with no dataset stands in, so the controls below can still be built.
    ListSource = nota ? nota->DS_DistribuicaoCusto : new DataSource(this, QStringLiteral("DS_DistribuicaoCusto"), nullptr);
    Q_ContaContabil = velmo::CriaConsulta(this, "Q_ContaContabil", velmo::ContaContabilObjetoCusto_SQL);
    Q_ConsultaConta = velmo::CriaConsulta(this, "Q_ConsultaConta", Q_ConsultaConta_SQL);
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    auto* valor = new QHBoxLayout;
    valor->addWidget(new Label(Panel_Client, QStringLiteral("Label4"), QStringLiteral("Valor")));
    DBEdit4 = new DBEdit(Panel_Client, QStringLiteral("DBEdit4"), ListSource, QStringLiteral("VALOR"));
    valor->addWidget(DBEdit4);
    valor->addStretch();
    v->addLayout(valor);
    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral("Destino"));
    auto* g = new QGridLayout(GroupBox1);
    // Fills one grid row with label, edit, search button and description in columns 0 to 3. The
    // control pointers are taken by reference, so each call sets the members themselves; rotulo
    // serves for the labels no member keeps. Parent and grid are arguments because the ledger
    // account row sits in a panel with a grid of its own.
    const auto linha = [&](int l, QWidget* pai, QGridLayout* grade, Label*& rotulo, const char* nomeRotulo, const char* texto, DBEdit*& e,
                           const char* nome, const char* campo, SpeedButton*& b, const char* nomeBotao, DBText*& t, const char* nomeTexto,
                           const char* descricao) {
        rotulo = new Label(pai, QString::fromLatin1(nomeRotulo), QString::fromUtf8(texto));
        grade->addWidget(rotulo, l, 0);
        e = new DBEdit(pai, QString::fromLatin1(nome), ListSource, QString::fromLatin1(campo));
        grade->addWidget(e, l, 1);
        b = new SpeedButton(pai, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
        b->setFixedWidth(24);
        grade->addWidget(b, l, 2);
        t = new DBText(pai, QString::fromLatin1(nomeTexto), ListSource, QString::fromLatin1(descricao));
        grade->addWidget(t, l, 3);
    };
    Label* rotulo = nullptr;
    linha(0, GroupBox1, g, Label2, "Label2", "Empenho", DBEdit2, "DBEdit2", "CODIGO_EMPENHO", b_empenho, "b_empenho", DBText2, "DBText2",
          "DESCRICAO_EMPENHO");
    linha(1, GroupBox1, g, rotulo, "Label1", "Objeto Custo", DBEdit1, "DBEdit1", "CODIGO_OBJETO_CUSTO", b_ObjetoCusto, "b_ObjetoCusto", DBText1,
          "DBText1", "DESCRICAO_OBJETO_CUSTO");
    // The ledger account has its own panel so that FormShow can hide the whole row at once.
    Panel1 = new Panel(GroupBox1, QStringLiteral("Panel1"));
    auto* p1 = new QGridLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    linha(0, Panel1, p1, rotulo, "Label3", "Conta Contábil", DBEdit3, "DBEdit3", "CONTA", b_ContaContabil, "b_ContaContabil", DBText3,
          "DBText3", "DESCRICAO_CONTA_CONTABIL");
    p1->setColumnStretch(3, 1);
    g->addWidget(Panel1, 2, 0, 1, 4);
    g->setColumnStretch(3, 1);
    v->addWidget(GroupBox1);
    Panel2 = new Panel(Panel_Client, QStringLiteral("Panel2"));
    auto* p2 = new QHBoxLayout(Panel2);
    DataSource* totais = nota ? nota->DS_Total_Custo : nullptr;
    p2->addWidget(new Label(Panel2, QStringLiteral("Label5"), QString::fromUtf8("Distribuído R$ ")));
    DBTextDistribuido = new DBText(Panel2, QStringLiteral("DBText4"), totais, QStringLiteral("VALOR_DISTRIBUIDO"));
    p2->addWidget(DBTextDistribuido);
    p2->addWidget(new Label(Panel2, QStringLiteral("Label6"), QStringLiteral("A Distribuir R$ ")));
    DBTextADistribuir = new DBText(Panel2, QStringLiteral("DBText5"), totais, QStringLiteral("A_DISTRIBUIR"));
    p2->addWidget(DBTextADistribuir);
    p2->addStretch();
    v->addWidget(Panel2);
    v->addStretch();
    FirstTabField = DBEdit4;
    OnShow = [this](QObject* s) { FormShow(s); };
    DBEdit2->OnEnter = [this](QObject* s) { DBEdit2Enter(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit2KeyDown(s, k); };
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit1KeyDown(s, k); };
    DBEdit3->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit3KeyDown(s, k); };
    b_empenho->OnClick = [this](QObject* s) { b_empenhoClick(s); };
    b_ObjetoCusto->OnClick = [this](QObject* s) { b_ObjetoCustoClick(s); };
    b_ContaContabil->OnClick = [this](QObject* s) { b_ContaContabilClick(s); };
}

// MainTable must be set before this is called; it is not tested here.
platform::db::Field& TF_Nota_Entrada_Detalhe_Custo_Novo::campo(const char* nome) const {
    return MainTable->FieldByName(QString::fromLatin1(nome));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(QObject* sender) {
    // 1.
    FirstTabField = DBEdit4;
    // Both start equal, so a line just opened counts as unchanged and the check further down does
    // not overwrite its cost object.
    if (MainTable && MainTable->Active()) new_conta = old_conta = campo("CODIGO_EMPENHO").AsInteger();
    // Kept only the first time, before DBEdit2Exit can swap the statement. Without the test, a
    // later show could save the swapped text as the original.
    if (v_ConsultaConta.isEmpty()) v_ConsultaConta = Q_ConsultaConta->SqlText();
    // 2. A note closed, in closing or sent back for review is only looked at: its line cannot be
    // stored, whatever the previous note left the controls as.
    const bool leitura = notaSemEdicao();
    // 3.
    if (!vchecaFormShow) {
        // The flag is raised after the focus moves, because the exit handlers return while it is
        // false. Raised earlier, the focus change could start their checks while the screen is
        // still opening.
        SetActiveControl(DBEdit4);
        vchecaFormShow = true;
    }
    // 4.
    TF_DetailGrid2::FormShow(sender);
    // Done after the base FormShow so that these settings have the last word. Both states are set
    // explicitly, since the same dialog may have shown a read-only note before.
    velmo::HabilitaControles(Panel2, !leitura);
    velmo::HabilitaControles(GroupBox1, !leitura);
    DBEdit4->setReadOnly(leitura);
    // 5.
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    // Sets the lock on the cost object for the commitment already in the line. A line being
    // inserted gets its lock when the commitment edit is left.
    if (MainTable && MainTable->State() == DataSetState::Edit && unificado()) verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    // 6.
    Label2->setText(unificado() ? QString::fromUtf8("Conta Contábil") : QStringLiteral("Empenho"));
    // With the unified chart the account repeats the commitment code, so there is nothing to type
    // in this row.
    Panel1->setVisible(!unificado());
    // 7.
    B_Novo->setEnabled(!leitura);
    B_Grava->setEnabled(!leitura);
}

// The query is reopened before the early return, so Q_ContaContabil is fresh even when the line
// may not be changed. DBEdit1Exit and b_ObjetoCustoClick read it right after calling this.
void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(const QVariant& codigo_empenho) {
    // 1.
    auto& cc = *Q_ContaContabil;
    cc.Close();
    cc.ParamByName(QStringLiteral("codigo_empenho")).setValue(codigo_empenho);
    cc.ParamByName(QStringLiteral("codigo_empresa")).setValue(campoDaNota("CODIGO_EMPRESA"));
    cc.Open();
    // 2.
    if (notaSemEdicao() || !MainTable) return;
    // 3. A line whose commitment stays keeps its cost object.
    const auto estado = MainTable->State();
    // An insert counts as changed; an edit does so only when the codes differ. Entered with 120
    // and left with 120, the cost object stays; left with 135, it is replaced. The result holds
    // for later calls from the cost-object handlers until DBEdit2Enter or FormShow makes both
    // codes equal again.
    const bool mudou = estado == DataSetState::Insert || (estado == DataSetState::Edit && new_conta != old_conta);
    // In this mode the commitment code is the account code, so it is copied without a lookup.
    if (mudou) campo("CONTA").SetValue(campo("CODIGO_EMPENHO").Value());
    // An account not found reads as 0 and so ends in the last branch, which clears and locks the
    // cost object.
    const auto numero = [&cc](const char* c) { return cc.IsEmpty() ? 0 : cc.FieldByName(QString::fromLatin1(c)).AsInteger(); };
    // Locks by read-only and not by disabling the edit, because DBEdit2Exit and DBEdit1Exit skip
    // their checks when DBEdit1 is disabled.
    const auto trava = [this](bool travado) {
        b_ObjetoCusto->setEnabled(!travado);
        DBEdit1->setReadOnly(travado);
    };
    // 4.
    if (numero("POSSUI_CENTRO_CUSTO") == 1 && numero("POSSUI_OBJETO_CUSTO") == 1) {
        // With 1 and 1 there is nothing to choose, so the object is filled in and locked. With 1
        // and 3 the next branch frees the edit and leaves its content alone.
        if (mudou) {
            campo("CODIGO_OBJETO_CUSTO").SetValue(cc.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
            campo("DESCRICAO_OBJETO_CUSTO").SetValue(cc.FieldByName(QStringLiteral("NOME_OBJETO_CUSTO")).Value());
        }
        trava(true);
    } else if (numero("POSSUI_CENTRO_CUSTO") != 0) {
        // 5.
        trava(false);
    } else {
        // 6.
        if (mudou) {
            campo("CODIGO_OBJETO_CUSTO").Clear();
            campo("DESCRICAO_OBJETO_CUSTO").Clear();
        }
        trava(true);
    }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(QObject*) {
    // The value to compare with on leaving the edit; it has to be read before the user types.
    old_conta = MainTable ? campo("CODIGO_EMPENHO").AsInteger() : 0;
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::preencheConta(platform::db::Query& consulta) {
    // No account found leaves the one already in the line.
    if (consulta.IsEmpty()) return;
    campo("CONTA").SetValue(consulta.FieldByName(QStringLiteral("CONTA")).Value());
    // DBEdit3Exit tests the edit's text and not the field, so the text must show the new account
    // first or the check could end at once.
    DBEdit3->refresh();
    DBEdit3Exit(DBEdit3);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(QObject*) {
    if (!vchecaFormShow || !MainTable) return;
    auto& empenho = campo("CODIGO_EMPENHO");
    // Stored before the return for an empty edit, so a commitment that was cleared is still
    // recorded as 0.
    new_conta = empenho.AsInteger();
    if (DBEdit2->text().trimmed().isEmpty() || !DBEdit1->isEnabled()) return;
    const QVariant empresa = campoDaNota("CODIGO_EMPRESA"), nota = campoDaNota("SEQUENCIAL_NOTA_ENTRADA");
    // 1.
    if (unificado()) {
        verifica_conta_contabil(empenho.Value());
    } else {
        auto* tela = telaDaNota();
        // The statement for referenced documents applies only when their tab is visible and their
        // query is open with rows. Otherwise the saved text is put back, as an earlier exit may
        // have left the other one.
        const bool referencias = tela && tela->tsDocumentosRelacionados->TabVisible() && tela->q_DocumentosRelacionados->Active() &&
                                 !tela->q_DocumentosRelacionados->IsEmpty();
        auto& q = *Q_ConsultaConta;
        q.Close();
        q.SetSql(referencias ? QString::fromUtf8(Q_ConsultaContaReferenciada_SQL) : v_ConsultaConta);
        if (referencias) q.ParamByName(QStringLiteral("sequencial_nota_entrada")).setValue(nota);
        q.ParamByName(QStringLiteral("codigo_empenho")).setValue(empenho.Value());
        q.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa);
        // The cost object may still be empty here; DBEdit1Exit repeats the search once it is
        // known.
        q.ParamByName(QStringLiteral("codigo_objeto_custo")).setValue(campo("CODIGO_OBJETO_CUSTO").Value());
        q.Open();
        preencheConta(q);
    }
    // 2.
    const QVariant descricao =
        unificado() ? Sql(ContaUnificadaDaNota_SQL, {{"empenho", empenho.Value()}, {"empresa", empresa}, {"nota", nota}}).Value()
                    : Sql(EmpenhoDoUsuario_SQL, {{"empenho", empenho.Value()}, {"empresa", empresa}, {"usuario", velmo::RetornaUsuario()}})
                          .Value();
    // A null description means no acceptable record was found. The line below counts on Recusa not
    // returning, or it would store that null.
    if (descricao.isNull())
        Recusa(unificado() ? QString::fromUtf8("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                                               "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                           : QString::fromUtf8("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                                               "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"),
               MsgDlgType::mtWarning, DBEdit2);
    // 3.
    campo("DESCRICAO_EMPENHO").SetValue(descricao);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(QObject*) {
    if (!vchecaFormShow || !MainTable || DBEdit1->text().trimmed().isEmpty() || !DBEdit1->isEnabled()) return;
    const QVariant empresa = campoDaNota("CODIGO_EMPRESA");
    const QVariant objeto = campo("CODIGO_OBJETO_CUSTO").Value(), empenho = campo("CODIGO_EMPENHO").Value();
    // 1.
    QVariant conta;
    // The account is bound only when it has more than one cost object: a value of 3 binds its
    // code, a value of 1 leaves conta null.
    if (unificado()) {
        // Reloads the account first, so the test below is not made on the data of an earlier
        // commitment.
        verifica_conta_contabil(empenho);
        auto& cc = *Q_ContaContabil;
        if (!cc.IsEmpty() && cc.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1)
            conta = cc.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    }
    Sql consulta(unificado() ? ObjetoCustoUnificadoDoUsuario_SQL : ObjetoCustoDoUsuario_SQL,
                 unificado() ? platform::db::Params{{"objeto", objeto}, {"conta", conta}, {"usuario", velmo::RetornaUsuario()}}
                             : platform::db::Params{{"objeto", objeto}, {"empenho", empenho}, {"empresa", empresa}, {"usuario", velmo::RetornaUsuario()}});
    auto& o = consulta.Open();
    // 2.
    if (o.IsEmpty()) Recusa(QString::fromUtf8("Objeto Custo não cadastrado ou não permitido para o usuário!"), MsgDlgType::mtWarning, DBEdit1);
    // Must follow the test for an empty result, since ATIVO is read from the row found.
    if (o.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
        Recusa(QString::fromUtf8("Objeto de Custo não esta Ativo!!"), MsgDlgType::mtWarning, DBEdit1);
    // 3.
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(o.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // 4.
    if (unificado()) return;
    auto& q = *Q_ConsultaConta;
    // Works with whichever statement DBEdit2Exit set last; the saved text is used only if there is
    // none.
    if (q.SqlText().isEmpty()) q.SetSql(v_ConsultaConta);
    q.Close();
    // Only one of the two possible statements is given the note number in DBEdit2Exit, so the
    // parameter is looked for before it is set.
    if (q.ParamsList().find(QStringLiteral("sequencial_nota_entrada")))
        q.ParamByName(QStringLiteral("sequencial_nota_entrada")).setValue(campoDaNota("SEQUENCIAL_NOTA_ENTRADA"));
    q.ParamByName(QStringLiteral("codigo_empenho")).setValue(empenho);
    q.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    q.ParamByName(QStringLiteral("codigo_objeto_custo")).setValue(objeto);
    q.Open();
    preencheConta(q);
}

// Turns the code typed in CONTA into the account's CODIGO_CONTA_CONTABIL and description, by
// company. preencheConta calls it too, so an account found through the commitment must pass the
// same check as a typed one.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(QObject*) {
    if (!vchecaFormShow || !MainTable || DBEdit3->text().trimmed().isEmpty()) return;
    Sql consulta(ContaAtivaDaEmpresa_SQL, {{"conta", campo("CONTA").Value()}, {"empresa", campoDaNota("CODIGO_EMPRESA")}});
    auto& c = consulta.Open();
    if (c.IsEmpty()) Recusa(QString::fromUtf8("Conta contábil não cadastrada ou inativa!"), MsgDlgType::mtWarning, DBEdit3);
    campo("CODIGO_CONTA_CONTABIL").SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    campo("DESCRICAO_CONTA_CONTABIL").SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// ---- Searches: only what the user and the note allow; the values are bound, never written into the text.

void TF_Nota_Entrada_Detalhe_Custo_Novo::aplicaEscolha(const QVariant& escolha, const char* nome, DBEdit* edicao,
                                                       void (TF_Nota_Entrada_Detalhe_Custo_Novo::*saida)(QObject*)) {
    // A search closed without a choice changes nothing, and the exit handler does not run.
    if (escolha.isNull() || escolha.toString().isEmpty() || !MainTable) return;
    // A line only being browsed must enter edit state before its field is written; one already in
    // insert or edit is left as it is.
    if (!MainTable->Editing()) MainTable->Edit();
    campo(nome).SetValue(escolha);
    // The exit handlers return when the edit's text is empty, so the choice must be visible before
    // the handler runs.
    edicao->refresh();
    (this->*saida)(edicao);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick(QObject*) {
    // Focus moves before the search so that DBEdit2Enter records the old commitment first;
    // otherwise the choice could not be recognised as a change. If the focus cannot move, no
    // search opens.
    if (!SetActiveControl(DBEdit2)) return;
    const QVariant empresa = campoDaNota("CODIGO_EMPRESA");
    const QVariant escolha =
        unificado() ? velmo::PesquisaPalavras2(PesquisaContaUnificada_SQL, {{"empresa", empresa}, {"nota", campoDaNota("SEQUENCIAL_NOTA_ENTRADA")}}, 2,
                                               1, 1)
                    : velmo::PesquisaPalavras2(PesquisaEmpenhoDoUsuario_SQL, {{"empresa", empresa}, {"usuario", velmo::RetornaUsuario()}}, 2, 1, 1);
    aplicaEscolha(escolha, "CODIGO_EMPENHO", DBEdit2, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick(QObject*) {
    if (!SetActiveControl(DBEdit1)) return;
    QVariant escolha;
    if (unificado()) {
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        auto& cc = *Q_ContaContabil;
        // The same test as in DBEdit1Exit, so the search and the later check are given the same
        // account.
        const bool varios = !cc.IsEmpty() && cc.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1;
        escolha = velmo::PesquisaPalavras2(
            PesquisaObjetoUnificado_SQL,
            {{"usuario", velmo::RetornaUsuario()}, {"conta", varios ? cc.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value() : QVariant()}},
            2, 1, 1);
    } else {
        escolha = velmo::PesquisaPalavras2(
            PesquisaObjetoDoEmpenho_SQL,
            {{"usuario", velmo::RetornaUsuario()}, {"empenho", campo("CODIGO_EMPENHO").Value()}, {"empresa", campoDaNota("CODIGO_EMPRESA")}}, 2,
            1, 1);
    }
    aplicaEscolha(escolha, "CODIGO_OBJETO_CUSTO", DBEdit1, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick(QObject*) {
    // No branch on the chart mode is needed, because the unified chart hides the panel holding
    // this button.
    if (!SetActiveControl(DBEdit3)) return;
    const QVariant escolha = velmo::PesquisaPalavras2(
        PesquisaContaDaNota_SQL, {{"empresa", campoDaNota("CODIGO_EMPRESA")}, {"nota", campoDaNota("SEQUENCIAL_NOTA_ENTRADA")}}, 1, 3, 1);
    aplicaEscolha(escolha, "CONTA", DBEdit3, &TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit);
}

// Must run before the note screen asks for the dialog by this name. The factory passes the owner
// on to the new form.
void RegistraCustoNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Custo_Novo>(dono); }});
}

}  // namespace purchase
