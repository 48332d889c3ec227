/*
 * Enters SQL texts in the SQL catalog, grouped by the namespace that holds them: the cancellation
 * and observation texts under CancelaNota, the electronic-document texts under eDoc. No statement
 * is run from here.
 */
#include "invoicing/U_Cancela_Nota_SQL.h"

#include "edoc/U_eDoc_SQL.h"
#include "platform/db/SqlCatalog.h"

namespace invoicing {

VELMO_SQL_CATALOG(CancelaNota, Q_Nota_Cancela_SQL);
VELMO_SQL_CATALOG(CancelaNota, Grava_Motivo_Cancelamento_SQL);
VELMO_SQL_CATALOG(CancelaNota, Cancelar_Nota_Saida_SQL);
VELMO_SQL_CATALOG(CancelaNota, Cancela_Pedido_SQL);
VELMO_SQL_CATALOG(CancelaNota, Libera_Caixas_Nota_SQL);
VELMO_SQL_CATALOG(CancelaNota, Desfazer_Faturamento_SQL);
VELMO_SQL_CATALOG(CancelaNota, Exclui_Item_Romaneio_SQL);
VELMO_SQL_CATALOG(CancelaNota, Exclui_Titulos_Nota_SQL);
VELMO_SQL_CATALOG(CancelaNota, Atualiza_Observacao_Nota_SQL);
VELMO_SQL_CATALOG(CancelaNota, Grava_Observacao_Saida_SQL);
VELMO_SQL_CATALOG(CancelaNota, Grava_Observacao_Entrada_SQL);
VELMO_SQL_CATALOG(CancelaNota, Grava_Observacao_CTe_SQL);
VELMO_SQL_CATALOG(CancelaNota, Grava_Observacao_MDFe_SQL);

}  // namespace invoicing

namespace edoc {

// These entries stand in edoc because the macro is given the bare name of each text, which has to
// resolve in the enclosing namespace.
VELMO_SQL_CATALOG(eDoc, Q_NFeSelecionada_Nativo_SQL);
VELMO_SQL_CATALOG(eDoc, Q_Parametros_Edoc_SQL);
VELMO_SQL_CATALOG(eDoc, Q_NotaFiscal_SQL);
VELMO_SQL_CATALOG(eDoc, Q_ItemNota_SQL);
VELMO_SQL_CATALOG(eDoc, Q_NFeSelecionada_Servidor_SQL);

}  // namespace edoc
