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

}  // namespace edoc
