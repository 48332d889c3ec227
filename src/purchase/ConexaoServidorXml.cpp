/*
 * Checks the parameter row in full before the client is touched, so the result lists every gap at
 * once instead of stopping at the first.
 */
#include "purchase/ConexaoServidorXml.h"

#include "edoc/U_eDocServidor.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"

namespace purchase {

ConexaoServidorXml ConectaServidorXml(platform::db::DataSet& p, edoc::TClienteServidorEdoc& cliente) {
    static const struct {
        const char *coluna, *texto;
    } exigidos[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},   {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"}, {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    ConexaoServidorXml c;
    // A closed or empty dataset counts as missing all six; the short-circuit in the loop keeps
    // FieldByName from being called on it.
    const bool vazio = !p.Active() || p.IsEmpty();
    for (const auto& e : exigidos)
        if (vazio || p.FieldByName(QString::fromLatin1(e.coluna)).IsNull()) c.faltas << QString::fromUtf8(e.texto);
    if (vazio) return c;
    const auto campo = [&](const char* nome) { return p.FieldByName(QString::fromLatin1(nome)).AsString(); };
    // Filled before the return on faltas, so these three are set even when, say, only the port is
    // missing.
    c.cnpj = campo("CNPJ");
    c.grupo = campo("XML_GRUPO");
    c.delimitador = campo("EDOC_DELIMITADOR");
    if (!c.faltas.isEmpty()) return c;
    const QString erro =
        cliente.carregarAutenticacaoBasica(campo("XML_HOST"), campo("XML_PORTA"), c.cnpj, c.grupo, campo("XML_USUARIO"), campo("XML_SENHA"));
    // Raised before the delimiter is assigned, so a refused sign-in leaves the client's delimiter
    // as it was.
    if (!erro.isEmpty()) throw rtl::Exception(erro);
    cliente.delimitador = c.delimitador;
    return c;
}

}  // namespace purchase
