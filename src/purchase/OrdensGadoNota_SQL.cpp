/*
 * Holds the SQL that links cattle purchase orders to an entry note and lists each text in the
 * statement catalog. A category first tells whether links are demanded, the search offers orders,
 * and the insert and delete maintain the links that the list query reads back. The header has to
 * be included here, because a const array at namespace scope has internal linkage unless an extern
 * declaration comes first.
 */
#include "purchase/OrdensGadoNota_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// A link whose order is gone drops out of the list, while one without property or farmer stays
// with null names.
const char qryOrdCompAnimais_SQL[] =
    "SELECT l.id_nota_entrada_ord_comp_gado, l.sequencial_nota_entrada, l.id_ordem_compra_gado, e.nome AS pecuarista, "
    "pr.descricao AS propriedade, o.valor_total "
    "FROM velmo_mat.nota_entrada_ordem_compra_gado l "
    "JOIN velmo_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado "
    "LEFT JOIN velmo_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural "
    "LEFT JOIN velmo_pec.pecuarista pc ON pc.id_entidade = pr.id_entidade "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = pc.id_entidade "
    "WHERE l.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY l.id_nota_entrada_ord_comp_gado";

// The link key comes from the caller; the statement draws none from a sequence.
const char updOrdCompAnimais_Insert_SQL[] =
    "INSERT INTO velmo_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado) "
    "VALUES (CAST(:ID_NOTA_ENTRADA_ORD_COMP_GADO AS numeric), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "CAST(:ID_ORDEM_COMPRA_GADO AS numeric))";

const char updOrdCompAnimais_Delete_SQL[] =
    "DELETE FROM velmo_mat.nota_entrada_ordem_compra_gado "
    "WHERE id_nota_entrada_ord_comp_gado = CAST(:OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO AS numeric)";

// The value is text for display: 1234.5 shows two decimals, and from 1000000000 up the mask
// overflows into # signs.
const char PesquisaOrdemCompraGadoNota_SQL[] =
    "SELECT o.id_ordem_compra_gado \"Número\", to_char(o.valor_total, 'FM999G999G999D90') \"Valor\", pc.id_entidade \"Código\", "
    "e.nome \"Pecuarista\", pr.descricao \"Propriedade\" "
    "FROM velmo_pec.ordem_compra_gado o "
    "LEFT JOIN velmo_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural "
    "LEFT JOIN velmo_pec.pecuarista pc ON pc.id_entidade = pr.id_entidade "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = pc.id_entidade "
    "WHERE COALESCE(o.valor_total, 0) > 0 AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_ordem_compra_gado l "
    "WHERE l.id_ordem_compra_gado = o.id_ordem_compra_gado AND l.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "
    "ORDER BY o.data_emissao DESC NULLS LAST, o.id_ordem_compra_gado DESC";

// A null flag reads as 0, but an unknown category gives no row at all.
const char ExigeOrdemCompraAnimais_SQL[] =
    "SELECT COALESCE(c.exige_ordem_compra_animais, 0) FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

VELMO_SQL_CATALOG(OrdensGadoNota, qryOrdCompAnimais_SQL);
VELMO_SQL_CATALOG(OrdensGadoNota, updOrdCompAnimais_Insert_SQL);
VELMO_SQL_CATALOG(OrdensGadoNota, updOrdCompAnimais_Delete_SQL);
VELMO_SQL_CATALOG(OrdensGadoNota, PesquisaOrdemCompraGadoNota_SQL);
VELMO_SQL_CATALOG(OrdensGadoNota, ExigeOrdemCompraAnimais_SQL);

}  // namespace purchase
