#include "platform/fiscal/DocumentoAutorizado.h"

#include <cstring>

#include "platform/fiscal/Esquema.h"

namespace platform::fiscal {

namespace {

struct Espec {
    const char* proc;      // root of the processed document
    const char* doc;       // the document inside it
    const char* inf;       // its signed part
    const char* supl;      // its supplement (QR code)
    const char* prot;      // the protocol
    const char* chProt;    // the key in the protocol
    const char* versao;
    const char* esquemaProc;
    const char* esquemaDoc;
    const char* nome;
};

constexpr Espec kEspecs[] = {
    {"nfeProc", "NFe", "infNFe", "infNFeSupl", "protNFe", "chNFe", "4.00", "nfe-4.00/procNFe_v4.00.xsd", "nfe-4.00/nfe_v4.00.xsd", "NF-e"},
    {"cteProc", "CTe", "infCte", "infCTeSupl", "protCTe", "chCTe", "4.00", "cte-4.00/procCTe_v4.00.xsd", "cte-4.00/cte_v4.00.xsd", "CT-e"},
    {"mdfeProc", "MDFe", "infMDFe", "infMDFeSupl", "protMDFe", "chMDFe", "3.00", "mdfe-3.00/procMDFe_v3.00.xsd", "mdfe-3.00/mdfe_v3.00.xsd",
     "MDF-e"},
};

QString T(const char* s) { return QString::fromUtf8(s); }

}  // namespace

QString DocumentoAutorizado::Texto(pugi::xml_node de, const char* caminho) {
    if (!de) return {};
    return QString::fromUtf8(de.first_element_by_path(caminho).child_value()).trimmed();
}

DocumentoAutorizado DocumentoAutorizado::Le(const QString& xml) {
    DocumentoAutorizado d;
    d.doc_ = std::make_shared<pugi::xml_document>();
    const QByteArray utf8 = xml.trimmed().toUtf8();
    if (utf8.isEmpty()) throw ErroDocumento(QStringLiteral("O XML do documento está vazio."));
    const pugi::xml_parse_result r = d.doc_->load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!r)
        throw ErroDocumento(QStringLiteral("O texto não é um XML válido: %1 (posição %2).").arg(T(r.description())).arg(qlonglong(r.offset)));
    const pugi::xml_node raiz = d.doc_->document_element();
    const char* nomeRaiz = raiz.name();
    const Espec* e = nullptr;
    bool processado = false;
    for (const Espec& x : kEspecs) {
        if (strcmp(nomeRaiz, x.proc) == 0) {
            e = &x;
            processado = true;
        } else if (strcmp(nomeRaiz, x.doc) == 0) {
            e = &x;
        }
    }
    if (!e)
        throw ErroDocumento(QStringLiteral("O XML não é de um documento fiscal autorizado (NF-e, NFC-e, CT-e ou MDF-e com o protocolo): "
                                           "o elemento principal é <%1>.")
                                .arg(T(nomeRaiz)));
    const pugi::xml_node documento = processado ? raiz.child(e->doc) : raiz;
    d.inf_ = documento.child(e->inf);
    d.supl_ = documento.child(e->supl);
    if (!d.inf_) throw ErroDocumento(QStringLiteral("O XML não tem o elemento %1 do documento.").arg(T(e->inf)));
    const QString versao = T(d.inf_.attribute("versao").value());
    if (versao != T(e->versao))
        throw ErroDocumento(QStringLiteral("A versão %1 do leiaute da %2 não é suportada (o kit lê a versão %3).").arg(versao, T(e->nome), T(e->versao)));
    ValidaEsquema(utf8, T(processado ? e->esquemaProc : e->esquemaDoc));

    d.chave_ = T(d.inf_.attribute("Id").value()).right(44);
    d.homologacao_ = d.Texto("ide/tpAmb") == QLatin1String("2");
    d.tipoEmissao_ = d.Texto("ide/tpEmis").toInt();
    if (e == &kEspecs[0]) d.tipo_ = d.Texto("ide/mod") == QLatin1String("65") ? TipoDfe::NFCe : TipoDfe::NFe;
    else d.tipo_ = e == &kEspecs[1] ? TipoDfe::CTe : TipoDfe::MDFe;

    const QString nome = d.tipo_ == TipoDfe::NFCe ? QStringLiteral("NFC-e") : T(e->nome);
    if (!processado) {
        // Only a contingency form goes out before its authorisation.
        if (d.tipoEmissao_ == 1)
            throw ErroDocumento(QStringLiteral("A %1 %2 não está autorizada: o XML não tem o protocolo de autorização.").arg(nome, d.chave_));
        return d;
    }
    const pugi::xml_node prot = raiz.child(e->prot).child("infProt");
    const QString cStat = Texto(prot, "cStat");
    // 100: authorised; 150: authorised out of time.
    if (cStat != QLatin1String("100") && cStat != QLatin1String("150"))
        throw ErroDocumento(QStringLiteral("A %1 %2 não está autorizada: o protocolo traz %3 - %4.").arg(nome, d.chave_, cStat, Texto(prot, "xMotivo")));
    const QString chProt = Texto(prot, e->chProt);
    if (chProt != d.chave_)
        throw ErroDocumento(QStringLiteral("O protocolo é da chave %1, não da %2 %3.").arg(chProt, nome, d.chave_));
    d.protocolo_ = Texto(prot, "nProt");
    d.recebimento_ = Texto(prot, "dhRecbto");
    return d;
}

}  // namespace platform::fiscal
