/*
 * Holds the texts of the three calls of the return package, and enters each in the SQL catalogue
 * under DevolucaoPedido.
 */
#include "invoicing/U_DevolucaoPedido_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// The casts give each parameter a type even when it is NULL, as for a return without an outgoing
// note. The sixth argument is a fixed NULL, so callers bind five names.
const char Inclui_Devolucao_SQL[] =
    "CALL /* PRG #5123 */ velmo_ven.pkg_devolucao_pedido__inclui_devolucao(CAST(:sequencial_pedido AS numeric), "
    "CAST(:sequencial_nota_saida AS numeric), CAST(:codigo_motivo_devolucao AS numeric), CAST(:tipo_devolucao AS varchar), "
    "CAST(:sequencial_pedido_abatimento AS numeric), NULL)";
const char Atualiza_Pedido_Devolvido_SQL[] =
    "CALL /* PRG #5123 */ velmo_ven.pkg_devolucao_pedido__atualiza_pedido(CAST(:id_devolucao_pedido AS numeric), "
    "CAST(:sequencial_pedido AS numeric), CAST(:codigo_motivo_devolucao AS numeric), CAST(:sequencial_produto AS numeric), "
    "CAST(:tipo_devolucao AS varchar), CAST(:desconto AS numeric), CAST(:quantidade_devolvida AS numeric), "
    "CAST(:sequencial_pedido_abatimento AS numeric))";
const char Desfaz_Devolucao_SQL[] =
    "CALL /* PRG #5123 */ velmo_ven.pkg_devolucao_pedido__desfaz_devolucao(CAST(:id_devolucao_pedido AS numeric))";

// A new text needs its own entry here besides its declaration in the header.
VELMO_SQL_CATALOG(DevolucaoPedido, Inclui_Devolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoPedido, Atualiza_Pedido_Devolvido_SQL);
VELMO_SQL_CATALOG(DevolucaoPedido, Desfaz_Devolucao_SQL);

}  // namespace invoicing
