#pragma once
// The texts of the document-server panel's manifest send, resolve and audit rows.
namespace edoc {

inline constexpr char NumeroLoteMDFe_SQL[] = "SELECT nextval('velmo_fis.sq_mdfe_numero_lote')";
inline constexpr char SetarFormaEmissaoMDFe_SQL[] =
    "UPDATE velmo_fis.mdfe SET forma_emissao = CAST(:forma AS numeric), "
    "contingencia_data = CASE WHEN CAST(:forma AS numeric) = 2 THEN velmo.sysdate() END, "
    "contingencia_justificativa = CASE WHEN CAST(:forma AS numeric) = 2 THEN CAST(:justificativa AS text) END "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
// The send's mark takes only a manifest still in typing.
inline constexpr char MarcarMDFeEnvio_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'P', usuario_transmissao = upper(trim(session_user)) "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric) AND situacao = 'D'";
inline constexpr char SetarMDFeProcessamento_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'P', usuario_transmissao = upper(trim(session_user)) WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char SetarMDFeAutorizada_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'A', data_autorizacao = to_timestamp(CAST(:data AS text), 'DD/MM/YYYY HH24:MI:SS'), "
    "numero_protocolo = :protocolo WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char SetarMDFeEncerrada_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'E', data_encerramento = to_timestamp(CAST(:data AS text), 'DD/MM/YYYY HH24:MI:SS'), "
    "numero_protocolo_encerramento = :protocolo, usuario_encerramento = upper(trim(session_user)) WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char GravarXMLMDFe_SQL[] = "UPDATE velmo_fis.mdfe SET arquivo_mdfe = :xml WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char EmitenteMDFe_SQL[] = "SELECT emitente_cnpj FROM velmo_fis.mdfe WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char RegistraLogRetorno_SQL[] =
    "INSERT INTO velmo.log_velmo (usuario, data, form, action, observacao) "
    "VALUES (upper(trim(session_user)), velmo.sysdate(), :form, :action, :observacao)";

// An outgoing note of the manifest's load neither authorised, cancelled nor in contingency.
inline constexpr char NotaPendenteMDFe_SQL[] =
    "SELECT count(*) FROM velmo_fis.mdfe m JOIN velmo_mat.nota_saida ns ON ns.sequencial_romaneio = m.sequencial_romaneio "
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal "
    "WHERE m.id_mdfe = CAST(:id_mdfe AS numeric) AND nf.situacao NOT IN ('A', 'T', 'C') "
    "AND NOT (nf.situacao = 'D' AND COALESCE(nf.forma_emissao, 1) = 2)";
// The state, key and protocol of a manifest and the event time of its cancellation or closing
// (the server's clock with the session's time zone).
inline constexpr char EventoMDFe_SQL[] =
    "SELECT m.situacao, m.chave_acesso, m.numero_protocolo, "
    "to_char(velmo.sysdate(), 'YYYY-MM-DD') || 'T' || to_char(velmo.sysdate(), 'HH24:MI:SS') || to_char(now(), 'TZH:TZM') AS data_hora_evento, "
    "to_char(COALESCE(m.data_encerramento, velmo.sysdate()), 'YYYY-MM-DD') AS data_encerramento_mdfe, "
    "substr(CAST(v.emit_ibge AS text), 1, 2) AS emitente_uf_codigo_ibge, CAST(v.emit_ibge AS text) AS emitente_municipio_codigo "
    "FROM velmo_fis.mdfe m LEFT JOIN velmo_fis.v_mdfe v ON v.id_mdfe = m.id_mdfe WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)";
// The cancellation's date stays as it was.
inline constexpr char CancelarMDFe_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'C', numero_protocolo_cancelamento = :protocolo, justificativa_cancelamento = :justificativa, "
    "usuario_cancelamento = upper(trim(session_user)), xml_cancelamento = COALESCE(CAST(:xml AS text), xml_cancelamento) "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric)";

}  // namespace edoc
