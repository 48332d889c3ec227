/*
 * Enters one pre-dated cheque: the form edits the current record of MainTable on behalf of the
 * settlement form. FormShow prepares a new record from the work rows, decides whether another
 * cheque may be added and switches the bank fields between typing and reader. A magnetic line
 * comes in as a serial packet or as text left in DBEdit4; both paths end in LeCheque, which cuts
 * it at fixed positions. The exit handlers then look up names and test lengths and dates. They
 * rely on the reader mode that FormShow stores, and those that write to the record first check
 * that it is being edited.
 */
#include "receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <QApplication>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Cheque.h"
#include "receivables/U_Recebimento_Titulo_Cheque_SQL.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Query;
using platform::db::Sql;
using platform::serial::FlowControl;
using platform::serial::Parity;
using platform::serial::StopBits;
using rtl::Decimal;

// Set by the constructor, so a second instance would take the place of the first here.
platform::ui::GlobalForm<TF_Recebimento_Titulo_Cheque_Detalhe> F_Recebimento_Titulo_Cheque_Detalhe;

namespace {

// The caption sits 3 pixels below y so that its text lines up with a 22-pixel field given the same
// y. The default width ends at 12 + 116 = 128, just short of the field column at 130.
Label* rotuloDetalhe(QWidget* p, const char* texto, int x, int y, int w = 116) {
    auto* l = new Label(p, QString(), QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

// T needs a constructor taking parent, object name, data source and field name, the order used by
// the data-bound controls of this form.
template <class T>
T* campoDetalhe(QWidget* p, const char* nome, DataSource* ds, const char* field, int x, int y, int w) {
    auto* e = new T(p, QString::fromLatin1(nome), ds, QString::fromLatin1(field));
    e->setGeometry(x, y, w, 22);
    return e;
}

// The first character of texto picks the width: "..." gives 24 pixels, a word such as "Configurar"
// gives 80. texto must not be null, because that character is read unconditionally.
SpeedButton* buscaDetalhe(QWidget* p, const char* nome, int x, int y, const char* texto = "...") {
    auto* b = new SpeedButton(p, QString::fromLatin1(nome), QString::fromUtf8(texto));
    b->setGeometry(x, y, texto[0] == '.' ? 24 : 80, 22);
    return b;
}

// Writable (window colour) or read-only (button face).
void escreve(CustomEdit* e, bool on) {
    e->SetReadOnly(!on);
    SetColor(e, on ? clWindow() : clBtnFace());
}

const QString kErroLeitor = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\r\nVerifique as suas configurações no cadastro de parâmetros ou no botão "
    "\"Leitor\" desta Tela!");

}  // namespace

// Builds the controls on Panel_Client first, then the reader, then the event handlers that use
// both. The port is only configured here; it is opened by ConfiguraLeitor or by the "Configurar"
// button.
TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe Recebimento Cheque"));
    F_Recebimento_Titulo_Cheque_Detalhe = this;
    DS_Cheque_Pre = new DataSource(this, QStringLiteral("DS_Cheque_Pre"));
    ListSource = DS_Cheque_Pre;
    QWidget* p = Panel_Client;
    auto* ds = DS_Cheque_Pre;
    rotuloDetalhe(p, "Código Barra", 12, 10);
    DBEdit4 = campoDetalhe<DBEdit>(p, "DBEdit4", ds, "CODIGO_BARRA", 130, 10, 260);
    B_CodigoBarra = buscaDetalhe(p, "B_CodigoBarra", 394, 10);
    B_Porta = buscaDetalhe(p, "B_Porta", 430, 10, "Configurar");
    ComLed1 = new platform::serial::ComLed(p, QStringLiteral("ComLed1"));
    ComLed1->setGeometry(518, 13, 16, 16);
    rotuloDetalhe(p, "Banco", 12, 38);
    DBEdit1 = campoDetalhe<DBEdit>(p, "DBEdit1", ds, "CODIGO_BANCO", 130, 38, 60);
    b_banco = buscaDetalhe(p, "b_banco", 194, 38);
    Label_Banco = new Label(p, QStringLiteral("Label_Banco"));
    Label_Banco->setGeometry(224, 41, 330, 18);
    rotuloDetalhe(p, "Agência", 12, 66);
    DBEdit2 = campoDetalhe<DBEdit>(p, "DBEdit2", ds, "CODIGO_AGENCIA", 130, 66, 80);
    rotuloDetalhe(p, "Conta", 230, 66, 50);
    DBEdit3 = campoDetalhe<DBEdit>(p, "DBEdit3", ds, "NUMERO_CONTA", 290, 66, 110);
    rotuloDetalhe(p, "Cheque", 12, 94);
    DBEdit5 = campoDetalhe<DBEdit>(p, "DBEdit5", ds, "NUMERO_CHEQUE", 130, 94, 100);
    rotuloDetalhe(p, "Espécie", 12, 122);
    DBEdit12 = campoDetalhe<DBEdit>(p, "DBEdit12", ds, "CODIGO_ESPECIE", 130, 122, 60);
    B_Especie = buscaDetalhe(p, "B_Especie", 194, 122);
    Label_Especie = new DBText(p, QStringLiteral("Label_Especie"), ds, QStringLiteral("DESCRICAO_ESPECIE"));
    Label_Especie->setGeometry(224, 125, 330, 18);
    rotuloDetalhe(p, "Vencimento Original", 12, 150);
    DBDateEdit1 = campoDetalhe<DBDateEdit>(p, "DBDateEdit1", ds, "VENCIMENTO_ORIGINAL", 130, 150, 100);
    rotuloDetalhe(p, "Vencimento", 250, 150, 80);
    DBDateEdit2 = campoDetalhe<DBDateEdit>(p, "DBDateEdit2", ds, "VENCIMENTO", 340, 150, 100);
    rotuloDetalhe(p, "Cliente", 12, 178);
    DBEdit_Cliente = campoDetalhe<DBEdit>(p, "DBEdit_Cliente", ds, "CODIGO_CLIENTE", 130, 178, 80);
    Label_Cliente = new Label(p, QStringLiteral("Label_Cliente"));
    Label_Cliente->setGeometry(224, 181, 330, 18);
    // Kept in a member, unlike the other captions, because FormShow changes its text according to
    // a setting.
    Label_Titulo_Empenho = rotuloDetalhe(p, "Empenho", 12, 206);
    Label_Titulo_Empenho->setObjectName(QStringLiteral("Label_Titulo_Empenho"));
    DBEdit_Empenho = campoDetalhe<DBEdit>(p, "DBEdit_Empenho", ds, "CODIGO_EMPENHO", 130, 206, 80);
    Label_Empenho = new Label(p, QStringLiteral("Label_Empenho"));
    Label_Empenho->setGeometry(224, 209, 330, 18);
    rotuloDetalhe(p, "Portador", 12, 234);
    DBEdit_Portador = campoDetalhe<DBEdit>(p, "DBEdit_Portador", ds, "PORTADOR", 130, 234, 300);
    DBEdit_Portador->setMaxLength(100);
    rotuloDetalhe(p, "Valor", 12, 262);
    DBEdit_Valor = campoDetalhe<DBNumberEdit>(p, "DBEdit_Valor", ds, "VALOR", 130, 262, 120);
    resize(580, 340);

    // The reader as the dialog is created: COM2, 2400 bit/s, 7 data bits, no parity, one stop bit,
    // no flow control.
    ComPort1 = new platform::serial::ComPort(this, QStringLiteral("ComPort1"));
    ComPort1->SetPort(QStringLiteral("COM2"));
    // ConfiguraLeitor replaces speed, data bits and flow control only when the stored parameter is
    // one it recognises; otherwise the value already on the port stays in force.
    ComPort1->SetBaudRate(2400);
    ComPort1->SetDataBits(7);
    ComPort1->SetParity(Parity::None);
    ComPort1->SetStopBits(StopBits::One);
    ComPort1->SetFlowControl(FlowControl::None);
    ComDataPacket1 = new platform::serial::ComDataPacket(this, QStringLiteral("ComDataPacket1"));
    ComDataPacket1->SetComPort(ComPort1);
    // A frame runs from STX and "<" to ":" and ETX. The hex escape ends at "<" because that is no
    // hex digit; a digit or a letter from A to F in its place would be taken into the escape.
    ComDataPacket1->StartString = QStringLiteral("\x02<");
    ComDataPacket1->StopString = QStringLiteral(":\x03");
    ComDataPacket1->OnPacket = [this](QObject* s, const QString& str) { Dispatch(ComDataPacket1, [&] { ComDataPacket1Packet(s, str); }); };
    ComLed1->SetComPort(ComPort1);
    ComLed1->setToolTip(QStringLiteral("Leitor Desativado"));
    // Driven by the port's own signal, so the hint follows openings and closings from both the
    // stored parameters and the setup dialog.
    connect(ComPort1, &platform::serial::ComPort::connectionChanged, this, [this](bool aberta) {
        if (aberta) ComPortAfterOpen();
        else ComPortAfterClose();
    });

    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit12->OnExit = [this](QObject* s) { DBEdit12Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBDateEdit1->OnExit = [this](QObject* s) { DBDateEdit1Exit(s); };
    DBDateEdit2->OnExit = [this](QObject* s) { DBDateEdit2Exit(s); };
    b_banco->OnClick = [this](QObject* s) { b_bancoClick(s); };
    // The enabled state is tested here because B_EspecieClick does not test it; b_bancoClick makes
    // the same test itself.
    B_Especie->OnClick = [this](QObject* s) {
        if (B_Especie->isEnabled()) B_EspecieClick(s);
    };
    B_CodigoBarra->OnClick = [this](QObject* s) { B_CodigoBarraClick(s); };
    B_Porta->OnClick = [this](QObject* s) { B_PortaClick(s); };
    LigaPesquisaF3(DBEdit1, b_banco);
    LigaPesquisaF3(DBEdit12, B_Especie);
}

// False without a table. It keeps the bar code length test and the copying of the due date to new
// cheques, so that changing a saved one does not trigger them.
bool TF_Recebimento_Titulo_Cheque_Detalhe::inserindo() const { return MainTable && MainTable->State() == DataSetState::Insert; }

// The order matters: defaults are written first, the captions then read them back, the cheque
// limit may close the form, and only a form that stays open sets up the reader.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(QObject* sender) {
    // 1.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(sender);
    // A missing or non-numeric setting converts to 0 and so shows "Empenho".
    Label_Titulo_Empenho->SetCaption(velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() != 0
                                         ? QStringLiteral("Conta Contábil")
                                         : QStringLiteral("Empenho"));
    if (!MainTable || !MainTable->Active()) return;
    Query& q = *MainTable;
    // Either form may be absent, so both pointers are tested before each use below.
    auto* dono = F_Recebimento_Titulo_Cheque.get();
    Query* linhas = F_Recebimento_Titulo ? F_Recebimento_Titulo->Q_Recebimento_Titulo : nullptr;
    const bool temLinhas = linhas && linhas->Active() && !linhas->IsEmpty();
    // 2. A new cheque: the work row's customer and ledger account, the receiving account; the
    // first one proposes the whole net total.
    if (dono && dono->operacao == u"N" && q.Editing()) {
        // Taken from the row the cursor stands on, before the summing loop further down moves it.
        if (temLinhas) {
            q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(linhas->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
            q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(linhas->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        }
        q.FieldByName(QStringLiteral("NUMERO_COBRANCA")).SetValue(0);
        // Zero means no receiving account has been chosen; the field is then left as it is.
        if (dono->seq_conta > 0) q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(dono->seq_conta);
        // Rows with net values 100.00 and 250.50 propose 350.50; an open but empty work table
        // proposes zero. The guard keeps the grid still during the loop and puts the cursor back
        // on its row when the block ends.
        if (mostra_valor && linhas && linhas->Active()) {
            Decimal total;
            platform::db::ControlsOff quieto(*linhas, platform::db::ControlsOff::KeepRecord);
            for (linhas->First(); !linhas->Eof(); linhas->Next()) total += linhas->FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsDecimal();
            q.FieldByName(QStringLiteral("VALOR")).SetAsDecimal(total);
        }
    }
    // 3.
    Label_Empenho->SetCaption(Sql(QString::fromUtf8(Q_Empenho_Cheque_SQL)).Bind("EMPENHO", q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()).Text());
    // Read from the record, not from the work row, so it also serves a saved cheque opened for
    // change.
    Label_Cliente->SetCaption(
        Sql(QString::fromUtf8(Q_Razao_Cliente_Recebimento_SQL)).Bind("codigo", q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()).Text());
    // Called directly to show the bank name, since no field has been left yet.
    DBEdit1Exit(nullptr);
    // 4. One cheque for a settlement of several titles.
    const int nLinhas = linhas && linhas->Active() ? linhas->RecordCount() : 0;
    // With one title the number of cheques is free. With three titles and no cheque yet, adding is
    // allowed; with three titles and one cheque, a pending insert is undone and the form closes,
    // while a saved cheque stays open for change with "new" switched off.
    if (nLinhas < 2 || !F_Recebimento_Titulo || F_Recebimento_Titulo->v_total_cheques_inserido < 1) {
        if (dono) dono->SpeedButton1->setEnabled(dono->operacao_cheque == u"N");
        B_Novo->setEnabled(!dono || dono->operacao_cheque == u"N");
    } else if (q.State() == DataSetState::Insert) {
        // The insert is cancelled before closing so that no half-made record stays in the table,
        // and the return skips the reader setup for a form that is going away.
        q.Cancel();
        if (dono) dono->SpeedButton1->setEnabled(false);
        Close();
        return;
    } else {
        B_Novo->setEnabled(false);
    }
    // 5. No transaction here: each cheque commits when it is saved.
    // 6.
    utiliza_leitor_cheque = velmo::RetornaConfig(QStringLiteral("utiliza_leitor_cheque")).toInt();
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->setVisible(leitor);
    ComLed1->setVisible(leitor);
    // With a reader these four fields are locked, because LeCheque fills them from the line;
    // without one they are typed by hand.
    for (DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit5}) escreve(e, !leitor);
    b_banco->setEnabled(!leitor);
    if (!leitor) {
        // Without a reader the bar code is display only, and with its button off it cannot be
        // opened for typing.
        escreve(DBEdit4, false);
        B_CodigoBarra->setEnabled(false);
        return;
    }
    // 7. The fields come from the magnetic line.
    if (ConfiguraLeitor()) {
        // Type "L" leaves the field open, as its line arrives as typed text. For the other types
        // the field starts locked and the button opens it for one entry.
        const bool digitado = Tipo_Leitor == u"L";
        escreve(DBEdit4, digitado);
        B_CodigoBarra->setEnabled(!digitado);
    } else {
        // After a failed setup the field is left open so that the line can still be typed, and
        // DBEdit4Exit will not lock it again while the button is off.
        B_CodigoBarra->setEnabled(false);
        escreve(DBEdit4, true);
    }
    FocaSePuder(DBEdit4);
}

// Returns true also when no port was opened: no parameters for this station, or a type other than
// "S". False comes only from an exception, after the clerk has seen the message.
bool TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
    try {
        // 1.
        QString estacao;
        Sql parametros(QString::fromUtf8(Q_Parametro_Balanca_SQL));
        // Parameters are kept per company and workstation; the station name is upper-cased before
        // the lookup, so the stored name has to match that form.
        Query& q = parametros.Bind("codigo_empresa", velmo::RetornaEmpresa()).Bind("estacao", velmo::RetornaNomeEstacao(estacao).toUpper()).Open();
        Tipo_Leitor = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO_LEITOR")).AsString().trimmed();
        // 2.
        if (q.IsEmpty() || Tipo_Leitor != u"S") return true;
        // The port may still be open from an earlier showing, so it is closed before its settings
        // change.
        ComPort1->Close();
        ComPort1->SetPort(q.FieldByName(QStringLiteral("PORTA_LEITOR")).AsString().trimmed());
        const long long velocidade = q.FieldByName(QStringLiteral("BITS_SEGUNDOS_LEITOR")).AsInteger();
        // Only listed speeds are applied: 9600 is set, while 57600 matches nothing and leaves the
        // port at its present rate.
        for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
            if (velocidade == v) ComPort1->SetBaudRate(v);
        const long long dados = q.FieldByName(QStringLiteral("BITS_DADOS_LEITOR")).AsInteger();
        // A value outside 5 to 8, including the zero of an unfilled parameter, leaves the present
        // setting.
        if (dados >= 5 && dados <= 8) ComPort1->SetDataBits(int(dados));
        const platform::db::Field& parada = q.FieldByName(QStringLiteral("BITS_PARADA_LEITOR"));
        // 1 gives one stop bit and 1.5 gives one and a half; everything else, such as 2 or a null
        // read as zero, gives two.
        const Decimal p = parada.IsNull() ? Decimal() : parada.AsDecimal();
        ComPort1->SetStopBits(p == Decimal::fromString(u"1") ? StopBits::One
                              : p == Decimal::fromString(u"1.5") ? StopBits::OneAndHalf
                                                                  : StopBits::Two);
        const QString paridade = q.FieldByName(QStringLiteral("PARIDADE_LEITOR")).AsString().trimmed();
        // The names must match exactly, accent included. An unlisted or empty name ends in space
        // parity, whereas an unlisted flow control below changes nothing.
        ComPort1->SetParity(paridade == u"Nenhum" ? Parity::None
                            : paridade == u"Par" ? Parity::Even
                            : paridade == QStringLiteral("Ímpar") ? Parity::Odd
                            : paridade == u"Marca" ? Parity::Mark
                                                   : Parity::Space);
        const QString fluxo = q.FieldByName(QStringLiteral("CONTROLE_FLUXO_LEITOR")).AsString().trimmed();
        if (fluxo == u"Nenhum") ComPort1->SetFlowControl(FlowControl::None);
        else if (fluxo == u"Hardware") ComPort1->SetFlowControl(FlowControl::Hardware);
        else if (fluxo == u"Software") ComPort1->SetFlowControl(FlowControl::Software);
        ComDataPacket1->StartString = QStringLiteral("\x02<");
        ComDataPacket1->StopString = QStringLiteral(":\x03");
        // Opened last, once port name, line settings and frame marks are in place. An exception
        // here or in the steps above leads to the message and to false.
        ComPort1->Open();
        return true;
    } catch (const std::exception&) {
        // 3.
        MessageDlg(kErroLeitor, MsgDlgType::mtError, mbOK);
        return false;
    }
}

// The port is closed while its settings are edited, then opened unless the setup dialog has
// already left it connected. Nothing is stored here, so for type "S" the next showing applies the
// station's parameters again.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(QObject*) {
    try {
        ComPort1->Close();
        ComPort1->ShowSetupDialog();
        if (!ComPort1->Connected()) ComPort1->Open();
    } catch (const std::exception&) {
        // The light and its hint show the port closed; the clerk tries again.
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComPortAfterOpen() { ComLed1->setToolTip(QStringLiteral("Leitor Ativado")); }
void TF_Recebimento_Titulo_Cheque_Detalhe::ComPortAfterClose() { ComLed1->setToolTip(QStringLiteral("Leitor Desativado")); }

// Also drops lines read while a message or search window is in front, or while the whole
// application is in the background, when activeWindow() is null.
void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(QObject*, const QString& str) {
    // A line read while the clerk works in another window is not this cheque's.
    if (QApplication::activeWindow() != this) return;
    LeCheque(str);
}

// Works on the line after RemoveCaracteres, counting from 0. For example
// 001123450180001235670000456789 gives bank 001, branch 1234, cheque 000123 and account 045678.
// The remaining positions are kept only in CODIGO_BARRA, which receives the whole line.
void TF_Recebimento_Titulo_Cheque_Detalhe::LeCheque(const QString& linha) {
    try {
        // Thrown to reach the handler below, so a line read with no cheque open for editing gives
        // the same message as a failed reading.
        if (!MainTable || !MainTable->Editing()) throw std::runtime_error("sem cheque em edição");
        // 1.
        const QString t = velmo::RemoveCaracteres(linha);
        // 2.
        Query& q = *MainTable;
        // mid() returns a short or empty string past the end instead of failing, so a short line
        // raises no error here; the length is tested in DBEdit4Exit.
        q.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(t.mid(0, 3));
        // Setting the field from code does not make the clerk leave DBEdit1, so the bank name is
        // refreshed explicitly.
        DBEdit1Exit(nullptr);
        q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(t.mid(3, 4));
        q.FieldByName(QStringLiteral("NUMERO_CHEQUE")).SetAsString(t.mid(11, 6));
        q.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(t.mid(23, 6));
        q.FieldByName(QStringLiteral("CODIGO_BARRA")).SetAsString(t);
        // 3.
        if (DBDateEdit1->isEnabled()) FocaSePuder(DBDateEdit1);
    } catch (const std::exception&) {
        // 4.
        MessageDlg(QStringLiteral("Erro na leitura do cheque!"), MsgDlgType::mtError, mbOK);
    }
}

// LeCheque runs first and rewrites CODIGO_BARRA with the cleaned line, so the length test that
// follows counts the characters kept, not those typed.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    // 1. A line the reader typed into the field.
    if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly()) LeCheque(DBEdit4->text());
    // 2.
    const QString codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BARRA")).AsString();
    // On a new cheque 29 characters are refused, while 30 or an empty code pass. A saved cheque is
    // not tested.
    if (inserindo() && !codigo.isEmpty() && codigo.size() != 30)
        Recusa(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"), MsgDlgType::mtError, DBEdit4);
    // 3.
    if (B_CodigoBarra->isEnabled()) escreve(DBEdit4, false);
}

// Unlocks the field until the clerk leaves it; DBEdit4Exit locks it again because this button is
// enabled.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(QObject*) {
    escreve(DBEdit4, true);
    if (ActiveControl() != DBEdit4) FocaSePuder(DBEdit4);
}

// Needs only an open table, since it changes a caption and not the record; FormShow can therefore
// call it for a cheque that is merely viewed.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    const QVariant banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    // A null bank clears the caption without a query, so the name of the previous cheque does not
    // linger.
    Label_Banco->SetCaption(banco.isNull() ? QString() : Sql(QString::fromUtf8(Q_Nome_Banco_Cheque_SQL)).Bind("BANCO", banco).Text());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(QObject*) {
    // The button is disabled while a reader supplies the bank, and this test makes the search
    // respect that however it is called.
    if (!b_banco->isEnabled() || !MainTable || !MainTable->Editing()) return;
    const QVariant codigo = velmo::PesquisaPalavras1(Pesquisa_Banco_Cheque_SQL, 2);
    // Null means no choice was made; the bank already entered is kept.
    if (codigo.isNull()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo);
    DBEdit1Exit(nullptr);
    FocaSePuder(DBEdit1);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa) return;
    // The search form is a shared global, so its query, result column and search mode are all set
    // before each opening rather than taken as another screen left them.
    pesquisa->Query->SetSql(QString::fromUtf8(Pesquisa_Especie_Cheque_SQL));
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = false;
    const QVariant especie = pesquisa->Open();
    if (especie.isNull()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetValue(especie);
    // The code was set by the program, so the description is looked up here instead of waiting for
    // an exit from DBEdit12.
    DBEdit12Exit(nullptr);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    const QString especie = MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString();
    // The description goes into the record, where Label_Especie shows it, so this handler needs
    // editing mode; the bank name goes straight to a label instead.
    MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE"))
        .SetValue(Sql(QString::fromUtf8(Q_Descricao_Especie_Cheque_SQL)).Bind("ESPECIE", especie).Value());
}

// Callers must have checked MainTable, which is used here untested. Today comes from the server,
// so a wrong workstation clock has no effect: yesterday is refused, today passes, and an empty
// date is not tested.
void TF_Recebimento_Titulo_Cheque_Detalhe::venceAntesDeHoje(DBDateEdit* campo) {
    const QDate d = MainTable->FieldByName(campo->DataField).AsDateTime().date();
    if (d.isValid() && d < velmo::RetornaDataServidor().date())
        Recusa(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"), MsgDlgType::mtError, campo);
}

// Leaving the original due date overwrites VENCIMENTO, even one typed before. Limiting this to new
// cheques keeps a postponed due date on a saved one, and lets its original date lie in the past.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(QObject*) {
    if (!inserindo()) return;
    venceAntesDeHoje(DBDateEdit1);
    MainTable->FieldByName(QStringLiteral("VENCIMENTO")).SetValue(MainTable->FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).Value());
}

// Unlike the original date, this one is tested on saved cheques too, so a change cannot move the
// due date into the past unnoticed.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    venceAntesDeHoje(DBDateEdit2);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(QObject* sender) {
    // The next cheque is a new one before the screen sets it up, so it gets its customer.
    if (auto* dono = F_Recebimento_Titulo_Cheque.get()) dono->operacao = QStringLiteral("N");
    TF_DetailGrid2::B_NovoClick(sender);
    Label_Cliente->SetCaption(QString());
}

// The customer name is cleared only after the base class has saved; if saving throws, the caption
// stays with the cheque still on screen.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(QObject* sender) {
    TF_DetailGrid2::B_GravaClick(sender);
    Label_Cliente->SetCaption(QString());
}

}  // namespace receivables
