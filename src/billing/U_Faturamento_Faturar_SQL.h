#pragma once
// The statements of the billing run's transaction, in the run's order; the benchmark of the run
// sends these same texts.
namespace billing {

// The billing procedure: for branches FRIG and SOAP the load and its child loads on the billing
// date, told whether the run makes the master load's butcher notes afterwards (their orders then
// get no note of their own); any other branch the load alone on the company's billing date.
inline constexpr char kFaturar_FaturamentoMestre[] =
    "CALL /*PRG# 4405*/ velmo_ven.pkg_nota_saida__faturamento_mestre(CAST(:seq_romaneio AS numeric), CAST(:data AS timestamp), "
    "CAST(:notas_distribuicao AS boolean))";
inline constexpr char kFaturar_Faturamento[] =
    "CALL /*PRG# 4405*/ velmo_ven.pkg_nota_saida__faturamento(CAST(:seq_romaneio AS numeric))";
inline constexpr char kFaturar_Atualiza_Nr_Titulo[] =
    "CALL /*PRG#8110*/ velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_romaneio(CAST(:ROMANEIO AS numeric))";
inline constexpr char kFaturar_GeraNotaMarchant[] =
    "CALL /*PRG# 4405*/ velmo_ven.pkg_nota_saida__gera_nota_marchant(CAST(:sequencial_romaneio AS numeric), "
    "CAST(:data AS timestamp))";
inline constexpr char kFaturar_Atualiza_Nr_Titulo_Marchant[] =
    "CALL /*PRG#8110*/ velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_marchant(CAST(:ROMANEIO AS numeric))";
// Whether the carrier of the company's own CNPJ asks for the manifest.
inline constexpr char kFaturar_GeraMDFeAutomatico[] =
    "SELECT COALESCE(T.GERA_MDFE_AUTOMATICO, 0) FROM VELMO_VEN.TRANSPORTADORA T "
    "JOIN VELMO_FIS.EMPRESA E ON E.CGC = T.CGC WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) "
    "ORDER BY T.SEQUENCIAL_TRANSPORTADORA LIMIT 1";
inline constexpr char kFaturar_MdfeMestre[] =
    "CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio_mestre(CAST(:seq_romaneio AS numeric), 1)";
inline constexpr char kFaturar_Mdfe[] = "CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio(CAST(:seq_romaneio AS numeric), 1)";
// The typing lines of the load's notes, after the slips.
inline constexpr char kFaturar_LinhaDigitavel[] =
    "CALL velmo_nfe.pkg_nota_fiscal__atualiza_linha_digitavel(CAST(:p_sequencial_romaneio AS numeric), "
    "CAST(:p_codigo_empresa AS numeric))";

}  // namespace billing
