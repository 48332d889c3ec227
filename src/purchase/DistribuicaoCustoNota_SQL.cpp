#include "purchase/DistribuicaoCustoNota_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

const char Upd_DistribuicaoCusto_Insert_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_objeto_custo, "
    "codigo_empenho, codigo_conta_contabil, valor, origem) VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, "
    ":CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)";
const char Upd_DistribuicaoCusto_Modify_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.nota_entrada_custo SET codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, codigo_empenho = :CODIGO_EMPENHO, "
    "codigo_conta_contabil = :CODIGO_CONTA_CONTABIL, valor = :VALOR WHERE id_nota_entrada_custo = :OLD_ID_NOTA_ENTRADA_CUSTO";
const char Upd_DistribuicaoCusto_Delete_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = :OLD_ID_NOTA_ENTRADA_CUSTO";

const char Q_validaAlteracaoDistribuicao_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.nota_entrada_custo c "
    "WHERE c.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND c.codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric) "
    "AND EXISTS (SELECT 1 FROM velmo_mat.objeto_custo_item_entrada o WHERE o.sequencial_nota_entrada = c.sequencial_nota_entrada "
    "AND o.codigo_empenho = c.codigo_empenho)";

const char PermiteDistribuicaoNota_SQL[] =
    "SELECT /*PRG #4050*/ f.permite_excluir_distrib_fin FROM velmo_rh.funcionario f WHERE upper(f.username) = upper(CAST(:usuario AS varchar))";

// Every payable of the note, not only the one the grid shows.
const char TitulosAprovadosNota_SQL[] =
    "SELECT /*PRG #4044*/ count(*) FROM velmo_fin.titulo_pagar t "
    "WHERE t.sequencial_nota_entrada = CAST(:nota AS numeric) AND t.situacao_aprovacao IN ('A', 'V') AND COALESCE(t.origem, '') <> 'P' "
    "AND EXISTS (SELECT 1 FROM velmo_rh.funcionario f WHERE upper(f.username) = upper(CAST(:usuario AS varchar)) "
    "AND COALESCE(f.alterar_distribuicao, 0) = 0)";

const char ObjetoEmpenhoDoUsuario_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_ger.objeto_custo o "
    "JOIN velmo_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = o.codigo_objeto_custo "
    "JOIN velmo_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario AND upper(f.username) = upper(CAST(:usuario AS varchar)) "
    "JOIN velmo_ger.empenho_conta ec ON ec.codigo_objeto_custo = o.codigo_objeto_custo "
    "AND ec.codigo_empenho = CAST(:empenho AS numeric) AND ec.codigo_empresa = CAST(:empresa AS numeric) "
    "WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric)";

const char TipoGrupoEmpenho_SQL[] =
    "SELECT /*PRG #1754*/ g.tipo FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "
    "WHERE e.codigo_empenho = CAST(:empenho AS numeric)";

const char ContaDaEmpresa_SQL[] =
    "SELECT /*PRG #1754*/ c.codigo_conta_contabil, velmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) AS possui_filhos "
    "FROM velmo_fis.conta_contabil c WHERE c.conta = CAST(:conta AS numeric) AND (c.codigo_empresa = CAST(:empresa AS numeric) "
    "OR c.codigo_empresa IN (SELECT fi.codigo_empresa FROM velmo_fis.filial fi WHERE fi.codigo_empresa_filial = CAST(:empresa AS numeric))) "
    "ORDER BY c.codigo_conta_contabil LIMIT 1";

const char DescricaoTabelaRateio_SQL[] =
    "SELECT /*PRG #1754*/ t.descricao FROM velmo_ger.tabela_rateio t WHERE t.id_tabela_rateio = CAST(:tabela AS numeric)";

const char PesquisaTabelaRateio_SQL[] =
    "SELECT /*PRG #1754*/ t.id_tabela_rateio AS \"Tabela\", t.descricao AS \"Descrição\" FROM velmo_ger.tabela_rateio t "
    "ORDER BY t.id_tabela_rateio";

const char IncluirNotaEntradaCusto_SQL[] =
    "SELECT velmo_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(CAST(:tabela AS numeric), CAST(:nota AS numeric))";

VELMO_SQL_CATALOG(DistribuicaoCustoNota, Upd_DistribuicaoCusto_Insert_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Upd_DistribuicaoCusto_Modify_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Upd_DistribuicaoCusto_Delete_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, Q_validaAlteracaoDistribuicao_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PermiteDistribuicaoNota_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, TitulosAprovadosNota_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ObjetoEmpenhoDoUsuario_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, TipoGrupoEmpenho_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ContaDaEmpresa_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, DescricaoTabelaRateio_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, PesquisaTabelaRateio_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, IncluirNotaEntradaCusto_SQL);

const char EmpenhoDoUsuario_SQL[] =
    "SELECT /*PRG# 7093*/ e.descricao FROM velmo_ger.empenho e "
    "JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho AND g.tipo IN ('D', 'I') "
    "WHERE e.codigo_empenho = CAST(:empenho AS numeric) AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1 "
    "AND EXISTS (SELECT 1 FROM velmo_ger.empenho_conta ec "
    "JOIN velmo_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = ec.codigo_objeto_custo "
    "JOIN velmo_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario AND upper(f.username) = upper(CAST(:usuario AS varchar)) "
    "WHERE ec.codigo_empenho = e.codigo_empenho AND ec.codigo_empresa = CAST(:empresa AS numeric))";

const char ObjetoCustoDoUsuario_SQL[] =
    "SELECT /*PRG #1754*/ o.descricao, o.ativo FROM velmo_ger.objeto_custo o "
    "JOIN velmo_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = o.codigo_objeto_custo "
    "JOIN velmo_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario AND upper(f.username) = upper(CAST(:usuario AS varchar)) "
    "WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric) AND EXISTS (SELECT 1 FROM velmo_ger.empenho_conta ec "
    "WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo AND ec.codigo_empenho = CAST(:empenho AS numeric) "
    "AND ec.codigo_empresa = CAST(:empresa AS numeric))";

const char ContaAtivaDaEmpresa_SQL[] =
    "SELECT /*PRG #1754*/ c.codigo_conta_contabil, c.descricao FROM velmo_fis.conta_contabil c "
    "WHERE c.conta = CAST(:conta AS numeric) AND c.ativa = 1 AND velmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0 "
    "AND (c.codigo_empresa = CAST(:empresa AS numeric) OR c.codigo_empresa IN (SELECT fi.codigo_empresa FROM velmo_fis.filial fi "
    "WHERE fi.codigo_empresa_filial = CAST(:empresa AS numeric))) ORDER BY c.codigo_conta_contabil LIMIT 1";

VELMO_SQL_CATALOG(DistribuicaoCustoNota, EmpenhoDoUsuario_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ObjetoCustoDoUsuario_SQL);
VELMO_SQL_CATALOG(DistribuicaoCustoNota, ContaAtivaDaEmpresa_SQL);

}  // namespace purchase
