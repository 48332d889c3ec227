// The note's financial cost distribution on "Fin&anceiro": its totals, the payables held until the
// whole value is distributed, the add, modify and delete commands with the user's rights, the
// checks before a line is stored, and the allocation table that fills the lines in one step.
#include <optional>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_ContaContabil.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

platform::db::Database& banco() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// The cast is not checked at run time, so the name passed here and the class it is cast to must
// stay a pair. The result is used as a reference, without a null test, by every caller.
TF_Nota_Entrada_Detalhe_Custo_Novo& dialogoCusto() {
    return static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Custo_Novo"));
}

// The note entered before the cost system started.
bool antesDoSistemaCusto(const QVariant& entrada) {
    // A missing start date or a missing entry date gives false here and in noSistemaCusto as well,
    // so neither function is the negation of the other. With a start of 1 March, an entry of 28
    // February is before the system and one of 1 March is in it; with no start configured, a note
    // is neither.
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    return !inicio.isNull() && !entrada.isNull() && inicio.toDateTime() > entrada.toDateTime();
}

bool noSistemaCusto(const QVariant& entrada) {
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    return !inicio.isNull() && !entrada.isNull() && inicio.toDateTime() <= entrada.toDateTime();
}

}  // namespace

// Builds the allocation and totals controls inside GrCusto and connects the events of the lines
// and totals datasets. The handlers touch Edit2, Label39 and the view, so these controls and the
// DS_Total_Custo source are created before the events are set.
void TF_Nota_Entrada_Detalhe_Novo::montaDistribuicao(QBoxLayout* botoes, QBoxLayout* grupo) {
    velmo::LigaAtualizacao(*Q_DistribuicaoCusto, Upd_DistribuicaoCusto, Upd_DistribuicaoCusto_Insert_SQL, Upd_DistribuicaoCusto_Modify_SQL,
                           Upd_DistribuicaoCusto_Delete_SQL);
    DS_Total_Custo = new DataSource(this, QStringLiteral("DS_Total_Custo"), Q_Total_Custo);
    view_DistribuicaoCusto->Summaries = {{.Column = QStringLiteral("VALOR")}};
    view_DistribuicaoCusto->ShowFooter = true;
    // The allocation table.
    Edit2 = new Edit(GrCusto, QStringLiteral("Edit2"));
    Edit2->setFixedWidth(60);
    Edit2->setToolTip(QStringLiteral("Tabela de Rateio"));
    SpeedButton2 = new SpeedButton(GrCusto, QStringLiteral("SpeedButton2"), QStringLiteral("..."));
    SpeedButton2->setFixedWidth(24);
    Label39 = new Label(GrCusto, QStringLiteral("Label39"), QString());
    Label39->setMinimumWidth(160);
    SpeedButton3 = new SpeedButton(GrCusto, QStringLiteral("SpeedButton3"), QStringLiteral("Aplicar Tabela"));
    SpeedButton3->setToolTip(u8("Inclui a Distribuição Financeira com base na Tabela de Rateio"));
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, SpeedButton2, Label39, SpeedButton3}) botoes->addWidget(w);
    // The totals under the list.
    auto* totais = new Panel(GrCusto, QStringLiteral("pnTotaisCusto"));
    auto* h = new QHBoxLayout(totais);
    h->setContentsMargins(0, 0, 0, 0);
    // The lambda returns the text it created, so the three totals can be kept in members. The
    // captions go through u8 because they carry accents, while control and column names are plain
    // ASCII.
    const auto total = [&](const char* rotulo, DataSource* ds, const char* campo, const char* nome) {
        h->addWidget(new Label(totais, {}, u8(rotulo)));
        auto* t = new DBText(totais, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        t->setMinimumWidth(90);
        h->addWidget(t);
        return t;
    };
    DBTextValorNotaCusto = total("Valor Nota", DS_Nota_Entrada, "VALOR_TOTAL", "DBTextValorNotaCusto");
    DBTextDistribuido = total("Distribuído", DS_Total_Custo, "VALOR_DISTRIBUIDO", "DBTextDistribuido");
    DBTextADistribuir = total("A Distribuir", DS_Total_Custo, "A_DISTRIBUIR", "DBTextADistribuir");
    h->addStretch();
    grupo->addWidget(totais);

    b_AdicionaCusto->OnClick = [this](QObject* s) { b_AdicionaCustoClick(s); };
    b_ModificaCusto->OnClick = [this](QObject* s) { b_ModificaCustoClick(s); };
    b_ExcluiCusto->OnClick = [this](QObject* s) { b_ExcluiCustoClick(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    // Leaving the field looks up the table's description. SpeedButton2Click calls the same handler
    // itself after filling the field in code.
    Edit2->OnExit = [this](QObject* s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { Edit2KeyDown(s, k); };
    Q_DistribuicaoCusto->AfterInsert = [this](DataSet& d) { Q_DistribuicaoCustoAfterInsert(d); };
    Q_DistribuicaoCusto->AfterScroll = [this](DataSet& d) { Q_DistribuicaoCustoAfterScroll(d); };
    Q_DistribuicaoCusto->BeforePost = [this](DataSet& d) { Q_DistribuicaoCustoBeforePost(d); };
    Q_Total_Custo->AfterOpen = [this](DataSet& d) { Q_Total_CustoAfterOpen(d); };
    Q_DistribuicaoCusto->AfterOpen = [this](DataSet& d) { Q_DistribuicaoCustoAfterOpen(d); };
    Q_VerificaNotasReferenciadas->SetSql(QString::fromUtf8(Q_VerificaNotasReferenciadas_SQL));
    b_NF_Origem->OnClick = [this](QObject* s) { b_NF_OrigemClick(s); };
    dbNFOrigem->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { dbNFOrigemKeyDown(s, k); };
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterOpen(DataSet& d) {
    if (auto* f = d.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
    // The height depends on the number of lines, which is known only once the list is open, so it
    // is worked out again at each opening.
    alturaCusto();
}

// Half of "Fin&anceiro"; with lines, what shows up to ten of them below the header, with the
// group's title, buttons and totals around them; never less than 115 pixels.
void TF_Nota_Entrada_Detalhe_Novo::alturaCusto() {
    // Half the tab is only the starting value: a tab of 180 pixels gives 90, which the last line
    // raises to 115. As soon as there are lines, this value is replaced altogether, not added to.
    int altura = qRound(TabSheetCusto->height() / 2.0);
    // A closed dataset counts as having no lines, so the method may be called before the list is
    // first opened.
    const int linhas = Q_DistribuicaoCusto->Active() ? Q_DistribuicaoCusto->RecordCount() : 0;
    if (linhas > 0) {
        // Frame, buttons and totals are measured as the group's size hint less the view's own
        // hint, so a control added to the group is counted without a change here. Three lines of
        // 20 pixels add 60, twelve lines add 200, since the rows stop at ten and the rest is
        // scrolled.
        QTableView* v = view_DistribuicaoCusto->View();
        // What the group and the grid hold besides the rows' view (title, buttons, totals, footer).
        const int resto = GrCusto->sizeHint().height() - v->sizeHint().height();
        // The view's own frame stands for the two pixels the rows' band gives back.
        altura = resto + v->horizontalHeader()->sizeHint().height() + 2 * v->frameWidth() +
                 std::min(linhas, 10) * v->verticalHeader()->defaultSectionSize();
        // Columns wider than the grid bring a scroll bar under the rows.
        if (v->horizontalHeader()->length() > v->viewport()->width()) altura += v->horizontalScrollBar()->sizeHint().height();
    }
    GrCusto->setFixedHeight(std::max(115, altura));
}

// Decides, from the remainder just read, what the user may do with the payables. It runs at each
// opening of the totals, so the methods that change lines need only reopen Q_Total_Custo for the
// payable buttons to follow.
void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen(DataSet& d) {
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral(",0.00");
    // The buttons stay as they were when there is no totals row and when the entry date is not
    // known to fall within the cost system. A note from before that system does not have to
    // distribute its value to reach its payables.
    if (d.IsEmpty() || !noSistemaCusto(Campo("DATA_ENTRADA").Value())) return;
    // The payables wait for the whole value to be distributed.
    view_Titulo_Pagar->setEnabled(true);
    // Any remainder other than zero holds the payables, a negative one included: 0.01 left blocks
    // them just as 500 does, and so does a distribution that went past the total.
    if (d.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsDecimal() != rtl::Decimal()) {
        botoesTitulos(false, false, false);
        return;
    }
    // This flag rules all three buttons. For a closed note (F), or when vObrigatorioTituloPagar is
    // 2, only the second can still be enabled; the first and third stay off whatever the flag
    // says.
    const bool livres = v_credito_icms_ativo_permanente == 0;
    if (Campo("SITUACAO").AsString() == QLatin1String("F") || vObrigatorioTituloPagar == 2) botoesTitulos(false, livres, false);
    else botoesTitulos(livres, livres, livres);
}

// Completes a new line before the dialog shows it: key, owner note, origin and proposed amount.
// Origin M is what later lets the line be changed and deleted, since the refusals look for origin
// A.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_CUSTO")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_nota_entrada_custo")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    d.FieldByName(QStringLiteral("ORIGEM")).SetValue(QStringLiteral("M"));
    // The totals are read again before the amount is proposed, so a line added a moment ago is
    // already taken off. With 400 in A_DISTRIBUIR the new line starts at 400, and accepting it as
    // it stands brings the remainder to zero.
    reabreLista(Q_Total_Custo);
    // The line proposes what is left.
    d.FieldByName(QStringLiteral("VALOR")).SetValue(Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).Value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll(DataSet& d) {
    // The list can scroll while the note's table is missing or closed, and Campo could not be read
    // then. On a closed note the buttons are left as they were set elsewhere.
    if (!MainTable || !MainTable->Active() || Campo("SITUACAO").AsString() == QLatin1String("F")) return;
    // The totals are reopened only while browsing. During an insert or an edit the current line is
    // not stored yet, and the insert handler does its own reading.
    if (d.State() == DataSetState::Browse) reabreLista(Q_Total_Custo);
    // An empty list counts as manual, and the test comes first so that no field is read without a
    // row. The delete command is then enabled, but its handler returns at once when there is no
    // line.
    const bool manual = d.IsEmpty() || d.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
    b_ExcluiCusto->setEnabled(manual);
    MenuItem5->setEnabled(manual);
}

// Runs its checks from the cheapest to the dearest: button, entry date, save of the note, balance,
// and only then the dialog.
void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick(QObject*) {
    if (!b_AdicionaCusto->isEnabled()) return;
    // 1.
    if (antesDoSistemaCusto(Campo("DATA_ENTRADA").Value())) {
        MessageDlg(u8("Data de Entrada menor que a Data do Sistema de Custo!!!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // 2.
    if (MainTable->Editing()) {
        // The note is saved before the balance is read, so the remainder is computed from the
        // stored total and the new line has a stored note to belong to. If the save raises, the
        // dialog does not open. Edit state is restored when the save ended it.
        Grava();
        if (!MainTable->Editing()) MainTable->Edit();
    }
    // 3.
    reabreLista(Q_Total_Custo);
    auto& t = *Q_Total_Custo;
    // Both conditions are needed. Zero left with 500 distributed means the work is done and is
    // refused; zero left with nothing distributed, as on a note whose total is still zero, lets
    // the dialog open.
    if (t.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsDecimal() == rtl::Decimal() &&
        t.FieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).AsDecimal() > rtl::Decimal()) {
        MessageDlg(u8("Não há mais Saldo a ser Distribuído!!!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // 4-5.
    dialogoCusto().NovoRegistro(Q_DistribuicaoCusto);
    reabreLista(Q_Total_Custo);
}

namespace {

// The connected user may change the distribution; else the refusal is shown.
bool permiteDistribuicao(const char* recusa) {
    // No row, a null and a zero all mean the user has no permission. The caller passes its own
    // text, so changing and deleting share the query but not the message.
    const QVariant permite = Sql(PermiteDistribuicaoNota_SQL, {{"usuario", velmo::RetornaUsuario()}}).Value();
    if (!permite.isNull() && permite.toInt() != 0) return true;
    MessageDlg(QString::fromUtf8(recusa), MsgDlgType::mtInformation, mbOK);
    return false;
}

// No approved or endorsed payable of the note stands against the connected user.
bool titulosPermitem(const QVariant& nota, const char* recusa) {
    // Unless the approval setting is exactly 1, payables never block the distribution and the
    // second query is not run. With approval on, one single payable found by the query is enough
    // to refuse.
    if (velmo::RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1) return true;
    if (Sql(TitulosAprovadosNota_SQL, {{"nota", nota}, {"usuario", velmo::RetornaUsuario()}}).Value().toLongLong() == 0) return true;
    MessageDlg(QString::fromUtf8(recusa), MsgDlgType::mtInformation, mbOK);
    return false;
}

}  // namespace

// The two tests on the line's origin come before the test of the button, so a user who
// double-clicks or calls the command on a line generated from an item is told why it cannot be
// changed, even with the button disabled.
void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick(QObject*) {
    auto& q = *Q_DistribuicaoCusto;
    if (!q.Active() || q.IsEmpty()) return;
    // 1.
    if (Sql(Q_validaAlteracaoDistribuicao_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                                {"CODIGO_EMPENHO", q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()}})
            .Value()
            .toLongLong() > 0) {
        MessageDlg(u8("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor, "
                      "altere a distribuição pelo item !"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    // 2.
    if (q.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A")) {
        MessageDlg(u8("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\rCaso deseje "
                      "alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    // 3.
    if (!b_ModificaCusto->isEnabled()) return;
    // 4.
    if (!permiteDistribuicao("Usuário não possui permissão para alterar a Distribuição Financeira !")) return;
    // 5. Every payable of the note, whichever the grid shows.
    if (!titulosPermitem(Campo("SEQUENCIAL_NOTA_ENTRADA").Value(),
                         "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"))
        return;
    auto& dialogo = dialogoCusto();
    // Kept as a lambda because the normal path and the retry after an error both run it. The flag
    // is cleared before each opening of the dialog, and the totals are reopened after it so the
    // payable buttons follow the new amount.
    const auto altera = [&] {
        dialogo.vchecaFormShow = false;
        dialogo.AlteraRegistro(Q_DistribuicaoCusto);
        reabreLista(Q_Total_Custo);
    };
    // 6-7.
    try {
        // A closed note is not saved again; the dialog then opens over the values already stored.
        if (MainTable->Editing() && Campo("SITUACAO").AsString() != QLatin1String("F")) {
            Grava();
            if (!MainTable->Editing()) MainTable->Edit();
        }
        altera();
    } catch (const rtl::EAbort&) {
        // An abort is a deliberate, silent stop whose reason was already shown. It must be caught
        // before the general handler, which would otherwise show a second message and open the
        // dialog again.
        throw;
    } catch (const std::exception& e) {
        MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        // After any other error the note's pending edits are dropped and the record is put back in
        // edit, so the second attempt starts from the stored values. An error raised by that
        // second attempt is not caught here and goes to the caller.
        if (MainTable->Editing()) MainTable->Cancel();
        MainTable->Edit();
        altera();
    }
}

// Origin is not tested here: while the note is not closed, the scroll handler keeps the button
// disabled on lines of origin A, and the first test stops the command there.
void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick(QObject*) {
    if (!b_ExcluiCusto->isEnabled()) return;
    auto& q = *Q_DistribuicaoCusto;
    if (!q.Active() || q.IsEmpty()) return;
    // 1.
    if (!permiteDistribuicao("Usuário não possui permissão para excluir a Distribuição Financeira !")) return;
    // 2. Every payable of the note, not only the current one.
    if (!titulosPermitem(Campo("SEQUENCIAL_NOTA_ENTRADA").Value(),
                         "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"))
        return;
    // 3.
    dialogoCusto().ExcluiRegistro(Q_DistribuicaoCusto);
    reabreLista(Q_Total_Custo);
}

// Last gate before a line is stored. The checks have no return after Recusa: they count on it
// leaving the method, so each later step may assume that the earlier ones passed. The dialog is
// fetched for the fields that receive the focus and for its account search.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(DataSet& d) {
    auto& dialogo = dialogoCusto();
    const QVariant empresa = Campo("CODIGO_EMPRESA").Value();
    const QVariant empenho = d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant objeto = d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    // A line without amount would only fail in the database.
    if (d.FieldByName(QStringLiteral("VALOR")).IsNull())
        Recusa(u8("Informe o Valor da Distribuição Financeira!"), MsgDlgType::mtWarning, dialogo.DBEdit4);
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    const QVariant conta = d.FieldByName(QStringLiteral("CONTA")).Value();
    // What steps 1 to 3 read, in one statement.
    Sql leitura(VerificaLinhaCusto_SQL, {{"objeto", objeto},
                                         {"empenho", empenho},
                                         {"empresa", empresa},
                                         {"nota", nota},
                                         {"unificado", plano_contas_unificado == 1 ? 1 : 0},
                                         {"conta", conta.toString().trimmed().isEmpty() ? QVariant() : conta}});
    // The values were copied from the line before this reading, and a blank account goes in as
    // null. The row is used again in step 4, so the statement has to live until the end of the
    // method.
    auto& v = leitura.Open();
    // 1.
    if (v.FieldByName(QStringLiteral("OBJETO_PERMITIDO")).AsInteger() == 0) {
        // Without the unified chart of accounts, a cost object and commitment pair that is not
        // permitted is refused outright. With it, the refusal comes only when the account splits
        // over more than one cost object; with none or one the line goes on to the checks of step
        // 4.
        if (plano_contas_unificado != 1)
            Recusa(u8("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"), MsgDlgType::mtWarning, dialogo.DBEdit1);
        // Whether the line's account splits over several cost objects, not the header's.
        if (velmo::LeObjetoCustoDaConta(empenho, empresa).quantidade > 1)
            Recusa(u8("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"), MsgDlgType::mtWarning,
                   dialogo.DBEdit1);
    }
    // 2.
    if (!empenho.isNull()) {
        const QString tipo = v.FieldByName(QStringLiteral("TIPO_GRUPO")).AsString();
        if (tipo != QLatin1String("D") && tipo != QLatin1String("I"))
            Recusa(u8("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"), MsgDlgType::mtError);
    }
    // 3.
    if (!conta.isNull() && !conta.toString().trimmed().isEmpty()) {
        if (v.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).IsNull())
            Recusa(u8("Conta Contábil inválida !"), MsgDlgType::mtError, dialogo.DBEdit3);
        // Only accounts without children take amounts, so a parent account is refused even though
        // it exists.
        if (v.FieldByName(QStringLiteral("POSSUI_FILHOS")).AsInteger() == 1)
            Recusa(u8("Conta Contábil não é do último nível !"), MsgDlgType::mtError, dialogo.DBEdit3);
        // The user types CONTA, but the line is tied to the account by its code, so the code found
        // is written here. With CONTA blank the whole step is skipped and the code already on the
        // line is kept.
        d.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(v.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    }
    // 4. The screen's own reading of the setting: the dialog has its own only once it was shown.
    if (plano_contas_unificado != 1) return;
    dialogo.verifica_conta_contabil(empenho);
    auto& cc = *dialogo.Q_ContaContabil;
    // An empty search result reads as zero. The first rule below is then not applied, and the
    // second refuses any cost object on the line.
    const auto numero = [&cc](const char* c) { return cc.IsEmpty() ? 0 : cc.FieldByName(QString::fromLatin1(c)).AsInteger(); };
    // Read a second time on purpose: the account search just above may have changed the line's
    // cost object, and the value copied at the top would be out of date.
    const QVariant objetoFinal = d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const QVariant contaFinal = cc.IsEmpty() ? QVariant() : cc.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    // The first reading answered for the line's cost object and account as they stood: read
    // again only when the account search changed either.
    const QVariant contaLida = v.FieldByName(QStringLiteral("CONTA_UNIFICADA")).Value();
    // Nulls are compared before the numbers, so a missing account does not pass for account zero.
    // Account 512 in both readings with the same cost object keeps the first answer; null in one
    // and 512 in the other reads again.
    const bool mesmos = objetoFinal == objeto && contaFinal.isNull() == contaLida.isNull() &&
                        (contaFinal.isNull() || contaFinal.toLongLong() == contaLida.toLongLong());
    // Declared outside the condition because u refers to the dataset this statement owns. Inside
    // it, the statement would be gone before the checks below read their columns.
    std::optional<Sql> unificada;
    if (!mesmos)
        unificada.emplace(VerificaLinhaCustoUnificada_SQL,
                          platform::db::Params{{"objeto", objetoFinal}, {"conta_contabil", contaFinal}, {"empenho", empenho}, {"empresa", empresa}, {"nota", nota}});
    DataSet& u = mesmos ? static_cast<DataSet&>(v) : unificada->Open();
    if (numero("POSSUI_OBJETO_CUSTO") >= 1 && u.FieldByName(QStringLiteral("OBJETO_NA_CONTA")).AsInteger() == 0)
        Recusa(u8("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), MsgDlgType::mtError, dialogo.DBEdit1);
    if (numero("POSSUI_CENTRO_CUSTO") == 0 && !objetoFinal.isNull())
        Recusa(u8("Objeto de Custo não Permitido! A Conta Contábil ") + d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsString() +
                   u8(" não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !"),
               MsgDlgType::mtError, dialogo.DBEdit1);
    if (!empenho.isNull() && u.FieldByName(QStringLiteral("EMPENHO_VALIDO")).AsInteger() == 0)
        Recusa(u8("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
                  "cadastro de Plano de Contas! "),
               MsgDlgType::mtError, dialogo.DBEdit2);
}

// ---- The header's own commitment and cost object.

void TF_Nota_Entrada_Detalhe_Novo::b_empenhoClick(QObject*) {
    if (!SetActiveControl(DBEdit23)) return;
    const QVariant escolha = velmo::PesquisaParametros1(
        PesquisaEmpenhoNota_SQL, {{"unificado", plano_contas_unificado == 1 ? 1 : 0}, {"empresa", Campo("CODIGO_EMPRESA").Value()}}, 2);
    // The exit handler is called directly so that a value picked in the search goes through the
    // same treatment as a typed one. When no choice is applied, nothing runs.
    if (aplicaEscolha(escolha, "CODIGO_EMPENHO", DBEdit23)) DBEdit23Exit(b_empenho);
}

void TF_Nota_Entrada_Detalhe_Novo::b_objeto_custoClick(QObject*) {
    if (!SetActiveControl(DBEdit24)) return;
    QVariant conta;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(Campo("CODIGO_EMPENHO").Value());
        auto& cc = *Q_ContaContabil;
        // The account is passed to the search only when it has more than one cost object. With one
        // or none, with no account found, or without the unified chart, the parameter stays null.
        if (!cc.IsEmpty() && cc.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1)
            conta = cc.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    }
    const QVariant escolha = velmo::PesquisaParametros1(PesquisaObjetoCustoNota_SQL, {{"conta", conta}}, 2);
    if (aplicaEscolha(escolha, "CODIGO_OBJETO_CUSTO", DBEdit24)) DBEdit24Exit(b_objeto_custo);
}

// ---- The allocation table.

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click(QObject*) {
    if (!SetActiveControl(Edit2)) return;
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaTabelaRateio_SQL, {}, 1, 2, 3);
    if (escolha.isNull()) return;
    Edit2->setText(escolha.toString());
    // Setting the text in code does not raise the exit event, so the description is refreshed by
    // hand.
    Edit2Exit(SpeedButton2);
}

void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit(QObject*) {
    bool numero = false;
    // Blanks around the number are accepted, so " 12 " is table 12, while "12a" and an empty field
    // clear the description without a query. A table that is not found also leaves it empty.
    const qlonglong tabela = Edit2->text().trimmed().toLongLong(&numero);
    Label39->setText(numero ? Sql(DescricaoTabelaRateio_SQL, {{"tabela", tabela}}).Value().toString() : QString());
}

// Fills the distribution from the table typed in Edit2. With the field empty, it only saves a note
// that is being edited.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click(QObject*) {
    // 1.
    if (antesDoSistemaCusto(Campo("DATA_ENTRADA").Value())) {
        MessageDlg(u8("Data de Entrada menor que a Data do Sistema de Custo!!!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // A table that is no number is refused before anything is saved.
    const QString texto = Edit2->text().trimmed();
    bool numero = false;
    const qlonglong tabela = texto.toLongLong(&numero);
    // An empty text also fails the conversion, so it is let through here and handled as its own
    // case just below.
    if (!texto.isEmpty() && !numero) Recusa(QStringLiteral("'") + texto + u8("' não é um valor inteiro válido."), MsgDlgType::mtError, Edit2);
    // 2-3. The note's save and the lines are one transaction: neither stays without the other.
    if (texto.isEmpty()) {
        if (MainTable->Editing()) gravaComGeracao([](qint64) {});
        return;
    }
    if (MessageDlg(u8("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label39->text() + QStringLiteral("?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The table number is captured by value and the note's key arrives as an argument, because the
    // same insert runs on two paths: inside the note's save, which hands over the key, or alone,
    // with the key of the stored note.
    const auto inclui = [tabela](qint64 nota) { Sql(IncluirNotaEntradaCusto_SQL, {{"tabela", tabela}, {"nota", nota}}).Exec(); };
    if (MainTable->Editing()) gravaComGeracao(inclui);
    else platform::db::ConfirmaComOTrabalhoDoChamador(banco(), [&] { inclui(Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger()); });
    // The lines were written by a statement, not through this dataset, so its insert and post
    // handlers did not run for them and the list does not know them until it is reopened. The
    // totals follow, and with them the payable buttons.
    reabreLista(Q_DistribuicaoCusto);
    reabreLista(Q_Total_Custo);
}

}  // namespace purchase
