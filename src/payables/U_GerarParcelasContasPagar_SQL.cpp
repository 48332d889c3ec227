/*
 * Supplies the SQL text for splitting a payable title into instalments, applying an allocation
 * table to a title and reading a stored title again. Callers fill the named parameters; each one
 * is cast in the text, so the server knows its type even when the value is null. Two of the
 * statements write although they read as SELECT: they call database functions that do the work.
 */
#include "payables/U_GerarParcelasContasPagar_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

const char Q_NumeroTituloParcelas_SQL[] =
    "SELECT /*PRG#6123*/ t.numero_titulo FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = CAST(:titulo AS numeric)";

// The join to s takes company, supplier and species from the source title, so the caller passes
// just its key and the numbers. IS NOT DISTINCT FROM counts two nulls as equal: titles without a
// supplier still clash with each other, where a plain = would let the duplicate through.
const char Q_NumerosParcelasUsados_SQL[] =
    "SELECT /*PRG#6123*/ t.numero_titulo FROM velmo_fin.titulo_pagar t "
    "JOIN velmo_fin.titulo_pagar s ON s.id_titulo_pagar = CAST(:titulo AS numeric) "
    "WHERE t.numero_titulo = ANY (CAST(:numeros AS varchar[])) AND t.codigo_empresa IS NOT DISTINCT FROM s.codigo_empresa "
    "AND t.codigo_fornecedor IS NOT DISTINCT FROM s.codigo_fornecedor "
    "AND t.sequencial_especie_titulo IS NOT DISTINCT FROM s.sequencial_especie_titulo ORDER BY t.numero_titulo";

const char GeraParcelasTitulo_SQL[] =
    "SELECT /*PRG#6123*/ p.id_titulo_pagar, p.numero_titulo, p.data_vencimento, p.valor "
    "FROM velmo_fin.pkg_titulo_pagar_parcelas__gera_parcelas_titulo(CAST(:titulo AS numeric), CAST(:numeros AS varchar[]), "
    "CAST(:regra AS integer), CAST(:base AS timestamp), CAST(:prazo AS integer), CAST(:previsao AS integer), "
    "CAST(:empresa_local AS numeric), CAST(:emissao AS timestamp), CAST(:codigo_usuario AS numeric), CAST(:usuario AS varchar)) p";

// No row comes back both for an unknown company and for one the user may not use. The permission
// follows the database login, compared in upper case.
const char Q_EmpresaLocalParcelas_SQL[] =
    "SELECT /*PRG#6123*/ e.razao_social FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "AND e.codigo_empresa IN (SELECT p.codigo_empresa FROM velmo.empresas_permitidas p WHERE p.usuario = upper(session_user))";

const char Q_PesquisaTabelaRateio_SQL[] =
    "SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM velmo_ger.tabela_rateio t";

const char Q_DescricaoTabelaRateio_SQL[] =
    "SELECT /*PRG #4044*/ t.descricao FROM velmo_ger.tabela_rateio t WHERE t.id_tabela_rateio = CAST(:id_tabela_rateio AS numeric)";

const char IncluiCustoTabelaRateio_SQL[] =
    "SELECT /*PRG #4044*/ velmo_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(CAST(:p_id_tabela_rateio AS numeric), "
    "CAST(:p_sequencial_titulo_pagar AS numeric))";

// The lateral subquery works the value out once per row and both aliases show it. The left join
// keeps a title without a species.
const char Q_RecarregaTitulo_SQL[] =
    "SELECT /*PRG #4043*/ T.*, T.ID_TITULO_PAGAR AS SEQUENCIAL_TITULO_PAGAR, ET.CODIGO_ESPECIE, V.VALOR AS VALOR_LIQUIDO, "
    "V.VALOR AS VALOR_ATUALIZADO FROM VELMO_FIN.TITULO_PAGAR T "
    "LEFT JOIN VELMO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
    "CROSS JOIN LATERAL (SELECT velmo_fin.pkg_titulo_pagar__valor_atualizado(T.ID_TITULO_PAGAR, "
    "CAST(date_trunc('day', velmo.sysdate()) AS timestamp)) AS VALOR) V "
    "WHERE T.ID_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)";

VELMO_SQL_CATALOG(GerarParcelasContasPagar, Q_NumeroTituloParcelas_SQL);
VELMO_SQL_CATALOG(GerarParcelasContasPagar, Q_NumerosParcelasUsados_SQL);
VELMO_SQL_CATALOG(GerarParcelasContasPagar, Q_PesquisaTabelaRateio_SQL);
VELMO_SQL_CATALOG(GerarParcelasContasPagar, Q_DescricaoTabelaRateio_SQL);
VELMO_SQL_CATALOG(GerarParcelasContasPagar, IncluiCustoTabelaRateio_SQL);
VELMO_SQL_CATALOG(GerarParcelasContasPagar, Q_RecarregaTitulo_SQL);
VELMO_SQL_CATALOG(GerarParcelasContasPagar, GeraParcelasTitulo_SQL);
VELMO_SQL_CATALOG(GerarParcelasContasPagar, Q_EmpresaLocalParcelas_SQL);

}  // namespace payables
