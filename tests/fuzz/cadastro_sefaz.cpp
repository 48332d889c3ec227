// The registry's answer as the query reads it: status, reason and first registration, then each
// registration of an answer of several; the postal code read is digits alone, and a refused answer
// (a character a field does not admit) keeps nothing of it, naming the field.
#include <cstdio>
#include <cstdlib>

#include "billing/U_SEFAZ_Retorno.h"
#include "platform/rtl/EntradaExterna.h"
#include "platform/rtl/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace billing;
    const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    int perguntas = 0;
    const sefaz::CidadeDoCodigo cidade = [&perguntas](const QString& cMun, const QString&) {
        ++perguntas;
        return cMun == QLatin1String("4104808") ? QStringLiteral("Cascavel") : QString();
    };
    TXMLCadastro lido;
    try {
        sefaz::LeRetorno(resposta, QStringLiteral("PR"), lido, cidade);
    } catch (const rtl::Exception& e) {
        if (!e.message().startsWith(QLatin1String("Resposta da consulta de cadastro recusada: "))) std::abort();
        return 0;
    }
    for (const QString* campo : {&lido.Nome, &lido.Fantasia, &lido.Endereco, &lido.Bairro, &lido.Cidade, &lido.IE})
        if (rtl::CaractereRecusado(*campo, rtl::TipoCampoExterno::Linha) >= 0) {
            std::fprintf(stderr, "a refused character kept\n");
            std::abort();
        }
    for (QChar c : lido.CEP)
        if (!c.isDigit()) {
            std::fprintf(stderr, "postal code read as \"%s\"\n", qPrintable(lido.CEP));
            std::abort();
        }
    TXMLCadastro varios = lido;
    for (const QString& elemento : sefaz::ElementosCadastro(resposta)) {
        if (!elemento.startsWith(QLatin1String("<infCad>")) || !elemento.endsWith(QLatin1String("</infCad>"))) std::abort();
        const TXMLCadastro antes = varios;
        try {
            sefaz::LeCadastro(elemento, QStringLiteral("PR"), varios, false, cidade);
        } catch (const rtl::Exception&) {
            if (varios.Nome != antes.Nome || varios.CEP != antes.CEP) std::abort();  // nothing of it kept
        }
    }
    if (perguntas > int(size)) std::abort();
    return 0;
}
