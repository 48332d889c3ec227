/*
 * Edits one tax line of a purchase note through controls bound to the columns of the list's table.
 * When the form is shown, a new line first gets its default tax, and HabilitaDesabilita then
 * decides from the note, the table's state and the line itself which controls open. Picking
 * another tax runs that decision again, and leaving the taxation type asks the note screen for the
 * observation text. The form is created by class name through the screen registry.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using namespace platform::ui;

namespace {
// Null when the note screen is not there, so callers have to test it: HabilitaDesabilita then
// takes the note as not being freight, and cxExit leaves the observation alone.
TF_Nota_Entrada_Detalhe_Novo* telaDaNota() {
    return F_Nota_Entrada_Detalhe_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Novo : nullptr;
}
}  // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Tributacao_Novo"));
    setWindowTitle(QString::fromUtf8("Nota Entrada Tributação Detalhe "));
    resize(600, 430);
    ListSource = new DataSource(this, QStringLiteral("ds_grid_tributacao"), nullptr);
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    PnlTributacao = new Panel(Panel_Client, QStringLiteral("PnlTributacao"));
    v->addWidget(PnlTributacao);
    auto* g = new QGridLayout(PnlTributacao);
    rtipoimposto = new DBRadioGroup(PnlTributacao, QStringLiteral("rtipoimposto"), QStringLiteral("Tipo Imposto"), ListSource,
                                    QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    rtipoimposto->SetItems({QStringLiteral("ICMS"), QStringLiteral("IPI")});
    rtipoimposto->Values = {QStringLiteral("1"), QStringLiteral("2")};
    g->addWidget(rtipoimposto, 0, 0, 1, 2);
    cx = new DBRadioGroup(PnlTributacao, QStringLiteral("cx"), QStringLiteral("Tipo"), ListSource, QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
    cx->SetItems({QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"), QString::fromUtf8("Diferença"),
                  QString::fromUtf8("Substituição Tributária")});
    // Values pairs with the items by position, so an item's index is one less than the code it
    // stores: "Isentas" is item 1 and stores 2. HabilitaDesabilita enables items by index but
    // compares the field by code.
    cx->Values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    cx->setMinimumHeight(150);
    rtipoimposto->setMinimumHeight(70);
    g->addWidget(cx, 0, 2, 1, 2);
    int linha = 1;
    const auto campo = [&](DBEdit*& e, const char* nome, const char* rotulo, const char* coluna) {
        g->addWidget(new Label(PnlTributacao, {}, QString::fromUtf8(rotulo)), linha, 0);
        e = new DBEdit(PnlTributacao, QString::fromLatin1(nome), ListSource, QString::fromLatin1(coluna));
        g->addWidget(e, linha++, 1, 1, 3);
    };
    campo(DBEdit1, "DBEdit1", "Base Cálculo", "BASE_CALCULO");
    campo(DBEdit2, "DBEdit2", "Alíquota %", "ALIQUOTA");
    campo(DBEdit3, "DBEdit3", "Valor Imposto", "IMPOSTO_CREDITADO");
    campo(DBEdit4, "DBEdit4", "Alíquota Correspondente %", "ALIQUOTA_ICMS_CORRESP");
    campo(DBEdit5, "DBEdit5", "Observações", "OBSERVACOES");
    // The radio groups take row 0 and the five fields rows 1 to 5, so linha is 6 here: an empty
    // row that takes up the spare height.
    g->setRowStretch(linha, 1);
    FirstTabField = DBEdit1;
    rtipoimposto->OnClick = [this](QObject*) { HabilitaDesabilita(); };
    cx->OnExit = [this](QObject* s) { cxExit(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(QObject* sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(sender);
    // A new line is of ICMS until the clerk picks IPI; a stored line of another tax stays what it
    // is (HabilitaDesabilita shows it locked).
    if (MainTable && MainTable->State() == platform::db::DataSetState::Insert) {
        const int tipo = int(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger());
        // This has to come before HabilitaDesabilita, which would lock a line without a known tax.
        // On an ordinary note an empty new line gets tax 1 and taxation 1 here, and
        // HabilitaDesabilita then turns the taxation into 2; on a freight note it stays 1.
        if (tipo != 1 && tipo != 2) {
            MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetValue(1);
            MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetValue(1);
        }
    }
    HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(QObject* sender) {
    TF_DetailGrid2::B_NovoClick(sender);
    // The line shown before may have left the tax type locked, so it is opened again once the base
    // form has handled the new line.
    rtipoimposto->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita() {
    if (!MainTable || !MainTable->Active()) return;
    auto* nota = telaDaNota();
    const bool frete = nota && nota->Campo("EH_FRETE").AsInteger() == 1;
    const bool inserindo = MainTable->State() == platform::db::DataSetState::Insert;
    const bool manual = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed() == QLatin1String("M");
    const int tipo = int(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger());
    // A line of another tax than ICMS or IPI is shown as it is and cannot be changed here.
    const bool deIcmsOuIpi = tipo == 1 || tipo == 2;
    // A manual ICMS line opens only while the table is in Edit; in browse it is locked, and a
    // generated line is locked in Edit too. A new line opens whatever its ORIGEM holds.
    const bool editavel = !frete && deIcmsOuIpi && (inserindo || (MainTable->State() == platform::db::DataSetState::Edit && manual));
    const auto pinta = [](QWidget* w, bool on) {
        w->setEnabled(on);
        SetColor(w, on ? clWindow() : clMenu());
    };
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, rtipoimposto, cx, DBEdit4}) pinta(w, editavel);
    DBEdit5->setEnabled(editavel);
    // The rate and the tax value stay locked in every case, even on a line that is otherwise open.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEdit3}) pinta(w, false);
    if (editavel) {
        // These are item positions, not stored codes: 0, 3 and 4 are "Tributado", "Diferença" and
        // "Substituição Tributária".
        for (int i : {0, 3, 4}) cx->SetItemEnabled(i, false);
        for (int i : {1, 2}) cx->SetItemEnabled(i, true);
        // Only a new line is moved to an allowed code: 3 is kept, anything else becomes 2. A
        // stored line being changed keeps the code it has.
        if (inserindo && MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger() != 3)
            MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetValue(2);
    }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(QObject*) {
    // Limited to new lines, so passing through the field on a stored line does not replace its
    // observation.
    if (!MainTable || MainTable->State() != platform::db::DataSetState::Insert) return;
    auto* nota = telaDaNota();
    if (!nota) return;
    MainTable->FieldByName(QStringLiteral("OBSERVACOES"))
        .SetValue(nota->Observacao_Imposto(nota->Edit1->currentText().trimmed(), MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value(),
                                          MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).Value(),
                                          nota->Campo("CODIGO_EMPRESA").Value()));
}

void RegistraTributacaoNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(dono); }});
}

}  // namespace purchase
