#pragma once
// The texts of the fiscal kit: the company's certificate and identity.
namespace platform::fiscal {

// The certificate file and password of the company's e-document parameters, its state and CNPJ.
inline constexpr char kKit_ParametrosEmpresa[] =
    "SELECT P.CAMINHO_CERTIFICADO, P.SENHA_CERTIFICADO, E.UF, E.CGC "
    "FROM VELMO_NFE.PARAMETROS P JOIN VELMO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
    "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace platform::fiscal
