#pragma once
// The texts of the taxpayer-registry query: the company's e-document parameters, the day's cache
// of answers, the customer's state registration and the city of a municipal code.
namespace billing {

// The e-document parameters of the company the caller names.
inline constexpr char kSefaz_Parametros[] =
    "SELECT E.CGC, E.UF, E.CODIGO_EMPRESA, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, "
    "P.EDOC_SENHA, P.MENSAGEIRO, P.CAMINHO_CERTIFICADO, P.SENHA_CERTIFICADO "
    "FROM VELMO_FIS.EMPRESA E JOIN VELMO_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
    "WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)";
// The answer kept for the CNPJ and state within the last day, newest first.
inline constexpr char kSefaz_CacheLe[] =
    "SELECT XML FROM VELMO.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF "
    "AND DATA >= velmo.sysdate() - INTERVAL '1 day' ORDER BY DATA DESC LIMIT 1";
// Keeps a fresh answer in one statement: rows from before the day before yesterday go, as does
// the CNPJ and state's older answer; the database stamps the new row.
inline constexpr char kSefaz_CacheGrava[] =
    "WITH ANTIGOS AS (DELETE FROM VELMO.CACHE_CADASTRO WHERE DATA <= date_trunc('day', velmo.sysdate() - INTERVAL '2 days')), "
    "DESTE AS (DELETE FROM VELMO.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF) "
    "INSERT INTO VELMO.CACHE_CADASTRO (CNPJ, UF, XML) VALUES (:CNPJ, :UF, :XML)";
// The state registration, digits only, of the first customer of these CNPJ digits.
inline constexpr char kSefaz_InscricaoCliente[] =
    "SELECT regexp_replace(COALESCE(INSCRICAO_ESTADUAL, ''), '[^0-9]', '', 'g') FROM VELMO_FIN.CLIENTE "
    "WHERE regexp_replace(COALESCE(CGC, ''), '[^0-9]', '', 'g') = :CNPJ ORDER BY CODIGO_CLIENTE LIMIT 1";
// The city of a municipal code in the state.
inline constexpr char kSefaz_Cidade[] =
    "SELECT DESCRICAO FROM VELMO_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = CAST(:IBGE AS numeric) AND UF = :UF "
    "ORDER BY ID_CIDADE LIMIT 1";

}  // namespace billing
