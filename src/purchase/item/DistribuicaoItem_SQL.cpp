/*
 * Holds the PostgreSQL texts for spreading a purchase item's value over cost objects, commitments,
 * assets and service orders, and enters them in the SQL catalogue. One group writes the rows of
 * objeto_custo_item_entrada and reads totals; another checks what a row refers to; the searches
 * offer choices that the matching look-ups confirm by code. Conditions shared by several
 * statements are macros that expand to string literals, which the compiler joins with their
 * neighbours. Spaces at the seams are therefore part of the SQL.
 */
#include "purchase/item/DistribuicaoItem_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The parameters carry no casts, so PostgreSQL takes their types from the target columns. The key
// is bound by the caller, not generated here.
const char Upd_Objeto_Custo_Empenho_Insert_SQL[] =
    "insert /*PRG #1757*/ into velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
    "codigo_material, codigo_almoxarifado, sequencial_item_entrada, codigo_empenho, codigo_objeto_custo, valor, id_bem, "
    "quantidade_combustivel, km_atual, num_os_manutencao_industrial, quantidade_os_manutencao, num_os_frotas) values "
    "(:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_ITEM_ENTRADA, "
    ":CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL, :NUM_OS_MANUTENCAO_INDUSTRIAL, "
    ":QUANTIDADE_OS_MANUTENCAO, :NUM_OS_FROTAS)";
// The key itself is among the columns set, so two values are needed: OLD_ finds the row as it was
// read, and the plain parameter is what the key becomes. Binding only the old one would not do,
// even when the key does not change.
const char Upd_Objeto_Custo_Empenho_Modify_SQL[] =
    "update /*PRG #1757*/ velmo_mat.objeto_custo_item_entrada set id_objeto_custo_item_entrada = :ID_OBJETO_CUSTO_ITEM_ENTRADA, "
    "sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, codigo_material = :CODIGO_MATERIAL, codigo_almoxarifado = :CODIGO_ALMOXARIFADO, "
    "sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA, codigo_empenho = :CODIGO_EMPENHO, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, "
    "valor = :VALOR, id_bem = :ID_BEM, quantidade_combustivel = :QUANTIDADE_COMBUSTIVEL, km_atual = :KM_ATUAL, "
    "num_os_manutencao_industrial = :NUM_OS_MANUTENCAO_INDUSTRIAL, quantidade_os_manutencao = :QUANTIDADE_OS_MANUTENCAO, "
    "num_os_frotas = :NUM_OS_FROTAS where id_objeto_custo_item_entrada = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA";
// Removes a single row by the key it was read with; ExcluiLinhasItem_SQL clears the whole item.
const char Upd_Objeto_Custo_Empenho_Delete_SQL[] =
    "delete /*PRG #1757*/ from velmo_mat.objeto_custo_item_entrada where id_objeto_custo_item_entrada = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA";

// The function stands in FROM, so its result columns can be read by name. The discount is passed
// in by the caller, next to the item whose figures are wanted.
const char Q_Total_Custo_SQL[] =
    "SELECT /*PRG #1757*/ t.valor_distribuido, t.perc_desconto, t.desconto_nota, t.valor_total, t.a_distribuir, t.valor_mercadoria "
    "FROM velmo_mat.pkg_objeto_custo_item_entrada__total_custo(CAST(:ITEM_ENTRADA AS numeric), CAST(:valor_desconto AS numeric)) t";

const char SomaOutrasLinhas_SQL[] =
    "SELECT /*PRG #1757 */ velmo_mat.pkg_objeto_custo_item_entrada__soma_linhas(CAST(:ITEM_ENTRADA AS numeric), "
    "CAST(:ID_OBJETO_CUSTO_ITEM_ENTRADA AS numeric)) AS valor";

// The note's own setting for requiring a service order wins over its category's, and 0 applies
// when both are null. A note with 0 under a category with 1 gives 0; a note with null gives 1. The
// inner join means a note without a category returns no row at all, while tipo_os_aplicacao_direta
// may come back null.
const char Q_INFORMAR_EQUIPAMENTO_SQL[] =
    "SELECT /*PRG# 5049*/ COALESCE(c.informar_equipamento_item, 0) AS informar_equipamento, "
    "COALESCE(n.exige_os_mnt_aplicacao_direta, c.exige_os_mnt_aplicacao_direta, 0) AS exige_os_mnt_aplicacao_direta, "
    "c.tipo_os_aplicacao_direta, n.situacao, n.codigo_empresa FROM velmo_mat.nota_entrada n "
    "JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// The company, its branches, its head company and the head company's other branches.
#define EMPRESAS_DO_GRUPO(e)                                                                                                   \
    "(SELECT CAST(" e " AS numeric) UNION SELECT f.codigo_empresa_filial FROM velmo_fis.filial f "                          \
    "WHERE f.codigo_empresa = CAST(" e " AS numeric) UNION SELECT f.codigo_empresa FROM velmo_fis.filial f "                 \
    "WHERE f.codigo_empresa_filial = CAST(" e " AS numeric) UNION SELECT f2.codigo_empresa_filial FROM velmo_fis.filial f "  \
    "JOIN velmo_fis.filial f2 ON f2.codigo_empresa = f.codigo_empresa WHERE f.codigo_empresa_filial = CAST(" e " AS numeric))"

// The macro pastes its argument into the SQL four times, so it must be a string literal, and the
// parameter occurs four times in the text. If company 1 has branches 2 and 3, then 2 yields
// itself, its head 1 and the branches 2 and 3; UNION drops the repeated 2. The write-off date is
// returned rather than filtered, so a written-off asset can be told from an unknown one.
const char BemDoGrupo_SQL[] =
    "SELECT /*PRG #1757*/ b.id_bem, b.data_baixa FROM velmo_fis.bem b WHERE b.codigo_bem = CAST(:codigo_bem AS varchar) "
    "AND b.codigo_empresa IN " EMPRESAS_DO_GRUPO(":empresa") " ORDER BY b.id_bem LIMIT 1";

// When several assets share the cost object, the one with the lowest id decides which date is
// returned. No row means the object has no asset; a null date means that asset has not been
// written off.
const char BemDoObjetoCusto_SQL[] =
    "SELECT /*PRG #1757*/ b.data_baixa FROM velmo_fis.bem b WHERE b.codigo_objeto_custo = CAST(:objeto AS numeric) "
    "ORDER BY b.id_bem LIMIT 1";

// Two independent checks in one round trip: the outer SELECT has no FROM, so exactly one row comes
// back and a failed check reads as 0. The first needs an active cost object linked to the account.
// The second needs an active commitment whose account belongs to the company or its head company,
// has no child accounts and is permitted for the note. It can exceed 1 when both companies hold
// the account, so test for more than zero.
const char ContaDaLinha_SQL[] =
    "SELECT /*PRG #1754*/ (SELECT count(*) FROM velmo_ger.objeto_custo o JOIN velmo_fis.conta_contabil_objeto_custo co "
    "ON co.codigo_objeto_custo = o.codigo_objeto_custo AND co.codigo_conta_contabil = CAST(:conta_contabil AS numeric) "
    "WHERE o.ativo = 1 AND o.codigo_objeto_custo = CAST(:objeto AS numeric)) AS objeto_na_conta, "
    "(SELECT count(*) FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "
    "JOIN velmo_fis.conta_contabil cc ON cc.conta = e.codigo_empenho "
    "WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('D', 'I') AND e.codigo_empenho = CAST(:empenho AS numeric) "
    "AND (cc.codigo_empresa = CAST(:empresa AS numeric) OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f "
    "WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric))) "
    "AND velmo_fis.pkg_conta_contabil__possui_filhos(cc.codigo_conta_contabil) = 0 "
    "AND velmo_mat.pkg_nota_entrada__conta_permitida(CAST(:nota AS numeric), cc.codigo_conta_contabil)) AS conta_valida";

// Follows the note to its orders, their purchase processes and the requests behind them. A
// parameter of 0 compares the column with itself and so lists every service order reached; 812
// returns a row only if that order is among them. A null parameter matches nothing. DISTINCT is
// needed because several requests can lead to the same order.
const char Q_VerificaOrdemServicoIndustrial_SQL[] =
    "SELECT /*PRG #1757*/ DISTINCT sc.sequencial_ordem_servico FROM velmo_mat.ordem_compra_entregue oce "
    "JOIN velmo_mat.ordem_compra oc ON oc.ano_ordem_compra = oce.ano_ordem_compra AND oc.numero_ordem_compra = oce.numero_ordem_compra "
    "JOIN velmo_mat.processo_compra pc ON pc.ano_processo = oc.ano_processo AND pc.numero_processo = oc.numero_processo "
    "JOIN velmo_mat.solicitacao_compra sc ON sc.ano_processo = pc.ano_processo AND sc.numero_processo = pc.numero_processo "
    "WHERE oce.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND sc.sequencial_ordem_servico IS NOT NULL "
    "and sc.sequencial_ordem_servico = CASE WHEN CAST(:sequencial_ordem_servico AS numeric) = 0 THEN sc.sequencial_ordem_servico "
    "ELSE CAST(:sequencial_ordem_servico AS numeric) END ORDER BY 1";

// Reads the flag from a category id alone, without needing a stored note. Unlike
// Q_INFORMAR_EQUIPAMENTO_SQL it does not turn null into 0, so the caller has to handle a null.
const char InformarEquipamentoCategoria_SQL[] =
    "Select /*PRG #1757*/ INFORMAR_EQUIPAMENTO_ITEM from velmo_mat.categoria_nota_entrada c"
    " where c.id_categoria_nota_entrada = CAST(:categoria_entrada AS numeric)";

// Rows that carry the item's number go by that number. Rows without one are matched by note,
// material and warehouse together, and all three must agree. The IS NULL test protects the rows of
// another item with the same material and warehouse in the same note.
const char ExcluiLinhasItem_SQL[] =
    "Delete /*PRG #1757*/ from velmo_mat.objeto_custo_item_entrada o WHERE o.sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric) "
    "OR (o.sequencial_item_entrada IS NULL AND o.sequencial_nota_entrada = CAST(:sequencial_nota AS numeric) "
    "AND o.codigo_material = CAST(:codigo_material AS varchar) AND o.codigo_almoxarifado = CAST(:codigo_almoxarifado AS numeric))";

// Arguments are matched by position, with the warehouse before the material and the note before
// the item. The last two are both numeric, so swapping them would raise no type error.
const char IncluirDistribuicaoEntrada_SQL[] =
    "SELECT /*PRG #1757*/ velmo_ger.pkg_tabela_rateio_item__incluir_distribuicao_entrada(CAST(:p_id_tabela_rateio AS numeric), "
    "CAST(:p_codigo_almoxarifado AS numeric), CAST(:p_codigo_material AS varchar), CAST(:p_sequencial_nota_entrada AS numeric), "
    "CAST(:p_sequencial_item_entrada AS numeric))";

// Covers the statements defined so far; those that follow have their entries at the end of the
// file.
VELMO_SQL_CATALOG(DistribuicaoItem, Upd_Objeto_Custo_Empenho_Insert_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, Upd_Objeto_Custo_Empenho_Modify_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, Upd_Objeto_Custo_Empenho_Delete_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, Q_Total_Custo_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, SomaOutrasLinhas_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, Q_INFORMAR_EQUIPAMENTO_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, BemDoGrupo_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, BemDoObjetoCusto_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, ContaDaLinha_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, Q_VerificaOrdemServicoIndustrial_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, InformarEquipamentoCategoria_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, ExcluiLinhasItem_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, IncluirDistribuicaoEntrada_SQL);

// Commitments (p) the group of the material allows: its own, its list, or any when it allows all;
// the note's references restrict their accounts.
#define EMPENHO_DO_GRUPO(tipoGrupo)                                                                                            \
    "FROM velmo_mat.material m JOIN velmo_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo " \
    "JOIN velmo_ger.empenho p ON p.ativo = 1 " tipoGrupo "WHERE m.codigo_material = CAST(:codigo_material AS varchar) "         \
    "AND ((g.permite_todas_contas_consumo = 0 AND g.codigo_empenho = p.codigo_empenho) OR (g.permite_todas_contas_consumo = 0 "   \
    "AND g.codigo_empenho IS NULL AND EXISTS (SELECT 1 FROM velmo_mat.grupo_objeto_empenho goe WHERE goe.codigo_familia = "      \
    "g.codigo_familia AND goe.codigo_grupo = g.codigo_grupo AND goe.codigo_empenho = p.codigo_empenho)) "                      \
    "OR g.permite_todas_contas_consumo = 1) AND velmo_mat.pkg_nota_entrada__conta_permitida(CAST(:nota AS numeric), p.codigo_conta_contabil)"

// The macro joins the material's group to every active commitment and lets the WHERE clause pick
// the allowed ones, so a group with its own commitment never reaches its list. It ends inside that
// WHERE clause, which is why a further AND can be added, with the leading space that keeps the
// words apart. The empty argument adds no join.
const char EmpenhoAplicacaoDireta_SQL[] =
    "SELECT /*PRG# 5049*/ p.descricao " EMPENHO_DO_GRUPO("") " AND p.codigo_empenho = CAST(:empenho AS numeric) LIMIT 1";
// The extra join limits the list to group types D and I. Its text must end in a space, because the
// macro puts WHERE directly behind it.
const char PesquisaEmpenhoAplicacaoDireta_SQL[] =
    "SELECT /*PRG# 5049*/ DISTINCT p.descricao \"Descrição\", p.codigo_empenho \"Conta Contábil\" "
    EMPENHO_DO_GRUPO("JOIN velmo_ger.grupo_empenho ge ON ge.codigo_grupo_empenho = p.codigo_grupo_empenho AND ge.tipo IN ('D', 'I') ")
    " ORDER BY 1";

// Joins active fleet equipment, with its plate, to industrial objects, which have none; the cast
// gives the null a type. An asset that is both and has a plate appears twice, since UNION removes
// only rows equal in every column. The column headings come from the first SELECT.
const char PesquisaBemLinha_SQL[] =
    "SELECT /*PRG# 5049*/ x.* FROM (SELECT substr(e.descricao, 1, 40) \"Descrição\", e.codigo_bem \"Código\", ef.numero_placa \"Placa\" "
    "FROM velmo_fis.bem e JOIN velmo_fro.equipamento ef ON ef.id_bem = e.id_bem WHERE ef.ativo_inativo = 'A' "
    "UNION SELECT substr(e.descricao, 1, 40), e.codigo_bem, CAST(NULL AS varchar) FROM velmo_fis.bem e "
    "JOIN velmo_man.objeto_industria oi ON oi.id_bem = e.id_bem) x ORDER BY 1";

// Here the equipment's status is returned instead of filtered, so the caller can tell inactive
// equipment from an unknown code; industrial objects report a constant 'A'. An asset found in both
// tables gives two rows, in no guaranteed order. The company group is applied in each half,
// because a WHERE clause covers only its own SELECT.
const char BemDaLinha_SQL[] =
    "SELECT /*PRG# 5049*/ e.descricao, e.id_bem, ef.numero_placa, ef.ativo_inativo FROM velmo_fis.bem e "
    "JOIN velmo_fro.equipamento ef ON ef.id_bem = e.id_bem WHERE e.codigo_bem = CAST(:codigo_bem AS varchar) "
    "AND e.codigo_empresa IN " EMPRESAS_DO_GRUPO(":empresa")
    " UNION ALL SELECT e.descricao, e.id_bem, CAST(NULL AS varchar), 'A' FROM velmo_fis.bem e "
    "JOIN velmo_man.objeto_industria oi ON oi.id_bem = e.id_bem WHERE e.codigo_bem = CAST(:codigo_bem AS varchar) "
    "AND e.codigo_empresa IN " EMPRESAS_DO_GRUPO(":empresa");

// No row means the id is unknown; a null value means the asset has no cost object.
const char Q_ObjCusto_SQL[] = "SELECT /*PRG# 5049*/ E.CODIGO_OBJETO_CUSTO FROM VELMO_FIS.BEM E WHERE E.ID_BEM = CAST(:ID_BEM AS numeric)";

// Offers only orders still open, newest first. The outer join keeps orders that have no industrial
// object.
const char PesquisaOrdemManutencao_SQL[] =
    "SELECT /*PRG# 5049*/ os.sequencial_ordem_servico \"Ordem Serviço\", os.descricao_ordem_servico \"Descrição\", "
    "os.data_abertura \"Data Abertura\" FROM velmo_man.ordem_servico os LEFT JOIN velmo_man.objeto_industria oi "
    "ON oi.sequencial_objeto_industria = os.sequencial_objeto_industria WHERE os.data_encerramento IS NULL "
    "   ORDER BY os.data_abertura DESC ";
// Finds the order by number whether or not it is closed, since the closing date is not tested
// here.
const char OrdemManutencao_SQL[] =
    "SELECT /*PRG# 5049*/ os.descricao_ordem_servico FROM velmo_man.ordem_servico os "
    "WHERE os.sequencial_ordem_servico = CAST(:os AS numeric)";

// Open fleet orders of one asset, reached through its equipment. The text stops inside the WHERE
// clause with a trailing space, so that users can append either ORDER BY or another AND. A null
// asset code matches nothing.
#define ORDEM_DO_BEM                                                                                                           \
    "FROM velmo_fro.ordem_servico os JOIN velmo_fro.equipamento eq ON eq.codigo_equipamento = os.codigo_equipamento "           \
    "JOIN velmo_fis.bem b ON b.id_bem = eq.id_bem WHERE os.data_encerramento IS NULL AND b.codigo_bem = CAST(:codigo_bem AS varchar) "
const char PesquisaOrdemFrotas_SQL[] =
    "SELECT /*PRG# 5049*/ os.sequencial_ordem_servico \"Ordem Serviço\", os.data_abertura \"Data Abertura\" " ORDEM_DO_BEM
    "ORDER BY os.data_abertura DESC";
// Shares its conditions with the search above, so a typed number is found only if the order is
// open and belongs to this asset; otherwise no row comes back.
const char OrdemFrotas_SQL[] =
    "SELECT /*PRG# 5049*/ os.data_abertura " ORDEM_DO_BEM "AND os.sequencial_ordem_servico = CAST(:os AS numeric)";

// Entries for the statements defined since the first block, under the same catalogue name.
VELMO_SQL_CATALOG(DistribuicaoItem, EmpenhoAplicacaoDireta_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, PesquisaEmpenhoAplicacaoDireta_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, PesquisaBemLinha_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, BemDaLinha_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, Q_ObjCusto_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, PesquisaOrdemManutencao_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, OrdemManutencao_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, PesquisaOrdemFrotas_SQL);
VELMO_SQL_CATALOG(DistribuicaoItem, OrdemFrotas_SQL);

}  // namespace purchase::item
