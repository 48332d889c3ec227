/*
 * Keeps the statements as constant texts with named parameters and enters each of them in the
 * GerarFrete catalog at the end. The parameters are cast inside the texts, so the server works
 * with a definite type whatever the host binds, null included. The texts hold the rules on missing
 * data: COALESCE turns absent weights, tares and prices into 0, and LEFT JOIN keeps a row whose
 * related data is absent. The order query also depends on keys that must be in velmo.clausula_in
 * before it is opened.
 */
#include "freight/U_GerarFrete_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace freight {

// COALESCE only covers a null switch in an existing row. A company without a row in parametros
// gives an empty result, not 0.
const char Q_CalculaFreteAutomatico_SQL[] =
    "SELECT /*PRG #6631*/ COALESCE(p.calcula_frete_automatico, 0) FROM velmo_ven.parametros p "
    "WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";
const char Q_ObservacaoCTRC_SQL[] =
    "SELECT /*PRG #6631*/ p.observacao_ctrc FROM velmo_ven.parametros p WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";

// Aggregates without GROUP BY give exactly one row, so no notes at all reads as 0 and 0. The
// COALESCE on situacao matters: a null NOT IN a list is null, and a note without a situation would
// drop out of the sum.
const char Q_Peso_SQL[] =
    "SELECT /*PRG #6631*/ COALESCE(sum(i.peso), 0) peso, COALESCE(sum(i.quantidade), 0) quantidade "
    "FROM velmo_mat.nota_saida n JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida "
    "WHERE n.sequencial_nota_saida = ANY (CAST(:NOTAS AS numeric[])) AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R')";

// The packaging tare of one unit: the individual packaging times its quantity, the packaging's
// weight and the production tare.
#define TARA_EMBALAGEM                                                                                   \
    "(COALESCE(pr.embalagem_individual, 0) * COALESCE(pr.quantidade_embalagem, 0) + COALESCE(e.peso, 0) " \
    "+ COALESCE(pr.tara_producao, 0))"

// The join repeats an order once per item, so its freight is taken with max: 300 on an order of
// three items stays 300, where sum would give 900. Of the lateral's two branches only one yields a
// row per item, because HAVING drops the empty aggregate when there are no allocations. An
// unallocated item of 200 with 10 units billed and a packaging tare of 0.8 weighs 200 + 0.8 * 10 =
// 208. LEFT JOIN keeps orders without items at 0.
const char Q_FretePedidoAutomatico_SQL[] =
    "SELECT /*PRG #6631*/ g.*, count(*) OVER () quantidade_pedido, sum(g.peso_bruto) OVER () peso_bruto_total, "
    "sum(g.valor_frete) OVER () valor_frete_total FROM (\n"
    "SELECT r.sequencial_transportadora, p.sequencial_pedido, p.numero_pedido, c.razao_social, ci.descricao cidade, c.uf, "
    "max(COALESCE(p.valor_frete, 0)) valor_frete, COALESCE(sum(b.peso_bruto), 0) peso_bruto\n"
    "FROM velmo_ven.romaneio r\n"
    "JOIN velmo_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio\n"
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade\n"
    "LEFT JOIN velmo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido\n"
    "LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto\n"
    "LEFT JOIN velmo_ven.embalagem e ON e.id_embalagem = pr.id_embalagem\n"
    "LEFT JOIN LATERAL (\n"
    // An item with batch allocations weighs its allocations, each with its batch's tare (the
    // packaging tare when the batch has none); one without, its weight and a packaging tare per
    // unit billed. Bone-in cuts add no tare.
    " SELECT sum(COALESCE(l.peso, 0) + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0 "
    "WHEN COALESCE(le.tara_total, 0) <> 0 THEN le.tara_total ELSE " TARA_EMBALAGEM " END) peso_bruto\n"
    " FROM velmo_ven.item_pedido_lote l LEFT JOIN velmo_pcp.lote_entrada le ON le.id_lote_entrada = l.id_lote_entrada\n"
    " WHERE l.sequencial_item_pedido = i.sequencial_item_pedido\n"
    " HAVING count(*) > 0\n"
    " UNION ALL\n"
    " SELECT COALESCE(i.quantidade_peso, 0) + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0 "
    "ELSE " TARA_EMBALAGEM " * COALESCE(i.quantidade_faturar, 0) END\n"
    " WHERE i.sequencial_item_pedido IS NOT NULL AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido_lote l "
    "WHERE l.sequencial_item_pedido = i.sequencial_item_pedido)\n"
    ") b ON true\n"
    "WHERE r.sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric)\n"
    "AND p.sequencial_pedido IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 0)\n"
    "GROUP BY r.sequencial_transportadora, p.sequencial_pedido, p.numero_pedido, c.razao_social, ci.descricao, c.uf\n"
    ") g ORDER BY g.sequencial_pedido";

// Several entities can carry the same CNPJ; the lowest id wins, so ids 40 and 72 give 40 each
// time.
const char Q_EntidadeEmpresa_SQL[] =
    "SELECT /*PRG #6631*/ en.id_entidade FROM velmo_ven.entidade en "
    "JOIN velmo_fis.empresa e ON e.cgc = en.cpf_cnpj WHERE e.codigo_empresa = CAST(:EMPRESA AS numeric) "
    "ORDER BY en.id_entidade LIMIT 1";

// The state comes from a scalar subquery, so an entity without a customer or postal code is still
// found, with a null uf. LIMIT 1 is required there, since a second customer row would be an error.
const char Q_Remetente_SQL[] =
    "SELECT /*PRG #6631*/ en.nome descricao, 1 ativo, "
    "(SELECT ci.uf FROM velmo_fin.cliente cl JOIN velmo_fin.cep cp ON cp.cep = cl.cep "
    "JOIN velmo_fin.cidade ci ON ci.id_cidade = cp.codigo_cidade WHERE cl.id_entidade = en.id_entidade "
    "ORDER BY cl.codigo_cliente LIMIT 1) uf "
    "FROM velmo_ven.entidade en WHERE en.id_entidade = CAST(:CODIGO AS numeric)";

const char Q_TransportadoraObs_SQL[] =
    "SELECT /*PRG #6631*/ t.razao_social descricao, 1 ativo, t.aceita_obs_subcontrato FROM velmo_ven.transportadora t "
    "WHERE t.sequencial_transportadora = CAST(:CODIGO AS numeric)";
// Only the column is put in upper case, so the bound word must already be upper case and bring its
// own wildcards. A carrier whose flag is null is not listed.
const char Pesquisa_TransportadoraObs_SQL[] =
    "SELECT /*PRG #6631*/ t.razao_social \"Razão Social\", t.sequencial_transportadora \"Código\" "
    "FROM velmo_ven.transportadora t WHERE upper(t.razao_social) LIKE CAST(:WordSearch AS varchar) "
    "AND t.aceita_obs_subcontrato = 1 ORDER BY 1";

const char Q_VeiculoRomaneio_SQL[] =
    "SELECT /*PRG #6631*/ r.marca_veiculo, r.placa_veiculo, r.uf_placa FROM velmo_ven.romaneio r "
    "WHERE r.sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric)";

// The arguments are positional: their order here has to follow the procedure's parameters,
// whatever the bind names say.
const char GerarFrete_SQL[] =
    "CALL /*PRG #6631*/ velmo_pec.pkg_frete_ctrc__gerar_frete(CAST(:sequencial_romaneio AS numeric), "
    "CAST(:id_entidade_remetente AS numeric), CAST(:id_preco_frete AS numeric), CAST(:id_natureza_carga AS numeric), "
    "CAST(:quem_paga AS numeric), CAST(:observacao AS varchar), CAST(:sequencial_transportadora AS numeric), "
    "CAST(:considerar_peso AS numeric), CAST(:valor_frete AS numeric), CAST(:peso_nota AS numeric), "
    "CAST(:tipo_frete AS numeric))";

// The trip is a LEFT JOIN, so a bill not yet on a trip is returned with a null closing date. The
// id settles the order of bills issued on the same date.
const char Q_FreteCTRC_SQL[] =
    "SELECT /*PRG# 8372*/ f.id_frete_ctrc, f.situacao, f.numero_ctrc, f.codigo_empresa, f.data_emissao, "
    "v.data_fechamento_frete FROM velmo_pec.frete_ctrc f "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = f.sequencial_nota_saida "
    "LEFT JOIN velmo_ven.viagem_transportadora v ON v.id_viagem_transportadora = f.id_viagem_transportadora "
    "WHERE ns.sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric) "
    // The earliest bill's day starts the period, so that no bill of the load falls before it.
    "ORDER BY f.data_emissao, f.id_frete_ctrc";

VELMO_SQL_CATALOG(GerarFrete, Q_CalculaFreteAutomatico_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_ObservacaoCTRC_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_Peso_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_FretePedidoAutomatico_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_EntidadeEmpresa_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_Remetente_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_TransportadoraObs_SQL);
VELMO_SQL_CATALOG(GerarFrete, Pesquisa_TransportadoraObs_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_VeiculoRomaneio_SQL);
VELMO_SQL_CATALOG(GerarFrete, GerarFrete_SQL);
VELMO_SQL_CATALOG(GerarFrete, Q_FreteCTRC_SQL);

}  // namespace freight
