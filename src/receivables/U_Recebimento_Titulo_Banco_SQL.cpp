#include "receivables/U_Recebimento_Titulo_Banco_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_Padroes_Tipo_Baixa_SQL[] =
    "SELECT /*PRG# 8003*/ cc.numero_conta, t.permite_alterar_conta, t.codigo_historico_bancario, t.permite_alterar_historico\n"
    "  FROM velmo_fin.tipo_baixa t\n"
    "  LEFT JOIN velmo_fin.conta_corrente cc ON t.sequencial_conta_corrente = cc.sequencial_conta_corrente\n"
    " WHERE t.codigo_tipo_baixa = CAST(:tipo_baixa AS numeric)";

#define VELMO_CONTAS_PERMITIDAS \
    "   AND cc.ativa = 'S'\n" \
    "   AND velmo_fin.pkg_tipo_baixa__permissao_conta_corrente(CAST(:TIPO AS numeric), cc.sequencial_conta_corrente) = 1\n" \
    "   AND (CAST(:UTILIZA AS numeric) <> 1 OR cc.codigo_empresa = CAST(:EMPRESA AS numeric)\n" \
    "        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f\n" \
    "                                  WHERE f.codigo_empresa_filial = CAST(:EMPRESA AS numeric)))\n"

const char Q_Conta_Corrente_Baixa_SQL[] =
    "SELECT /*PRG# 8003*/ cc.sequencial_conta_corrente, cc.nome, b.codigo_banco, b.nome AS nome_banco,\n"
    "       a.numero_agencia AS codigo_agencia, a.nome AS nome_agencia\n"
    "  FROM velmo_fin.conta_corrente cc\n"
    "  JOIN velmo_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia\n"
    "  JOIN velmo_fin.banco b ON b.codigo_banco = a.codigo_banco\n"
    " WHERE cc.numero_conta = :CONTA\n" VELMO_CONTAS_PERMITIDAS
    " ORDER BY cc.sequencial_conta_corrente LIMIT 1";
const char Pesquisa_Conta_Corrente_Baixa_SQL[] =
    "SELECT /*PRG# 8003*/ cc.numero_conta \"Conta\", cc.nome \"Nome\", a.numero_agencia \"Agência\"\n"
    "  FROM velmo_fin.conta_corrente cc\n"
    "  JOIN velmo_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia\n"
    " WHERE upper(cc.nome) LIKE :WordSearch\n" VELMO_CONTAS_PERMITIDAS
    " ORDER BY cc.nome";
#undef VELMO_CONTAS_PERMITIDAS

const char Q_Historico_Bancario_SQL[] =
    "SELECT /*PRG# 8003*/ h.descricao, h.codigo_especie_movimento, h.permite_alterar_especie\n"
    "  FROM velmo_fin.historico_bancario h WHERE h.codigo_historico_bancario = CAST(:CODIGO AS numeric)";
const char Pesquisa_Historico_Bancario_SQL[] =
    "SELECT /*PRG# 8003*/ h.descricao \"Descrição\", h.codigo_historico_bancario \"Código\"\n"
    "  FROM velmo_fin.historico_bancario h WHERE upper(h.descricao) LIKE :WordSearch ORDER BY h.descricao";
const char Pesquisa_Especie_Movimento_SQL[] =
    "SELECT /*PRG# 8003*/ e.codigo_especie_movimento \"Espécie\", e.tipo \"Tipo\"\n"
    "  FROM velmo_fin.especie_movimento e WHERE e.tipo = 'C' ORDER BY e.codigo_especie_movimento";
// Read without a lock: two clerks may still record the same document at once.
const char Q_Documento_Existente_SQL[] =
    "SELECT /*PRG# 8003*/ 1 FROM velmo_fin.movimento_bancario m\n"
    " WHERE m.sequencial_conta_corrente = CAST(:CONTA AS numeric)\n"
    "   AND trim(m.documento) = trim(:DOCUMENTO) AND trim(m.codigo_especie_movimento) = trim(:ESPECIE)\n"
    " LIMIT 1";
// Without a WHERE: the view holds only this session's rows, all of this settlement.
const char Atualiza_Work_Movimento_SQL[] =
    "UPDATE work_recebimento\n"
    "SET sequencial_movimento_bancario = CAST(:movimento AS numeric), \n"
    "    data = CAST(date_trunc('day', CAST(:data AS timestamp)) AS timestamp(0))";
const char Insere_Recebimento_Titulo_SQL[] =
    "INSERT INTO velmo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, conta_acrescimo1,\n"
    "       codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data_recebimento,\n"
    "       conta_acrescimo2, conta_desconto1, conta_desconto2)\n"
    "SELECT w.sequencial_movimento_bancario, w.sequencial_titulo_receber, w.conta_acrescimo1, w.codigo_tipo_baixa,\n"
    "       w.valor_bruto, w.valor_liquido, w.acrescimo1, w.acrescimo2, w.desconto1, w.desconto2, w.data,\n"
    "       w.conta_acrescimo2, w.conta_desconto1, w.conta_desconto2\n"
    "  FROM work_recebimento w";

VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Padroes_Tipo_Baixa_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Conta_Corrente_Baixa_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Pesquisa_Conta_Corrente_Baixa_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Historico_Bancario_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Pesquisa_Historico_Bancario_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Pesquisa_Especie_Movimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Documento_Existente_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Atualiza_Work_Movimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Insere_Recebimento_Titulo_SQL);

}  // namespace receivables
