/*
 * Holds the SQL that lists, stores and reads the files attached to payable titles and purchase
 * notes, with parallel statements for the two tables. The list queries return descriptions and
 * names but no content; the arquivo column appears only in the statements keyed by :ID_ANEXO, so
 * filling a list moves no file bytes. Content is stored by an UPDATE, so the row has to be
 * inserted first, under a key the caller already knows. The catalogue entries at the end repeat
 * the constants' names.
 */
#include "payables/AnexosArquivo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

// Ordering by the key gives the list a fixed order, so rows do not change places between two
// reads.
const char Q_TituloPagarAnexos_SQL[] =
    "SELECT /*PRG #4044*/ a.id_titulo_pagar_anexos, a.sequencial_titulo_pagar, a.descricao, a.nome_arquivo "
    "FROM velmo_fin.titulo_pagar_anexos a WHERE a.sequencial_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric) "
    "ORDER BY a.id_titulo_pagar_anexos";
// The key comes in as a parameter and is not generated here, so the caller can pass the same value
// as :ID_ANEXO when it stores the content.
const char UPD_TituloPagarAnexos_Insert_SQL[] =
    "INSERT /*PRG #4044*/ INTO velmo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo) "
    "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)";
// The key is itself among the assigned columns, so the row is found by
// :OLD_ID_TITULO_PAGAR_ANEXOS, its value before the edit.
const char UPD_TituloPagarAnexos_Modify_SQL[] =
    "UPDATE /*PRG #4044*/ velmo_fin.titulo_pagar_anexos SET id_titulo_pagar_anexos = :ID_TITULO_PAGAR_ANEXOS, "
    "sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO "
    "WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS";
const char UPD_TituloPagarAnexos_Delete_SQL[] =
    "DELETE /*PRG #4044*/ FROM velmo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS";

// UNION matches columns by position, so all four branches must keep these seven in this order;
// ORDER BY 1, 7 sorts by tipo, then id_anexo. UNION also drops equal rows: a title reached both
// through an instalment and through a settlement yields the same seven values and is listed once.
// Title rows carry null in the two note columns, so a modify or delete keyed by
// id_nota_entrada_anexos matches none of them. An id_anexo is unique only together with tipo: 15
// may occur once as 'N' and once as 'T'.
const char Q_NotaEntradaAnexos_SQL[] =
    "SELECT /*PRG #1754*/ 'N' AS tipo, 'Nota Entrada' AS origem, a.descricao, a.nome_arquivo, a.id_nota_entrada_anexos, "
    "a.sequencial_nota_entrada, a.id_nota_entrada_anexos AS id_anexo "
    "FROM velmo_mat.nota_entrada_anexos a WHERE a.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "UNION "
    "SELECT 'T', 'Título - ' || COALESCE(t.numero_titulo, ''), ta.descricao, ta.nome_arquivo, CAST(NULL AS numeric), CAST(NULL AS numeric), "
    "ta.id_titulo_pagar_anexos "
    "FROM velmo_fin.titulo_pagar t JOIN velmo_fin.titulo_pagar_anexos ta ON ta.sequencial_titulo_pagar = t.id_titulo_pagar "
    "WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = t.sequencial_nota_entrada) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_pec.acerto_forma_pagamento f WHERE f.sequencial_titulo_pagar = t.id_titulo_pagar) "
    "UNION "
    "SELECT 'T', 'Título - ' || COALESCE(t.numero_titulo, ''), ta.descricao, ta.nome_arquivo, CAST(NULL AS numeric), CAST(NULL AS numeric), "
    "ta.id_titulo_pagar_anexos "
    "FROM velmo_mat.vencimentos_nota v JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = v.sequencial_titulo_pagar "
    "JOIN velmo_fin.titulo_pagar_anexos ta ON ta.sequencial_titulo_pagar = t.id_titulo_pagar "
    "WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "UNION "
    "SELECT 'T', 'Título - ' || COALESCE(t.numero_titulo, ''), ta.descricao, ta.nome_arquivo, CAST(NULL AS numeric), CAST(NULL AS numeric), "
    "ta.id_titulo_pagar_anexos "
    "FROM velmo_pec.acerto_nota_fiscal an JOIN velmo_pec.acerto ac ON ac.id_acerto = an.id_acerto "
    "JOIN velmo_pec.acerto_forma_pagamento f ON f.id_acerto = ac.id_acerto "
    "JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = f.sequencial_titulo_pagar "
    "JOIN velmo_fin.titulo_pagar_anexos ta ON ta.sequencial_titulo_pagar = t.id_titulo_pagar "
    "WHERE an.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY 1, 7";
const char UPD_NotaEntradaAnexos_Insert_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_mat.nota_entrada_anexos (descricao, nome_arquivo, id_nota_entrada_anexos, sequencial_nota_entrada) "
    "VALUES (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA)";
// Unlike the title's statement, this one leaves the key and the note number alone; only the
// description and the name can change.
const char UPD_NotaEntradaAnexos_Modify_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.nota_entrada_anexos SET descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO "
    "WHERE id_nota_entrada_anexos = :OLD_ID_NOTA_ENTRADA_ANEXOS";
const char UPD_NotaEntradaAnexos_Delete_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :OLD_ID_NOTA_ENTRADA_ANEXOS";

// With an :ID_ANEXO that has no row this changes nothing and raises no SQL error.
const char GravaArquivoTituloPagarAnexo_SQL[] =
    "UPDATE /*PRG #4044*/ velmo_fin.titulo_pagar_anexos SET arquivo = :ARQUIVO WHERE id_titulo_pagar_anexos = CAST(:ID_ANEXO AS numeric)";
const char GravaArquivoNotaEntradaAnexo_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.nota_entrada_anexos SET arquivo = :ARQUIVO WHERE id_nota_entrada_anexos = CAST(:ID_ANEXO AS numeric)";
// Name and content come from one row in one read, so they belong together; a deleted attachment
// gives an empty result.
const char LeArquivoTituloPagarAnexo_SQL[] =
    "SELECT /*PRG #4044*/ nome_arquivo, arquivo FROM velmo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = CAST(:ID_ANEXO AS numeric)";
const char LeArquivoNotaEntradaAnexo_SQL[] =
    "SELECT /*PRG #1754*/ nome_arquivo, arquivo FROM velmo_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = CAST(:ID_ANEXO AS numeric)";

// Each constant above has its entry here, all under the same unit name.
VELMO_SQL_CATALOG(AnexosArquivo, Q_TituloPagarAnexos_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, UPD_TituloPagarAnexos_Insert_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, UPD_TituloPagarAnexos_Modify_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, UPD_TituloPagarAnexos_Delete_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, Q_NotaEntradaAnexos_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, UPD_NotaEntradaAnexos_Insert_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, UPD_NotaEntradaAnexos_Modify_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, UPD_NotaEntradaAnexos_Delete_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, GravaArquivoTituloPagarAnexo_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, GravaArquivoNotaEntradaAnexo_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, LeArquivoTituloPagarAnexo_SQL);
VELMO_SQL_CATALOG(AnexosArquivo, LeArquivoNotaEntradaAnexo_SQL);

}  // namespace payables
