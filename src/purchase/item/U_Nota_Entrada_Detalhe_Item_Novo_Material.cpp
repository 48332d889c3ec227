// The material of a purchase-note item: the exit of its code.
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;

QString TF_Nota_Entrada_Detalhe_Item_Novo::RetornaSituacaoMaterial(const QString& codigoMaterial) {
    return Sql(Q_SituacaoMaterial_SQL, {{"CODIGO_MATERIAL", codigoMaterial}}).Value().toString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(QObject*) {
    // The show placing the first focus is not the clerk leaving the material.
    if (mostrando_ || !MainTable || !MainTable->Editing()) return;
    const QString codigo = Campo("CODIGO_MATERIAL").AsString().trimmed();
    if (codigo.isEmpty()) return;
    // Stage A: a code the clerk changed.
    if (velmo::RegistroAlterado(MainTable)) {
        // 1.
        if (Sql(Q_ExisteMaterial_SQL, {{"P_CODIGO_MATERIAL", codigo}}).Value().isNull()) {
            MessageDlg(QString::fromUtf8("Código Informado não é um material cadastrado!"), MsgDlgType::mtError, mbOK);
            if (DBEdit1->isEnabled() && DBEdit1->isVisibleTo(this)) SetActiveControl(DBEdit1);
            rtl::Abort();
        }
        // 2.
        if (RetornaSituacaoMaterial(codigo) == QLatin1String("B"))
            MessageDlg(QString::fromUtf8("Código informado pertence a um material Bloqueado, verifique!"), MsgDlgType::mtInformation, mbOK);
        // 3.
        auto* cab = NotaCabecalho();
        auto cabecalho = [cab](const char* c) -> QVariant {
            auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
            return f ? f->Value() : QVariant();
        };
        vIdEntidade =
            Sql(Q_EntidadeNota_SQL, {{"CODIGO_FORNECEDOR", cabecalho("CODIGO_FORNECEDOR")}, {"CODIGO_CLIENTE", cabecalho("CODIGO_CLIENTE")}})
                .Value()
                .toLongLong();
    } else {
        vIdEntidade = 0;
    }
    // Stage B.
    if (!AplicaRegrasImpostoEntrada()) rtl::Abort();
}

}  // namespace purchase::item
