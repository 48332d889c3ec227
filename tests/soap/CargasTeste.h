#pragma once
// A test module over the cargo service's message model, until the service's own client is there:
// one interface whose operations each send one record of the model as their one parameter and
// answer the same record, and a record of its own for the values no record of the model has yet.
#include <string>

#include "platform/net/SoapTypes.h"
#include "soap/SGT/SGT.h"
#include "soap/WSCargas/WSCargas.h"

namespace cargas_teste {

inline const platform::net::soap::Module& modulo() {
    using namespace platform::net::soap;
    static const Module& cargas = soap::wscargas::module();
    static const std::string service = soap::sgt::namespaces().service;
    static const std::string action = service + "ICargasTeste/%operationName%";
    static const std::string testes = soap::sgt::namespaces().contracts + "Testes.Cargas";
    static const char* const frota = Registry::instance().cls(cargas, "Veiculo4").ns;
    static const char* const pessoas = Registry::instance().cls(cargas, "Pessoa2").ns;
    static const char* const nfe = Registry::instance().cls(cargas, "NotaFiscal5").ns;
    static const char* const cte = Registry::instance().cls(cargas, "CTe3").ns;
    static const char* const pagina = Registry::instance().cls(cargas, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2").ns;
    static const char* const localidade = Registry::instance().cls(cargas, "Endereco2").ns;
    static const char* const carga = Registry::instance().cls(cargas, "CargaDocumentos2").ns;
    static const char* const base = Registry::instance().cls(cargas, "Cliente2").ns;
    static const char* const rest = Registry::instance().cls(cargas, "DocumentoTransporte2").ns;
    static const char* const embarcador = Registry::instance().cls(cargas, "Carregamento3").ns;
    static const Module m{
        "CargasTeste",
        {
            {"ValoresTeste2", "ValoresTeste", testes.c_str(),
             {{"Integracao", Kind::Enum, "TipoIntegracao", Optional},
              {"Lista", Kind::Array, "ArrayOfanyType", Nillable, "anyType"},
              {"Numeros", Kind::Array, "ArrayOfint", Nillable, "int"},
              {"Situacao", Kind::Enum, "RetornoSolicitacaoCancelamento", Optional},
              {"Valor", Kind::Any, nullptr, Nillable}}},
        },
        {},
        {},
        {
            {"ICargasTeste", service.c_str(), action.c_str(), Style::Document, Version::Soap11,
             {
                 {"EnviarVeiculo", {{"veiculo", Kind::Class, "Veiculo4", Nillable, frota}}, {"EnviarVeiculoResult", Kind::Class, "Veiculo4", Nillable, frota}},
                 {"EnviarPessoa", {{"pessoa", Kind::Class, "Pessoa2", Nillable, pessoas}}, {"EnviarPessoaResult", Kind::Class, "Pessoa2", Nillable, pessoas}},
                 {"EnviarNotaFiscal", {{"notaFiscal", Kind::Class, "NotaFiscal5", Nillable, nfe}},
                  {"EnviarNotaFiscalResult", Kind::Class, "NotaFiscal5", Nillable, nfe}},
                 {"EnviarCTe", {{"cte", Kind::Class, "CTe3", Nillable, cte}}, {"EnviarCTeResult", Kind::Class, "CTe3", Nillable, cte}},
                 {"EnviarPagina", {{"pagina", Kind::Class, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", Nillable, pagina}},
                  {"EnviarPaginaResult", Kind::Class, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", Nillable, pagina}},
                 {"EnviarValores", {{"valores", Kind::Class, "ValoresTeste2", Nillable, testes.c_str()}},
                  {"EnviarValoresResult", Kind::Class, "ValoresTeste2", Nillable, testes.c_str()}},
                 {"EnviarEndereco", {{"endereco", Kind::Class, "Endereco2", Nillable, localidade}},
                  {"EnviarEnderecoResult", Kind::Class, "Endereco2", Nillable, localidade}},
                 {"EnviarCargaDocumentos", {{"cargaDocumentos", Kind::Class, "CargaDocumentos2", Nillable, carga}},
                  {"EnviarCargaDocumentosResult", Kind::Class, "CargaDocumentos2", Nillable, carga}},
                 {"EnviarPedido", {{"pedido", Kind::Class, "Pedido7", Nillable, carga}}, {"EnviarPedidoResult", Kind::Class, "Pedido7", Nillable, carga}},
                 {"EnviarCliente", {{"cliente", Kind::Class, "Cliente2", Nillable, base}}, {"EnviarClienteResult", Kind::Class, "Cliente2", Nillable, base}},
                 {"EnviarRolagem", {{"cargaAtualizacaoRolagem", Kind::Class, "CargaAtualizacaoRolagem2", Nillable, carga}},
                  {"EnviarRolagemResult", Kind::Class, "CargaAtualizacaoRolagem2", Nillable, carga}},
                 {"EnviarDadosTransporte", {{"dadosTransporte", Kind::Class, "DadosTransporte2", Nillable, carga}},
                  {"EnviarDadosTransporteResult", Kind::Class, "DadosTransporte2", Nillable, carga}},
                 {"EnviarDocumentoTransporte", {{"documentoTransporte", Kind::Class, "DocumentoTransporte2", Nillable, rest}},
                  {"EnviarDocumentoTransporteResult", Kind::Class, "DocumentoTransporte2", Nillable, rest}},
                 {"EnviarCargaCompleta", {{"cargaIntegracaoCompleta", Kind::Class, "CargaIntegracaoCompleta2", Nillable, carga}},
                  {"EnviarCargaCompletaResult", Kind::Class, "CargaIntegracaoCompleta2", Nillable, carga}},
                 {"EnviarCarregamento", {{"carregamento", Kind::Class, "Carregamento3", Nillable, embarcador}},
                  {"EnviarCarregamentoResult", Kind::Class, "Carregamento3", Nillable, embarcador}},
                 {"EnviarProtocolos", {{"protocolo", Kind::Class, "Protocolos4", Nillable, carga}},
                  {"EnviarProtocolosResult", Kind::Class, "Protocolos4", Nillable, carga}},
             }},
        },
        {
            {"Veiculo4", "Veiculo4", &cargas},
            {"Pessoa2", "Pessoa2", &cargas},
            {"NotaFiscal5", "NotaFiscal5", &cargas},
            {"CTe3", "CTe3", &cargas},
            {"PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", &cargas},
            {"Endereco2", "Endereco2", &cargas},
            {"CargaDocumentos2", "CargaDocumentos2", &cargas},
            {"Pedido7", "Pedido7", &cargas},
            {"Cliente2", "Cliente2", &cargas},
            {"CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem2", &cargas},
            {"DadosTransporte2", "DadosTransporte2", &cargas},
            {"DocumentoTransporte2", "DocumentoTransporte2", &cargas},
            {"CargaIntegracaoCompleta2", "CargaIntegracaoCompleta2", &cargas},
            {"Carregamento3", "Carregamento3", &cargas},
            {"Protocolos4", "Protocolos4", &cargas},
            {"TipoIntegracao", "TipoIntegracao", &cargas},
            {"RetornoSolicitacaoCancelamento", "RetornoSolicitacaoCancelamento", &cargas},
            {"ArrayOfanyType", "ArrayOfanyType", &cargas},
            {"ArrayOfint", "ArrayOfint", &cargas},
        },
    };
    static const Module& registrado = added(m);
    return registrado;
}

inline const platform::net::soap::InterfaceDef& ICargasTesteDef() { return *modulo().interfaces.begin(); }

inline const platform::net::soap::Operation& operacao(const char* nome) {
    const platform::net::soap::Operation* o = platform::net::soap::findOperation(ICargasTesteDef(), QString::fromUtf8(nome));
    if (!o) throw std::logic_error(std::string("no operation ") + nome);
    return *o;
}

}  // namespace cargas_teste
