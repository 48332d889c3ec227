#include "integrations/U_HistoricoTransacaoPagamento.h"

#include <QVBoxLayout>

#include "integrations/U_CieloCheckout_SQL.h"
#include "platform/ui/Screens.h"

namespace integrations {

using namespace platform::ui;

GlobalForm<TF_HistoricoTransacaoPagamento> F_HistoricoTransacaoPagamento;

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_HistoricoTransacaoPagamento"));
    setWindowTitle(QStringLiteral("Histórico Transação Pagamento"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(900, 420);
    Q_HistoricoTransacaoPagamento = new platform::db::Query(this);
    Q_HistoricoTransacaoPagamento->setObjectName(QStringLiteral("Q_HistoricoTransacaoPagamento"));
    Q_HistoricoTransacaoPagamento->SetSql(QString::fromUtf8(Q_HistoricoTransacaoPagamento_SQL));
    DS_HistoricoTransacaoPagamento = new DataSource(this, QStringLiteral("DS_HistoricoTransacaoPagamento"), Q_HistoricoTransacaoPagamento);
    auto* l = new QVBoxLayout(Panel_Client);
    cxGridHistorico = new Grid(Panel_Client, QStringLiteral("cxGridHistorico"), DS_HistoricoTransacaoPagamento);
    cxGridHistorico->ReadOnly = true;
    AddColumns(cxGridHistorico, {
        {.Caption = QStringLiteral("Operação"), .FieldName = QStringLiteral("OPERACAO"), .Width = 170},
        {.Caption = QStringLiteral("Data"), .FieldName = QStringLiteral("DATA"), .Width = 130},
        {.Caption = QStringLiteral("Data Evento"), .FieldName = QStringLiteral("DATA_EVENTO"), .Width = 130},
        {.Caption = QStringLiteral("Vigência"), .FieldName = QStringLiteral("VIGENCIA_AUTORIZACAO"), .Width = 130},
        {.Caption = QStringLiteral("Valor"), .FieldName = QStringLiteral("VALOR"), .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = QStringLiteral("Status"), .FieldName = QStringLiteral("STATUS"), .Width = 100},
        {.Caption = QStringLiteral("Motivo"), .FieldName = QStringLiteral("MOTIVO"), .Width = 200},
    });
    l->addWidget(cxGridHistorico);
}

void TF_HistoricoTransacaoPagamento::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    Q_HistoricoTransacaoPagamento->Close();
    Q_HistoricoTransacaoPagamento->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(VSequencialPedido);
    Q_HistoricoTransacaoPagamento->Open();
    Q_HistoricoTransacaoPagamento->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
}

void RegistraHistoricoTransacaoPagamento() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kHistoricoTransacaoPagamento), [](Form* dono) {
                      auto* f = Form::Create<TF_HistoricoTransacaoPagamento>(dono);
                      F_HistoricoTransacaoPagamento = f;
                      return f;
                  },
                  ModalRule::Modal, {}};
    def.Takes(&TF_HistoricoTransacaoPagamento::Recebe);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace integrations
