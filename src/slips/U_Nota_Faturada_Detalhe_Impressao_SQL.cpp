#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

#define VELMO_NOTA_BOLETO_SELECT                                                                       \
    "SELECT /*PRG#4492*/ n.sequencial_nota_saida, n.nota_saida, n.codigo_cliente, c.razao_social, n.valor_total, " \
    "n.sequencial_pedido FROM velmo_mat.nota_saida n "                                                 \
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "                            \
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "            \
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
const char Q_NotaBoleto_SQL[] = VELMO_NOTA_BOLETO_SELECT
    "WHERE n.sequencial_romaneio = :romaneio AND ec.tipo = 'CO' AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R') "
    "ORDER BY n.nota_saida";
const char Q_NotaBoletoMarchant_SQL[] = VELMO_NOTA_BOLETO_SELECT
    "WHERE p.sequencial_romaneio = :romaneio AND ec.tipo = 'CO' AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R') "
    "ORDER BY n.nota_saida";
#undef VELMO_NOTA_BOLETO_SELECT
const char Q_IndiceBoleto_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.numero_titulo, t.codigo_indice "
    "FROM velmo_fin.titulo_receber t "
    "JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
    "WHERE n.sequencial_romaneio = :sequencial_romaneio AND CAST(:nota AS varchar) = 'F' "
    "AND (CAST(:sequencial_nota_saida AS numeric) = 0 OR n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)) "
    "AND t.codigo_indice IS NOT NULL ORDER BY t.numero_titulo";

VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_NotaBoleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_NotaBoletoMarchant_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_IndiceBoleto_SQL);

}  // namespace slips
