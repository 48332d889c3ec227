#pragma once

namespace edoc {

inline constexpr char CidadeDescarteNFSe_SQL[] =
    "SELECT COALESCE(nfse_cidade_descarte, 'Tolvera') FROM velmo_nfe.parametros WHERE codigo_empresa = :codigo_empresa";

inline constexpr char CidadeResolveNFSe_SQL[] =
    "SELECT COALESCE(nfse_cidade_resolve, 'TolveraSP') FROM velmo_nfe.parametros WHERE codigo_empresa = :codigo_empresa";

}  // namespace edoc
