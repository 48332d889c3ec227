/*
 * Holds the PostgreSQL texts of the Ravex integration and registers them in the SQL catalogue at
 * the end. The Q_ queries shape local rows for sending: their aliases are the field names the
 * senders read, quoted where the case matters, so renaming one breaks its reader. The Ravex_ texts
 * write back: they store the ids Ravex returns, clear them on a cancel, and record loads and
 * orders that come in. An id column that is null marks a record not yet sent, which links the two
 * groups. Parameters are cast in the SQL, so the type used does not depend on how the value was
 * bound.
 */
#include "integrations/U_MonitoramentoRavex_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace integrations {

// The customer with its type and the Ravex ids of both. The type comes by a left join, so a
// customer without one still gives a row, with the type's columns null; no row at all means that
// the customer code does not exist.
const char Q_ValidaClienteRavex_SQL[] =
    "select c.codigo_cliente, c.id_tipo_cliente sequencial_tipo_cliente, t.id_integracao_ravex tipo_cliente_integracao_ravex, "
    "       c.id_integracao_ravex cliente_integracao_ravex, t.descricao descricao_tipo_cliente "
    "  from velmo_fin.cliente c "
    "  left join velmo_fin.tipo_cliente t on t.id_tipo_cliente = c.id_tipo_cliente "
    " where c.codigo_cliente = CAST(:codigo_cliente AS numeric)";

// The customer is the shipment customer when the order has one; the address is the delivery
// place's when the order has one with a city, else the customer's.
const char Q_Pedido_Ravex_SQL[] =
    "select c.codigo_cliente \"CODIGO_CLIENTE\", c.cgc, c.inscricao_estadual, c.razao_social, "
    "       left(regexp_replace(coalesce(en.telefone, c.telefone, ''), '[^0-9]', '', 'g'), 20) telefone, c.e_mail, "
    "       case when le.codigo_cidade is not null "
    "            then le.endereco || case when nullif(trim(le.numero), '') is not null then ', ' || le.numero else '' end "
    "            else c.endereco || case when nullif(trim(c.numero), '') is not null then ', ' || c.numero else '' end end endereco, "
    "       case when le.codigo_cidade is not null then le.bairro else c.bairro end bairro, "
    "       left(regexp_replace(coalesce(case when le.codigo_cidade is not null then le.cep else c.cep end, ''), '[^0-9]', '', 'g'), 10) cep, "
    "       coalesce(nullif(trim(CAST(case when le.codigo_cidade is not null then le.latitude else c.latitude end AS varchar)), ''), '0') latitude, "
    "       coalesce(nullif(trim(CAST(case when le.codigo_cidade is not null then le.longitude else c.longitude end AS varchar)), ''), '0') longitude, "
    "       ci.uf, ci.descricao cidade, "
    "       case when le.codigo_cidade is not null then 'localEntrega' else 'cliente' end \"identificaUF\", "
    "       case when le.codigo_cidade is not null then le.id_cidade_ravex else c.id_cidade_ravex end id_cidade_ravex, "
    "       case when le.codigo_cidade is not null then le.id_uf_ravex else c.id_uf_ravex end id_uf_ravex, "
    "       le.sequencial_local_entrega, t.id_integracao_ravex \"grupoReferenciaId\", c.id_integracao_ravex \"pontoReferenciaId\", "
    "       t.descricao descricao_tipo_cliente, p.sequencial_pedido, p.data_entrega, p.data_emissao, p.valor, p.observacao, "
    "       p.id_integracao_ravex ped_integracao_ravex "
    "  from velmo_ven.pedido p "
    "  join velmo_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente) "
    "  left join velmo_ven.entidade en on en.id_entidade = c.id_entidade "
    "  left join velmo_fin.tipo_cliente t on t.id_tipo_cliente = c.id_tipo_cliente "
    "  left join velmo_fin.local_entrega le on le.sequencial_local_entrega = p.sequencial_local_entrega "
    "  left join velmo_fin.cidade ci on ci.id_cidade = case when le.codigo_cidade is not null then le.codigo_cidade else c.codigo_cidade end "
    " where p.codigo_empresa = CAST(:codigo_empresa AS numeric) and p.sequencial_pedido = CAST(:sequencial_pedido AS numeric)";

// The order's weights per product, in kilograms: the weighed ones when the items have them.
const char Q_Peso_Ravex_SQL[] =
    "select pr.codigo_produto, "
    "       CAST(sum(coalesce(i.quantidade_peso_bruto, i.quantidade * pr.peso_bruto, 0)) AS numeric(15,3)) peso_bruto, "
    "       CAST(sum(coalesce(i.quantidade_peso, i.quantidade * pr.peso_liquido, 0)) AS numeric(15,3)) peso_liquido "
    "  from velmo_ven.item_pedido i "
    "  join velmo_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido "
    "  join velmo_ven.produto pr on pr.sequencial_produto = i.sequencial_produto "
    " where p.codigo_empresa = CAST(:codigo_empresa AS numeric) and p.sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "   and coalesce(i.cancelado, 0) = 0 "
    " group by pr.codigo_produto order by pr.codigo_produto";

// The order's items with the Ravex ids of order, product and item, leaving out cancelled ones; a
// null in cancelado counts as not cancelled. total_registro is a window count repeated on each
// row, so the total is known from the first one: four items with one cancelled give three rows,
// each with total_registro 3.
const char Q_ItemPedido_Ravex_SQL[] =
    "select i.sequencial_item_pedido, i.sequencial_produto, i.quantidade, i.valor_unitario, "
    "       pr.id_integracao_ravex prod_integracao_ravex, p.id_integracao_ravex ped_integracao_ravex, "
    "       i.id_integracao_ravex item_integracao_ravex, pr.codigo_produto, pr.descricao, "
    "       pr.unidade_medida unidade_medida_indea, pr.peso_bruto, pr.peso_liquido, count(*) over () total_registro "
    "  from velmo_ven.item_pedido i "
    "  join velmo_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido "
    "  join velmo_ven.produto pr on pr.sequencial_produto = i.sequencial_produto "
    " where p.codigo_empresa = CAST(:codigo_empresa AS numeric) and p.sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "   and coalesce(i.cancelado, 0) = 0 "
    " order by i.sequencial_item_pedido";

// Takes the oldest integration row of the order, by lowest id, when there are several. Its
// id_pedido_integracao is the key that Ravex_MarcaPedidoIntegracao_SQL asks for;
// Ravex_InserePedidoIntegracao_SQL creates the row when the order has none.
const char Q_PedidoIntegracao_Ravex_SQL[] =
    "select id_pedido_integracao, situacao_integracao from velmo_ven.pedido_integracao "
    " where sequencial_pedido = CAST(:sequencial_pedido AS numeric) order by id_pedido_integracao limit 1";

// A load sent to transshipment, with a returned note or cancelled is no billed trip.
const char Q_ViagemFaturada_Ravex_SQL[] =
    "select CAST(r.sequencial_romaneio AS varchar) identificador, '0' \"temperaturaMinima\", '0' \"temperaturaMaxima\", "
    "       'DIS' tipo, CAST(coalesce(n.peso_bruto, 0) AS varchar) \"pesoBrutoTotal\", "
    "       CAST(coalesce(n.peso_liquido, 0) AS varchar) \"pesoLiquidoTotal\", CAST(coalesce(n.valor, 0) AS varchar) valor, "
    "       CAST(coalesce(r.km_final, 0) AS varchar) \"kmEstimado\", CAST(coalesce(n.volumes, 0) AS varchar) \"quantidadeCaixas\", "
    "       '0' \"divisaoEmpresarial\", '0' \"origemId\", '0' \"destinoId\", '0' \"tabelaFreteId\", '0' \"motoristaId\", "
    "       pa.id_embarcador_ravex \"Id_Embarcador_Ravex\", pa.id_empresa_ravex \"unidadeId\", "
    "       pr.id_integracao_ravex \"cooperativaId\", pr.id_integracao_ravex \"transportadoraId\", "
    "       e.id_integracao_ravex \"veiculoId\", '0' \"viagemPlanejadaId\", '0' \"projetoID\", "
    "       coalesce(nullif(r.id_viagem_monitoramento, ''), '0') id_monitoramento "
    "  from velmo_ven.romaneio r "
    "  join velmo_ven.parametros pa on pa.codigo_empresa = r.codigo_empresa "
    "  left join velmo_fro.equipamento e on e.codigo_equipamento = r.codigo_veiculo "
    "  left join velmo_fro.proprietario pr on pr.codigo_proprietario = e.codigo_proprietario "
    "  left join (select ns.sequencial_romaneio, sum(ns.peso_bruto) peso_bruto, sum(ns.peso_liquido) peso_liquido, "
    "                    sum(ns.valor_total) valor, sum(coalesce(ns.volumes, ns.quantidade_volumes)) volumes "
    "               from velmo_mat.nota_saida ns where coalesce(ns.situacao, ' ') <> 'C' group by ns.sequencial_romaneio) n "
    "         on n.sequencial_romaneio = r.sequencial_romaneio "
    " where r.codigo_empresa = CAST(:codigo_empresa AS numeric) and r.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric) "
    "   and coalesce(r.transbordo_carga, 0) = 0 and upper(coalesce(r.situacao, ' ')) <> 'C' "
    "   and not exists (select 1 from velmo_mat.nota_saida nd join velmo_mat.nota_devolucao d on d.sequencial_nota_saida = nd.sequencial_nota_saida "
    "                    where nd.sequencial_romaneio = r.sequencial_romaneio)";

// One delivery per order, the last loaded first.
const char Q_Entregas_Ravex_SQL[] =
    "select row_number() over (order by p.ordem_carregamento desc nulls last, p.sequencial_pedido) \"Sequencia\", "
    "       1 \"quantidadeEstimadaNotasFiscais\", "
    "       coalesce(nullif(trim(CAST(case when le.codigo_cidade is not null then le.latitude else c.latitude end AS varchar)), ''), '0') latitude, "
    "       coalesce(nullif(trim(CAST(case when le.codigo_cidade is not null then le.longitude else c.longitude end AS varchar)), ''), '0') \"Longitude\", "
    "       CAST(coalesce(n.peso_bruto, 0) AS varchar) \"PESO_BRUTO\", CAST(coalesce(n.peso_liquido, 0) AS varchar) \"PESO_LIQUIDO\", "
    "       coalesce(t.descricao, '') \"tipoCliente\", ci.descricao || '/' || ci.uf \"CIDADE\", "
    "       case when le.codigo_cidade is not null then le.bairro else c.bairro end \"BAIRRO\", "
    "       c.id_integracao_ravex \"pontoReferenciaID\", p.sequencial_pedido, p.id_entrega_monitoramento "
    "  from velmo_ven.pedido p "
    "  join velmo_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio "
    "  join velmo_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente) "
    "  left join velmo_fin.tipo_cliente t on t.id_tipo_cliente = c.id_tipo_cliente "
    "  left join velmo_fin.local_entrega le on le.sequencial_local_entrega = p.sequencial_local_entrega "
    "  left join velmo_fin.cidade ci on ci.id_cidade = case when le.codigo_cidade is not null then le.codigo_cidade else c.codigo_cidade end "
    "  left join (select coalesce(ns.sq_pedido_remessa_conta_ordem, ns.sequencial_pedido) pedido, sum(ns.peso_bruto) peso_bruto, "
    "                    sum(ns.peso_liquido) peso_liquido "
    "               from velmo_mat.nota_saida ns "
    "              where ns.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric) and coalesce(ns.situacao, ' ') <> 'C' "
    "              group by 1) n on n.pedido = p.sequencial_pedido "
    " where r.codigo_empresa = CAST(:codigo_empresa AS numeric) and r.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric) "
    " order by 1";

// The load's authorised NF-e, each with its order's delivery and its authorised CT-e, if any.
const char Q_NotasFiscais_Ravex_SQL[] =
    "select 1 \"Sequencia\", CAST(nf.numero_documento AS varchar) numero, nf.serie, 'E' \"tipoOcorrencia\", "
    "       CAST(coalesce(ns.peso_bruto, 0) AS varchar) \"pesoBruto\", CAST(coalesce(ns.peso_liquido, 0) AS varchar) \"pesoLiquido\", "
    "       CAST(coalesce(ns.valor_total, 0) AS varchar) valor, "
    "       CAST(coalesce(ns.volumes, ns.quantidade_volumes, 0) AS varchar) \"quantidadeCaixas\", "
    "       CAST(ct.numero_documento AS varchar) \"numeroCte\", ct.data_emissao \"dataEmissaoCte\", "
    "       CAST(coalesce(ct.valor_prestacao_servico_total, 0) AS varchar) \"valorCte\", pa.id_embarcador_ravex \"remetendeId\", "
    "       CAST(coalesce(ns.volumes, ns.quantidade_volumes, 0) AS varchar) \"quantidadeEstimadaItens\", "
    "       p.id_entrega_monitoramento \"numeroPedido\", p.id_entrega_monitoramento, r.id_viagem_monitoramento, "
    "       ns.id_integracao_monitoramento id_monitoramento_nota, nf.id_nota_fiscal, ns.sequencial_nota_saida "
    "  from velmo_mat.nota_saida ns "
    "  join velmo_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal and nf.situacao = 'A' "
    "  join velmo_ven.romaneio r on r.sequencial_romaneio = ns.sequencial_romaneio "
    "  join velmo_ven.parametros pa on pa.codigo_empresa = r.codigo_empresa "
    "  left join velmo_ven.pedido p on p.sequencial_pedido = coalesce(ns.sq_pedido_remessa_conta_ordem, ns.sequencial_pedido) "
    "  left join lateral (select c.numero_documento, c.data_emissao, c.valor_prestacao_servico_total "
    "                       from velmo_fis.cte c join velmo_fis.cte_documento d on d.id_cte = c.id_cte "
    "                      where c.situacao = 'A' and (d.id_nota_fiscal = nf.id_nota_fiscal or d.chave_acesso = nf.chave_acesso) "
    "                      order by c.id_cte desc limit 1) ct on true "
    " where r.codigo_empresa = CAST(:codigo_empresa AS numeric) and r.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric) "
    "   and coalesce(ns.situacao, ' ') <> 'C' "
    " order by nf.numero_documento, ns.sequencial_nota_saida";

// A note's items; weights in kilograms.
const char Q_ItensNotasFiscais_Ravex_SQL[] =
    "select row_number() over (order by i.id_item_saida_produto) \"Sequencia\", "
    "       row_number() over (order by i.id_item_saida_produto) prioridade, CAST(pr.codigo_produto AS varchar) \"referenciaItem\", "
    "       pr.descricao \"descricaoItem\", coalesce(i.codigo_unidade_medida, pr.unidade_medida) unidade, "
    "       CAST(coalesce(i.valor_unitario, 0) AS varchar) \"valorUnitario\", CAST(coalesce(i.quantidade, 0) AS varchar) quantidade, "
    "       CAST(case when upper(coalesce(i.codigo_unidade_medida, pr.unidade_medida)) = 'KG' then coalesce(i.quantidade, 0) "
    "                 else coalesce(i.quantidade, 0) * coalesce(pr.peso_bruto, 0) end AS varchar) \"pesoBruto\", "
    "       CAST(case when upper(coalesce(i.codigo_unidade_medida, pr.unidade_medida)) = 'KG' then coalesce(i.quantidade, 0) "
    "                 else coalesce(i.quantidade, 0) * coalesce(pr.peso_bruto, 0) end AS varchar) \"pesoLiquido\", "
    "       pr.id_integracao_ravex \"produtoId\", i.id_item_saida_produto id_item_nota, i.id_integracao_monitoramento "
    "  from velmo_ven.item_saida_produto i "
    "  join velmo_mat.nota_saida ns on ns.sequencial_nota_saida = i.sequencial_nota_saida "
    "  join velmo_ven.produto pr on pr.sequencial_produto = i.sequencial_produto "
    " where ns.sequencial_nota_saida = CAST(:sequencial_nota AS numeric) "
    "   and ns.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric) and ns.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    " order by i.id_item_saida_produto";

// The vehicle's type: its capacity in kilograms as weight, in cubic metres as volume.
const char Q_TipoVeiculo_Ravex_SQL[] =
    "select t.id_integracao_ravex \"Id_Integracao_Ravex\", t.codigo_tipo, coalesce(pr.descricao, t.descricao) nome, "
    "       CAST(coalesce(t.capacidade_kg, 0) AS varchar) peso, CAST(coalesce(t.capacidade_m3, 0) AS varchar) cubagem, "
    "       CAST(coalesce((select max(x.tara) from velmo_fro.equipamento x where x.codigo_tipo = t.codigo_tipo), 0) AS varchar) tara, "
    "       pr.cnpj_cpf \"CNPJ_CPF\", pr.codigo_proprietario "
    "  from velmo_fro.equipamento e "
    "  join velmo_fro.tipo_frota t on t.codigo_tipo = e.codigo_tipo "
    "  left join velmo_fro.proprietario pr on pr.codigo_proprietario = e.codigo_proprietario "
    " where e.codigo_equipamento = CAST(:codigo_equipamento AS numeric)";

// The vehicle with its type, owner and asset. These come by left joins, so a vehicle without a
// type still gives a row, with capacities '0' and a null tipoVeiculoId. The tare is the vehicle's
// own. tipo_rodado is reduced to two values: '02' and '05' give 2, and anything else gives 3,
// including null, because a null does not match the IN list.
const char Q_Veiculo_Ravex_SQL[] =
    "select pr.id_integracao_ravex transportadorid, t.id_integracao_ravex \"tipoVeiculoId\", coalesce(b.numero_patrimonio, '') frota, "
    "       e.numero_placa placa, CAST(coalesce(t.capacidade_kg, 0) AS varchar) peso, CAST(coalesce(t.capacidade_m3, 0) AS varchar) cubagem, "
    "       CAST(coalesce(e.tara, 0) AS varchar) tara, case when e.tipo_rodado in ('02', '05') then 2 else 3 end tipo_rodado, "
    "       e.codigo_equipamento \"CODIGO_EQUIPAMENTO\", e.id_integracao_ravex \"equipamentoId\", e.id_integracao_ravex, "
    "       pr.codigo_proprietario, pr.cnpj_cpf \"CNPJ_CPF\" "
    "  from velmo_fro.equipamento e "
    "  left join velmo_fro.tipo_frota t on t.codigo_tipo = e.codigo_tipo "
    "  left join velmo_fro.proprietario pr on pr.codigo_proprietario = e.codigo_proprietario "
    "  left join velmo_fis.bem b on b.id_bem = e.id_bem "
    " where e.codigo_equipamento = CAST(:codigo_equipamento AS numeric)";

// The chosen orders are read from the rows with CHAVE = 1 in VELMO.CLAUSULA_IN, which must be
// filled beforehand; with no rows there the result is empty. EXISTS returns an order once even if
// its number is listed twice. The subquery refers to the outer table by the name PEDIDO, so giving
// that table an alias would break it.
const char Q_PedidosSelecionados_Ravex_SQL[] =
    "SELECT SEQUENCIAL_PEDIDO FROM VELMO_VEN.PEDIDO"
    " WHERE EXISTS (SELECT 1 FROM VELMO.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) "
    " ORDER BY SEQUENCIAL_PEDIDO";

// The Ravex_Grava texts share one contract: :id is the id to store and :chave the local key of the
// row, so one routine can run them all. They overwrite an id already there, and a key that matches
// no row changes nothing without raising an error. The type's id is shared by the customers of
// that type.
const char Ravex_GravaTipoCliente_SQL[] =
    "update velmo_fin.tipo_cliente set id_integracao_ravex = CAST(:id AS varchar) where id_tipo_cliente = CAST(:chave AS numeric)";
// Pairs with the customer version below. Q_Pedido_Ravex_SQL tells in "identificaUF" which of the
// two applies: 'localEntrega' means the address came from the delivery place, so the id belongs
// there and :chave is sequencial_local_entrega.
const char Ravex_GravaUfLocalEntrega_SQL[] =
    "update velmo_fin.local_entrega set id_uf_ravex = CAST(:id AS varchar) where sequencial_local_entrega = CAST(:chave AS numeric)";
// For orders where "identificaUF" is 'cliente'. The id sits on the customer's own row and not on a
// table of states, so two customers in the same state each hold a copy.
const char Ravex_GravaUfCliente_SQL[] =
    "update velmo_fin.cliente set id_uf_ravex = CAST(:id AS varchar) where codigo_cliente = CAST(:chave AS numeric)";
// The city follows the same choice as the state: id_cidade_ravex is read from the delivery place
// when that has a city, so it must be stored there too, or the next read would find it null again.
const char Ravex_GravaCidadeLocalEntrega_SQL[] =
    "update velmo_fin.local_entrega set id_cidade_ravex = CAST(:id AS varchar) where sequencial_local_entrega = CAST(:chave AS numeric)";
// Used when the order has no delivery place with a city; :chave is then codigo_cliente.
const char Ravex_GravaCidadeCliente_SQL[] =
    "update velmo_fin.cliente set id_cidade_ravex = CAST(:id AS varchar) where codigo_cliente = CAST(:chave AS numeric)";
// This id is the reference point of the deliveries. It belongs to the customer even when the order
// goes to a delivery place, so orders for different places of one customer share it.
const char Ravex_GravaCliente_SQL[] =
    "update velmo_fin.cliente set id_integracao_ravex = CAST(:id AS varchar) where codigo_cliente = CAST(:chave AS numeric)";
// The product's id is read back by the order items as prod_integracao_ravex and by the note items
// as "produtoId".
const char Ravex_GravaProduto_SQL[] =
    "update velmo_ven.produto set id_integracao_ravex = CAST(:id AS varchar) where sequencial_produto = CAST(:chave AS numeric)";
// The id of the order itself. It is separate from id_entrega_monitoramento on the same table,
// which belongs to the delivery within a billed trip; cancelling the trip clears that one and
// leaves this one.
const char Ravex_GravaPedido_SQL[] =
    "update velmo_ven.pedido set id_integracao_ravex = CAST(:id AS varchar) where sequencial_pedido = CAST(:chave AS numeric)";
// The item of the order, keyed by sequencial_item_pedido; the item of an issued note has its own
// id in velmo_ven.item_saida_produto.
const char Ravex_GravaItemPedido_SQL[] =
    "update velmo_ven.item_pedido set id_integracao_ravex = CAST(:id AS varchar) where sequencial_item_pedido = CAST(:chave AS numeric)";
// Stored per vehicle type, so one id serves the vehicles with the same codigo_tipo.
const char Ravex_GravaTipoFrota_SQL[] =
    "update velmo_fro.tipo_frota set id_integracao_ravex = CAST(:id AS varchar) where codigo_tipo = CAST(:chave AS numeric)";
// The owner's id is what the trip sends as both transportadoraId and cooperativaId, and what the
// vehicle query returns as transportadorid.
const char Ravex_GravaProprietario_SQL[] =
    "update velmo_fro.proprietario set id_integracao_ravex = CAST(:id AS varchar) where codigo_proprietario = CAST(:chave AS numeric)";
// Goes out as veiculoId in the trip, found through the load's codigo_veiculo.
const char Ravex_GravaEquipamento_SQL[] =
    "update velmo_fro.equipamento set id_integracao_ravex = CAST(:id AS varchar) where codigo_equipamento = CAST(:chave AS numeric)";
// Serves both ways: it stores the id after a trip is sent and, run with an empty :id, takes it off
// after a cancel. The column is not the load's id_integracao_ravex, which Ravex_InsereRomaneio_SQL
// fills.
const char Ravex_GravaViagem_SQL[] =
    "update velmo_ven.romaneio set id_viagem_monitoramento = CAST(:id AS varchar) where sequencial_romaneio = CAST(:chave AS numeric)";
// Kept on the order because there is one delivery per order. The note query reads it from there to
// place a note under its delivery.
const char Ravex_GravaEntrega_SQL[] =
    "update velmo_ven.pedido set id_entrega_monitoramento = CAST(:id AS varchar) where sequencial_pedido = CAST(:chave AS numeric)";
// A note with this id filled is not posted again; later runs look only at its items.
const char Ravex_GravaNota_SQL[] =
    "update velmo_mat.nota_saida set id_integracao_monitoramento = CAST(:id AS varchar) where sequencial_nota_saida = CAST(:chave AS numeric)";
// Stored item by item, so when a note's items are interrupted, the ones already accepted keep
// their id and are skipped next time.
const char Ravex_GravaItemNota_SQL[] =
    "update velmo_ven.item_saida_produto set id_integracao_monitoramento = CAST(:id AS varchar) "
    " where id_item_saida_produto = CAST(:chave AS numeric)";
// The cancel clears every id of the trip in one statement per table.
const char Ravex_LimpaEntregas_SQL[] =
    "update velmo_ven.pedido set id_entrega_monitoramento = null where sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)";
// Sets null and not an empty text, since the senders test notes and items for null; an empty text
// would make them look sent. There is no filter on situacao, so cancelled notes of the load are
// cleared as well.
const char Ravex_LimpaNotas_SQL[] =
    "update velmo_mat.nota_saida set id_integracao_monitoramento = null where sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)";
// Items are reached through their note, as the load is matched on nota_saida. In PostgreSQL the
// column after SET must stand without the alias i, while the WHERE clause needs it to tell the two
// tables apart.
const char Ravex_LimpaItensNotas_SQL[] =
    "update velmo_ven.item_saida_produto i set id_integracao_monitoramento = null from velmo_mat.nota_saida ns "
    " where ns.sequencial_nota_saida = i.sequencial_nota_saida and ns.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)";
// Works on one integration row by its own key and not by order, so other rows of the same order
// keep their state. It leaves the same situacao_integracao 'E' that the insert below starts with.
const char Ravex_MarcaPedidoIntegracao_SQL[] =
    " update velmo_ven.pedido_integracao "
    "    set situacao_integracao    = 'E'"
    "  where id_pedido_integracao   = CAST(:id_pedido_integracao AS numeric) ";
// The key comes from the sequence and the row is created already with situacao_integracao 'E', so
// no marking has to follow. Running it twice for an order adds two rows, as nothing here looks for
// an existing one.
const char Ravex_InserePedidoIntegracao_SQL[] =
    "insert into velmo_ven.pedido_integracao"
    "(id_pedido_integracao, sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo) "
    "values (nextval('velmo_ven.sq_pedido_integracao'), CAST(:sequencial_pedido AS numeric), 'F', 'E', 'API')";

// Hyphens and blanks do not count on either side; only an active vehicle.
const char Ravex_VeiculoPlaca_SQL[] =
    "SELECT E.CODIGO_EQUIPAMENTO "
    "  FROM VELMO_FRO.EQUIPAMENTO E "
    "  LEFT JOIN VELMO_FIS.BEM B ON E.ID_BEM = B.ID_BEM "
    "  LEFT JOIN VELMO_FRO.MODELO M ON E.CODIGO_MODELO = M.CODIGO_MODELO "
    " WHERE REPLACE(TRIM(TRANSLATE(E.NUMERO_PLACA,'-',' ')),' ', '') = REPLACE(TRIM(TRANSLATE(CAST(:placa AS varchar),'-',' ')),' ', '') "
    "   AND E.ATIVO_INATIVO = 'A'               "
    " ORDER BY E.CODIGO_EQUIPAMENTO";

// Records a plate that came back with no matching vehicle. The entry concerns the load and not an
// order, hence sequencial_pedido 0; the plate is kept as received, so that it can be looked up
// later.
const char Ravex_InsereInconsistencia_SQL[] =
    "insert into velmo_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_romaneio, descricao_inconsistencia, "
    "  codigo_empresa, data_importacao, sequencial_pedido, placa) "
    "values (nextval('velmo_ven.sq_retorno_roteirizador_incon'), CAST(:sequencial_romaneio AS numeric), 'Veículo não cadastrado.', "
    "  CAST(:codigo_empresa AS numeric), velmo.sysdate(), 0, CAST(:placa AS varchar))";

// The header of one return. Its key comes in as a parameter instead of from nextval, because the
// caller needs the same number for the loads and orders that belong to it: a return with id 70 is
// followed by rows whose id_retorno_roteirizador is 70.
const char Ravex_InsereRetorno_SQL[] =
    "insert into velmo_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, nome_arquivo, situacao) "
    "values (CAST(:id_retorno_roteirizador AS numeric), CAST(:codigo_empresa AS numeric), velmo.sysdate(), "
    "  'Retorno Integração RAVEX', 'F')";

// Creates the load for a returned route. Values match the columns by position, so a column added
// or removed must change both lists at the same place, above all within the run of zeros. :km
// appears twice, as final reading and as route total, and the initial reading is 0: a route of
// 120.5 km gives 0, 120.5 and 120.5. The trip later sends km_final as kmEstimado. usuario_visto
// takes the database user of the connection.
const char Ravex_InsereRomaneio_SQL[] =
    "insert into velmo_ven.romaneio (id_integracao_ravex, id_retorno_roteirizador, sequencial_romaneio, codigo_empresa, exportacao, "
    "  tipo_transporte, expedido, liberado, valor_frete, local_expedicao, possui_romaneio_transbordo, codigo_modalidade_frete, frete, "
    "  data, data_saida, km_final, km_inicial, vale, sobra, em_expedicao, impresso_faturamento, impresso_estoque, nao_possui_bo, "
    "  nao_possui_cheque, pagar_descarga, pagar_entrega, despesa_adicional_frete, expedicao_palm, usuario_visto, codigo_veiculo, "
    "  valor_pedagio, km_total_viagem_roteirizacao) "
    "values (CAST(:id_integracao_ravex AS varchar), CAST(:id_retorno_roteirizador AS numeric), CAST(:sequencial_romaneio AS numeric), "
    "  CAST(:codigo_empresa AS numeric), 0, 'PR', 0, 1, 0, 'L', 0, CAST(:codigo_modalidade_frete AS numeric), 'E', "
    "  velmo.sysdate(), velmo.sysdate(), CAST(:km AS numeric), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, current_user, "
    "  CAST(:codigo_veiculo AS numeric), 0, CAST(:km AS numeric))";

// Keeps which order came back on which plate and at which loading position.
// id_retorno_roteirizador has to be the one given to Ravex_InsereRetorno_SQL; the row's own key
// comes from the sequence.
const char Ravex_InsereRetornoPedido_SQL[] =
    "insert into velmo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, codigo_empresa, placa, "
    "  ordem_carregamento, sequencial_pedido) "
    "values (nextval('velmo_ven.sq_retorno_roteirizador_pedido'), CAST(:id_retorno_roteirizador AS numeric), "
    "  CAST(:codigo_empresa AS numeric), CAST(:placa AS varchar), CAST(:ordem_carregamento AS numeric), CAST(:sequencial_pedido AS numeric))";

// This link puts the order into the load; the delivery query finds its orders through it. The
// update replaces an earlier link without checking, so whether the order is already on a load,
// cancelled or of another company has to be asked first, with the three queries below.
const char Ravex_VinculaPedido_SQL[] =
    "update velmo_ven.pedido set sequencial_romaneio = CAST(:sequencial_romaneio AS numeric), usuario_inclusao_romaneio = current_user, "
    "       data_inclusao_romaneio = velmo.sysdate() "
    " where sequencial_pedido = CAST(:sequencial_pedido AS numeric)";

// A row means that the order exists and belongs to the company. No row covers two cases that it
// does not tell apart: an unknown number, and an order of another company.
const char Ravex_PedidoDaEmpresa_SQL[] =
    "SELECT P.SEQUENCIAL_PEDIDO FROM VELMO_VEN.PEDIDO P "
    " WHERE P.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric) AND P.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)";
// Returns the load the order is on. Both tables must match, so an order with a null
// sequencial_romaneio, or one whose load no longer exists, gives no row and counts as free.
const char Ravex_PedidoVinculado_SQL[] =
    "SELECT R.SEQUENCIAL_ROMANEIO FROM VELMO_VEN.ROMANEIO R, VELMO_VEN.PEDIDO P "
    " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric) "
    "   AND P.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)";
// A row means the order is in one of the two states listed. An order with a null situacao does not
// match the IN list and so gives no row, the same as an open one.
const char Ravex_PedidoCancelado_SQL[] =
    "SELECT P.SEQUENCIAL_PEDIDO FROM VELMO_VEN.PEDIDO P "
    " WHERE P.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric) AND P.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric) "
    "  AND P.SITUACAO IN ('C','R')             ";

// Keeps the catalogue group in one place; it is the name EnviaViagem hands to openQuerys. A new
// statement needs its own line below to be registered, and the macro is undefined afterwards so
// that its short name stays within this block.
#define CATALOGO(n) VELMO_SQL_CATALOG(MonitoramentoRavex, n)
CATALOGO(Q_ValidaClienteRavex_SQL);
// The test on le.codigo_cidade switches street, district, postal code, coordinates and city
// together, so an address is not mixed from two sources. Postal code and phone are reduced to
// digits before being cut, so '12.345-678' becomes '12345678'; empty coordinates become '0'.
CATALOGO(Q_Pedido_Ravex_SQL);
// The choice between weighed and calculated weight is made per item, not per order. An item
// weighed at 10.2 plus one of 4 units at 2.5 kg without a weighing gives 10.2 + 10 = 20.200 for
// the product.
CATALOGO(Q_Peso_Ravex_SQL);
CATALOGO(Q_ItemPedido_Ravex_SQL);
CATALOGO(Q_PedidoIntegracao_Ravex_SQL);
// The notes are summed per load before the join, so the load stays a single row and one without
// notes gets zeros instead of disappearing. A company without a row in parametros yields no trip,
// since that join is an inner one.
CATALOGO(Q_ViagemFaturada_Ravex_SQL);
// With loading orders 1, 2 and 3, the order loaded third gets Sequencia 1 and the first one 3;
// orders without a position follow at the end. A note's weight counts for
// sq_pedido_remessa_conta_ordem when that is filled, else for the note's own order.
CATALOGO(Q_Entregas_Ravex_SQL);
// The order is chosen with the same coalesce as in the delivery query, so note and weight fall on
// the same delivery. The lateral subquery stops at the CT-e with the highest id, so a note covered
// by two of them still gives one row and is not posted twice.
CATALOGO(Q_NotasFiscais_Ravex_SQL);
// For the gross weight, a line in KG uses its quantity as it stands, in either letter case; other
// units are multiplied by the product's weight, so 10 boxes of 12.5 kg give 125. The unit on the
// note's item goes before the product's.
CATALOGO(Q_ItensNotasFiscais_Ravex_SQL);
// The tare is the highest among the vehicles of the type, not that of the vehicle asked for. The
// type comes by an inner join, so a vehicle without one gives no row.
CATALOGO(Q_TipoVeiculo_Ravex_SQL);
CATALOGO(Q_Veiculo_Ravex_SQL);
CATALOGO(Q_PedidosSelecionados_Ravex_SQL);
CATALOGO(Ravex_GravaTipoCliente_SQL);
CATALOGO(Ravex_GravaUfLocalEntrega_SQL);
CATALOGO(Ravex_GravaUfCliente_SQL);
CATALOGO(Ravex_GravaCidadeLocalEntrega_SQL);
CATALOGO(Ravex_GravaCidadeCliente_SQL);
CATALOGO(Ravex_GravaCliente_SQL);
CATALOGO(Ravex_GravaProduto_SQL);
CATALOGO(Ravex_GravaPedido_SQL);
CATALOGO(Ravex_GravaItemPedido_SQL);
CATALOGO(Ravex_GravaTipoFrota_SQL);
CATALOGO(Ravex_GravaProprietario_SQL);
CATALOGO(Ravex_GravaEquipamento_SQL);
CATALOGO(Ravex_GravaViagem_SQL);
CATALOGO(Ravex_GravaEntrega_SQL);
CATALOGO(Ravex_GravaNota_SQL);
CATALOGO(Ravex_GravaItemNota_SQL);
CATALOGO(Ravex_LimpaEntregas_SQL);
CATALOGO(Ravex_LimpaNotas_SQL);
CATALOGO(Ravex_LimpaItensNotas_SQL);
CATALOGO(Ravex_MarcaPedidoIntegracao_SQL);
CATALOGO(Ravex_InserePedidoIntegracao_SQL);
// 'ABC-1234' and 'ABC 1234' both compare as 'ABC1234'. Letter case is not evened out, so 'abc1234'
// does not match it. Several active vehicles with the same plate come back in order of their code.
CATALOGO(Ravex_VeiculoPlaca_SQL);
CATALOGO(Ravex_InsereInconsistencia_SQL);
CATALOGO(Ravex_InsereRetorno_SQL);
CATALOGO(Ravex_InsereRomaneio_SQL);
CATALOGO(Ravex_InsereRetornoPedido_SQL);
CATALOGO(Ravex_VinculaPedido_SQL);
CATALOGO(Ravex_PedidoDaEmpresa_SQL);
CATALOGO(Ravex_PedidoVinculado_SQL);
CATALOGO(Ravex_PedidoCancelado_SQL);
#undef CATALOGO

}  // namespace integrations
