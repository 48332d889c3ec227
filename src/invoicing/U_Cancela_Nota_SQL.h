#pragma once
// The texts of cancelling a note, undoing a billing, the delete of a note and the observation
// editors.
namespace invoicing {

// The order's notes that are not cancelled.
inline constexpr char Q_Nota_Cancela_SQL[] =
    "SELECT /*PRG# 4497*/ * FROM velmo_mat.nota_saida WHERE sequencial_pedido = :sequencial_pedido "
    "AND COALESCE(situacao, ' ') <> 'C'";
// The reason of a cancellation, in the note's observation for the fiscal books.
inline constexpr char Grava_Motivo_Cancelamento_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_mat.nota_saida SET observacoes_livros_fiscais = :mensagem "
    "WHERE sequencial_nota_saida = :sequencial_nota_saida";
inline constexpr char Cancelar_Nota_Saida_SQL[] =
    "CALL velmo_ven.pkg_pedido__cancelar_nota_saida(CAST(:SEQUENCIAL_PEDIDO AS numeric), "
    "CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), CAST(:REIMPRIMIR_NOTA AS numeric))";
inline constexpr char Cancela_Pedido_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_ven.pedido SET situacao = 'C', reimprimir_nota = :reimprimir_nota "
    "WHERE sequencial_pedido = :sequencial_pedido";
// The order's boxes distributed to the items of a note become free again.
inline constexpr char Libera_Caixas_Nota_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL "
    "WHERE distribuido = 1 AND id_item_saida_produto IN (SELECT i.id_item_saida_produto "
    "FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = :sequencial_nota_saida)";
inline constexpr char Desfazer_Faturamento_SQL[] =
    "CALL velmo_ven.pkg_nota_saida__desfazer_faturamento(CAST(:seq_romaneio AS numeric), "
    "CAST(:sequencial_pedido AS numeric))";
// Before a note is deleted: its rows on the load, and its receivable titles with every relation
// they have.
inline constexpr char Exclui_Item_Romaneio_SQL[] =
    "DELETE /*PRG#4492*/ FROM velmo_ven.item_romaneio WHERE sequencial_romaneio = :sequencial_romaneio "
    "AND sequencial_nota_saida = :sequencial_nota_saida";
inline constexpr char Exclui_Titulos_Nota_SQL[] =
    "WITH t AS (SELECT DISTINCT r.sequencial_titulo_receber FROM velmo_fin.relacionamento_titulo_receber r "
    "WHERE r.sequencial_nota_saida = :sequencial_nota_saida), "
    "rel AS (DELETE FROM velmo_fin.relacionamento_titulo_receber r USING t WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber) "
    "DELETE /*PRG#4492*/ FROM velmo_fin.titulo_receber tr USING t WHERE tr.sequencial_titulo_receber = t.sequencial_titulo_receber";

// The body observation of a generated note.
inline constexpr char Atualiza_Observacao_Nota_SQL[] =
    "UPDATE /*PRG#6320*/ VELMO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO "
    "WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA";
// The observation of one document of an e-document panel's selection, by kind.
inline constexpr char Grava_Observacao_Saida_SQL[] =
    "UPDATE velmo_mat.nota_saida SET observacoes_corpo = :observacoes WHERE id_nota_fiscal = :id_nota_fiscal";
inline constexpr char Grava_Observacao_Entrada_SQL[] =
    "UPDATE velmo_mat.nota_entrada SET observacoes_adicionais = :observacoes WHERE id_nota_fiscal = :id_nota_fiscal";
inline constexpr char Grava_Observacao_CTe_SQL[] =
    "UPDATE velmo_fis.cte SET observacoes_gerais = :observacoes WHERE id_cte = :id_cte";
inline constexpr char Grava_Observacao_MDFe_SQL[] =
    "UPDATE velmo_fis.mdfe SET informacao_complementar = :observacoes WHERE id_mdfe = CAST(:id_mdfe AS numeric)";

}  // namespace invoicing
