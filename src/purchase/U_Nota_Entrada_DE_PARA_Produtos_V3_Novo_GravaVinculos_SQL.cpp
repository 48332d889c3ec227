#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_GravaVinculos_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The link of one cattle purchase order to the note, its key from the links' sequence.
const char Q_InsereOrdemCompraGadoV3_SQL[] =
    "INSERT INTO velmo_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado) "
    "VALUES (nextval('velmo_mat.sq_nota_entrada_ord_comp_gado'), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "CAST(:ID_ORDEM_COMPRA_GADO AS numeric))";

// Whether the category prints its own return note (0: the bulletin is marked as having an entry note).
const char Q_ImprimeNotaDevolucaoV3_SQL[] =
    "SELECT COALESCE(c.imprime_nota_devolucao, 0) FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

const char Q_RegraReembolsoV3_SQL[] =
    "UPDATE velmo_mat.nota_entrada SET regra_financeira_devolucao = 'R' "
    "WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// Which note a bulletin the link did not take is on (no row: gone, or not to be linked).
const char Q_NotaDoBoletimV3_SQL[] =
    "SELECT COALESCE(b.sequencial_nota_entrada, 0) FROM velmo_ven.boletim_ocorrencia_dev b "
    "WHERE b.id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric) AND b.operacao <> 'R'";

VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_InsereOrdemCompraGadoV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_NotaDoBoletimV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_ImprimeNotaDevolucaoV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_RegraReembolsoV3_SQL);

}  // namespace purchase
