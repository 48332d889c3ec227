/*
 * Holds the SQL of the text-form duplicates. The two filters and the order are fragments appended
 * to a select that already has a WHERE clause and names the notes table nf; the mark and the
 * Vandrusel select are complete statements. Notes to print are passed through the table
 * CLAUSULA_IN, whose rows are told apart by CHAVE.
 */
#include "printing/MotorDuplicataTexto_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

// The order clause is appended directly, so the line end after the parenthesis keeps the two
// apart.
const char Duplicata_FiltroNotas_SQL[] = "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0) \n";
const char Duplicata_Ordem_SQL[] = "order by nf.nota_saida";
const char Duplicata_FiltroChave_SQL[] =
    "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = CAST(:CHAVE_NOTAS AS integer)) \n";
// The test on 'G' makes a second print of the same title change nothing, and leaves titles in
// another status alone.
const char Duplicata_Marca_SQL[] =
    "update velmo_fin.titulo_receber set situacao_duplicata = 'I' "
    "where sequencial_titulo_receber = :p_sequencial_titulo_receber and situacao_duplicata = 'G'";

// Shared by both halves of the union, which must list the same columns in the same order.
#define VELMO_VANDRUSEL_CLIENTE                                                                         \
    "c.razao_social, c.endereco || ', ' || COALESCE(c.numero, '') AS endereco, c.cep, c.cgc, "          \
    "c.inscricao_estadual, c.bairro, ci.descricao, ci.uf "
// A relation row of the note's order that names this note or no note.
#define VELMO_VANDRUSEL_RELACAO(r)                                                                      \
    r ".sequencial_pedido = nf.sequencial_pedido AND (" r ".sequencial_nota_saida IS NULL OR " r          \
    ".sequencial_nota_saida = nf.sequencial_nota_saida)"

// A note with no related title takes the second half, one row per instalment of its order's
// payment terms, with 0 as title key. Its due date is the issue date plus the instalment's days:
// 30 days from 1 March gives 31 March, and no terms give the issue date itself. The notes' filter
// sits outside the union so that it covers both halves.
const char Duplicata_Vandrusel_SQL[] =
    "SELECT * FROM ("
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.data_emissao, t.numero_titulo, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento, "
    "t.desconto, t.valor, to_char(t.data_desconto, 'DD/MM/YYYY') AS data_desconto, nf.sequencial_nota_saida, nf.nota_saida, "
    VELMO_VANDRUSEL_CLIENTE ", 'titulo' AS tipo "
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON " VELMO_VANDRUSEL_RELACAO("rt") " "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca AND ec.tipo = 'CA' "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "UNION ALL "
    "SELECT 0, nf.data_emissao, CAST(nf.nota_saida AS varchar), "
    "nf.data_emissao + COALESCE(pc.dias, 0) * interval '1 day', nf.desconto, nf.valor_total, '', "
    "nf.sequencial_nota_saida, nf.nota_saida, " VELMO_VANDRUSEL_CLIENTE ", 'nota_fiscal' "
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = nf.sequencial_pedido "
    "LEFT JOIN velmo_ven.parcela_condicao_pagamento pc ON pc.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber r WHERE " VELMO_VANDRUSEL_RELACAO("r") ")"
    ") d where sequencial_nota_saida in ( SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0) "
    "order by nota_saida, data_vencimento";
#undef VELMO_VANDRUSEL_CLIENTE
#undef VELMO_VANDRUSEL_RELACAO

// Only the two complete statements are entered in the catalog; the fragments cannot run by
// themselves.
VELMO_SQL_CATALOG(DuplicataTexto, Duplicata_Marca_SQL);
VELMO_SQL_CATALOG(DuplicataTexto, Duplicata_Vandrusel_SQL);

}  // namespace printing
