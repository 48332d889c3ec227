/*
 * Holds the SQL texts of the title dialog: the defaults it is filled with, the checks of an
 * account code, and the lists offered by its search buttons. Parameters are bound by name, so one
 * that occurs several times in a text is bound once. Two macros keep the account search and the
 * company condition the same wherever they are used, so a change in either reaches each text built
 * from it.
 */
#include "freight/U_Fretes_CTRC_Titulo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace freight {

// The company's own accounting accounts and those of the companies it is a branch of.
#define CONTA_DA_EMPRESA(cc)                                                                         \
    "(" cc ".codigo_empresa = CAST(:EMPRESA AS numeric) OR " cc ".codigo_empresa IN "                \
    "(SELECT fi.codigo_empresa FROM velmo_fis.filial fi WHERE fi.codigo_empresa_filial = CAST(:EMPRESA AS numeric)))"

// Gives one column per default; the two receivable accounts are alternatives, and
// Q_RegiaoFrete_SQL decides between them.
const char Q_ParametrosTitulo_SQL[] =
    "SELECT /*PRG# 14961*/ p.objeto_custo_receber_frete, p.especie_cobranca_frete, p.empenho_receber_de_frete, "
    "p.empenho_receber_fe_frete, p.empenho_frete FROM velmo_ven.parametros p "
    "WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";

// Compares states: with the company in SP, a sender in SP gives 'DE' and one in MG gives 'FE'. The
// joins are inner, so a bill lacking a sender, a recipient or either one's state returns no row.
const char Q_RegiaoFrete_SQL[] =
    "SELECT /*PRG# 14961*/ CASE WHEN er.uf = em.uf THEN 'DE' ELSE 'FE' END regiao_uf_remetente, "
    "CASE WHEN ed.uf = em.uf THEN 'DE' ELSE 'FE' END regiao_uf_destinatario FROM velmo_pec.frete_ctrc f "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = f.codigo_empresa "
    "JOIN velmo_ven.entidade r ON r.id_entidade = f.id_entidade_remetente "
    "JOIN velmo_mat.estado er ON er.uf = r.uf "
    "JOIN velmo_ven.entidade d ON d.id_entidade = f.id_entidade_destinatario "
    "JOIN velmo_mat.estado ed ON ed.uf = d.uf "
    "WHERE f.id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric)";

// A null in one of the four code columns means that the nature leaves that field to the user.
const char Q_NaturezaTitulo_SQL[] =
    "SELECT /*PRG# 14961*/ nc.inclui_titulo_pagar, nc.codigo_empenho_pagar, nc.codigo_empenho_receber, "
    "nc.objeto_custo_pagar, nc.objeto_custo_receber FROM velmo_pec.natureza_carga nc "
    "WHERE nc.id_natureza_carga = CAST(:ID_NATUREZA_CARGA AS numeric)";

// An account for which the possui_filhos function returns anything but 0 is left out, and the
// dialog then warns as if it were inactive. A code can match accounts of several companies; true
// sorts above false under DESC, so the company's own comes first and LIMIT keeps one row.
const char Q_ContaContabilAtiva_SQL[] =
    "SELECT /*PRG# 14961*/ e.ativo, e.tipo_empenho_financeiro FROM velmo_ger.empenho e "
    "JOIN velmo_fis.conta_contabil cc ON cc.conta = e.codigo_empenho "
    "WHERE e.codigo_empenho = CAST(:CODIGO AS numeric) AND " CONTA_DA_EMPRESA("cc") " "
    "AND velmo_fis.pkg_conta_contabil__possui_filhos(cc.codigo_conta_contabil) = 0 "
    "ORDER BY (cc.codigo_empresa = CAST(:EMPRESA AS numeric)) DESC LIMIT 1";

const char Q_EmpenhoAtivo_SQL[] =
    "SELECT /*PRG# 14961*/ e.ativo, e.tipo_empenho_financeiro FROM velmo_ger.empenho e "
    "WHERE e.codigo_empenho = CAST(:CODIGO AS numeric)";

const char Pesquisa_ObjetoCusto_SQL[] =
    "SELECT /*PRG# 14961*/ oc.codigo_objeto_custo \"Código\", oc.descricao \"Descrição\" FROM velmo_ger.objeto_custo oc "
    "WHERE oc.ativo = 1";

// Both the accounting account and its code must match, so a pair that does not belong together
// offers nothing. IN lists a cost object once even if it is linked twice.
const char Pesquisa_ObjetoCustoConta_SQL[] =
    "SELECT /*PRG# 14961*/ oc.codigo_objeto_custo \"Código\", oc.descricao \"Descrição\" FROM velmo_ger.objeto_custo oc "
    "WHERE oc.ativo = 1 AND oc.codigo_objeto_custo IN (SELECT x.codigo_objeto_custo "
    "FROM velmo_fis.conta_contabil_objeto_custo x "
    "JOIN velmo_fis.conta_contabil cc ON cc.codigo_conta_contabil = x.codigo_conta_contabil "
    "WHERE x.codigo_conta_contabil = CAST(:CODIGO_CONTA_CONTABIL AS numeric) AND cc.conta = CAST(:CONTA AS numeric))";

const char Pesquisa_EspecieCobranca_SQL[] =
    "SELECT /*PRG# 14961*/ ec.id_especie_cobranca \"Código\", ec.descricao \"Descrição\" FROM velmo_fin.especie_cobranca ec";

// Ends inside the WHERE clause so that each user can add a condition or an order; what follows
// must begin with a space. It asks for the same two flags that ContaExit checks, active and
// financial.
#define EMPENHO_FINANCEIRO                                                                      \
    "SELECT /*PRG# 14961*/ e.descricao \"Descrição\", e.codigo_empenho \"Código\" FROM velmo_ger.empenho e " \
    "JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "          \
    "WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('R', 'I')"

// Orders by the second column, the code.
const char Pesquisa_Empenho_SQL[] = EMPENHO_FINANCEIRO " ORDER BY 2";

// EXISTS rather than a join, so an account held by several matching companies is listed once. The
// conditions are those of Q_ContaContabilAtiva_SQL, so a code picked here also finds its row
// there.
const char Pesquisa_EmpenhoUnificado_SQL[] =
    EMPENHO_FINANCEIRO " AND EXISTS (SELECT 1 FROM velmo_fis.conta_contabil cc WHERE cc.conta = e.codigo_empenho AND "
    CONTA_DA_EMPRESA("cc") " AND velmo_fis.pkg_conta_contabil__possui_filhos(cc.codigo_conta_contabil) = 0) ORDER BY 2";

// Each of the ten texts above has its line here under the same group name; a new text needs one
// too.
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Q_ParametrosTitulo_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Q_RegiaoFrete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Q_NaturezaTitulo_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Q_ContaContabilAtiva_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Q_EmpenhoAtivo_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Pesquisa_ObjetoCusto_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Pesquisa_ObjetoCustoConta_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Pesquisa_EspecieCobranca_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Pesquisa_Empenho_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Titulo, Pesquisa_EmpenhoUnificado_SQL);

}  // namespace freight
