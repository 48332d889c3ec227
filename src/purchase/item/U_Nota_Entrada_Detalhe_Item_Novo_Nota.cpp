// What the note screen asks of the item screen around a new or stored item: the material open
// or locked, the credits of a proposed CFOP, the supplier's code of the current item, the serial
// list after a store, the intermediary of an import and the control of a refused column.
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"
#include "purchase/ItensNotaEntrada_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase::item {

using namespace platform::ui;

void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaMaterial(bool livre) {
    // The warehouse may change on a new and on a stored item; the material only on a new one.
    if (DBEdit11) DBEdit11->setEnabled(true);
    if (b_almoxarifado) b_almoxarifado->setEnabled(true);
    if (b_material) b_material->setEnabled(livre);
    if (livre && DBEdit1) {
        DBEdit1->setReadOnly(false);
        DBEdit1->setEnabled(true);
        SetColor(DBEdit1, clWindow());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(QObject* sender) {
    // The edit's own exit, once the screen gives it one, does the whole of it.
    if (DBEdit18 && DBEdit18->OnExit) {
        DBEdit18->OnExit(sender);
        return;
    }
    if (!MainTable || !MainTable->Active()) return;
    const QVariant cfop = valor("CODIGO_NATUREZA_OPERACAO");
    if (cfop.isNull()) return;
    platform::db::Sql leitura(purchase::CreditoCFOPItem_SQL, {{"CFOP", cfop}});
    auto& c = leitura.Open();
    if (c.IsEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    for (const char* coluna : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"}) {
        const QString nome = QString::fromLatin1(coluna);
        if (auto* f = MainTable->FindField(nome)) f->SetValue(c.FieldByName(nome).Value());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraCodigoFabricante(const QVariant& codigo) {
    if (Edit1) Edit1->setText(codigo.toString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreSeriePlaca() { reabre(Q_SeriePlaca); }

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraIntermediador() {
    const int tipo = valor("IMPORT_TIPO_INTERMEDIADOR").toInt();
    const bool terceiro = tipo == 2 || tipo == 3;
    for (QWidget* w : std::initializer_list<QWidget*>{lblIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
        if (w) w->setVisible(terceiro);
    // The merchant-marine value belongs to a maritime transport alone.
    const bool maritima = valor("TPVIA_TRANSPORTE_INTERMEDIARIO").toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblValorAdicionalRenovacao, DBEValorAdicionalRenovacao})
        if (w) w->setVisible(maritima);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FocaColuna(const QString& coluna) {
    for (QWidget* w : findChildren<QWidget*>()) {
        auto* ligado = dynamic_cast<DataLink*>(w);
        if (ligado && ligado->DataField.compare(coluna, Qt::CaseInsensitive) == 0) {
            velmo::FocaControle(w);
            return;
        }
    }
}

}  // namespace purchase::item
