#pragma once
// The texts of the in-process panel's manifest send, resolve, cancellation and closing.
namespace edoc {

// An outgoing note of the manifest's load that blocks its send: not authorised, cancelled or in
// contingency, unless it is in typing for FS-DA.
inline constexpr char Q_NotasRomaneioMDFe_SQL[] =
    "SELECT n.id_nota_fiscal FROM velmo_mat.nota_saida s JOIN velmo_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal "
    "WHERE s.sequencial_romaneio = (SELECT m.sequencial_romaneio FROM velmo_fis.mdfe m WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)) "
    "  AND COALESCE(n.situacao, ' ') NOT IN ('A', 'T', 'C') "
    "  AND NOT (COALESCE(n.situacao, ' ') = 'D' AND COALESCE(n.forma_emissao, 1) = 2) "
    "LIMIT 1";

inline constexpr char SetarFormaEmissaoMDFeNativo_SQL[] =
    "UPDATE velmo_fis.mdfe SET forma_emissao = CAST(:forma_emissao AS numeric), "
    "contingencia_data = CASE WHEN CAST(:forma_emissao AS numeric) = 2 THEN velmo.sysdate() END, "
    "contingencia_justificativa = CASE WHEN CAST(:forma_emissao AS numeric) = 2 THEN CAST(:justificativa AS varchar) END "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric)";

// The send's mark takes only a manifest still in typing: another station may have taken it.
inline constexpr char MarcarMDFeEnvioNativo_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'P', usuario_transmissao = substr(trim(CURRENT_USER), 1, 30) "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric) AND situacao = 'D'";
inline constexpr char SetarMDFeProcessamentoNativo_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'P', usuario_transmissao = substr(trim(CURRENT_USER), 1, 30) "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char GravarXMLMDFeNativo_SQL[] =
    "UPDATE velmo_fis.mdfe SET arquivo_mdfe = CAST(:arquivo AS text) WHERE id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char SetarMDFeAutorizadaNativo_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'A', data_autorizacao = to_timestamp(CAST(:data AS text), 'DD/MM/YYYY HH24:MI:SS'), "
    "numero_protocolo = CAST(:protocolo AS varchar) WHERE id_mdfe = CAST(:id_mdfe AS numeric) AND arquivo_mdfe LIKE '%<mdfeProc %'";
inline constexpr char SetarMDFeEncerradaNativo_SQL[] =
    "UPDATE velmo_fis.mdfe SET situacao = 'E', data_encerramento = to_timestamp(CAST(:data AS text), 'DD/MM/YYYY HH24:MI:SS'), "
    "numero_protocolo_encerramento = CAST(:protocolo AS varchar), usuario_encerramento = substr(trim(CURRENT_USER), 1, 30) "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric)";

inline constexpr char Q_NumeroLoteMDFe_SQL[] = "SELECT nextval('velmo_fis.sq_mdfe_numero_lote')";

inline constexpr char Q_ChaveMDFe_SQL[] =
    "SELECT m.chave_acesso, m.numero_mdfe FROM velmo_fis.mdfe m WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)";

// The event time with the connection's time zone, and the issuer's state zone and IBGE codes.
#define VELMO_MDFE_EVENTO                                                                                                \
    "to_char(velmo.sysdate(), 'YYYY-MM-DD') || 'T' || to_char(velmo.sysdate(), 'HH24:MI:SS') || to_char(now(), 'TZH:TZM') " \
    "AS data_hora_evento, COALESCE(es.fuso_horario, '-03:00') AS fuso "
inline constexpr char Q_CancelamentoMDFe_SQL[] =
    "SELECT m.id_mdfe, m.situacao, m.chave_acesso, m.numero_protocolo AS protocolo, " VELMO_MDFE_EVENTO
    "FROM velmo_fis.mdfe m JOIN velmo_fis.empresa e ON e.codigo_empresa = m.codigo_empresa "
    "LEFT JOIN velmo_mat.estado es ON es.uf = e.uf WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)";
inline constexpr char Q_EncerramentoMDFeNativo_SQL[] =
    "SELECT m.id_mdfe, m.situacao, m.chave_acesso, m.numero_protocolo, " VELMO_MDFE_EVENTO ", "
    "to_char(COALESCE(m.data_encerramento, velmo.sysdate()), 'YYYY-MM-DD') AS data_encerramento_mdfe, "
    "substr(CAST(v.emit_ibge AS text), 1, 2) AS emitente_uf_codigo_ibge, CAST(v.emit_ibge AS text) AS emitente_municipio_codigo "
    "FROM velmo_fis.mdfe m JOIN velmo_fis.v_mdfe v ON v.id_mdfe = m.id_mdfe LEFT JOIN velmo_mat.estado es ON es.uf = v.emit_uf "
    "WHERE m.id_mdfe = CAST(:id_mdfe AS numeric)";
// No commit of its own: the cancellation's transaction holds it.
inline constexpr char SetarMDFeCancelada_SQL[] =
    "UPDATE velmo_fis.mdfe SET numero_protocolo_cancelamento = CAST(:protocolo AS varchar), "
    "justificativa_cancelamento = CAST(:justificativa AS varchar), usuario_cancelamento = substr(trim(CURRENT_USER), 1, 30), "
    "data_cancelamento = to_timestamp(CAST(:data AS text), 'DD/MM/YYYY HH24:MI:SS'), situacao = 'C' "
    "WHERE id_mdfe = CAST(:id_mdfe AS numeric)";

}  // namespace edoc
