/*
 * Holds the PostgreSQL texts that read and write an item's unit rows, its assets, their spread
 * over cost objects and its CIAP instalments, and enters each text in the SQL catalogue. Nearly
 * all of them hang on the item's number, which ties the tables of the two schemas together. The
 * spread is stored first as rows of localizacao_bem and reaches the assets only when
 * DistribuiObjetoCustoBens_SQL runs, so it must run after the rows are saved. The header has to be
 * included here, because its extern declarations give these const arrays external linkage.
 */
#include "purchase/item/BensItemEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The item's unit rows, numbered, with the code of the asset each became.
const char Q_SeriePlaca_SQL[] =
    "SELECT /*PRG #1757*/ row_number() OVER (ORDER BY e.id_item_entrada_bem) AS seq, e.id_item_entrada_bem, e.sequencial_item_entrada, "
    "e.id_bem, e.numero_serie, e.numero_placa_registro, b.codigo_bem "
    "FROM velmo_mat.item_entrada_bem e LEFT JOIN velmo_fis.bem b ON b.id_bem = e.id_bem "
    "WHERE e.sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric) ORDER BY e.id_item_entrada_bem";
// The row is found by the key as it was read (OLD_), while the item number is written again with
// the serial number and plate. A null or different item number would therefore take the row out of
// Q_SeriePlaca_SQL's result for this item.
const char UPD_SeriePlaca_Modify_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_mat.item_entrada_bem SET numero_serie = :NUMERO_SERIE, numero_placa_registro = :NUMERO_PLACA_REGISTRO, "
    "sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) WHERE id_item_entrada_bem = CAST(:OLD_ID_ITEM_ENTRADA_BEM AS numeric)";

// The outer join keeps a row whose cost object is empty or unknown, with a null description. The
// order by id is also the order in which DistribuiObjetoCustoBens_SQL hands out the assets, so the
// list shows the rows as they will be served.
const char Q_Localizacao_Bem_SQL[] =
    "SELECT /*PRG #1757*/ l.id_localizacao_bem, l.sequencial_item_entrada, l.codigo_objeto_custo, o.descricao, l.quantidade "
    "FROM velmo_fis.localizacao_bem l LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = l.codigo_objeto_custo "
    "WHERE l.sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric) ORDER BY l.id_localizacao_bem";
// The key is not generated here: it has to be bound, and SequenciaLocalizacaoBem_SQL draws one
// from the sequence. The key also sets the row's turn in the distribution, so a higher id is
// served later.
const char Upd_Localizacao_Bem_Insert_SQL[] =
    "INSERT /*PRG #1757*/ INTO velmo_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade) "
    "VALUES (CAST(:ID_LOCALIZACAO_BEM AS numeric), CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), CAST(:CODIGO_OBJETO_CUSTO AS numeric), "
    "CAST(:QUANTIDADE AS numeric))";
// Key and item stay as they are, so the row keeps its turn, but a new quantity moves the limits of
// the rows after it. With rows of 2 and 3 over five assets, the first takes assets 1 and 2 and the
// second 3 to 5. Raise the first to 4 and it takes 1 to 4; the second then starts after 4 and gets
// only asset 5.
const char Upd_Localizacao_Bem_Modify_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_fis.localizacao_bem SET codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS numeric), "
    "quantidade = CAST(:QUANTIDADE AS numeric) WHERE id_localizacao_bem = CAST(:OLD_ID_LOCALIZACAO_BEM AS numeric)";
// Deleting a row leaves the assets' cost objects untouched until the distribution runs again.
// Removing a row of quantity 0 gives the rows after it a turn: while it stands, it wins every
// asset from its position on, since DISTINCT ON keeps the row with the lowest id.
const char Upd_Localizacao_Bem_Delete_SQL[] =
    "DELETE /*PRG #1757*/ FROM velmo_fis.localizacao_bem WHERE id_localizacao_bem = CAST(:OLD_ID_LOCALIZACAO_BEM AS numeric)";

// The instalments with the month each is credited in, counted from the note's entry.
const char Q_CiapBem_SQL[] =
    "SELECT /*PRG #1757*/ x.id_item_entrada_bem_ciap, x.sequencial_item_entrada, x.numero_parcela, x.valor, "
    "CAST(extract(year FROM x.mes_credito) AS integer) AS ano, CAST(extract(month FROM x.mes_credito) AS integer) AS mes, "
    "x.total_parcelas FROM (SELECT c.id_item_entrada_bem_ciap, c.sequencial_item_entrada, c.numero_parcela, c.valor, "
    "CAST(:DATA_AQUISICAO AS timestamp) + (row_number() OVER (ORDER BY c.numero_parcela) - 1) * interval '1 month' AS mes_credito, "
    "sum(c.valor) OVER () AS total_parcelas FROM velmo_mat.item_entrada_bem_ciap c "
    "WHERE c.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)) x ORDER BY x.numero_parcela";
// Only the amount is stored. Q_CiapBem_SQL works out year, month and total on each read, the month
// from the row's position and not from its instalment number: with an acquisition date of 15
// November 2023, the third row falls two months later, in year 2024, month 1. Changing an amount
// thus changes the total on the next read but no month.
const char upd_CiapBem_Modify_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_mat.item_entrada_bem_ciap SET valor = CAST(:VALOR AS numeric) "
    "WHERE id_item_entrada_bem_ciap = CAST(:OLD_ID_ITEM_ENTRADA_BEM_CIAP AS numeric)";

// One asset by its code, with the descriptions of what it refers to.
const char Q_Bem_SQL[] =
    "SELECT /*PRG #1757*/ b.id_bem, b.descricao, b.complemento, b.id_categoria, b.numero_serie, b.valor_base_depreciacao, b.vida_util, "
    "b.taxa_depreciacao, b.codigo_objeto_custo, b.id_local, b.responsavel, b.id_marca_bem, b.id_modelo_bem, b.valor_depreciacao_acumulada, "
    "c.descricao AS desc_categoria, m.codigo_marca_bem, m.descricao AS desc_marca_bem, mo.codigo_modelo_bem, mo.descricao AS desc_modelo_bem, "
    "o.descricao AS desc_objeto_custo, l.descricao AS desc_local "
    "FROM velmo_fis.bem b LEFT JOIN velmo_fis.categoria c ON c.id_categoria = b.id_categoria "
    "LEFT JOIN velmo_fis.marca_bem m ON m.id_marca_bem = b.id_marca_bem LEFT JOIN velmo_fis.modelo_bem mo ON mo.id_modelo_bem = b.id_modelo_bem "
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = b.codigo_objeto_custo LEFT JOIN velmo_fis.local l ON l.id_local = b.id_local "
    "WHERE b.codigo_bem = CAST(:CODIGO_BEM AS varchar) ORDER BY b.id_bem LIMIT 1";
// Ordered by id, the same order in which DistribuiObjetoCustoBens_SQL numbers the assets, so the
// nth row here is asset n there. Assets numbered beyond the sum of the quantities match no spread
// row, unless one has quantity 0, and keep the cost object they had.
const char Q_Bens_SQL[] =
    "SELECT /*PRG #1757*/ id_bem FROM velmo_fis.bem WHERE sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric) ORDER BY id_bem";

// Run with CALL because PostgreSQL invokes procedures that way; a function such as the one in
// IncluirBem_SQL needs SELECT instead.
const char GeraItemEntradaBem_SQL[] =
    "CALL /*PRG #1757*/ velmo_mat.pkg_item_entrada__gera_item_entrada_bem(CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), "
    "CAST(:QUANTIDADE_NEW AS numeric))";
// Takes the item alone, so the call cannot single out one asset of the item.
const char ExcluirBem_SQL[] = "CALL /*PRG #1757*/ velmo_mat.pkg_item_entrada__excluir_bem(CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric))";
// The arguments are positional: the parameter names serve only the binding, so the order here must
// follow the function's signature. The casts give a null a type and let PostgreSQL find the
// function by its argument types. Cost object and location go in as varchar here, whereas
// AtualizaBem_SQL casts both to numeric.
const char IncluirBem_SQL[] =
    "SELECT /*PRG #1757*/ velmo_mat.pkg_item_entrada__incluir_bem(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:QUANTIDADE AS numeric), "
    "CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), CAST(:DESCRICAO_BEM AS varchar), CAST(:COMPLEMENTO_BEM AS varchar), "
    "CAST(:ID_CATEGORIA_BEM AS numeric), CAST(:ID_MARCA_BEM AS numeric), CAST(:ID_MODELO_BEM AS numeric), CAST(:VALOR_TOTAL AS numeric), "
    "CAST(:VALOR_BASE_DEPRECIACAO_BEM AS numeric), CAST(:VIDA_UTIL_BEM AS numeric), CAST(:TAXA_DEPRECIACAO_BEM AS numeric), "
    "CAST(:VALOR_DEPRECIACAO_ACUMULADA AS numeric), CAST(:CODIGO_OBJETO_CUSTO_BEM AS varchar), CAST(:ID_LOCAL_BEM AS varchar), "
    "CAST(:RESPONSAVEL_BEM AS varchar), CAST(:ID_BEM AS numeric), CAST(:OBSERVACAO_LOCAL_BEM AS varchar), CAST(:CODIGO_BEM_INICIAL AS varchar), "
    "CAST(:VALOR_BASE_CIAP AS numeric), CAST(:CREDITA_PIS AS numeric), CAST(:ALIQUOTA_PIS AS numeric), CAST(:CREDITA_COFINS AS numeric), "
    "CAST(:ALIQUOTA_COFINS AS numeric), CAST(:ID_AGREGADO AS varchar), CAST(:NUMERO_PARCELA_CIAP_BEM AS numeric), "
    "CAST(:VALOR_ORIGINAL_CIAP_BEM AS numeric))";
// An asset code another item holds, in any company or in the item's own.
const char CodigoBemDeOutroItem_SQL[] =
    "SELECT /*PRG #1757*/ count(*) FROM velmo_fis.bem WHERE codigo_bem = CAST(:CODIGO_BEM AS varchar) "
    "AND COALESCE(sequencial_item_entrada, -1) <> CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)";
// COALESCE makes an asset without an item count as held elsewhere: for item 500 the test is -1 <>
// 500, which is true. Without it the comparison would be null and the asset would be passed over.
// A null item parameter makes the test null for all rows, so the count is 0.
const char CodigoBemDeOutroItemEmpresa_SQL[] =
    "SELECT /*PRG #1757*/ count(*) FROM velmo_fis.bem WHERE codigo_bem = CAST(:CODIGO_BEM AS varchar) "
    "AND COALESCE(sequencial_item_entrada, -1) <> CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) AND codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";
const char ProximoCodigoBem_SQL[] = "SELECT /*PRG #1757*/ velmo_fis.proximo_codigo_bem() AS proximo";
// Looks within one company, while Q_Bem_SQL takes the code from whichever company holds it. If the
// code occurs twice, the lowest id is returned; if it does not occur, there is no row.
const char RetornaIdBem_SQL[] =
    "SELECT /*PRG #1757*/ id_bem FROM velmo_fis.bem WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND codigo_bem = CAST(:CODIGO_BEM AS varchar) ORDER BY id_bem LIMIT 1";
// Writes all the listed columns at once, so a parameter bound as null clears its column; a caller
// that changes one value must bind the current values of the others. The asset's code, serial
// number, company and item are not among them and stay as they are.
const char AtualizaBem_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_fis.bem SET descricao = :DESCRICAO, complemento = :COMPLEMENTO, id_categoria = CAST(:ID_CATEGORIA AS numeric), "
    "id_marca_bem = CAST(:ID_MARCA_BEM AS numeric), id_modelo_bem = CAST(:ID_MODELO_BEM AS numeric), valor_aquisicao = CAST(:VALOR_AQUISICAO AS numeric), "
    "valor_base_depreciacao = CAST(:VALOR_BASE_DEPRECIACAO AS numeric), valor_depreciacao_acumulada = CAST(:VALOR_DEPRECIACAO_ACUMULADA AS numeric), "
    "vida_util = CAST(:VIDA_UTIL AS numeric), taxa_depreciacao = CAST(:TAXA_DEPRECIACAO AS numeric), "
    "codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS numeric), id_local = CAST(:ID_LOCAL AS numeric), responsavel = :RESPONSAVEL, "
    "observacao_local = :OBSERVACAO_LOCAL, valor_base_ciap = CAST(:VALOR_BASE_CIAP AS numeric), credita_pis = CAST(:CREDITA_PIS AS numeric), "
    "aliquota_pis = CAST(:ALIQUOTA_PIS AS numeric), credita_cofins = CAST(:CREDITA_COFINS AS numeric), "
    "aliquota_cofins = CAST(:ALIQUOTA_COFINS AS numeric), numero_parcela_ciap = CAST(:NUMERO_PARCELA_CIAP AS numeric), "
    "valor_original_ciap = CAST(:VALOR_ORIGINAL_CIAP AS numeric) WHERE id_bem = CAST(:ID_BEM AS numeric)";
// The item keeps its first asset code as a number, although bem.codigo_bem is compared as text. A
// code with letters fails in the cast, and leading zeros are lost: 00120 is stored as 120.
const char AtualizaCodigoBemInicialItem_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_mat.item_entrada SET codigo_bem_inicial = CAST(:CODIGO_BEM_INICIAL AS numeric) "
    "WHERE sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)";
// The item's assets, in order, to the cost objects of its spread rows, in order: each row takes
// as many as its quantity, a row of 0 (or none) all that are left.
const char DistribuiObjetoCustoBens_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_fis.bem bb SET codigo_objeto_custo = x.codigo_objeto_custo "
    "FROM (SELECT DISTINCT ON (b.id_bem) b.id_bem, l.codigo_objeto_custo "
    "FROM (SELECT id_bem, row_number() OVER (ORDER BY id_bem) AS n FROM velmo_fis.bem "
    "WHERE sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric)) b "
    "JOIN (SELECT id_localizacao_bem, codigo_objeto_custo, COALESCE(quantidade, 0) AS quantidade, "
    "COALESCE(sum(COALESCE(quantidade, 0)) OVER (ORDER BY id_localizacao_bem ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS antes "
    "FROM velmo_fis.localizacao_bem WHERE sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric)) l "
    "ON l.antes < b.n AND (l.quantidade = 0 OR l.antes + l.quantidade >= b.n) "
    "ORDER BY b.id_bem, l.id_localizacao_bem) x WHERE bb.id_bem = x.id_bem";

// Clears the item's whole instalment plan, including amounts changed by hand through
// upd_CiapBem_Modify_SQL.
const char ExcluiCiapItem_SQL[] =
    "DELETE /*PRG #1757*/ FROM velmo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)";
// The number of instalments, the credit and the amount per instalment are passed separately, so
// this text does not tie them together; the caller supplies all three.
const char GerarParcelaCiap_SQL[] =
    "CALL /*PRG #1757*/ velmo_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), "
    "CAST(:NUMERO_PARCELAS AS numeric), CAST(:VALOR_CREDITO AS numeric), CAST(:VALOR_PARCELA AS numeric))";

// Supplies a category's depreciation settings along with its description. An unknown id yields no
// row, which differs from a row whose rate or life is null.
const char CategoriaBem_SQL[] =
    "SELECT /*PRG #1757*/ calcular_depreciacao, taxa_depreciacao, vida_util, descricao FROM velmo_fis.categoria "
    "WHERE id_categoria = CAST(:ID_CATEGORIA AS numeric)";
// Turns the typed code into the internal id, which is what the asset stores and what ModeloBem_SQL
// needs next.
const char MarcaBem_SQL[] =
    "SELECT /*PRG #1757*/ id_marca_bem, descricao FROM velmo_fis.marca_bem WHERE codigo_marca_bem = CAST(:CODIGO AS varchar)";
// A model is looked up inside its brand, so the brand's id must be known first. With a null brand
// the comparison is never true and no model is found, whatever the code.
const char ModeloBem_SQL[] =
    "SELECT /*PRG #1757*/ id_modelo_bem, descricao FROM velmo_fis.modelo_bem WHERE codigo_modelo_bem = CAST(:CODIGO AS varchar) "
    "AND id_marca_bem = CAST(:ID_MARCA_BEM AS numeric)";
// An inactive cost object gives no row, just like an unknown one, so the caller cannot tell the
// two apart from this result.
const char ObjetoCustoAtivo_SQL[] =
    "SELECT /*PRG #1757*/ descricao FROM velmo_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:CODIGO AS numeric) AND ativo = 1";
// Checks only that the location exists. The match between location and cost object is applied in
// the two location searches below, not here.
const char LocalBem_SQL[] = "SELECT /*PRG #1757*/ descricao FROM velmo_fis.local WHERE id_local = CAST(:ID_LOCAL AS numeric)";
// A number drawn from a sequence is not given back on rollback, so gaps in the ids are normal.
// Their order still matters, as the distribution follows it.
const char SequenciaLocalizacaoBem_SQL[] = "SELECT /*PRG #1757*/ nextval('velmo_fis.sq_localizacao_bem')";

// Leaves out assets with a write-off date, whereas Q_Bem_SQL has no such condition and still finds
// them by code. The quoted aliases keep their capitals and accents, so code that reads these
// columns by name must use the exact spelling.
const char PesquisaBem_SQL[] =
    "SELECT /*PRG #1757*/ descricao \"Descrição\", codigo_bem \"Código\" FROM velmo_fis.bem WHERE data_baixa IS NULL ORDER BY descricao";
const char PesquisaCategoriaBem_SQL[] =
    "SELECT /*PRG #1757*/ id_categoria \"Categoria\", descricao \"Descrição\" FROM velmo_fis.categoria ORDER BY descricao";
const char PesquisaMarcaBem_SQL[] =
    "SELECT /*PRG #1757*/ codigo_marca_bem \"Código\", descricao \"Marca\" FROM velmo_fis.marca_bem ORDER BY descricao";
// Lists the models of one brand only; with a null brand the list is empty.
const char PesquisaModeloBem_SQL[] =
    "SELECT /*PRG #1757*/ codigo_modelo_bem \"Código\", descricao \"Modelo\" FROM velmo_fis.modelo_bem "
    "WHERE id_marca_bem = CAST(:ID_MARCA_BEM AS numeric) ORDER BY descricao";
// Applies the same active condition as ObjetoCustoAtivo_SQL, so a code picked from this list is
// also accepted by that look-up.
const char PesquisaObjetoCustoAtivo_SQL[] =
    "SELECT /*PRG #1757*/ descricao \"Objeto Custo\", codigo_objeto_custo \"Código\" FROM velmo_ger.objeto_custo WHERE ativo = 1 "
    "ORDER BY descricao";
// Locations tied to no cost object are offered for each of them. With a null cost object only
// those untied locations remain.
const char PesquisaLocalObjetoCusto_SQL[] =
    "SELECT /*PRG #1757*/ descricao \"Local\", id_local \"Código\" FROM velmo_fis.local "
    "WHERE codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS numeric) OR codigo_objeto_custo IS NULL ORDER BY descricao";
// Here the cost objects come from the item's spread rows as they stand in the table, so rows not
// yet written do not widen the list. An item without spread rows gets only the locations tied to
// no cost object.
const char PesquisaLocalDistribuicao_SQL[] =
    "SELECT /*PRG #1757*/ descricao \"Local\", id_local \"Código\" FROM velmo_fis.local "
    "WHERE codigo_objeto_custo IN (SELECT lb.codigo_objeto_custo FROM velmo_fis.localizacao_bem lb "
    "WHERE lb.sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric)) OR codigo_objeto_custo IS NULL ORDER BY descricao";
const char PesquisaFuncionario_SQL[] =
    "SELECT /*PRG #1757*/ codigo_funcionario \"Código\", nome \"Nome\" FROM velmo_rh.funcionario ORDER BY nome";

// Every statement above has its entry here, in the order of definition. The second argument is the
// constant's own name, so renaming a constant means changing the header, the definition and this
// entry together.
VELMO_SQL_CATALOG(BensItemEntrada, Q_SeriePlaca_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, UPD_SeriePlaca_Modify_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, Q_Localizacao_Bem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, Upd_Localizacao_Bem_Insert_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, Upd_Localizacao_Bem_Modify_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, Upd_Localizacao_Bem_Delete_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, Q_CiapBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, upd_CiapBem_Modify_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, Q_Bem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, Q_Bens_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, GeraItemEntradaBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, ExcluirBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, IncluirBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, CodigoBemDeOutroItem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, CodigoBemDeOutroItemEmpresa_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, ProximoCodigoBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, RetornaIdBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, AtualizaBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, AtualizaCodigoBemInicialItem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, DistribuiObjetoCustoBens_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, ExcluiCiapItem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, GerarParcelaCiap_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, CategoriaBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, MarcaBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, ModeloBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, ObjetoCustoAtivo_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, LocalBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, SequenciaLocalizacaoBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaCategoriaBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaMarcaBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaModeloBem_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaObjetoCustoAtivo_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaLocalObjetoCusto_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaLocalDistribuicao_SQL);
VELMO_SQL_CATALOG(BensItemEntrada, PesquisaFuncionario_SQL);

}  // namespace purchase::item
