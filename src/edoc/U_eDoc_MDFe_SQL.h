#pragma once
// The texts of the manifest (MDF-e) tab of both e-document panels.
namespace edoc {

#define VELMO_MDFE_COLUNAS_LISTA                                                                                          \
    "m.id_mdfe, m.codigo_empresa, m.modelo_codigo_documento, 'MDF' AS especie, m.serie, m.numero_mdfe, "                 \
    "m.situacao AS situacao_mdfe, m.situacao_fechamento, m.forma_emissao, m.tipo_emitente, "                            \
    "substr(velmo_fis.pkg_mdfe__descricao_situacao(m.situacao), 1, 100) AS descricao_situacao, "                         \
    "substr(velmo_fis.pkg_mdfe__descricao_forma_emissao(m.forma_emissao), 1, 100) AS modo, "                             \
    "substr(velmo_fis.pkg_mdfe__descricao_tipo_emitente(m.tipo_emitente), 1, 100) AS descricao_tipo_emitente, "          \
    "m.emitente_id_entidade, m.emitente_cnpj, m.emitente_razao_social, m.veiculo1_placa, m.data_emissao, "               \
    "m.total_valor_mercadoria_transp, "                                                                                  \
    "COALESCE(m.quantidade_cte, 0) + COALESCE(m.quantidade_ct, 0) + COALESCE(m.quantidade_nfe, 0) + "                   \
    "COALESCE(m.quantidade_nf, 0) AS total_quantidade_doc, "                                                             \
    "m.usuario_criacao, m.usuario_cancelamento, m.data_cancelamento, m.usuario_transmissao, m.chave_acesso, "          \
    "m.sequencial_romaneio, m.id_cte_viagem, m.informacao_complementar, CAST(NULL AS varchar) AS linha_digitavel "

// The manifests the billing screen handed over (key 16), closed ones only.
inline constexpr char Q_MDFe_SQL[] =
    "SELECT 1 AS sel, " VELMO_MDFE_COLUNAS_LISTA
    "FROM velmo_fis.mdfe m "
    "WHERE m.id_mdfe IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 16) AND m.situacao_fechamento = 'F' "
    "ORDER BY m.numero_mdfe";

// The panel's selection (key 1), with the authorisation as the event time and the stored XML.
inline constexpr char Q_MDFeSelecionado_SQL[] =
    "SELECT 1 AS sel, " VELMO_MDFE_COLUNAS_LISTA
    ", m.numero_protocolo, to_char(m.data_autorizacao, 'YYYY-MM-DD') || 'T' || to_char(m.data_autorizacao, 'HH24:MI:SS') "
    "AS data_hora_evento, m.arquivo_mdfe "
    "FROM velmo_fis.mdfe m "
    "WHERE m.id_mdfe IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) "
    "ORDER BY m.numero_mdfe";

// The closed manifests of a load's master load, and the manifests of a trip (not ticked).
inline constexpr char Q_MDFeRomaneioViagem_SQL[] =
    "SELECT 1 AS sel, " VELMO_MDFE_COLUNAS_LISTA
    "FROM velmo_fis.mdfe m "
    "WHERE m.situacao_fechamento = 'F' AND m.sequencial_romaneio = "
    "  (SELECT COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) FROM velmo_ven.romaneio r "
    "    WHERE r.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)) "
    "UNION "
    "SELECT 0 AS sel, " VELMO_MDFE_COLUNAS_LISTA
    "FROM velmo_fis.mdfe m WHERE m.id_cte_viagem = CAST(:id_cte_viagem AS numeric) "
    "ORDER BY numero_mdfe";

inline constexpr char Q_VerificaFatVia_MDFe_SQL[] =
    "SELECT m.id_mdfe FROM velmo_fis.mdfe m "
    "WHERE m.sequencial_romaneio = (SELECT COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) "
    "                                 FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)) "
    "   OR m.id_cte_viagem = CAST(:id_cte_viagem AS numeric)";

// The manifests carrying a note (CT-e 0) or a CT-e (note 0).
inline constexpr char Q_MDFeDocumentos_SQL[] =
    "SELECT m.id_mdfe, m.situacao AS situacao_mdfe, velmo_fis.pkg_mdfe__descricao_situacao(m.situacao) AS descricao_situacao "
    "FROM velmo_fis.mdfe_documento d JOIN velmo_fis.mdfe m ON m.id_mdfe = d.id_mdfe "
    "WHERE (CAST(:id_cte AS numeric) = 0 AND d.id_nota_fiscal = CAST(:id_nota_fiscal AS numeric)) "
    "   OR (CAST(:id_nota_fiscal AS numeric) = 0 AND d.id_cte = CAST(:id_cte AS numeric)) "
    "ORDER BY m.id_mdfe";

// The selected manifests not in the state the operation needs: typing to send, processing to
// resolve.
inline constexpr char Q_MDFeForaDaSituacao_SQL[] =
    "SELECT m.id_mdfe FROM velmo_fis.mdfe m "
    "WHERE m.id_mdfe IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) "
    "  AND COALESCE(m.situacao, ' ') <> :situacao";

inline constexpr char Q_EmpresaNota_SQL[] =
    "SELECT n.codigo_empresa FROM velmo_nfe.nota_fiscal n WHERE n.id_nota_fiscal = CAST(:id_nota_fiscal AS numeric)";

// When a technical note takes effect for the manifest's company, model and environment, beside the
// server's clock; no row without the manifest.
inline constexpr char Q_VigenciaNotaTecnicaMDFe_SQL[] =
    "SELECT velmo_pdv.data_vigencia_nota_tecnica(CAST(:codigo AS varchar), CAST(:versao AS varchar), m.codigo_empresa, "
    "       COALESCE(m.modelo_codigo_documento, '58'), CAST(:ambiente AS varchar)) AS vigencia, velmo.sysdate() AS agora "
    "FROM velmo_fis.mdfe m WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)";

// The invoicing addresses of every party of a manifest: the recipients of its CT-e and notes, of
// its other documents, and its issuer.
inline constexpr char Q_MDFeEmail_SQL[] =
    "SELECT DISTINCT e.email FROM velmo_ven.entidade_email e "
    "WHERE e.tipo_mail = 'FA' AND e.id_entidade IN ("
    "  SELECT c.destinatario_id_entidade FROM velmo_fis.mdfe_documento d JOIN velmo_fis.cte c ON c.id_cte = d.id_cte "
    "   WHERE d.id_mdfe = CAST(:id_mdfe AS numeric) "
    "  UNION SELECT n.id_entidade_dest FROM velmo_fis.mdfe_documento d JOIN velmo_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal "
    "   WHERE d.id_mdfe = CAST(:id_mdfe AS numeric) "
    "  UNION SELECT d.destinatario_id_entidade FROM velmo_fis.mdfe_documento d "
    "   WHERE d.id_mdfe = CAST(:id_mdfe AS numeric) AND d.id_cte IS NULL AND d.id_nota_fiscal IS NULL "
    "  UNION SELECT m.emitente_id_entidade FROM velmo_fis.mdfe m WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)) "
    "ORDER BY e.email";

// The same addresses with the company's own mail account, for the in-process panel.
inline constexpr char Q_MDFeEmailNativo_SQL[] =
    "SELECT a.email, p.servidor_smtp, p.email_remetente, p.porta_smtp, p.usuario_aut_smtp, p.senha_email "
    "FROM (SELECT DISTINCT e.email FROM velmo_ven.entidade_email e "
    "  WHERE e.tipo_mail = 'FA' AND e.id_entidade IN ("
    "    SELECT c.destinatario_id_entidade FROM velmo_fis.mdfe_documento d JOIN velmo_fis.cte c ON c.id_cte = d.id_cte "
    "     WHERE d.id_mdfe = CAST(:id_mdfe AS numeric) "
    "    UNION SELECT n.id_entidade_dest FROM velmo_fis.mdfe_documento d JOIN velmo_nfe.nota_fiscal n ON n.id_nota_fiscal = d.id_nota_fiscal "
    "     WHERE d.id_mdfe = CAST(:id_mdfe AS numeric) "
    "    UNION SELECT d.destinatario_id_entidade FROM velmo_fis.mdfe_documento d "
    "     WHERE d.id_mdfe = CAST(:id_mdfe AS numeric) AND d.id_cte IS NULL AND d.id_nota_fiscal IS NULL "
    "    UNION SELECT m.emitente_id_entidade FROM velmo_fis.mdfe m WHERE m.id_mdfe = CAST(:id_mdfe AS numeric))) a "
    "LEFT JOIN velmo_nfe.parametros p ON p.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "ORDER BY a.email";

// The drivers offered by the driver search: employees of the configured driver function.
inline constexpr char Q_PesquisaCondutorMDFe_SQL[] =
    "SELECT f.codigo_funcionario \"Código\", e.cpf_cnpj \"CPF\", e.nome \"Nome\" "
    "FROM velmo_rh.funcionario f JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE f.codigo_funcao IN (SELECT c.codigo_funcao_motorista FROM velmo.config_velmo c) "
    "ORDER BY f.codigo_funcionario";

inline constexpr char Q_EmpresaCupom_SQL[] =
    "SELECT c.codigo_empresa FROM velmo_pdv.cupom c WHERE c.id_cupom = CAST(:id_cupom AS numeric)";

inline constexpr char Q_DadosCondutorMDFe_SQL[] =
    "SELECT e.id_entidade, e.cpf_cnpj, e.nome FROM velmo_rh.funcionario f JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE f.codigo_funcionario = CAST(:codigo_funcionario AS numeric)";

// The event time (the server's clock with the session's time zone) and the protocol of a manifest.
inline constexpr char Q_EncerramentoMDFe_SQL[] =
    "SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD') || 'T' || to_char(velmo.sysdate(), 'HH24:MI:SS') || to_char(now(), 'TZH:TZM') "
    "AS data_hora_evento, m.numero_protocolo FROM velmo_fis.mdfe m WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)";

inline constexpr char GravarCondutorMDFe_SQL[] =
    "INSERT INTO velmo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) "
    "VALUES (nextval('velmo_fis.sq_mdfe_motorista'), CAST(:id_mdfe AS numeric), CAST(:id_entidade AS numeric), :nome, :cpf)";

inline constexpr char HabilitaReplicacaoMDFe_SQL[] = "SELECT velmo.pkg_rpl__enable_replication_mode()";
inline constexpr char DesabilitaReplicacaoMDFe_SQL[] = "SELECT velmo.pkg_rpl__disable_replication_mode()";
// The cancellation's XML kept when none is given.
inline constexpr char SetarSituacaoMDFeCancelado_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'C', usuario_cancelamento = upper(session_user), "
    "xml_cancelamento = COALESCE(CAST(:xml_cancelamento AS text), xml_cancelamento), "
    "data_cancelamento = COALESCE(to_timestamp(CAST(:data_cancelamento AS text), 'DD/MM/YYYY HH24:MI:SS'), data_cancelamento) "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char SetarSituacaoMDFeDenegado_SQL[] = "UPDATE velmo_fis.mdfe SET situacao = 'G' WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char SetarSituacaoMDFeDigitacao_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'D', forma_emissao = 1 WHERE id_mdfe = CAST(:id_mdfe AS numeric)";

}  // namespace edoc
