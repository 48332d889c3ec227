/*
 * Defines the PostgreSQL texts behind the header fields and enters each one in the SQL catalogue.
 * Two shapes alternate: lists whose quoted aliases serve as column captions, and reads with plain
 * column names that resolve a code or a default. Macros hold the FROM and WHERE parts that a list
 * and its matching read share, so both accept the same rows and a change reaches both. Every
 * parameter stands inside a CAST, which gives the server a type even where the bound value is
 * NULL. Where rows depend on the user, the name comes from session_user and not from a parameter.
 */
#include "invoicing/U_DevolucaoDigitacaoPedido_Campos_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// FM09 pads the code to two digits without the leading blank to_char would leave for a sign:
// company 7 shows as "(07) " and its name. The usuario column is compared with an upper-case name,
// so its rows must be stored in upper case. A user with no permitted company gets an empty list.
const char Pesq_EmpresaDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ e.codigo_empresa \"Código Empresa\", "
    "'(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social \"Razão Social\" "
    "FROM velmo.empresas_permitidas ep JOIN velmo_fis.empresa e ON e.codigo_empresa = ep.codigo_empresa "
    "WHERE ep.usuario = upper(session_user) ORDER BY e.codigo_empresa";
// EXISTS instead of a join keeps one row per region, however many links the user has to it. A NULL
// VISUALIZAR does not satisfy "<> 0", so it narrows the list to the user's regions just as 0 does.
const char Pesq_RegiaoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ rv.sequencial_regiao_venda \"Código\", rv.nome \"Nome\" FROM velmo_fin.regiao_venda rv "
    "WHERE CAST(:VISUALIZAR AS integer) <> 0 OR EXISTS (SELECT 1 FROM velmo_fin.regiao_usuario ru "
    "WHERE ru.sequencial_regiao_venda = rv.sequencial_regiao_venda AND ru.usuario = upper(session_user)) ORDER BY rv.nome";

// The user's membership is tested even when EQUIPE is given, so naming a team the user is not in
// returns nothing. DISTINCT is needed because an agent in two of the user's teams would otherwise
// appear twice.
const char Pesq_AgenteEquipeDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ DISTINCT e.codigo_entidade \"Código\", e.fantasia \"Nome Fantasia\" "
    "FROM velmo_ven.equipe_venda_membro m JOIN velmo_ven.equipe_venda_usuario u ON u.codigo_equipe_venda = m.codigo_equipe_venda "
    "JOIN velmo_fin.representante r ON r.codigo_representante = m.codigo_representante "
    "JOIN velmo_ven.entidade e ON e.id_entidade = r.id_entidade WHERE u.usuario = upper(session_user) "
    "AND (CAST(:EQUIPE AS varchar) IS NULL OR m.codigo_equipe_venda = CAST(:EQUIPE AS varchar))";
// Both conditions must hold for the same region link: REGIAO 5 with VISUALIZAR 0 gives agents of
// region 5 only if the user has region 5. The inner join to regiao_representante leaves out a
// representative without a region, even when VISUALIZAR is 1.
const char Pesq_AgenteRegiaoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ DISTINCT e.codigo_entidade \"Código\", e.fantasia \"Nome Fantasia\" "
    "FROM velmo_fin.representante r JOIN velmo_ven.entidade e ON e.id_entidade = r.id_entidade "
    "JOIN velmo_fin.regiao_representante rr ON rr.codigo_representante = r.codigo_representante "
    "WHERE (CAST(:REGIAO AS numeric) IS NULL OR rr.sequencial_regiao_venda = CAST(:REGIAO AS numeric)) "
    "AND (CAST(:VISUALIZAR AS integer) <> 0 OR EXISTS (SELECT 1 FROM velmo_fin.regiao_usuario ru "
    "WHERE ru.sequencial_regiao_venda = rr.sequencial_regiao_venda AND ru.usuario = upper(session_user)))";
// FILTRO switches the two branches on and off: 0 opens the first, 1 the second, 2 and 3 both, and
// another value or NULL neither. UNION ALL keeps a category linked on both sides as two rows, each
// with its own default flag, and origem puts the representative's first among equal flags. A
// permissao_empresa of 0 or NULL opens the category to all companies; otherwise it needs a row for
// CODIGO_EMPRESA.
const char Pesq_CategoriaDevolucao_SQL[] =
    "SELECT /* PRG# 0263 */ x.codigo \"Código\", x.descricao \"Descrição\", x.padrao \"Default\" FROM ("
    "SELECT cp.sequencial_categoria_pedido AS codigo, cp.descricao, r.\"DEFAULT\" AS padrao, 1 AS origem, cp.permissao_empresa "
    "FROM velmo_ven.categoria_pedido_representante r JOIN velmo_ven.categoria_pedido cp "
    "ON cp.sequencial_categoria_pedido = r.sequencial_categoria_pedido "
    "WHERE CAST(:FILTRO AS integer) IN (0, 2, 3) AND r.codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric) "
    "UNION ALL SELECT cp.sequencial_categoria_pedido, cp.descricao, c.\"DEFAULT\", 2, cp.permissao_empresa "
    "FROM velmo_ven.categoria_pedido_cliente c JOIN velmo_ven.categoria_pedido cp "
    "ON cp.sequencial_categoria_pedido = c.sequencial_categoria_pedido "
    "WHERE CAST(:FILTRO AS integer) IN (1, 2, 3) AND c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)) x "
    "WHERE COALESCE(x.permissao_empresa, 0) = 0 OR EXISTS (SELECT 1 FROM velmo_ven.categoria_pedido_empresa ce "
    "WHERE ce.sequencial_categoria_pedido = x.codigo AND ce.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
    "ORDER BY x.padrao DESC, x.origem, x.codigo";

// Ends inside the WHERE with a trailing blank, so a text can go on with AND or ORDER BY. A NULL
// cancelado counts as not cancelled. A NULL DESCENTRALIZADA does not pass "<> 1", so the company
// would then have to match as it does for 1.
#define TABELA_DO_REPRESENTANTE                                                                                         \
    " FROM velmo_ven.tabela_preco t JOIN velmo_ven.tabela_preco_representante tr "                                      \
    "ON tr.sequencial_tabela_preco = t.sequencial_tabela_preco "                                                         \
    "WHERE tr.codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric) AND COALESCE(t.cancelado, 0) <> 1 "        \
    "AND (CAST(:DESCENTRALIZADA AS integer) <> 1 OR t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
const char Pesq_TabelaDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ t.descricao \"Descrição\", t.numero_tabela \"Número\"" TABELA_DO_REPRESENTANTE "ORDER BY t.descricao";
// Turns a table number into its key. Both sides are compared as text, so letters in the input find
// nothing instead of raising a conversion error, and "07" does not match 7. If several tables
// carry the number, the lowest key wins.
const char Q_TabelaNumeroDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ t.sequencial_tabela_preco, t.descricao" TABELA_DO_REPRESENTANTE
    "AND CAST(t.numero_tabela AS varchar) = CAST(:NUMERO_TABELA AS varchar) ORDER BY t.sequencial_tabela_preco LIMIT 1";
// COALESCE matters for the order: PostgreSQL puts NULL first in a descending sort, so an unset
// padrao would otherwise come before a real default of 1. Without a default the lowest table key
// is taken. The representative's link to the table is not part of this read.
const char Q_TabelaPropriaCliente_SQL[] =
    "SELECT /* PRG #5122 */ t.numero_tabela, t.descricao FROM velmo_fin.cliente_tabela_preco ct JOIN velmo_ven.tabela_preco t "
    "ON t.sequencial_tabela_preco = ct.sequencial_tabela_preco WHERE ct.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) "
    "AND COALESCE(t.cancelado, 0) <> 1 "
    "AND (CAST(:DESCENTRALIZADA AS integer) <> 1 OR t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
    "ORDER BY COALESCE(ct.padrao, 0) DESC, t.sequencial_tabela_preco LIMIT 1";

// Conditions hang on the customer's situation, not on the customer, so changing the situation
// changes what is allowed. A customer whose situation is NULL matches no condition.
#define CONDICAO_DA_SITUACAO                                                                                            \
    " FROM velmo_ven.condicao_pagamento p JOIN velmo_fin.condicao_situacao s "                                          \
    "ON s.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento JOIN velmo_fin.cliente c "                    \
    "ON c.sequencial_situacao_cliente = s.sequencial_situacao_cliente WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) "
const char Pesq_CondicaoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ DISTINCT p.descricao \"Descrição\", p.codigo_condicao_pagamento \"Código\"" CONDICAO_DA_SITUACAO
    "ORDER BY 1";
// The window count is taken before LIMIT cuts the rows: with three allowed conditions the single
// row carries qtde 3, which tells a sole condition from the first of several. With none there is
// no row at all, not a qtde of 0.
const char Q_CondicoesClienteDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ p.codigo_condicao_pagamento, p.descricao, p.sequencial_condicao_pagamento, count(*) OVER () AS qtde"
    CONDICAO_DA_SITUACAO "ORDER BY p.codigo_condicao_pagamento LIMIT 1";

// A code without a label here is shown as it is stored. The text using this must name the species
// table e and put a comma before it.
#define TIPO_ESPECIE                                                                                                    \
    " CASE e.tipo WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré' WHEN 'AV' THEN 'À Vista' " \
    "ELSE e.tipo END \"Tipo\" "
const char Pesq_EspecieClienteDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ e.descricao \"Descrição\", e.id_especie_cobranca \"Código\"," TIPO_ESPECIE
    "FROM velmo_fin.especie_cobranca e JOIN velmo_fin.especie_cobranca_cliente ec ON ec.id_especie_cobranca = e.id_especie_cobranca "
    "WHERE ec.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) ORDER BY e.descricao";
// Returns the same three columns in the same order as the customer's list; only the link table and
// its key differ.
const char Pesq_EspecieRepresentanteDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ e.descricao \"Descrição\", e.id_especie_cobranca \"Código\"," TIPO_ESPECIE
    "FROM velmo_fin.especie_cobranca e JOIN velmo_fin.especie_cobranca_repres er ON er.id_especie_cobranca = e.id_especie_cobranca "
    "WHERE er.codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric) ORDER BY e.descricao";
// As with the conditions, qtde is counted before LIMIT: a value of 2 means two species are flagged
// and the row shown is just the one with the lower id.
const char Q_EspeciePadraoCliente_SQL[] =
    "SELECT /* PRG #5122 */ e.id_especie_cobranca, e.descricao, count(*) OVER () AS qtde FROM velmo_fin.especie_cobranca e "
    "JOIN velmo_fin.especie_cobranca_cliente ec ON ec.id_especie_cobranca = e.id_especie_cobranca "
    "WHERE ec.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) AND ec.padrao = 1 ORDER BY e.id_especie_cobranca LIMIT 1";
// A section without a table of its own leaves the table empty.
const char Q_SecaoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ s.descricao, t.numero_tabela, t.descricao AS descricao_tabela FROM velmo_ven.secao_comercial s "
    "JOIN velmo_ven.secao_comercial_cliente sc ON sc.id_secao_comercial = s.id_secao_comercial "
    "LEFT JOIN velmo_ven.tabela_preco t ON t.sequencial_tabela_preco = sc.sequencial_tabela_preco "
    "WHERE sc.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) AND s.id_secao_comercial = CAST(:ID_SECAO_COMERCIAL AS numeric)";
// An entity that is no customer gives no row. If the entity has several customer records, the
// lowest codigo_cliente is taken.
const char Q_ClienteEntidadeDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ c.codigo_cliente, e.fantasia, e.id_entidade FROM velmo_ven.entidade e "
    "JOIN velmo_fin.cliente c ON c.id_entidade = e.id_entidade WHERE e.codigo_entidade = CAST(:CODIGO_ENTIDADE AS numeric) "
    "ORDER BY c.codigo_cliente LIMIT 1";

// Each text above has its entry here, after its definition; a new text needs a line of its own.
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_EmpresaDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_RegiaoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_AgenteEquipeDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_AgenteRegiaoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_CategoriaDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_TabelaDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_TabelaNumeroDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_TabelaPropriaCliente_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_CondicaoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_CondicoesClienteDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_EspecieClienteDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Pesq_EspecieRepresentanteDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_EspeciePadraoCliente_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_SecaoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_ClienteEntidadeDevolucao_SQL);

}  // namespace invoicing
