/*
 * Builds the small form that edits one import addition and keeps the manufacturer's three fields
 * in step. The user types or searches a supplier code; leaving the field looks it up and fills the
 * name shown and the entity key that is stored. The search button ends in the same exit handler,
 * so both ways give the same result. The handlers work on MainTable and do nothing to it while it
 * is null.
 */
#include "purchase/item/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include <QGridLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/ui/Screens.h"
#include "purchase/item/LotesImportacaoItem_SQL.h"

namespace purchase::item {

using namespace platform::ui;

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(Form* owner) : velmo::TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_NotaEntradaDetalheItemAdicao_Novo"));
    setWindowTitle(QString::fromUtf8("Adição"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(520, 170);
    // The source starts without a dataset; the controls below bind to it by field name, so those
    // names must exist in the dataset it is given later.
    ListSource = new DataSource(this, QStringLiteral("DS_Adicao"), nullptr);
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    g->addWidget(new Label(Panel_Client, {}, QString::fromUtf8("Número Adição")), 0, 0);
    DBEdtNumeroAdicao = new DBEdit(Panel_Client, QStringLiteral("DBEdtNumeroAdicao"), ListSource, QStringLiteral("NUMERO_ADICAO"));
    // Matches the varchar(3) in which Q_Adicao_SQL reads the number.
    DBEdtNumeroAdicao->setMaxLength(3);
    g->addWidget(DBEdtNumeroAdicao, 0, 1);
    g->addWidget(new Label(Panel_Client, {}, QString::fromUtf8("Código Fabricante")), 1, 0);
    // Bound to the supplier code, which is only looked up. The column stored is CODIGO_FABRICANTE,
    // which the exit handler fills with the supplier's entity key.
    DBEdtCodFabricante = new DBEdit(Panel_Client, QStringLiteral("DBEdtCodFabricante"), ListSource, QStringLiteral("CODIGO_FORNECEDOR"));
    g->addWidget(DBEdtCodFabricante, 1, 1);
    B_CodFabricante = new SpeedButton(Panel_Client, QStringLiteral("B_CodFabricante"), QStringLiteral("..."));
    g->addWidget(B_CodFabricante, 1, 2);
    DBTxtFabricante = new DBText(Panel_Client, QStringLiteral("DBTxtFabricante"), ListSource, QStringLiteral("RAZAO_SOCIAL_FABRICANTE"));
    g->addWidget(DBTxtFabricante, 1, 3);
    g->addWidget(new Label(Panel_Client, {}, QStringLiteral("Desconto")), 2, 0);
    DBEdtDesconto = new DBNumberEdit(Panel_Client, QStringLiteral("DBEdtDesconto"), ListSource, QStringLiteral("DESCONTO"));
    g->addWidget(DBEdtDesconto, 2, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);
    FirstTabField = DBEdtNumeroAdicao;
    B_CodFabricante->OnClick = [this](QObject*) { B_CodFabricanteClick(); };
    DBEdtCodFabricante->OnExit = [this](QObject*) { DBEdtCodFabricanteExit(); };
    DBEdtCodFabricante->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        // F3 acts as the search button, and only while that button is enabled. Zeroing the key
        // marks it as handled.
        if (key != Qt::Key_F3 || !B_CodFabricante->isEnabled()) return;
        key = 0;
        B_CodFabricante->Click();
    };
}

// A cancelled search returns null and leaves the row untouched. Otherwise the row is put in edit
// mode before the code is set.
void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick() {
    SetActiveControl(DBEdtCodFabricante);
    const QVariant codigo = velmo::PesquisaPalavras(PesquisaFornecedorAtivo_SQL, {}, 1);
    if (codigo.isNull() || !MainTable) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(codigo);
    // Setting the field from code is not an exit from the edit, so the look-up is run by hand;
    // without it the name and the entity key would stay those of the former supplier.
    DBEdtCodFabricanteExit();
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit() {
    if (!MainTable || !MainTable->Editing()) return;
    // Brings text that is still only in the edit into the field, so the code and the fields
    // derived from it below agree.
    if (DBEdtCodFabricante->text() != MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString())
        MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsString(DBEdtCodFabricante->text());
    platform::db::Sql leitura(FornecedorAtivo_SQL, {{"CODIGO", DBEdtCodFabricante->text().trimmed()}});
    auto& f = leitura.Open();
    const bool achou = !f.IsEmpty();
    // Both derived fields are set on each exit, found or not, so a code changed from a known
    // supplier to an unknown one clears the old name and key.
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE"))
        .SetValue(achou ? f.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value() : QVariant());
    // The key is stored as text, the form in which Q_Adicao_SQL compares it: entity 4501 is kept
    // as '4501'.
    MainTable->FieldByName(QStringLiteral("CODIGO_FABRICANTE"))
        .SetValue(achou ? QVariant(f.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString()) : QVariant());
}

// Must run before the screen is asked for by this name.
void RegistraAdicaoItemNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_NotaEntradaDetalheItemAdicao_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_NotaEntradaDetalheItemAdicao_Novo>(dono); }});
}

}  // namespace purchase::item
