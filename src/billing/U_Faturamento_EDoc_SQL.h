#pragma once
// The texts of the e-document hand-off, the manifest generation and the note export.
namespace billing {

// The child loads of the loads under selection key 14 (the list Q_RomaneioMestre), added under
// the same key in one statement.
inline constexpr char kEDoc_InsereRomaneiosFilhos[] =
    "INSERT INTO VELMO.CLAUSULA_IN (CHAVE, NUMERO) SELECT 14, X.SEQUENCIAL_ROMANEIO FROM ("
    "SELECT SEQUENCIAL_ROMANEIO FROM VELMO_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN "
    "(SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 14)) X";
// Carriers with the company's own CNPJ.
inline constexpr char kEDoc_TransportadoraPropria[] =
    "SELECT /*PRG# 4405*/ COUNT(*) FROM VELMO_VEN.TRANSPORTADORA T JOIN VELMO_FIS.EMPRESA E ON E.CGC = T.CGC "
    "WHERE E.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// The company's DANFE template.
inline constexpr char kEDoc_ParametrosNFe[] =
    "SELECT /*PRG# 4405*/ ARQUIVO_RTM FROM VELMO_NFE.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// The stored XML and access key of the notes under selection key 22.
inline constexpr char kEDoc_NotasExportacao[] =
    "SELECT /*PRG# 4405*/ NF.ID_NOTA_FISCAL, NF.ARQUIVO_NFE, NF.CHAVE_ACESSO FROM VELMO_NFE.NOTA_FISCAL NF "
    "WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 22) ORDER BY NF.ID_NOTA_FISCAL";

}  // namespace billing
