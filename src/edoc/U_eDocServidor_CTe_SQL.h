#pragma once
// The texts of the document-server panel's CT-e and trip tabs. The selection, the load's trip,
// the state writers, the undo and the observations are the in-process panel's texts.
#include "edoc/U_eDoc_Nativo_CTe_SQL.h"

namespace edoc {

// The columns both lists show (the grids name them), the tick first: a CT-e in typing or in
// processing whose category is not manual.
#define VELMO_SRV_CTE_COLUNAS                                                                                              \
    "CASE WHEN c.situacao IN ('P', 'D') AND COALESCE(cat.documento_manual, 0) = 0 THEN 1 ELSE 0 END AS sel, "             \
    "c.modelo AS modelo_documento_fiscal, c.especie, c.serie, c.numero_documento, c.id_cte_viagem, c.situacao, "         \
    "velmo_fis.pkg_cte__descricao_situacao(c.situacao) AS situacao_nota, c.forma_emissao, "                              \
    "velmo_fis.pkg_cte__descricao_forma_emissao(c.forma_emissao) AS modo, c.tipo_cte, "                                   \
    "CASE c.tipo_cte WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação de Valores' "       \
    "  WHEN 3 THEN 'Substitutivo' END AS descricao_tipo_cte, c.id_categoria_cte, cat.descricao AS categoria, "           \
    "s.numero_averbacao, s.situacao_averbacao, c.destinatario_id_entidade, des.nome AS destinatario_razao_social, "      \
    "c.data_emissao, c.valor_prestacao_servico_total, c.valor_prestacao_servico_total AS valor_prest_servico_total, "    \
    "c.valor_total_carga, c.usuario_criacao, c.id_cte AS id_nota_fiscal, c.id_cte, c.chave_acesso, c.codigo_empresa, "  \
    "c.fechado, COALESCE(cat.documento_manual, 0) AS documento_manual, velmo.so_numero(emp.cgc) AS cnpj "
#define VELMO_SRV_CTE_JUNCOES                                                                                              \
    "LEFT JOIN velmo_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte "                                \
    "LEFT JOIN velmo_fis.empresa emp ON emp.codigo_empresa = c.codigo_empresa "                                          \
    "LEFT JOIN velmo_ven.entidade des ON des.id_entidade = c.destinatario_id_entidade "                                  \
    "LEFT JOIN LATERAL (SELECT cs.numero_averbacao, "                                                                    \
    "  CASE COALESCE(cs.situacao_averbacao, 'P') WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN 'Canc' END "     \
    "  AS situacao_averbacao FROM velmo_fis.cte_seguro cs WHERE cs.id_cte = c.id_cte AND cs.responsavel_seguro = 4 "    \
    "  ORDER BY cs.id_cte_seguro LIMIT 1) s ON true "

// The closed stand-alone CT-e under key 15.
inline constexpr char Q_Cte_Servidor_SQL[] =
    "SELECT " VELMO_SRV_CTE_COLUNAS "FROM velmo_fis.cte c " VELMO_SRV_CTE_JUNCOES
    "WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 15) AND c.fechado = 1 "
    "ORDER BY c.numero_documento";

// The closed CT-e of the trips under key 14 issued with the trip company's CNPJ: linked to the
// trip through one of its orders, or to the trip itself.
inline constexpr char Q_Viagem_Servidor_SQL[] =
    "SELECT " VELMO_SRV_CTE_COLUNAS "FROM velmo_fis.cte c " VELMO_SRV_CTE_JUNCOES
    "JOIN velmo_fis.cte_viagem v ON v.id_cte_viagem IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 14) "
    " AND (c.id_cte_viagem = v.id_cte_viagem OR c.id_cte_viagem_pedido IN "
    "      (SELECT vp.id_cte_viagem_pedido FROM velmo_fis.cte_viagem_pedido vp WHERE vp.id_cte_viagem = v.id_cte_viagem)) "
    "JOIN velmo_fis.empresa ev ON ev.codigo_empresa = v.codigo_empresa "
    "WHERE c.fechado = 1 AND velmo.so_numero(emp.cgc) = velmo.so_numero(ev.cgc) "
    "ORDER BY c.especie, c.serie, c.numero_documento";

// The closed CT-e of the orders whose notes belong to one load.
inline constexpr char Q_ViagemCteNfe_Servidor_SQL[] =
    "SELECT " VELMO_SRV_CTE_COLUNAS "FROM velmo_fis.cte c " VELMO_SRV_CTE_JUNCOES
    "WHERE c.fechado = 1 AND c.id_cte_viagem_pedido IN (SELECT vp.id_cte_viagem_pedido FROM velmo_fis.cte_viagem_pedido vp "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = vp.sequencial_nota_saida "
    "  WHERE ns.sequencial_romaneio = :sequencial_romaneio) "
    "ORDER BY c.especie, c.serie, c.numero_documento";

#undef VELMO_SRV_CTE_COLUNAS
#undef VELMO_SRV_CTE_JUNCOES

// The ticked CT-e with the issuing company's name and its city and state, the note of the
// CT-e's order, and no slip line (a third party's CT-e flag is never null: the column has its default).
inline constexpr char Q_CTeSelecionado_Servidor_SQL[] =
    "SELECT s.*, emp.razao_social AS emitente_razao_social, ci.descricao || ' - ' || ci.uf AS emitente_cidade_uf, "
    "ns.id_nota_fiscal, CAST(NULL AS varchar) AS linha_digitavel "
    "FROM (" VELMO_CTE_SELECIONADO ") s "
    "LEFT JOIN velmo_fis.empresa emp ON emp.codigo_empresa = s.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = emp.codigo_cidade "
    "LEFT JOIN LATERAL (SELECT n.id_nota_fiscal FROM velmo_fis.cte c2 "
    "  JOIN velmo_fis.cte_viagem_pedido vp ON vp.id_cte_viagem_pedido = c2.id_cte_viagem_pedido "
    "  JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = vp.sequencial_nota_saida "
    "  WHERE c2.id_cte = s.id_cte ORDER BY n.sequencial_nota_saida LIMIT 1) ns ON true "
    "ORDER BY s.numero_documento";

// The billing e-mail addresses of the one party that pays the CT-e, by its role.
inline constexpr char Q_EnvEmail_SQL[] =
    "SELECT p.entidade, p.id_entidade, en.nome, ee.email "
    "  FROM velmo_fis.cte c "
    " CROSS JOIN LATERAL (SELECT CASE c.tomador_papel WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor' WHEN 2 THEN 'Recebedor' "
    "                            WHEN 3 THEN 'Destinatario' WHEN 4 THEN 'Tomador' END AS entidade, "
    "                            CASE c.tomador_papel WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade "
    "                            WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade "
    "                            WHEN 4 THEN c.tomador_id_entidade END AS id_entidade) p "
    "  LEFT JOIN velmo_ven.entidade en ON en.id_entidade = p.id_entidade "
    "  LEFT JOIN velmo_ven.entidade_email ee ON ee.id_entidade = p.id_entidade AND ee.tipo_mail = 'FA' "
    " WHERE c.id_cte = :id_cte AND p.id_entidade IS NOT NULL "
    " GROUP BY p.entidade, p.id_entidade, en.nome, ee.email "
    " ORDER BY min(ee.id_entidade_email)";

}  // namespace edoc
