/*
 * Holds the two PostgreSQL statements behind the supplier-XML export: the company list, and the
 * notes that can be ticked. The company row supplies the code that the notes statement takes as
 * CODIGO_EMPRESA, as well as the folder and tax number that the target path is built from. Code 0
 * stands for every company in both statements. Each statement checks permission itself, the first
 * through a function and the second through a table of permitted companies, so a change to access
 * rules concerns both.
 */
#include "purchase/U_Nota_Entrada_ExportarXml_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The companies the user may see, with the folder their XML files go under, and "<Todas>".
const char Q_EmpresaExportarXml_SQL[] =
    "SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social, "
    "p.caminho_base, e.cgc "
    "FROM velmo_fis.empresa e LEFT JOIN velmo_fis.parametro_livros p ON p.codigo_empresa = e.codigo_empresa "
    "WHERE velmo.permissao_empresa(e.codigo_empresa) = 1 "
    "UNION ALL SELECT 0, '<Todas>', CAST(NULL AS varchar), CAST(NULL AS varchar) "
    "ORDER BY 2";

// The purchase notes of a company (0: every permitted one) entered in a period whose supplier XML
// is stored, one row per note (the latest XML stored for its key), the tick unset.
const char Q_NotaEntradaExportarXml_SQL[] =
    "SELECT 0 AS \"check\", n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.especie, "
    "n.data_emissao, n.data_entrada, n.codigo_fornecedor, n.codigo_cliente, n.situacao, n.origem, "
    "n.id_categoria_nota_entrada AS sequencial_categoria_entrada, n.chave_acesso AS chave_acesso_nfe, "
    "n.id_modelo_documento_efd, n.total_produtos, n.desconto_valor AS descontos, n.despesas_acessorias, "
    "n.valor_frete AS frete, n.valor_total, n.valor_ipi, n.valor_servico, n.substituicao_icms, n.peso_bruto, "
    "n.peso_liquido, n.quantidade_volumes, n.importada, n.id_nota_fiscal, n.observacoes, "
    "COALESCE(n.codigo_modelo_documento, CAST(md.codigo AS varchar)) AS codigo_modelo_documento, "
    "md.descricao AS descricao_modelo_documento, "
    "substr(CASE WHEN nf.emitente = 0 THEN velmo_nfe.descricao_situacao(nf.situacao) "
    "ELSE CASE WHEN n.data_baixa_divergencia IS NOT NULL THEN 'FECHADA' WHEN n.situacao = 'A' THEN 'ABERTA' "
    "WHEN n.situacao = 'C' THEN 'CANCELADA' WHEN n.situacao = 'R' THEN 'DENEGADA' WHEN n.situacao = 'D' THEN 'DIVERGÊNCIAS' "
    "WHEN n.situacao = 'V' THEN 'ADVERTÊNCIAS' WHEN n.situacao = 'O' THEN 'AG. ANÁLISE' WHEN n.situacao = 'L' THEN 'ANALISADO' "
    "ELSE 'FECHADA' END END, 1, 255) AS desc_situacao, "
    "substr(CASE WHEN nf.emitente = 0 THEN velmo_nfe.descricao_forma_emissao(COALESCE(nf.forma_emissao, 1)) ELSE '' END, 1, 255) "
    "AS desc_forma_emissao, "
    "CASE WHEN f.cgc IS NULL THEN n.codigo_cliente ELSE n.codigo_fornecedor END AS codigo_cliente_fornecedor, "
    "CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END AS nome_cliente_fornecedor, "
    "CASE WHEN nf.id_nota_fiscal IS NOT NULL THEN concat(nf.usuario_criacao, ' ', to_char(nf.data_criacao, 'DD/MM/YYYY HH24:MI')) END "
    "AS criacao, "
    "CASE WHEN n.importada = 1 THEN 'Sim' ELSE 'Não' END AS importada_d, "
    "CASE WHEN hm.evento IN ('1', 'CO') THEN 'Sim/Confirmado' WHEN COALESCE(hm.evento, '') <> '' THEN 'Sim' END AS mde, "
    "CASE hm.evento WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação' "
    "WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação' WHEN '3' THEN 'Desconhecimento' "
    "WHEN 'DO' THEN 'Desconhecimento' WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada' "
    "WHEN 'X' THEN 'Desacordo' END AS ultimo_evento, "
    "f.cgc AS cgc_fornecedor, "
    "(SELECT tp.valor FROM velmo_fin.titulo_pagar tp WHERE tp.id_titulo_pagar = n.sequencial_titulo_pagar) AS valor_titulo, "
    "x.arquivo_xml AS download, x.chave "
    "FROM velmo_mat.nota_entrada n "
    "JOIN LATERAL (SELECT m.chave, m.arquivo_xml FROM velmo_fis.mde_xmlnfe m WHERE m.chave = n.chave_acesso "
    "ORDER BY m.id_mde_xmlnfe DESC LIMIT 1) x ON true "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal "
    "LEFT JOIN LATERAL (SELECT h.evento FROM velmo_nfe.historico_manifesto h WHERE h.chave_acesso = x.chave "
    "ORDER BY h.id_historico_manifesto DESC LIMIT 1) hm ON true "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "LEFT JOIN velmo_fis.modelo_documento_efd md "
    "ON md.id_modelo_documento_efd = COALESCE(n.id_modelo_documento_efd, cat.id_modelo_documento_efd) "
    "WHERE (CAST(:CODIGO_EMPRESA AS numeric) = 0 OR n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
    "AND n.codigo_empresa IN (SELECT ep.codigo_empresa FROM velmo.empresas_permitidas ep WHERE ep.usuario = upper(session_user)) "
    "AND n.origem IN ('M', 'D', 'R', 'A') "
    "AND NOT EXISTS (SELECT 1 FROM velmo_ven.devolucao_cliente dc WHERE dc.sequencial_nota_entrada = n.sequencial_nota_entrada) "
    "AND n.data_entrada BETWEEN CAST(:DATA_INICIAL AS timestamp) AND CAST(:DATA_FINAL AS timestamp) "
    "ORDER BY n.data_entrada, n.sequencial_nota_entrada";

// The left join keeps a company that has no fiscal parameters; its caminho_base is then NULL, as
// it is on the "<Todas>" row, so a reader of this list must expect a row without a folder. In
// PostgreSQL to_char reserves a place for the sign, so company 3 is labelled "( 03) name". ORDER
// BY 2 sorts on that label, and its position applies to the whole union, so a column put before it
// changes the order.
VELMO_SQL_CATALOG(NotaEntradaExportarXml, Q_EmpresaExportarXml_SQL);
// The inner lateral join drops a note without stored XML, and its LIMIT 1 prevents duplicates:
// with XML rows 10 and 12 for one key, row 12 is used. Company 0 satisfies the first company test,
// but the permitted list still applies. For desc_situacao, a note without a nota_fiscal row takes
// the ELSE branch, where a data_baixa_divergencia date wins over the letter: situacao 'D' with
// that date reads FECHADA. BETWEEN includes both ends, so a DATA_FINAL at midnight excludes notes
// entered later that day.
VELMO_SQL_CATALOG(NotaEntradaExportarXml, Q_NotaEntradaExportarXml_SQL);

}  // namespace purchase
