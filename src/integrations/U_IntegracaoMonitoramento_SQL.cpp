/*
 * Holds the SQL that reads a load as a trip with its deliveries, notes and items, records its
 * sending or cancellation, and picks the loads a panel may send or cancel. The texts form a chain:
 * the delivery rows carry the customer and delivery-place keys that the note query binds, and the
 * note rows carry the key that the item query binds. Deliveries and notes share one macro for the
 * set of loads, so both see the same goods when a load is split by transshipment. Notes count for
 * the trip only in state 'I'. Each text is registered in the SQL catalogue at the end.
 */
#include "integrations/U_IntegracaoMonitoramento_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// Read by company alone, with no default put in for a null setting, and without a row when the
// company has no parameter record. utiliza_monitoramento_viagem is returned for the caller to
// judge; the text itself does not filter on it.
const char Q_ParametrosMonitoramento_SQL[] =
    "SELECT utiliza_monitoramento_viagem, web_service_host, web_service_url, web_service_usuario, web_service_senha,"
    "       caminho_exportacao_xml, codigo_cancelamento, tipo_monitoramento, layout_integracao"
    "  FROM velmo_ven.parametros WHERE codigo_empresa = :codigo_empresa";

// The sales region, the company's postal code, its city and its parameters are inner joins: if one
// of them is missing, the load gives no row and so has no trip header. Driver, the driver's
// contact and the weighing are left joins and only leave nulls, so a load not yet weighed has a
// null gross weight. The IBGE municipality is that of the company's own address, found through its
// postal code, and not that of a destination. The temperature limits likewise come from the
// company's parameters.
const char Q_ViagemMonitoramento_SQL[] =
    "SELECT r.sequencial_romaneio, e.cgc, r.sequencial_transportadora, cd.codigo_municipio_ibge,"
    "       rv.sequencial_regiao_venda, rv.nome AS nome_regiao, pr.temperatura_minima, pr.temperatura_maxima,"
    "       f.nome AS motorista, et.telefone AS fone_motorista, r.placa_veiculo, pr.tipo_monitoramento, ps.peso_bruto"
    "  FROM velmo_ven.romaneio r"
    "  JOIN velmo_fis.empresa e ON e.codigo_empresa = r.codigo_empresa"
    "  JOIN velmo_fin.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda"
    "  JOIN velmo_fin.cep cep ON cep.cep = e.cep"
    "  JOIN velmo_fin.cidade cd ON cd.id_cidade = cep.codigo_cidade"
    "  JOIN velmo_ven.parametros pr ON pr.codigo_empresa = e.codigo_empresa"
    "  LEFT JOIN velmo_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista"
    "  LEFT JOIN velmo_ven.entidade et ON et.id_entidade = f.id_entidade"
    "  LEFT JOIN velmo_pec.pesagem ps ON ps.id_pesagem = r.id_pesagem"
    " WHERE r.sequencial_romaneio = :sequencial_romaneio";

// The load itself unless it hands its goods over, and its transshipment loads.
#define CARGAS_VIAGEM                                                                                          \
    "cargas AS (SELECT r.sequencial_romaneio FROM velmo_ven.romaneio r"                                        \
    "            WHERE r.sequencial_romaneio = :sequencial_romaneio AND COALESCE(r.possui_romaneio_transbordo, 0) = 0" \
    "           UNION SELECT t.sequencial_romaneio FROM velmo_ven.romaneio t"                                      \
    "            WHERE t.sequencial_romaneio_mestre = :sequencial_romaneio AND t.transbordo_carga = 1)"

// Folds the notes of the trip into one row per delivery point. The group key is the delivery place
// or, without one, 'C' plus the customer code, so customer 15 (C15) and place 15 (15) stay apart.
// Place fields fall back to the customer's when the place record is missing, and empty coordinates
// become '0'. MAX picks one value per group; with loading orders 3 and 7 the delivery sorts as 7.
// The estimate is the latest date of the whole trip, equal on each row. COUNT OVER runs after
// grouping, so quantidade counts deliveries, not notes.
const char Q_EntregasMonitoramento_SQL[] =
    "WITH " CARGAS_VIAGEM ","
    " linhas AS ("
    "  SELECT CASE WHEN pd.sequencial_local_entrega IS NULL THEN 'C' || cl.codigo_cliente"
    "              ELSE CAST(pd.sequencial_local_entrega AS varchar) END AS grupo,"
    "         pd.ordem_carregamento AS sequencia,"
    "         CASE WHEN le.sequencial_local_entrega IS NULL THEN cl.cgc ELSE le.codigo_local END AS codigo,"
    "         cl.razao_social AS referencia,"
    "         COALESCE(NULLIF(CASE WHEN le.sequencial_local_entrega IS NULL THEN cl.latitude ELSE le.latitude END, ''), '0') AS latitude,"
    "         COALESCE(NULLIF(CASE WHEN le.sequencial_local_entrega IS NULL THEN cl.longitude ELSE le.longitude END, ''), '0') AS longitude,"
    "         CASE WHEN le.sequencial_local_entrega IS NULL THEN cl.endereco || ' ' || COALESCE(cl.numero, '')"
    "              ELSE le.endereco || ' ' || COALESCE(le.numero, '') END AS endereco,"
    "         CASE WHEN le.sequencial_local_entrega IS NULL THEN cl.bairro ELSE le.bairro END AS bairro,"
    "         cid.descricao AS cidade, cl.codigo_cliente, COALESCE(pd.sequencial_local_entrega, 0) AS sequencial_local_entrega"
    "    FROM velmo_mat.nota_saida ns"
    "    JOIN cargas c ON c.sequencial_romaneio = ns.sequencial_romaneio"
    "    JOIN velmo_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido"
    "    JOIN velmo_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente"
    "    LEFT JOIN velmo_fin.local_entrega le ON le.sequencial_local_entrega = pd.sequencial_local_entrega"
    "    LEFT JOIN velmo_fin.cidade cid ON cid.id_cidade = COALESCE(le.codigo_cidade, cl.codigo_cidade)"
    "   WHERE ns.situacao = 'I'),"
    " estimativa AS (SELECT MAX(COALESCE(pd.data_entrega, ns.data_saida)) AS data"
    "    FROM velmo_mat.nota_saida ns JOIN cargas c ON c.sequencial_romaneio = ns.sequencial_romaneio"
    "    JOIN velmo_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido WHERE ns.situacao = 'I')"
    " SELECT MAX(l.sequencia) AS sequencia, MAX(l.codigo) AS codigo, MAX(l.referencia) AS referencia,"
    "        MAX(l.latitude) AS latitude, MAX(l.longitude) AS longitude, MAX(e.data) AS estimativa_inicio,"
    "        MAX(e.data) AS estimativa_fim, 0 AS cubagem, MAX(l.endereco) AS endereco, MAX(l.bairro) AS bairro,"
    "        MAX(l.cidade) AS cidade, MAX(l.codigo_cliente) AS codigo_cliente,"
    "        MAX(l.sequencial_local_entrega) AS sequencial_local_entrega, 0 AS peso, 0 AS valor,"
    "        COUNT(*) OVER () AS quantidade"
    "   FROM linhas l CROSS JOIN estimativa e"
    "  GROUP BY l.grupo ORDER BY 1, l.grupo";

// A delivery at a registered place takes only that place's notes: the customer's other notes
// belong to the delivery at the customer's own address.
const char Q_NotasMonitoramento_SQL[] =
    "WITH " CARGAS_VIAGEM
    " SELECT ns.sequencial_nota_saida, pd.ordem_carregamento, ns.nota_saida, ns.serie, cl.razao_social,"
    "        MAX(COALESCE(pd.data_entrega, ns.data_saida)) OVER () AS estimativa, ns.peso_bruto, ns.peso_liquido,"
    "        ns.valor_total, COALESCE(ns.observacoes_corpo, '') || ' ' || COALESCE(ns.observacoes_adicionais, '') AS observacoes,"
    "        pd.codigo_representante, rp.razao_social AS nome_vendedor, rp.fone AS fone_vendedor, erp.email AS email_vendedor,"
    "        COUNT(*) OVER () AS quantidade"
    "   FROM velmo_mat.nota_saida ns"
    "   JOIN cargas c ON c.sequencial_romaneio = ns.sequencial_romaneio"
    "   JOIN velmo_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido"
    "   JOIN velmo_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente"
    "   LEFT JOIN velmo_fin.representante rp ON rp.codigo_representante = pd.codigo_representante"
    "   LEFT JOIN velmo_ven.entidade erp ON erp.id_entidade = rp.id_entidade"
    "  WHERE ns.situacao = 'I'"
    "    AND (COALESCE(pd.sequencial_local_entrega, -1) = :sequencial_local_entrega"
    "         OR (:sequencial_local_entrega = 0 AND pd.codigo_cliente = :codigo_cliente AND COALESCE(pd.sequencial_local_entrega, 0) = 0))"
    "  ORDER BY pd.ordem_carregamento, ns.nota_saida";

// The first part sums batches per product of the note's order; the second joins those sums to the
// note's items. With a batch weight of 100 and a tara_total of 4 the gross weight is 104; tara2
// steps in when no batch has a tare. Without batch weight the shipped figure is used: for 50 of
// weight, 2 units and 1.5 of packaging each, 50 + 1.5 x 2 = 53. Mode 'B' takes the weighed gross
// weight directly, and class 'CCO' adds no packaging. The dates are the earliest among the
// batches. A note not in 'I' gives no items.
const char Q_ItensMonitoramento_SQL[] =
    "WITH le AS ("
    "  SELECT ip.sequencial_produto, MIN(l.data_producao) AS data_producao, MIN(l.data_validade) AS data_validade,"
    "         COALESCE(SUM(ipl.peso), 0) AS peso,"
    "         SUM(CASE WHEN ip.modo_embarque = 'B' THEN ip.quantidade_peso_bruto"
    "                  ELSE COALESCE(ip.quantidade_peso, 0) + CASE WHEN p.tipo_classificacao = 'CCO' THEN 0"
    "                       ELSE (COALESCE(p.embalagem_individual, 0) * COALESCE(p.quantidade_embalagem, 0) + COALESCE(e.peso, 0)"
    "                             + COALESCE(p.tara_producao, 0)) * COALESCE(ip.quantidade_faturar, 0) END END) AS peso_bruto_expedido,"
    "         SUM(l.tara_total) AS tara1,"
    "         SUM(COALESCE(l.quantidade, 0) * COALESCE(p.embalagem_individual, 0) + COALESCE(e.peso, 0) + COALESCE(p.peso_embalagem, 0)) AS tara2"
    "    FROM velmo_mat.nota_saida n"
    "    JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido"
    "    JOIN velmo_ven.produto p ON p.sequencial_produto = ip.sequencial_produto"
    "    LEFT JOIN velmo_ven.embalagem e ON e.id_embalagem = p.id_embalagem"
    "    LEFT JOIN velmo_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido"
    "    LEFT JOIN velmo_pcp.lote_entrada l ON l.id_lote_entrada = ipl.id_lote_entrada"
    "   WHERE n.sequencial_nota_saida = :sequencial_nota_saida"
    "   GROUP BY ip.sequencial_produto)"
    " SELECT ROW_NUMBER() OVER (ORDER BY isp.id_item_saida_produto) AS sequencia, pr.codigo_produto, pr.descricao,"
    "        um.descricao AS unidade, isp.quantidade, isp.valor_unitario, isp.peso,"
    "        CASE WHEN COALESCE(le.peso, 0) = 0 THEN le.peso_bruto_expedido ELSE COALESCE(le.tara1, le.tara2) + le.peso END AS peso_bruto,"
    "        le.data_producao, le.data_validade"
    "   FROM velmo_ven.item_saida_produto isp"
    "   JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = isp.sequencial_nota_saida AND ns.situacao = 'I'"
    "   JOIN velmo_ven.produto pr ON pr.sequencial_produto = isp.sequencial_produto"
    "   LEFT JOIN velmo_mat.unidade_medida um ON um.unidade_medida = COALESCE(isp.codigo_unidade_medida, pr.codigo_unidade_medida)"
    "   LEFT JOIN le ON le.sequencial_produto = isp.sequencial_produto"
    "  WHERE isp.sequencial_nota_saida = :sequencial_nota_saida"
    "  ORDER BY 1";

// A sending replaces the request, the answer, the state, the date, the user and the protocol
// together, so nothing of an earlier sending remains. The state is bound by the caller and decides
// what follows: the panel queries offer a load for sending in 'P' and for cancelling in 'A' or
// 'M'. The unquoted capitals fold to lower case in PostgreSQL and name the same columns as the
// other texts.
const char U_EnvioMonitoramento_SQL[] =
    "UPDATE VELMO_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO_MONITORAMENTO,"
    " XML_RETORNO_MONITORAMENTO = :XML_RETORNO_MONITORAMENTO, STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO,"
    " DATA_ENVIO_MONITORAMENTO = :DATA_ENVIO_MONITORAMENTO, USUARIO_ENVIO_MONITORAMENTO = :USUARIO_ENVIO_MONITORAMENTO,"
    " PROTOCOLO_ENVIO_MONI = :PROTOCOLO_ENVIO_MONI WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// The state is fixed to 'C' in the text, which takes the load out of both panel selections, since
// they ask for 'P' or for 'A' and 'M'. The stored request, answer and protocol are left as the
// sending wrote them, so what was cancelled can still be read.
const char U_CancelamentoMonitoramento_SQL[] =
    "UPDATE VELMO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = :DATA_CANCELAMENTO_MONI,"
    " USUARIO_CANCELAMENTO_MONI = :USUARIO_CANCELAMENTO_MONI WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// The panel's loads (its selection list) in "P" without a note still to be authorised.
const char Q_RomaneiosEnvioMonitoramento_SQL[] =
    "SELECT DISTINCT r.sequencial_romaneio FROM velmo.clausula_in k"
    "  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = k.numero"
    " WHERE k.chave = 14 AND r.status_monitoramento = 'P'"
    "   AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio"
    "                      AND ns.situacao IN ('D', 'P'))"
    " ORDER BY 1";

// The panel's loads with an accepted trip and no authorised note left.
const char Q_RomaneiosCancelamentoMonitoramento_SQL[] =
    "SELECT DISTINCT r.sequencial_romaneio, COALESCE(r.protocolo_envio_moni, 0) AS protocolo_envio_moni FROM velmo.clausula_in k"
    "  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = k.numero"
    " WHERE k.chave = 14 AND r.status_monitoramento IN ('A', 'M')"
    "   AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio"
    "                      AND ns.situacao = 'I')"
    " ORDER BY 1";

// The loads of the panel's selected notes (key 1), each under its master's number when it is a
// cargo transshipment, with its carrier's flag and how many of its notes are pending or approved.
const char Q_RomaneioEnvioXMLMonitoramento_SQL[] =
    "SELECT COALESCE(t.utiliza_sistema_monitoramento, 0) AS utiliza_sistema_monitoramento,"
    "       CASE WHEN r.transbordo_carga = 1 AND r.sequencial_romaneio_mestre IS NOT NULL"
    "            THEN r.sequencial_romaneio_mestre ELSE r.sequencial_romaneio END AS sequencial_romaneio,"
    "       r.possui_romaneio_transbordo,"
    "       (SELECT count(*) FROM velmo_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio"
    "           AND COALESCE(ns.situacao, 'G') = 'G') AS possui_nota_pendentes,"
    "       (SELECT count(*) FROM velmo_mat.nota_saida ns WHERE ns.sequencial_romaneio = r.sequencial_romaneio"
    "           AND ns.situacao = 'I') AS possui_nota_aprovadas,"
    "       COALESCE(NULLIF(trim(r.status_monitoramento), ''), 'P') AS status_monitoramento,"
    "       COALESCE(r.protocolo_envio_moni, 0) AS protocolo_envio_moni"
    "  FROM velmo_ven.romaneio r"
    "  LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora"
    " WHERE r.sequencial_romaneio IN (SELECT ns.sequencial_romaneio FROM velmo_mat.nota_saida ns"
    "                                  JOIN velmo.clausula_in k ON k.chave = 1 AND k.numero = ns.id_nota_fiscal)"
    " ORDER BY r.sequencial_romaneio";

// Gives each registration below the same group name. The #undef after the list keeps the short
// macro name local, so another file can define it with a group of its own.
#define CATALOGO(n) VELMO_SQL_CATALOG(IntegracaoMonitoramento, n)
CATALOGO(Q_ParametrosMonitoramento_SQL);
CATALOGO(Q_ViagemMonitoramento_SQL);
CATALOGO(Q_EntregasMonitoramento_SQL);
CATALOGO(Q_NotasMonitoramento_SQL);
CATALOGO(Q_ItensMonitoramento_SQL);
CATALOGO(U_EnvioMonitoramento_SQL);
CATALOGO(U_CancelamentoMonitoramento_SQL);
CATALOGO(Q_RomaneiosEnvioMonitoramento_SQL);
CATALOGO(Q_RomaneiosCancelamentoMonitoramento_SQL);
CATALOGO(Q_RomaneioEnvioXMLMonitoramento_SQL);
#undef CATALOGO

}  // namespace integrations
