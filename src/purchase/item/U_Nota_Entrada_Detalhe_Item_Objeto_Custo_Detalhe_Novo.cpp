/*
 * Builds and runs the dialog that edits one line of a purchase-note item's cost distribution,
 * working on a dataset whose parent is the item screen. The constructor lays out the controls and
 * wires the events; FormShow then decides from the note's flags, the item and the line's state
 * what is visible and what is open to typing. Code fields share one path: a button or F3 picks a
 * value, aplicaEscolha writes it to the line, and the exit handler checks it and fills the
 * description. A rejected value goes through Recusa, which leaves the handler by rtl::EAbort, so
 * the statements after it rely on a valid value. The account can fix or lock the cost object, and
 * an asset can supply one when the account has not.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_ContaContabil.h"
#include "frame/U_ContaContabil_SQL.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"
#include "purchase/item/DistribuicaoItem_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase::item {

using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

// Holds the dialog built last, since the constructor assigns itself here.
GlobalForm<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

namespace {

// Accented captions are UTF-8 literals; reading them with fromLatin1, as is done for the plain
// component and column names, would turn each accented letter into two characters.
QString textoDialogoLinha(const char* t) { return QString::fromUtf8(t); }

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(Form* owner)
    : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"));
    setWindowTitle(textoDialogoLinha("Detalhes da Distribuição Financeira"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(600, 276);
    ListSource = new DataSource(this, QStringLiteral("DS_Objeto_Custo_Empenho"), nullptr);
    // No member keeps this source. FormShow finds it again by its object name to attach the item's
    // totals, so the name here and the one in findChild must change together.
    auto* totais = new DataSource(this, QStringLiteral("DS_Total_Custo"), nullptr);
    Q_INFORMAR_EQUIPAMENTO = velmo::CriaConsulta(this, "Q_INFORMAR_EQUIPAMENTO", Q_INFORMAR_EQUIPAMENTO_SQL);
    Q_ObjCusto = velmo::CriaConsulta(this, "Q_ObjCusto", Q_ObjCusto_SQL);
    Q_ContaContabil = velmo::CriaConsulta(this, "Q_ContaContabil", velmo::ContaContabilObjetoCusto_SQL);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    auto* topo = new QHBoxLayout(Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(new Label(Panel1, QStringLiteral("Label5"), textoDialogoLinha("Distribuído R$ ")));
    // The two amounts read the item's totals, while the VALOR edit beside them writes to the line
    // itself; typing a value therefore changes them only after the totals are read again.
    DBTextDistribuido = new DBText(Panel1, QStringLiteral("DBTextDistribuido"), totais, QStringLiteral("VALOR_DISTRIBUIDO"));
    topo->addWidget(DBTextDistribuido);
    topo->addWidget(new Label(Panel1, QStringLiteral("Label6"), QStringLiteral("A Distribuir R$ ")));
    DBTextADistribuir = new DBText(Panel1, QStringLiteral("DBTextADistribuir"), totais, QStringLiteral("A_DISTRIBUIR"));
    topo->addWidget(DBTextADistribuir);
    topo->addWidget(new Label(Panel1, QStringLiteral("Label3"), QStringLiteral("Valor")));
    DBEdit3 = new DBEdit(Panel1, QStringLiteral("DBEdit3"), ListSource, QStringLiteral("VALOR"));
    topo->addWidget(DBEdit3);
    topo->addStretch();
    v->addWidget(Panel1);

    // One row: caption, edit, look-up button, description.
    const auto linha = [this](QGridLayout* g, int l, QWidget* pai, Label*& rotulo, const char* nomeRotulo, const char* texto, DBEdit*& e,
                              const char* nome, const char* coluna, SpeedButton** b, const char* nomeBotao, DBText** t, const char* nomeTexto,
                              const char* descricao) {
        // rotulo, e, *b and *t are outputs: the helper creates the controls and stores them in the
        // members or variables the caller passes.
        rotulo = new Label(pai, QString::fromLatin1(nomeRotulo), textoDialogoLinha(texto));
        g->addWidget(rotulo, l, 0);
        e = new DBEdit(pai, QString::fromLatin1(nome), ListSource, QString::fromLatin1(coluna));
        g->addWidget(e, l, 1);
        // A row without a look-up passes null for the button and for the description, and its
        // columns 2 and 3 stay empty.
        if (b) {
            *b = new SpeedButton(pai, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
            (*b)->setFixedWidth(24);
            g->addWidget(*b, l, 2);
        }
        if (t) {
            *t = new DBText(pai, QString::fromLatin1(nomeTexto), ListSource, QString::fromLatin1(descricao));
            g->addWidget(*t, l, 3);
        }
        // Column 3 stretches even when the row has no description, which keeps captions and edits
        // packed to the left.
        g->setColumnStretch(3, 1);
    };
    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral("Destino"));
    auto* g = new QGridLayout(GroupBox1);
    linha(g, 0, GroupBox1, Label2, "Label2", "Conta Contábil", DBEdit2, "DBEdit2", "CODIGO_EMPENHO", &b_empenho, "b_empenho", &DBTextEmpenho,
          "DBTextEmpenho", "DESCRICAO_EMPENHO");
    linha(g, 1, GroupBox1, Label4, "Label4", "Bem", DBEdit4, "DBEdit4", "CODIGO_BEM", &b_equipamento, "b_equipamento", &DBTextBem, "DBTextBem",
          "DESCRICAO_BEM");
    linha(g, 2, GroupBox1, Label1, "Label1", "Objeto Custo", DBEdit1, "DBEdit1", "CODIGO_OBJETO_CUSTO", &b_objeto_custo, "b_objeto_custo",
          &DBTextObjetoCusto, "DBTextObjetoCusto", "DESCRICAO_OBJETO_CUSTO");
    v->addWidget(GroupBox1);

    // Takes the captions that no member needs to keep. It is overwritten by each row below, and
    // each label is handed its group box as parent.
    Label* rotulo = nullptr;
    gpbFrotas = new GroupBox(Panel_Client, QStringLiteral("gpbFrotas"), QStringLiteral("Frotas"));
    auto* f = new QGridLayout(gpbFrotas);
    linha(f, 0, gpbFrotas, rotulo, "Label7", "Quantidade", edtQuantidadeComb, "edtQuantidadeComb", "QUANTIDADE_COMBUSTIVEL", nullptr, nullptr,
          nullptr, nullptr, nullptr);
    linha(f, 1, gpbFrotas, rotulo, "Label8", "KM Atual", edtKMAtual, "edtKMAtual", "KM_ATUAL", nullptr, nullptr, nullptr, nullptr, nullptr);
    v->addWidget(gpbFrotas);
    grpManutencaoIndustrial = new GroupBox(Panel_Client, QStringLiteral("grpManutencaoIndustrial"), textoDialogoLinha("Manutenção Industrial"));
    auto* m = new QGridLayout(grpManutencaoIndustrial);
    linha(m, 0, grpManutencaoIndustrial, rotulo, "Label9", "Quantidade", DBEditQTOS, "DBEditQTOS", "QUANTIDADE_OS_MANUTENCAO", nullptr, nullptr,
          nullptr, nullptr, nullptr);
    linha(m, 1, grpManutencaoIndustrial, rotulo, "Label10", "Ordem Serviço", DBEditNROS, "DBEditNROS", "NUM_OS_MANUTENCAO_INDUSTRIAL",
          &b_pesquisaOrdemServicoFrotas, "b_pesquisaOrdemServicoFrotas", &DBTextOSManutencao, "DBTextOSManutencao", "DESC_ORDEM_SERVICO");
    v->addWidget(grpManutencaoIndustrial);
    gpOrdemServicoFrotas = new GroupBox(Panel_Client, QStringLiteral("gpOrdemServicoFrotas"), textoDialogoLinha("Ordem de Serviço Frotas"));
    auto* o = new QGridLayout(gpOrdemServicoFrotas);
    // This group binds the same QUANTIDADE_OS_MANUTENCAO and DESC_ORDEM_SERVICO columns as the
    // industrial group above; only the order number has a column of its own. FormShow shows at
    // most one of the two groups.
    linha(o, 0, gpOrdemServicoFrotas, rotulo, "Label11", "Quantidade", DBEdit5, "DBEdit5", "QUANTIDADE_OS_MANUTENCAO", nullptr, nullptr, nullptr,
          nullptr, nullptr);
    linha(o, 1, gpOrdemServicoFrotas, rotulo, "Label12", "Ordem Serviço", DBEdit6, "DBEdit6", "NUM_OS_FROTAS", &b_OrdemServicoFrotas,
          "b_OrdemServicoFrotas", &DBTextOSFrotas, "DBTextOSFrotas", "DESC_ORDEM_SERVICO");
    v->addWidget(gpOrdemServicoFrotas);
    v->addStretch();
    FirstTabField = DBEdit3;

    for (DBEdit* e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5}) e->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEditNROS->OnExit = [this](QObject* s) { DBEditNROSExit(s); };
    DBEdit6->OnExit = [this](QObject* s) { DBEdit6Exit(s); };
    b_empenho->OnClick = [this](QObject* s) { b_empenhoClick(s); };
    b_objeto_custo->OnClick = [this](QObject* s) { b_objeto_custoClick(s); };
    b_equipamento->OnClick = [this](QObject* s) { b_equipamentoClick(s); };
    b_pesquisaOrdemServicoFrotas->OnClick = [this](QObject* s) { b_pesquisaOrdemServicoFrotasClick(s); };
    b_OrdemServicoFrotas->OnClick = [this](QObject* s) { b_OrdemServicoFrotasClick(s); };
    ligaF3(DBEdit2, b_empenho, false);
    ligaF3(DBEdit4, b_equipamento, false);
    // Only the cost object passes true. travaObjetoCusto can switch its button off while the edit
    // stays enabled as read-only, so F3 has to respect the lock there.
    ligaF3(DBEdit1, b_objeto_custo, true);
    ligaF3(DBEditNROS, b_pesquisaOrdemServicoFrotas, false);
    ligaF3(DBEdit6, b_OrdemServicoFrotas, false);
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = this;
}

// Makes F3 in the edit act as a click on its look-up button. With sohHabilitado set, a disabled
// button swallows nothing: the key is left as it came and no look-up opens.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::ligaF3(DBEdit* e, SpeedButton* b, bool sohHabilitado) {
    e->OnKeyDown = [b, sohHabilitado](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3 || (sohHabilitado && !b->isEnabled())) return;
        // key is a reference, so zeroing it tells the caller that F3 has been used up.
        key = 0;
        b->Click();
    };
}

// Relies on the line dataset being a child of the item screen. The result is null without a
// dataset or when the parent is of another class, so callers test it before use.
TF_Nota_Entrada_Detalhe_Item_Novo* TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Item() const {
    return MainTable ? qobject_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(MainTable->parent()) : nullptr;
}

// MainTable must be set, as it is not tested here. Callers check MainTable first, or Item(), which
// can only be non-null when MainTable is.
platform::db::Field& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::campo(const char* nome) const {
    return MainTable->FieldByName(QString::fromLatin1(nome));
}

QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::nota() const {
    return MainTable ? campo("SEQUENCIAL_NOTA_ENTRADA").Value() : QVariant();
}

// Runs its own query at each call instead of reading Q_INFORMAR_EQUIPAMENTO, because FormShow
// closes that one once the flags are read. Each use therefore costs a database read.
QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::empresa() const {
    return Sql(Q_INFORMAR_EQUIPAMENTO_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota()}}).Open().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

// Reads the item screen's check box at the moment of the call, and gives false when the screen or
// the box is missing. It decides which query the account look-up uses.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::direta() const {
    auto* item = Item();
    return item && item->cbAplicacaoDireta && item->cbAplicacaoDireta->isChecked();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores() {
    if (auto* item = Item()) item->ReabreTotalCusto();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::travaObjetoCusto(bool trava) {
    b_objeto_custo->setEnabled(!trava);
    // The read-only state is also read as a signal: DBEdit4Exit and DBEdit1Exit take it to mean
    // that the account has settled the cost object. It must change together with the button.
    DBEdit1->setReadOnly(trava);
}

// Without a dataset or an item screen only the base show runs. Otherwise the order matters: flags
// are read while their query is open, the general reset comes before the trip-expense lock so as
// not to undo it, and the account check comes last because it sets the cost-object lock again.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(QObject* sender) {
    auto* item = Item();
    if (!MainTable || !item) return TF_DetailGrid2::FormShow(sender);
    // 1-3.
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    FirstTabField = DBEdit3;
    if (auto* ds = findChild<DataSource*>(QStringLiteral("DS_Total_Custo"))) ds->SetDataSet(item->Q_Total_Custo);
    Atualiza_Valores();
    // 4-5.
    Q_INFORMAR_EQUIPAMENTO->Close();
    Q_INFORMAR_EQUIPAMENTO->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_INFORMAR_EQUIPAMENTO->Open();
    // When the note gives no row each flag is null, which toInt turns into 0 and toString into an
    // empty text, so the asset row and the service-order groups stay hidden.
    const auto flag = [this](const char* c) {
        return Q_INFORMAR_EQUIPAMENTO->IsEmpty() ? QVariant() : Q_INFORMAR_EQUIPAMENTO->FieldByName(QString::fromLatin1(c)).Value();
    };
    const bool bem = flag("INFORMAR_EQUIPAMENTO").toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, DBEdit4, b_equipamento, DBTextBem}) w->setVisible(bem);
    GroupBox1->setFixedHeight(bem ? 110 : 80);
    // Tab goes account, asset, cost object when the asset row is shown, and from account straight
    // to cost object when it is not. The asset comes before the cost object because leaving it can
    // fill that field.
    setTabOrder(DBEdit2, bem ? static_cast<QWidget*>(DBEdit4) : DBEdit1);
    if (bem) setTabOrder(DBEdit4, DBEdit1);
    // 6.
    if (MainTable->State() == DataSetState::Edit && plano_contas_unificado == 1) verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    // 7.
    const bool frotas = bem && item->MaterialFamiliaCombustivel();
    // The fuel group needs both conditions: a note that asks for the asset and an item whose
    // material belongs to the fuel family.
    gpbFrotas->setVisible(frotas);
    // The window height starts at 352 with the fuel group and 276 without it, and a visible
    // service-order group adds its size hint. With fuel and a hint of 90, the dialog would be 442
    // high.
    int altura = frotas ? 352 : 276;
    // 8.
    for (SpeedButton* b : {b_empenho, b_equipamento, b_objeto_custo}) b->setEnabled(true);
    // Step 12 walks this same list to lock the edits. The four service-order edits are not in it,
    // so neither the reset nor the trip-expense lock touches them.
    const QList<DBEdit*> edicoes = {DBEdit1, DBEdit2, DBEdit3, DBEdit4, edtQuantidadeComb, edtKMAtual};
    for (DBEdit* e : edicoes) {
        e->setEnabled(true);
        // This also lifts the read-only state that step 6 may have put on the cost object.
        // DBEdit2Exit, called at the end, applies the account's rule again when an account is
        // filled in.
        e->setReadOnly(false);
        QFont fonte = e->font();
        fonte.setBold(false);
        e->setFont(fonte);
        SetFontColor(e, Qt::black);
        SetColor(e, clWindow());
    }
    // 9-10.
    grpManutencaoIndustrial->setVisible(false);
    gpOrdemServicoFrotas->setVisible(false);
    if (flag("EXIGE_OS_MNT_APLICACAO_DIRETA").toInt() == 1) {
        const QString tipo = flag("TIPO_OS_APLICACAO_DIRETA").toString();
        if (tipo == QLatin1String("M")) {
            grpManutencaoIndustrial->setVisible(true);
            altura += grpManutencaoIndustrial->sizeHint().height();
            // Only a new line is prefilled; on an existing line the stored order and quantity are
            // kept.
            if (MainTable->State() == DataSetState::Insert) {
                auto& ordens = *item->Q_VerificaOrdemServicoIndustrial;
                ordens.Close();
                ordens.ParamByName(QStringLiteral("sequencial_nota_entrada")).setValue(nota());
                ordens.ParamByName(QStringLiteral("sequencial_ordem_servico")).setValue(0);
                ordens.Open();
                if (!ordens.IsEmpty()) {
                    // item->MainTable is the item's dataset, not the line dataset this dialog
                    // edits: the item's converted quantity is copied into the line.
                    campo("QUANTIDADE_OS_MANUTENCAO").SetValue(item->MainTable->FieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).Value());
                    campo("NUM_OS_MANUTENCAO_INDUSTRIAL").SetValue(ordens.FieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).Value());
                    // Called directly so that the prefilled order gets the same check and
                    // description as a typed one.
                    DBEditNROSExit(this);
                }
            }
        } else if (tipo == QLatin1String("F")) {
            gpOrdemServicoFrotas->setVisible(true);
            altura += gpOrdemServicoFrotas->sizeHint().height();
        }
    }
    resize(width(), altura);
    // 11.
    Q_INFORMAR_EQUIPAMENTO->Close();
    // 12. A line made from a trip expense keeps what the expense gave it.
    if (item->Q_Viagem_Despesa->Active() && !item->Q_Viagem_Despesa->IsEmpty()) {
        // The buttons are disabled along with the edits, and the exit handlers of the account,
        // asset and cost object return at once on a disabled edit, so the values from the expense
        // are not checked or replaced here.
        for (SpeedButton* b : {b_empenho, b_equipamento, b_objeto_custo}) b->setEnabled(false);
        for (DBEdit* e : edicoes) {
            e->setEnabled(false);
            QFont fonte = e->font();
            fonte.setBold(true);
            e->setFont(fonte);
            SetFontColor(e, QColor(0, 0, 128));
            SetColor(e, clMenu());
        }
    }
    TF_DetailGrid2::FormShow(sender);
    // 13. A refusal is shown and the dialog opens all the same, on the account.
    try {
        // Treats opening as leaving the account field, so an existing line gets its cost rule,
        // lock and description at once. Nothing happens when the account is empty or its edit is
        // disabled.
        DBEdit2Exit(this);
    } catch (const rtl::EAbort&) {
    }
}

// Two conditions must hold to stop a new line: nothing left and something already distributed. An
// item of 100.00 with 100.00 distributed is stopped; one with 0 left and 0 distributed is not, so
// a first line can still be opened. Closed or empty totals do not stop it either. The amounts are
// used as last read, not reopened here.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(QObject* sender) {
    auto* item = Item();
    if (item && item->Q_Total_Custo->Active() && !item->Q_Total_Custo->IsEmpty() &&
        item->Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsDecimal().isZero() &&
        item->Q_Total_Custo->FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).AsDecimal() > rtl::Decimal()) {
        MessageDlg(textoDialogoLinha("Não há mais Saldo a ser Distribuído!!!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    TF_DetailGrid2::B_NovoClick(sender);
}

// The sender is ignored: for all five edits wired to this handler, the test looks at the value
// edit. On a line locked by a trip expense that edit is disabled, so the totals are not read
// again.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit3Exit(QObject*) {
    if (DBEdit3->isEnabled() && DBEdit3->isVisibleTo(this)) Atualiza_Valores();
}

// Common end of every look-up. A null or empty choice leaves the line untouched; otherwise the
// code is stored and saida runs, so a picked code passes the same check as a typed one. saida must
// be the exit handler of the same column, because it reads the value back from the line rather
// than from an argument.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::aplicaEscolha(
    const QVariant& escolha, const char* coluna, DBEdit* edicao, void (TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::*saida)(QObject*)) {
    if (escolha.isNull() || escolha.toString().isEmpty() || !MainTable) return;
    // The dataset may be only browsing when a look-up is used, so it is put into edit mode before
    // the field is written.
    if (!MainTable->Editing()) MainTable->Edit();
    campo(coluna).SetValue(escolha);
    edicao->refresh();
    (this->*saida)(edicao);
}

// ---- Account or commitment.

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick(QObject*) {
    // If the focus cannot move to the account edit, the look-up does not open. Afterwards direct
    // application takes precedence over the chart setting: the search then goes by material and
    // note, whatever the chart.
    if (!MainTable || !SetActiveControl(DBEdit2)) return;
    QVariant escolha;
    if (direta())
        escolha = velmo::PesquisaPalavras2(PesquisaEmpenhoAplicacaoDireta_SQL,
                                           {{"codigo_material", campo("CODIGO_MATERIAL").Value()}, {"nota", nota()}}, 2, 1, 1);
    else if (plano_contas_unificado != 0)
        escolha = velmo::PesquisaPalavras2(PesquisaContaUnificada_SQL, {{"empresa", empresa()}, {"nota", nota()}}, 2, 1, 1);
    else
        escolha = velmo::PesquisaPalavras2(PesquisaEmpenhoDoUsuario_SQL, {{"empresa", empresa()}, {"usuario", velmo::RetornaUsuario()}}, 2, 1, 1);
    aplicaEscolha(escolha, "CODIGO_EMPENHO", DBEdit2, &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit(QObject*) {
    auto* item = Item();
    // isVisibleTo(this) asks whether the edit would show if the dialog did. isVisible() would also
    // be false while the dialog itself is hidden, and FormShow calls this handler too.
    if (!item || !DBEdit2->isEnabled() || !DBEdit2->isVisibleTo(this) || campo("CODIGO_EMPENHO").AsString().trimmed().isEmpty()) return;
    // 1.
    if (plano_contas_unificado == 1) verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    // 2-4.
    QVariant descricao;
    // An empty text means the account is accepted, and descricao then carries its description. On
    // a refusal Recusa leaves the handler, so DESCRICAO_EMPENHO keeps its earlier content, while
    // the cost rule above has already been applied.
    const QString recusa = item->RecusaEmpenho(campo("CODIGO_EMPENHO").Value(), &descricao);
    if (!recusa.isEmpty()) Recusa(recusa, MsgDlgType::mtWarning, DBEdit2);
    if (!MainTable->Editing()) MainTable->Edit();
    campo("DESCRICAO_EMPENHO").SetValue(descricao);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(const QVariant& codigo_empenho) {
    if (!MainTable) return;
    // The call works through Q_ContaContabil, and contaDosObjetos reads the account's row from
    // that same query straight afterwards. Only the result Escolha leaves the cost object open;
    // the other outcomes lock it.
    const auto tipo = velmo::AplicaObjetoCustoDaConta(*Q_ContaContabil, *MainTable, codigo_empenho, empresa(), "NOME_OBJETO_CUSTO");
    travaObjetoCusto(tipo != velmo::ObjetoCustoDaConta::Escolha);
}

// ---- Cost object.

QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::contaDosObjetos() {
    if (plano_contas_unificado != 1) return {};
    // Needed before the query is read below, since this call is what loads the account into
    // Q_ContaContabil. It also changes the line and the lock, so asking for the account is not a
    // plain read.
    verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    auto& cc = *Q_ContaContabil;
    // Only an account with more than one cost object is returned: a POSSUI_OBJETO_CUSTO of 2 gives
    // its code, while 0, 1 or an account not found gives null.
    if (cc.IsEmpty() || cc.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() <= 1) return {};
    return cc.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick(QObject*) {
    if (!MainTable) return;
    // Under the unified chart this reapplies the account's cost rule, so the cost object may be
    // filled or locked before the focus reaches its edit.
    const QVariant conta = contaDosObjetos();
    if (!SetActiveControl(DBEdit1)) return;
    const QVariant escolha =
        plano_contas_unificado == 1
            ? velmo::PesquisaPalavras2(PesquisaObjetoUnificado_SQL, {{"usuario", velmo::RetornaUsuario()}, {"conta", conta}}, 2, 1, 1)
            : velmo::PesquisaPalavras2(PesquisaObjetoDoEmpenho_SQL,
                                       {{"usuario", velmo::RetornaUsuario()}, {"empenho", campo("CODIGO_EMPENHO").Value()}, {"empresa", empresa()}},
                                       2, 1, 1);
    aplicaEscolha(escolha, "CODIGO_OBJETO_CUSTO", DBEdit1, &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit(QObject*) {
    auto* item = Item();
    if (!item || !DBEdit1->isEnabled() || !DBEdit1->isVisibleTo(this) || campo("CODIGO_OBJETO_CUSTO").AsString().trimmed().isEmpty()) return;
    // Run before the code is read for the check, because the account's rule may replace or clear
    // the cost object on the line.
    const QVariant conta = contaDosObjetos();
    const QVariant descricao = item->ObjetoCustoPermitido(campo("CODIGO_OBJETO_CUSTO").Value(), campo("CODIGO_EMPENHO").Value(), conta);
    // A null description is the sign of refusal. The focus returns to the cost object, or goes to
    // the asset when the cost object is read-only and could not be corrected there.
    if (descricao.isNull())
        Recusa(textoDialogoLinha("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"), MsgDlgType::mtWarning,
               DBEdit1->isReadOnly() ? DBEdit4 : DBEdit1);
    if (!MainTable->Editing()) MainTable->Edit();
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(descricao);
}

// ---- Asset.

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick(QObject*) {
    if (!MainTable || !SetActiveControl(DBEdit4)) return;
    const QVariant escolha = velmo::PesquisaPalavras2(PesquisaBemLinha_SQL, {}, 2, 1, 1);
    aplicaEscolha(escolha, "CODIGO_BEM", DBEdit4, &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit(QObject*) {
    if (!MainTable || !DBEdit4->isEnabled() || !DBEdit4->isVisibleTo(this) || campo("CODIGO_BEM").IsNull()) return;
    // 1-2.
    QVariant idBem = 0;
    const QString codigo = campo("CODIGO_BEM").AsString().trimmed();
    // Code 0 skips the look-up: idBem stays 0 and DESCRICAO_BEM is not written. The cost-object
    // query below still runs, with ID 0.
    if (codigo != QLatin1String("0")) {
        Sql leitura(BemDaLinha_SQL, {{"codigo_bem", codigo}, {"empresa", empresa()}});
        auto& b = leitura.Open();
        // Recusa must leave the handler here, since the next statement reads a row that would not
        // exist.
        if (b.IsEmpty()) Recusa(textoDialogoLinha("ATENÇÃO: O Bem não foi localizado !"), MsgDlgType::mtError, DBEdit4);
        if (b.FieldByName(QStringLiteral("ATIVO_INATIVO")).AsString() != QLatin1String("A"))
            Recusa(textoDialogoLinha("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"), MsgDlgType::mtError, DBEdit4);
        idBem = b.FieldByName(QStringLiteral("ID_BEM")).Value();
        if (!MainTable->Editing()) MainTable->Edit();
        campo("DESCRICAO_BEM").SetValue(b.FieldByName(QStringLiteral("DESCRICAO")).Value());
    }
    // 3. The asset's cost object, unless the account has fixed it.
    Q_ObjCusto->Close();
    Q_ObjCusto->ParamByName(QStringLiteral("ID_BEM")).setValue(idBem);
    Q_ObjCusto->Open();
    if (!DBEdit1->isReadOnly()) {
        if (!MainTable->Editing()) MainTable->Edit();
        // An asset without a cost object clears the one on the line instead of keeping the choice
        // made for an earlier asset.
        campo("CODIGO_OBJETO_CUSTO").SetValue(Q_ObjCusto->IsEmpty() ? QVariant() : Q_ObjCusto->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        DBEdit1->refresh();
        // The asset's cost object goes through the same permission check as a typed one, so
        // leaving the asset field can end in a cost-object refusal. A cleared code returns at
        // once.
        DBEdit1Exit(DBEdit4);
    }
}

// ---- Service orders.

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick(QObject*) {
    if (!MainTable) return;
    const QVariant escolha = velmo::PesquisaPalavras2(PesquisaOrdemManutencao_SQL, {}, 1, 1, 1);
    SetActiveControl(DBEditNROS);
    aplicaEscolha(escolha, "NUM_OS_MANUTENCAO_INDUSTRIAL", DBEditNROS,
                  &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit(QObject*) {
    // Unlike the other code fields, this one does not open edit mode itself, so passing through it
    // on a line that is only being browsed changes nothing. After a look-up, aplicaEscolha has
    // already opened it.
    if (!MainTable || !MainTable->Editing()) return;
    // A number without an order is cleared without a word.
    const QVariant descricao = Sql(OrdemManutencao_SQL, {{"os", campo("NUM_OS_MANUTENCAO_INDUSTRIAL").Value()}}).Value();
    if (descricao.isNull() && !campo("NUM_OS_MANUTENCAO_INDUSTRIAL").IsNull()) campo("NUM_OS_MANUTENCAO_INDUSTRIAL").Clear();
    // Written in both cases: an order that was found gives its description, and an unknown or
    // empty number blanks the old one.
    campo("DESC_ORDEM_SERVICO").SetValue(descricao);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick(QObject*) {
    if (!MainTable) return;
    // Fleet orders are searched by asset, so a blank asset is refused before the search opens.
    if (campo("CODIGO_BEM").AsString().trimmed().isEmpty()) Recusa(textoDialogoLinha("É Necessário Infromar o Bem!"), MsgDlgType::mtWarning);
    const QVariant escolha =
        velmo::PesquisaPalavras2(PesquisaOrdemFrotas_SQL, {{"codigo_bem", campo("CODIGO_BEM").AsString().trimmed()}}, 1, 1, 1);
    SetActiveControl(DBEdit6);
    aplicaEscolha(escolha, "NUM_OS_FROTAS", DBEdit6, &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit(QObject*) {
    // A number of 0 counts as no order and ends the check before the asset is required.
    if (!MainTable || campo("NUM_OS_FROTAS").AsInteger() == 0) return;
    if (campo("CODIGO_BEM").AsString().trimmed().isEmpty()) Recusa(textoDialogoLinha("É Necessário Infromar o Bem!"), MsgDlgType::mtWarning);
    // The order has to match both the number and the asset; an existing order of another asset
    // comes back null and is refused like an unknown one.
    const QVariant abertura =
        Sql(OrdemFrotas_SQL, {{"os", campo("NUM_OS_FROTAS").Value()}, {"codigo_bem", campo("CODIGO_BEM").AsString().trimmed()}}).Value();
    // Opened before the result is tested because both outcomes write to the line.
    if (!MainTable->Editing()) MainTable->Edit();
    if (abertura.isNull()) {
        // Cleared before the refusal, because Recusa does not return and the unknown number would
        // otherwise stay on the line.
        campo("NUM_OS_FROTAS").Clear();
        Recusa(textoDialogoLinha("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."), MsgDlgType::mtWarning, DBEdit6);
    }
    // The description of a fleet order is the date the query returned, day first: day 5 of month 3
    // is stored as 05/03 and the four-digit year.
    campo("DESC_ORDEM_SERVICO").SetValue(abertura.toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
}

// Ties the class name to a factory, so the dialog can be created from that text alone. It has to
// run before the screen is first requested by name, and the text must stay equal to the one
// callers use.
void RegistraObjetoCustoItemNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [](Form* dono) -> Form* {
                                  return Form::Create<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>(dono);
                              }});
}

}  // namespace purchase::item
