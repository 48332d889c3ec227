/*
 * Builds one constant Module and hands out references to its two interfaces. The tables are linked
 * by name: a field, parameter or result of a class, array or enumeration kind gives the first
 * string of the entry that describes it, so renaming an entry means changing those references too.
 * A caller comes in through contas11 or contas12, and both go through registrado, so the module
 * has been passed to the Registry before an interface is used.
 */
#pragma once
// A small service module for the runtime's tests: two classes with one XML name in two
// namespaces, arrays of records and of strings, an enumeration, every scalar kind, a nillable
// int, a repeated unqualified array, a value of any simple type and a recursive class; one interface in SOAP 1.1 and one in 1.2.
#include "platform/net/SoapTypes.h"

namespace soapteste {

using namespace platform::net::soap;

// A and B keep apart the two classes written as Titular in XML: the entry keyed Titular belongs to
// B, the one keyed Titular2 to A. Conta has a field of each, so a lookup by XML name alone would
// mix them up.
inline constexpr const char* A = "urn:velmo:teste:banco";
inline constexpr const char* B = "urn:velmo:teste:pessoa";
// The closing slash is part of the name, since XML namespaces are compared character by character.
// The action patterns in the interfaces spell out the same prefix and do not follow a change made
// here.
inline constexpr const char* S = "urn:velmo:teste:servico/";
// The namespace .NET data contracts use for arrays of simple types, which is why ArrayOfstring is
// declared under it and the arrays of records under A.
inline constexpr const char* ARR = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

// One list serves both interfaces, so they differ just in name and SOAP version. It is a macro
// because a braced list has no type of its own until it initialises something; it is undefined
// after the table so that it does not leak into files that include this one.
#define VELMO_TESTE_OPERATIONS                                                                                                     \
    {{"GravarConta",                                                                                                               \
      {{"conta", Kind::Class, "Conta", Nillable, A}, {"nomes", Kind::Array, "ArrayOfstring", Nillable, ARR, "string"}},            \
      {"GravarContaResult", Kind::Class, "Conta", Nillable}},                                                                      \
     {"Autenticar", {{"Login", Kind::String, nullptr, Nillable}, {"Senha", Kind::String, nullptr, Nillable}},                      \
      {"AutenticarResult", Kind::String, nullptr, Nillable}},                                                                      \
     {"LerNo", {}, {"LerNoResult", Kind::Class, "No", Nillable}},                                                                  \
     {"LerExtrato", {}, {"LerExtratoResult", Kind::Class, "Extrato", Nillable}}}

// The groups come in a fixed order: classes, arrays, enumerations, interfaces. Recursion works
// because links are names, not pointers: No has Filhos, which names ArrayOfNo, whose items are No
// again.
inline const Module modulo{
    "teste",
    {
        {"Movimento", "Movimento", A,
         {{"Data", Kind::DateTime}, {"Historico", Kind::String, nullptr, Nillable}, {"Valor", Kind::Decimal}}},
        {"Titular", "Titular", B,
         {{"Documentos", Kind::Array, "ArrayOfstring", Nillable}, {"Idade", Kind::Int, nullptr, Nillable}, {"Nome", Kind::String, nullptr, Nillable}}},
        {"Titular2", "Titular", A, {{"Codigo", Kind::Int}}},
        {"No", "No", A, {{"Filhos", Kind::Array, "ArrayOfNo", Nillable}}},
        {"Conta", "Conta", A,
         {{"Abertura", Kind::DateTime},
          {"Agencia", Kind::Int},
          {"Anexo", Kind::Xml},
          {"Ativa", Kind::Boolean, nullptr, Always},
          {"Banco", Kind::String, nullptr, Nillable},
          {"Digito", Kind::UnsignedByte},
          {"Foto", Kind::Base64},
          {"Limite", Kind::Double},
          {"Marcas", Kind::Array, "ArrayOfstring", Unwrapped | Unqualified},
          {"Movimentos", Kind::Array, "ArrayOfMovimento", Nillable},
          {"Numero", Kind::Long},
          {"Observacao", Kind::String, nullptr, Nillable},
          {"Responsavel", Kind::Class, "Titular2", Nillable},
          {"Saldo", Kind::Decimal},
          {"Sequencia", Kind::Short},
          {"Tipo", Kind::Enum, "TipoConta"},
          {"Titular", Kind::Class, "Titular", Nillable}}},
        // A statement: an account's kinds with no XML subtree, and a value of any simple type.
        {"Extrato", "Extrato", A,
         {{"Abertura", Kind::DateTime},
          {"Agencia", Kind::Int},
          {"Ativa", Kind::Boolean, nullptr, Always},
          {"Digito", Kind::UnsignedByte},
          {"Foto", Kind::Base64},
          {"Limite", Kind::Double},
          {"Marcas", Kind::Array, "ArrayOfstring", Unwrapped | Unqualified},
          {"Movimentos", Kind::Array, "ArrayOfMovimento", Nillable},
          {"Numero", Kind::Long},
          {"Observacao", Kind::String, nullptr, Nillable},
          {"Saldo", Kind::Decimal},
          {"Sequencia", Kind::Short},
          {"Tipo", Kind::Enum, "TipoConta"},
          {"Titular", Kind::Class, "Titular", Nillable},
          {"Valor", Kind::Any, nullptr, Nillable}}},
    },
    {
        {"ArrayOfstring", "ArrayOfstring", ARR, Kind::String, nullptr, "string"},
        {"ArrayOfMovimento", "ArrayOfMovimento", A, Kind::Class, "Movimento", "Movimento"},
        {"ArrayOfNo", "ArrayOfNo", A, Kind::Class, "No", "No"},
    },
    {
        {"TipoConta", "TipoConta", A, {"Corrente", "Poupança", "Salario"}},
    },
    {
        {"IContas", S, "urn:velmo:teste:servico/IContas/%operationName%", Style::Document, Version::Soap11, VELMO_TESTE_OPERATIONS},
        {"IContas12", S, "urn:velmo:teste:servico/IContas/%operationName%", Style::Document, Version::Soap12, VELMO_TESTE_OPERATIONS},
    },
};

#undef VELMO_TESTE_OPERATIONS

// Runs add on every call, so the Registry is given the same module again each time an interface is
// asked for. The reference returned is to modulo itself, which lives as long as the program.
inline const Module& registrado() {
    Registry::instance().add(modulo);
    return modulo;
}
// Chosen by position, not by name: an interface inserted ahead of IContas in the table would be
// returned here instead.
inline const InterfaceDef& contas11() { return registrado().interfaces.begin()[0]; }
// Position 1 is IContas12, the SOAP 1.2 twin with the same operations.
inline const InterfaceDef& contas12() { return registrado().interfaces.begin()[1]; }

}  // namespace soapteste
