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

// The closed CT-e of the trips under key 14 (on the trip or on one of its order rows) whose
// issuing company has the CNPJ of the trip's.
inline constexpr char Q_Viagem_SQL[] =
    "SELECT " VELMO_CTE_COLUNAS_LISTA "FROM velmo_fis.cte c " VELMO_CTE_JUNCOES_LISTA
    "JOIN velmo_fis.cte_viagem v ON v.id_cte_viagem IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 14) "
    " AND (c.id_cte_viagem = v.id_cte_viagem OR c.id_cte_viagem_pedido IN "
    "      (SELECT vp.id_cte_viagem_pedido FROM velmo_fis.cte_viagem_pedido vp WHERE vp.id_cte_viagem = v.id_cte_viagem)) "
    "JOIN velmo_fis.empresa ev ON ev.codigo_empresa = v.codigo_empresa "
    "JOIN velmo_fis.empresa ec ON ec.codigo_empresa = c.codigo_empresa "
    "WHERE c.fechado = 1 AND velmo.so_numero(ec.cgc) = velmo.so_numero(ev.cgc) ORDER BY c.especie, c.serie, c.numero_documento";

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

// The ticked CT-e (key 1), with their parties, the entity their e-mail goes to (by the payer's
// role); this schema keeps no freight letters yet.
// (Also the document-server panel's selection, which adds columns around it.)
#define VELMO_CTE_SELECIONADO                                                                                              \
    "SELECT c.id_cte, c.id_cte_viagem, c.numero_documento, c.serie, c.especie, c.situacao, c.chave_acesso, c.forma_emissao, " \
    "velmo_fis.pkg_cte__descricao_situacao(c.situacao) AS situacao_nota, " \
    "velmo_fis.pkg_cte__descricao_forma_emissao(c.forma_emissao) AS modo, c.fechado, c.codigo_empresa, c.arquivo_cte, " \
    "c.remetente_id_entidade, rem.nome AS remetente_razao_social, c.expedidor_id_entidade, exp.nome AS expedidor_razao_social, " \
    "c.recebedor_id_entidade, rec.nome AS recebedor_razao_social, c.destinatario_id_entidade, des.nome AS destinatario_razao_social, " \
    "c.tomador_id_entidade, tom.nome AS tomador_razao_social, c.tomador_papel, " \
    "CASE c.tomador_papel WHEN 0 THEN c.remetente_id_entidade WHEN 1 THEN c.expedidor_id_entidade " \
    "  WHEN 2 THEN c.recebedor_id_entidade WHEN 3 THEN c.destinatario_id_entidade WHEN 4 THEN c.tomador_id_entidade END " \
    "  AS id_entidade_email, " \
    "c.observacao, cf.sequencial_carta_frete, " \
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_fis.cte_carta_frete_emissao fe " \
    "  WHERE fe.sequencial_carta_frete = cf.sequencial_carta_frete) THEN 1 ELSE 0 END AS impressa, " \
    "COALESCE(cat.documento_manual, 0) AS documento_manual, c.cte_importado_terceiro, " \
    "COALESCE(cat.documento_emitido_fora_sistema, 0) AS documento_emitido_fora_sistema " \
    "FROM velmo_fis.cte c LEFT JOIN velmo_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte " \
    "LEFT JOIN velmo_fis.cte_carta_frete cf ON cf.id_cte = c.id_cte " \
    "LEFT JOIN velmo_ven.entidade rem ON rem.id_entidade = c.remetente_id_entidade " \
    "LEFT JOIN velmo_ven.entidade exp ON exp.id_entidade = c.expedidor_id_entidade " \
    "LEFT JOIN velmo_ven.entidade rec ON rec.id_entidade = c.recebedor_id_entidade " \
    "LEFT JOIN velmo_ven.entidade des ON des.id_entidade = c.destinatario_id_entidade " \
    "LEFT JOIN velmo_ven.entidade tom ON tom.id_entidade = c.tomador_id_entidade " \
    "WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) " \
    "ORDER BY c.numero_documento"
inline constexpr char Q_CTeSelecionado_SQL[] = VELMO_CTE_SELECIONADO;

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
// The same, only for a CT-e that holds its authorised XML (the CT-e with its protocol).
inline constexpr char SetarSituacaoCTeAutorizadoComXml_SQL[] =
    "UPDATE velmo_fis.cte SET situacao = 'A', data_autorizacao = to_timestamp(:data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), "
    "numero_protocolo = :numero_protocolo WHERE id_cte = :id_cte AND arquivo_cte LIKE '%<cteProc %'";
// The emission form of a CT-e, its contingency time and motive in FS-DA only. With :chave 1 (the
// kit builds the CT-e on its stored key) a CT-e the authority has not authorised also gets the
// form's digit in its key, and so its check digit: the authority takes a CT-e only under a key
// of the form it is issued in.
inline constexpr char SetarFormaEmissaoCTe_SQL[] =
    "UPDATE velmo_fis.cte SET forma_emissao = :forma_emissao, "
    "contingencia_data = CASE WHEN CAST(:forma_emissao AS numeric) = 5 THEN velmo.sysdate() END, "
    "contingencia_justificativa = CASE WHEN CAST(:forma_emissao AS numeric) = 5 THEN CAST(:justificativa AS varchar) END, "
    "chave_acesso = CASE WHEN CAST(:chave AS numeric) = 1 AND situacao IN ('D', 'P') AND numero_protocolo IS NULL "
    "AND chave_acesso ~ '^[0-9]{44}$' AND CAST(:forma_emissao AS numeric) BETWEEN 1 AND 9 "
    "THEN overlay(left(chave_acesso, 43) PLACING CAST(CAST(:forma_emissao AS integer) AS text) FROM 35 FOR 1) "
    "|| velmo_mat.digito_chave_nfe(overlay(left(chave_acesso, 43) PLACING CAST(CAST(:forma_emissao AS integer) AS text) FROM 35 FOR 1)) "
    "ELSE chave_acesso END "
    "WHERE id_cte = :id_cte";
inline constexpr char GravarXmlCTe_SQL[] = "UPDATE velmo_fis.cte SET arquivo_cte = :arquivo_cte WHERE id_cte = :id_cte";

// The send's processing mark: only a CT-e still in typing, so that two stations never send one
// CT-e twice.
inline constexpr char MarcarCTeEnvio_SQL[] =
    "UPDATE velmo_fis.cte SET situacao = 'P', usuario_transmissao = substr(trim(CURRENT_USER), 1, 30) "
    "WHERE id_cte = :id_cte AND situacao = 'D'";
inline constexpr char SetarCTeProcessamento_SQL[] =
    "UPDATE velmo_fis.cte SET situacao = 'P', usuario_transmissao = substr(trim(CURRENT_USER), 1, 30) WHERE id_cte = :id_cte";
inline constexpr char HabilitaReplicacaoCTe_SQL[] = "SELECT velmo.pkg_rpl__enable_replication_mode()";
inline constexpr char DesabilitaReplicacaoCTe_SQL[] = "SELECT velmo.pkg_rpl__disable_replication_mode()";
inline constexpr char SetarSituacaoCTeDenegado_SQL[] = "UPDATE velmo_fis.cte SET situacao = 'G' WHERE id_cte = :id_cte";
inline constexpr char CancelarCTeDenegado_SQL[] =
    "CALL velmo_fis.pkg_cte__cancelar_cte(CAST(:id_cte AS numeric), CAST(velmo.sysdate() AS timestamp), 'G')";

// The e-mail addresses of kind 'FA' of an entity, each with the company's mail account.
inline constexpr char Q_email_SQL[] =
    "SELECT ee.email, p.servidor_smtp, p.email_remetente, p.porta_smtp, p.usuario_aut_smtp, p.senha_email "
    "  FROM velmo_ven.entidade_email ee "
    "  JOIN velmo_nfe.parametros p ON p.codigo_empresa = :codigo_empresa "
    " WHERE ee.id_entidade = :id_entidade AND ee.tipo_mail = 'FA' ORDER BY ee.id_entidade_email";

// The undo of a CT-e's billing: of a load's CT-e, or of a trip's.
inline constexpr char DesfaturarCTeRomaneio_SQL[] =
    "CALL velmo_fis.pkg_cte__desfaturar_cte_romaneio(CAST(:p_id_viagem AS numeric), CAST(:p_id_cte AS numeric))";
inline constexpr char DesfaturarCTe_SQL[] =
    "CALL velmo_fis.pkg_cte__desfaturar_cte(CAST(:p_id_viagem AS numeric), CAST(:p_id_cte AS numeric))";

// The trip of a load (through its notes' CT-e) or the trip itself.
inline constexpr char Q_DadosViagem_SQL[] =
    "SELECT v.id_cte_viagem, v.codigo_empresa FROM velmo_fis.cte_viagem v "
    " WHERE v.id_cte_viagem = :id_cte_viagem "
    "    OR v.id_cte_viagem IN (SELECT vp.id_cte_viagem FROM velmo_fis.cte_viagem_pedido vp "
    "                            JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = vp.sequencial_nota_saida "
    "                           WHERE ns.sequencial_romaneio = :sequencial_romaneio) "
    " ORDER BY v.id_cte_viagem LIMIT 1";

// The observation of one CT-e, which the observation dialog edits.
inline constexpr char Q_ObservacoesCTe_SQL[] =
    "SELECT c.id_cte, c.observacoes_gerais AS observacoes, 'ct' AS tipo FROM velmo_fis.cte c WHERE c.id_cte = :id_cte";

}  // namespace edoc
