/*
 * Names the invoice layout statements to the SQL catalog macro under the group LayoutNotaFiscal,
 * one line per text; the constants themselves are defined in the header.
 */
#include "invoicing/U_LayoutNotaFiscal_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

VELMO_SQL_CATALOG(LayoutNotaFiscal, Q_LayoutNotaFiscal_SQL);
VELMO_SQL_CATALOG(LayoutNotaFiscal, Upd_LayoutNotaFiscal_Insert_SQL);
VELMO_SQL_CATALOG(LayoutNotaFiscal, Upd_LayoutNotaFiscal_Modify_SQL);
VELMO_SQL_CATALOG(LayoutNotaFiscal, Upd_LayoutNotaFiscal_Delete_SQL);
VELMO_SQL_CATALOG(LayoutNotaFiscal, Q_TemplateLayout_SQL);
VELMO_SQL_CATALOG(LayoutNotaFiscal, Upd_TemplateLayout_Modify_SQL);
VELMO_SQL_CATALOG(LayoutNotaFiscal, Q_Imprime_Comprovante_Retencao_SQL);

}  // namespace invoicing
