#pragma once
// The texts of the panel's emission mode, contingency alert and tab dispatch.
namespace edoc {
// The company's NF-e (model 55) issued in EPEC contingency and still waiting for authorisation.
inline constexpr char DocumentosEPECPendentes_SQL[] =
    "/*9038*/ SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE codigo_empresa = :CODIGO_EMPRESA AND chave_acesso IS NOT NULL "
    "AND substr(chave_acesso, 21, 2) = '55' AND situacao = 'P' AND forma_emissao = 4";
// The retained ICMS-ST control rows of one outgoing note.
inline constexpr char Q_VerificaControle_SQL[] =
    "/*9038*/ SELECT * FROM velmo_ven.controle_icmsst_retido WHERE sequencial_nota_saida = :P_NOTA_SAIDA";
}  // namespace edoc
