/*
 * Edits one row of a purchase note's equipment history, shown through the note screen's
 * DS_HistoricoEquip data source. The asset code is typed, or picked with the button or F3, and
 * both ways end in DBEdit4Exit. That method checks the code against the note with a query, then
 * writes the code, the key and the description into the row. The note's key is read from the
 * global note screen at the moment of the query, so that screen must be up for the check to find
 * an asset.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include <QGridLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/VinculosNotaEntrada_SQL.h"

namespace purchase {

using namespace platform::ui;

namespace {
// Turns the global holder into a plain pointer, null while no note screen is assigned, so callers
// test one value.
TF_Nota_Entrada_Detalhe_Novo* telaDoHistorico() {
    return F_Nota_Entrada_Detalhe_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Novo : nullptr;
}
// A null value goes into the queries as the note's key when there is no note screen.
QVariant notaDoHistorico() {
    auto* nota = telaDoHistorico();
    return nota ? nota->Campo("SEQUENCIAL_NOTA_ENTRADA").Value() : QVariant();
}
}  // namespace

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(Form* owner)
    : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"));
    setWindowTitle(QString::fromUtf8("Detalhes Histórico do Equipamento"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(560, 300);
    auto* nota = telaDoHistorico();
    // Without a note screen the controls still get a data source, one with no dataset, so the
    // bindings below have an object to attach to.
    ListSource = nota ? nota->DS_HistoricoEquip : new DataSource(this, QStringLiteral("DS_HistoricoEquip"), nullptr);
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(6, 6, 6, 6);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Bem")), 0, 0);
    DBEdit4 = new DBEdit(Panel_Client, QStringLiteral("DBEdit4"), ListSource, QStringLiteral("CODIGO_BEM"));
    DBEdit4->setFixedWidth(100);
    g->addWidget(DBEdit4, 0, 1);
    b_equipamento = new SpeedButton(Panel_Client, QStringLiteral("b_equipamento"), QStringLiteral("..."));
    b_equipamento->setFixedWidth(24);
    g->addWidget(b_equipamento, 0, 2);
    DBText5 = new DBText(Panel_Client, QStringLiteral("DBText5"), ListSource, QStringLiteral("DESCRICAO"));
    g->addWidget(DBText5, 0, 3);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label2"), QString::fromUtf8("Observações")), 1, 0, Qt::AlignTop);
    DBMemo1 = new DBMemo(Panel_Client, QStringLiteral("DBMemo1"), ListSource, QStringLiteral("OBSERVACOES"));
    DBMemo1->SetMaxLength(512);
    // A Tab typed into the history is text, not a move to the next control.
    DBMemo1->setTabChangesFocus(false);
    g->addWidget(DBMemo1, 1, 1, 1, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(1, 1);
    FirstTabField = DBEdit4;
    b_equipamento->OnClick = [this](QObject* s) { b_equipamentoClick(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit4->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) { DBEdit4KeyDown(s, key); };
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    FirstTabField = DBEdit4;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick(QObject*) {
    SetActiveControl(DBEdit4);
    const QVariant escolha = velmo::PesquisaPalavras1(PesquisaBemNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", notaDoHistorico()}}, 1);
    // Closing the search without a choice leaves the row as it was.
    if (escolha.isNull() || escolha.toString().isEmpty() || !MainTable) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).SetValue(escolha);
    // Setting the field in code does not leave the edit, so its exit is run by hand: the picked
    // code gets the same check as a typed one, and ID_BEM and DESCRICAO follow it.
    DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    // The text still in the edit must reach CODIGO_BEM first, because the query below reads the
    // field and not the edit.
    DBEdit4->CommitPendingEdit();
    platform::db::Sql consulta(BemDaNota_SQL, {{"CODIGO_BEM", MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).AsString()},
                                               {"SEQUENCIAL_NOTA_ENTRADA", notaDoHistorico()}});
    auto& b = consulta.Open();
    // The writes below need a row of the result, so an unknown code is refused here with the focus
    // back on the code edit.
    if (b.IsEmpty())
        Recusa(QString::fromUtf8("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"), MsgDlgType::mtInformation, DBEdit4);
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BEM")).SetValue(b.FieldByName(QStringLiteral("CODIGO_BEM")).Value());
    MainTable->FieldByName(QStringLiteral("ID_BEM")).SetValue(b.FieldByName(QStringLiteral("ID_BEM")).Value());
    MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetValue(b.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4KeyDown(QObject*, int& key) {
    if (key != Qt::Key_F3) return;
    // The key is zeroed through the reference before the click opens the modal search, so F3 is
    // used up here.
    key = 0;
    b_equipamento->Click();
}

void RegistraHistoricoEquipamentoNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(dono); }});
}

}  // namespace purchase
