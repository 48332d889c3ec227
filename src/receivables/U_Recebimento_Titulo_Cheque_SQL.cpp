#include "receivables/U_Recebimento_Titulo_Cheque_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_Total_Cheque_SQL[] = "SELECT /*PRG# 8004*/ SUM(VALOR_LIQUIDO) AS TOTAL FROM WORK_RECEBIMENTO";
const char Pesquisa_Conta_Corrente_Cheque_SQL[] =
    "SELECT /*PRG# 8004*/ cc.numero_conta \"Conta\", cc.nome \"Nome\", a.numero_agencia \"Agência\", b.nome \"Banco\"\n"
    "  FROM velmo_fin.conta_corrente cc\n"
    "  JOIN velmo_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia\n"
    "  JOIN velmo_fin.banco b ON b.codigo_banco = a.codigo_banco\n"
    " WHERE upper(cc.nome) LIKE :WordSearch\n"
    "   AND cc.ativa = 'S'\n"
    "   AND velmo_fin.pkg_tipo_baixa__permissao_conta_corrente(CAST(:TIPO AS numeric), cc.sequencial_conta_corrente) = 1\n"
    "   AND (CAST(:UTILIZA AS numeric) <> 1 OR cc.codigo_empresa = CAST(:EMPRESA AS numeric)\n"
    "        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f\n"
    "                                  WHERE f.codigo_empresa_filial = CAST(:EMPRESA AS numeric)))\n"
    " ORDER BY cc.nome";
// Empty accounts and amounts of a row stay empty in its receipt.
const char Insere_Recebimento_Cheque_SQL[] =
    "WITH r AS (\n"
    "  INSERT INTO velmo_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, conta_acrescimo1,\n"
    "         codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data_recebimento,\n"
    "         conta_acrescimo2, conta_desconto1, conta_desconto2)\n"
    "  SELECT nextval('velmo_fin.sq_recebimento_titulo_cheque'), w.sequencial_titulo_receber, w.conta_acrescimo1,\n"
    "         w.codigo_tipo_baixa, w.valor_bruto, w.valor_liquido, w.acrescimo1, w.acrescimo2, w.desconto1, w.desconto2,\n"
    "         COALESCE(w.data, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))),\n"
    "         w.conta_acrescimo2, w.conta_desconto1, w.conta_desconto2\n"
    "    FROM work_recebimento w\n"
    "   WHERE w.sequencial_titulo_receber = ANY (CAST(:TITULOS AS numeric[]))\n"
    "   ORDER BY w.sequencial_titulo_receber\n"
    "  RETURNING sequencial_recebimento_cheque)\n"
    "INSERT INTO velmo_fin.link_recebimento_cheque (id_link_recebimento_cheque, sequencial_recebimento_cheque, sequencial_cheque_pre)\n"
    "SELECT nextval('velmo_fin.sq_link_recebimento_cheque'), r.sequencial_recebimento_cheque, c.cheque\n"
    "  FROM r CROSS JOIN unnest(CAST(:CHEQUES AS numeric[])) AS c(cheque)";
const char Q_Parametro_Balanca_SQL[] =
    "SELECT /*PRG #6018 */ * FROM velmo_pcp.parametro_balanca\n"
    " WHERE codigo_empresa = CAST(:codigo_empresa AS numeric) AND estacao = :estacao";
const char Q_Nome_Banco_Cheque_SQL[] =
    "SELECT /*PRG# 8004*/ b.nome FROM velmo_fin.banco b WHERE b.codigo_banco = CAST(:BANCO AS numeric)";
const char Pesquisa_Banco_Cheque_SQL[] =
    "SELECT /*PRG# 8004*/ b.nome \"Banco\", b.codigo_banco \"Código\"\n"
    "  FROM velmo_fin.banco b WHERE upper(b.nome) LIKE :WordSearch ORDER BY b.nome";
const char Pesquisa_Especie_Cheque_SQL[] =
    "SELECT /*PRG# 8004*/ e.descricao \"Descrição\", e.codigo_especie \"Código\"\n"
    "  FROM velmo_fin.especie_titulo e ORDER BY e.descricao";
const char Q_Descricao_Especie_Cheque_SQL[] =
    "SELECT /*PRG# 8004*/ e.descricao FROM velmo_fin.especie_titulo e\n"
    " WHERE e.codigo_especie = :ESPECIE ORDER BY e.sequencial_especie_titulo LIMIT 1";
const char Q_Empenho_Cheque_SQL[] =
    "SELECT /*PRG# 8004*/ e.descricao FROM velmo_ger.empenho e WHERE e.codigo_empenho = CAST(:EMPENHO AS numeric)";

VELMO_SQL_CATALOG(RecebimentoTituloCheque, Q_Total_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Pesquisa_Conta_Corrente_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Insere_Recebimento_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Q_Parametro_Balanca_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Q_Nome_Banco_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Pesquisa_Banco_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Pesquisa_Especie_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Q_Descricao_Especie_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCheque, Q_Empenho_Cheque_SQL);

}  // namespace receivables
