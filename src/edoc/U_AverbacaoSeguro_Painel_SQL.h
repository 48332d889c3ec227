#pragma once
// The texts of the endorsement step both e-document panels run after a CT-e send, resolve or
// cancellation.
namespace edoc {

// Cancelled CT-e whose endorsement cancellation is still pending, each with its lowest insurance
// row of the issuer's responsibility among those whose insurer retries and whose day window
// (days between emission and today, either way) is still open.
inline constexpr char Q_CtePendenteAverbacaoSeguro_SQL[] =
    "SELECT c.id_cte FROM velmo_fis.cte c "
    "  JOIN velmo_fis.cte_seguro cs ON cs.id_cte_seguro = (SELECT MIN(x.id_cte_seguro) FROM velmo_fis.cte_seguro x "
    "        JOIN velmo_fis.seguradora s ON s.id_seguradora = x.id_seguradora "
    "        WHERE x.id_cte = c.id_cte AND x.responsavel_seguro = 4 AND x.situacao_averbacao = 'P' "
    "          AND x.xml_retorno_averbacao IS NOT NULL AND s.bo_enviar_averbacao_pendente = 1 "
    "          AND s.numero_dia_envio >= abs(CAST(velmo.sysdate() AS date) - CAST(c.data_emissao AS date))) "
    " WHERE c.situacao = 'C' "
    " ORDER BY c.id_cte";

inline constexpr char SetarAverbacaoPendente_SQL[] =
    "UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'P' WHERE id_cte = :id_cte";
inline constexpr char SetarAverbacaoAverbada_SQL[] =
    "UPDATE velmo_fis.cte_seguro SET origem_averbacao = 'A', xml_retorno_averbacao = :xml, numero_averbacao = :numero, "
    "usuario_averbacao = substr(trim(CURRENT_USER), 1, 30), "
    "data_averbacao = CASE WHEN COALESCE(CAST(:momento AS varchar), '') = '' THEN velmo.sysdate() ELSE to_timestamp(:momento, 'DD/MM/YYYY HH24:MI:SS') END, "
    "situacao_averbacao = 'A' WHERE id_cte = :id_cte";
inline constexpr char SetarAverbacaoViagem_SQL[] =
    "UPDATE velmo_fis.cte_viagem_pedido_seguro SET numero_averbacao = :numero "
    " WHERE id_cte_viagem_pedido = (SELECT c.id_cte_viagem_pedido FROM velmo_fis.cte c WHERE c.id_cte = :id_cte) "
    "   AND id_seguradora IN (SELECT cs.id_seguradora FROM velmo_fis.cte_seguro cs WHERE cs.id_cte = :id_cte)";
inline constexpr char SetarAverbacaoCancelada_SQL[] =
    "UPDATE velmo_fis.cte_seguro SET xml_retorno_cancelamento = :xml, numero_averbacao = :numero, "
    "usuario_cancelamento = substr(trim(CURRENT_USER), 1, 30), "
    "data_cancelamento = CASE WHEN COALESCE(CAST(:momento AS varchar), '') = '' THEN velmo.sysdate() ELSE to_timestamp(:momento, 'DD/MM/YYYY HH24:MI:SS') END, "
    "situacao_averbacao = 'C' WHERE id_cte = :id_cte";

// The insurance rows of the manifests carrying the CT-e that have no endorsement row with the number.
inline constexpr char Q_MDFeSeguroSemAverbacao_SQL[] =
    "SELECT ms.id_mdfe_seguro FROM velmo_fis.mdfe_seguro ms "
    "  JOIN velmo_fis.mdfe_documento md ON md.id_mdfe = ms.id_mdfe "
    " WHERE md.id_cte = :id_cte AND NOT EXISTS (SELECT 1 FROM velmo_fis.mdfe_seguro_averbacao a "
    "        WHERE a.id_mdfe_seguro = ms.id_mdfe_seguro AND a.numero_averbacao = :numero) "
    " ORDER BY ms.id_mdfe, ms.id_mdfe_seguro";
inline constexpr char Q_insereAverbacao_SQL[] =
    "INSERT INTO velmo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) "
    "VALUES (nextval('velmo_fis.sq_mdfe_seguro_averbacao'), :id_mdfe_seguro, :numero)";
// The endorsement rows with the number of the manifests carrying the CT-e.
inline constexpr char Q_MDFeAverbacaoNumero_SQL[] =
    "SELECT a.id_mdfe_seguro_averbacao FROM velmo_fis.mdfe_seguro_averbacao a "
    "  JOIN velmo_fis.mdfe_seguro ms ON ms.id_mdfe_seguro = a.id_mdfe_seguro "
    "  JOIN velmo_fis.mdfe_documento md ON md.id_mdfe = ms.id_mdfe "
    " WHERE md.id_cte = :id_cte AND a.numero_averbacao = :numero ORDER BY ms.id_mdfe, a.id_mdfe_seguro_averbacao";
inline constexpr char Q_ExcluiAverbacao_SQL[] =
    "DELETE FROM velmo_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro_averbacao = :id_mdfe_seguro_averbacao";

}  // namespace edoc
