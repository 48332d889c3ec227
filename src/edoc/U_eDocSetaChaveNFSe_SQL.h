#pragma once
// The one write to the document server's own NFS-e table: a rejected RPS taken as sent.
namespace edoc {

inline constexpr char Upd_TspdNFSe_Chave_SQL[] =
    "UPDATE \"TspdNFSe\" SET nprotocolo = :nprotocolo, dtautorizacao = :dtautorizacao, nnota = :nnota, "
    "codverificacao = '', situacao = 'ENVIADA' WHERE nrps = :nrps AND situacao = 'REJEITADA'";

}  // namespace edoc
