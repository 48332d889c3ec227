#pragma once
// The look-ups of the coupon assembly: the coupon's order category and the category's
// intermediary (shared session), and a technical note's validity on the point of sale's side.
namespace edoc {

inline constexpr char CFeSAT_CategoriaCupom_SQL[] =
    "SELECT COALESCE(sequencial_categoria_pedido, 0) FROM velmo_pdv.cupom WHERE id_cupom = CAST(:ID_CUPOM AS numeric)";
inline constexpr char CFeSAT_CnpjIntermediador_SQL[] =
    "SELECT COALESCE(cnpj_intermediador, '') FROM velmo_pdv.categoria_pedido "
    "WHERE sequencial_categoria_pedido = CAST(:CATEGORIA AS numeric)";
inline constexpr char CFeSAT_PerfilIntermediador_SQL[] =
    "SELECT COALESCE(identificacao_perfil, '') FROM velmo_pdv.categoria_pedido "
    "WHERE sequencial_categoria_pedido = CAST(:CATEGORIA AS numeric)";
inline constexpr char CFeSAT_VigenciaNotaTecnica_SQL[] =
    "SELECT velmo_pdv.data_vigencia_nota_tecnica(CAST(:CODIGO AS varchar), CAST(:VERSAO AS varchar), CAST(:EMPRESA AS numeric), "
    "CAST(:MODELO AS varchar), CAST(:AMBIENTE AS varchar))";

}  // namespace edoc
