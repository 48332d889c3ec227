/*
 * Holds the SQL text behind the item's differential and ICMS benefit lookups and enters each
 * statement in the NotaEntradaItemDifal catalogue. The DIFAL formulas are database functions; the
 * text here only passes them named parameters. Each parameter is cast in place, which is why
 * callers can bind decimals as strings. This header has to stay included: its extern declarations
 * give the const arrays external linkage, and without them the other units would not link.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Difal_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The released base goes in as the last argument next to its flag; how the two are weighed is up
// to the function.
const char CalculaBaseDifAliquota_SQL[] =
    "SELECT /*PRG #1757*/ velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota(CAST(:P_FORMA_CALCULO_DIFAL AS varchar), "
    "CAST(:P_VALOR_MERCADORIA AS numeric), CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric), CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric), "
    "CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric), CAST(:P_LIBERA_BASE_DIF_ALIQUOTA AS numeric), CAST(:P_BASE_DIFERENCIAL_ALIQUOTA AS numeric)) "
    "AS base_diferencial_aliquota";
// The function takes its arguments in another order than the base function: the base comes third,
// and the internal rate before the origin one. Named parameters hide this from callers, but not
// from an edit of this text.
const char CalculaValorDifAliquota_SQL[] =
    "SELECT /*PRG #1757*/ velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota(CAST(:P_FORMA_CALCULO_DIFAL AS varchar), "
    "CAST(:P_VALOR_MERCADORIA AS numeric), CAST(:P_BASE_DIFERENCIAL_ALIQUOTA AS numeric), CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric), "
    "CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric), CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric)) AS valor_diferencial_aliquota";
// Base and value in one round trip: the value takes the base just worked out.
const char CalculaDifAliquota_SQL[] =
    "SELECT /*PRG #1757*/ b.base_diferencial_aliquota, velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota(CAST(:P_FORMA_CALCULO_DIFAL AS "
    "varchar), CAST(:P_VALOR_MERCADORIA AS numeric), b.base_diferencial_aliquota, CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric), "
    "CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric), CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric)) AS valor_diferencial_aliquota "
    "FROM (SELECT velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota(CAST(:P_FORMA_CALCULO_DIFAL AS varchar), "
    "CAST(:P_VALOR_MERCADORIA AS numeric), CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric), CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric), "
    "CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric), CAST(:P_LIBERA_BASE_DIF_ALIQUOTA AS numeric), CAST(:P_BASE_DIFERENCIAL_ALIQUOTA AS numeric)) "
    "AS base_diferencial_aliquota) b";
const char CalculaDifalCte_SQL[] =
    "SELECT /*PRG #1757*/ velmo_mat.pkg_item_entrada__calcula_difal_cte(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) AS calcula";
// COALESCE covers a null setting only; a company without a parameter row yields no row at all.
const char MarcaAutoDifalEmpresa_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(marcar_auto_nota_entrada_difal, 0) AS marcar_auto_nota_entrada_difal FROM velmo_mat.parametro_materiais "
    "WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";
const char ExigeBeneficioFiscal_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(exige_beneficio_fiscal_icms, 0) AS exige FROM velmo_fis.empresa WHERE codigo_empresa = CAST(:EMPRESA AS numeric)";
// Existence test: one row holding 1, or no row, so an empty result means the company has no
// benefit for that situation.
const char PossuiBeneficioFiscal_SQL[] =
    "SELECT /*PRG #1757*/ 1 AS possui FROM velmo_fis.empresa_beneficio_icms WHERE codigo_empresa = CAST(:EMPRESA AS numeric) "
    "AND codigo_situacao_tributaria = CAST(:CST AS varchar) LIMIT 1";
// When several adjustments fit the state and category, the lowest id wins, so the choice is
// repeatable.
const char BuscaAjusteIcmsDesonerado_SQL[] =
    "SELECT /*PRG #1757*/ codigo_ajuste FROM velmo_mat.categoria_ajustes_efd WHERE uf = CAST(:UF AS varchar) AND finalidade = 'ID' "
    "AND sequencial_categoria_entrada = CAST(:CATEGORIA AS numeric) ORDER BY id_categoria_ajustes_efd LIMIT 1";
// The note's party: its supplier, else its customer.
const char SuframaParte_SQL[] =
    "SELECT /*PRG #1757*/ p.suframa, p.data_validade_suframa, p.orgao_publico FROM ("
    "SELECT 1 AS ordem, f.suframa, f.data_validade_suframa, COALESCE(f.orgao_publico, 0) AS orgao_publico FROM velmo_mat.fornecedor f "
    "WHERE f.codigo_fornecedor = CAST(:FORNECEDOR AS numeric) UNION ALL "
    "SELECT 2, c.suframa, c.data_validade_suframa, COALESCE(c.orgao_publico, 0) FROM velmo_fin.cliente c "
    "WHERE c.codigo_cliente = CAST(:CLIENTE AS numeric)) p ORDER BY p.ordem LIMIT 1";

// A statement added above needs a line of its own here to be in the catalogue.
VELMO_SQL_CATALOG(NotaEntradaItemDifal, CalculaBaseDifAliquota_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, CalculaValorDifAliquota_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, CalculaDifAliquota_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, CalculaDifalCte_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, MarcaAutoDifalEmpresa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, ExigeBeneficioFiscal_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, PossuiBeneficioFiscal_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, BuscaAjusteIcmsDesonerado_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDifal, SuframaParte_SQL);

}  // namespace purchase::item
