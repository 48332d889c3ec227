// The reader of the insurer's endorsement answer: pure (no database, no network), so that the
// fuzz target builds it on its own.
#include <pugixml.hpp>

#include <cstring>

#include "edoc/U_AverbacaoSeguro.h"
#include "platform/rtl/Errors.h"

namespace edoc {

namespace {

[[noreturn]] void naoXml(const QString& motivo) {
    throw rtl::Exception(QStringLiteral("A resposta da averbação do seguro não é um XML bem formado: %1.").arg(motivo));
}

pugi::xml_node filho(const pugi::xml_node& n, const char* nome) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(c.name(), nome) == 0) return c;
    return {};
}

QString texto(const pugi::xml_node& n, const char* nome) { return QString::fromUtf8(filho(n, nome).child_value()); }

void protocolo(const pugi::xml_node& n, TXMLAverbacao& r) {
    const pugi::xml_node p = filho(n, "PROTOCOLO");
    r.DataAverbacao = texto(p, "DATA");
    r.HoraAverbacao = texto(p, "HORA");
    r.ProtocoloAverbacao = texto(p, "PROTOCOLONUMERO");
}

}  // namespace

TXMLAverbacao LeRetornoAverbacao(const QString& resposta) {
    TXMLAverbacao r;
    const QString maiusculo = resposta.toUpper();
    const char* classe = "ERRO";
    r.tipoRetorno = TTipoRetorno::trErroAverbacao;
    if (maiusculo.contains(QLatin1String("<AVERBADO>"))) {
        classe = "AVERBADO";
        r.tipoRetorno = TTipoRetorno::trAverbado;
    } else if (maiusculo.contains(QLatin1String("<TESTE>"))) {
        classe = "TESTE";
        r.tipoRetorno = TTipoRetorno::trTeste;
    }
    r.XML = resposta;

    // One document element and nothing but blanks around it; the text is already decoded, so
    // whatever its declaration says it is read as UTF-8.
    QByteArray dados = resposta.toUtf8();
    if (dados.contains('\0')) naoXml(QStringLiteral("o texto traz o caractere nulo"));
    pugi::xml_document doc;
    const pugi::xml_parse_result ok =
        doc.load_buffer_inplace(dados.data(), size_t(dados.size()), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    // The buffer was parsed in place: the position is counted on the text as received.
    if (!ok)
        naoXml(QStringLiteral("erro de sintaxe no caractere %1")
                   .arg(QString::fromUtf8(resposta.toUtf8().left(qBound<qsizetype>(0, qsizetype(ok.offset), dados.size()))).size() + 1));
    pugi::xml_node raiz;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            if (raiz) naoXml(QStringLiteral("mais de um elemento no documento"));
            raiz = c;
        } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            naoXml(QStringLiteral("texto fora do elemento do documento"));
        }
    }
    if (!raiz) naoXml(QStringLiteral("nenhum elemento no texto"));

    const pugi::xml_node no = filho(raiz, classe);
    r.NumDoc = texto(no, "NUMDOC");
    r.SerieDoc = texto(no, "SERIEDOC");
    r.FilialDoc = texto(no, "FILIALDOC");
    r.CNPJEmissor = texto(no, "CNPJEMISSOR");
    if (r.tipoRetorno != TTipoRetorno::trErroAverbacao) {
        protocolo(no, r);
        return r;
    }
    const pugi::xml_node detalhe = filho(no, "ERRODETALHE");
    r.CodigoErro = texto(detalhe, "CODIGO");
    r.ValorEnviado = texto(detalhe, "VALORENVIADO");
    r.ValorEsperado = texto(detalhe, "VALORESPERADO");
    r.Limite = texto(detalhe, "LIMITE");
    r.DescCompletaErro = texto(detalhe, "DESCCOMPLETA");
    // "Already endorsed": the document counts as endorsed, with the protocol it was given then.
    if (r.CodigoErro == QLatin1String("001")) {
        protocolo(detalhe, r);
        r.tipoRetorno = TTipoRetorno::trAverbado;
    }
    return r;
}

}  // namespace edoc
