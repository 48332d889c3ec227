#pragma once
// The texts of the billing-date control, of the merging of billed loads and of the own-number
// range check of a bank account.
namespace billing {

// The company's automatic notes of the day whose NF-e was issued in contingency (forms 2 to 5)
// and not yet transmitted.
inline constexpr char kDataFat_ContingenciaPendente[] =
    "SELECT /*PRG# 4405*/ COUNT(*) QTDE"
    "  FROM VELMO_MAT.NOTA_SAIDA N"
    "  JOIN VELMO_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    " WHERE N.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"
    "   AND N.DATA_SAIDA >= CAST(CAST(:DATA_FATURAMENTO AS date) AS timestamp(0))"
    "   AND N.DATA_SAIDA < CAST(CAST(:DATA_FATURAMENTO AS date) AS timestamp(0)) + INTERVAL '1 day'"
    "   AND N.ORIGEM = 'A'"
    "   AND F.SITUACAO = 'P'"
    "   AND F.FORMA_EMISSAO IN (2, 3, 4, 5)";
inline constexpr char kDataFat_Abrir[] =
    "CALL /*PRG# 4405*/ velmo_mat.pkg_nota_saida__abrir_data_faturamento(CAST(:CODIGO_EMPRESA AS numeric), "
    "CAST(:DATA_FATURAMENTO AS timestamp))";
inline constexpr char kDataFat_Fechar[] =
    "CALL /*PRG# 4405*/ velmo_mat.pkg_nota_saida__fechar_data_faturamento(CAST(:CODIGO_EMPRESA AS numeric), "
    "CAST(:DATA_FATURAMENTO AS timestamp))";

// Moves the orders and notes of the loads under selection key 14 to the lowest of them.
inline constexpr char kAgrupar_Romaneios[] = "SELECT /*PRG# 4405*/ velmo_ven.pkg_romaneio__agrupar_romaneios() RM";

// The bank and account of an own-number range.
inline constexpr char kFaixa_ContaCorrente[] =
    "SELECT /*PRG# 4405*/ B.TIPO_NUMERACAO_BOLETO, B.NUMERO_BOLETO NUMERO_BOLETO_BANCO, B.NOME NOME_BANCO,"
    "       C.NUMERO_BOLETO NUMERO_BOLETO_CONTA, C.NOSSO_NUMERO_INI, C.NOSSO_NUMERO_FIM, C.FLAG_MENSAGEM,"
    "       C.QUANTIDADE_RESTA_MSG, C.NUMERO_CONTA, C.DIGITO, C.NOME"
    "  FROM VELMO_FIN.BANCO B"
    "  JOIN VELMO_FIN.AGENCIA A ON A.CODIGO_BANCO = B.CODIGO_BANCO"
    "  JOIN VELMO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA"
    " WHERE B.CODIGO_BANCO = CAST(:CODIGO_BANCO AS numeric)"
    "   AND C.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQ_CONTA_CORRENTE AS numeric)";

}  // namespace billing
