#pragma once
// The texts of the postal-code lookup: the city and postal-code tables it keeps in step with
// the postal-code service.
namespace billing {

// The city of a state by its name.
inline constexpr char Q_Cidade_SQL[] =
    "SELECT ID_CIDADE FROM VELMO_FIN.CIDADE WHERE UF = :UF AND DESCRICAO = :DESCRICAO";
// A city the service named; its key is also its code.
inline constexpr char kCEP_InsereCidade[] =
    "INSERT INTO VELMO_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
    "VALUES (CAST(:ID_CIDADE AS numeric), CAST(:ID_CIDADE AS numeric), :DESCRICAO, :UF, CAST(:CODIGO_MUNICIPIO_IBGE AS numeric))";
// A postal code ("99999-999").
inline constexpr char Q_CEP_SQL[] = "SELECT CEP FROM VELMO_FIN.CEP WHERE CEP = :CEP";
inline constexpr char kCEP_InsereCep[] =
    "INSERT INTO VELMO_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) "
    "VALUES (:CEP, :LOGRADOURO, CAST(:CODIGO_CIDADE AS numeric), :BAIRRO)";

}  // namespace billing
