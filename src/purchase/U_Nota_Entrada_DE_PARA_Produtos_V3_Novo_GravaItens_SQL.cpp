#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_GravaItens_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// A PIS/COFINS situation's kind of taxation, whether it is taxed at rate zero and whether it
// weighs on the average cost, by the code as it is (an entry's first).
const char Q_SituacaoPisCofinsV3Gravacao_SQL[] =
    "SELECT /* PRG# 1753 */ s.codigo_tipo_tributacao, s.tributado_aliquota_zero, s.incide_custo_medio "
    "FROM velmo_fis.situacao_tributaria_pis_cofins s WHERE s.codigo_situacao_pis_cofins = CAST(:CODIGO AS varchar) "
    "ORDER BY (s.operacao = 'E') DESC LIMIT 1";

VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_SituacaoPisCofinsV3Gravacao_SQL);

}  // namespace purchase
