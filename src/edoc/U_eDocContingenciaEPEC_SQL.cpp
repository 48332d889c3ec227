#include "edoc/U_eDocContingenciaEPEC_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

const char Q_NotaEPEC_SQL[] =
    "SELECT CAST(CASE WHEN nf.situacao IN ('P', 'D', 'R') THEN 1 ELSE 0 END AS numeric) AS sel, "
    "COALESCE(md.codigo, '55') AS modelo, nf.especie, nf.serie, nf.numero_documento, "
    "substr(velmo_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota, "
    "substr(velmo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo, "
    "cat.descricao AS categoria, nf.id_entidade_dest, e.codigo_entidade, COALESCE(nf.nome_dest, e.nome) AS nome_dest, "
    "nf.data_emissao, COALESCE(ns.data_saida, ne.data_entrada) AS data_saida_entrada, "
    "COALESCE(ns.valor_total, ne.valor_total) AS valor_total, "
    "concat(nf.usuario_criacao, ' ', to_char(nf.data_criacao, 'dd/mm/yyyy hh24:mi:ss')) AS usuario, "
    "nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao, "
    "COALESCE(ns.peso_bruto, ne.peso_bruto) AS peso_bruto, nf.arquivo_nfe, nf.numero_recibo, "
    "sum(CASE WHEN nf.situacao IN ('R', 'P') THEN 1 ELSE 0 END) OVER () AS qtd_erros, "
    "sum(CASE WHEN nf.situacao = 'A' THEN 1 ELSE 0 END) OVER () AS qtd_autorizados, "
    "count(*) OVER () AS qtd_total "
    "FROM velmo_nfe.nota_fiscal nf "
    "LEFT JOIN LATERAL (SELECT s.data_saida, s.valor_total, s.peso_bruto, s.sequencial_categoria_pedido FROM velmo_mat.nota_saida s "
    "   WHERE s.id_nota_fiscal = nf.id_nota_fiscal ORDER BY s.sequencial_nota_saida LIMIT 1) ns ON TRUE "
    "LEFT JOIN LATERAL (SELECT n.data_entrada, n.valor_total, n.peso_bruto FROM velmo_mat.nota_entrada n "
    "   WHERE n.id_nota_fiscal = nf.id_nota_fiscal ORDER BY n.sequencial_nota_entrada LIMIT 1) ne ON TRUE "
    "LEFT JOIN velmo_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "
    "LEFT JOIN velmo_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = nf.id_modelo_documento_efd "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = nf.id_entidade_dest "
    "WHERE (nf.forma_emissao = 4 AND nf.situacao IN ('P', 'R')) "
    "OR nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 2) "
    "ORDER BY nf.numero_documento, nf.id_nota_fiscal";

const char RegerarNFeEPEC_SQL[] = "CALL velmo_nfe.pkg_nota_fiscal__regerar_nfe(CAST(:ID_NOTA_FISCAL AS numeric))";

VELMO_SQL_CATALOG(eDocContingenciaEPEC, Q_NotaEPEC_SQL);
VELMO_SQL_CATALOG(eDocContingenciaEPEC, RegerarNFeEPEC_SQL);

}  // namespace edoc
