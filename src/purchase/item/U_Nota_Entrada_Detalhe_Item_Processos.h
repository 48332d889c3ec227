#pragma once
// "Valores não retidos por Processos Administrativos/Judiciais": the processes of one type ('P'
// principal, 'A' additional) that suspend part of an item's social-security retention. Each row
// is written as it is posted or deleted. Only processes of the note's company (a branch: of its
// head company) are listed, offered and stored.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/rtl/Decimal.h"

namespace purchase::item {

class TF_Nota_Entrada_Detalhe_Item_Processos : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Processos(Form* owner = nullptr, qint64 pSequencialItemEntrada = 0,
                                                   const QString& pTipo = QStringLiteral("P"), qint64 pCodigoEmpresa = 0);

    qint64 FSequencialItemEntrada = 0;
    qint64 FCodigoEmpresa = 0;
    QString FTipo;

    platform::db::Query* qryItemProcesso;
    platform::db::UpdateSql updItemProcesso;
    platform::ui::DataSource* dsItemProcesso;
    platform::ui::DBGrid* cxGridProcessos;
    platform::ui::SpeedButton *btnAdiciona, *btnExclui, *btnSair;

    // The sum of the amounts of every row.
    rtl::Decimal valorTotalDosProcessos();

    void FormShow(QObject* sender);
    void btnAdicionaClick();
    void btnExcluiClick();
    void btnSairClick();
    // The suspension lookup of the current row; nothing chosen drops the row's changes.
    void pesquisaProcesso();
    void qryItemProcessoBeforePost(platform::db::DataSet& q);
    void qryItemProcessoNewRecord(platform::db::DataSet& q);
    void gravaAlteracoes(platform::db::DataSet& q);
};

void RegistraProcessosItemNotaEntrada();

}  // namespace purchase::item
