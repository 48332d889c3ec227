/*
 * Lets the user type the number of a load or pick it from the global search, and closes as
 * confirmed only when the number passes the check. The opener sets vFiltroDigitacaoPedido before
 * either button is used, since it decides the query behind both the search and the check. The
 * opener finds the outcome in romaneioEscolhido and cancela.
 */
#include "loads/U_DigitacaoPedidoSelecionaRomaneio.h"

#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "loads/U_AdicionaPedidoRomaneio_SQL.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"

namespace loads {

using namespace platform::ui;
using platform::db::Sql;

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoSelecionaRomaneio"));
    const QString titulo = QStringLiteral("Selecione o Romaneio");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    B_Sair->setText(QStringLiteral("&Ok"));
    Confirma1 = PopupMenu3->AddItem(QStringLiteral("Confirma1"), QStringLiteral("C&onfirma"), QKeySequence(Qt::Key_Return));
    Confirma1->OnClick = [this](QObject* s) { B_SairClick(s); };
    auto* l = new QHBoxLayout(Panel_Client);
    l->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Romaneio")));
    NumEdit1 = new velmo::TNumEdit(Panel_Client, QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    l->addWidget(NumEdit1);
    SpeedButton1 = new SpeedButton(Panel_Client, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    l->addWidget(SpeedButton1);
    SpeedButton3 = new SpeedButton(Panel_Client, QStringLiteral("SpeedButton3"), QStringLiteral("&Cancel"));
    SpeedButton3->setToolTip(QStringLiteral("Sair do programa"));
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    l->addWidget(SpeedButton3);
    l->addStretch();
}

// Exactly "R" takes the region query; another value, even an empty one, takes the team query.
QString TF_DigitacaoPedidoSelecionaRomaneio::texto() const {
    return QString::fromUtf8(vFiltroDigitacaoPedido == QLatin1String("R") ? Q_SelecionaRomaneioRegiao_SQL
                                                                          : Q_SelecionaRomaneioEquipe_SQL);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click(QObject*) {
    SetActiveControl(NumEdit1);
    // The search dialog takes no parameters: every selectable load.
    QString sql = texto();
    // The replacement works on the literal text, so the cast in both queries must keep this exact
    // spelling; otherwise the parameter stays in the SQL.
    sql.replace(QStringLiteral("CAST(:SEQUENCIAL_ROMANEIO AS numeric)"), QStringLiteral("0"));
    const QVariant v = velmo::F_PesquisaGlobal5->Open(sql, 1, 1, 0, velmo::pgWordSearch);
    if (!v.isNull() && v.isValid()) NumEdit1->SetValue(v.toDouble());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(QObject* sender) {
    const long long numero = (long long)NumEdit1->Value();
    Sql s(texto());
    // Zero must be refused before the query runs: there 0 means any load, so an empty field would
    // pass as found.
    if (numero <= 0 || s.Bind("SEQUENCIAL_ROMANEIO", numero).Open().IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Romaneio não encontrado."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Set only after the check; a refused number leaves the dialog open with both results
    // untouched.
    romaneioEscolhido = numero;
    cancela = false;
    TF_Single_Form5::B_SairClick(sender);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click(QObject*) {
    // Skips the check and leaves romaneioEscolhido as it was.
    cancela = true;
    Close();
}

}  // namespace loads
