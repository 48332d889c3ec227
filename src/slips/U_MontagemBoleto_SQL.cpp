/*
 * Holds the SQL texts the slip assembly reads with: agency and account data, the observation
 * printed on the slip, and the PIX settings. The texts do no work themselves; whoever runs them
 * binds the named parameters. Including the header matters, because a const array at namespace
 * scope has internal linkage unless an extern declaration comes first.
 */
#include "slips/U_MontagemBoleto_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

// The first branch fills only the default columns and the second only the correspondent ones, and
// MAX, which skips nulls, folds both rows into one. With agency 1234 on the account and 77 on the
// correspondent, the rows (1234, NULL) and (NULL, 77) become (1234, 77). Without GROUP BY one row
// comes back even when neither account exists, with every column null. The casts give the first
// branch's empty columns a text type for the union.
const char Q_AgenciaBoleto_SQL[] =
    "SELECT /*PRG# 9070*/ MAX(x.codigo_agencia_default) AS CODIGO_AGENCIA_DEFAULT, MAX(x.digito_agencia_default) AS DIGITO_AGENCIA_DEFAULT,\n"
    "       MAX(x.numero_conta_default) AS NUMERO_CONTA_DEFAULT, MAX(x.digito_conta_default) AS DIGITO_CONTA_DEFAULT,\n"
    "       MAX(x.prefixo_boleto_default) AS PREFIXO_BOLETO_DEFAULT,\n"
    "       MAX(x.codigo_agencia_correspondente) AS CODIGO_AGENCIA_CORRESPONDENTE,\n"
    "       MAX(x.digito_agencia_correspondente) AS DIGITO_AGENCIA_CORRESPONDENTE,\n"
    "       MAX(x.numero_conta_correspondente) AS NUMERO_CONTA_CORRESPONDENTE,\n"
    "       MAX(x.digito_conta_correspondente) AS DIGITO_CONTA_CORRESPONDENTE,\n"
    "       MAX(x.prefixo_boleto_correspondente) AS PREFIXO_BOLETO_CORRESPONDENTE, MAX(x.posto_agencia) AS POSTO_AGENCIA\n"
    "  FROM (SELECT ag.numero_agencia AS codigo_agencia_default, ag.digito AS digito_agencia_default,\n"
    "               cc.numero_conta AS numero_conta_default, cc.digito AS digito_conta_default,\n"
    "               cc.prefixo_boleto AS prefixo_boleto_default, CAST(NULL AS varchar) AS codigo_agencia_correspondente,\n"
    "               CAST(NULL AS varchar) AS digito_agencia_correspondente, CAST(NULL AS varchar) AS numero_conta_correspondente,\n"
    "               CAST(NULL AS varchar) AS digito_conta_correspondente, CAST(NULL AS varchar) AS prefixo_boleto_correspondente,\n"
    "               cc.posto_agencia\n"
    "          FROM velmo_fin.conta_corrente cc\n"
    "          LEFT JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
    "         WHERE cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE\n"
    "        UNION ALL\n"
    "        SELECT NULL, NULL, NULL, NULL, NULL, ag.numero_agencia, ag.digito, cc.numero_conta, cc.digito, cc.prefixo_boleto,\n"
    "               cc.posto_agencia\n"
    "          FROM velmo_fin.conta_corrente cc\n"
    "          LEFT JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia\n"
    "         WHERE cc.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE) x";

// The one-row subquery u keeps a result row when the bank or the account is not found. An account
// that uses its own observation returns it even when it is null, with no fallback to the bank's
// text. A missing account makes the comparison null, so the ELSE branches give the bank's text and
// 0.
const char Q_Observacao_Banco_SQL[] =
    "SELECT /*PRG# 9070*/ CASE WHEN cc.utiliza_observacao_boleto = 1 THEN cc.observacao_boleto ELSE b.observacao_boleto END\n"
    "         AS OBSERVACAO_BOLETO,\n"
    "       CASE WHEN cc.utiliza_observacao_boleto = 1 THEN COALESCE(cc.gerar_obs_padrao_variaveis, 0) ELSE 0 END\n"
    "         AS GERAR_OBS_PADRAO_VARIAVEIS\n"
    "  FROM (SELECT 1 AS um) u\n"
    "  LEFT JOIN velmo_fin.banco b ON b.codigo_banco = :BANCO\n"
    "  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE";

// All three keys are compared with equality, so a null in one of them matches no row.
const char Q_ParametrosCobranca_SQL[] =
    "SELECT /*PRG# 9070*/ qr_code_gerar AS QR_CODE_GERAR, qr_code_client_id AS QR_CODE_CLIENT_ID,\n"
    "       qr_code_client_secret AS QR_CODE_CLIENT_SECRET, qr_code_caminho_certificado AS QR_CODE_CAMINHO_CERTIFICADO,\n"
    "       qr_code_caminho_arq_key AS QR_CODE_CAMINHO_ARQ_KEY, qr_code_chave_pix AS QR_CODE_CHAVE_PIX\n"
    "  FROM velmo_fin.parametros_cobranca\n"
    " WHERE codigo_empresa = :CODIGO_EMPRESA AND sequencial_conta_corrente = :SEQUENCIAL_CONTA\n"
    "   AND id_especie_cobranca = :ID_ESPECIE_COBRANCA";

VELMO_SQL_CATALOG(MontagemBoleto, Q_AgenciaBoleto_SQL);
VELMO_SQL_CATALOG(MontagemBoleto, Q_ParametrosCobranca_SQL);
VELMO_SQL_CATALOG(MontagemBoleto, Q_Observacao_Banco_SQL);

}  // namespace slips
