#pragma once
// The texts of the authority's services.
namespace platform::fiscal {

// The published address of a service of a document kind, per server and environment.
inline constexpr char kAutoridade_EnderecoServico[] =
    "SELECT URL FROM VELMO_NFE.ENDERECO_SERVICO_AUTORIDADE "
    "WHERE DOCUMENTO = :DOCUMENTO AND UF = :UF AND AMBIENTE = :AMBIENTE AND SERVICO = :SERVICO";

}  // namespace platform::fiscal
