#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_GravaTitulos_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The species of the note's new titles: the category's when the user may use it, else the
// company's default when the user may use that; 0 when neither.
const char Q_EspecieTituloV3_SQL[] =
    "SELECT COALESCE((SELECT c.sequencial_especie_titulo FROM velmo_mat.categoria_nota_entrada c "
    "JOIN velmo_fin.especie_titulo_usuario u ON u.sequencial_especie_titulo = c.sequencial_especie_titulo "
    "AND u.usuario = upper(trim(CAST(:USUARIO AS varchar))) "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)), "
    "(SELECT p.sequencial_especie_default FROM velmo_mat.parametro_materiais p "
    "JOIN velmo_fin.especie_titulo_usuario u ON u.sequencial_especie_titulo = p.sequencial_especie_default "
    "AND u.usuario = upper(trim(CAST(:USUARIO AS varchar))) "
    "WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) LIMIT 1), 0)";

// A supplier's advance taken over by the note; what the note's titles have paid, after it.
const char Q_VinculaAdiantamentoNotaV3_SQL[] =
    "SELECT /*PRG #1754*/ CAST(velmo_fin.pkg_titulo_pagar__vincula_adiantamento_nota(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "CAST(:SEQUENCIAL_TITULO AS numeric), CAST(:APROVADO AS numeric)) AS varchar)";

VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_EspecieTituloV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_VinculaAdiantamentoNotaV3_SQL);

}  // namespace purchase
