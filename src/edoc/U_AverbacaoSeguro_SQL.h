#pragma once
// The texts of the cargo-insurance endorsement and of the panel's endorsement step.
namespace edoc {

// The CT-e's XML and its insurer's account, for the first qualifying insurance row.
inline constexpr char CarregaEnvioAverbacao_SQL[] =
    "SELECT s.utiliza_web_service, s.codigo_atm, s.usuario_web_service, s.senha_web_service, c.arquivo_cte, c.xml_cancelamento "
    "  FROM velmo_fis.cte c "
    "  JOIN velmo_fis.cte_seguro cs ON cs.id_cte = c.id_cte "
    "  JOIN velmo_fis.seguradora s ON s.id_seguradora = cs.id_seguradora "
    " WHERE c.id_cte = :id_cte "
    "   AND c.tipo_cte = 0 "
    "   AND cs.responsavel_seguro = 4 "
    "   AND COALESCE(cs.situacao_averbacao, 'P') <> 'C' "
    " ORDER BY cs.id_seguradora, cs.id_cte_seguro";

// The CT-e of the company still to be endorsed: authorised and not endorsed, or cancelled with
// its endorsement not yet cancelled; each with the kind of endorsement it waits for (0, 1).
inline constexpr char Q_CTeAverbacaoPendente_SQL[] =
    "SELECT DISTINCT c.id_cte, c.situacao, CASE WHEN c.situacao = 'C' THEN 1 ELSE 0 END AS tipo "
    "  FROM velmo_fis.cte c "
    "  JOIN velmo_fis.cte_viagem v ON v.id_cte_viagem = c.id_cte_viagem "
    "  JOIN velmo_fis.cte_seguro cs ON cs.id_cte = c.id_cte "
    " WHERE v.codigo_empresa = :codigo_empresa "
    "   AND c.tipo_cte = 0 "
    "   AND cs.responsavel_seguro = 4 "
    "   AND ((c.situacao = 'A' AND COALESCE(cs.situacao_averbacao, 'P') = 'P') "
    "     OR (c.situacao = 'C' AND cs.situacao_averbacao = 'A')) "
    " ORDER BY c.id_cte";

// The outcome on the CT-e's insurance rows of the issuer's responsibility.
inline constexpr char GravaAverbacaoCTe_SQL[] =
    "UPDATE velmo_fis.cte_seguro SET situacao_averbacao = :situacao, numero_averbacao = :numero "
    " WHERE id_cte = :id_cte AND responsavel_seguro = 4 AND COALESCE(situacao_averbacao, 'P') <> 'C'";

}  // namespace edoc
