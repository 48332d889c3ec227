/*
 * Supplies the row list of the Dastrova duplicate and three lookups by title: the rural property,
 * the agreement note and the value of the price index. The list takes its titles from the rows of
 * velmo.clausula_in with key 2, so these must be in place before it is opened. The lookups run
 * once per title while the forms are composed. The column aliases are read by name in the form
 * tables, so renaming one means changing both sides.
 */
#include "printing/MotorDuplicataImpressa_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

// The due date is the original one when the collection type says 'O', otherwise the current one. A
// null makes a whole || chain null, so each optional part is wrapped with its separator and
// disappears with it: without a number or city, the payment place reads "Rua A - CEP.80000-PR". In
// the rebate, type 'S' subtracts: complements "10,00" and, with 'S', "2,50" give 7.50; text that
// is no number after the replacements fails the cast. Settled titles are left out, and the left
// joins keep titles lacking a city, representante or bank.
const char Duplicata_Dastrova_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.numero_titulo, t.data_emissao, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento, "
    "t.valor, t.desconto, t.data_desconto, ec.descricao AS descricao_especie_cobranca, c.razao_social, "
    "c.endereco || COALESCE(', ' || NULLIF(c.numero, ''), '') AS endereco, c.cep, c.cgc, c.tipo_pessoa, c.inscricao_estadual, "
    "COALESCE(NULLIF(c.endereco_cobranca, '') || COALESCE(', ' || NULLIF(c.numero_cobranca, ''), ''), '') "
    " || COALESCE(' - CEP.' || NULLIF(c.cep_cobranca, ''), '') || COALESCE(' - ' || NULLIF(cc.descricao, ''), '') "
    " || COALESCE('-' || NULLIF(c.uf_cobranca, ''), '') AS praca_pagamento, "
    "COALESCE(NULLIF(c.bairro_cobranca, ''), NULLIF(c.bairro, ''), ' - ') AS bairro_cobranca, ci.descricao, ci.uf, "
    "CASE WHEN r.codigo_representante IS NOT NULL THEN r.codigo_representante || ' - ' || r.razao_social END AS representante, "
    "CASE WHEN b.codigo_banco IS NOT NULL THEN b.codigo_banco || ' - ' || COALESCE(b.nome, '') END AS banco, "
    // The rebate: the numeric complements of the title's instructions on the rebate, as the slip reads them.
    "COALESCE((SELECT SUM(CASE WHEN ic.tipo_modificacao = 'S' THEN -1 ELSE 1 END "
    "  * CAST(COALESCE(NULLIF(replace(replace(it.complemento, ' ', ''), ',', '.'), ''), '0') AS numeric)) "
    "  FROM velmo_fin.instrucao_titulo it JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao "
    "  WHERE it.sequencial_titulo_receber = t.sequencial_titulo_receber AND ic.campo_modificacao = 'A' "
    "  AND ic.tipo_complemento = 'N'), 0) AS abatimento, "
    "COALESCE((SELECT to_char(nf.data_saida, 'DD') FROM velmo_fin.relacionamento_titulo_receber rt "
    "  JOIN velmo_mat.nota_saida nf ON nf.sequencial_nota_saida = rt.sequencial_nota_saida "
    "  WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber ORDER BY nf.sequencial_nota_saida LIMIT 1), '') "
    " AS nota_dia_saida "
    "FROM velmo_fin.titulo_receber t "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade_cobranca "
    "LEFT JOIN velmo_fin.representante r ON r.codigo_representante = t.codigo_representante "
    "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = t.codigo_banco "
    "WHERE t.sequencial_titulo_receber IN (select numero from velmo.clausula_in where chave = 2) AND t.data_baixa IS NULL "
    "ORDER BY t.sequencial_titulo_receber";

// The inner joins return no row for a title without a sale or a sale without a property;
// daPropriedade then falls back to the customer's columns.
const char Duplicata_PropriedadeRural_SQL[] =
    "SELECT /*PRG#4492*/ p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf "
    "FROM velmo_fin.titulo_receber t "
    "JOIN velmo_fin.venda_pdv v ON v.id_venda_pdv = t.id_venda_pdv "
    "JOIN velmo_coop.propriedade_rural p ON p.id_propriedade_rural = v.id_propriedade_rural "
    "WHERE t.sequencial_titulo_receber = :p_sequencial_titulo_receber";

// Returns one row in every case, with the note or an empty text. It asks for both an instruction
// on the rebate and an order item with a contractual discount. The order comes from the title's
// relation or, failing that, from its note, hence the left join on the note. The form prints the
// result only beside a rebate above zero.
const char Duplicata_AcordoComercial_SQL[] =
    "SELECT /*PRG#4492*/ CASE WHEN EXISTS (SELECT 1 FROM velmo_fin.instrucao_titulo it "
    "  JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao "
    "  WHERE it.sequencial_titulo_receber = CAST(:p_sequencial_titulo_receber AS numeric) AND ic.campo_modificacao = 'A') "
    " AND EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber rt "
    "  LEFT JOIN velmo_mat.nota_saida nf ON nf.sequencial_nota_saida = rt.sequencial_nota_saida "
    "  JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = COALESCE(rt.sequencial_pedido, nf.sequencial_pedido) "
    "  WHERE rt.sequencial_titulo_receber = CAST(:p_sequencial_titulo_receber AS numeric) AND ip.desconto_contratual > 0) "
    "THEN 'REF. ACORDO COMERCIAL' ELSE '' END AS nota_acordo";

// Values the index on the issue date of the title's note; with several notes, the one with the
// lowest sequence decides. The inner join on the index gives no row for a title without one, which
// executaOstravel takes as a factor of 1.
const char Duplicata_ValorIndice_SQL[] =
    "SELECT /*PRG#4492*/ velmo_fin.valor_indice(i.codigo_indice, nf.data_emissao) AS valor_indice "
    "FROM velmo_fin.titulo_receber t "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_titulo_receber = t.sequencial_titulo_receber "
    "JOIN velmo_mat.nota_saida nf ON nf.sequencial_nota_saida = rt.sequencial_nota_saida "
    "JOIN velmo_fin.indice i ON i.codigo_indice = t.codigo_indice "
    "WHERE t.sequencial_titulo_receber = :p_sequencial_titulo_receber "
    "ORDER BY nf.sequencial_nota_saida LIMIT 1";

// The four statements are entered under one group name, one line per constant.
VELMO_SQL_CATALOG(DuplicataImpressa, Duplicata_Dastrova_SQL);
VELMO_SQL_CATALOG(DuplicataImpressa, Duplicata_PropriedadeRural_SQL);
VELMO_SQL_CATALOG(DuplicataImpressa, Duplicata_AcordoComercial_SQL);
VELMO_SQL_CATALOG(DuplicataImpressa, Duplicata_ValorIndice_SQL);

}  // namespace printing
