/*
 * Lets the user pick one outgoing note, by typing its number or through the global search, and
 * leaves its key in SequencialNotaFiscalAntecipada for the caller. Both routes end in
 * edtNotaFiscalExit, which reads the note again from the registered text Q_NotasCandidatas_SQL
 * with the key of the current load bound. modoPesquisa_ tells that handler whether to look up by
 * key or by typed number, and notaLocalizada_ keeps the number last found so that leaving the edit
 * again does not repeat the query. The caller sets Q_Romaneio and Q_Empresa before FormShow runs,
 * and reads the key once the dialog is closed.
 */
#include "billing/U_FaturamentoAntecipadoContainer.h"

#include <QRegularExpressionValidator>

#include "billing/U_Faturamento_SQL.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::Query;

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_FaturamentoAntecipadoContainer"));
    const QString titulo = QStringLiteral("Faturamento Antecipado");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(520, 190);
    B_Confirma = ToolBar1->AddButton(QStringLiteral("B_Confirma"), QStringLiteral("&Confirmar"),
                                     QStringLiteral("Confirmar Faturamento Antecipado"));
    lblEmpresa = new Label(Panel_Client, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"));
    lblEmpresa->setGeometry(10, 14, 80, 18);
    edtEmpresa = new Edit(Panel_Client, QStringLiteral("edtEmpresa"));
    edtEmpresa->setGeometry(96, 10, 400, 22);
    edtEmpresa->SetReadOnly(true);
    SetColor(edtEmpresa, clBtnFace());
    edtEmpresa->setFocusPolicy(Qt::NoFocus);
    lblNotaFiscal = new Label(Panel_Client, QStringLiteral("lblNotaFiscal"), QStringLiteral("Nota Fiscal"));
    lblNotaFiscal->setGeometry(10, 46, 80, 18);
    edtNotaFiscal = new Edit(Panel_Client, QStringLiteral("edtNotaFiscal"));
    edtNotaFiscal->setGeometry(96, 42, 100, 22);
    // At most twelve digits can be typed, so the largest entry, 999999999999, fits the long long
    // that edtNotaFiscalExit converts it to.
    edtNotaFiscal->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,12}")), edtNotaFiscal));
    btnNotaFiscal = new SpeedButton(Panel_Client, QStringLiteral("btnNotaFiscal"), QStringLiteral("..."));
    btnNotaFiscal->setGeometry(198, 42, 24, 22);
    // Without focus of its own, the button leaves the focus in the note edit when clicked, so a
    // half-typed number is not looked up before the search opens.
    btnNotaFiscal->setFocusPolicy(Qt::NoFocus);
    txtNotaFiscal = new Label(Panel_Client, QStringLiteral("txtNotaFiscal"));
    txtNotaFiscal->setGeometry(230, 46, 260, 18);
    ckbPeriodo = new CheckBox(Panel_Client, QStringLiteral("ckbPeriodo"), QStringLiteral("Período"));
    ckbPeriodo->setGeometry(10, 80, 80, 20);
    edtDataInicial = new DateEdit(Panel_Client, QStringLiteral("edtDataInicial"));
    edtDataInicial->setGeometry(96, 78, 100, 22);
    lblAte = new Label(Panel_Client, QStringLiteral("lblAte"), QStringLiteral("a"));
    lblAte->setGeometry(204, 82, 12, 18);
    edtDataFinal = new DateEdit(Panel_Client, QStringLiteral("edtDataFinal"));
    edtDataFinal->setGeometry(222, 78, 100, 22);
    setTabOrder(edtNotaFiscal, ckbPeriodo);
    setTabOrder(ckbPeriodo, edtDataInicial);
    setTabOrder(edtDataInicial, edtDataFinal);

    B_Confirma->OnClick = [this](QObject* s) { B_ConfirmaClick(s); };
    ckbPeriodo->OnClick = [this](QObject* s) { ckbPeriodoClick(s); };
    btnNotaFiscal->OnClick = [this](QObject* s) { btnNotaFiscalClick(s); };
    edtNotaFiscal->OnExit = [this](QObject* s) { edtNotaFiscalExit(s); };
    // F3 searches; the search itself runs the exit with the chosen note.
    edtNotaFiscal->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        btnNotaFiscalClick(s);
    };
    // The period is required by default: a search without dates needs this box unticked first.
    ckbPeriodo->SetChecked(true);
}

// Reads the current row at the time of the call, so the load follows the caller's list. A list
// that is not set, closed or empty gives 0, which lets the queries bind the result without a check
// of their own.
long long TF_FaturamentoAntecipadoContainer::romaneio() const {
    if (!Q_Romaneio || !Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return 0;
    return Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
}

// Starts each showing without a chosen note. With the key at 0, the next exit from the note edit
// runs its query even if the edit still holds an earlier number.
void TF_FaturamentoAntecipadoContainer::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    SequencialNotaFiscalAntecipada = 0;
    notaLocalizada_.clear();
    const bool temEmpresa = Q_Empresa && Q_Empresa->Active() && !Q_Empresa->IsEmpty();
    edtEmpresa->setText(temEmpresa ? Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString() : QString());
    SetActiveControl(edtNotaFiscal);
}

void TF_FaturamentoAntecipadoContainer::B_SairClick(QObject* sender) {
    // Cleared before the base class leaves the dialog, so a note found earlier does not reach a
    // caller that looks at the key after a cancel.
    SequencialNotaFiscalAntecipada = 0;
    TF_Single_Form5::B_SairClick(sender);
}

void TF_FaturamentoAntecipadoContainer::B_ConfirmaClick(QObject*) {
    // The pending exit of the note edit runs first, so a typed number counts.
    if (!SetActiveControl(nullptr)) return;
    // The result is mrOk whatever the key holds, so it is the key, 0 for none, that tells the
    // caller whether a note was chosen.
    SetModalResult(mrOk);
    if (!Modal()) Close();
}

void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(QObject*) {
    const bool periodo = ckbPeriodo->Checked();
    for (DateEdit* e : {edtDataInicial, edtDataFinal}) {
        e->SetReadOnly(!periodo);
        SetColor(e, periodo ? clWindow() : clBtnFace());
        // Emptying the dates is what removes the period from the search, because
        // btnNotaFiscalClick decides on the criterion by the dates and not by the box.
        if (!periodo) e->setText(QString());
    }
}

void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(QObject*) {
    if (!btnNotaFiscal->isEnabled()) return;
    const QDate inicial = edtDataInicial->Date(), final_ = edtDataFinal->Date();
    // A ticked period needs both ends; one missing date stops the search here, before the shared
    // search form is touched.
    if (ckbPeriodo->Checked() && (!inicial.isValid() || !final_.isValid())) {
        MessageDlg(QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."),
                   MsgDlgType::mtWarning, mbOK);
        velmo::FocaControle(edtDataInicial);
        rtl::Abort();
    }
    // The period, when given, is a criterion the registered text takes on here.
    QString sql = QString::fromUtf8(Q_NotasCandidatas_SQL);
    const bool porPeriodo = inicial.isValid() && final_.isValid();
    // The cast drops the time of day, so both ends count in full: a note that left at 17:20 on the
    // final day is still within the period. The condition has to be added before the ORDER BY.
    if (porPeriodo) sql += QStringLiteral("\n   AND CAST(ns.data_saida AS date) BETWEEN :data_inicial AND :data_final");
    sql += QStringLiteral("\n ORDER BY ns.data_saida DESC");
    auto* pesquisa = velmo::F_PesquisaGlobal5.get();
    if (!pesquisa) return;
    // The values are bound on the search's query; it keeps them when it wraps the text.
    pesquisa->Query->Close();
    pesquisa->Query->SetSql(sql);
    pesquisa->Query->ParamByName(QStringLiteral("sequencial_romaneio")).setAsInteger(romaneio());
    // The two date parameters exist in the text just when the period was added, so the same
    // condition guards the binding.
    if (porPeriodo) {
        pesquisa->Query->ParamByName(QStringLiteral("data_inicial")).setAsDate(inicial);
        pesquisa->Query->ParamByName(QStringLiteral("data_final")).setAsDate(final_);
    }
    const QVariant chave = pesquisa->Open(sql, 3, 1, 3, velmo::pgWordSearch);
    // No choice in the search leaves the key, the number and the label as they were.
    if (!chave.isValid() || chave.isNull()) return;
    SequencialNotaFiscalAntecipada = chave.toLongLong();
    // The key must be stored and the flag raised before the call, since the exit then binds the
    // key instead of the typed text. The flag covers this one call; later exits look up by number
    // again.
    rtl::FlagUp emPesquisa{modoPesquisa_};
    edtNotaFiscalExit(edtNotaFiscal);
}

// Ends in one of two consistent states: key, remembered number, edit and label all filled from the
// row found, or all cleared. For example, 1500 typed and found puts 1500 in the edit and starts
// the label with "1500-"; leaving the edit again with 1500 returns at once, while 1501 runs the
// query.
void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(QObject*) {
    const QString digitado = edtNotaFiscal->text().trimmed();
    // The note shown is the one found last (a number may repeat in another series).
    if (!modoPesquisa_ && SequencialNotaFiscalAntecipada > 0 && digitado == notaLocalizada_) return;
    // By the key the search returned, or by the typed number: one criterion on the registered text.
    QString sql = QString::fromUtf8(Q_NotasCandidatas_SQL);
    sql += modoPesquisa_ ? QStringLiteral("\n   AND ns.sequencial_nota_saida = :chave") : QStringLiteral("\n   AND ns.nota_saida = :nota");
    // The first row is the one used, so when a number repeats, the note with the latest outgoing
    // date wins.
    sql += QStringLiteral("\n ORDER BY ns.data_saida DESC");
    platform::db::Sql s(sql);
    s.Bind("sequencial_romaneio", (long long)romaneio());
    if (modoPesquisa_) s.Bind("chave", (long long)SequencialNotaFiscalAntecipada);
    else if (digitado.isEmpty()) s.Bind("nota", QString());
    else s.Bind("nota", digitado.toLongLong());
    auto& q = s.Open();
    if (q.IsEmpty()) {
        SequencialNotaFiscalAntecipada = 0;
        notaLocalizada_.clear();
        edtNotaFiscal->setText(QString());
        txtNotaFiscal->setText(QString());
        MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    const QString nota = q.Fields(0).AsString();
    edtNotaFiscal->setText(nota);
    // The same text goes to the edit and to the remembered number, so the comparison at the next
    // exit recognises an untouched edit.
    notaLocalizada_ = nota;
    SequencialNotaFiscalAntecipada = q.Fields(2).AsInteger();
    txtNotaFiscal->setText(nota + QStringLiteral("-") + q.Fields(1).AsString());
}

}  // namespace billing
