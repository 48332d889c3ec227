// The item's "Distribuição Financeira": its lines over commitments (ledger accounts under the
// unified chart), cost objects, assets and service orders; the amount left; the defaults of a new
// line; the checks every line passes whichever dialog stores it; the lines an allocation table
// proposes; and the "Aplicação Direta" box that shows the page.
#include "frame/MontagemTela.h"
#include "frame/U_ContaContabil.h"
#include "frame/U_ContaContabil_SQL.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/DistribuicaoItem_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

namespace purchase::item {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using rtl::Decimal;
using namespace platform::ui;

namespace {

// The refusal and question texts carry accented letters as UTF-8 bytes; read as Latin-1, each
// accented letter would come out as two wrong characters.
QString textoLinha(const char* t) { return QString::fromUtf8(t); }

using DialogoLinha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

// Text made of nothing but blanks counts as empty too, so a field the clerk filled with spaces is
// treated by the checks below as one left out.
bool campoVazio(const platform::db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// Used by the two writes that go round the line dataset: the deletion when the page is hidden and
// the insertion from an allocation table.
platform::db::Database& bancoLinhas() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

}  // namespace

// The controls and queries must exist before this runs, since it dereferences them all. The
// handlers capture the form itself, so they are valid only as long as it lives.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaDistribuicao() {
    velmo::LigaAtualizacao(*Q_Objeto_Custo_Empenho, UPD_Objeto_Custo_Empenho, Upd_Objeto_Custo_Empenho_Insert_SQL,
                           Upd_Objeto_Custo_Empenho_Modify_SQL, Upd_Objeto_Custo_Empenho_Delete_SQL);
    Q_Total_Custo->SetSql(QString::fromUtf8(Q_Total_Custo_SQL));
    // The format is set after each opening, because ReabreTotalCusto closes and reopens this query
    // whenever the balance is needed.
    Q_Total_Custo->AfterOpen = [](DataSet& q) {
        for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"}) q.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
    };
    Q_VerificaOrdemServicoIndustrial->SetSql(QString::fromUtf8(Q_VerificaOrdemServicoIndustrial_SQL));
    // The defaults and checks hang on the dataset and not on a dialog, so they run for a line
    // posted through this set whoever posts it. Rows written by direct SQL do not pass through
    // them.
    Q_Objeto_Custo_Empenho->AfterInsert = [this](DataSet& d) { Q_Objeto_Custo_EmpenhoAfterInsert(d); };
    Q_Objeto_Custo_Empenho->BeforePost = [this](DataSet& d) { Q_Objeto_Custo_EmpenhoBeforePost(d); };
    Q_Objeto_Custo_Empenho->BeforeDelete = [this](DataSet& d) { Q_Objeto_Custo_EmpenhoBeforeDelete(d); };
    b_modify_obj_custo_empenho->OnClick = [this](QObject* s) { b_modify_obj_custo_empenhoClick(s); };
    b_exc_obj_custo_empenho->OnClick = [this](QObject* s) { b_exc_obj_custo_empenhoClick(s); };
    btnDespesa->OnClick = [this](QObject* s) { btnDespesaClick(s); };
    // A double click bypasses the button, so the shared handler tests by itself whether the button
    // is enabled and whether there is a line to change.
    cxGridDistribuicao->OnDblClick = [this](QObject* s) { b_modify_obj_custo_empenhoClick(s); };
    cbAplicacaoDireta->OnClick = [this](QObject* s) { cbTipoAplicacaoClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    Edit2->OnExit = [this](QObject* s) { Edit2Exit(s); };
    // Setting the key to 0 marks F3 as used, so nothing else handles it. While the search button
    // is disabled the key is left as it came.
    Edit2->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3 || !SpeedButton1->isEnabled()) return;
        key = 0;
        SpeedButton1->Click();
    };
    // The grid's menu acts only while its button does.
    Despesa1 = PopupMenu2->AddItem(QStringLiteral("Despesa1"), QStringLiteral("Despesa"), QKeySequence(), false);
    // The capture copies the button pointer under its own name: the structured binding ends with
    // each turn of the loop, while the menu handler is called long after it.
    for (auto [m, b] : {std::pair<MenuItem*, SpeedButton*>{Adiciona1, b_add_obj_custo_empenho}, {Modifica1, b_modify_obj_custo_empenho},
                        {Exclui1, b_exc_obj_custo_empenho}, {Despesa1, btnDespesa}})
        m->OnClick = [b = b](QObject*) {
            if (b->isEnabled()) b->Click();
        };
    AttachPopupMenu(cxGridDistribuicao, PopupMenu2);
    MostraDistribuicao = [this] { TabSheet2Show(); };
}

// ---- Saving the item before the line work.

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemDistribuicao(bool editar) {
    // The sums and the line statements look the item up in the database by its
    // SEQUENCIAL_ITEM_ENTRADA, so the item is stored before any line work. With editar true a row
    // that is only being browsed is put into edit first.
    if (!MainTable) return;
    if (editar && !MainTable->Editing()) MainTable->Edit();
    // The note's full check before storing sums the lines, which are not there yet.
    auto evento = MainTable->BeforePost;
    // The handler is taken off for this one store; the copy kept in evento is what the guard below
    // puts back.
    MainTable->BeforePost = nullptr;
    // The guard is declared after evento, so it is destroyed first and its reference is still
    // valid. It runs on a normal return and also when the checks or the store throw; otherwise a
    // failed store would leave the item without its check for the rest of the session.
    rtl::ScopeExit volta{[this, &evento] {
        MainTable->BeforePost = evento;
        // Storing ends the edit, so the item is put back into it: the clerk is still on the same
        // screen and goes on changing fields.
        if (!MainTable->Editing()) MainTable->Edit();
    }};
    // With the event removed, this part of the note's checking is called by hand, and it must come
    // before the store so that it can still stop it.
    if (auto* d = NotaDetalhe()) d->BeforePostItemEntrada();
    // A new item stored here stays the clerk's to keep or drop when the screen closes.
    const qint64 novo = inserindo() ? Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger() : 0;
    // Whether the row is new has to be read before this call, as a stored row is no longer being
    // inserted. The key kept in novo is 0 for an existing item, and gravadoProvisorio_ is set only
    // if the store did not throw.
    Grava();
    if (novo) gravadoProvisorio_ = novo;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreTotalCusto() {
    // The query has to be closed and opened again for new parameters to take effect. Discount and
    // key are taken from the row on the screen, so the balance follows what the clerk has there
    // now.
    Q_Total_Custo->Close();
    Q_Total_Custo->ParamByName(QStringLiteral("valor_desconto")).setValue(valor("VALOR_DESCONTO_ITEM"));
    Q_Total_Custo->ParamByName(QStringLiteral("ITEM_ENTRADA")).setValue(valor("SEQUENCIAL_ITEM_ENTRADA"));
    Q_Total_Custo->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::travaMaterialPelasLinhas() {
    // Each new line copies the item's CODIGO_MATERIAL when it is inserted. Changing the material
    // afterwards would leave those lines on the old one, so the field and its search are open only
    // while there are no lines.
    const bool semLinhas = vazia(Q_Objeto_Custo_Empenho);
    DBEdit1->setEnabled(semLinhas);
    b_material->setEnabled(semLinhas);
}

// ---- Add, change, delete.

void TF_Nota_Entrada_Detalhe_Item_Novo::adicionaLinha() {
    // The order matters: the item is stored, then the balance is read from it, and the new line
    // takes that balance as its proposed value in Q_Objeto_Custo_EmpenhoAfterInsert.
    GravaItemDistribuicao(true);
    ReabreTotalCusto();
    // Both halves are needed. An item of 100.00 with lines of 60.00 and 40.00 has 0.00 left and
    // 100.00 distributed, and is refused. An item with no value yet has 0.00 and 0.00, and may
    // still receive a line.
    if (Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsDecimal().isZero() &&
        Q_Total_Custo->FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).AsDecimal() > Decimal()) {
        MessageDlg(textoLinha("Não há mais Saldo a ser Distribuído!!!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (!ValidaNotaAlmoxarifado()) return;
    // Set only after the early returns, which leave the lines as they were. From here on the lock
    // on the material is worked out again even if the dialog is left by an exception.
    rtl::ScopeExit trava{[this] { travaMaterialPelasLinhas(); }};
    // The cast is not checked at run time: the dialog known by this name must derive from
    // velmo::TF_DetailGrid2. The same holds for the change and delete handlers.
    static_cast<velmo::TF_DetailGrid2&>(AbreDialogo("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo")).NovoRegistro(Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick(QObject*) {
    if (!b_modify_obj_custo_empenho->isEnabled() || vazia(Q_Objeto_Custo_Empenho)) return;
    GravaItemDistribuicao(true);
    // Storing the item runs events that may disable the button, so its state is tested again
    // before the dialog opens on the line.
    if (!b_modify_obj_custo_empenho->isEnabled()) return;
    static_cast<velmo::TF_DetailGrid2&>(AbreDialogo("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo")).AlteraRegistro(Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick(QObject*) {
    if (!b_exc_obj_custo_empenho->isEnabled() || vazia(Q_Objeto_Custo_Empenho)) return;
    // Deleting the last line empties the set, and the guard then opens the material field again.
    // With two lines and one deleted, it stays locked.
    rtl::ScopeExit trava{[this] { travaMaterialPelasLinhas(); }};
    static_cast<velmo::TF_DetailGrid2&>(AbreDialogo("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo")).ExcluiRegistro(Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick(QObject*) {
    if (!btnDespesa->isEnabled()) return;
    // False here means that an item only being browsed is not put into edit before the store; the
    // guard inside the call leaves it in edit afterwards all the same.
    GravaItemDistribuicao(false);
    // Whatever the dialog did, the lines and their expenses are read again.
    rtl::ScopeExit releitura{[this] {
        reabre(Q_Objeto_Custo_Empenho);
        reabre(Q_Viagem_Despesa);
    }};
    ScreenRegistry::Open(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), this);
}

// ---- The new line and its checks.

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert(DataSet& d) {
    // The key is drawn when the line is inserted and not when it is stored, because the balance
    // check in Q_Objeto_Custo_EmpenhoBeforePost uses it to leave this line out of the sum of the
    // others.
    d.FieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_objeto_custo_item_entrada")));
    // The proposal is everything still undistributed: with 60.00 of 100.00 placed, the new line
    // opens with 40.00. If the total was not read or gave no row, the value stays null and the
    // clerk types it.
    d.FieldByName(QStringLiteral("VALOR"))
        .SetValue(Q_Total_Custo->Active() && !Q_Total_Custo->IsEmpty() ? Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).Value()
                                                                      : QVariant());
    // These columns tie the line to its item and note. The deletion of the item's lines in
    // cbTipoAplicacaoClick filters on the same four, so a line without them would be missed there.
    for (const char* c : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_ITEM_ENTRADA"})
        d.FieldByName(QString::fromLatin1(c)).SetValue(valor(c));
}

// Answers with the refusal text, or with an empty string when the commitment is accepted. One of
// three queries is chosen, and the description it brings back doubles as the proof that the
// commitment is valid: no description means refused.
QString TF_Nota_Entrada_Detalhe_Item_Novo::RecusaEmpenho(const QVariant& empenho, QVariant* descricao) {
    const QVariant nota = valor("SEQUENCIAL_NOTA_ENTRADA"), empresa = cabecalhoNota("CODIGO_EMPRESA");
    QVariant d;
    const char* recusa = nullptr;
    // The ticked box comes first, even under the unified chart: the account is then looked up with
    // the item's material. Only with the box unticked does the chart setting choose between the
    // account of the note and the commitment allowed to the user.
    if (cbAplicacaoDireta->isChecked()) {
        d = Sql(EmpenhoAplicacaoDireta_SQL, {{"empenho", empenho}, {"codigo_material", valor("CODIGO_MATERIAL")}, {"nota", nota}}).Value();
        recusa = "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste material! "
                 "Verifique o cadastro de Conta Contábil!";
    } else if (plano_contas_unificado != 0) {
        d = Sql(ContaUnificadaDaNota_SQL, {{"empenho", empenho}, {"empresa", empresa}, {"nota", nota}}).Value();
        recusa = "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo "
                 "financeiro! Verifique o cadastro de Conta Contábil!";
    } else {
        d = Sql(EmpenhoDoUsuario_SQL, {{"empenho", empenho}, {"empresa", empresa}, {"usuario", velmo::RetornaUsuario()}}).Value();
        recusa = "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
                 "empenho financeiro! Verifique no cadastro de empenho!";
    }
    // The caller may pass null when it needs only the verdict, as the check before storing does.
    // On a refusal the caller's variable receives null, which clears an earlier description.
    if (descricao) *descricao = d;
    return d.isNull() ? textoLinha(recusa) : QString();
}

// Gives the description of the cost object, or null when it is refused; callers test for null.
// Under the unified chart the permission is looked up by ledger account, otherwise by commitment
// and the note's company, and in both cases for the current user.
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::ObjetoCustoPermitido(const QVariant& objeto, const QVariant& empenho,
                                                                 const QVariant& contaContabil) {
    const QString usuario = velmo::RetornaUsuario();
    Sql consulta(plano_contas_unificado == 1 ? ObjetoCustoUnificadoDoUsuario_SQL : ObjetoCustoDoUsuario_SQL,
                 plano_contas_unificado == 1
                     ? platform::db::Params{{"objeto", objeto}, {"conta", contaContabil}, {"usuario", usuario}}
                     : platform::db::Params{{"objeto", objeto}, {"empenho", empenho}, {"empresa", cabecalhoNota("CODIGO_EMPRESA")}, {"usuario", usuario}});
    auto& o = consulta.Open();
    // No row and a row whose ATIVO is not 1 end the same way, so the caller cannot tell an unknown
    // cost object from an inactive one. The refusal text in the check before storing names both
    // causes.
    if (o.IsEmpty() || o.FieldByName(QStringLiteral("ATIVO")).AsInteger() != 1) return {};
    return o.FieldByName(QStringLiteral("DESCRICAO")).Value();
}

// The steps depend on their order, because some of them also write to the line: the account may
// fill or clear the cost object before that object is checked, and the asset's ID is set from its
// code. The code after a refusal takes the check as passed, so it counts on Recusa not returning.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost(DataSet& d) {
    // Null when no such dialog has been created. The line is then stored by other code, and this
    // method has to apply the rules the dialog would have applied.
    auto* dlg = dynamic_cast<DialogoLinha*>(dlgObjetoCusto_);
    // Where a refusal puts the clerk, when the dialog is the one storing.
    const auto foco = [dlg](DBEdit* DialogoLinha::*e) -> QWidget* { return dlg && dlg->isVisible() ? dlg->*e : nullptr; };
    const auto campo = [&d](const char* c) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(c)); };
    const QVariant empresa = cabecalhoNota("CODIGO_EMPRESA");
    // 1. The item's balance, with the other lines as stored and the item as it is being edited.
    const Decimal outras =
        Sql(SomaOutrasLinhas_SQL, {{"ITEM_ENTRADA", valor("SEQUENCIAL_ITEM_ENTRADA")}, {"ID_OBJETO_CUSTO_ITEM_ENTRADA", campo("ID_OBJETO_CUSTO_ITEM_ENTRADA").Value()}})
            .Open()
            .FieldByName(QStringLiteral("VALOR"))
            .AsDecimal();
    // The item's worth minus the other lines. With goods 100.00, accessory expenses 5.00, IPI
    // 10.00, freight 8.00, ICMS ST 2.00 and other lines of 75.00, the balance is 125.00 - 75.00 =
    // 50.00. Since this line is left out of the sum, changing it does not count its old value
    // against it.
    const Decimal saldo = (decimal("VALOR_MERCADORIA") + decimal("DESPESAS_ACESSORIAS") + decimal("VALOR_IPI") + decimal("VALOR_FRETE") - outras +
                           decimal("VALOR_ICMS_ST"))
                              .roundHalfEven(2);
    // Both sides are rounded to cents before they are compared: against a balance of 50.00, a
    // value of 50.004 passes and 50.01 is refused. A smaller value is accepted, and what remains
    // is left for another line.
    if (campo("VALOR").AsDecimal().roundHalfEven(2) > saldo)
        Recusa(textoLinha("Valor maior que saldo a ser Distribuído!!!"), MsgDlgType::mtWarning, foco(&DialogoLinha::DBEdit3));
    // The commitment and the cost object, as the dialog checks them on leaving their fields.
    if (!campoVazio(campo("CODIGO_EMPENHO"))) {
        const QString recusa = RecusaEmpenho(campo("CODIGO_EMPENHO").Value(), nullptr);
        if (!recusa.isEmpty()) Recusa(recusa, MsgDlgType::mtWarning, foco(&DialogoLinha::DBEdit2));
    }
    // 3. Under the unified chart the account decides the cost object first.
    velmo::ContaObjetoCusto conta;
    if (plano_contas_unificado == 1) {
        // With a dialog, the account's rule is left to the dialog, which also has fields on the
        // screen to keep in step. It runs before the cost object is read from the line further
        // down.
        if (dlg) dlg->verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        // Read whether or not there is a dialog, because the later steps use the account's code,
        // its kind and its number of cost objects. Outside the unified chart conta keeps its
        // initial values.
        conta = velmo::LeObjetoCustoDaConta(campo("CODIGO_EMPENHO").Value(), empresa);
        if (!dlg) {
            // Without a dialog the account imposes its cost object here: a single one replaces
            // whatever the line had, and an account without cost centre empties the field. For the
            // other kinds the line's own choice stands and is checked next.
            if (conta.tipo == velmo::ObjetoCustoDaConta::Unico) campo("CODIGO_OBJETO_CUSTO").SetValue(conta.codigoObjetoCusto);
            else if (conta.tipo == velmo::ObjetoCustoDaConta::SemCentroCusto) campo("CODIGO_OBJETO_CUSTO").Clear();
        }
    }
    // An empty cost object is not refused at this step. The account goes to the query only when it
    // has more than one cost object; with none or just one, a null is passed in its place.
    if (!campoVazio(campo("CODIGO_OBJETO_CUSTO")) &&
        ObjetoCustoPermitido(campo("CODIGO_OBJETO_CUSTO").Value(), campo("CODIGO_EMPENHO").Value(),
                             conta.quantidade > 1 ? conta.codigoContaContabil : QVariant())
            .isNull())
        Recusa(textoLinha("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"), MsgDlgType::mtWarning,
               foco(&DialogoLinha::DBEdit1));
    // The Sql object is given a name because cat refers to the result it holds; a temporary would
    // be gone by the time the flags are read.
    Sql leitura(Q_INFORMAR_EQUIPAMENTO_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", valor("SEQUENCIAL_NOTA_ENTRADA")}});
    auto& cat = leitura.Open();
    // A note that brings no row yields null for each flag, which reads as 0 or empty text, so the
    // asset, fuel and maintenance order checks are all skipped.
    const auto flag = [&cat](const char* c) { return cat.IsEmpty() ? QVariant() : cat.FieldByName(QString::fromLatin1(c)).Value(); };
    const bool informarEquipamento = flag("INFORMAR_EQUIPAMENTO").toInt() == 1;
    // 2. The asset, found in the note company's group.
    if (informarEquipamento) {
        QVariant idBem, baixa;
        if (!campoVazio(campo("CODIGO_BEM"))) {
            Sql bem(BemDoGrupo_SQL, {{"codigo_bem", campo("CODIGO_BEM").AsString().trimmed()}, {"empresa", empresa}});
            auto& b = bem.Open();
            if (!b.IsEmpty()) {
                idBem = b.FieldByName(QStringLiteral("ID_BEM")).Value();
                baixa = b.FieldByName(QStringLiteral("DATA_BAIXA")).Value();
            }
        }
        // The ID is written on each store, found or not. If the clerk changes the code to one that
        // does not exist, the ID of the former asset must not remain behind it; the line is then
        // refused for lacking an asset.
        campo("ID_BEM").SetValue(idBem);
        if (idBem.isNull()) Recusa(textoLinha("É obrigatório a escolha um patrimônio.!"), MsgDlgType::mtWarning, foco(&DialogoLinha::DBEdit4));
        if (!baixa.isNull())
            Recusa(textoLinha("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."), MsgDlgType::mtError);
        // Here a value coming back is the bad case: it means the cost object is tied to an asset
        // already written off. Null lets the line go on.
        if (!campoVazio(campo("CODIGO_OBJETO_CUSTO")) &&
            !Sql(BemDoObjetoCusto_SQL, {{"objeto", campo("CODIGO_OBJETO_CUSTO").Value()}}).Value().isNull())
            Recusa(textoLinha("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor verifique."),
                   MsgDlgType::mtError);
    }
    // 3. The account's cost objects and the account itself.
    if (plano_contas_unificado == 1) {
        // One reading answers two questions, whether the cost object belongs to the account and
        // whether the account is valid. It comes after the steps above so that it sees the cost
        // object as they left it.
        Sql leituraConta(ContaDaLinha_SQL, {{"conta_contabil", conta.codigoContaContabil},
                                            {"objeto", campo("CODIGO_OBJETO_CUSTO").Value()},
                                            {"empenho", campo("CODIGO_EMPENHO").Value()},
                                            {"empresa", empresa},
                                            {"nota", valor("SEQUENCIAL_NOTA_ENTRADA")}});
        auto& c = leituraConta.Open();
        // An account with no cost objects of its own restricts nothing, so the membership test
        // applies only from one upwards.
        if (conta.quantidade >= 1 && c.FieldByName(QStringLiteral("OBJETO_NA_CONTA")).AsInteger() == 0)
            Recusa(textoLinha("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), MsgDlgType::mtError);
        // The earlier branch clears the field only when there is no dialog. This one covers both
        // cases, so an account without cost centre is not stored with a cost object.
        if (conta.tipo == velmo::ObjetoCustoDaConta::SemCentroCusto) campo("CODIGO_OBJETO_CUSTO").Clear();
        if (!campoVazio(campo("CODIGO_EMPENHO")) && c.FieldByName(QStringLiteral("CONTA_VALIDA")).AsInteger() == 0)
            Recusa(textoLinha("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                              "configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError, foco(&DialogoLinha::DBEdit2));
    }
    // 4. The fuel reading of a fuel material.
    if (informarEquipamento && MaterialFamiliaCombustivel() &&
        (campo("QUANTIDADE_COMBUSTIVEL").AsDecimal() <= Decimal() || campo("KM_ATUAL").AsDecimal() < Decimal(1)))
        Recusa(textoLinha("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"),
               MsgDlgType::mtWarning);
    // 5. The maintenance order the category asks for, on a note not being closed.
    if (flag("EXIGE_OS_MNT_APLICACAO_DIRETA").toInt() == 1 && flag("TIPO_OS_APLICACAO_DIRETA").toString() == QLatin1String("M") &&
        flag("SITUACAO").toString().trimmed() != QLatin1String("F")) {
        const qint64 os = campo("NUM_OS_MANUTENCAO_INDUSTRIAL").AsInteger();
        // Order number, quantity and membership are asked for in this sequence, so the clerk gets
        // one message at a time and the orders are queried only when the first two are filled in.
        if (os == 0)
            Recusa(textoLinha("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"), MsgDlgType::mtWarning);
        if (campo("QUANTIDADE_OS_MANUTENCAO").AsDecimal().isZero())
            Recusa(textoLinha("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição financeira do "
                      "item!"),
                   MsgDlgType::mtWarning);
        auto& ordens = *Q_VerificaOrdemServicoIndustrial;
        // The query object outlives a single check, so it is closed and opened again: the orders
        // must be those of the note as it is now.
        ordens.Close();
        ordens.ParamByName(QStringLiteral("sequencial_nota_entrada")).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
        ordens.ParamByName(QStringLiteral("sequencial_ordem_servico")).setValue(0);
        ordens.Open();
        // An empty list passes at once, as there is nothing to compare with. Otherwise the number
        // must be in it: with orders 10 and 12, the line may name 12, while 15 leaves achou false
        // and is refused.
        bool achou = ordens.IsEmpty();
        for (ordens.First(); !achou && !ordens.Eof(); ordens.Next())
            achou = ordens.FieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).AsInteger() == os;
        if (!achou)
            Recusa(textoLinha("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja "
                      "relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"),
                   MsgDlgType::mtWarning);
    }
    // 6.
    ValorUnitarioAntigo = decimal("VALOR_UNITARIO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforeDelete(DataSet& d) {
    // The hook may be unset, and calling an empty one would throw. It runs before the deletion,
    // while the row can still be read.
    if (LiberaDespesaViagem) LiberaDespesaViagem(d);
}

// ---- "Aplicação Direta" and the page.

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(QObject*) {
    // What the show writes into the box is not a click.
    if (!MainTable || mostrando_) return;
    // 1. A distributed item keeps the box ticked.
    if (!vazia(Q_Objeto_Custo_Empenho) && isVisible() && !Novo) {
        {
            // Ticking it back is not a click of its own.
            const rtl::Restore<bool> quieto{mostrando_};
            // Writing the field refreshes the box, which calls this handler again; the flag makes
            // that inner call return at once. The inner block ends before the refusal, so the flag
            // is already back when the message appears.
            mostrando_ = true;
            if (!MainTable->Editing()) MainTable->Edit();
            Campo("APLICACAO_DIRETA").SetValue(1);
        }
        Recusa(textoLinha("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"), MsgDlgType::mtError);
    }
    if (!isVisible()) return;
    // 2.
    VerificaAplicacaoDireta();
    // A category without a value reads as 0, meaning that only the ticked box can bring up the
    // page.
    const int objetoCusto = Sql(Q_ObjetoCustoCategoria_SQL, {{"CATEGORIA_ENTRADA", cabecalhoNota("SEQUENCIAL_CATEGORIA_ENTRADA")}}).Value().toInt();
    // Showing or hiding the page moves the current page: that is not the clerk's change of page.
    const rtl::Restore<bool> pagina{mostrando_};
    mostrando_ = true;
    // Either reason is enough to show the page. With a category value of 1 and the box unticked
    // the page stays and the lines are kept; with 0 and unticked the page goes and so do the
    // lines.
    if (objetoCusto != 0 || cbAplicacaoDireta->isChecked()) {
        tsDistribuicao->SetTabVisible(true);
        TabSheet2Show();
        if (objetoCusto == 0) {
            DBMemoDetalhes->setEnabled(true);
            SetColor(DBMemoDetalhes, clWindow());
            velmo::HabilitaControles(PageControl1, true);
        }
    } else {
        tsDistribuicao->SetTabVisible(false);
        DBMemoDetalhes->setEnabled(false);
        SetColor(DBMemoDetalhes, clMenu());
        // Lines left behind a hidden page would go on counting unseen. A stored item whose lines
        // are loaded was already turned away above, so lines in the set at this point belong to a
        // new item.
        platform::db::ConfirmaComOTrabalhoDoChamador(bancoLinhas(), [this] {
            Sql(ExcluiLinhasItem_SQL, {{"ITEM_ENTRADA", valor("SEQUENCIAL_ITEM_ENTRADA")},
                                       {"sequencial_nota", valor("SEQUENCIAL_NOTA_ENTRADA")},
                                       {"codigo_material", valor("CODIGO_MATERIAL")},
                                       {"codigo_almoxarifado", valor("CODIGO_ALMOXARIFADO")}})
                .Exec();
        });
        // The deletion went straight to the database, so the set still shows the old rows until it
        // is read again, and its BeforeDelete event did not run for them.
        reabre(Q_Objeto_Custo_Empenho);
    }
    AjustaForm();
}

// The columns are chosen again at each showing, since both the category of the note and the
// material of the item can change in between.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet2Show() {
    const int informar = Sql(InformarEquipamentoCategoria_SQL, {{"categoria_entrada", cabecalhoNota("SEQUENCIAL_CATEGORIA_ENTRADA")}}).Value().toInt();
    // The same two conditions make quantity and KM compulsory before a line is stored, so the grid
    // shows the columns where they are needed. The material is looked up only when the category
    // asks for it.
    const bool combustivel = informar == 1 && MaterialFamiliaCombustivel();
    const bool os = cabecalhoNota("EXIGE_OS_MNT_APLICACAO_DIRETA").toInt() == 1;
    for (const auto& [coluna, visivel] : {std::pair{"QUANTIDADE_COMBUSTIVEL", combustivel}, std::pair{"KM_ATUAL", combustivel},
                                          std::pair{"NUM_OS_SERVICO", os}, std::pair{"QUANTIDADE_OS_MANUTENCAO", os}})
        cxGridDistribuicao->SetColumnVisible(cxGridDistribuicao->ColumnIndex(QString::fromLatin1(coluna)), visivel);
}

// ---- The allocation table.

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click(QObject*) {
    if (!SetActiveControl(Edit2)) return;
    const QVariant escolha = velmo::PesquisaPalavras2(PesquisaTabelaRateio_SQL, {}, 1, 2, 1);
    if (escolha.isNull()) return;
    Edit2->setText(escolha.toString());
    // Setting the text from code does not count as leaving the field, so the exit handler is
    // called directly to bring the table's description.
    Edit2Exit(SpeedButton1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit(QObject*) {
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty()) return;
    bool numero = false;
    const qlonglong tabela = texto.toLongLong(&numero);
    // Text that is not a whole number clears the description: "12" looks up table 12, while "12a"
    // leaves the label empty. An empty field returned earlier and keeps the label it had.
    Label29->setText(numero ? Sql(DescricaoTabelaRateio_SQL, {{"tabela", tabela}}).Value().toString() : QString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click(QObject*) {
    if (!SpeedButton2->isEnabled()) return;
    // A table that is no number is refused before anything is saved.
    const QString texto = Edit2->text().trimmed();
    bool numero = false;
    const qlonglong tabela = texto.toLongLong(&numero);
    // Empty text passes this test on purpose: the item is still stored, and the method then ends
    // with no lines proposed.
    if (!texto.isEmpty() && !numero) Recusa(QStringLiteral("'") + texto + textoLinha("' não é um valor inteiro válido."), MsgDlgType::mtError, Edit2);
    GravaItemDistribuicao(true);
    if (texto.isEmpty()) return;
    if (MessageDlg(textoLinha("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label29->text() + QStringLiteral("?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The lines and the balance check are one statement: an excess writes nothing.
    const QVariant recusa = platform::db::ConfirmaComando(bancoLinhas(), [&] {
        // The statement answers null when the lines were written and a text when they were
        // refused. They do not pass through the line dataset, so its defaults and its check before
        // storing do not run for them.
        return Sql(IncluirDistribuicaoEntrada_SQL, {{"p_id_tabela_rateio", tabela},
                                                    {"p_codigo_almoxarifado", valor("CODIGO_ALMOXARIFADO")},
                                                    {"p_codigo_material", valor("CODIGO_MATERIAL")},
                                                    {"p_sequencial_nota_entrada", cabecalhoNota("SEQUENCIAL_NOTA_ENTRADA")},
                                                    {"p_sequencial_item_entrada", valor("SEQUENCIAL_ITEM_ENTRADA")}})
            .Value();
    });
    // Lines, balance and material lock are brought up to date on success and on refusal alike, and
    // the message comes last, over a screen that already shows the final state.
    reabre(Q_Objeto_Custo_Empenho);
    ReabreTotalCusto();
    travaMaterialPelasLinhas();
    if (!recusa.isNull()) MessageDlg(recusa.toString(), MsgDlgType::mtWarning, mbOK);
}

}  // namespace purchase::item
