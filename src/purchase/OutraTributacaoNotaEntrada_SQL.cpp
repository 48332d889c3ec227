#include "purchase/OutraTributacaoNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The note's lines of taxation type 1 that are not main taxes of a Brazilian company: for country
// 55 every type but ICMS, IPI, PIS, COFINS and ISS (a freight note shows its ISS here, its main
// list has none); for any other country every type.
const char Q_Outra_Tributacao_SQL[] =
    "SELECT /*PRG #1754*/ v.sequencial_tributacao_entrada, v.sequencial_nota_entrada, v.codigo_tipo_imposto, v.codigo_tipo_tributacao, "
    "v.base_calculo, v.aliquota, v.imposto_creditado, v.codigo_natureza_operacao, v.destacado, v.codigo_retencao, "
    "v.descricao_codigo_retencao, v.id_tipo_retencao_irrf, v.liberado_imposto_creditado, v.origem, ti.descricao AS nome_imposto, "
    "ti.retencao_fonte, ti.base_calculo_cumulativa, ti.tipo_aliquota_imp_retencao "
    "FROM velmo_fis.v_tributacao_entrada v "
    "LEFT JOIN velmo_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = v.codigo_tipo_imposto "
    "WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND v.codigo_tipo_tributacao = 1 "
    "AND ((CAST(:codigo_pais AS numeric) = 55 AND v.codigo_tipo_imposto NOT IN (1, 2, 3, 4, 11)) "
    "OR CAST(:codigo_pais AS numeric) IS DISTINCT FROM 55 "
    "OR (CAST(:frete AS numeric) = 1 AND v.codigo_tipo_imposto NOT IN (1, 2, 3, 4))) "
    "ORDER BY v.sequencial_tributacao_entrada";

// Always of taxation type 1; empty amounts stored as 0. A line typed here is the clerk's ("M"),
// so a regeneration of the note's generated lines never takes it away.
const char Upd_Outra_Tributacao_Insert_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, "
    "tipo_tributacao, base_calculo, aliquota, imposto_creditado, codigo_natureza_operacao, destacado, id_tipo_retencao_irrf, "
    "liberado_imposto_creditado, origem) VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, "
    "COALESCE(CAST(:BASE_CALCULO AS numeric), 0), COALESCE(CAST(:ALIQUOTA AS numeric), 0), "
    "COALESCE(CAST(:IMPOSTO_CREDITADO AS numeric), 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF, "
    "COALESCE(CAST(:LIBERADO_IMPOSTO_CREDITADO AS numeric), 0), 'M')";
const char Upd_Outra_Tributacao_Modify_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_fis.tributacao_entrada SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, "
    "tipo_imposto = :CODIGO_TIPO_IMPOSTO, base_calculo = COALESCE(CAST(:BASE_CALCULO AS numeric), 0), "
    "aliquota = COALESCE(CAST(:ALIQUOTA AS numeric), 0), imposto_creditado = COALESCE(CAST(:IMPOSTO_CREDITADO AS numeric), 0), "
    "destacado = :DESTACADO, id_tipo_retencao_irrf = :ID_TIPO_RETENCAO_IRRF, "
    "liberado_imposto_creditado = COALESCE(CAST(:LIBERADO_IMPOSTO_CREDITADO AS numeric), 0) "
    "WHERE id_tributacao_entrada = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";
const char Upd_Outra_Tributacao_Delete_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_fis.tributacao_entrada WHERE id_tributacao_entrada = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

// A type typed on the line: its rules and whether the note's category is listed for it; none for
// the main taxes (ICMS and IPI on a freight note; also PIS, COFINS, type 8 and ISS on others).
const char TipoImpostoOutra_SQL[] =
    "SELECT /*PRG #1754*/ t.descricao, t.retencao_fonte, t.incluir_dirf, t.tipo_aliquota_imp_retencao, t.aliquota_fixa_imp_retencao, "
    "COALESCE(t.permitir_todas_categorias, 1) AS permitir_todas_categorias, "
    "(SELECT count(*) FROM velmo_fis.tipo_imposto_categoria_entrada c WHERE c.codigo_tipo_imposto = t.codigo_tipo_imposto "
    "AND c.id_categoria_nota_entrada = CAST(:categoria AS numeric)) AS possui_categoria "
    "FROM velmo_fis.tipo_imposto t WHERE t.codigo_tipo_imposto = CAST(:tipo AS numeric) "
    "AND ((COALESCE(CAST(:frete AS numeric), 0) <> 0 AND t.codigo_tipo_imposto NOT IN (1, 2)) "
    "OR (COALESCE(CAST(:frete AS numeric), 0) = 0 AND t.codigo_tipo_imposto NOT IN (1, 2, 3, 4, 8, 11)))";

// The types the clerk may pick: usable on entry notes, allowed for the company's country and for
// the note's category, without the main taxes.
const char PesquisaTipoImpostoOutra_SQL[] =
    "SELECT /*PRG #1754*/ t.codigo_tipo_imposto AS \"Código\", t.descricao AS \"Nome\" FROM velmo_fis.tipo_imposto t "
    "WHERE t.entrada = 1 "
    "AND EXISTS (SELECT 1 FROM velmo_fis.pais_tipo_imposto pt JOIN velmo_fis.pais pa ON pa.id_pais = pt.id_pais "
    "WHERE pt.codigo_tipo_imposto = t.codigo_tipo_imposto AND pa.codigo_pais = CAST(:codigo_pais AS numeric)) "
    "AND (COALESCE(t.permitir_todas_categorias, 1) = 1 OR EXISTS (SELECT 1 FROM velmo_fis.tipo_imposto_categoria_entrada c "
    "WHERE c.codigo_tipo_imposto = t.codigo_tipo_imposto AND c.id_categoria_nota_entrada = CAST(:categoria AS numeric))) "
    "AND ((COALESCE(CAST(:frete AS numeric), 0) <> 0 AND t.codigo_tipo_imposto NOT IN (1, 2)) "
    "OR (COALESCE(CAST(:frete AS numeric), 0) = 0 AND t.codigo_tipo_imposto NOT IN (1, 2, 3, 4, 8, 11))) "
    "ORDER BY t.codigo_tipo_imposto";

// The type of a line about to be stored, with the rules the store follows: usable on entry notes,
// allowed for the country and the category; a Brazilian company's line is never one of the main
// taxes (nor type 8).
const char TipoImpostoValidoNota_SQL[] =
    "SELECT /*PRG #1754*/ T.RETENCAO_FONTE, T.INCLUIR_DIRF, T.BASE_CALCULO_CUMULATIVA FROM VELMO_FIS.PAIS PA, VELMO_FIS.PAIS_TIPO_IMPOSTO PT, VELMO_FIS.TIPO_IMPOSTO T "
    "WHERE PT.ID_PAIS = PA.ID_PAIS AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO "
    "AND PA.CODIGO_PAIS = CAST(:codigo_pais AS numeric) AND T.CODIGO_TIPO_IMPOSTO = CAST(:tipo AS numeric) AND T.ENTRADA = 1 "
    "AND (COALESCE(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1 FROM VELMO_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C "
    "WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.ID_CATEGORIA_NOTA_ENTRADA = CAST(:categoria AS numeric))) "
    "AND (PA.CODIGO_PAIS <> 55 "
    "OR (COALESCE(CAST(:frete AS numeric), 0) = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8)) "
    "OR (COALESCE(CAST(:frete AS numeric), 0) <> 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))";

// The retention type of a code, when the line's tax type allows it.
const char RetencaoPermitida_SQL[] =
    "SELECT /*PRG #1754*/ r.id_tipo_retencao_irrf, r.descricao FROM velmo_fis.tipo_retencao_irrf r "
    "JOIN velmo_fis.tipo_imposto_ret_permitido p ON p.id_tipo_retencao_irrf = r.id_tipo_retencao_irrf "
    "WHERE r.codigo_retencao = CAST(:codigo AS numeric) AND p.codigo_tipo_imposto = CAST(:tipo AS numeric) "
    "ORDER BY r.id_tipo_retencao_irrf LIMIT 1";

const char PesquisaCodigoRetencao_SQL[] =
    "SELECT /*PRG #1754*/ r.codigo_retencao AS \"Código Retenção\", r.descricao AS \"Descrição\" FROM velmo_fis.tipo_retencao_irrf r "
    "JOIN velmo_fis.tipo_imposto_ret_permitido p ON p.id_tipo_retencao_irrf = r.id_tipo_retencao_irrf "
    "WHERE p.codigo_tipo_imposto = CAST(:tipo AS numeric) ORDER BY r.codigo_retencao";

VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, Q_Outra_Tributacao_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, Upd_Outra_Tributacao_Insert_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, Upd_Outra_Tributacao_Modify_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, Upd_Outra_Tributacao_Delete_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, TipoImpostoOutra_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, PesquisaTipoImpostoOutra_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, TipoImpostoValidoNota_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, RetencaoPermitida_SQL);
VELMO_SQL_CATALOG(OutraTributacaoNotaEntrada, PesquisaCodigoRetencao_SQL);

}  // namespace purchase
