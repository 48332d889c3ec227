/*
 * Asks whether to edit or generate a load's freight bills and, once confirmed, opens the matching
 * screen. Both paths draw on the request that GeraFretes stores, so it must be set before the user
 * confirms. Generation receives it whole; editing takes only its load number and queries the rest.
 */
#include "freight/U_Nota_Faturada_CTRC.h"

#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_GerarFrete_SQL.h"
#include "platform/ui/Screens.h"

namespace freight {

using namespace platform::ui;

GlobalForm<TF_Nota_Faturada_CTRC> F_Nota_Faturada_CTRC;

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(Form* owner) : TFilter5(owner) {
    setObjectName(QStringLiteral("F_Nota_Faturada_CTRC"));
    const QString titulo = QStringLiteral("Opções");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Nota_Faturada_CTRC = this;
    Q_FreteCTRC = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_FreteCTRC->setObjectName(QStringLiteral("Q_FreteCTRC"));
    Q_FreteCTRC->SetSql(QString::fromUtf8(Q_FreteCTRC_SQL));
    RadioGroup1 = new RadioGroup(Panel_Client, QStringLiteral("RadioGroup1"));
    // The order matters: SpeedButton2Click tests for index 1, and any other index leads to
    // editing.
    RadioGroup1->SetItems({QStringLiteral("Editar CTRC"), QStringLiteral("Gerar CTRC")});
    RadioGroup1->SetItemIndex(0);
    auto* v = new QVBoxLayout(Panel_Client);
    v->addWidget(RadioGroup1);
    resize(260, 150);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(QObject* sender) {
    // 8.
    TFilter5::SpeedButton2Click(sender);
    // The inherited handler runs first because its outcome is read here; without mrOk no screen
    // opens.
    if (ModalResult() != mrOk) return;
    if (RadioGroup1->ItemIndex() == 1) ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kGerarFrete), this, pedido_);
    else EditarFretes();
}

void TF_Nota_Faturada_CTRC::EditarFretes() {
    // 9. A load without bills gets an empty list: no company, no start day.
    Q_FreteCTRC->Close();
    Q_FreteCTRC->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(pedido_.sequencialRomaneio);
    Q_FreteCTRC->Open();
    EditaFretesRomaneio edicao;
    edicao.sequencialRomaneio = pedido_.sequencialRomaneio;
    // Only the first row is read, so the query's row order decides both values. A first row dated
    // 3 May, with 12 May on the server, gives 3 to 12 May.
    if (!Q_FreteCTRC->IsEmpty()) {
        edicao.codigoEmpresa = Q_FreteCTRC->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        edicao.de = Q_FreteCTRC->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    }
    edicao.ate = velmo::RetornaDataServidor().date();
    Q_FreteCTRC->Close();
    ScreenRegistry::Open(QString::fromLatin1(kFretesCTRC), this, edicao);
}

}  // namespace freight
