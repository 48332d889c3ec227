#pragma once
// The attachments of a purchase note and of the titles it is paid by, read-only: a click on a
// file name opens that file.
#include "frame/C_Single_Form.h"
#include "payables/AnexosArquivo.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

namespace payables {

inline constexpr char kTituloPagarAnexosNotaEntrada[] = "TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada";

// What " &Anexos" hands the viewer: the note's key.
struct AnexosNotaEntrada {
    qint64 SEQUENCIAL_NOTA_ENTRADA = 0;
};

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(Form* owner = nullptr);

    platform::db::Query* Q_NotaEntradaAnexos;
    platform::ui::DataSource* DS_NotaEntradaAnexos;
    platform::ui::DBGrid* cxGridAnexos;

    // Opens the list for the note; a note without any attachment is warned about and the viewer
    // is not shown.
    void AbreAnexos(const AnexosNotaEntrada& nota);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject* sender);

private:
    anexos::Aberturas aberturas_;
};

}  // namespace payables
