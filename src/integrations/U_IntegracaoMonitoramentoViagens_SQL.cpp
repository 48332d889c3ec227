/*
 * Holds the SQL of the trip monitoring and registers every text in the SQL catalogue under one
 * group name. The company's parameters give the ids of its platforms; such an id, together with a
 * resource name, is the key of the registry texts that return address, credentials and token. The
 * load texts deliver orders, crew and routes, and the updates write back token, pointer, load
 * state, driver id and vehicle id. Values reach the texts through named binds, and the casts
 * around several of them fix the type PostgreSQL gives the bind.
 */
#include "integrations/U_IntegracaoMonitoramentoViagens_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// The ids come back as stored, null included, so a platform that is not set up arrives as null and
// not as 0. A company without a parameter record gives no row at all.
const char Q_Parametros_Monitoramento_SQL[] =
    "select p.layout_integracao , p.id_api_carga_pathfind , p.id_api_carga_trafegus , p.codigo_pgr_padrao , p.id_api_ravex , "
    "p.id_empresa_ravex , p.id_embarcador_ravex , p.id_api_apisul , p.cnpj_embarcador_apisullog from velmo_ven.parametros p "
    "where p.codigo_empresa = :codigo_empresa";

// The resource's URL is the service's URL directly followed by the resource's path.
const char Q_ParametrosIntegracao_SQL[] =
    "select a.id_integracao_api, a.nome integracao, trim(a.dominio) operador, trim(a.usuario) usuario, trim(a.senha) senha, "
    "       trim(a.token) token, upper(r.nome) nome_recurso, concat(a.url, r.stored_procedure) recurso, r.id_integracao_recurso, "
    "       r.ponteiro_integracao \"dataInicial\", "
    "       to_char(velmo.sysdate() + interval '1 day', 'dd/mm/yyyy hh24:mi:ss') \"dataFinal\" "
    "  from velmo_mat.integracao_recurso r "
    "  join velmo_mat.integracao_api a on a.id_integracao_api = r.id_integracao_api "
    " where r.id_integracao_api = CAST(:id_integracao_api AS numeric) "
    "   and upper(r.nome) = upper(CAST(:nome_recurso AS varchar)) "
    " order by r.id_integracao_recurso limit 1";

// The token's validity is the moment of the last successful login plus its lifetime.
const char Q_ValidaToken_SQL[] =
    "select trim(a.token) token, r.ponteiro_integracao ponteiro, a.validade_token, r.frequencia "
    "  from velmo_mat.integracao_recurso r "
    "  join velmo_mat.integracao_api a on a.id_integracao_api = r.id_integracao_api "
    " where r.id_integracao_api = CAST(:id_integracao_api AS numeric) "
    "   and upper(r.nome) = upper(CAST(:nome_recurso AS varchar)) "
    " order by r.id_integracao_recurso limit 1";

// Gives one row per order, with the load's columns repeated on each. Order and vehicle are inner
// joins, so a load without either gives no row, while a missing driver only leaves nulls. Order
// 1234 becomes 000000000001234; lpad would cut a number longer than 15 digits. The load's own
// plate wins over the vehicle's, and its blanks go: "ABC 1234" becomes "ABC1234". A tipo_rodado
// outside the six listed codes gives null.
const char Q_Romaneio_Monitoramento_SQL[] =
    "select r.id_viagem_trafegus, p.rota_monitoramento_id, lpad(CAST(p.numero_pedido AS varchar), 15, '0') numero_pedido, "
    "       coalesce(r.status_monitoramento, '0') status_monitoramento, r.sequencial_romaneio, "
    "       case when p.rota_monitoramento_id is null then 1 else 0 end rota_monitoramento_pendente, "
    "       p.sequencial_pedido, r.codigo_veiculo, r.codigo_motorista, "
    "       replace(coalesce(r.placa_veiculo, e.numero_placa), ' ', '') placa_veiculo, "
    "       case e.tipo_rodado when '00' then 1 when '03' then 2 when '01' then 3 when '04' then 5 "
    "                          when '05' then 6 when '02' then 7 end tipo_rodado, "
    "       f.cpf cpf_cnpj_motorista, coalesce(f.nome, r.nome_motorista) nome, f.id_entidade id_entidade_motorista, "
    "       f.id_motorista_trafegus, r.polyline_roteirizador "
    "  from velmo_ven.romaneio r "
    "  join velmo_fro.equipamento e on e.codigo_equipamento = r.codigo_veiculo "
    "  join velmo_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio "
    "  left join velmo_rh.funcionario f on f.codigo_funcionario = r.codigo_motorista "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio "
    " order by p.sequencial_pedido";

// The stored id has two parts around a slash: "4711/2024" gives NumeroSMP 4711 and AnoSMP 2024.
// Without a slash the whole text is the number and the year is empty; a null id leaves both null.
// The quoted aliases keep their letter case.
const char Q_ValidaStatusRomaneio_SQL[] =
    "select coalesce(r.status_monitoramento, '0') status_monitoramento, "
    "       split_part(r.id_integracao_apisul, '/', 1) \"NumeroSMP\", split_part(r.id_integracao_apisul, '/', 2) \"AnoSMP\" "
    "  from velmo_ven.romaneio r "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio";

// Everything but the load is a left join, so an existing load gives its row even without carrier,
// driver, helpers or vehicle. possui_entregador looks at the load's two codes and not at the
// employees found: a code with no employee record still gives 1, with null helper columns.
const char Q_BuscaAjudanteRomaneio_SQL[] =
    "select t.razao_social nome_transportadora, m.id_entidade id_entidade_motorista, m.cpf cpf_cnpj_motorista, m.nome nome_motorista, "
    "       a1.id_entidade id_entidade_ajudante1, a1.cpf cpf_cnpj_ajudante1, a1.nome nome_ajudante1, "
    "       a2.id_entidade id_entidade_ajudante2, a2.cpf cpf_cnpj_ajudante2, a2.nome nome_ajudante2, "
    "       substr(e.descricao_equipamento, 1, 100) descricao_veiculo, "
    "       case when r.codigo_entregador is null and r.codigo_entregador2 is null then 0 else 1 end possui_entregador "
    "  from velmo_ven.romaneio r "
    "  left join velmo_ven.transportadora t on t.sequencial_transportadora = r.sequencial_transportadora "
    "  left join velmo_rh.funcionario m on m.codigo_funcionario = r.codigo_motorista "
    "  left join velmo_rh.funcionario a1 on a1.codigo_funcionario = r.codigo_entregador "
    "  left join velmo_rh.funcionario a2 on a2.codigo_funcionario = r.codigo_entregador2 "
    "  left join velmo_fro.equipamento e on e.codigo_equipamento = r.codigo_veiculo "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio";

// Returns only the orders whose route id is still null. An empty result therefore means either
// that each order has its route or that the load has no orders.
const char Q_ValidaRotaIdRomaneio_SQL[] =
    "select p.rota_monitoramento_id , p.sequencial_pedido from velmo_ven.romaneio r , velmo_ven.pedido p "
    "where p.sequencial_romaneio = r.sequencial_romaneio and p.rota_monitoramento_id is null "
    "and r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio "
    "order by p.sequencial_pedido";

// Grouping folds orders that share a point and a route into one row. The same point under two
// routes stays two rows, and rows without a route id sort last, as PostgreSQL puts nulls at the
// end.
const char Q_ValidaRotaMonitoramentoPOI_SQL[] =
    "select p.rota_monitoramento_poi, p.rota_monitoramento_id from velmo_ven.romaneio r , velmo_ven.pedido p "
    "where p.sequencial_romaneio = r.sequencial_romaneio and p.rota_monitoramento_poi is not null "
    "and r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio "
    "group by p.rota_monitoramento_poi, p.rota_monitoramento_id order by p.rota_monitoramento_id, p.rota_monitoramento_poi";

// Only a successful login stores a token and starts its lifetime.
const char Monitoramento_GravaToken_SQL[] =
    "update velmo_mat.integracao_api set token = CAST(:token AS varchar), validade_token = CAST(:validade_token AS timestamp) "
    " where id_integracao_api = CAST(:id_integracao_api AS numeric)";

// The value stored here is what Q_ParametrosIntegracao_SQL returns as "dataInicial" and
// Q_ValidaToken_SQL as ponteiro, so it moves the start of the next reading. It must keep the text
// form those readers expect.
const char Monitoramento_PonteiroRecurso_SQL[] =
    "update velmo_mat.integracao_recurso set ponteiro_integracao = CAST(:ponteiro_integracao AS varchar) "
    " where id_integracao_recurso = CAST(:id_integracao_recurso AS numeric)";

// The load number alone is the key; no company is asked for. A null state is read back as '0' by
// the load queries.
const char Monitoramento_StatusRomaneio_SQL[] =
    "update velmo_ven.romaneio set status_monitoramento = CAST(:status_monitoramento AS varchar) "
    " where sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)";

// The trip's head: "2" when any outgoing note goes to a state other than the company's.
const char Q_InserirViagemTrafegus_SQL[] =
    "select r.sequencial_romaneio viag_codigo_externo, "
    "       case when bool_or(coalesce(c.uf, e.uf) <> e.uf) then '2' else '1' end viag_ttra_codigo, "
    "       p.codigo_pgr_padrao viag_pgpg_codigo, t.cgc \"DOCUMENTO_TRANSPORTADOR\", t.razao_social \"RAZAO_SOCIAL\", t.id_entidade, "
    "       CAST(sum(n.valor_total) AS numeric(15,2)) viag_valor_carga "
    "  from velmo_ven.romaneio r "
    "  join velmo_mat.nota_saida n on n.sequencial_romaneio = r.sequencial_romaneio and coalesce(n.situacao, ' ') <> 'C' "
    "  join velmo_ven.transportadora t on t.sequencial_transportadora = r.sequencial_transportadora "
    "  join velmo_fis.empresa e on e.codigo_empresa = r.codigo_empresa "
    "  join velmo_ven.parametros p on p.codigo_empresa = r.codigo_empresa "
    "  left join velmo_fin.cliente c on c.codigo_cliente = n.codigo_cliente "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio and r.situacao <> 'C' "
    " group by r.sequencial_romaneio, p.codigo_pgr_padrao, t.cgc, t.razao_social, t.id_entidade";

// The key is the person's entity, not the employee code, so each employee record of that entity
// takes the id. Q_Romaneio_Monitoramento_SQL hands it back with the load.
const char Monitoramento_MotoristaTrafegus_SQL[] =
    "update velmo_rh.funcionario set id_motorista_trafegus = CAST(:id_motorista_trafegus AS numeric) "
    " where id_entidade = CAST(:id_entidade AS numeric)";

// The vehicle's id is stored as text, whereas the driver's is numeric.
const char Monitoramento_VeiculoTrafegus_SQL[] =
    "update velmo_fro.equipamento set id_integracao_trafegus = CAST(:id_integracao_trafegus AS varchar) "
    " where codigo_equipamento = CAST(:codigo_equipamento AS numeric)";

// Fixes the group name once for the whole list. A text added above needs its own line here to be
// in the catalogue.
#define CATALOGO(n) VELMO_SQL_CATALOG(IntegracaoMonitoramentoViagens, n)
CATALOGO(Q_Parametros_Monitoramento_SQL);
CATALOGO(Q_ParametrosIntegracao_SQL);
CATALOGO(Q_ValidaToken_SQL);
CATALOGO(Q_Romaneio_Monitoramento_SQL);
CATALOGO(Q_ValidaStatusRomaneio_SQL);
CATALOGO(Q_BuscaAjudanteRomaneio_SQL);
CATALOGO(Q_ValidaRotaIdRomaneio_SQL);
CATALOGO(Q_ValidaRotaMonitoramentoPOI_SQL);
CATALOGO(Monitoramento_GravaToken_SQL);
CATALOGO(Monitoramento_PonteiroRecurso_SQL);
CATALOGO(Monitoramento_StatusRomaneio_SQL);
CATALOGO(Q_InserirViagemTrafegus_SQL);
CATALOGO(Monitoramento_MotoristaTrafegus_SQL);
CATALOGO(Monitoramento_VeiculoTrafegus_SQL);
#undef CATALOGO

}  // namespace integrations
