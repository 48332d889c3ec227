#pragma once
// The texts of the document-server panel's freight-letter steps.
namespace edoc {

// The entry note already made from a letter.
inline constexpr char NotaEntradaDaCartaFreteServidor_SQL[] =
    "SELECT n.sequencial_nota_entrada FROM velmo_mat.nota_entrada n WHERE n.sequencial_carta_frete = CAST(:sequencial_carta_frete AS numeric) "
    "LIMIT 1";

}  // namespace edoc
