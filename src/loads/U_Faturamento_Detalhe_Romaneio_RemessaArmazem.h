#pragma once
// The load detail's tab "Expedição Armazém": the warehouse's return note, the import of the
// warehouse's return file by the layout configured on the warehouse, its inconsistencies, undoing
// it, and the boxes of the load ("&Detalhes").
#include <QByteArray>
#include <QObject>

#include <vector>

#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArquivo.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace loads {

class TF_Faturamento_Detalhe_Romaneio;

// The return layout of a load's warehouse; empty when the warehouse has none.
std::vector<CampoLayoutRemessa> LayoutRetornoArmazenagem(double sequencialRomaneio);

// Keeps the file in the load, puts its lines into the session's temporary table in one statement,
// runs every check on the server in one call and, when no mandatory inconsistency is found,
// applies the import. Runs inside the caller's transaction and commits nothing; a line the reader
// refuses raises rtl::Exception before anything is written. True when mandatory inconsistencies
// were found (the file and the inconsistencies are written, the import is not applied).
bool ImportaArquivoRemessa(double sequencialRomaneio, const QByteArray& conteudo, const std::vector<CampoLayoutRemessa>& layout);

class RemessaArmazem : public QObject {
    Q_OBJECT
public:
    // Builds the tab into the screen's TabExpedicaoArmazem (with its B_importar).
    explicit RemessaArmazem(TF_Faturamento_Detalhe_Romaneio& tela);

    platform::ui::DBEdit *DBEditNotaRetorno, *DBEditNumeroNota, *DBEditDataEmissao, *DBEditArmazem;
    platform::ui::SpeedButton *SpeedButton1, *B_Detalhes;
    platform::ui::PageControl* pgcArmazem;
    platform::ui::TabSheet *TabPedidoArmazenagem, *TabInconsistencias;
    platform::ui::Grid *grdPedidos, *grdInconsistencias;
    platform::db::Query *Q_Inconsistencias, *Q_InconsistenciasObrigatorias;
    platform::ui::DataSource* DS_Inconsistencias;

    // At show: the tab by the load's shipping place, the state by its imported file.
    void AoExibir();
    // The state shown, by the load's imported file as the database holds it now.
    void AtualizaEstado();

    void B_importarClick(QObject* sender);
    void B_DetalhesClick(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void DBEditNotaRetornoExit(QObject* sender);

private:
    TF_Faturamento_Detalhe_Romaneio& t_;
    double romaneio() const;
    bool arquivoImportado() const;
    void estado(bool importado);
};

}  // namespace loads
