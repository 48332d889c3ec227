#pragma once
// The texts of the panels' online slips: the exit notes of the listed loads, the titles of one
// NF-e, the titles whose PDF is asked for, the slip's observation, the account's remittance
// type, the bank number and the company's return-note slips.
namespace edoc {

// The exit notes of the loads under key 13, a load counted through its master load.
inline constexpr char Boletos_Q_NotasPlugBoleto_SQL[] =
    "SELECT ns.id_nota_fiscal, ns.sequencial_nota_saida FROM velmo_mat.nota_saida ns "
    "JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio "
    "WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 13) "
    "AND ns.id_nota_fiscal IS NOT NULL ORDER BY ns.sequencial_nota_saida";
// The receivable titles of the exit note of one NF-e.
inline constexpr char Boletos_Q_NotaSaidaPlugBoleto_SQL[] =
    "SELECT rt.sequencial_titulo_receber FROM velmo_mat.nota_saida ns "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida "
    "WHERE ns.id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric) ORDER BY rt.sequencial_titulo_receber";
// The titles under key 12 with their registration at the slip service and the company's CNPJ;
// CONTA_HOMOLOGADA sends the PDF requests to the environment the registration went to.
inline constexpr char Boletos_Q_SolicitaPlugBoleto_SQL[] =
    "SELECT tr.sequencial_titulo_receber, tr.valor, tr.id_integracao_plugboleto, emp.cgc AS cnpj, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_fin.homologacao_boleto h JOIN velmo_fin.banco b ON b.codigo_banco = tr.codigo_banco "
    "  WHERE h.sequencial_conta_corrente = COALESCE(tr.seq_conta_correspondente, tr.sequencial_conta_corrente, b.sequencial_conta_corrente) "
    "  AND h.homologado = 1) THEN 1 ELSE 0 END AS conta_homologada "
    "FROM velmo_fin.titulo_receber tr LEFT JOIN velmo_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa_local "
    "WHERE tr.sequencial_titulo_receber IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 12) "
    "ORDER BY tr.sequencial_titulo_receber";
// The slip's observation: the account's when it uses its own, else the bank's.
inline constexpr char Boletos_Q_Obs_Bancos_SQL[] =
    "SELECT COALESCE((SELECT cc.observacao_boleto FROM velmo_fin.conta_corrente cc "
    "  WHERE cc.sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric) AND cc.utiliza_observacao_boleto = 1), "
    "  (SELECT b.observacao_boleto FROM velmo_fin.banco b WHERE b.codigo_banco = CAST(:BANCO AS numeric))) AS observacao_boleto";
// "PG" for an account registered at the slip service, else its remittance type.
inline constexpr char Boletos_TipoRemessa_SQL[] =
    "SELECT CASE WHEN COALESCE(id_conta_plugboleto, '') <> '' THEN 'PG' ELSE tipo_remessa END FROM velmo_fin.conta_corrente "
    "WHERE sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric)";
inline constexpr char Boletos_GeraNossoNumero_SQL[] =
    "CALL velmo_fin.pkg_titulo_receber__geranossonumero(CAST(:p_sequencial_titulo_receber AS numeric))";
inline constexpr char Boletos_NumeroTituloBanco_SQL[] =
    "SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = CAST(:TITULO AS numeric)";
inline constexpr char Boletos_DevolucaoEntradaBoleto_SQL[] =
    "SELECT COALESCE(MAX(devolucao_entrada_boleto), 0) FROM velmo_mat.parametro_materiais WHERE codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

}  // namespace edoc
