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

}  // namespace edoc
