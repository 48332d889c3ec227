#pragma once
// The texts of the document-server panel's CT-e send.
namespace edoc {

inline constexpr char NumeroLoteCTe_SQL[] = "SELECT nextval('velmo_fis.sq_cte_numero_lote')";

}  // namespace edoc
