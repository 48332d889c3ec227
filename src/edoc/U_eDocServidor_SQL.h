#pragma once
// The document-server client's statements.

namespace edoc {

inline constexpr char DescricaoSituacao_SQL[] = "SELECT left(velmo_nfe.descricao_situacao(:situacao), 100)";

}  // namespace edoc

namespace edoc {

// The invoicing addresses of a note's recipient.
inline constexpr char EmailsDestinatario_SQL[] =
    "SELECT DISTINCT email FROM velmo_ven.entidade_email WHERE id_entidade = :id_entidade AND tipo_mail = 'FA' ORDER BY email";

// The number of a batch sent to the server.
inline constexpr char NumeroLoteNFe_SQL[] = "SELECT nextval('velmo_nfe.sq_numero_lote')";
// A note's number, series and key as the marking left them.
inline constexpr char NumeracaoNotaServidor_SQL[] =
    "SELECT numero_documento, serie, chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :ID_NOTA";

}  // namespace edoc
