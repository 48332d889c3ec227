#pragma once
// The texts of the CT-e and trip tabs of the in-process panel.
namespace edoc {

#define VELMO_CTE_COLUNAS_LISTA                                                                                            \
    "CASE WHEN c.situacao IN ('P', 'D') AND COALESCE(cat.documento_manual, 0) = 0 THEN 1 ELSE 0 END AS sel, "             \
    "c.id_cte, c.id_cte AS id_nota_fiscal, c.id_cte_viagem, c.codigo_empresa, c.modelo, c.especie, c.serie, "            \
    "c.numero_documento, c.situacao, velmo_fis.pkg_cte__descricao_situacao(c.situacao) AS situacao_nota, c.tipo_cte, "    \
    "CASE c.tipo_cte WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação de Valores' "       \
    "  WHEN 3 THEN 'Substitutivo' END AS descricao_tipo_cte, c.forma_emissao, "                                          \
    "velmo_fis.pkg_cte__descricao_forma_emissao(c.forma_emissao) AS modo, cat.descricao AS categoria, "                   \
    "c.nome_destinatario, c.data_emissao, c.valor_total_carga, COALESCE(c.valor_prestacao_servico_total, 0) AS "             \
    "valor_prest_servico_total, c.usuario_criacao, c.numero_protocolo, c.data_autorizacao, c.chave_acesso, c.fechado, "  \
    "COALESCE(cat.documento_manual, 0) AS documento_manual, e.cpf_cnpj AS cnpj, s.numero_averbacao, "                    \
    "CASE s.situacao_averbacao WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN 'Canc' END AS situacao_averbacao "
#define VELMO_CTE_JUNCOES_LISTA                                                                                            \
    "LEFT JOIN velmo_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte "                                \
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade_emit "                                              \
    "LEFT JOIN LATERAL (SELECT cs.numero_averbacao, COALESCE(cs.situacao_averbacao, 'P') AS situacao_averbacao "         \
    "  FROM velmo_fis.cte_seguro cs WHERE cs.id_cte = c.id_cte AND cs.responsavel_seguro = 4 "                           \
    "  ORDER BY cs.id_seguradora, cs.id_cte_seguro LIMIT 1) s ON true "

// The closed stand-alone CT-e under key 15.
inline constexpr char Q_Cte_SQL[] = "/*9038*/ SELECT " VELMO_CTE_COLUNAS_LISTA "FROM velmo_fis.cte c " VELMO_CTE_JUNCOES_LISTA
                                    "WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 15) AND c.fechado = 1 "
                                    "ORDER BY c.numero_documento";

// The closed CT-e of the trips under key 14.
inline constexpr char Q_Viagem_SQL[] = "SELECT " VELMO_CTE_COLUNAS_LISTA "FROM velmo_fis.cte c " VELMO_CTE_JUNCOES_LISTA
                                       "WHERE c.id_cte_viagem IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 14) "
                                       "AND c.fechado = 1 ORDER BY c.especie, c.serie, c.numero_documento";

// The closed CT-e issued for the notes of one load.
inline constexpr char Q_ViagemCteNfe_SQL[] =
    "SELECT " VELMO_CTE_COLUNAS_LISTA "FROM velmo_fis.cte c " VELMO_CTE_JUNCOES_LISTA
    "WHERE c.fechado = 1 AND c.id_cte IN (SELECT c2.id_cte FROM velmo_fis.cte c2 "
    "  JOIN velmo_fis.cte_viagem_pedido vp ON vp.id_cte_viagem_pedido = c2.id_cte_viagem_pedido "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = vp.sequencial_nota_saida "
    "  WHERE ns.sequencial_romaneio = :sequencial_romaneio) "
    "ORDER BY c.especie, c.serie, c.numero_documento";

#undef VELMO_CTE_COLUNAS_LISTA
#undef VELMO_CTE_JUNCOES_LISTA

// The ticked CT-e (key 1).
inline constexpr char Q_CTeSelecionado_SQL[] =
    "SELECT c.id_cte, c.id_cte_viagem, c.numero_documento, c.serie, c.especie, c.situacao, c.chave_acesso, c.forma_emissao, "
    "velmo_fis.pkg_cte__descricao_situacao(c.situacao) AS situacao_nota, "
    "velmo_fis.pkg_cte__descricao_forma_emissao(c.forma_emissao) AS modo, c.fechado, c.codigo_empresa, c.arquivo_cte, "
    "COALESCE(cat.documento_manual, 0) AS documento_manual "
    "FROM velmo_fis.cte c LEFT JOIN velmo_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte "
    "WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) "
    "ORDER BY c.numero_documento";

// The ticked CT-e that may not go through the operation: for a send those not in typing, for a
// resolve those not in processing; then those not closed.
inline constexpr char ValidaSelecaoOperacaoCTe_SQL[] =
    "SELECT c.numero_documento FROM velmo_fis.cte c "
    " WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) "
    "   AND COALESCE(c.situacao, ' ') <> CASE WHEN :operacao = 'E' THEN 'D' ELSE 'P' END "
    "UNION ALL "
    "SELECT c.numero_documento FROM velmo_fis.cte c "
    " WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) AND COALESCE(c.fechado, 0) = 0";

// The trips of the CT-e issued for the notes of one load.
inline constexpr char Q_VerificaFat_NFe_CTe_SQL[] =
    "SELECT DISTINCT c.id_cte_viagem FROM velmo_fis.cte c "
    "  JOIN velmo_fis.cte_viagem_pedido vp ON vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = vp.sequencial_nota_saida "
    " WHERE ns.sequencial_romaneio = :sequencial_romaneio ORDER BY c.id_cte_viagem";

// The NF-e of the notes of one CT-e.
inline constexpr char Q_buscaNotaporCte_SQL[] =
    "SELECT nf.situacao, nf.id_nota_fiscal, nf.numero_documento FROM velmo_fis.cte c "
    "  JOIN velmo_fis.cte_viagem_pedido vp ON vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = vp.sequencial_nota_saida "
    "  JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal "
    " WHERE c.id_cte = :id_cte ORDER BY nf.numero_documento";

// The state writers of a CT-e.
inline constexpr char SetarSituacaoCTeDigitacao_SQL[] =
    "UPDATE velmo_fis.cte SET situacao = 'D', forma_emissao = 1 WHERE id_cte = :id_cte";
inline constexpr char SetarSituacaoCTeAutorizado_SQL[] =
    "UPDATE velmo_fis.cte SET situacao = 'A', data_autorizacao = to_timestamp(:data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), "
    "numero_protocolo = :numero_protocolo WHERE id_cte = :id_cte";
inline constexpr char SetarFormaEmissaoCTe_SQL[] =
    "UPDATE velmo_fis.cte SET forma_emissao = :forma_emissao, "
    "contingencia_data = CASE WHEN CAST(:forma_emissao AS numeric) = 5 THEN velmo.sysdate() END, "
    "contingencia_justificativa = CASE WHEN CAST(:forma_emissao AS numeric) = 5 THEN CAST(:justificativa AS varchar) END "
    "WHERE id_cte = :id_cte";
inline constexpr char GravarXmlCTe_SQL[] = "UPDATE velmo_fis.cte SET arquivo_cte = :arquivo_cte WHERE id_cte = :id_cte";

}  // namespace edoc
