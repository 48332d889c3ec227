/*
 * Supplies the SQL of the SafeTrace export as named text constants and passes each one to the SQL
 * catalogue at the end. The queries follow the export: company parameters, the load's qualifying
 * orders, their boxes, the origin of the meat, then the stored XML, the send status and the
 * failure notification. Macros hold the fragments that several queries must share word for word,
 * and they are joined to the surrounding text as string literals at compile time. Values come in
 * through named binds such as :SEQUENCIAL_ROMANEIO, and the column aliases are the names a reader
 * of the results depends on.
 */
#include "integrations/U_IntegracaoSafeTrace_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// The participation flag is returned, not filtered on, so a company with the flag at 0 or null
// still yields its row and the reader has to test it. No row at all means the company has no
// parameters record. Q_PedidosSafeTrace_SQL repeats the test in its own WHERE, with null counted
// as 0.
const char Q_ParametrosSafeTrace_SQL[] =
    "SELECT integra_safe_trace, host_safe_trace, url_safe_trace, usuario_safe_trace, senha_safe_trace, destinatario_safe_trace, "
    "       id_auto_texto_safe_trace "
    "  FROM velmo_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// A customer qualifies when any customer of its head-office group takes part.
#define ST_GRUPO_PARTICIPA(cl)                                                                                  \
    " EXISTS (SELECT 1 FROM velmo_fin.cliente cl2 WHERE COALESCE(cl2.ativo_safe_trace, 0) = 1 "                 \
    "            AND COALESCE(cl2.cgc_matriz, cl2.cgc) = COALESCE(" cl ".cgc_matriz, " cl ".cgc)) "

// Order 0 switches the order filter off. COUNT(1) OVER () is worked out after the WHERE and
// repeated on each row: a load with three qualifying orders gives three rows with qtde 3, and
// asking for one of them gives one row with qtde 1. With no match there is no row, hence no qtde
// to read. The customer test is an EXISTS and not a join, so two participating customers in one
// group do not double an order. A head office with cgc A and no cgc_matriz shares a group with a
// branch whose cgc_matriz is A.
const char Q_PedidosSafeTrace_SQL[] =
    "SELECT pd.sequencial_pedido, p.destinatario_safe_trace, e.sif, COUNT(1) OVER () AS qtde "
    "  FROM velmo_ven.pedido pd "
    "  JOIN velmo_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente "
    "  JOIN velmo_ven.parametros p ON p.codigo_empresa = pd.codigo_empresa "
    "  JOIN velmo_fis.empresa e ON e.codigo_empresa = pd.codigo_empresa "
    " WHERE COALESCE(p.integra_safe_trace, 0) = 1 AND" ST_GRUPO_PARTICIPA("cl")
    "   AND pd.sequencial_romaneio = :SEQUENCIAL_ROMANEIO "
    "   AND (pd.sequencial_pedido = :SEQUENCIAL_PEDIDO OR :SEQUENCIAL_PEDIDO = 0) "
    " ORDER BY pd.sequencial_pedido";

// An aggregate without GROUP BY gives exactly one row, holding 0 when the table is empty. There is
// no company or load filter, so the figure describes the whole database and not the load being
// exported.
const char Q_ModoAbateSafeTrace_SQL[] = "SELECT COUNT(1) QTDE FROM velmo_pec.registro_abate";

// One row per box and note of the order.
const char Q_CaixasSafeTrace_SQL[] =
    "SELECT le.id_lote_entrada, le.id_tabela_pcp, le.numero_caixa, le.codigo_sif, le.id_pallet_expedicao, "
    "       CAST(ipl.peso AS varchar) AS peso, "
    "       to_char(le.data_producao, 'YYYY-MM-DD HH24:MI:SS') AS data_producao, "
    "       to_char(le.data_abate, 'YYYY-MM-DD') AS data_abate, "
    "       COALESCE((SELECT pe.codigo_ean FROM velmo_ven.produto_ean pe "
    "                  WHERE pe.sequencial_produto = ip.sequencial_produto AND pe.codigo_empresa = pd.codigo_empresa "
    "                    AND pe.padrao = '13' ORDER BY pe.codigo_ean LIMIT 1), m.codigo_barra) AS codigo_produto, "
    "       m.descricao, ns.nota_saida, velmo.so_numero(cl.cgc) AS cnpj_destino "
    "  FROM velmo_ven.pedido pd "
    "  JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = pd.sequencial_pedido "
    "  JOIN velmo_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido "
    "  JOIN velmo_pcp.lote_entrada le ON le.id_lote_entrada = ipl.id_lote_entrada "
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto "
    "  LEFT JOIN velmo_mat.material m ON m.codigo_material = pr.codigo_material "
    "  JOIN velmo_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_pedido = pd.sequencial_pedido "
    " WHERE pd.sequencial_pedido = :SEQUENCIAL_PEDIDO AND" ST_GRUPO_PARTICIPA("cl")
    " ORDER BY ip.sequencial_item_pedido, le.id_lote_entrada, ns.sequencial_nota_saida";

// The slaughter date and inspection number of a box's raw material: the production order's, or
// the reception item's for a batch received from another plant.
const char Q_MateriaPrimaSafeTrace_SQL[] =
    "SELECT CASE WHEN le.id_item_recepcao_produto IS NULL THEN to_char(COALESCE(le.data_abate, op.data_abate), 'YYYY-MM-DD') "
    "            ELSE to_char(COALESCE(le.data_abate, irp.data_abate), 'YYYY-MM-DD') END AS int_materia_prima, "
    "       CASE WHEN le.id_item_recepcao_produto IS NULL THEN op.sif ELSE irp.sif END AS sif "
    "  FROM velmo_pcp.lote_entrada le "
    "  LEFT JOIN velmo_pcp.tabela_pcp tp ON tp.id_tabela_pcp = le.id_tabela_pcp "
    "  LEFT JOIN velmo_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp "
    "  LEFT JOIN velmo_ven.item_recepcao_produto irp ON irp.id_item_recepcao_produto = le.id_item_recepcao_produto "
    " WHERE le.id_lote_entrada = :ID_LOTE_ENTRADA "
    " ORDER BY op.id_ordem_producao LIMIT 1";

// The link of the site the order's boned batches were received from: batches boned from cuts,
// and batches boned from received quarters.
const char Q_DbLinkSafeTrace_SQL[] =
    "SELECT DISTINCT dblink FROM ("
    " SELECT u.dblink FROM velmo_ven.item_pedido ip "
    "   JOIN velmo_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido "
    "   JOIN velmo_pcp.lote_entrada le ON le.id_lote_entrada = ipl.id_lote_entrada "
    "   JOIN velmo_pcp.ordem_producao op ON op.id_tabela_pcp = le.id_tabela_pcp "
    "   JOIN velmo_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao AND pd.id_registro_abate IS NULL "
    "   JOIN velmo_pcp.lote_entrada lc ON lc.id_lote_entrada = pd.id_lote_entrada "
    "   JOIN velmo_ven.consistencia_item_recepcao cir ON cir.id_item_recepcao_produto = lc.id_item_recepcao_produto "
    "   JOIN velmo.unidade u ON u.codigo_empresa = cir.codigo_empresa_origem "
    "  WHERE ip.sequencial_pedido = :SEQUENCIAL_PEDIDO AND u.dblink IS NOT NULL "
    " UNION ALL "
    " SELECT u.dblink FROM velmo_ven.item_pedido ip "
    "   JOIN velmo_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido "
    "   JOIN velmo_pcp.lote_entrada le ON le.id_lote_entrada = ipl.id_lote_entrada "
    "   JOIN velmo_pcp.ordem_producao op ON op.id_tabela_pcp = le.id_tabela_pcp "
    "   JOIN velmo_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao AND pd.id_registro_abate IS NOT NULL "
    "   JOIN velmo_pcp.lote_entrada lq ON lq.id_lote_entrada = pd.id_lote_entrada "
    "   JOIN velmo_ven.consistencia_item_recepcao cir ON cir.id_item_recepcao_produto = lq.id_item_recepcao_produto "
    "   JOIN velmo.unidade u ON u.codigo_empresa = cir.codigo_empresa_origem "
    "  WHERE ip.sequencial_pedido = :SEQUENCIAL_PEDIDO AND u.dblink IS NOT NULL "
    ") t ORDER BY dblink";

// The origin columns: those of the boned tables (TP, F, OP, PD, LE, Q) and those of the animal and
// its farm (from RA on), which a linked site holds for quarters received from it.
#define ST_COLUNAS_LOCAIS(tpNumero, pdDesossa)                                                                    \
    " 1 AS codigo_arquivo, CAST(" tpNumero " AS varchar) AS numero_pedido, q.banda, "                          \
    " to_char(" pdDesossa ".data_movimento, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' AS data_desossa, "              \
    " CAST(" pdDesossa ".id_pesagem_desossa AS varchar) AS lote_desossa, f.descricao AS nome_quarto, "        \
    " le.codigo_sif AS sif_desossa "
// Needs the aliases la, ra, qc, cp, e, prr, et, cd and oc in the FROM clause; ST_TABELAS_ANIMAL
// brings all but ra. The local query uses this list in both halves of a UNION ALL, so column order
// and types must stay the same for each. The farm's company name and document switch together:
// without cnpj_propriedade both come from the entity et. The subqueries use max so that a purchase
// order with several notes or GTAs stays on one row: notes 101, 102 and 105 give '105', none gives
// null. The cast comes after max, so values compare in the column's own type.
#define ST_COLUNAS_ANIMAL                                                                                          \
    " to_char(la.data, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' AS data_abate, la.sequencia AS lote_abate, "          \
    " ra.sequencia_abate AS sequencial_abate_lote, ra.sexo, CAST(ra.numero_dentes AS integer) AS qtde_dentes, "  \
    " qc.descricao AS acabamento, CAST(cp.peso1 AS varchar) AS peso1, CAST(cp.peso2 AS varchar) AS peso2, "      \
    " e.sif AS sif_frigorifico, e.razao_social AS razao_social_frigorifico, velmo.so_numero(e.cgc) AS cnpj_frigorifico, " \
    " e.uf AS uf_frigorifico, e.cidade AS municipio_frigorifico, prr.descricao AS nome_propriedade, "           \
    " CASE WHEN prr.cnpj_propriedade IS NULL THEN et.nome ELSE prr.descricao END AS razao_social_propriedade, "  \
    " velmo.so_numero(COALESCE(prr.cnpj_propriedade, et.cpf_cnpj)) AS cnpj_propriedade, cd.uf AS uf_propriedade, " \
    " prr.nirf AS nirf_propriedade, cd.descricao AS municipio_propriedade, cd.latitude AS latitude_propriedade, " \
    " cd.longitude AS longitude_propriedade, prr.numero_car AS car, CAST(prr.id_propriedade_rural AS varchar) AS codigo_propriedade, " \
    " (SELECT CAST(max(nfp.numero_nota_fiscal_produtor) AS varchar) FROM velmo_pec.nota_fiscal_produtor nfp "  \
    "    JOIN velmo_pec.recebimento_gado rg ON rg.id_recebimento_gado = nfp.id_recebimento_gado "               \
    "   WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS nf_propriedade, "                           \
    " (SELECT max(g.numero_gta) FROM velmo_pec.gta g "                                                          \
    "    JOIN velmo_pec.recebimento_gado rg ON rg.id_recebimento_gado = g.id_recebimento_gado "                 \
    "   WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS gta, "                                      \
    " (SELECT max(ge.descricao) FROM velmo_pec.item_recebimento_gado irg "                                      \
    "    JOIN velmo_pec.recebimento_gado rg ON rg.id_recebimento_gado = irg.id_recebimento_gado "               \
    "    JOIN velmo_pec.especie_gado eg ON eg.id_especie_gado = irg.id_especie_gado "                           \
    "    JOIN velmo_pec.grupo_especie ge ON ge.id_grupo_especie = eg.id_grupo_especie "                         \
    "   WHERE rg.id_ordem_compra_gado = oc.id_ordem_compra_gado) AS tipo_proteina "
// The FROM clause must already contain ra. etChave picks the entity joined as et: the farm's own
// for boned quarters, the purchase order's owner for boned cuts. cepJoin covers both the postal
// code and the city, since the city is reached through the postal code. With LEFT JOIN, a farm
// without a known postal code keeps its row and has null state, city and coordinates; with JOIN
// that row disappears. The other joins are inner, so an animal without a carcass weighing, quality
// or purchase order gives no row, and one with two weighings gives a row for each.
#define ST_TABELAS_ANIMAL(etChave, cepJoin)                                                                        \
    "  JOIN velmo_pec.carcaca_pesagem cp ON cp.id_registro_abate = ra.id_registro_abate "                       \
    "  JOIN velmo_pec.qualidade_carcaca qc ON qc.id_qualidade_carcaca = cp.id_qualidade_carcaca "               \
    "  JOIN velmo_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate "                                    \
    "  JOIN velmo_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado "               \
    "  JOIN velmo_pec.propriedade_rural prr ON prr.id_propriedade_rural = oc.id_propriedade_rural "             \
    "  JOIN velmo_ven.entidade et ON et.id_entidade = " etChave " "                                            \
    "  " cepJoin " velmo_fin.cep cep ON cep.cep = prr.cep "                                                     \
    "  " cepJoin " velmo_fin.cidade cd ON cd.id_cidade = cep.codigo_cidade "                                    \
    "  JOIN velmo_fis.empresa e ON e.codigo_empresa = ra.codigo_empresa "
// Boned quarters (A).
#define ST_TABELAS_QUARTO                                                                                          \
    "  FROM velmo_pcp.tabela_pcp tp "                                                                           \
    "  JOIN velmo_pcp.familia f ON f.id_familia = tp.id_familia "                                               \
    "  JOIN velmo_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp "                                \
    "  JOIN velmo_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao "                       \
    "  JOIN velmo_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada "                              \
    "  JOIN velmo_pcp.quarteio q ON q.id_lote_entrada = le.id_lote_entrada "

// Branches A (boned quarters) and C (boned cuts, back to the quarters they were cut from), local;
// the production tables bound as one array.
const char Q_OrigemLocalSafeTrace_SQL[] =
    "SELECT DISTINCT t.* FROM ("
    "SELECT" ST_COLUNAS_LOCAIS("tp.id_tabela_pcp", "pd") "," ST_COLUNAS_ANIMAL
    ST_TABELAS_QUARTO
    "  JOIN velmo_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate "
    ST_TABELAS_ANIMAL("prr.id_entidade", "LEFT JOIN")
    " WHERE tp.id_tabela_pcp = ANY (CAST(:IDS AS numeric[])) "
    "UNION ALL "
    "SELECT" ST_COLUNAS_LOCAIS("opcmenor.id_tabela_pcp", "pdcmenor") "," ST_COLUNAS_ANIMAL
    "  FROM velmo_pcp.tabela_pcp tp "
    "  JOIN velmo_pcp.familia f ON f.id_familia = tp.id_familia "
    "  JOIN velmo_pcp.ordem_producao op ON op.id_tabela_pcp = tp.id_tabela_pcp "
    "  JOIN velmo_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao AND pd.id_registro_abate IS NULL "
    "  JOIN velmo_pcp.lote_entrada le ON le.id_tabela_pcp = op.id_tabela_pcp "
    "  JOIN velmo_pcp.lote_entrada lcmenor ON lcmenor.id_lote_entrada = pd.id_lote_entrada "
    "  JOIN velmo_ven.produto pcmenor ON pcmenor.sequencial_produto = lcmenor.sequencial_produto "
    "  JOIN velmo_pcp.ordem_producao opcmenor ON opcmenor.id_tabela_pcp = lcmenor.id_tabela_pcp "
    "  JOIN velmo_pec.pesagem_desossa pdcmenor ON pdcmenor.id_ordem_producao = opcmenor.id_ordem_producao "
    "  JOIN velmo_pcp.quarteio q ON q.id_lote_entrada = pdcmenor.id_lote_entrada "
    "  JOIN velmo_pcp.lote_entrada lmp ON lmp.id_lote_entrada = q.id_lote_entrada "
    "  JOIN velmo_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate "
    ST_TABELAS_ANIMAL("oc.id_entidade_proprietario", "JOIN")
    " WHERE tp.id_tabela_pcp = ANY (CAST(:IDS AS numeric[])) "
    ") t ORDER BY t.numero_pedido, t.lote_desossa, t.lote_abate, t.sequencial_abate_lote, t.banda";

// Branch B, its local half: the boned quarters with the animal each came from.
const char Q_OrigemLinkLocalSafeTrace_SQL[] =
    "SELECT DISTINCT" ST_COLUNAS_LOCAIS("tp.id_tabela_pcp", "pd") ", q.id_registro_abate "
    ST_TABELAS_QUARTO
    " WHERE tp.id_tabela_pcp = ANY (CAST(:IDS AS numeric[])) "
    " ORDER BY numero_pedido, lote_desossa, banda";

// Branch B, its half on the linked site: the animals and their farms.
const char Q_OrigemLinkRemotoSafeTrace_SQL[] =
    "SELECT ra.id_registro_abate," ST_COLUNAS_ANIMAL
    "  FROM velmo_pec.registro_abate ra "
    ST_TABELAS_ANIMAL("prr.id_entidade", "LEFT JOIN")
    " WHERE ra.id_registro_abate = ANY (CAST(:IDS AS numeric[])) "
    " ORDER BY ra.id_registro_abate";

// The presence of a row is the answer, not the value 1. It decides between the update and the
// insert below, so it has to run first: the update changes nothing when the load has no row, and
// the insert does not look for an existing one.
const char Q_ExisteSafeTrace_SQL[] = "SELECT 1 FROM velmo_ven.safetrace WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO";
// Replaces only the text and the generation stamp. situacao and the send date and user stay as
// they were, so a load marked 'P' whose text is generated again remains 'P' until
// U_SituacaoSafeTrace_SQL runs. CURRENT_USER is cut to its first 30 characters.
const char U_SafeTrace_SQL[] =
    "UPDATE velmo_ven.safetrace SET xml_remessa = :XML_REMESSA, data_geracao = velmo.sysdate(), usuario_geracao = substr(CURRENT_USER, 1, 30) "
    " WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO";
// The row starts with situacao 'E' as soon as the text is stored. The send date and user are not
// in the column list; U_SituacaoSafeTrace_SQL fills them when it sets 'E', so situacao alone does
// not tell a row just stored from one already marked. The key comes from a sequence, whose numbers
// are not given back on rollback, so gaps are normal.
const char I_SafeTrace_SQL[] =
    "INSERT INTO velmo_ven.safetrace (id_safetrace, sequencial_romaneio, xml_remessa, data_geracao, usuario_geracao, situacao, enviado_manual) "
    "VALUES (nextval('velmo_ven.sq_safetrace'), :SEQUENCIAL_ROMANEIO, :XML_REMESSA, velmo.sysdate(), substr(CURRENT_USER, 1, 30), 'E', 0)";
// Here the order number is compared as text, so the bind must be written just as the database
// writes the number: for order 123, '123' matches and '0123' does not. The same form has to go to
// the update and the insert that follow.
const char Q_ExisteSafeTracePedido_SQL[] =
    "SELECT 1 FROM velmo_ven.safetrace_pedido WHERE CAST(sequencial_pedido AS varchar) = :SEQUENCIAL_PEDIDO";
// Uses the same text comparison as the existence test, so whatever that test finds, this statement
// updates. As with the load's row, situacao is left alone.
const char U_SafeTracePedido_SQL[] =
    "UPDATE velmo_ven.safetrace_pedido SET xml_remessa = :XML_REMESSA, data_geracao = velmo.sysdate(), "
    "       usuario_geracao = substr(CURRENT_USER, 1, 30) "
    " WHERE CAST(sequencial_pedido AS varchar) = :SEQUENCIAL_PEDIDO";
// The bind is text here too, but this time it is the bind that is cast, because the column needs a
// number; text that is not numeric makes the statement fail. A padded '0123' would be stored as
// 123 and then not be found by the text comparison above, which is why the plain form matters.
const char I_SafeTracePedido_SQL[] =
    "INSERT INTO velmo_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido, xml_remessa, data_geracao, usuario_geracao, situacao, "
    "       enviado_manual) "
    "VALUES (nextval('velmo_ven.sq_safetrace_pedido'), CAST(:SEQUENCIAL_PEDIDO AS numeric), :XML_REMESSA, velmo.sysdate(), "
    "        substr(CURRENT_USER, 1, 30), 'E', 0)";

// Only the orders whose own customer takes part are sent.
const char Q_XMLPedidoSafeTrace_SQL[] =
    "SELECT sp.sequencial_pedido, sp.xml_remessa "
    "  FROM velmo_fin.cliente c "
    "  JOIN velmo_ven.pedido p ON p.codigo_cliente = c.codigo_cliente "
    "  JOIN velmo_ven.safetrace_pedido sp ON sp.sequencial_pedido = p.sequencial_pedido "
    " WHERE c.ativo_safe_trace = 1 AND p.sequencial_romaneio = :SEQUENCIAL_ROMANEIO AND p.sequencial_pedido = :SEQUENCIAL_PEDIDO "
    "   AND sp.xml_remessa IS NOT NULL "
    " ORDER BY sp.id_safetrace_pedido";

// Only 'E' stamps the send date and user; any other value keeps what the row had. A load sent once
// and then set to 'P' after a failed resend therefore still shows the date and user of the earlier
// send. The casts give the repeated bind one definite type wherever it appears. A load without a
// row is not an error, just zero rows changed, so the text must be stored before the status is
// set.
const char U_SituacaoSafeTrace_SQL[] =
    "UPDATE velmo_ven.safetrace SET situacao = CAST(:SITUACAO AS varchar), "
    "       data_envio = CASE WHEN CAST(:SITUACAO AS varchar) = 'E' THEN velmo.sysdate() ELSE data_envio END, "
    "       usuario_envio = CASE WHEN CAST(:SITUACAO AS varchar) = 'E' THEN substr(CURRENT_USER, 1, 30) ELSE usuario_envio END "
    " WHERE sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric)";

// Reads in one row the sender, process, subject and message that the notification insert binds.
// The inner join means that an unknown or null text id, or a text not tied to a process, gives no
// row, leaving nothing to build the notice from.
const char Q_AutoTextoSafeTrace_SQL[] =
    "SELECT pn.remetente_default, pn.id_processo_notificacao, aut.assunto, aut.mensagem "
    "  FROM velmo.processo_notificacao pn "
    "  JOIN velmo.auto_texto aut ON aut.id_processo_notificacao = pn.id_processo_notificacao "
    " WHERE aut.id_auto_texto = :ID_AUTO_TEXTO";
const char Q_IdSafeTrace_SQL[] = "SELECT id_safetrace FROM velmo_ven.safetrace WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO";
// Unlike the inserts above, this one takes its key as a bind, so the number must be obtained
// beforehand. The date is cut to midnight: a notice created at 14:35 is stored with 00:00 of that
// day. enviada 0 leaves it queued as not yet sent. The 'E' here fills tipo and has nothing to do
// with the send status 'E' of the load.
const char I_NotificacaoSafeTrace_SQL[] =
    "INSERT INTO velmo.notificacao (id_notificacao, id_processo_notificacao, data, usuario_criacao, tipo, remetente, destinatario, "
    "       assunto, mensagem, enviada, tabela, chave, codigo_empresa) "
    "VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), "
    "        substr(trim(CURRENT_USER), 1, 30), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'VELMO_VEN.SAFETRACE', "
    "        :CHAVE, :CODIGO_EMPRESA)";

// The loads the e-document panel lists.
const char Q_RomaneiosPainelSafeTrace_SQL[] =
    "SELECT DISTINCT k.numero AS sequencial_romaneio FROM velmo.clausula_in k WHERE k.chave = 14 ORDER BY 1";

// The loads of the panel's selected notes (key 1) with an approved note of a customer on the
// traceability service.
const char Q_RomaneioXMLSafeTrace_SQL[] =
    "SELECT DISTINCT ns.sequencial_romaneio FROM velmo.clausula_in k"
    "  JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = k.numero"
    "  JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente"
    " WHERE k.chave = 1 AND ns.situacao = 'I' AND COALESCE(c.ativo_safe_trace, 0) = 1 AND ns.sequencial_romaneio IS NOT NULL"
    " ORDER BY 1";

// Fixes the group name IntegracaoSafeTrace so that each line below gives only the constant. Every
// query constant defined above has its line here; a new one needs its own as well, and a renamed
// one must be changed in both places. The short macro name is undefined after the list so that it
// does not reach other code.
#define CATALOGO(n) VELMO_SQL_CATALOG(IntegracaoSafeTrace, n)
CATALOGO(Q_ParametrosSafeTrace_SQL);
CATALOGO(Q_PedidosSafeTrace_SQL);
CATALOGO(Q_ModoAbateSafeTrace_SQL);
CATALOGO(Q_CaixasSafeTrace_SQL);
CATALOGO(Q_MateriaPrimaSafeTrace_SQL);
CATALOGO(Q_DbLinkSafeTrace_SQL);
CATALOGO(Q_OrigemLocalSafeTrace_SQL);
CATALOGO(Q_OrigemLinkLocalSafeTrace_SQL);
CATALOGO(Q_OrigemLinkRemotoSafeTrace_SQL);
CATALOGO(Q_ExisteSafeTrace_SQL);
CATALOGO(U_SafeTrace_SQL);
CATALOGO(I_SafeTrace_SQL);
CATALOGO(Q_ExisteSafeTracePedido_SQL);
CATALOGO(U_SafeTracePedido_SQL);
CATALOGO(I_SafeTracePedido_SQL);
CATALOGO(Q_XMLPedidoSafeTrace_SQL);
CATALOGO(U_SituacaoSafeTrace_SQL);
CATALOGO(Q_AutoTextoSafeTrace_SQL);
CATALOGO(Q_IdSafeTrace_SQL);
CATALOGO(I_NotificacaoSafeTrace_SQL);
CATALOGO(Q_RomaneiosPainelSafeTrace_SQL);
CATALOGO(Q_RomaneioXMLSafeTrace_SQL);
#undef CATALOGO

}  // namespace integrations
