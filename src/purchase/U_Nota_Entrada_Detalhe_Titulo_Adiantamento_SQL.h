#pragma once

// The supplier group of :CGC_FORNECEDOR (same CNPJ, same head office, the head office itself, its
// branches) and the company group of :CODIGO_EMPRESA (the company, those it is a branch of, and
// every branch of either), as the common table expressions `fornecedores` and `empresas`.
#define VELMO_GRUPOS_ADIANTAMENTO_SQL                                                                                               \
    "nf AS (SELECT f.cgc, f.cgc_matriz FROM velmo_mat.fornecedor f WHERE f.cgc = CAST(:CGC_FORNECEDOR AS varchar) LIMIT 1), "      \
    "fornecedores AS (SELECT fo.codigo_fornecedor FROM velmo_mat.fornecedor fo CROSS JOIN nf WHERE fo.cgc = nf.cgc "                \
    "OR fo.cgc_matriz = nf.cgc OR (nf.cgc_matriz IS NOT NULL AND (fo.cgc_matriz = nf.cgc_matriz OR fo.cgc = nf.cgc_matriz))), "    \
    "matrizes AS (SELECT CAST(:CODIGO_EMPRESA AS numeric) AS codigo_empresa UNION SELECT fi.codigo_empresa FROM velmo_fis.filial fi " \
    "WHERE fi.codigo_empresa_filial = CAST(:CODIGO_EMPRESA AS numeric)), "                                                         \
    "empresas AS (SELECT m.codigo_empresa FROM matrizes m UNION SELECT fi.codigo_empresa_filial FROM velmo_fis.filial fi "          \
    "JOIN matrizes m ON m.codigo_empresa = fi.codigo_empresa) "

// The columns of an advance title `t` with its advance `a`, its supplier `f` and what the notes
// used of it `u`: the open value, the reimbursement still open, the origin and the order.
#define VELMO_COLUNAS_ADIANTAMENTO_SQL                                                                                              \
    "t.codigo_empresa, t.id_titulo_pagar AS sequencial_titulo_pagar, t.data_emissao, t.numero_titulo, "                             \
    "t.data_vencimento, t.valor, t.data_baixa, t.codigo_fornecedor, "                                                               \
    "t.valor - (COALESCE(u.usado, 0) + COALESCE(velmo_fin.pkg_titulo_pagar__valorcompensacaoadiantamento(t.id_titulo_pagar), 0) "   \
    "+ COALESCE(velmo_fin.pkg_adiantamento_fornecedor__valor_ressarcimento(a.id_adiantamento_fornecedor), 0)) AS valor_aberto, "    \
    "COALESCE(velmo_fin.pkg_adiantamento_fornecedor__ressarcimento_aberto(a.id_adiantamento_fornecedor), 0) AS ressarcimento_aberto, " \
    "CAST(CASE t.origem WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento' WHEN 'D' THEN 'Diversos' "   \
    "WHEN 'P' THEN 'Previsões' END AS varchar(20)) AS descricao_origem, f.razao_social AS razao_social_fornecedor, "                  \
    "a.ano_ordem_compra, a.numero_ordem_compra, "                                                                                   \
    "CAST(CASE WHEN COALESCE(a.ano_ordem_compra, 0) <> 0 AND COALESCE(a.numero_ordem_compra, 0) <> 0 "                               \
    "THEN a.ano_ordem_compra || '/' || a.numero_ordem_compra END AS varchar(20)) AS oc "

// The advance and contract titles `t` of both groups, with `f`, `a` and `u` as above.
#define VELMO_ORIGEM_ADIANTAMENTO_SQL                                                                                               \
    "FROM velmo_fin.titulo_pagar t JOIN fornecedores fs ON fs.codigo_fornecedor = t.codigo_fornecedor "                             \
    "JOIN empresas es ON es.codigo_empresa = t.codigo_empresa "                                                                     \
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "                                                \
    "LEFT JOIN velmo_fin.adiantamento_fornecedor a ON a.id_adiantamento_fornecedor = t.id_adiantamento_fornecedor "                 \
    "LEFT JOIN LATERAL (SELECT sum(v.valor_pago) AS usado FROM velmo_mat.vencimentos_nota v "                                       \
    "WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar) u ON true "                                                               \
    "WHERE t.origem IN ('A', 'T') "

namespace purchase {

extern const char Q_Titulo_Adiantamento_SQL[];
extern const char VinculaAdiantamentoNota_SQL[];

}  // namespace purchase
