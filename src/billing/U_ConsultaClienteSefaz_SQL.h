#pragma once
// The texts of the customers' status check of a load: which order/customer rows are checked in
// each generation, the customer's last block record, and the three writes of a checked row.
namespace billing {

// Whether the load's orders ask for the check at all (a category unset counts as asking).
inline constexpr char kConsultaSefaz_Necessaria[] =
    "SELECT COALESCE(SUM(COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) FROM VELMO_VEN.PEDIDO P "
    "JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
    "WHERE P.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric)";
// The same for orders not yet saved on their load (their keys, comma-separated).
inline constexpr char kConsultaSefaz_NecessariaPedidos[] =
    "SELECT COALESCE(SUM(COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) FROM VELMO_VEN.PEDIDO P "
    "JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
    "WHERE P.SEQUENCIAL_PEDIDO = ANY (CAST(string_to_array(:PEDIDOS, ',') AS numeric[]))";

// One branch of the rows to check: the order's customer column, then the rest of the FROM and
// the WHERE of the branch.
#define VELMO_CONSULTA_SEFAZ_RAMO_(tipo, coluna, romaneio)                                                   \
    "SELECT /*PRG #9001*/ P.SEQUENCIAL_PEDIDO, " tipo " TIPO_CONSULTA, P.CODIGO_EMPRESA, C.CODIGO_CLIENTE, "   \
    "C.CGC, C.UF, C.TIPO_PESSOA, rpad(COALESCE(C.NOME_FANTAZIA, ' '), 22) NOME_FANTASIA, COUNT(1) OVER () TOTAL " \
    "FROM VELMO_VEN.PEDIDO P " romaneio                                                                          \
    "JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "       \
    "JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P." coluna " "
#define VELMO_CONSULTA_SEFAZ_RAMO(tipo, coluna) \
    VELMO_CONSULTA_SEFAZ_RAMO_(tipo, coluna, "JOIN VELMO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO ")

// Billing: the orders of the load and its child loads; customers of categories that check them
// (unset: yes), remittance customers of categories that make remittance notes (unset: yes).
#define VELMO_CONSULTA_SEFAZ_FATURAMENTO "WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = CAST(:ROMANEIO AS numeric) "
inline constexpr char kConsultaSefaz_PedidosFaturamento[] =
    "SELECT * FROM (" VELMO_CONSULTA_SEFAZ_RAMO("1", "CODIGO_CLIENTE") VELMO_CONSULTA_SEFAZ_FATURAMENTO
    "AND COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1 UNION ALL "
    VELMO_CONSULTA_SEFAZ_RAMO("2", "CODIGO_CLIENTE_REMESSA") VELMO_CONSULTA_SEFAZ_FATURAMENTO
    "AND COALESCE(CP.GERAR_NOTA_REMESSA, 1) = 1) X ORDER BY TIPO_CONSULTA, SEQUENCIAL_PEDIDO";
#undef VELMO_CONSULTA_SEFAZ_FATURAMENTO

// Saving and expedition: the load's own orders, those the load ships itself (a load shipped
// from the market ships only the orders loaded at the plant; a load without a place ships them
// all), customers whose entity is not exempt; remittance customers only of categories set to
// make remittance notes.
#define VELMO_CONSULTA_SEFAZ_EXPEDICAO_FILTRO                                                                    \
    "AND ((R.LOCAL_EXPEDICAO = 'M' AND P.LOCAL_EXPEDICAO = 'L') OR COALESCE(R.LOCAL_EXPEDICAO, ' ') <> 'M') "            \
    "AND COALESCE(E.IGNORAR_CONSULTA_SEFAZ, 0) = 0 "
#define VELMO_CONSULTA_SEFAZ_EXPEDICAO                                                                  \
    "JOIN VELMO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE P.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric) " \
    VELMO_CONSULTA_SEFAZ_EXPEDICAO_FILTRO
inline constexpr char kConsultaSefaz_PedidosExpedicao[] =
    "SELECT * FROM (" VELMO_CONSULTA_SEFAZ_RAMO("1", "CODIGO_CLIENTE") VELMO_CONSULTA_SEFAZ_EXPEDICAO
    "AND COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1 UNION ALL "
    VELMO_CONSULTA_SEFAZ_RAMO("2", "CODIGO_CLIENTE_REMESSA") VELMO_CONSULTA_SEFAZ_EXPEDICAO
    "AND COALESCE(CP.GERAR_NOTA_REMESSA, 0) = 1) X ORDER BY TIPO_CONSULTA, SEQUENCIAL_PEDIDO";
// The same rows for a load being saved: its orders by key, not yet linked, under the load's row
// as it stands (none for a new load).
#define VELMO_CONSULTA_SEFAZ_RAMO_PEDIDOS(tipo, coluna) \
    VELMO_CONSULTA_SEFAZ_RAMO_(tipo, coluna, "LEFT JOIN VELMO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric) ")
#define VELMO_CONSULTA_SEFAZ_EXPEDICAO_PEDIDOS                                                        \
    "JOIN VELMO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE "                                  \
    "WHERE P.SEQUENCIAL_PEDIDO = ANY (CAST(string_to_array(:PEDIDOS, ',') AS numeric[])) "          \
    VELMO_CONSULTA_SEFAZ_EXPEDICAO_FILTRO
inline constexpr char kConsultaSefaz_PedidosExpedicaoPedidos[] =
    "SELECT * FROM (" VELMO_CONSULTA_SEFAZ_RAMO_PEDIDOS("1", "CODIGO_CLIENTE") VELMO_CONSULTA_SEFAZ_EXPEDICAO_PEDIDOS
    "AND COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1 UNION ALL "
    VELMO_CONSULTA_SEFAZ_RAMO_PEDIDOS("2", "CODIGO_CLIENTE_REMESSA") VELMO_CONSULTA_SEFAZ_EXPEDICAO_PEDIDOS
    "AND COALESCE(CP.GERAR_NOTA_REMESSA, 0) = 1) X ORDER BY TIPO_CONSULTA, SEQUENCIAL_PEDIDO";
#undef VELMO_CONSULTA_SEFAZ_EXPEDICAO_PEDIDOS
#undef VELMO_CONSULTA_SEFAZ_RAMO_PEDIDOS
#undef VELMO_CONSULTA_SEFAZ_EXPEDICAO
#undef VELMO_CONSULTA_SEFAZ_EXPEDICAO_FILTRO
#undef VELMO_CONSULTA_SEFAZ_RAMO
#undef VELMO_CONSULTA_SEFAZ_RAMO_

// The kind of the customer's block record in force: the latest by date, then by id.
inline constexpr char kConsultaSefaz_UltimoBloqueio[] =
    "SELECT /*PRG #9001*/ TIPO FROM VELMO_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = CAST(:CLIENTE AS numeric) "
    "ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC LIMIT 1";

inline constexpr char kConsultaSefaz_Ocorrencia[] =
    "INSERT /*PRG #9001*/ INTO VELMO_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, "
    "TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, ARQUIVO, NOME_ARQUIVO) VALUES (nextval('velmo_fin.sq_ocorrencia_cliente'), "
    "CAST(:CLIENTE AS numeric), velmo.sysdate(), 'Z', 0, CAST(:HISTORICO AS varchar), velmo.sysdate(), CAST(:USUARIO AS varchar), "
    "CAST(:ARQUIVO AS text), CAST(:NOME_ARQUIVO AS varchar))";

inline constexpr char kConsultaSefaz_Bloqueio[] =
    "INSERT /*PRG #9001*/ INTO VELMO_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, "
    "USUARIO, TIPO_MOTIVO) VALUES (nextval('velmo_fin.sq_historico_bloqueio_cliente'), velmo.sysdate(), "
    "'NEGATIVADO - INATIVO NA SEFAZ', 'B', CAST(:CLIENTE AS numeric), CAST(:USUARIO AS varchar), 7)";

// The order's state: the generation's column for its customer (TIPO 1), the remittance column
// for its remittance customer (TIPO 2).
inline constexpr char kConsultaSefaz_SituacaoFaturamento[] =
    "UPDATE /*PRG #9001*/ VELMO_VEN.PEDIDO SET "
    "SITUACAO_SEFAZ_FATURAMENTO = CASE WHEN CAST(:TIPO AS integer) = 1 THEN CAST(:SITUACAO AS varchar) ELSE SITUACAO_SEFAZ_FATURAMENTO END, "
    "SITUACAO_SEFAZ_REMESSA = CASE WHEN CAST(:TIPO AS integer) = 2 THEN CAST(:SITUACAO AS varchar) ELSE SITUACAO_SEFAZ_REMESSA END "
    "WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)";
inline constexpr char kConsultaSefaz_SituacaoExpedicao[] =
    "UPDATE /*PRG #9001*/ VELMO_VEN.PEDIDO SET "
    "SITUACAO_SEFAZ_EXPEDICAO = CASE WHEN CAST(:TIPO AS integer) = 1 THEN CAST(:SITUACAO AS varchar) ELSE SITUACAO_SEFAZ_EXPEDICAO END, "
    "SITUACAO_SEFAZ_REMESSA = CASE WHEN CAST(:TIPO AS integer) = 2 THEN CAST(:SITUACAO AS varchar) ELSE SITUACAO_SEFAZ_REMESSA END "
    "WHERE SEQUENCIAL_PEDIDO = CAST(:PEDIDO AS numeric)";

// The user's right to release a load with unchecked customers.
inline constexpr char kConsultaSefaz_LiberaSemSintegra[] =
    "SELECT LIBERA_PEDIDO_SEM_SINTEGRA FROM VELMO_RH.FUNCIONARIO WHERE USERNAME = :USUARIO";

}  // namespace billing
