#pragma once
// The document-server client's statements.

namespace edoc {

inline constexpr char DescricaoSituacao_SQL[] = "SELECT left(velmo_nfe.descricao_situacao(:situacao), 100)";

}  // namespace edoc

namespace edoc {

// The invoicing addresses of a note's recipient.
inline constexpr char EmailsDestinatario_SQL[] =
    "SELECT DISTINCT email FROM velmo_ven.entidade_email WHERE id_entidade = :id_entidade AND tipo_mail = 'FA' ORDER BY email";

}  // namespace edoc
