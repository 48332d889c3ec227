/*
 * Asks for a load range, the number of the first slip, a bank and the print type, and hands the
 * choice on as Banco, Metodo_Impressao and the modal result. The constructor builds the fields and
 * connects the events, and each showing empties the text fields and brings the slip fields in line
 * with the print type. Leaving the final load looks up whether the base date is needed. OK checks
 * the input and closes with mrOk only when nothing is refused.
 */
#include "billing/U_Faturamento_Impressao_Parametros.h"

#include <QGridLayout>

#include "billing/U_Faturamento_SQL.h"
#include "frame/U_Cadastros.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::Sql;

GlobalForm<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Impressao_Parametros"));
    const QString titulo = QStringLiteral("Impressão");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(360, 300);
    auto* g = new QGridLayout(Panel_Client);
    // Takes the label and edit pointers by reference because it fills the form's own members,
    // which the handlers read later.
    auto linha = [&](int r, Label*& rotulo, const QString& nome, const QString& texto, Edit*& edit, const QString& nomeEdit) {
        rotulo = new Label(Panel_Client, nome, texto);
        edit = new Edit(Panel_Client, nomeEdit);
        g->addWidget(rotulo, r, 0);
        g->addWidget(edit, r, 1);
    };
    linha(0, Label1, QStringLiteral("Label1"), QStringLiteral("Romaneio Inicial"), Romaneio_Inicial, QStringLiteral("Romaneio_Inicial"));
    linha(1, Label2, QStringLiteral("Label2"), QStringLiteral("Romaneio Final"), Romaneio_Final, QStringLiteral("Romaneio_Final"));
    linha(2, Label6, QStringLiteral("Label6"), QStringLiteral("Nro. 1º Boleto"), boleto_1, QStringLiteral("boleto_1"));
    linha(3, Label3, QStringLiteral("Label3"), QStringLiteral("Confirma Nro. 1º Boleto"), boleto_2, QStringLiteral("boleto_2"));
    Label4 = new Label(Panel_Client, QStringLiteral("Label4"), QStringLiteral("Banco"));
    g->addWidget(Label4, 4, 0);
    // Bank 0 means all banks.
    lkBanco = new LookupField(Panel_Client, QStringLiteral("lkBanco"), velmo::FonteCadastro("banco"));
    lkBanco->NameParts(QStringLiteral("CurrencyEdit1"), QStringLiteral("b_banco"), QStringLiteral("Label5"));
    lkBanco->EmptyText = QStringLiteral("<Todos>");
    lkBanco->ZeroIsEmpty = true;
    lkBanco->ClearDescription();
    // These three members point at parts of lkBanco, so they can be set only once it exists.
    CurrencyEdit1 = static_cast<Edit*>(lkBanco->Code());
    b_banco = lkBanco->SearchButton();
    Label5 = lkBanco->Description();
    g->addWidget(lkBanco, 4, 1, 1, 2);
    rgTipoImpressao = new RadioGroup(Panel_Client, QStringLiteral("rgTipoImpressao"), QStringLiteral("Tipo de Impressão"));
    rgTipoImpressao->SetItems({QStringLiteral("&Matricial"), QStringLiteral("&Laser")});
    // Runs before OnClick is connected, so the print type's effects are first applied by FormShow.
    rgTipoImpressao->SetItemIndex(0);
    g->addWidget(rgTipoImpressao, 6, 0, 1, 3);
    Label7 = new Label(Panel_Client, QStringLiteral("Label7"), QStringLiteral("Data Base"));
    AdrockDateTimeEdit1 = new DateEdit(Panel_Client, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setEnabled(false);
    g->addWidget(Label7, 7, 0);
    g->addWidget(AdrockDateTimeEdit1, 7, 1);
    rgTipoImpressao->OnClick = [this](QObject* s) { rgTipoImpressaoClick(s); };
    Romaneio_Final->OnExit = [this](QObject* s) { Romaneio_FinalExit(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

// Reads a field as a whole number: "1.001" gives 1001, while empty, non-numeric or overflowing
// text gives 0. Callers therefore can't tell a typed 0 from unreadable input.
long long TF_Faturamento_Impressao_Parametros::numero(Edit* e) {
    // Typed with thousand separators ("1.001").
    QString t = e->text();
    t.remove(u'.');
    bool ok = false;
    long long v = t.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

void TF_Faturamento_Impressao_Parametros::FormShow(QObject*) {
    for (Edit* e : {Romaneio_Inicial, Romaneio_Final, boleto_1, boleto_2, CurrencyEdit1}) e->setText(QString());
    lkBanco->ClearDescription();
    SetActiveControl(Romaneio_Inicial);
    // The print type chosen earlier is not reset, so the handler is called directly to make
    // Metodo_Impressao and the slip fields match it.
    rgTipoImpressaoClick(rgTipoImpressao);
}

void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(QObject*) {
    const bool laser = rgTipoImpressao->ItemIndex() == 1;
    // Only index 1 means laser; index 0, or no selection, gives "M".
    Metodo_Impressao = laser ? QStringLiteral("L") : QStringLiteral("M");
    for (Edit* e : {boleto_1, boleto_2}) {
        e->setEnabled(!laser);
        SetColor(e, laser ? clMenu() : clWindow());
    }
}

void TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit(QObject*) {
    // Prices linked to an index other than the national currency need the date of the index.
    Sql consulta(QString::fromUtf8(Q_PedidosIndexados_SQL));
    // An empty load field is bound as 0.
    auto& q = consulta.Bind("ROMANEIO_INICIAL", (long long)numero(Romaneio_Inicial))
        .Bind("ROMANEIO_FINAL", (long long)numero(Romaneio_Final)).Open();
    const bool indexada = q.Fields(0).AsInteger() > 0;
    AdrockDateTimeEdit1->setEnabled(indexada);
    // Each exit with indexed orders puts the server's date back over a date typed before.
    if (indexada) AdrockDateTimeEdit1->SetDate(velmo::RetornaDataServidor().date());
}

void TF_Faturamento_Impressao_Parametros::B_OKClick(QObject*) {
    // The checks below have no return after a refusal: they rely on Abort leaving the handler, so
    // that Banco and the modal result stay untouched.
    auto recusa = [this](const QString& texto, MsgDlgType tipo, QWidget* foco) {
        MessageDlg(texto, tipo, mbOK);
        if (foco) SetActiveControl(foco);
        rtl::Abort();
    };
    const long long ini = numero(Romaneio_Inicial), fim = numero(Romaneio_Final);
    if (ini == 0 || fim == 0)
        recusa(QStringLiteral("Romaneio inicial e/ou final deve ser maior que ZERO !"), MsgDlgType::mtError, Romaneio_Inicial);
    // Equal numbers pass, so 1001 to 1001 selects a single load.
    if (ini > fim) recusa(QStringLiteral("Romaneio inicial não pode ser maior que o final !"), MsgDlgType::mtError, Romaneio_Inicial);
    // The slip checks hold only for a caller that shows the slip fields.
    const bool laser = rgTipoImpressao->isVisibleTo(this) && rgTipoImpressao->ItemIndex() == 1;
    if (boleto_1->isVisibleTo(this)) {
        if (numero(boleto_1) == 0 && !laser) recusa(QStringLiteral("Digite o número do primeiro boleto!"), MsgDlgType::mtError, nullptr);
        // Compares values, not text: "1.001" matches "1001", and two empty fields match as 0,
        // which lets laser printing through without a slip number.
        if (numero(boleto_1) != numero(boleto_2)) {
            boleto_1->setText(QString());
            boleto_2->setText(QString());
            recusa(QStringLiteral("Número do boleto não confere! Digite novamente!"), MsgDlgType::mtWarning, boleto_1);
        }
    }
    // With the print type hidden, laser is false and bank 0 is accepted.
    if (laser && numero(CurrencyEdit1) == 0)
        recusa(QStringLiteral("Na Impressão a Laser não é permitido o banco 0!"), MsgDlgType::mtError, nullptr);
    Banco = double(numero(CurrencyEdit1));
    SetModalResult(mrOk);
}

// Banco keeps its earlier value, but Metodo_Impressao already follows the last click, so the modal
// result must be checked before using either.
void TF_Faturamento_Impressao_Parametros::B_CancelaClick(QObject*) { SetModalResult(mrCancel); }

}  // namespace billing
