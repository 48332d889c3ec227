/*
 * Holds the SQL texts the stand-alone invoice engine runs, as constants pieced together at compile
 * time from shared macros. A note text reads the selection under key 0, one row per note in
 * sequence order; the texts for lines, services, titles, observations and tax summaries then take
 * one note's sequence number as a bind, and the closing calls a stored procedure. Layout fields
 * and engine code find columns by alias, so renaming an alias here breaks its readers without a
 * compile error. Bind names differ between texts (seq_nota, sequencial, sequencial_nota,
 * sequencial_nota_saida) and must match the caller's.
 */
#include "printing/standalone/MotorNotaAvulsa_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

// The shared column list of the note texts. It ends without a comma, so each piece added after it
// starts with one, and its table aliases exist only once VELMO_AVULSAS_FIM_DE closes the
// statement. A note tied to a rural property takes address, postal code, city, state and
// registration from the property and prints no district. The IPI falls back to the note's own
// figure when the function gives 0 or null: 0 against a stored 15.00 prints 15.00. The customer
// name is null without an entity row, since || with a null gives null.
#define VELMO_AVULSAS_INICIO                                                                                           \
    "SELECT n.sequencial_nota_saida, n.nota_saida, n.data_emissao, n.data_saida, "                                     \
    "CASE WHEN n.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete, n.valor_frete AS frete, n.despesas_acessorias, "\
    "n.total_produtos, n.valor_total, n.peso_bruto, n.peso_liquido, n.quantidade_volumes, n.especie_volumes, "          \
    "n.placa_veiculo, n.observacoes_corpo, n.observacoes_adicionais, n.situacao, n.codigo_empresa, c.tipo_pessoa, "     \
    "e.codigo_entidade || ' - ' || e.nome AS nome_cliente, "                                                           \
    "CASE WHEN c.uf = 'EX' THEN NULL WHEN cfg.calculo_faturamento = 'METODO_C' "                                       \
    "     THEN translate(e.cpf_cnpj, '.-/', '') ELSE c.cgc END AS cgc_cliente, "                                      \
    "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN trim(COALESCE(pr.endereco, '') || ' ' || COALESCE(pr.numero, '')) " \
    "     ELSE trim(COALESCE(e.endereco, '') || ' ' || COALESCE(e.numero, '')) END AS endereco_cliente, "             \
    "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN NULL ELSE e.bairro END AS bairro_cliente, "                   \
    "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.cep WHEN e.uf = 'EX' THEN NULL ELSE e.cep END AS cep_cliente, " \
    "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN cp.descricao ELSE ce.descricao END AS cidade_cliente, "       \
    "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN cp.uf WHEN e.uf = 'EX' THEN NULL ELSE e.uf END AS uf_cliente, " \
    "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.inscricao_produtor WHEN e.uf = 'EX' THEN NULL "             \
    "     ELSE COALESCE(e.inscricao_estadual, c.inscricao_estadual) END AS inscricao_estadual_cliente, "                                              \
    "CASE WHEN e.uf = 'EX' THEN NULL ELSE e.telefone END AS fone_cliente, "                                           \
    "COALESCE(t.razao_social, 'O PROPRIO') AS razao_social_transportadora, "                                           \
    "CASE WHEN t.sequencial_transportadora IS NOT NULL "                                                               \
    "     THEN trim(COALESCE(t.endereco, '') || ' ' || COALESCE(t.numero, '')) END AS endereco_transportadora, "       \
    "ct.descricao AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, "                  \
    "t.inscricao_estadual AS inscricao_estadual_transp, "                                                              \
    "COALESCE(velmo_ven.codigo_natureza(n.sequencial_nota_saida), (SELECT CAST(CAST(min(i.codigo_natureza_operacao) "  \
    "  AS bigint) AS varchar) FROM velmo_mat.item_nota_servico i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)) " \
    "AS codigo_natureza_operacao, "                                                                                    \
    "COALESCE(velmo_ven.descricao_natureza(n.sequencial_nota_saida), (SELECT min(o.descricao) "                         \
    "  FROM velmo_mat.item_nota_servico i JOIN velmo_mat.natureza_operacao o "                                         \
    "    ON o.codigo_natureza_operacao = i.codigo_natureza_operacao AND o.tipo_natureza = 'S' "                         \
    " WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)) AS descricao_natureza_operacao, "                      \
    "velmo_fis.base_icms(n.sequencial_nota_saida) AS base_icms, velmo_fis.valor_icms(n.sequencial_nota_saida) AS imposto_icms, " \
    "COALESCE(NULLIF(velmo_fis.valor_ipi(n.sequencial_nota_saida), 0), n.valor_ipi) AS valor_total_ipi"
// Needs the emp alias, so it goes only with VELMO_AVULSAS_FIM, which joins the company.
#define VELMO_AVULSAS_EMPRESA ", emp.sif, emp.razao_social AS razao_social_empresa"
// hora_saida is the database clock when the query runs, not a time stored with the note. The two
// ICMS substitution figures come with it, so a text without this piece lacks them too.
#define VELMO_AVULSAS_HORA                                                                                             \
    ", to_char(velmo.sysdate(), 'HH24:MI:SS') AS hora_saida, "                                                         \
    "velmo_fis.base_icms_substituicao(n.sequencial_nota_saida) AS base_icms_substituicao, "                            \
    "velmo_fis.valor_icms_substituicao(n.sequencial_nota_saida) AS imposto_icms_substituicao"
// An inner join: a note whose company has no row in empresa drops out of the result. The macro it
// uses is defined just below, which works because macros expand where they are used.
#define VELMO_AVULSAS_FIM VELMO_AVULSAS_FIM_DE("JOIN velmo_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa ")
// Closes a note text; nothing can follow it, as it ends in the ORDER BY. The customer is joined
// inner, so a note without one isn't returned, while a missing entity, carrier, property or
// configuration row only leaves nulls. The property's city is reached through its postal code. The
// caller must have filled clausula_in under key 0 beforehand; since that is tested with IN, a
// number listed twice still gives one note.
#define VELMO_AVULSAS_FIM_DE(EMPRESA)                                                                                        \
    " FROM velmo_mat.nota_saida n "                                                                                    \
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "                                                 \
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "                                                 \
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade "                                                 \
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora "               \
    "LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade "                                                 \
    "LEFT JOIN velmo_pec.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural "                    \
    "LEFT JOIN velmo_fin.cep cep ON cep.cep = pr.cep "                                                                 \
    "LEFT JOIN velmo_fin.cidade cp ON cp.id_cidade = cep.codigo_cidade "                                               \
    EMPRESA                                                                                                            \
    "LEFT JOIN velmo.config_velmo cfg ON cfg.id = 1 "                                                                  \
    "WHERE n.sequencial_nota_saida IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) AND n.origem = 'M' "      \
    "ORDER BY n.sequencial_nota_saida"

// The fullest of the common texts: company, print time and substitution figures.
const char Notas_Avulsas_SQL[] = VELMO_AVULSAS_INICIO VELMO_AVULSAS_EMPRESA VELMO_AVULSAS_HORA VELMO_AVULSAS_FIM;
// Has no hora_saida and no substitution columns, so a layout on this text can't place those
// fields.
const char Notas_Avulsas_Sem_Hora_SQL[] = VELMO_AVULSAS_INICIO VELMO_AVULSAS_EMPRESA VELMO_AVULSAS_FIM;
// Adds the person type of the carrier's entity, null when the note has no carrier or the carrier
// no entity.
const char Notas_Avulsas_Tipo_Transportadora_SQL[] =
    VELMO_AVULSAS_INICIO VELMO_AVULSAS_EMPRESA
    ", (SELECT et.tipo_entidade FROM velmo_ven.entidade et WHERE et.id_entidade = t.id_entidade) "
    "AS tipo_pessoa_transp" VELMO_AVULSAS_FIM;
// Selects neither sif nor razao_social_empresa, so nothing in it refers to emp. It adds the
// public-sale flag of the order category, null for a note without a category.
const char Notas_Avulsas_Sem_Empresa_SQL[] =
    VELMO_AVULSAS_INICIO ", (SELECT cpd.venda_orgao_publico FROM velmo_ven.categoria_pedido cpd "
                         "WHERE cpd.sequencial_categoria_pedido = n.sequencial_categoria_pedido) AS venda_orgao_publico"
    VELMO_AVULSAS_FIM_DE("");

// The customer's entity name alone; addressed to a rural property, the property's name and district.
const char Notas_Avulsas_Entidade_SQL[] =
    VELMO_AVULSAS_INICIO VELMO_AVULSAS_EMPRESA ", e.nome AS nome_entidade, "
                         "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.descricao "
                         "     ELSE trim(COALESCE(e.endereco, '') || ' ' || COALESCE(e.numero, '')) END AS endereco_propriedade, "
                         "CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE e.bairro END AS bairro_propriedade"
    VELMO_AVULSAS_FIM;

// Carries the freight rate that imprimeServicoTransporte() multiplies by the base; with another
// note text of this file that rate would read as 0.
const char Notas_Avulsas_Frete_SQL[] =
    VELMO_AVULSAS_INICIO VELMO_AVULSAS_EMPRESA VELMO_AVULSAS_HORA ", n.aliquota_frete, n.sequencial_pedido" VELMO_AVULSAS_FIM;
// The four columns are the ones parametro() caches by name. It looks at the first row only, and no
// row makes each of them 0.
const char Parametros_Empresa_Avulsa_SQL[] =
    "SELECT imprime_tipo_nota, imprime_ipi_nota, percentual_base, imprime_frete_nota FROM velmo_ven.parametros "
    "WHERE codigo_empresa = CAST(:empresa AS numeric)";

// Addressed to the rural property the stand-alone screen holds (`propriedade`, none: 0), the same
// for every note: its address, district, state registration (else the producer's), city, postal
// code and state, "." for a missing district, city or state, and its CNPJ when it has one; without
// it, the customer's. A foreign customer prints no document, registration, postal code, state or
// phone of its own.
const char Notas_Avulsas_Propriedade_SQL[] =
    "SELECT n.sequencial_nota_saida, n.nota_saida, n.data_emissao, n.data_saida, "
    "CASE WHEN n.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete, n.valor_frete AS frete, n.despesas_acessorias, "
    "n.total_produtos, n.valor_total, n.valor_ipi, n.peso_bruto, n.peso_liquido, n.quantidade_volumes, n.especie_volumes, "
    "n.placa_veiculo, n.observacoes_corpo, n.observacoes_adicionais, n.situacao, n.codigo_empresa, c.tipo_pessoa, "
    "c.codigo_cliente, c.razao_social AS razao_social_cliente, "
    "CASE WHEN p.id_propriedade_rural IS NOT NULL THEN p.endereco "
    "     ELSE trim(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, '')) END AS endereco_cliente, "
    "CASE WHEN p.id_propriedade_rural IS NOT NULL THEN COALESCE(p.bairro, '.') ELSE c.bairro END AS bairro_cliente, "
    "CASE WHEN p.id_propriedade_rural IS NOT NULL THEN COALESCE(p.inscricao_estadual, p.inscricao_produtor) "
    "     WHEN c.uf = 'EX' THEN NULL ELSE c.inscricao_estadual END AS inscricao_estadual_cliente, "
    "CASE WHEN p.id_propriedade_rural IS NOT NULL THEN COALESCE(p.cidade, '.') ELSE cc.descricao END AS cidade_cliente, "
    "CASE WHEN p.id_propriedade_rural IS NOT NULL THEN p.cep WHEN c.uf = 'EX' THEN NULL ELSE c.cep END AS cep_cliente, "
    "CASE WHEN p.id_propriedade_rural IS NOT NULL THEN COALESCE(p.uf, '.') WHEN c.uf = 'EX' THEN NULL ELSE c.uf END AS uf_cliente, "
    "CASE WHEN c.uf = 'EX' THEN NULL WHEN COALESCE(p.cgc, '') <> '' THEN p.cgc ELSE c.cgc END AS cgc_cliente, "
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE c.telefone END AS fone_cliente, "
    "t.razao_social AS razao_social_transportadora, "
    "CASE WHEN t.sequencial_transportadora IS NOT NULL "
    "     THEN trim(COALESCE(t.endereco, '') || ' ' || COALESCE(t.numero, '')) END AS endereco_transportadora, "
    "ct.descricao AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, "
    "t.inscricao_estadual AS inscricao_estadual_transp, "
    "COALESCE(velmo_ven.codigo_natureza(n.sequencial_nota_saida), (SELECT CAST(CAST(min(i.codigo_natureza_operacao) "
    "  AS bigint) AS varchar) FROM velmo_mat.item_nota_servico i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)) "
    "AS codigo_natureza_operacao, "
    "COALESCE(velmo_ven.descricao_natureza(n.sequencial_nota_saida), (SELECT min(o.descricao) "
    "  FROM velmo_mat.item_nota_servico i JOIN velmo_mat.natureza_operacao o "
    "    ON o.codigo_natureza_operacao = i.codigo_natureza_operacao AND o.tipo_natureza = 'S' "
    " WHERE i.sequencial_nota_saida = n.sequencial_nota_saida)) AS descricao_natureza_operacao, "
    "velmo_fis.base_icms(n.sequencial_nota_saida) AS base_icms, velmo_fis.valor_icms(n.sequencial_nota_saida) AS imposto_icms, "
    "velmo_fis.base_icms_substituicao(n.sequencial_nota_saida) AS base_icms_substituicao, "
    "velmo_fis.valor_icms_substituicao(n.sequencial_nota_saida) AS imposto_icms_substituicao, "
    "velmo_fis.valor_ipi(n.sequencial_nota_saida) AS valor_total_ipi, cat.descricao AS descricao_categoria "
    "FROM velmo_mat.nota_saida n "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora "
    "LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade "
    "LEFT JOIN velmo_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido "
    "LEFT JOIN (SELECT * FROM velmo_coop.propriedade_rural WHERE id_propriedade_rural = CAST(:propriedade AS numeric)) p ON true "
    "WHERE n.sequencial_nota_saida IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) AND n.origem = 'M' "
    "ORDER BY n.sequencial_nota_saida";

// A company of the selection whose notes would take a form number and that has no sequence row.
const char Empresa_Sem_Sequencia_Avulsa_SQL[] =
    "SELECT n.codigo_empresa FROM velmo_mat.nota_saida n "
    "WHERE n.sequencial_nota_saida IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) AND n.origem = 'M' "
    "AND COALESCE(n.situacao, ' ') <> 'I' "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida_sequencia s WHERE s.codigo_empresa = n.codigo_empresa) "
    "ORDER BY n.sequencial_nota_saida LIMIT 1";

// The line texts without a filter of their own; UNIDADE is the SQL expression printed as the unit.
#define VELMO_ITENS_AVULSA(UNIDADE) VELMO_ITENS_AVULSA_ONDE(UNIDADE, "")
#define VELMO_ITENS_AVULSA_ONDE(UNIDADE, CONDICAO)                                                                                    \
    "SELECT ns.codigo_produto, ns.descricao, "                                                                         \
    "CASE WHEN ns.unidade = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso, "                                \
    "CASE WHEN ns.unidade = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario, ns.valor_total, ns.inss, ns.irrf, " \
    "ns.aliquota_ipi AS ipi, ns.valor_ipi AS ipi_valor, ns.aliquota_icms AS icms, ns.codigo_situacao_tributaria, "      \
    UNIDADE " AS codigo_unidade_medida, cf.codigo_classificacao_fiscal AS codigo_classificacao, "                       \
    "p.codigo_classificacao_fiscal AS classificacao_fiscal, ns.tipo "                                                   \
    "FROM velmo_mat.item_nota_servico ns "                                                                             \
    "LEFT JOIN LATERAL (SELECT x.* FROM velmo_ven.produto x WHERE x.codigo_produto = ns.codigo_produto "                \
    "   ORDER BY x.sequencial_produto LIMIT 1) p ON true "                                                             \
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal "  \
    "WHERE ns.sequencial_nota_saida = CAST(:seq_nota AS numeric) " CONDICAO "ORDER BY ns.sequencial_item_nota_servico"

// Prints the product's weight unit, or the line's unit when the product has none or isn't
// registered.
const char Itens_Avulsa_SQL[] = VELMO_ITENS_AVULSA("COALESCE(p.codigo_unidade_peso, ns.unidade)");
// Prints the unit written on the note's line, whatever the product says.
const char Itens_Avulsa_Unidade_Linha_SQL[] = VELMO_ITENS_AVULSA("ns.unidade");
// Type 'P' only, the counterpart of Servicos_Avulsa_SQL with type 'S'; a line of another type
// appears in neither.
const char Itens_Avulsa_Produtos_SQL[] = VELMO_ITENS_AVULSA_ONDE("ns.unidade", "AND ns.tipo = 'P' ");

// The rows imprimeBlocos() walks for its service passes, in the order the lines were numbered.
// irrf is a percentage there: 2 on a total of 1000.00 adds 20.00 to the tax withheld. Unit '0'
// blanks quantity and price as in the line texts.
const char Servicos_Avulsa_SQL[] =
    "SELECT ns.descricao, CASE WHEN ns.unidade = '0' THEN 0 ELSE ns.quantidade END AS quantidade, "
    "CASE WHEN ns.unidade = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario, ns.valor_total, ns.irrf "
    "FROM velmo_mat.item_nota_servico ns "
    "WHERE ns.sequencial_nota_saida = CAST(:seq_nota AS numeric) AND ns.tipo = 'S' "
    "ORDER BY ns.sequencial_item_nota_servico";

// Three subqueries without an outer FROM, so one row comes back even for a note without services.
// In that case the service total and the rate are null, while valor_iss is 0. The rate is the
// highest ISS among the service lines, not an average, and the tax is summed from the tax rows of
// type 11 rather than worked out from that rate. The bind appears three times under one name.
const char Totais_Servico_Avulsa_SQL[] =
    "SELECT (SELECT sum(ns.valor_total) FROM velmo_mat.item_nota_servico ns "
    "         WHERE ns.sequencial_nota_saida = CAST(:sequencial AS numeric) AND ns.tipo = 'S') AS valor_total_servico, "
    "       (SELECT max(ns.iss) FROM velmo_mat.item_nota_servico ns "
    "         WHERE ns.sequencial_nota_saida = CAST(:sequencial AS numeric) AND ns.tipo = 'S') AS aliquota_iss, "
    "       (SELECT COALESCE(sum(COALESCE(t.imposto_debitado, 0)), 0) FROM velmo_fis.tributacao_saida t "
    "         WHERE t.sequencial_nota_saida = CAST(:sequencial AS numeric) AND t.tipo_imposto = 11) AS valor_iss";

// The same selection and order as the note texts, but with no joins, so it also lists notes whose
// customer or company row is missing.
const char Empresas_Avulsas_SQL[] =
    "SELECT n.sequencial_nota_saida, n.codigo_empresa FROM velmo_mat.nota_saida n "
    "WHERE n.sequencial_nota_saida IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) AND n.origem = 'M' "
    "ORDER BY n.sequencial_nota_saida";

// A note not yet printed shows its titles as its closing will number them.
const char Parcelas_Avulsa_SQL[] =
    "SELECT CASE WHEN cfg.impressao_vencimento_fat = 'O' THEN COALESCE(t.data_vencimento_original, t.data_vencimento) "
    "ELSE t.data_vencimento END AS data_vencimento, t.valor, "
    "CASE WHEN COALESCE(n.situacao, ' ') = 'I' OR n.nota_saida IS NULL THEN t.numero_titulo "
    "     ELSE velmo_mat.numero_titulo_nota(n.nota_saida, t.numero_titulo) END AS numero_titulo "
    "FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "LEFT JOIN velmo.config_velmo cfg ON cfg.id = 1 "
    "WHERE r.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) "
    "AND (t.sequencial_especie_titulo IS NULL OR EXISTS (SELECT 1 FROM velmo_fin.especie_titulo s "
    "     WHERE s.sequencial_especie_titulo = t.sequencial_especie_titulo)) "
    "ORDER BY t.data_vencimento, t.sequencial_titulo_receber";

// DISTINCT prints a text once however many lines lead to it, and also absorbs product codes
// registered more than once, so no LIMIT is needed here. The joins are inner: a line counts only
// if its product has an ICMS group with an entry for the note's order category, the region of the
// customer's state and the line's tax situation. A note without a category therefore gets no text.
// CONDICAO follows the last condition, so it starts with AND and ends with a space.
// Itens_Observacoes_Avulsa_SQL and its product variant embed this query and sort again outside it.
#define VELMO_GRUPOS_AVULSA(CONDICAO)                                                                                  \
    "SELECT DISTINCT g.observacao FROM velmo_mat.item_nota_servico ns "                                                \
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = ns.sequencial_nota_saida "                               \
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "                                                 \
    "JOIN velmo_mat.estado es ON es.uf = c.uf "                                                                        \
    "JOIN velmo_ven.produto p ON p.codigo_produto = ns.codigo_produto "                                                \
    "JOIN velmo_ven.item_grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms "                                   \
    " AND g.sequencial_categoria_pedido = n.sequencial_categoria_pedido AND g.destino = es.codigo_regiao_uf "          \
    " AND g.codigo_situacao_tributaria = ns.codigo_situacao_tributaria "                                               \
    "WHERE ns.sequencial_nota_saida = CAST(:sequencial_nota AS numeric) AND trim(g.observacao) <> '' " CONDICAO        \
    "ORDER BY 1"

// Takes the matching texts whatever their tax regime flag.
const char Observacoes_Grupo_Avulsa_SQL[] = VELMO_GRUPOS_AVULSA("");
// Texts flagged 0 go to each customer, those flagged 1 only to a customer flagged 1 as well. A
// null flag on either side fails its comparison, so a text with no flag is left out.
const char Observacoes_Grupo_Regime_Avulsa_SQL[] =
    VELMO_GRUPOS_AVULSA("AND (g.regime_ricms_decreto_49113 = 0 OR (g.regime_ricms_decreto_49113 = 1 "
                        "AND c.regime_ricms_decreto_49113 = 1)) ");

// A note's lines by their order, then the ICMS-group texts that apply to them as rows of their
// own (ID_ITEM_SAIDA_PRODUTO 0, figures 0).
const char Itens_Observacoes_Avulsa_SQL[] =
    "SELECT x.* FROM (SELECT 0 AS parte, ns.sequencial_item_nota_servico AS id_item_saida_produto, "
    "CAST(NULL AS varchar) AS observacao, ns.codigo_situacao_tributaria, ns.unidade AS codigo_unidade_medida, ns.quantidade, "
    "ns.valor_unitario, ns.descricao, ns.aliquota_icms, ns.valor_total, ns.codigo_produto, ns.aliquota_ipi, ns.valor_ipi "
    "FROM velmo_mat.item_nota_servico ns WHERE ns.sequencial_nota_saida = CAST(:sequencial_nota AS numeric) "
    "UNION ALL SELECT 1, 0, g.observacao, NULL, NULL, 0, 0, NULL, 0, 0, NULL, 0, 0 FROM ("
    VELMO_GRUPOS_AVULSA("") ") g) x ORDER BY x.parte, x.id_item_saida_produto, x.observacao";

// The same rows with the items by product code and their fiscal classification's code.
const char Itens_Observacoes_Produto_Avulsa_SQL[] =
    "SELECT x.* FROM (SELECT 0 AS parte, ns.sequencial_item_nota_servico AS id_item_saida_produto, "
    "CAST(NULL AS varchar) AS observacao, ns.codigo_situacao_tributaria, ns.unidade AS codigo_unidade_medida, ns.quantidade, "
    "ns.valor_unitario, ns.descricao, ns.aliquota_icms, ns.valor_total, ns.codigo_produto, ns.aliquota_ipi, ns.valor_ipi, "
    "cf.codigo_classificacao_fiscal AS codigo_classificacao "
    "FROM velmo_mat.item_nota_servico ns "
    "LEFT JOIN LATERAL (SELECT y.* FROM velmo_ven.produto y WHERE y.codigo_produto = ns.codigo_produto "
    "   ORDER BY y.sequencial_produto LIMIT 1) p ON true "
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal "
    "WHERE ns.sequencial_nota_saida = CAST(:sequencial_nota AS numeric) "
    "UNION ALL SELECT 1, 0, g.observacao, NULL, NULL, 0, 0, NULL, 0, 0, NULL, 0, 0, NULL FROM ("
    VELMO_GRUPOS_AVULSA("") ") g) x ORDER BY x.parte, x.codigo_produto, x.id_item_saida_produto, x.observacao";

// The series a note numbered from the controlled forms is closed with.
const char Serie_Formulario_Avulsa_SQL[] =
    "UPDATE velmo_mat.nota_saida SET serie = 'U' WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)";

// A note's titles by due date, their numbers as stored.
const char Parcelas_Gravadas_Avulsa_SQL[] =
    "SELECT t.numero_titulo, t.data_vencimento, t.valor FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "WHERE r.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) "
    "ORDER BY t.data_vencimento, t.sequencial_titulo_receber";

// The note's due dates in order, with how many titles the note has.
const char Vencimentos_Avulsa_SQL[] =
    "SELECT t.data_vencimento, sum(count(*)) OVER () AS titulos FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "WHERE r.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) "
    "GROUP BY t.data_vencimento ORDER BY t.data_vencimento";

// The ICMS rows (tax type 1) of taxation type 1, a null type counting as 1. DISTINCT works on the
// five columns as selected, the observation already cut to 20 characters, so rows alike in all of
// them come out once. Sorted by operation code, then by base.
const char Resumo_Icms_Avulsa_SQL[] =
    "SELECT DISTINCT t.codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_debitado, "
    "substr(t.observacao, 1, 20) AS observacao FROM velmo_fis.tributacao_saida t "
    "WHERE t.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) AND t.tipo_imposto = 1 "
    "AND COALESCE(t.tipo_tributacao, 1) = 1 ORDER BY 1, 2";

// JUNCAO stands directly before both JOIN words, so a join type passed in must end with a space.
// Both joins take the same type: with an outer join to the product and an inner one to the
// classification, the second would discard the rows the first had kept. DISTINCT lists a
// classification once even if ten lines share it.
#define VELMO_CLASSIFICACOES_AVULSA(JUNCAO)                                                                            \
    "SELECT DISTINCT cf.codigo_classificacao_fiscal AS codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal "   \
    "FROM velmo_mat.item_nota_servico ns "                                                                             \
    JUNCAO "JOIN velmo_ven.produto p ON p.codigo_produto = ns.codigo_produto "                                         \
    JUNCAO "JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal " \
    "WHERE ns.sequencial_nota_saida = CAST(:seq_nota AS numeric) ORDER BY 1"

// One row per classification, with its internal code and its NCM code, ordered by the internal
// code.
const char Classificacoes_Avulsa_SQL[] = VELMO_CLASSIFICACOES_AVULSA("");
// With LEFT, lines whose product or classification isn't registered still count: together they
// give a single row of nulls, so a reader has to expect a null code.
const char Classificacoes_Avulsa_Sem_Cadastro_SQL[] = VELMO_CLASSIFICACOES_AVULSA("LEFT ");

// The number flag arrives as an integer and becomes the procedure's boolean by the comparison with
// 1; any other number means false. The casts fix the argument types, so the call doesn't depend on
// how the binds are sent. Run it inside the transaction that covers the print job, as its effects
// must stand or fall with that job.
const char Fecha_Avulsa_SQL[] =
    "CALL velmo_mat.fecha_impressao_nota_avulsa(CAST(:sequencial_nota_saida AS numeric), CAST(:nota AS numeric), "
    "CAST(:empresa AS numeric), CAST(:grava_numero AS integer) = 1)";

// Each text defined above has one entry in this list, under the engine's name; keep the two in
// step when a text is added or renamed.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Notas_Avulsas_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Notas_Avulsas_Sem_Hora_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Notas_Avulsas_Tipo_Transportadora_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Notas_Avulsas_Entidade_SQL);
// Skips notes already in state 'I', since they keep their number, and stops at the first company
// found; an empty result means the run can go on.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Empresa_Sem_Sequencia_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Notas_Avulsas_Frete_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Parametros_Empresa_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Itens_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Itens_Avulsa_Unidade_Linha_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Notas_Avulsas_Sem_Empresa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Itens_Avulsa_Produtos_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Servicos_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Totais_Servico_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Empresas_Avulsas_SQL);
// Ordered by the current due date even when the configuration shows the original one, so the
// printed dates may not be in ascending order.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Parcelas_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Observacoes_Grupo_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Observacoes_Grupo_Regime_Avulsa_SQL);
// The window sum runs over the grouped rows: two titles due on one day and a third on another give
// two rows, each with titulos 3.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Vencimentos_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Resumo_Icms_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Classificacoes_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Classificacoes_Avulsa_Sem_Cadastro_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Fecha_Avulsa_SQL);
// Besides the key 0 selection this text needs the propriedade bind. The property is joined ON
// true, so the one row found goes with each note, and with 0 the customer's own address is used.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Notas_Avulsas_Propriedade_SQL);
// The parte column, 0 for lines and 1 for texts, keeps the observations after the items whatever
// their numbers. Both halves of the UNION must list the same columns in the same order.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Itens_Observacoes_Avulsa_SQL);
// Unlike Parcelas_Avulsa_SQL, shows title numbers as they stand, so before the closing they are
// still the old ones.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Parcelas_Gravadas_Avulsa_SQL);
// Sorted by product code inside each part, so items don't follow the order in which they were
// entered; the line number only decides between equal codes.
VELMO_SQL_CATALOG(MotorNotaAvulsa, Itens_Observacoes_Produto_Avulsa_SQL);
VELMO_SQL_CATALOG(MotorNotaAvulsa, Serie_Formulario_Avulsa_SQL);

}  // namespace printing
