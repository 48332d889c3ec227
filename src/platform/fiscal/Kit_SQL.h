#pragma once
// The texts of the fiscal kit: the company's certificate and identity.
namespace platform::fiscal {

// The certificate file and password of the company's e-document parameters, its state and CNPJ.
inline constexpr char kKit_ParametrosEmpresa[] =
    "SELECT P.CAMINHO_CERTIFICADO, P.SENHA_CERTIFICADO, E.UF, E.CGC "
    "FROM VELMO_NFE.PARAMETROS P JOIN VELMO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
    "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// What the kit signed and sends, by access key, kept before it is sent: the documents of a call
// at once, as a JSON array of {"chave", "xml"}.
inline constexpr char kKit_GuardaAssinados[] =
    "INSERT INTO VELMO_NFE.DOCUMENTO_ASSINADO (CHAVE_ACESSO, XML) "
    "SELECT D->>'chave', D->>'xml' FROM json_array_elements(CAST(:DOCUMENTOS AS json)) D "
    "ON CONFLICT (CHAVE_ACESSO) DO UPDATE SET XML = EXCLUDED.XML, DATA_GRAVACAO = velmo.sysdate()";
// The kept documents of the keys of a JSON array.
inline constexpr char kKit_DocumentosAssinados[] =
    "SELECT CHAVE_ACESSO, XML FROM VELMO_NFE.DOCUMENTO_ASSINADO "
    "WHERE CHAVE_ACESSO IN (SELECT json_array_elements_text(CAST(:CHAVES AS json)))";

}  // namespace platform::fiscal
