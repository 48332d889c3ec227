/*
 * Supplies the SQL for one Trafegus trip: vehicle, driver, origin, delivery places, CT-e and
 * notes, the write-back of the trip id, and the panel's list of loads. The reads for a single load
 * all bind codigo_empresa and sequencial_romaneio, so one pair of values serves them. Two macro
 * fragments hold what several texts must share: the delivery-place query behind both the full list
 * and the last delivery, and the CT-e join behind the three CT-e reads. The panel's list binds
 * nothing and takes its loads from velmo.clausula_in under key 14, which must be filled
 * beforehand. Each text is finally entered in the SQL catalog.
 */
#include "integrations/U_MonitoramentoTrafegusViagem_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// Plate and state are read from the load row itself, with no join, so a load without a plate still
// yields a row, with null in placa. The quotes keep UF_PLACA in upper case, while an unquoted
// alias folds to lower case in PostgreSQL.
const char Q_VeiculoTrafegus_SQL[] =
    "select r.placa_veiculo placa, r.uf_placa \"UF_PLACA\" from velmo_ven.romaneio r "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio";

// The document number of the linked entidade record wins over the one on the employee record: a
// cpf_cnpj of blanks is trimmed to '', nullif makes it null and coalesce falls back to f.cpf. The
// left join keeps a driver who has no entidade record, for whom the same fallback applies. The
// join to funcionario is an inner one, so a load with no codigo_motorista gives no row at all.
const char Q_MotoristaTrafegus_SQL[] =
    "select f.nome motorista_nome, coalesce(nullif(trim(en.cpf_cnpj), ''), f.cpf) cpf_moto "
    "  from velmo_ven.romaneio r "
    "  join velmo_rh.funcionario f on f.codigo_funcionario = r.codigo_motorista "
    "  left join velmo_ven.entidade en on en.id_entidade = f.id_entidade "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio";

// The coordinates of the origin are those of the customer record that is the company itself.
const char Q_OrigemEmpresaTrafegus_SQL[] =
    "select e.nome_fantasia, e.endereco, e.cep, e.numero, e.bairro, ci.descricao cidade, e.uf, "
    "       (select c.latitude from velmo_fin.cliente c where c.cgc = e.cgc order by c.codigo_cliente limit 1) refe_latitude, "
    "       (select c.longitude from velmo_fin.cliente c where c.cgc = e.cgc order by c.codigo_cliente limit 1) refe_longitude "
    "  from velmo_ven.romaneio r "
    "  join velmo_fis.empresa e on e.codigo_empresa = r.codigo_empresa "
    "  left join velmo_fin.cidade ci on ci.id_cidade = e.codigo_cidade "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio";

// One row per delivery customer and loading order: the order's remittance customer when it has
// one, the order's delivery place when it names one, else the customer's own address.
#define TF_LOCAIS_ENTREGA                                                                                                          \
    "select c.codigo_cliente \"CODIGO_CLIENTE\", p.ordem_carregamento \"ORDEM_CARREGAMENTO\", "                                    \
    "       substr(replace(replace(replace(coalesce(c.nome_fantazia, c.razao_social), 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O'), 1, 30) "  \
    "         \"NOME_FANTASIA\", "                                                                                                  \
    "       substr(trim(coalesce(d.endereco, '')), 1, greatest(0, 49 - length(trim(coalesce(d.numero, ''))))) || ',' || "         \
    "         trim(coalesce(d.numero, '')) \"ENDERECO\", "                                                                        \
    "       d.numero \"NUMERO\", ci.descricao \"MUNICIPIO\", substr(d.bairro, 1, 30) \"BAIRRO\", coalesce(ci.uf, c.uf) \"ESTADO\", " \
    "       regexp_replace(coalesce(d.cep, ''), '[^0-9]', '', 'g') \"CEP\", substr(d.latitude, 1, 10) \"LATITUDE\", "              \
    "       substr(d.longitude, 1, 10) \"LONGITUDE\", substr(regexp_replace(coalesce(c.cgc, ''), '[^0-9]', '', 'g'), 1, 14) \"CNPJ\", " \
    "       ci.codigo_municipio_ibge \"CODIGO_MUNICIPIO_IBGE\" "                                                                   \
    "  from velmo_ven.romaneio r "                                                                                                \
    "  join velmo_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio "                                                \
    "  join velmo_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente) "                     \
    "  left join velmo_fin.local_entrega le on le.sequencial_local_entrega = p.sequencial_local_entrega "                        \
    " cross join lateral (select le.endereco, le.numero, le.bairro, le.codigo_cidade, le.cep, le.latitude, le.longitude "        \
    "                      where le.sequencial_local_entrega is not null "                                                        \
    "                     union all "                                                                                             \
    "                     select c.endereco, c.numero, c.bairro, c.codigo_cidade, c.cep, c.latitude, c.longitude "               \
    "                      where le.sequencial_local_entrega is null) d "                                                         \
    "  left join velmo_fin.cidade ci on ci.id_cidade = d.codigo_cidade "                                                          \
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio "                                \
    "   and coalesce(ci.uf, c.uf, ' ') <> 'EX' "                                                                                  \
    " group by c.codigo_cliente, p.ordem_carregamento, c.nome_fantazia, c.razao_social, d.endereco, d.numero, ci.descricao, "    \
    "          d.bairro, ci.uf, c.uf, d.cep, d.latitude, d.longitude, c.cgc, ci.codigo_municipio_ibge"

// ENDERECO is street, comma and number: with numero '1200' the street is cut at 49 - 4 = 45
// characters, so the whole is at most 50. greatest(0, ...) stops an overlong number from giving
// substr a negative length, which PostgreSQL refuses. The lateral select takes the address from
// one source as a whole, never the street from one and the city from another. The grouping folds
// several orders with the same customer, loading order and address into one row, and places whose
// state is 'EX' are left out.
const char Q_LocalEntregaTrafegus_SQL[] =
    "select * from (" TF_LOCAIS_ENTREGA ") l order by l.\"ORDEM_CARREGAMENTO\", l.\"CODIGO_CLIENTE\"";

// The last delivery is the order loaded first.
const char Q_ClienteUltimaEntregaTrafegus_SQL[] =
    "select l.\"NOME_FANTASIA\", l.\"ENDERECO\", l.\"NUMERO\", l.\"MUNICIPIO\", l.\"BAIRRO\", l.\"ESTADO\", l.\"CEP\", l.\"LATITUDE\", "
    "       l.\"LONGITUDE\", l.\"CNPJ\", l.\"CODIGO_MUNICIPIO_IBGE\" "
    "  from (" TF_LOCAIS_ENTREGA ") l order by l.\"ORDEM_CARREGAMENTO\", l.\"CODIGO_CLIENTE\" limit 1";

#undef TF_LOCAIS_ENTREGA

// A CT-e covers the notes of its trip, or only those of its own trip order when it names one.
// The CT-e of the note's trip order, or of its trip when the CT-e names no order: two indexed
// look-ups per order (a join on the two conditions with "or" compares every CT-e with every order).
#define TF_CTE_NOTA                                                                                                  \
    "  join velmo_fis.cte_viagem_pedido vp on vp.sequencial_nota_saida = ns.sequencial_nota_saida "               \
    "  cross join lateral (select c1.* from velmo_fis.cte c1 where c1.id_cte_viagem_pedido = vp.id_cte_viagem_pedido " \
    "                      union all "                                                                             \
    "                      select c2.* from velmo_fis.cte c2 "                                                      \
    "                       where c2.id_cte_viagem_pedido is null and c2.id_cte_viagem = vp.id_cte_viagem) c "

// The load's authorised CT-e by the customer of their notes, read once for every customer.
const char Q_ConhecimentosTrafegus_SQL[] =
    "select distinct ns.codigo_cliente \"CODIGO_CLIENTE\", c.numero_documento \"NUMERO_DOCUMENTO\", "
    "       c.valor_prestacao_servico_total \"VALOR_PRESTACAO_SERVICO_TOTAL\", c.id_cte \"ID_CTE\" "
    "  from velmo_mat.nota_saida ns " TF_CTE_NOTA
    " where ns.sequencial_romaneio = :sequencial_romaneio and ns.codigo_empresa = :codigo_empresa "
    "   and coalesce(ns.situacao, ' ') <> 'C' and c.situacao = 'A' "
    " order by 1, 2, 4";

// The load's notes covered by each of its authorised CT-e, read once for every CT-e.
const char Q_NFeConhecimentosTrafegus_SQL[] =
    "select distinct c.id_cte \"ID_CTE\", ns.nota_saida vnfi_numero, ns.sequencial_pedido vnfi_pedido, ns.valor_total vnfi_valor "
    "  from velmo_mat.nota_saida ns " TF_CTE_NOTA
    " where ns.sequencial_romaneio = :sequencial_romaneio and ns.codigo_empresa = :codigo_empresa "
    "   and coalesce(ns.situacao, ' ') <> 'C' and c.situacao = 'A' "
    " order by 1, 2, 3";

// The CT-e of the note whose order was loaded first; none when that note has no authorised CT-e.
const char Q_ConhecimentoUltimaEntregaTrafegus_SQL[] =
    "select c.numero_documento \"NUMERO_DOCUMENTO\", c.valor_prestacao_servico_total \"VALOR_PRESTACAO_SERVICO_TOTAL\", "
    "       c.id_cte \"ID_CTE\" "
    "  from (select n.sequencial_nota_saida from velmo_mat.nota_saida n "
    "          join velmo_ven.pedido p on p.sequencial_pedido = n.sequencial_pedido "
    "         where n.sequencial_romaneio = :sequencial_romaneio and n.codigo_empresa = :codigo_empresa "
    "           and coalesce(n.situacao, ' ') <> 'C' "
    "         order by p.ordem_carregamento, n.sequencial_nota_saida limit 1) ns " TF_CTE_NOTA
    " where c.situacao = 'A' order by c.id_cte limit 1";

#undef TF_CTE_NOTA

// State and trip id are set in one statement, so a load cannot end up with one and not the other.
// State 1 then steers the buttons of TMonitoramentoViagens: "Envia" is refused for Trafegus,
// "Resolve" goes on to AtualizarViagem and "Cancela" to CancelarViagem. The load is found by
// sequencial_romaneio alone; codigo_empresa is not a parameter of this text, unlike the reads
// above.
const char Monitoramento_ViagemTrafegus_SQL[] =
    " update velmo_ven.romaneio "
    "    set status_monitoramento       = 1"
    "      , id_viagem_trafegus         = :id_viagem_trafegus"
    "  where sequencial_romaneio   = :sequencial_romaneio ";

// The panel's loads (selection key 14) of companies that follow their trips on a REST platform;
// a transshipment load stands for its master load.
const char Q_RomaneioEnvioMonitoramentoViagem_SQL[] =
    "select pa.utiliza_monitoramento_viagem \"UTILIZA_MONITORAMENTO_VIAGEM\", "
    "       case when r.transbordo_carga = 1 and r.sequencial_romaneio_mestre is not null then r.sequencial_romaneio_mestre "
    "            else r.sequencial_romaneio end \"SEQUENCIAL_ROMANEIO\", "
    "       r.transbordo_carga \"POSSUI_ROMANEIO_TRANSBORDO\", "
    "       (select count(*) from velmo_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio "
    "           and coalesce(nullif(n.situacao, ''), 'G') = 'G') \"POSSUI_NOTA_PENDENTES\", "
    "       (select count(*) from velmo_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio "
    "           and n.situacao = 'I') \"POSSUI_NOTA_APROVADAS\", "
    "       coalesce(nullif(r.status_monitoramento, ''), 'P') \"STATUS_MONITORAMENTO\" "
    "  from velmo_ven.romaneio r "
    "  join velmo_ven.parametros pa on pa.codigo_empresa = r.codigo_empresa "
    " where r.sequencial_romaneio in (select k.numero from velmo.clausula_in k where k.chave = 14) "
    "   and pa.utiliza_monitoramento_viagem = 1 and pa.layout_integracao in ('T', 'A') "
    " order by r.sequencial_romaneio";

// The macro fixes the group name, so an entry names just its text; a text added above needs its
// own line here to be in the catalog.
#define CATALOGO(n) VELMO_SQL_CATALOG(MonitoramentoTrafegusViagem, n)
CATALOGO(Q_VeiculoTrafegus_SQL);
CATALOGO(Q_MotoristaTrafegus_SQL);
CATALOGO(Q_OrigemEmpresaTrafegus_SQL);
CATALOGO(Q_LocalEntregaTrafegus_SQL);
CATALOGO(Q_ClienteUltimaEntregaTrafegus_SQL);
// The rows carry CODIGO_CLIENTE because the CT-e of the whole load come in one read and have to be
// matched to their customer afterwards. Without distinct, a CT-e covering three notes of one
// customer would appear three times.
CATALOGO(Q_ConhecimentosTrafegus_SQL);
CATALOGO(Q_NFeConhecimentosTrafegus_SQL);
CATALOGO(Q_ConhecimentoUltimaEntregaTrafegus_SQL);
CATALOGO(Monitoramento_ViagemTrafegus_SQL);
// In this text a note with null, empty or 'G' in situacao counts as pending, and a null or empty
// status_monitoramento reads as 'P'. A load 501 with transbordo_carga 1 and master 500 is listed
// as 500; without a master it keeps its own number.
CATALOGO(Q_RomaneioEnvioMonitoramentoViagem_SQL);
#undef CATALOGO

}  // namespace integrations
