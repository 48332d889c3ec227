#pragma once
// The document-server client's statements.

namespace edoc {

inline constexpr char DescricaoSituacao_SQL[] = "SELECT left(velmo_nfe.descricao_situacao(:situacao), 100)";

}  // namespace edoc
