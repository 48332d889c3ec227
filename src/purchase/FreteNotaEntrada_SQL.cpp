/*
 * Links a freight note to the entry notes it covers: one query lists the links, three statements
 * write them, and a sequence supplies new keys. The remaining queries find the entry note to link,
 * by supplier and company and, where known, by number. When a number matches several notes, a
 * wider search shows enough columns to choose one.
 */
#include "purchase/FreteNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The parameter SEQUENCIAL_NOTA_ENTRADA is matched against sequencial_nota_frete: it is the
// freight note's own key, whereas the returned column of that name is the linked note. The LEFT
// JOIN keeps notes without a supplier. The casts fix the field types, and timestamp(0) rounds, so
// 10:15:30.6 reads as 10:15:31.
const char Q_Frete_Nota_SQL[] =
    "SELECT /*PRG #1754*/ fn.sequencial_frete_nota_entrada, fn.sequencial_nota_frete, fn.sequencial_nota_entrada, "
    "CAST(ne.nota_entrada AS numeric) AS nota_entrada, CAST(ne.serie AS varchar) AS serie, CAST(ne.especie AS varchar) AS especie, "
    "CAST(ne.data_entrada AS timestamp(0)) AS data_entrada, CAST(ne.valor_total AS numeric(15,2)) AS valor_total, "
    "CAST(f.razao_social AS varchar) AS razao_social, CAST(ne.codigo_fornecedor AS numeric) AS codigo_fornecedor "
    "FROM velmo_mat.frete_nota_entrada fn "
    "JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = fn.sequencial_nota_entrada "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor "
    "WHERE fn.sequencial_nota_frete = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY fn.sequencial_frete_nota_entrada";

// The key is not generated here; it must be drawn from ProximoFreteNota_SQL beforehand.
const char Upd_Frete_Nota_Insert_SQL[] =
    "INSERT INTO velmo_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada) "
    "VALUES (CAST(:SEQUENCIAL_FRETE_NOTA_ENTRADA AS numeric), CAST(:SEQUENCIAL_NOTA_FRETE AS numeric), "
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))";

// The row is found by its OLD_ key, so the key itself may change in the same update.
const char Upd_Frete_Nota_Modify_SQL[] =
    "UPDATE velmo_mat.frete_nota_entrada SET sequencial_frete_nota_entrada = CAST(:SEQUENCIAL_FRETE_NOTA_ENTRADA AS numeric), "
    "sequencial_nota_frete = CAST(:SEQUENCIAL_NOTA_FRETE AS numeric), sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "WHERE sequencial_frete_nota_entrada = CAST(:OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA AS numeric)";

// Removes only the link; neither note is deleted.
const char Upd_Frete_Nota_Delete_SQL[] =
    "DELETE FROM velmo_mat.frete_nota_entrada WHERE sequencial_frete_nota_entrada = CAST(:OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA AS numeric)";

// Sequence values are not returned on rollback, so gaps in the keys are normal.
const char ProximoFreteNota_SQL[] = "SELECT /*PRG #1754*/ nextval('velmo_mat.sq_frete_nota_entrada') AS sequencial";

const char DataEntradaNotaRateio_SQL[] =
    "SELECT /*PRG #1754*/ nota_entrada, data_entrada FROM velmo_mat.nota_entrada "
    "WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// Series and species are not filtered, so one number can return several rows, in no set order.
const char NotasDoNumeroFornecedor_SQL[] =
    "SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE nota_entrada = CAST(:NOTA_ENTRADA AS numeric) "
    "AND codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The quoted aliases keep their accents, capitals and spaces, and they are the result's column
// names.
const char PesquisaFornecedorFrete_SQL[] =
    "SELECT razao_social \"Razão Social\", codigo_fornecedor \"Código\", cgc \"CGC\", nome_fantasia \"Fantasia\" "
    "FROM velmo_mat.fornecedor";

// Sorted by issue date, which is not among the columns shown; notes without one come first, as
// descending order puts nulls on top.
const char PesquisaNotasFornecedorFrete_SQL[] =
    "SELECT nota_entrada \"Nota Entrada\", serie \"Série\", especie \"Espécie\", data_entrada \"Data Entrada\" "
    "FROM velmo_mat.nota_entrada WHERE codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "AND codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) ORDER BY data_emissao DESC";

// Uses the same filter as NotasDoNumeroFornecedor_SQL, so keep both in step. Sequencial is
// included because the number alone does not identify the chosen note.
const char PesquisaNotasMesmoNumero_SQL[] =
    "SELECT nota_entrada \"Nota Entrada\", serie \"Série\", especie \"Espécie\", data_entrada \"Data Entrada\", "
    "data_emissao \"Data Emissão\", sequencial_nota_entrada \"Sequencial\" "
    "FROM velmo_mat.nota_entrada WHERE nota_entrada = CAST(:NOTA_ENTRADA AS numeric) "
    "AND codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "ORDER BY data_emissao DESC";

// Each statement above is registered here once; add a line with any new one.
VELMO_SQL_CATALOG(FreteNotaEntrada, Q_Frete_Nota_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, Upd_Frete_Nota_Insert_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, Upd_Frete_Nota_Modify_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, Upd_Frete_Nota_Delete_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, ProximoFreteNota_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, DataEntradaNotaRateio_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, NotasDoNumeroFornecedor_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, PesquisaFornecedorFrete_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, PesquisaNotasFornecedorFrete_SQL);
VELMO_SQL_CATALOG(FreteNotaEntrada, PesquisaNotasMesmoNumero_SQL);

}  // namespace purchase
