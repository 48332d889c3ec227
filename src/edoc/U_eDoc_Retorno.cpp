#include "edoc/U_eDoc_Retorno.h"

#include <pugixml.hpp>

#include <cstring>
#include <initializer_list>

#include "platform/rtl/Errors.h"

namespace edoc {

namespace {

// An element's name without its namespace prefix.
const char* semPrefixo(const char* nome) {
    const char* p = nome;
    for (const char* c = nome; *c; ++c)
        if (*c == ':') p = c + 1;
    return p;
}

bool chamado(const pugi::xml_node& n, const char* nome) {
    return n.type() == pugi::node_element && std::strcmp(semPrefixo(n.name()), nome) == 0;
}

// The first element of one of the names, the node itself or below it, depth first.
pugi::xml_node procura(const pugi::xml_node& raiz, std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes)
        if (chamado(raiz, nome)) return raiz;
    for (pugi::xml_node f = raiz.first_child(); f; f = f.next_sibling()) {
        if (f.type() != pugi::node_element) continue;
        if (pugi::xml_node achado = procura(f, nomes)) return achado;
    }
    return {};
}

// The direct child of that name.
pugi::xml_node filho(const pugi::xml_node& n, const char* nome) {
    for (pugi::xml_node f = n.first_child(); f; f = f.next_sibling())
        if (chamado(f, nome)) return f;
    return {};
}

QString texto(const pugi::xml_node& n, const char* nome) {
    const pugi::xml_node f = filho(n, nome);
    return f ? QString::fromUtf8(f.child_value()).trimmed() : QString();
}

// The answer document, kept while its elements are read.
struct Resposta {
    pugi::xml_document doc;
    pugi::xml_node raiz;
};

// The answer's element of one of the names; raises when the text is no XML or holds none.
void le(Resposta& r, const QString& resposta, std::initializer_list<const char*> nomes, const char* descricao) {
    const QByteArray dados = resposta.toUtf8();
    const pugi::xml_parse_result ok = r.doc.load_buffer(dados.constData(), size_t(dados.size()));
    if (ok) r.raiz = procura(r.doc, nomes);
    if (!ok || !r.raiz) {
        QString inicio = resposta.left(120).simplified();
        throw rtl::Exception(QStringLiteral("A resposta da SEFAZ não é um retorno de %1: %2")
                                 .arg(QString::fromUtf8(descricao), inicio.isEmpty() ? QStringLiteral("(vazia)") : inicio));
    }
}

// The key of a protocol or event of any of the three documents.
QString chaveDe(const pugi::xml_node& n) {
    for (const char* nome : {"chNFe", "chCTe", "chMDFe"}) {
        const QString c = texto(n, nome);
        if (!c.isEmpty()) return c;
    }
    return {};
}

// A protocol's infProt into the record: key, protocol, date, code, reason and state.
void leProtocolo(const pugi::xml_node& prot, TRetornoManager& r) {
    const pugi::xml_node inf = filho(prot, "infProt");
    if (!inf) return;
    r.chaveAcesso = chaveDe(inf);
    r.protocolo = texto(inf, "nProt");
    r.dataAutorizacao = texto(inf, "dhRecbto");
    r.codigoRetorno = texto(inf, "cStat");
    r.descricaoRetorno = texto(inf, "xMotivo");
    r.situacao = SefazStatusLetter(r.codigoRetorno);
    if (r.chaveAcesso.size() == 44) r.digitoChaveAcesso = r.chaveAcesso.right(1);
}

bool eventoCancelamento(const QString& tipo) { return tipo == QLatin1String("110111") || tipo == QLatin1String("110112"); }

}  // namespace

QString SefazStatusLetter(int c) {
    switch (c) {
    case 1: case 100: case 138: return QStringLiteral("A");
    case 3: case 101: case 135: case 151: return QStringLiteral("C");
    case 103: case 104: case 105: case 204: case 501: return QStringLiteral("P");
    case 110: return QStringLiteral("G");
    case 132: return QStringLiteral("E");
    case 656: return QStringLiteral("X");
    default: return QStringLiteral("D");
    }
}

QString SefazStatusLetter(const QString& codigoRetorno) {
    bool ok = false;
    const int c = codigoRetorno.trimmed().toInt(&ok);
    return SefazStatusLetter(ok ? c : -1);
}

TRetornoManager ParseSefazReturnStatus(const QString& resposta) {
    Resposta x;
    le(x, resposta, {"retConsStatServ", "retConsStatServCte", "retConsStatServMDFe"}, "consulta de status do serviço");
    TRetornoManager r;
    r.codigoRetorno = texto(x.raiz, "cStat");
    r.descricaoRetorno = texto(x.raiz, "xMotivo");
    r.retorno_completo = resposta;
    return r;
}

TRetornoManager ParseSefazReturnEnvio(const QString& resposta) {
    Resposta x;
    le(x, resposta, {"retEnviNFe", "retEnviCte", "retEnviMDFe", "retCTe", "retMDFe"}, "envio de documentos");
    TRetornoManager r;
    r.codigoRetorno = texto(x.raiz, "cStat");
    r.descricaoRetorno = texto(x.raiz, "xMotivo");
    r.dataAutorizacao = texto(x.raiz, "dhRecbto");
    if (const pugi::xml_node rec = filho(x.raiz, "infRec")) r.recibo = texto(rec, "nRec");
    // The synchronous answer carries the document's own protocol.
    for (const char* nome : {"protCTe", "protMDFe", "protNFe"})
        if (const pugi::xml_node prot = filho(x.raiz, nome)) leProtocolo(prot, r);
    if (r.situacao.isEmpty()) r.situacao = SefazStatusLetter(r.codigoRetorno);
    r.retorno_completo = resposta;
    return r;
}

TRetornoRecibo ParseSefazReturnRecibo(const QString& resposta, int quantidadeNotas) {
    Resposta x;
    le(x, resposta, {"retConsReciNFe", "retConsReciCte", "retConsReciMDFe"}, "consulta de recibo");
    TRetornoRecibo r;
    r.nRec = texto(x.raiz, "nRec");
    r.cStat = texto(x.raiz, "cStat");
    r.xMotivo = texto(x.raiz, "xMotivo");
    r.cUF = texto(x.raiz, "cUF");
    r.dhRecbto = texto(x.raiz, "dhRecbto");
    for (pugi::xml_node p = x.raiz.first_child(); p; p = p.next_sibling()) {
        if (!chamado(p, "protNFe") && !chamado(p, "protCTe") && !chamado(p, "protMDFe")) continue;
        if (quantidadeNotas > 0 && r.protNFe.size() >= quantidadeNotas) break;
        TRetornoManager m;
        leProtocolo(p, m);
        m.recibo = r.nRec;
        r.protNFe << m;
    }
    return r;
}

TRetornoManager ParseSefazReturn(const QString& resposta) {
    Resposta x;
    le(x, resposta, {"retConsSitNFe", "retConsSitCTe", "retConsSitMDFe"}, "consulta de documento");
    TRetornoManager r;
    for (const char* nome : {"protNFe", "protCTe", "protMDFe"})
        if (const pugi::xml_node prot = filho(x.raiz, nome)) leProtocolo(prot, r);
    // The answer's own code tells the document's state now (101: cancelled since).
    r.codigoRetorno = texto(x.raiz, "cStat");
    r.descricaoRetorno = texto(x.raiz, "xMotivo");
    r.situacao = SefazStatusLetter(r.codigoRetorno);
    if (r.chaveAcesso.isEmpty()) r.chaveAcesso = chaveDe(x.raiz);
    if (const pugi::xml_node canc = filho(x.raiz, "retCancNFe")) {
        const pugi::xml_node inf = filho(canc, "infCanc");
        r.protocoloCancelamento = texto(inf, "nProt");
        r.dataCancelamento = texto(inf, "dhRecbto");
    }
    for (pugi::xml_node p = x.raiz.first_child(); p; p = p.next_sibling()) {
        if (!chamado(p, "procEventoNFe") && !chamado(p, "procEventoCTe") && !chamado(p, "procEventoMDFe")) continue;
        const pugi::xml_node ret = procura(p, {"retEvento", "retEventoCTe", "retEventoMDFe"});
        const pugi::xml_node inf = ret ? filho(ret, "infEvento") : pugi::xml_node();
        if (!inf || !eventoCancelamento(texto(inf, "tpEvento"))) continue;
        if (SefazStatusLetter(texto(inf, "cStat")) != QLatin1String("C") && texto(inf, "cStat") != QLatin1String("155")) continue;
        r.protocoloCancelamento = texto(inf, "nProt");
        r.dataCancelamento = texto(inf, "dhRegEvento");
    }
    r.retorno_completo = resposta;
    return r;
}

TRetornoManager ParseSefazReturnEvento(const QString& resposta) {
    Resposta x;
    le(x, resposta, {"retEnvEvento", "retEventoCTe", "retEventoMDFe"}, "evento");
    TRetornoManager r;
    r.codigoRetorno = texto(x.raiz, "cStat");
    r.descricaoRetorno = texto(x.raiz, "xMotivo");
    // retEnvEvento holds retEvento elements; the CT-e and MDF-e answers are one event themselves.
    pugi::xml_node inf = filho(x.raiz, "infEvento");
    if (!inf)
        if (const pugi::xml_node ret = filho(x.raiz, "retEvento")) inf = filho(ret, "infEvento");
    if (inf) {
        r.chaveAcesso = chaveDe(inf);
        r.codigoRetorno = texto(inf, "cStat");
        r.descricaoRetorno = texto(inf, "xMotivo");
        r.protocolo = texto(inf, "nProt");
        const QString registro = texto(inf, "dhRegEvento");
        if (eventoCancelamento(texto(inf, "tpEvento"))) {
            r.protocoloCancelamento = r.protocolo;
            r.dataCancelamento = registro;
        } else {
            r.dataAutorizacao = registro;
        }
    }
    r.situacao = SefazStatusLetter(r.codigoRetorno);
    r.retorno_completo = resposta;
    return r;
}

TRetornoManager ParseSefazReturnInutilizacao(const QString& resposta) {
    Resposta x;
    le(x, resposta, {"retInutNFe", "retInutCTe"}, "inutilização de numeração");
    TRetornoManager r;
    const pugi::xml_node inf = filho(x.raiz, "infInut");
    r.codigoRetorno = texto(inf, "cStat");
    r.descricaoRetorno = texto(inf, "xMotivo");
    r.dataAutorizacao = texto(inf, "dhRecbto");
    r.protocolo = texto(inf, "nProt");
    r.serie_documento = texto(inf, "serie");
    r.retorno_completo = resposta;
    return r;
}

QString FormataDataHoraEvento(const QDateTime& dataHora, const QString& uf) {
    const QString u = uf.trimmed().toUpper();
    QString fuso = QStringLiteral("-03:00");
    if (u == QLatin1String("AC")) fuso = QStringLiteral("-05:00");
    else if (u == QLatin1String("AM") || u == QLatin1String("RO") || u == QLatin1String("RR") || u == QLatin1String("MT") ||
             u == QLatin1String("MS"))
        fuso = QStringLiteral("-04:00");
    return dataHora.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + fuso;
}

QString ExtraiValorTag(const QString& texto, const QString& abertura, const QString& fechamento) {
    const qsizetype i = texto.indexOf(abertura);
    if (i < 0 || abertura.isEmpty()) return {};
    const qsizetype inicio = i + abertura.size();
    const qsizetype f = fechamento.isEmpty() ? -1 : texto.indexOf(fechamento, inicio);
    if (f < 0) return {};
    return texto.mid(inicio, f - inicio);
}

}  // namespace edoc
