/*
 * Holds the SQL that lists, stores, removes and checks the documents a purchase note refers to,
 * all kept as rows of nota_entrada_documentos. The kind letter and the key columns of a row decide
 * which branch of the list shows it, so the insert and the change must write them in the form the
 * list tests. The lookups find a document by its typed data, and the checks tell whether it may be
 * referenced and how much value is left to apportion. A whole load can be referenced in one
 * statement, after which the clean-up deletes remove the rows that carry no outgoing note or no
 * kind.
 */
#include "purchase/DocumentosRelacionadosNota_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// Rows that the first six branches list: not a CT-e and not a producer note typed by hand.
#define VELMO_DOC_COMUM                                                                                         \
    "WHERE d.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND COALESCE(d.tipo, ' ') <> 'C' " \
    "AND d.np_numero_nota_fiscal_produtor IS NULL "

// The key columns of a row, pasted at the same position into each SELECT of the list. UNION ALL
// matches columns by position, so a key added or moved here stays aligned in all of them. The text
// needs the alias d and ends with a comma, so another column must follow it. The insert and the
// change write these same six columns.
#define VELMO_DOC_CHAVES                                                                                  \
    "d.nota_entrada_relacionada, d.nota_saida_relacionada, d.sequencial_romaneio, d.id_nota_fiscal_produtor, " \
    "d.id_recebimento_gado, d.id_cte, "

// One row per reference of the note, whatever it points to; TIPO is the label the list shows.
const char q_DocumentosRelacionados_SQL[] =
    // 1. A purchase note of a client.
    "SELECT /*PRG #1754*/ d.id_nota_entrada_documentos, d.sequencial_nota_entrada, "
    "CAST(CASE WHEN d.tipo = 'I' THEN 'Inconsistência' ELSE 'Entrada' END AS varchar) AS tipo, "
    "CAST(ne.especie AS varchar) AS especie, CAST(ne.serie AS varchar) AS serie, CAST(ne.nota_entrada AS varchar) AS numero_documento, "
    "CAST(ne.data_emissao AS timestamp(0)) AS data_emissao, CAST(ne.data_entrada AS timestamp(0)) AS data_entrada, "
    "CAST(c.razao_social AS varchar) AS cliente_fornecedor, CAST(ne.valor_total AS numeric) AS valor_total, "
    "CAST(c.cgc AS varchar) AS codigo_fornecedor, CAST(c.razao_social AS varchar) AS descricao_fornecedor, "
    "CAST(NULL AS varchar) AS descricao_nota, CAST(0 AS numeric) AS valor_frete, CAST(nf.chave_acesso AS varchar) AS chave_acesso, "
    "CAST(d.valor_rateio AS numeric) AS valor_rateio, " VELMO_DOC_CHAVES
    "CAST(NULL AS numeric) AS np_modelo_documento_fiscal, CAST(NULL AS numeric) AS np_id_propriedade_rural, "
    "CAST(NULL AS varchar) AS desc_propriedade_rural, CAST(NULL AS numeric) AS np_id_entidade, CAST(NULL AS numeric) AS codigo_entidade, "
    "CAST(d.modelo AS varchar) AS modelo "
    "FROM velmo_mat.nota_entrada_documentos d "
    "JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.nota_entrada_relacionada "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal " VELMO_DOC_COMUM
    // 2. A purchase note of a supplier, with the freight of the orders delivered on the notes referenced.
    "UNION ALL SELECT d.id_nota_entrada_documentos, d.sequencial_nota_entrada, "
    "CASE WHEN d.tipo = 'I' THEN 'Inconsistência' ELSE 'Entrada' END, ne.especie, ne.serie, CAST(ne.nota_entrada AS varchar), "
    "ne.data_emissao, ne.data_entrada, f.razao_social, ne.valor_total, f.cgc, f.razao_social, NULL, "
    "COALESCE((SELECT sum(oc.frete) FROM velmo_mat.ordem_compra_entregue oce "
    "JOIN velmo_mat.ordem_compra oc ON oc.ano_ordem_compra = oce.ano_ordem_compra AND oc.numero_ordem_compra = oce.numero_ordem_compra "
    "WHERE oce.sequencial_nota_entrada IN (SELECT d2.nota_entrada_relacionada FROM velmo_mat.nota_entrada_documentos d2 "
    "WHERE d2.sequencial_nota_entrada = d.sequencial_nota_entrada)), 0), "
    "nf.chave_acesso, d.valor_rateio, " VELMO_DOC_CHAVES "NULL, NULL, NULL, NULL, NULL, d.modelo "
    "FROM velmo_mat.nota_entrada_documentos d "
    "JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = d.nota_entrada_relacionada AND ne.codigo_cliente IS NULL "
    "JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal " VELMO_DOC_COMUM
    // 3. An outgoing note with its order's freight to pay.
    "UNION ALL SELECT d.id_nota_entrada_documentos, d.sequencial_nota_entrada, "
    "CASE WHEN d.tipo = 'I' THEN 'Inconsistência' ELSE 'Saída' END, ns.especie, ns.serie, CAST(ns.nota_saida AS varchar), "
    "ns.data_emissao, ns.data_saida, COALESCE(f.razao_social, c.razao_social), ns.valor_total, COALESCE(f.cgc, c.cgc), "
    "COALESCE(f.razao_social, c.razao_social), NULL, COALESCE(p.valor_frete_pagar, 0), nf.chave_acesso, 0, " VELMO_DOC_CHAVES
    "NULL, NULL, NULL, NULL, NULL, d.modelo "
    "FROM velmo_mat.nota_entrada_documentos d "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = d.nota_saida_relacionada "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = ns.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal " VELMO_DOC_COMUM
    "AND d.nota_entrada_relacionada IS NULL "
    // 4 and 5. A producer note: the freight of the row's reception, else of its order's first one.
    "UNION ALL SELECT d.id_nota_entrada_documentos, d.sequencial_nota_entrada, "
    "CASE WHEN d.tipo = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END, nfp.especie, nfp.serie, "
    "CAST(nfp.numero_nota_fiscal_produtor AS varchar), nfp.data_emissao, NULL, f.razao_social, nfp.valor_total, "
    "CAST(f.codigo_fornecedor AS varchar), f.razao_social, "
    "concat(nfp.numero_nota_fiscal_produtor, ' - ', to_char(nfp.data_emissao, 'DD/MM/YYYY')), "
    "COALESCE(CASE WHEN d.id_recebimento_gado IS NULL THEN (SELECT rg.valor_frete FROM velmo_pec.recebimento_gado rg "
    "WHERE rg.id_ordem_compra_gado = nfp.id_ordem_compra_gado ORDER BY rg.id_recebimento_gado LIMIT 1) "
    "ELSE (SELECT rg.valor_frete FROM velmo_pec.recebimento_gado rg WHERE rg.id_recebimento_gado = d.id_recebimento_gado) END, 0), "
    "NULL, 0, " VELMO_DOC_CHAVES "NULL, NULL, NULL, NULL, NULL, d.modelo "
    "FROM velmo_mat.nota_entrada_documentos d "
    "JOIN velmo_pec.nota_fiscal_produtor nfp ON nfp.id_nota_fiscal_produtor = d.id_nota_fiscal_produtor "
    "LEFT JOIN LATERAL (SELECT fo.codigo_fornecedor, fo.razao_social FROM velmo_mat.fornecedor fo "
    "WHERE fo.id_entidade = nfp.id_entidade ORDER BY fo.codigo_fornecedor LIMIT 1) f ON true " VELMO_DOC_COMUM
    "AND d.nota_entrada_relacionada IS NULL AND d.nota_saida_relacionada IS NULL "
    // 6. A row that points to no stored document: its own data.
    "UNION ALL SELECT d.id_nota_entrada_documentos, d.sequencial_nota_entrada, "
    "CASE WHEN d.tipo = 'I' THEN 'Inconsistência' ELSE 'Recebimento' END, d.modelo, d.serie, d.numero_documento, d.data_emissao, "
    "NULL, NULL, 0, NULL, CASE WHEN d.modelo = 'NFP' THEN 'NFP não encontrada' ELSE 'nfe não encontrada' END, NULL, 0, "
    "d.chave_acesso, 0, " VELMO_DOC_CHAVES "NULL, NULL, NULL, NULL, NULL, d.modelo "
    "FROM velmo_mat.nota_entrada_documentos d " VELMO_DOC_COMUM
    "AND d.nota_entrada_relacionada IS NULL AND d.nota_saida_relacionada IS NULL AND d.id_nota_fiscal_produtor IS NULL "
    // 7. A producer note typed by hand: its rancher and property.
    "UNION ALL SELECT d.id_nota_entrada_documentos, d.sequencial_nota_entrada, "
    "CASE WHEN d.tipo = 'I' THEN 'Inconsistência' ELSE 'Nota Fiscal Produtor' END, d.np_especie, d.np_serie, "
    "d.np_numero_nota_fiscal_produtor, d.np_data_emissao, NULL, e.nome, d.valor_rateio, e.cpf_cnpj, e.nome, NULL, 0, "
    "d.np_chave_acesso, d.valor_rateio, " VELMO_DOC_CHAVES
    "d.np_modelo_documento_fiscal, d.np_id_propriedade_rural, pr.nome, d.np_id_entidade, e.codigo_entidade, d.modelo "
    "FROM velmo_mat.nota_entrada_documentos d "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = d.np_id_entidade "
    "LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = d.np_id_propriedade_rural "
    "WHERE d.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND (d.tipo = 'P' OR (d.tipo = 'I' AND d.np_numero_nota_fiscal_produtor IS NOT NULL)) "
    // 8. A CT-e, under the referencing note's supplier or client.
    "UNION ALL SELECT d.id_nota_entrada_documentos, d.sequencial_nota_entrada, 'CT-e', ct.especie, ct.serie, "
    "CAST(ct.numero_documento AS varchar), ct.data_emissao, NULL, COALESCE(f.razao_social, c.razao_social), "
    "ct.valor_prestacao_servico_total, COALESCE(f.cgc, c.cgc), COALESCE(f.razao_social, c.razao_social), NULL, 0, ct.chave_acesso, "
    "d.valor_rateio, " VELMO_DOC_CHAVES "NULL, NULL, NULL, NULL, NULL, d.modelo "
    "FROM velmo_mat.nota_entrada_documentos d "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada "
    "LEFT JOIN velmo_fis.cte ct ON ct.id_cte = d.id_cte "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "WHERE d.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND d.tipo = 'C' "
    "ORDER BY 1";

#undef VELMO_DOC_COMUM
#undef VELMO_DOC_CHAVES

// The row's own data goes with every kind; the typed producer note's only with "P". A 0 note
// key is stored as empty, and so is a TIPO that is the list's label rather than a kind.
const char UPD_DocumentosRelacionados_Insert_SQL[] =
    "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
    "nota_entrada_relacionada, nota_saida_relacionada, sequencial_romaneio, id_nota_fiscal_produtor, id_recebimento_gado, id_cte, "
    "valor_rateio, np_modelo_documento_fiscal, np_especie, np_chave_acesso, np_numero_nota_fiscal_produtor, np_serie, "
    "np_id_propriedade_rural, np_id_entidade, np_data_emissao, modelo, serie, numero_documento, data_emissao, chave_acesso) "
    "SELECT CAST(:ID_NOTA_ENTRADA_DOCUMENTOS AS numeric), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), t.tipo, "
    "NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0), NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0), "
    "CAST(:SEQUENCIAL_ROMANEIO AS numeric), CAST(:ID_NOTA_FISCAL_PRODUTOR AS numeric), CAST(:ID_RECEBIMENTO_GADO AS numeric), "
    "CAST(:ID_CTE AS numeric), CAST(:VALOR_RATEIO AS numeric), "
    "CASE WHEN t.tipo = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS numeric) END, "
    "CASE WHEN t.tipo = 'P' THEN CAST(:ESPECIE AS varchar) END, CASE WHEN t.tipo = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) END, "
    "CASE WHEN t.tipo = 'P' THEN CAST(:NUMERO_DOCUMENTO AS varchar) END, CASE WHEN t.tipo = 'P' THEN CAST(:SERIE AS varchar) END, "
    "CASE WHEN t.tipo = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) END, "
    "CASE WHEN t.tipo = 'P' THEN COALESCE(CAST(:NP_ID_ENTIDADE AS numeric), (SELECT e.id_entidade FROM velmo_ven.entidade e "
    "WHERE e.codigo_entidade = CAST(:CODIGO_ENTIDADE AS numeric) ORDER BY e.id_entidade LIMIT 1)) END, "
    "CASE WHEN t.tipo = 'P' THEN CAST(:DATA_EMISSAO AS timestamp(0)) END, "
    "CAST(:MODELO AS varchar), CAST(:SERIE AS varchar), CAST(:NUMERO_DOCUMENTO AS varchar), CAST(:DATA_EMISSAO AS timestamp(0)), "
    "CAST(:CHAVE_ACESSO AS varchar) "
    "FROM (SELECT CASE WHEN CAST(:TIPO AS varchar) IN ('E', 'S', 'R', 'P', 'C', 'I') THEN CAST(:TIPO AS varchar) END AS tipo) t";

// A change keeps the stored kind: the typed producer note is rewritten only on a "P" row.
const char UPD_DocumentosRelacionados_Modify_SQL[] =
    "UPDATE velmo_mat.nota_entrada_documentos SET "
    "nota_entrada_relacionada = NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0), "
    "nota_saida_relacionada = NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0), "
    "id_nota_fiscal_produtor = CAST(:ID_NOTA_FISCAL_PRODUTOR AS numeric), id_recebimento_gado = CAST(:ID_RECEBIMENTO_GADO AS numeric), "
    "valor_rateio = CAST(:VALOR_RATEIO AS numeric), sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric), "
    "np_modelo_documento_fiscal = CASE WHEN tipo = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS numeric) END, "
    "np_especie = CASE WHEN tipo = 'P' THEN CAST(:ESPECIE AS varchar) END, "
    "np_chave_acesso = CASE WHEN tipo = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) END, "
    "np_numero_nota_fiscal_produtor = CASE WHEN tipo = 'P' THEN CAST(:NUMERO_DOCUMENTO AS varchar) END, "
    "np_serie = CASE WHEN tipo = 'P' THEN CAST(:SERIE AS varchar) END, "
    "np_id_propriedade_rural = CASE WHEN tipo = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) END, "
    "np_id_entidade = CASE WHEN tipo = 'P' THEN COALESCE(CAST(:NP_ID_ENTIDADE AS numeric), (SELECT e.id_entidade "
    "FROM velmo_ven.entidade e WHERE e.codigo_entidade = CAST(:CODIGO_ENTIDADE AS numeric) ORDER BY e.id_entidade LIMIT 1)) END, "
    "np_data_emissao = CASE WHEN tipo = 'P' THEN CAST(:DATA_EMISSAO AS timestamp(0)) END, "
    "id_cte = CAST(:ID_CTE AS numeric) "
    "WHERE id_nota_entrada_documentos = CAST(:OLD_ID_NOTA_ENTRADA_DOCUMENTOS AS numeric)";

// Takes the key from the :OLD_ parameter, as the change statement does, while the insert takes the
// new one. A null key equals nothing and deletes no row.
const char UPD_DocumentosRelacionados_Delete_SQL[] =
    "DELETE FROM velmo_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = CAST(:OLD_ID_NOTA_ENTRADA_DOCUMENTOS AS numeric)";

// The same removal by the plain key parameter, for use without an old value. It tests neither the
// note nor the kind, so the key alone decides.
const char ExcluiDocumentoRelacionado_SQL[] =
    "DELETE FROM velmo_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = CAST(:ID_NOTA_ENTRADA_DOCUMENTOS AS numeric)";

// The purchase notes of the typed number, series and species (and CNPJ, when typed), each once.
const char NotaEntradaPorDados_SQL[] =
    "SELECT /*PRG #1754*/ ne.sequencial_nota_entrada, substr(COALESCE(ne.situacao, ' '), 1, 1) AS situacao "
    "FROM velmo_mat.nota_entrada ne "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente "
    "WHERE CAST(ne.nota_entrada AS varchar) = trim(CAST(:NUMERO_DOCUMENTO AS varchar)) AND ne.serie = CAST(:SERIE AS varchar) "
    "AND ne.especie = CAST(:ESPECIE AS varchar) "
    "AND (CAST(:CNPJ AS varchar) IS NULL OR velmo.so_numero(f.cgc) = velmo.so_numero(CAST(:CNPJ AS varchar)) "
    "OR velmo.so_numero(c.cgc) = velmo.so_numero(CAST(:CNPJ AS varchar))) "
    "ORDER BY ne.sequencial_nota_entrada LIMIT 2";

// An empty load, series or species does not restrict the search.
const char NotaSaidaPorDados_SQL[] =
    "SELECT /*PRG #1754*/ ns.sequencial_nota_saida, substr(COALESCE(ns.situacao, ' '), 1, 1) AS situacao "
    "FROM velmo_mat.nota_saida ns WHERE CAST(ns.nota_saida AS varchar) = trim(CAST(:NUMERO_DOCUMENTO AS varchar)) "
    "AND (CAST(:SEQUENCIAL_ROMANEIO AS numeric) IS NULL OR ns.sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric)) "
    "AND (CAST(:SERIE AS varchar) IS NULL OR ns.serie = CAST(:SERIE AS varchar)) "
    "AND (CAST(:ESPECIE AS varchar) IS NULL OR ns.especie = CAST(:ESPECIE AS varchar)) "
    "ORDER BY ns.sequencial_nota_saida LIMIT 2";

// SAIDA 1: the outgoing note is looked for, else the purchase note.
const char DocumentoJaRelacionado_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.nota_entrada_documentos d "
    "WHERE d.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND CASE WHEN CAST(:SAIDA AS numeric) = 1 THEN d.nota_saida_relacionada ELSE d.nota_entrada_relacionada END "
    "= CAST(:DOCUMENTO AS numeric)";

// The load's transshipment flag (by the load, else by the outgoing note's) and the category's consent.
const char RomaneioRelacionado_SQL[] =
    "SELECT /*PRG #1754*/ (SELECT r.transbordo_carga FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = "
    "COALESCE(CAST(:SEQUENCIAL_ROMANEIO AS numeric), (SELECT ns.sequencial_romaneio FROM velmo_mat.nota_saida ns "
    "WHERE ns.sequencial_nota_saida = CAST(:NOTA_SAIDA AS numeric)))) AS transbordo_carga, "
    "(SELECT c.permite_relacionar_romaneio FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)) AS permite_relacionar_romaneio";

// Every available outgoing note of the load and of its child loads, one "S" row each, in one
// statement; a transshipped child load's notes are referenced under the master load.
const char Q_InsereNotasRomaneioRef_SQL[] =
    "WITH disponiveis AS (SELECT ns.sequencial_nota_saida, CASE WHEN r.sequencial_romaneio_mestre IS NOT NULL "
    "AND r.transbordo_carga = 1 THEN r.sequencial_romaneio_mestre ELSE ns.sequencial_romaneio END AS romaneio "
    "FROM velmo_mat.nota_saida ns JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio "
    "WHERE (r.sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric) "
    "OR r.sequencial_romaneio_mestre = CAST(:SEQUENCIAL_ROMANEIO AS numeric)) "
    "AND substr(COALESCE(ns.situacao, ' '), 1, 1) NOT IN ('C', 'R') "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d WHERE d.sequencial_nota_entrada = "
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND d.nota_saida_relacionada = ns.sequencial_nota_saida) "
    "AND (CAST(:FRETE AS numeric) <> 1 OR NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d "
    "JOIN velmo_mat.nota_entrada o ON o.sequencial_nota_entrada = d.sequencial_nota_entrada "
    "JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = o.id_categoria_nota_entrada "
    "WHERE d.nota_saida_relacionada = ns.sequencial_nota_saida AND d.tipo = 'S' AND c.frete = 1 "
    "AND d.sequencial_nota_entrada <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))) "
    "ORDER BY ns.sequencial_nota_saida), "
    "inseridas AS (INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, "
    "nota_saida_relacionada, nota_entrada_relacionada, tipo, sequencial_romaneio) "
    "SELECT nextval('velmo_mat.sq_nota_entrada_documentos'), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), x.sequencial_nota_saida, "
    "NULL, 'S', x.romaneio FROM disponiveis x ORDER BY x.sequencial_nota_saida RETURNING 1) "
    "SELECT count(*) FROM inseridas";

// Another freight note (its category's FRETE 1) that already references the outgoing note.
const char SaidaEmOutroFrete_SQL[] =
    "SELECT /*PRG #1754*/ o.especie, o.nota_entrada, o.serie, o.data_entrada FROM velmo_mat.nota_entrada_documentos d "
    "JOIN velmo_mat.nota_entrada o ON o.sequencial_nota_entrada = d.sequencial_nota_entrada "
    "JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = o.id_categoria_nota_entrada "
    "WHERE d.nota_saida_relacionada = CAST(:NOTA_SAIDA AS numeric) AND d.tipo = 'S' AND c.frete = 1 "
    "AND d.sequencial_nota_entrada <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY o.data_entrada, o.sequencial_nota_entrada LIMIT 1";

// The stored note's value not yet apportioned (no row: the note is not stored).
const char ValorPendenteRateio_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(n.valor_total, 0) - COALESCE((SELECT sum(d.valor_rateio) FROM velmo_mat.nota_entrada_documentos d "
    "WHERE d.sequencial_nota_entrada = n.sequencial_nota_entrada), 0) FROM velmo_mat.nota_entrada n "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// Sum apportioned to the note's other rows, leaving out the one being edited: with rows of 100,
// 250 and 50 and the second one edited, it gives 150. With no other row the COALESCE turns the
// null sum into 0. A null row key makes the <> test unknown for every row, which also gives 0, so
// the key must be set before this runs.
const char RateioOutrosDocumentos_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(d.valor_rateio), 0) FROM velmo_mat.nota_entrada_documentos d "
    "WHERE d.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND d.id_nota_entrada_documentos <> CAST(:ID_NOTA_ENTRADA_DOCUMENTOS AS numeric)";

// The rancher (entity type 5) of the code owns the property.
const char PropriedadeDoPecuarista_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_ven.entidade e "
    "JOIN velmo_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade AND r.id_tipo_relacionamento = 5 "
    "JOIN velmo_coop.propriedade_rural p ON p.id_entidade = e.id_entidade "
    "WHERE e.codigo_entidade = CAST(:CODIGO_ENTIDADE AS numeric) AND p.id_propriedade_rural = CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric)";

// The property's state code at the authority and its registered document: the property's CNPJ,
// else the rancher's CNPJ or CPF, else the entity's, as digits.
const char DocumentoPropriedadeRural_SQL[] =
    "SELECT /*PRG #1754*/ es.codigo_orgao_sefaz, COALESCE(NULLIF(velmo.so_numero(p.cgc), ''), "
    "NULLIF(velmo.so_numero(CASE WHEN COALESCE(pc.possui_cnpj, 0) = 0 THEN pc.cpf_cnpj ELSE pc.cnpj END), ''), "
    "velmo.so_numero(e.cpf_cnpj)) AS documento "
    "FROM velmo_coop.propriedade_rural p "
    "LEFT JOIN velmo_mat.estado es ON es.uf = p.uf "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = p.id_entidade "
    "LEFT JOIN velmo_pec.pecuarista pc ON pc.id_entidade = p.id_entidade "
    "WHERE p.id_propriedade_rural = CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric)";

// What a load referenced as a whole leaves behind: the row that named the load alone.
const char ExcluiReferenciasSemNotaSaida_SQL[] =
    "DELETE FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND COALESCE(nota_saida_relacionada, 0) = 0";

// The insert stores a null kind when TIPO is not one of its six letters, for example the label
// "Entrada"; these are the rows removed here, whatever document they point to. Until then the list
// still shows them, since it reads a null kind as a blank.
const char ExcluiReferenciasSemTipo_SQL[] =
    "DELETE FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND tipo IS NULL";

// The branches exclude one another by testing the keys in order: purchase note, outgoing note,
// producer note, none. A row with both a purchase and an outgoing note is thus listed once, as the
// purchase note, and a purchase note with a client is kept out of the supplier branch. The
// COALESCE on tipo in the shared condition is needed because NULL <> 'C' is unknown and would drop
// rows without a kind. The first SELECT gives the result its column names, and its casts give the
// types to which the bare NULLs of the others are fitted. ORDER BY 1 sorts the whole union by row
// key.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, q_DocumentosRelacionados_SQL);
// The inner SELECT reduces TIPO to a valid letter or null once, and each CASE then tests that
// result. With "P" the typed species, series, number, key and date go to the np_ columns as well;
// with "S" those stay null. The entity is the given id, else the lowest id having the typed code.
// Turning a 0 note key into null matters because the list tests these keys with IS NULL: a 0
// purchase key beside a real outgoing note would match no branch. The row key comes from the
// caller, not from the sequence.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, UPD_DocumentosRelacionados_Insert_SQL);
// The tipo tested in each CASE is the column of the stored row, not a parameter. The CASEs have no
// ELSE, so on another kind the np_ columns become null instead of keeping their value. The kind,
// the note and the row's own modelo, serie, numero_documento, data_emissao and chave_acesso are
// not in the SET list and stay as the insert left them.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, UPD_DocumentosRelacionados_Modify_SQL);
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, UPD_DocumentosRelacionados_Delete_SQL);
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, ExcluiDocumentoRelacionado_SQL);
// LIMIT 2 is enough to tell no match, one match and an ambiguous one apart without reading them
// all. The number is compared as text, so a typed "123 " finds note 123 but "0123" does not.
// Series and species are required here, since a null one equals nothing. The CNPJ is compared as
// digits and may be the supplier's or the client's; the left joins keep a note that has only one
// of the two. A null situation comes back as a blank.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, NotaEntradaPorDados_SQL);
// Here only the number is required. The fewer filters are given, the likelier a second row: number
// 500 issued in series 1 and 2 gives two rows without a series and one with series 1. As in the
// purchase search, two rows mean the data does not single out a note.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, NotaSaidaPorDados_SQL);
// SAIDA chooses the column because the two kinds of note have separate keys: purchase note 77 and
// outgoing note 77 are different documents. A null SAIDA falls to the purchase note. Rows of any
// kind count, but only those of this note, and a null document gives 0.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, DocumentoJaRelacionado_SQL);
// With no FROM of its own, this returns one row even when nothing is found; each value is then
// null. A null flag can therefore mean no load as well as a load whose flag is empty. A load given
// explicitly takes precedence over the one of the outgoing note.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, RomaneioRelacionado_SQL);
// For load 10 with child loads 11 (transshipped) and 12 (not), the notes of 10 and 11 are stored
// under 10 and those of 12 under 12. Notes whose situation starts with C or R are left out, as are
// those this note already references, so a second run adds nothing. With FRETE 1, or null, notes
// held by another freight note are skipped too. The count is taken from the RETURNING rows because
// the outer SELECT could not yet see the new ones in the table itself.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, Q_InsereNotasRomaneioRef_SQL);
// The same test as the FRETE condition of the load insert above, for a single outgoing note;
// change both together, or a note refused alone could enter with its load. Only "S" rows block. No
// row means the outgoing note is free, and among several the earliest entry date is given, the key
// settling ties.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, SaidaEmOutroFrete_SQL);
// A note of 1000 with rows of 300 and 250 gives 450. The inner COALESCE is needed because the sum
// over no rows is null and would make the whole difference null. The row being edited is included
// in the sum, unlike in RateioOutrosDocumentos_SQL, and the result is negative when more than the
// total has been apportioned.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, ValorPendenteRateio_SQL);
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, RateioOutrosDocumentos_SQL);
// Zero means the pair does not fit, including an owner that lacks the type 5 relationship. The
// joins can multiply rows, so any count above zero is a yes and it need not be 1.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, PropriedadeDoPecuarista_SQL);
// Each NULLIF turns an empty text into null so that COALESCE moves on to the next source. For a
// property without its own CNPJ, a rancher with possui_cnpj 1 gives the cnpj column, and with 0 or
// null the cpf_cnpj one; if that is empty too, the entity's document is used. The left joins keep
// the row when state, entity or rancher is absent, so either column can be null, while no row
// means no such property.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, DocumentoPropriedadeRural_SQL);
// The test is on the outgoing note alone, null or 0, and not on the load: rows of this note that
// point to a purchase note, a producer note or a CT-e meet it as well. Rows added by the load
// insert all have an outgoing note and stay.
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, ExcluiReferenciasSemNotaSaida_SQL);
VELMO_SQL_CATALOG(DocumentosRelacionadosNota, ExcluiReferenciasSemTipo_SQL);

}  // namespace purchase
