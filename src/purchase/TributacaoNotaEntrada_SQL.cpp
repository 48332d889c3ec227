/*
 * Adds, rewrites and deletes one tax line of a note by its key, and looks up the name of an
 * operation nature. The parameters are named after dataset fields, and the OLD_ prefix stands for
 * the key as it was read. The name lookup uses max, so an unknown code still returns one row, with
 * a null name.
 */
#include "purchase/TributacaoNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// A tax line of the note as the dialog writes it; the origin is set once, when it is added.
const char UpdateSQL1_Insert_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, "
    "tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes, reducao_base_icms, "
    "id_tributacao_base, aliquota_icms_corresp, origem) VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, "
    ":CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO, :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, "
    ":OBSERVACOES, :REDUCAO_BASE_ICMS, :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM)";
// Leaves origem out, so an edited line keeps the origin it was inserted with. On the other hand
// imposto_calculado is written here and not by the insert.
const char UpdateSQL1_Modify_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_fis.tributacao_entrada SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, "
    "tipo_imposto = :CODIGO_TIPO_IMPOSTO, tipo_tributacao = :CODIGO_TIPO_TRIBUTACAO, codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO, "
    "base_calculo = :BASE_CALCULO, aliquota = :ALIQUOTA, imposto_creditado = :IMPOSTO_CREDITADO, observacoes = :OBSERVACOES, "
    "reducao_base_icms = :REDUCAO_BASE_ICMS, id_tributacao_base = :ID_TRIBUTACAO_BASE, aliquota_icms_corresp = :ALIQUOTA_ICMS_CORRESP, "
    "imposto_calculado = :IMPOSTO_CALCULADO WHERE id_tributacao_entrada = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";
// Deletes by the key alone; a line that is already gone matches no row, which SQL does not treat
// as an error.
const char UpdateSQL1_Delete_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_fis.tributacao_entrada WHERE id_tributacao_entrada = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA";

// The name of an entry operation nature.
const char NomeNaturezaOperacao_SQL[] =
    "SELECT /*PRG #1754*/ max(n.nome) FROM velmo_mat.natureza_operacao n WHERE n.codigo_natureza_operacao = CAST(:CFOP AS numeric)";

VELMO_SQL_CATALOG(TributacaoNotaEntrada, UpdateSQL1_Insert_SQL);
VELMO_SQL_CATALOG(TributacaoNotaEntrada, UpdateSQL1_Modify_SQL);
VELMO_SQL_CATALOG(TributacaoNotaEntrada, UpdateSQL1_Delete_SQL);
VELMO_SQL_CATALOG(TributacaoNotaEntrada, NomeNaturezaOperacao_SQL);

}  // namespace purchase
