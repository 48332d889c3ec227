// Opening and closing the controlled billing date of the company.
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Agrupar_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::Sql;

namespace {

// The date control's routines run outside any transaction of the screen; a refusal of the
// routine is shown with its own text and leaves the display as it was.
void mudaDataFaturamento(TF_Faturamento& f, bool abrir) {
    const QDate data = f.AdrockDateTimeEdit3_new->Date();
    const QString pergunta = abrir ? QStringLiteral("Deseja Abrir o Faturamento do dia ") : QStringLiteral("Deseja Fechar o Faturamento do dia ");
    if (MessageDlg(pergunta + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    f.AtualizaSituacaoDataFaturamento();
    f.AtualizaPainel();
    const long long empresa = (long long)f.empresa;
    const QDateTime dia(data, QTime(0, 0));
    if (!abrir) {
        const long long pendentes = Sql(QString::fromUtf8(kDataFat_ContingenciaPendente))
                                        .Bind("CODIGO_EMPRESA", empresa)
                                        .Bind("DATA_FATURAMENTO", dia)
                                        .Value()
                                        .toLongLong();
        if (pendentes > 0 &&
            MessageDlg(QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?"),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            rtl::Abort();
    }
    try {
        Sql(QString::fromUtf8(abrir ? kDataFat_Abrir : kDataFat_Fechar))
            .Bind("CODIGO_EMPRESA", empresa)
            .Bind("DATA_FATURAMENTO", dia)
            .Exec();
    } catch (const platform::db::DbError& e) {
        MessageDlg(QStringLiteral("Erro: ") + e.message(), MsgDlgType::mtInformation, mbOK);
        return;
    }
    f.AtualizaSituacaoDataFaturamento();
}

}  // namespace

void TF_Faturamento::btn_abrirClick(QObject*) { mudaDataFaturamento(*this, true); }

void TF_Faturamento::btn_FecharClick(QObject*) { mudaDataFaturamento(*this, false); }

}  // namespace billing
