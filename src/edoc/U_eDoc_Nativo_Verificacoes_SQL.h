#pragma once
// The look-ups of the in-process panel's checks, ticks and coupon helpers.

namespace edoc {

// When a technical note takes effect: a company's row over the general one (company 0). The
// versions are stored as typed ("1", "1.01", "1.10"), so they are compared as numbers.
inline constexpr char VigenciaNotaTecnicaNativo_SQL[] =
    "SELECT v.data_vigencia FROM velmo_pdv.vigencia_nota_tecnica v "
    "WHERE v.nota_tecnica = :CODIGO AND CAST(v.versao AS numeric) = CAST(:VERSAO AS numeric) "
    "AND v.modelo = :MODELO AND v.ambiente = :AMBIENTE AND v.codigo_empresa IN (0, :EMPRESA) "
    "ORDER BY v.codigo_empresa DESC LIMIT 1";

// The order category of a coupon.
inline constexpr char CategoriaCupomNativo_SQL[] =
    "SELECT c.sequencial_categoria_pedido FROM velmo_pdv.cupom c WHERE c.id_cupom = :ID_CUPOM";

// The intermediary of the sales of a point-of-sale category.
inline constexpr char IntermediadorCategoriaCupomNativo_SQL[] =
    "SELECT cp.cnpj_intermediador, cp.identificacao_perfil FROM velmo_pdv.categoria_pedido cp "
    "WHERE cp.sequencial_categoria_pedido = :CATEGORIA";

}  // namespace edoc
