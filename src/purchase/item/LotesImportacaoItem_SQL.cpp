/*
 * Holds the SQL text behind an item's lots and the additions of its import declaration, kept apart
 * from the screens that run it. For a lot, one statement finds the product and draws the lot's
 * key, and another weighs the total the item would reach if the row were posted. For an addition,
 * Q_Adicao reads rows joined to a supplier, and the three Upd_Adicao statements write back only
 * the stored columns, finding a row by the key it was read with. The header has to be included
 * here: its extern declarations give these constants external linkage, which a namespace-scope
 * const otherwise lacks.
 */
#include "purchase/item/LotesImportacaoItem_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// A procedure run with CALL, so the lots it makes must be read back by another query. The casts
// fix both argument types, so a null bind still resolves to this signature.
const char GeraLoteValidade_SQL[] =
    "CALL /*PRG #1757*/ velmo_mat.pkg_lote_validade__gera_lote_validade(CAST(:SEQUENCIAL_ITEM AS numeric), CAST(:CODIGO_MATERIAL AS varchar))";
// The material's products times its products in the material's own unit with one unit a box.
const char ContaProdutosMaterial_SQL[] =
    "SELECT /*PRG #1757*/ count(pr.sequencial_produto) AS produto FROM velmo_mat.material m, velmo_ven.produto pr, velmo_ven.produto p "
    "WHERE m.unidade_medida = p.unidade_medida AND p.quantidade_caixa = 1 AND m.codigo_material = :MATERIAL "
    "AND pr.codigo_material = m.codigo_material AND p.codigo_material = m.codigo_material";
// The LEFT JOIN keeps a product whose unit is missing from the unit table, with an empty unit
// name. LIKE takes :WORDSEARCH as bound: the caller supplies the wildcards and the letter case,
// and a null finds nothing.
const char PesquisaProdutoLote_SQL[] =
    "SELECT /*PRG #1757*/ p.codigo_produto \"Código\", p.descricao \"Descrição\", u.descricao \"Unidade Medida\" "
    "FROM velmo_ven.produto p LEFT JOIN velmo_mat.unidade_medida u ON u.unidade_medida = p.unidade_medida "
    "WHERE p.codigo_material = :MATERIAL AND p.descricao LIKE :WORDSEARCH ORDER BY p.descricao";
// IS DISTINCT FROM also offers a product with no unit when the material has one, which a plain <>
// would drop. With a material in KG, a product in CX or with a null unit is listed and one in KG
// is not.
const char PesquisaProdutoLoteOutraUnidade_SQL[] =
    "SELECT /*PRG #1757*/ p.codigo_produto \"Codigo\", p.descricao \"Descrição\", u.descricao \"Unidade Medida\" "
    "FROM velmo_ven.produto p JOIN velmo_mat.material m ON m.codigo_material = p.codigo_material "
    "LEFT JOIN velmo_mat.unidade_medida u ON u.unidade_medida = p.unidade_medida "
    "WHERE p.codigo_material = :MATERIAL AND p.unidade_medida IS DISTINCT FROM m.unidade_medida AND p.descricao LIKE :WORDSEARCH "
    "ORDER BY p.descricao";
// The lot's key is drawn in the same read as the product, so an unknown code returns no row and
// uses up no key. Running it again draws another key, and a key drawn for a lot that is then given
// up leaves a gap in the sequence.
const char ProdutoNovoLote_SQL[] =
    "SELECT /*PRG #1757*/ p.sequencial_produto, p.codigo_produto, p.descricao, u.descricao AS descricao_unidade_medida, "
    "nextval('velmo_mat.sq_lote_validade') AS id_lote_validade FROM velmo_ven.produto p "
    "LEFT JOIN velmo_mat.unidade_medida u ON u.unidade_medida = p.unidade_medida WHERE p.codigo_produto = :CODIGO_PRODUTO";
// The item's lots in the material's unit as they would stand with the row being posted: the
// stored ones other than it, and it with its typed product and quantity; with the server's clock,
// which the lot's validity is weighed against.
const char TotalLoteComLinha_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE((SELECT SUM(velmo_ven.pkg_conta_corrente_produto__quantidade_convertida(x.sequencial_produto, x.quantidade)) "
    "FROM (SELECT l.sequencial_produto, l.quantidade FROM velmo_mat.lote_validade l WHERE l.sequencial_item_entrada = :ITEM "
    "AND l.id_lote_validade IS DISTINCT FROM CAST(:LOTE AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.lote_validade_transferencia t WHERE t.id_lote_validade = l.id_lote_validade "
    "AND t.sequencial_item_entrada = l.sequencial_item_entrada) "
    "UNION ALL SELECT l.sequencial_produto, t.quantidade FROM velmo_mat.lote_validade_transferencia t "
    "JOIN velmo_mat.lote_validade l ON l.id_lote_validade = t.id_lote_validade WHERE t.sequencial_item_entrada = :ITEM "
    "AND t.id_lote_validade IS DISTINCT FROM CAST(:LOTE AS numeric)) x), 0) "
    "+ velmo_ven.pkg_conta_corrente_produto__quantidade_convertida(CAST(:PRODUTO AS numeric), CAST(:QUANTIDADE AS numeric)) AS total, "
    "velmo.sysdate() AS agora";

// The item's additions with their manufacturer's supplier code and name.
const char Q_Adicao_SQL[] =
    "SELECT /*PRG #1757*/ a.id_item_entrada_adicao, a.sequencial_item_entrada, CAST(a.numero_adicao AS varchar(3)) AS numero_adicao, "
    "a.codigo_fabricante, a.valor_desconto AS desconto, f.codigo_fornecedor, f.razao_social AS razao_social_fabricante "
    "FROM velmo_mat.item_entrada_adicao a "
    // An entity may be several suppliers: its active one names it.
    "LEFT JOIN LATERAL (SELECT x.codigo_fornecedor, x.razao_social FROM velmo_mat.fornecedor x "
    "WHERE CAST(x.id_entidade AS varchar) = a.codigo_fabricante ORDER BY (x.situacao = 'A') DESC, x.codigo_fornecedor LIMIT 1) f ON true "
    "WHERE a.sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA ORDER BY a.numero_adicao, a.id_item_entrada_adicao";
// The number travels as text, since Q_Adicao reads it as varchar(3), and is cast back here: '007'
// is stored as 7. The key is bound and not generated, so the row needs its key before it is
// inserted. DESCONTO is Q_Adicao's alias for valor_desconto.
const char Upd_Adicao_Insert_SQL[] =
    "INSERT /*PRG #1757*/ INTO velmo_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao, "
    "codigo_fabricante, valor_desconto) VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, CAST(:NUMERO_ADICAO AS numeric), "
    ":CODIGO_FABRICANTE, :DESCONTO)";
// The addition's key and its item are left out of the SET, so an edit can't move an addition to
// another item. The supplier's code and name aren't written either: Q_Adicao looks them up again
// from codigo_fabricante.
const char Upd_Adicao_Modify_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_mat.item_entrada_adicao SET numero_adicao = CAST(:NUMERO_ADICAO AS numeric), "
    "codigo_fabricante = :CODIGO_FABRICANTE, valor_desconto = :DESCONTO WHERE id_item_entrada_adicao = :OLD_ID_ITEM_ENTRADA_ADICAO";
// An addition that is already gone matches no row, which the database reports as zero rows and not
// as an error.
const char Upd_Adicao_Delete_SQL[] =
    "DELETE /*PRG #1757*/ FROM velmo_mat.item_entrada_adicao WHERE id_item_entrada_adicao = :OLD_ID_ITEM_ENTRADA_ADICAO";

// 'EX' is left out here and in NomeUFDesembaraco_SQL alike; the two conditions have to change
// together, or a typed code could be accepted that the list doesn't offer.
const char PesquisaUFDesembaraco_SQL[] =
    "SELECT /*PRG #1757*/ uf \"UF\", nome \"Descrição\" FROM velmo_mat.estado WHERE uf <> 'EX' ORDER BY uf";
// Returns no row both for an unknown state and for 'EX', so the caller sees one outcome for the
// two.
const char NomeUFDesembaraco_SQL[] = "SELECT /*PRG #1757*/ nome FROM velmo_mat.estado WHERE uf = :UF AND uf <> 'EX'";
// The addition dialog stores the value picked here as CODIGO_FORNECEDOR and then checks it with
// FornecedorAtivo_SQL, so both must keep the same situacao = 'A' condition.
const char PesquisaFornecedorAtivo_SQL[] =
    "SELECT /*PRG #1757*/ codigo_fornecedor \"Código\", razao_social \"Razão Social\", cgc \"CGC\", nome_fantasia \"Fantasia\" "
    "FROM velmo_mat.fornecedor WHERE situacao = 'A' ORDER BY razao_social";
// The code is compared as text, so letters or an empty entry find no row instead of failing a
// number conversion. The match is therefore exact: supplier 7 is found by '7' but not by '007'.
// The id_entidade returned is what an addition keeps as its manufacturer.
const char FornecedorAtivo_SQL[] =
    "SELECT /*PRG #1754*/ codigo_fornecedor, razao_social, id_entidade FROM velmo_mat.fornecedor "
    "WHERE CAST(codigo_fornecedor AS varchar) = :CODIGO AND situacao = 'A'";
// Lists entities with no condition on their state, unlike the supplier search above, which holds
// to the active ones.
const char PesquisaEntidade_SQL[] =
    "SELECT /*PRG #1757*/ id_entidade \"ID_ENTIDADE\", nome \"NOME\" FROM velmo_ven.entidade ORDER BY nome";
// The bound value is cast to a number, so the caller must pass digits or null: a null finds no
// row, while other text makes the statement fail.
const char NomeEntidade_SQL[] = "SELECT /*PRG #1757*/ id_entidade, nome FROM velmo_ven.entidade WHERE id_entidade = CAST(:ID AS numeric)";

// One line for each constant defined above, under the same group name. A statement added to this
// file needs its line here as well as its extern declaration in the header.
VELMO_SQL_CATALOG(LotesImportacaoItem, GeraLoteValidade_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, ContaProdutosMaterial_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, PesquisaProdutoLote_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, PesquisaProdutoLoteOutraUnidade_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, ProdutoNovoLote_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, TotalLoteComLinha_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, Q_Adicao_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, Upd_Adicao_Insert_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, Upd_Adicao_Modify_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, Upd_Adicao_Delete_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, PesquisaUFDesembaraco_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, NomeUFDesembaraco_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, PesquisaFornecedorAtivo_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, FornecedorAtivo_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, PesquisaEntidade_SQL);
VELMO_SQL_CATALOG(LotesImportacaoItem, NomeEntidade_SQL);

}  // namespace purchase::item
