/*
 * Edits the pieces that make up a bank's bar-code type and copies a whole type to another bank.
 * The type form creates the piece form once and hands it its own piece query, so both work on one
 * dataset: a row inserted or posted from the piece form runs through the handlers the type form
 * attached. Those handlers fill the keys and the order of a new piece and refuse a column name the
 * database does not know. The type row has to be saved before a piece is added, since the piece
 * carries its key. The copy dialog shares only the helpers and the global search form with the
 * other two, and does its work as one statement in a transaction.
 */
#include "frame/U_TipoCodBar.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_TipoCodBar_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace velmo {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Sql;

namespace tipo_codbar {

// Reads the bytes as UTF-8, so accented captions passed as plain literals, such as "Descrição",
// keep their accents as long as the compiler also stores literals as UTF-8.
QString S(const char* t) { return QString::fromUtf8(t); }

// Callers pass the same `y` as for the field beside it; the 3 pixels added here centre the 18-high
// label on the 22-high field. With y = 34 the label spans 37 to 55 and the field 34 to 56.
Label* rotulo(QWidget* p, const char* nome, const char* texto, int x, int y, int largura) {
    auto* l = new Label(p, S(nome), S(texto));
    l->setGeometry(x, y + 3, largura, 18);
    return l;
}

DBEdit* campo(QWidget* p, const char* nome, DataSource* ds, const char* field, int x, int y, int largura) {
    auto* e = new DBEdit(p, S(nome), ds, S(field));
    e->setGeometry(x, y, largura, 22);
    return e;
}

// The fixed width of 90 sets the spacing the callers use: x = 4, 98 and 192 leave 4 pixels between
// buttons.
SpeedButton* botao(QWidget* barra, const char* nome, const char* texto, int x) {
    auto* b = new SpeedButton(barra, S(nome), S(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(x, 4, 90, 26);
    return b;
}

// The query is owned by `dono`, but it keeps only the address of `upd`. Pass an object that lives
// as long as the query is used, such as a member of the form, never a local.
platform::db::Query* consulta(QObject* dono, const char* nome, const char* sql, platform::db::UpdateSql& upd, const char* ins,
                              const char* mod, const char* del) {
    auto* q = new platform::db::Query(dono);
    q->setObjectName(S(nome));
    q->SetSql(S(sql));
    q->CachedUpdates = true;
    upd.InsertSQL = S(ins);
    upd.ModifySQL = S(mod);
    upd.DeleteSQL = S(del);
    q->UpdateObject = &upd;
    return q;
}

}  // namespace tipo_codbar

using tipo_codbar::S;

// An empty name is answered without a trip to the database. For the rest, the statement gives a
// value only when the name is found, so null means unknown.
bool NomeCampoValido(const QString& nome) {
    if (nome.isEmpty()) return false;
    return !Sql(S(NomeCampoValido_SQL)).Bind("NOME_CAMPO", nome).Value().isNull();
}

namespace tipo_codbar {

// The column check with what the clerk is told: "Nome de Campo Inválido!" for a name that is no
// column, the database's own message when the check itself failed.
bool confereNomeCampo(const QString& nome) {
    // Assumes the name is unknown; only a database error replaces this text. Both outcomes end in
    // the same message box and the same false, so callers cannot tell a wrong name from a failed
    // check.
    QString mensagem = QStringLiteral("Nome de Campo Inválido!");
    try {
        if (NomeCampoValido(nome)) return true;
    } catch (const platform::db::DbError& e) {
        mensagem = e.message();
        // The translation reads the database too; a session still lost keeps the message as raised.
        try {
            mensagem = TraduzMensagem(mensagem);
        } catch (const platform::db::DbError&) {
        }
    }
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    return false;
}

}  // namespace tipo_codbar

// ---- the type screen ------------------------------------------------------------------------

TF_TipoCodBar::TF_TipoCodBar(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_TipoCodBar"));
    setWindowTitle(QStringLiteral("Tipo de CodBar"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Made without a dataset, unlike DS_Config_Boleto below: the type list belongs to the caller
    // and arrives when a record is opened.
    DS_TipoCodBar = new DataSource(this, QStringLiteral("DS_TipoCodBar"));
    ListSource = DS_TipoCodBar;

    auto* cabecalho = new Panel(Panel_Client, QStringLiteral("Panel_Cabecalho"));
    cabecalho->resize(640, 64);
    Panel::SetAlign(cabecalho, Align::Top);
    tipo_codbar::rotulo(cabecalho, "Label1", "Código", 12, 6, 80);
    DBEdit1 = tipo_codbar::campo(cabecalho, "DBEdit1", DS_TipoCodBar, "ID_TIPO_CODBAR", 100, 6, 90);
    DBEdit1->SetReadOnly(true);
    DBEdit1->setEnabled(false);
    SetColor(DBEdit1, clMenu());
    tipo_codbar::rotulo(cabecalho, "Label2", "Descrição", 12, 34, 80);
    DBEdit2 = tipo_codbar::campo(cabecalho, "DBEdit2", DS_TipoCodBar, "DESCRICAO", 100, 34, 380);
    DBEdit2->SetMaxLength(100);
    DBCheckBox1 = new DBCheckBox(cabecalho, QStringLiteral("DBCheckBox1"), QStringLiteral("Padrão"), DS_TipoCodBar,
                                 QStringLiteral("CODIGO_BARRA_PADRAO"));
    DBCheckBox1->setGeometry(500, 34, 100, 22);

    auto* barra = new Panel(Panel_Client, QStringLiteral("Panel_Botoes"));
    barra->resize(640, 34);
    Panel::SetAlign(barra, Align::Top);
    bt_Adiciona = tipo_codbar::botao(barra, "bt_Adiciona", "Adiciona", 4);
    bt_Modifica = tipo_codbar::botao(barra, "bt_Modifica", "Modifica", 98);
    bt_Exclui = tipo_codbar::botao(barra, "bt_Exclui", "Exclui", 192);

    // The update statements live in a member of this form, as the query refers to them by address.
    Q_Config_Boleto = tipo_codbar::consulta(this, "Q_Config_Boleto", Q_Config_Boleto_SQL, UPD_Config_Boleto,
                                            UPD_Config_Boleto_Insert_SQL, UPD_Config_Boleto_Modify_SQL,
                                            UPD_Config_Boleto_Delete_SQL);
    DS_Config_Boleto = new DataSource(this, QStringLiteral("DS_Config_Boleto"), Q_Config_Boleto);
    cxGrid1 = new DBGrid(Panel_Client, QStringLiteral("cxGrid1"), DS_Config_Boleto);
    cxGrid1->ReadOnly = true;
    Panel::SetAlign(cxGrid1, Align::Client);
    AddColumns(cxGrid1, {
        {.Caption = "Ordem", .FieldName = "ORDEM", .Width = 60},
        {.Caption = "Campo", .FieldName = "NOME_CAMPO", .Width = 200},
        {.Caption = "Descrição Campo", .FieldName = "DESCRICAO", .Width = 200},
        {.Caption = "Posição", .FieldName = "POSICAO", .Width = 70},
        {.Caption = "Tamanho", .FieldName = "TAMANHO", .Width = 70},
        {.Caption = "Tipo", .FieldName = "DESCRICAO_TIPO", .Width = 100, .Visible = false},
    });
    // Groups by the column hidden above, so the kind shows as the group heading and not again in
    // each row.
    cxGrid1->GroupBy({QStringLiteral("DESCRICAO_TIPO")});

    FirstTabField = DBEdit2;
    resize(680, 420);

    // All three buttons share one handler, which compares the sender with these pointers; a
    // further button needs its own branch there.
    for (SpeedButton* b : {bt_Adiciona, bt_Modifica, bt_Exclui}) b->OnClick = [this](QObject* s) { ChamaCadastroConfigBoleto(s); };
    Q_Config_Boleto->AfterInsert = [this](platform::db::DataSet& ds) { Q_Config_BoletoAfterInsert(ds); };
    Q_Config_Boleto->BeforePost = [this](platform::db::DataSet& ds) { Q_Config_BoletoBeforePost(ds); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
}

// The piece form is made here once and reused for every add, change and delete.
// ChamaCadastroConfigBoleto uses it without a null check, so this must have run before a piece
// button is clicked.
void TF_TipoCodBar::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    F_Config_Boleto = Form::Create<TF_Config_Boleto>(this);
}

// Clearing the pointer makes a second call harmless.
void TF_TipoCodBar::FormDestroy(QObject*) {
    if (F_Config_Boleto) F_Config_Boleto->Free();
    F_Config_Boleto = nullptr;
}

// Closes the query before changing its parameter and opens it again, so the rows are read afresh
// for the type now current. Without a type table the key is bound as null.
void TF_TipoCodBar::reabrePecas() {
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName(QStringLiteral("ID_TIPO_CODBAR"))
        .setValue(MainTable ? MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value() : QVariant());
    Q_Config_Boleto->Open();
}

// The base class goes first, because the pieces are looked up by the key of the type row the form
// is showing.
void TF_TipoCodBar::FormShow(QObject* sender) {
    TF_DetailGrid2::FormShow(sender);
    reabrePecas();
    if (!Q_Config_Boleto->IsEmpty()) cxGrid1->ExpandAll(true);
}

// Deleting takes the short path: the current piece goes, if there is one, and the list is neither
// saved nor reloaded here. Adding and changing save the type, put it back in edit, open the piece
// form, then reload the list and return to the piece that was current. "Modifica" on an empty list
// opens nothing.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(QObject* sender) {
    if (sender == bt_Exclui) {
        if (Q_Config_Boleto->Active() && !Q_Config_Boleto->IsEmpty()) F_Config_Boleto->ExcluiRegistro(Q_Config_Boleto);
        // Puts the type row back in edit when it is only being browsed, so the clerk can go on
        // changing it after the deletion.
        if (MainTable && MainTable->State() == DataSetState::Browse) Altera();
        return;
    }
    // Saves the type first: a type just typed in must be stored before a piece refers to its key.
    // Saving may leave the row in browse state, so the next line returns it to edit.
    if (MainTable && MainTable->Editing()) Grava();
    if (MainTable && MainTable->State() == DataSetState::Browse) Altera();
    // Remembered before the piece form moves the cursor and the reload loses the position. If
    // piece 57 is current and 58 is added, the list stands on 57 again afterwards. On an empty
    // list there is no key, and nothing is located.
    const QVariant atual = Q_Config_Boleto->IsEmpty() ? QVariant()
                                                      : Q_Config_Boleto->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).Value();
    if (sender == bt_Adiciona) F_Config_Boleto->NovoRegistro(Q_Config_Boleto);
    else if (!Q_Config_Boleto->IsEmpty()) F_Config_Boleto->AlteraRegistro(Q_Config_Boleto);
    // Must follow the piece form: it reads back what was stored, including columns the query
    // supplies itself, such as the kind's description.
    reabrePecas();
    if (!Q_Config_Boleto->IsEmpty()) cxGrid1->ExpandAll(true);
    if (!atual.isNull()) Q_Config_Boleto->Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), atual);
}

// Runs for every piece inserted in the list, whichever form starts the insert. It gives the new
// row its own key, the key of the current type, a kind and the next order.
void TF_TipoCodBar::Q_Config_BoletoAfterInsert(platform::db::DataSet& ds) {
    const QVariant tipoCodBar = MainTable ? MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value() : QVariant();
    ds.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).SetAsInteger(RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_CONFIG_BOLETO")));
    ds.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(tipoCodBar);
    platform::db::Field& tipo = ds.FieldByName(QStringLiteral("TIPO"));
    // Writes the kind back as a whole number so that the row holds an explicit value; the same
    // number goes into the order query below, which must therefore come after it.
    tipo.SetAsInteger(tipo.AsInteger());
    // The order is counted within one type and one kind, and is worked out once, at insert, with
    // the kind the row has at that moment.
    ds.FieldByName(QStringLiteral("ORDEM"))
        .SetValue(Sql(S(ProximaOrdemConfigBoleto_SQL)).Bind("ID_TIPO_CODBAR", tipoCodBar).Bind("TIPO", tipo.AsInteger()).Value());
}

// The last check before a piece is stored, and the one that counts: leaving the field only warns.
// An empty name is refused here too, since NomeCampoValido answers false for it.
void TF_TipoCodBar::Q_Config_BoletoBeforePost(platform::db::DataSet& ds) {
    if (tipo_codbar::confereNomeCampo(ds.FieldByName(QStringLiteral("NOME_CAMPO")).AsString())) return;
    // Ends the post by raising the silent abort exception. The clerk has already seen the message,
    // so a second one is not wanted.
    rtl::Abort();
}

// ---- the piece screen -----------------------------------------------------------------------

TF_Config_Boleto::TF_Config_Boleto(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Config_Boleto"));
    setWindowTitle(QStringLiteral("Detalhes Pagamento Eletrônico"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    // Has no dataset of its own; the type form's piece query is supplied when it calls
    // NovoRegistro or AlteraRegistro.
    DS_Config_Boleto = new DataSource(this, QStringLiteral("DS_Config_Boleto"));
    ListSource = DS_Config_Boleto;
    QWidget* p = Panel_Client;
    using tipo_codbar::campo;
    using tipo_codbar::rotulo;
    rotulo(p, "Label1", "Ordem", 12, 12, 90);
    DBEdit1 = campo(p, "DBEdit1", DS_Config_Boleto, "ORDEM", 110, 12, 70);
    rotulo(p, "Label2", "Campo", 12, 40, 90);
    DBEdit2 = campo(p, "DBEdit2", DS_Config_Boleto, "NOME_CAMPO", 110, 40, 260);
    DBEdit2->SetMaxLength(128);
    B_Campo = new SpeedButton(p, QStringLiteral("B_Campo"), QStringLiteral("..."));
    B_Campo->setToolTip(QStringLiteral("Pesquisa Proprietário"));
    B_Campo->setGeometry(374, 40, 26, 22);
    rotulo(p, "Label3", "Descrição", 12, 68, 90);
    DBEdit3 = campo(p, "DBEdit3", DS_Config_Boleto, "DESCRICAO", 110, 68, 290);
    DBEdit3->SetMaxLength(100);
    rotulo(p, "Label4", "Posição", 12, 96, 90);
    DBEdit4 = new DBNumberEdit(p, QStringLiteral("DBEdit4"), DS_Config_Boleto, QStringLiteral("POSICAO"));
    DBEdit4->setGeometry(110, 96, 70, 22);
    rotulo(p, "Label5", "Tamanho", 200, 96, 70);
    DBEdit5 = new DBNumberEdit(p, QStringLiteral("DBEdit5"), DS_Config_Boleto, QStringLiteral("TAMANHO"));
    DBEdit5->setGeometry(274, 96, 70, 22);
    DBRadioGroup1 = new DBRadioGroup(p, QStringLiteral("DBRadioGroup1"), QStringLiteral(" Tipo "), DS_Config_Boleto,
                                     QStringLiteral("TIPO"));
    DBRadioGroup1->SetItems({QStringLiteral("Código Barra"), QStringLiteral("Linha Digitável")});
    // Matched with the captions by position: "Código Barra" stores 0 and "Linha Digitável" stores
    // 1. Change both lists together, as stored pieces hold these values.
    DBRadioGroup1->Values = {QStringLiteral("0"), QStringLiteral("1")};
    DBRadioGroup1->setGeometry(12, 126, 388, 84);
    // Typing starts at the column name, because the order has already been filled in when a piece
    // is inserted.
    FirstTabField = DBEdit2;
    resize(430, 280);

    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit2KeyDown(s, k, m); };
    B_Campo->OnClick = [this](QObject* s) { B_CampoClick(s); };
}

void TF_Config_Boleto::FormShow(QObject* sender) { TF_DetailGrid2::FormShow(sender); }

// An empty name passes without a message, so the clerk can tab through the field; posting still
// refuses it. An unknown name is reported, but focus is not held.
void TF_Config_Boleto::DBEdit2Exit(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    const QString nome = MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
    if (nome.isEmpty()) return;
    if (!tipo_codbar::confereNomeCampo(nome)) return;
    platform::db::Field& descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO"));
    // Offers the column name as description only for a new piece whose description is blank. With
    // VALOR typed, the description becomes VALOR; on an existing piece a blank description stays
    // blank.
    if (MainTable->State() == DataSetState::Insert && descricao.AsString().isEmpty()) descricao.SetAsString(nome);
}

void TF_Config_Boleto::B_CampoClick(QObject*) {
    // Puts the focus on the column field, so that leaving it after the choice runs the same check
    // as a typed name.
    SetActiveControl(DBEdit2);
    auto* pesquisa = F_PesquisaGlobal.get();
    if (!pesquisa || !MainTable) return;
    // The search form is shared by the whole program and keeps its last settings. Statement,
    // result field and word search are all set before each Open; the bank search below uses other
    // values for them.
    pesquisa->Query->SetSql(S(PesquisaNomeCampo_SQL));
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = false;
    const QVariant nome = pesquisa->Open();
    // Null means nothing was chosen, and the row is left as it was, without being put in edit.
    if (nome.isNull()) return;
    // A field can be written only while the dataset is in edit or insert state.
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).SetValue(nome);
}

// F3 does the same as the "..." button.
void TF_Config_Boleto::DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) B_CampoClick(sender);
}

// ---- the copy dialog ------------------------------------------------------------------------

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Copia_Config_Boleto"));
    setWindowTitle(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    QWidget* p = Panel_Client;
    Label1 = tipo_codbar::rotulo(p, "Label1", "Banco Origem", 12, 12, 100);
    edtBancoOrigem = new Edit(p, QStringLiteral("edtBancoOrigem"));
    edtBancoOrigem->setGeometry(120, 12, 360, 22);
    edtBancoOrigem->SetReadOnly(true);
    edtBancoOrigem->setEnabled(false);
    Label2 = tipo_codbar::rotulo(p, "Label2", "Tipo CodBar", 12, 40, 100);
    edtTipoCodBar = new Edit(p, QStringLiteral("edtTipoCodBar"));
    edtTipoCodBar->setGeometry(120, 40, 360, 22);
    edtTipoCodBar->SetReadOnly(true);
    edtTipoCodBar->setEnabled(false);
    Label3 = tipo_codbar::rotulo(p, "Label3", "Banco Destino", 12, 68, 100);
    edtBanco = new TNumEdit(p, QStringLiteral("edtBanco"));
    edtBanco->SetDecimals(0);
    // A bank code is an identifier, not an amount, so it has no decimals and no thousands
    // separator: 1234 stays 1234.
    edtBanco->SetShowSeparator(false);
    edtBanco->SetAlignment(Qt::AlignLeft);
    edtBanco->setGeometry(120, 68, 70, 22);
    b_banco = new SpeedButton(p, QStringLiteral("b_banco"), QStringLiteral("..."));
    b_banco->setGeometry(194, 68, 26, 22);
    lblNomeBanco = new Label(p, QStringLiteral("lblNomeBanco"));
    lblNomeBanco->setGeometry(226, 71, 254, 18);
    resize(500, 140);

    b_banco->OnClick = [this](QObject* s) { b_bancoClick(s); };
    edtBanco->OnExit = [this](QObject* s) { edtBancoExit(s); };
    edtBanco->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { edtBancoKeyDown(s, k, m); };
}

void TF_Copia_Config_Boleto::b_bancoClick(QObject* sender) {
    auto* pesquisa = F_PesquisaGlobal.get();
    if (!pesquisa) return;
    pesquisa->Query->SetSql(S(PesquisaBancoDestino_SQL));
    // The result field must be the one that holds the bank's code, since the value returned goes
    // into the numeric editor.
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = true;
    const QVariant banco = pesquisa->Open();
    if (banco.isNull()) return;
    edtBanco->SetValue(banco.toDouble());
    // Called directly so the bank's name appears at once, without waiting for the clerk to leave
    // the field.
    edtBancoExit(sender);
}

// Only shows the name beside the code. An unknown code leaves the label blank without a message;
// B_OKClick is where it is refused.
void TF_Copia_Config_Boleto::edtBancoExit(QObject*) {
    // The editor holds a double; rounding gives the whole code for the lookup. Zero stands for no
    // bank and clears the name.
    const long long banco = std::llround(edtBanco->Value());
    if (banco == 0) {
        lblNomeBanco->setText(QString());
        return;
    }
    lblNomeBanco->setText(RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                            QString(), banco)
                              .toString());
}

void TF_Copia_Config_Boleto::edtBancoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) b_bancoClick(sender);
}

// Checks the target bank, copies, commits and only then closes. Each failure shows its message and
// aborts, so the dialog stays open with the code the clerk typed.
void TF_Copia_Config_Boleto::B_OKClick(QObject*) {
    // OK can be reached while the number is still being typed; without this the value read next
    // could be the previous one.
    edtBanco->CommitPendingEdit();
    const long long destino = std::llround(edtBanco->Value());
    // Looks up the code by itself purely to test that the bank exists; null means it does not.
    const QVariant existe = RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"),
                                              QStringLiteral("CODIGO_BANCO"), QString(), destino);
    if (existe.isNull()) {
        MessageBox(QStringLiteral("Banco Destino informado (%1) não encontrado !\rInforme um Banco válido!").arg(destino),
                   QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        SetActiveControl(edtBanco);
        rtl::Abort();
    }
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    // Joins a transaction that is already open, otherwise starts one. Either way, the commit or
    // rollback below ends it.
    if (!db.inTransaction()) db.startTransaction();
    try {
        Sql(S(CopiaTipoCodBar_SQL))
            .Bind("id_tipo_codbar_origem", std::llround(idTipoCodBarOrigem))
            .Bind("Codigo_Banco_Destino", destino)
            .Value();
    } catch (const std::exception& e) {
        // Rolls back before the message box, so no transaction stays open while the dialog waits
        // for the clerk, and the message is translated outside the failed one.
        if (db.inTransaction()) db.rollback();
        MessageBox(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\r") + TraduzMensagem(QString::fromUtf8(e.what())),
                   QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        rtl::Abort();
    }
    if (db.inTransaction()) db.commit();
    Close();
}

}  // namespace velmo
