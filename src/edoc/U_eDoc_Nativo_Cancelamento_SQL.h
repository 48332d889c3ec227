#pragma once
// The texts of the NF-e, NFC-e and CT-e cancellation of the in-process panel.
namespace edoc {

// One note's cancellation row: its key, protocol, state, stored justification, the date the
// cancellation carries (its own, else the server's), its state's time zone, whether it is an
// NFC-e and the coupon of its outgoing note.
inline constexpr char Q_cancelamento_SQL[] =
    "SELECT nf.chave_acesso, nf.id_nota_fiscal, nf.numero_documento, nf.serie, nf.situacao, nf.justificativa_cancelamento, "
    "nf.data_emissao, COALESCE(nf.data_cancelamento, CAST(velmo.sysdate() AS timestamp(0))) AS data_cancelamento_nfe, "
    "nf.numero_protocolo, es.fuso_horario, nf.especie, ns.id_cupom, nf.codigo_empresa, nf.data_cancelamento_banco, "
    "CASE WHEN md.codigo = '65' OR substr(nf.chave_acesso, 21, 2) = '65' THEN 1 ELSE 0 END AS is_nfce "
    "FROM velmo_nfe.nota_fiscal nf "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa "
    "LEFT JOIN velmo_mat.estado es ON es.uf = e.uf "
    "LEFT JOIN velmo_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = nf.id_modelo_documento_efd "
    "LEFT JOIN LATERAL (SELECT s.id_cupom FROM velmo_mat.nota_saida s WHERE s.id_nota_fiscal = nf.id_nota_fiscal "
    "  ORDER BY s.sequencial_nota_saida LIMIT 1) ns ON TRUE "
    "WHERE nf.id_nota_fiscal = :id_nota_fiscal";

inline constexpr char Q_CancelamentoCTe_SQL[] =
    "SELECT c.id_cte, c.justificativa_cancelamento, c.data_cancelamento, c.situacao, c.chave_acesso, "
    "velmo.so_numero(e.cgc) AS cnpj, COALESCE(c.data_cancelamento, CAST(velmo.sysdate() AS timestamp(0))) AS data_cancelamento_cte, "
    "es.fuso_horario AS fuso, c.numero_protocolo AS protocolo, c.numero_documento, c.codigo_empresa, c.data_cancelamento_banco "
    "FROM velmo_fis.cte c "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = c.codigo_empresa "
    "LEFT JOIN velmo_mat.estado es ON es.uf = e.uf "
    "WHERE c.id_cte = :id_cte";

// A return occurrence on the order of the note's outgoing note.
inline constexpr char VerificaBO_SQL[] =
    "SELECT count(*) FROM velmo_ven.boletim_ocorrencia_dev b "
    "WHERE b.sequencial_pedido IN (SELECT ns.sequencial_pedido FROM velmo_mat.nota_saida ns WHERE ns.id_nota_fiscal = :ID_NOTA)";

// The manifest of a note or a CT-e that is neither in typing nor cancelled, with its state's text.
inline constexpr char ExisteMDFeAtivo_SQL[] =
    "SELECT m.id_mdfe, m.situacao, "
    "CASE m.situacao WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizado' WHEN 'E' THEN 'Encerrado' "
    "WHEN 'G' THEN 'Denegado' ELSE m.situacao END AS descricao_situacao "
    "FROM velmo_fis.mdfe_documento d JOIN velmo_fis.mdfe m ON m.id_mdfe = d.id_mdfe "
    "WHERE (d.id_nota_fiscal = :ID_NOTA OR d.id_cte = :ID_CTE) AND COALESCE(m.situacao, 'D') NOT IN ('D', 'C') "
    "ORDER BY m.id_mdfe LIMIT 1";

// A receivable of the CT-e with an amount received.
inline constexpr char ExisteTituloRecebidoCTe_SQL[] =
    "SELECT count(*) FROM velmo_fis.cte_titulo_receber ct "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = ct.sequencial_titulo_receber "
    "WHERE ct.id_cte = :ID_CTE AND COALESCE(t.valor_recebido, 0) > 0";

inline constexpr char DocumentoEmitidoForaSistema_SQL[] =
    "SELECT COALESCE(cat.documento_emitido_fora_sistema, 0) FROM velmo_fis.cte c "
    "JOIN velmo_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte WHERE c.id_cte = :ID_CTE";

inline constexpr char SetUsuario_SQL[] = "CALL velmo.pkg_velmo__set_usuario(CAST(CURRENT_USER AS varchar))";
inline constexpr char CancelarNFe_SQL[] =
    "CALL velmo_nfe.pkg_nota_fiscal__cancelar_nfe(CAST(:id_nota_fiscal AS numeric), CAST(:reimprime_nota AS numeric), "
    "CAST(:justificativa AS varchar), CAST(:data_cancelamento AS timestamp), CAST(:motivo_cancelamento AS varchar), "
    "CAST(:id_recepcao_fisica AS numeric), CAST(:sequencia_pedido_destino AS numeric))";
inline constexpr char CancelarCTe_SQL[] =
    "CALL velmo_fis.pkg_cte__cancelar_cte(CAST(:ID_CTE AS numeric), "
    "CAST(to_timestamp(CAST(:data_cancelamento AS varchar), 'DD/MM/YYYY HH24:MI:SS') AS timestamp), CAST(:tipo AS varchar))";
inline constexpr char CancelarCTeDataServidor_SQL[] =
    "CALL velmo_fis.pkg_cte__cancelar_cte(CAST(:ID_CTE AS numeric), CAST(velmo.sysdate() AS timestamp), 'C')";

inline constexpr char SetarSituacaoNFeCancelada_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET xml_cancelamento = :XML, numero_protocolo_cancelamento = :PROTOCOLO, situacao = 'C', "
    "data_cancelamento = CAST(to_timestamp(CAST(:DATA AS varchar), 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)) "
    "WHERE id_nota_fiscal = :ID_NOTA";

// A note marked in processing for a cancellation whose event was never asked for: authorised again.
inline constexpr char VoltaNFeAutorizada_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :ID_NOTA AND situacao = 'P'";

// The coupon of an NFC-e: cancelled at the server's date by the session's user.
inline constexpr char CancelarCupom_SQL[] =
    "UPDATE velmo_pdv.cupom SET situacao = 'C', data_cancelamento = CAST(velmo.sysdate() AS timestamp(0)), "
    "motivo_cancelamento = :MOTIVO, usuario_cancelamento = substr(trim(CURRENT_USER), 1, 30) WHERE id_cupom = :ID_CUPOM";

// The note of a company that issues no NF-e: cancelled at once, no event being due.
inline constexpr char CancelarNotaSemNFe_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'C', "
    "data_cancelamento = CAST(to_timestamp(CAST(:DATA AS varchar), 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)) "
    "WHERE id_nota_fiscal = :ID_NOTA";

inline constexpr char ValidaRetornoCancelamentoCTe_SQL[] =
    "UPDATE velmo_fis.cte SET numero_protocolo_cancelamento = :PROTOCOLO, justificativa_cancelamento = :JUSTIFICATIVA, "
    "usuario_cancelamento = substr(trim(CURRENT_USER), 1, 30), "
    "data_cancelamento = CAST(to_timestamp(CAST(:DATA AS varchar), 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)), situacao = 'C' "
    "WHERE id_cte = :ID_CTE";
inline constexpr char SetarSituacaoCTeCancelado_SQL[] =
    "UPDATE velmo_fis.cte SET situacao = 'C', xml_cancelamento = COALESCE(:XML, xml_cancelamento), "
    "data_cancelamento = CAST(to_timestamp(CAST(:DATA AS varchar), 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)) "
    "WHERE id_cte = :ID_CTE";

}  // namespace edoc
