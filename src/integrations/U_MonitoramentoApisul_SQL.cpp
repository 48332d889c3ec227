/*
 * Holds the SQL texts of the SMP registration as constants and enters each of them in the SQL
 * catalogue. Five selects read a load piece by piece: its own row, operation type, vehicles,
 * driver and route points. Four of them take the company and the load number, while the operation
 * type is looked up by the id found in the load's row. Another select reads a state's time zone.
 * Two updates write the outcome back: one stores the SMP with state 7, the other clears it and
 * returns the load to state 0.
 */
#include "integrations/U_MonitoramentoApisul_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// Yields one row, or none when the load has no matching company or carrier, because both joins are
// inner. The plate loses blanks and hyphens, so 'ABC-1234' reads as 'ABC1234', and a null status
// reads as '0', the state Apisul_LiberaSMP_SQL writes. The array can be linked from other units
// only because the included header declares it extern; a const array at namespace scope is
// otherwise local to its unit.
const char Q_RomaneioApisul_SQL[] =
    "select r.sequencial_romaneio, r.codigo_veiculo, r.codigo_motorista, "
    "       replace(replace(r.placa_veiculo, ' ', ''), '-', '') placa_veiculo, "
    "       coalesce(r.status_monitoramento, '0') status_monitoramento, "
    "       t.razao_social nome_transportadora, t.cgc transportadora_cnpj, e.cgc cnpj_empresa, e.uf, "
    "       r.data_saida, r.horario_saida, r.observacoes, r.id_tipo_operacao_transp "
    "  from velmo_ven.romaneio r "
    "  join velmo_fis.empresa e on e.codigo_empresa = r.codigo_empresa "
    "  join velmo_ven.transportadora t on t.sequencial_transportadora = r.sequencial_transportadora "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio";

// The key is the load's id_tipo_operacao_transp. A load without an operation type passes null, and
// a comparison with null matches nothing, so the result is empty rather than a row with an empty
// code.
const char Q_TipoOPeracaoApisul_SQL[] =
    "select tp.codigo_integracao_apisullog from velmo_ven.tipo_operacao_transp tp where tp.id_tipo_operacao_transp = :id_tipo_operacao_transp";

// One row per plate of the load, tractor first; the tracker is the load vehicle's.
const char Q_VeiculoApisul_SQL[] =
    "select p.placa \"PLACA\", p.tipo \"TIPO\", e.uf_placa, e.codigo_tipo, tf.descricao tipofrota, t.cgc transportadora_cnpj, "
    "       e.numero_rastreador \"RASTREADOR\", e.id_fabricante_rastreador \"ID_FABRICANTE\", "
    "       e.id_tipo_comunicacao_rastreador \"ID_TIPO_COMUNICACAO\" "
    "  from velmo_ven.romaneio r "
    "  join velmo_fro.equipamento e on e.codigo_equipamento = r.codigo_veiculo "
    "  left join velmo_fro.tipo_frota tf on tf.codigo_tipo = e.codigo_tipo "
    "  join velmo_ven.transportadora t on t.sequencial_transportadora = r.sequencial_transportadora "
    "  cross join lateral (values (1, 'PLACA_VEICULO', nullif(replace(replace(r.placa_veiculo, ' ', ''), '-', ''), '')), "
    "                             (2, 'PLACA_CARRETA', nullif(replace(replace(r.placa_carreta, ' ', ''), '-', ''), '')), "
    "                             (3, 'PLACA_CARRETA2', nullif(replace(replace(r.placa_carreta2, ' ', ''), '-', ''), ''))) "
    "       as p(ordem, tipo, placa) "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio and p.placa is not null "
    " order by p.ordem";

// The employee join is inner, so a load whose driver code matches no employee gives no row, and
// r.nome_motorista serves only when both the employee and the entity lack a name. The name prefers
// the employee while the document prefers the entity. "TipoMotorista" is 2 for an entity of type
// 'J' and 1 otherwise, including an employee with no entity at all.
const char Q_MotoristaApisul_SQL[] =
    "select coalesce(f.nome, en.nome, r.nome_motorista) motorista_nome, coalesce(en.cpf_cnpj, f.cpf) cpf_cnpj_moto, "
    "       case when en.tipo_pessoa = 'J' then 2 else 1 end \"TipoMotorista\" "
    "  from velmo_ven.romaneio r "
    "  join velmo_rh.funcionario f on f.codigo_funcionario = r.codigo_motorista "
    "  left join velmo_ven.entidade en on en.id_entidade = f.id_entidade "
    " where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio";

// The company (origin) first, then the delivery customers from the last loaded to the first;
// the address of a customer's point already carries its number within 50 characters.
const char Q_LocalEntregaApisul_SQL[] =
    "select * from ( "
    "  select e.codigo_empresa \"CODIGO_CLIENTE\", e.razao_social \"NOME_FANTASIA\", e.endereco \"ENDERECO\", e.numero \"NUMERO\", "
    "         ce.descricao \"MUNICIPIO\", CAST(null AS varchar) \"BAIRRO\", e.uf \"ESTADO\", e.cep \"CEP\", "
    "         CAST(null AS varchar) \"LATITUDE\", CAST(null AS varchar) \"LONGITUDE\", CAST(null AS varchar) \"CNPJ\", "
    "         CAST(null AS numeric) \"CODIGO_MUNICIPIO_IBGE\", CAST(null AS numeric) \"VALOR\", CAST(null AS numeric) \"ORDEM_CARREGAMENTO\", "
    "         'DEMAIS PERCURSOS' \"PROJETO\", 'DIVERSOS' \"TIPO_CARGA\" "
    "    from velmo_ven.romaneio r "
    "    join velmo_fis.empresa e on e.codigo_empresa = r.codigo_empresa "
    "    left join velmo_fin.cidade ce on ce.id_cidade = e.codigo_cidade "
    "   where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio "
    "  union all "
    "  select d.codigo_cliente, substr(translate(d.razao_social, 'ÇÃÕ', 'CAO'), 1, 60), "
    "         substr(trim(d.endereco), 1, 49 - length(coalesce(trim(d.numero), ''))) || ',' || coalesce(trim(d.numero), ''), "
    "         d.numero, substr(d.municipio, 1, 30), substr(d.bairro, 1, 30), d.estado, regexp_replace(d.cep, '[^0-9]', '', 'g'), "
    "         substr(d.latitude, 1, 10), substr(d.longitude, 1, 10), substr(regexp_replace(d.cgc, '[^0-9]', '', 'g'), 1, 14), "
    "         d.codigo_municipio_ibge, sum(d.valor), d.ordem_carregamento, 'DEMAIS PERCURSOS', 'DIVERSOS' "
    "    from (select c.codigo_cliente, c.razao_social, c.cgc, p.ordem_carregamento, "
    "                 case when le.sequencial_local_entrega is not null then le.endereco else c.endereco end endereco, "
    "                 case when le.sequencial_local_entrega is not null then le.numero else c.numero end numero, "
    "                 case when le.sequencial_local_entrega is not null then le.bairro else c.bairro end bairro, "
    "                 case when le.sequencial_local_entrega is not null then le.cep else c.cep end cep, "
    "                 CAST(case when le.sequencial_local_entrega is not null then le.latitude else c.latitude end AS varchar) latitude, "
    "                 CAST(case when le.sequencial_local_entrega is not null then le.longitude else c.longitude end AS varchar) longitude, "
    "                 ci.descricao municipio, coalesce(ci.uf, c.uf) estado, ci.codigo_municipio_ibge, "
    "                 (select sum(n.valor_total) from velmo_mat.nota_saida n "
    "                   where n.sequencial_pedido = p.sequencial_pedido and coalesce(n.situacao, ' ') <> 'C') valor "
    "            from velmo_ven.romaneio r "
    "            join velmo_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio "
    "            join velmo_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente) "
    "            left join velmo_fin.local_entrega le on le.sequencial_local_entrega = p.sequencial_local_entrega "
    "            left join velmo_fin.cidade ci on ci.id_cidade = "
    "                 case when le.sequencial_local_entrega is not null then le.codigo_cidade else c.codigo_cidade end "
    "           where r.codigo_empresa = :codigo_empresa and r.sequencial_romaneio = :sequencial_romaneio) d "
    "   where coalesce(d.estado, ' ') <> 'EX' "
    "   group by d.codigo_cliente, d.razao_social, d.cgc, d.ordem_carregamento, d.endereco, d.numero, d.bairro, d.cep, d.latitude, "
    "            d.longitude, d.municipio, d.estado, d.codigo_municipio_ibge "
    ") pontos "
    "order by \"ORDEM_CARREGAMENTO\" desc nulls first, \"CODIGO_CLIENTE\"";

// The result is empty for an unknown uf, while a state that exists without a zone gives a row
// holding null; a caller has to expect both.
const char Apisul_FusoHorario_SQL[] = "select fuso_horario from velmo_mat.estado where uf = :pUF";

// State and SMP change in one statement, so a load cannot be left with state 7 and no SMP, or the
// reverse. The row is found by sequencial_romaneio alone; unlike the selects above, this update
// takes no company.
const char Apisul_GravaSMP_SQL[] =
    " update velmo_ven.romaneio "
    "    set status_monitoramento  = 7"
    "      , id_integracao_apisul  = :id_integracao_apisul"
    "  where sequencial_romaneio   = :sequencial_romaneio ";

// The exact reverse of Apisul_GravaSMP_SQL: both columns are reset together. Clearing the id
// matters as much as the state, since a load that still holds an SMP is refused a new
// registration.
const char Apisul_LiberaSMP_SQL[] =
    " update velmo_ven.romaneio "
    "    set status_monitoramento  = 0"
    "      , id_integracao_apisul  = null"
    "  where sequencial_romaneio   = :sequencial_romaneio ";

// Fixes the catalogue group once, so each line below names only its constant. The macro is
// undefined after the list to keep the short name out of later code.
#define CATALOGO(n) VELMO_SQL_CATALOG(MonitoramentoApisul, n)
// A new text needs its extern declaration in the header, its definition above and a line in this
// list.
CATALOGO(Q_RomaneioApisul_SQL);
CATALOGO(Q_TipoOPeracaoApisul_SQL);
CATALOGO(Q_VeiculoApisul_SQL);
CATALOGO(Q_MotoristaApisul_SQL);
CATALOGO(Q_LocalEntregaApisul_SQL);
CATALOGO(Apisul_FusoHorario_SQL);
CATALOGO(Apisul_GravaSMP_SQL);
CATALOGO(Apisul_LiberaSMP_SQL);
#undef CATALOGO

}  // namespace integrations
