#include "platform/fiscal/spdNFCe.h"

#include <QDir>
#include <QFile>

#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Autoridade.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/RespostaAutoridade.h"
#include "platform/rtl/Clock.h"

#include <pugixml.hpp>

namespace platform::fiscal {

namespace {

constexpr char kNs[] = "http://www.portalfiscal.inf.br/nfe";

// The codes of a note the authority decided on (authorised, authorised late, denied): its
// processed document is kept.
bool Processada(const QString& cStat) {
    static const QStringList codigos = {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("110"),
                                        QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("303")};
    return codigos.contains(cStat);
}

// Each NFe of a signed text, as it was signed, by its key.
std::vector<std::pair<QString, QByteArray>> NotasDoTexto(const QByteArray& xml) {
    std::vector<std::pair<QString, QByteArray>> r;
    for (qsizetype p = 0; (p = xml.indexOf("<NFe", p)) >= 0;) {
        const char depois = p + 4 < xml.size() ? xml.at(p + 4) : '\0';
        if (depois != ' ' && depois != '>') {
            p += 4;
            continue;
        }
        const qsizetype fim = xml.indexOf("</NFe>", p);
        if (fim < 0) break;
        const QByteArray nota = xml.mid(p, fim + 6 - p);
        const qsizetype id = nota.indexOf("Id=\"NFe");
        if (id >= 0) r.emplace_back(QString::fromLatin1(nota.mid(id + 7, 44)), nota);
        p = fim + 6;
    }
    return r;
}

QString Chave(const QString& chave, const QString& campo) { return Digitos(chave, campo, 44); }

// The issuer's CNPJ (14 digits) or CPF (11) as its element.
QString Autor(const QString& documento) {
    const QString d = documento.trimmed();
    if (d.size() == 11) return QStringLiteral("<CPF>") + Digitos(d, QStringLiteral("O CPF do emitente"), 11) + QStringLiteral("</CPF>");
    return QStringLiteral("<CNPJ>") + Digitos(d, QStringLiteral("O CNPJ do emitente"), 14) + QStringLiteral("</CNPJ>");
}

}  // namespace

QString TspdNFe::ServidorNFe() const {
    switch (ModoOperacao) {
    case moSVCAN: return QStringLiteral("SVC-AN");
    case moSVCRS: return QStringLiteral("SVC-RS");
    case moEPEC: return QStringLiteral("AN");
    case moNormal: break;
    }
    if (CodigoUF(UF).isEmpty()) throw ErroConfiguracao(QStringLiteral("A UF da empresa não está configurada no kit: \"%1\".").arg(UF));
    return UF.trimmed().toUpper();
}

void TspdNFe::GravaProcessadas(const QByteArray& resultado) {
    std::vector<autoridade::Protocolo> processadas;
    QStringList chaves;
    for (autoridade::Protocolo& p : autoridade::Protocolos(resultado, "protNFe"))
        if (Processada(p.cStat) && p.chave.size() == 44) {
            chaves << p.chave;
            processadas.push_back(std::move(p));
        }
    const QHash<QString, QByteArray> assinadas = Assinados(chaves);
    for (const autoridade::Protocolo& p : processadas)
        GravaProcessado(assinadas.value(p.chave), p.xml, GetDiretorioXmlDestinatario() + p.chave + QStringLiteral("-nfe.xml"));
}

QString TspdNFe::EnviarNF(const QString& aLote, const QString& aXml, bool aCompactado) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        if (aCompactado) throw ErroParametro(QStringLiteral("O envio compactado do lote não é oferecido pelo kit."));
        const QString lote = Digitos(aLote, QStringLiteral("O número do lote"));
        QByteArray xml = SemDeclaracao(aXml.toUtf8());
        const auto notas = NotasDoTexto(xml);
        if (notas.empty()) throw ErroParametro(QStringLiteral("O XML a enviar não tem nenhuma NF-e assinada."));
        if (notas.size() > 50) throw ErroParametro(QStringLiteral("O lote tem %1 NF-e: o limite é 50.").arg(notas.size()));
        // Kept before anything leaves: the authorised XML is built from it whenever the protocol comes.
        QHash<QString, QByteArray> assinadas;
        for (const auto& n : notas) assinadas.insert(n.first, n.second);
        GuardaAssinados(assinadas);
        // In EPEC the notes are registered at the national environment, unless they were
        // marked to be sent whatever the mode (the note sent after its registration).
        if (ModoOperacao == moEPEC) {
            int ignoram = 0;
            for (const auto& n : notas) {
                const nfe::Nota* c = NotaConvertida(n.first);
                if (c && c->ignorarModo) ++ignoram;
            }
            if (ignoram == 0) return RegistraEpec(notas);
            if (ignoram != int(notas.size()))
                throw ErroParametro(QStringLiteral("O lote mistura notas a registrar em EPEC com notas a enviar à SEFAZ (ignorarmodo)."));
        }
        QByteArray corpo;
        for (const auto& n : notas) corpo += n.second;
        const QByteArray envi = QByteArray("<enviNFe xmlns=\"") + kNs + "\" versao=\"4.00\"><idLote>" + lote.toLatin1() +
                                "</idLote><indSinc>0</indSinc>" + corpo + "</enviNFe>";
        ValidaEsquema(envi, QStringLiteral("nfe-4.00/enviNFe_v4.00.xsd"));
        const QString servidor = ModoOperacao == moEPEC ? UF.trimmed().toUpper() : ServidorNFe();
        return QString::fromUtf8(ChamaServico(servidor, servicos::NFeAutorizacao, envi));
    });
}

QString TspdNFe::RegistraEpec(const std::vector<std::pair<QString, QByteArray>>& notas) {
    const QString cUF = CodigoUF(UF);
    if (cUF.isEmpty()) throw ErroConfiguracao(QStringLiteral("A UF da empresa não está configurada no kit: \"%1\".").arg(UF));
    const QDateTime agora = rtl::Now();
    // The station's clock with its offset written out, as the layouts want it (never "Z").
    const int desvio = agora.offsetFromUtc();
    const QString dh = agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (desvio < 0 ? u'-' : u'+') +
                       QStringLiteral("%1:%2").arg(qAbs(desvio) / 3600, 2, 10, QChar(u'0')).arg(qAbs(desvio) % 3600 / 60, 2, 10, QChar(u'0'));
    QString protocolos, tpAmb;
    for (const auto& [chave, texto] : notas) {
        pugi::xml_document d;
        if (!d.load_buffer(texto.constData(), size_t(texto.size())))
            throw ErroParametro(QStringLiteral("A NF-e %1 não pôde ser lida para o registro EPEC.").arg(chave));
        auto v = [&](const char* caminho) { return QString::fromUtf8(d.first_element_by_path(caminho).child_value()); };
        const pugi::xml_node dest = d.first_element_by_path("NFe/infNFe/dest");
        QString idDest;
        for (const char* e : {"CNPJ", "CPF", "idEstrangeiro"})
            if (pugi::xml_node n = dest.child(e)) {
                idDest = QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(e), EscapaXml(QString::fromUtf8(n.child_value())));
                break;
            }
        const QString ieDest = dest.child("IE") ? QStringLiteral("<IE>%1</IE>").arg(QString::fromUtf8(dest.child("IE").child_value())) : QString();
        tpAmb = v("NFe/infNFe/ide/tpAmb");
        const QString inf =
            QStringLiteral("<infEvento Id=\"ID110140") + chave + QStringLiteral("01\">") +
            QStringLiteral("<cOrgao>91</cOrgao><tpAmb>%2</tpAmb>%3<chNFe>%1</chNFe><dhEvento>%4</dhEvento>"
                           "<tpEvento>110140</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                           "<descEvento>EPEC</descEvento><cOrgaoAutor>%5</cOrgaoAutor><tpAutor>1</tpAutor><verAplic>VELMO 1.00</verAplic>"
                           "<dhEmi>%6</dhEmi><tpNF>%7</tpNF><IE>%8</IE><dest><UF>%9</UF>")
                .arg(chave, tpAmb, Autor(CNPJ), dh, cUF, v("NFe/infNFe/ide/dhEmi"), v("NFe/infNFe/ide/tpNF"), v("NFe/infNFe/emit/IE"),
                     v("NFe/infNFe/dest/enderDest/UF")) +
            idDest + ieDest +
            QStringLiteral("<vNF>%1</vNF><vICMS>%2</vICMS><vST>%3</vST></dest></detEvento></infEvento>")
                .arg(v("NFe/infNFe/total/ICMSTot/vNF"), v("NFe/infNFe/total/ICMSTot/vICMS"), v("NFe/infNFe/total/ICMSTot/vST"));
        const QByteArray env = QByteArray("<envEvento xmlns=\"") + kNs + "\" versao=\"1.00\"><idLote>1</idLote><evento versao=\"1.00\">" +
                               inf.toUtf8() + "</evento></envEvento>";
        const QByteArray assinado = SemDeclaracao(AssinaXml(env, CertificadoAberto(), kAssinadoEventoNFe));
        ValidaEsquema(assinado, QStringLiteral("nfe-4.00/envEPEC_v1.00.xsd"));
        const QByteArray r = ChamaServico(QStringLiteral("AN"), servicos::NFeRecepcaoEvento, assinado);
        const QByteArray ret = autoridade::Elemento(r, "retEvento");
        const QString cStat = ret.isEmpty() ? autoridade::Campo(r, "cStat") : autoridade::Campo(ret, "cStat");
        const QString motivo = ret.isEmpty() ? autoridade::Campo(r, "xMotivo") : autoridade::Campo(ret, "xMotivo");
        // Registered, the note may circulate: the panel reads the registration as code 124.
        const bool registrado = cStat == QLatin1String("136") || cStat == QLatin1String("135");
        protocolos += QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>%1</tpAmb><verAplic>VELMO 1.00</verAplic><chNFe>%2</chNFe>"
                                     "<dhRecbto>%3</dhRecbto>%4<cStat>%5</cStat><xMotivo>%6</xMotivo></infProt></protNFe>")
                          .arg(tpAmb, chave, autoridade::Campo(ret, "dhRegEvento"),
                               registrado ? QStringLiteral("<nProt>%1</nProt>").arg(autoridade::Campo(ret, "nProt")) : QString(),
                               registrado ? QStringLiteral("124") : cStat,
                               registrado ? QStringLiteral("EPEC recebido pelo Sistema de Contingência Eletrônica") : EscapaXml(motivo));
    }
    return QStringLiteral("<retEnviNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>VELMO 1.00</verAplic><cStat>124</cStat>"
                          "<xMotivo>EPEC recebido pelo Sistema de Contingência Eletrônica</xMotivo><cUF>%3</cUF><dhRecbto>%4</dhRecbto>%5</retEnviNFe>")
        .arg(QString::fromLatin1(kNs), tpAmb, cUF, dh, protocolos);
}

QString TspdNFe::ConsultarRecibo(const QString& aRecibo) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString recibo = Digitos(aRecibo, QStringLiteral("O número do recibo"), 15);
        const QByteArray cons = QByteArray("<consReciNFe xmlns=\"") + kNs + "\" versao=\"4.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><nRec>" + recibo.toLatin1() + "</nRec></consReciNFe>";
        const QByteArray r = ChamaServico(ServidorNFe(), servicos::NFeRetAutorizacao, cons);
        GravaProcessadas(r);
        return QString::fromUtf8(r);
    });
}

QString TspdNFe::ConsultarNF(const QString& aChave) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString chave = Chave(aChave, QStringLiteral("A chave de acesso"));
        const QByteArray cons = QByteArray("<consSitNFe xmlns=\"") + kNs + "\" versao=\"4.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><xServ>CONSULTAR</xServ><chNFe>" + chave.toLatin1() + "</chNFe></consSitNFe>";
        const QByteArray r = ChamaServico(ServidorNFe(), servicos::NFeConsultaProtocolo, cons);
        // A note already kept stays as it was written at its authorisation.
        if (!QFile::exists(GetDiretorioXmlDestinatario() + chave + QStringLiteral("-nfe.xml"))) GravaProcessadas(r);
        return QString::fromUtf8(r);
    });
}

QString TspdNFe::CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                                   const QDateTime& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                                   const QString& aIdLote) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString chave = Chave(aNotaID, QStringLiteral("A chave de acesso"));
        const QString protocolo = Digitos(aNumProtocolo, QStringLiteral("O número do protocolo"), 15);
        const QString lote = Digitos(aIdLote, QStringLiteral("O número do lote do evento"));
        if (aSequenciaEvento < 1 || aSequenciaEvento > 20)
            throw ErroParametro(QStringLiteral("A sequência do evento deve estar entre 1 e 20: %1.").arg(aSequenciaEvento));
        if (!aDataHoraEvento.isValid()) throw ErroParametro(QStringLiteral("A data e hora do evento não foram informadas."));
        const QString dh = aDataHoraEvento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + FusoHorario(aFusoHorario);
        const QString seq = QString::number(aSequenciaEvento).rightJustified(2, u'0');
        const QString inf =
            QStringLiteral("<infEvento Id=\"ID110111%1%2\"><cOrgao>%3</cOrgao><tpAmb>%4</tpAmb>%5<chNFe>%1</chNFe><dhEvento>%6</dhEvento>"
                           "<tpEvento>110111</tpEvento><nSeqEvento>%7</nSeqEvento><verEvento>1.00</verEvento>"
                           "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>%8</nProt><xJust>%9</xJust></detEvento>"
                           "</infEvento>")
                .arg(chave, seq, chave.left(2), TpAmb(), Autor(CNPJ), dh, QString::number(aSequenciaEvento), protocolo,
                     EscapaXml(aJustificativa.trimmed()));
        const QByteArray env = QByteArray("<envEvento xmlns=\"") + kNs + "\" versao=\"1.00\"><idLote>" + lote.toLatin1() +
                               "</idLote><evento versao=\"1.00\">" + inf.toUtf8() + "</evento></envEvento>";
        const QByteArray assinado = SemDeclaracao(AssinaXml(env, CertificadoAberto(), kAssinadoEventoNFe));
        ValidaEsquema(assinado, QStringLiteral("nfe-4.00/envEventoCancNFe_v1.00.xsd"));
        const QByteArray r = ChamaServico(ServidorNFe(), servicos::NFeRecepcaoEvento, assinado);
        const QString cStat = autoridade::Campo(autoridade::Elemento(r, "retEvento"), "cStat");
        if (cStat == QLatin1String("135") || cStat == QLatin1String("155")) {
            const qsizetype ini = assinado.indexOf("<evento ");
            const qsizetype fim = assinado.indexOf("</evento>");
            const QByteArray proc = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\" xmlns=\"") + kNs +
                                    "\">" + assinado.mid(ini, fim + 9 - ini) + autoridade::Elemento(r, "retEvento") + "</procEventoNFe>";
            GravaArquivo(GetDiretorioXmlDestinatario() + chave + QStringLiteral("-caneve.xml"), proc);
        }
        return QString::fromUtf8(r);
    });
}

QString TspdNFe::InutilizarNF(const QString& aLote, const QString& aAno, const QString& aCNPJ, const QString& aModelo,
                              const QString& aSerie, const QString& aNumeroInicial, const QString& aNumeroFinal,
                              const QString& aJustificativa) {
    // The batch of a voiding is not part of its message.
    Q_UNUSED(aLote);
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString ano = Digitos(aAno, QStringLiteral("O ano da inutilização"), 2);
        const QString modelo = Digitos(aModelo, QStringLiteral("O modelo do documento"), 2);
        const qint64 serie = Digitos(aSerie, QStringLiteral("A série")).toLongLong();
        const qint64 inicio = Digitos(aNumeroInicial, QStringLiteral("O número inicial")).toLongLong();
        const qint64 fim = Digitos(aNumeroFinal, QStringLiteral("O número final")).toLongLong();
        if (serie > 999 || inicio < 1 || fim < inicio || fim > 999999999)
            throw ErroParametro(QStringLiteral("A faixa a inutilizar é inválida: série %1, números %2 a %3.").arg(serie).arg(inicio).arg(fim));
        const QString documento = Digitos(aCNPJ, QStringLiteral("O CNPJ do emitente"));
        const QString cUF = CodigoUF(UF);
        if (cUF.isEmpty()) throw ErroConfiguracao(QStringLiteral("A UF da empresa não está configurada no kit: \"%1\".").arg(UF));
        const QString id = QStringLiteral("ID") + cUF + ano + documento.rightJustified(14, u'0') + modelo +
                           QString::number(serie).rightJustified(3, u'0') + QString::number(inicio).rightJustified(9, u'0') +
                           QString::number(fim).rightJustified(9, u'0');
        const QString inf = QStringLiteral("<infInut Id=\"%1\"><tpAmb>%2</tpAmb><xServ>INUTILIZAR</xServ><cUF>%3</cUF><ano>%4</ano>%5"
                                           "<mod>%6</mod><serie>%7</serie><nNFIni>%8</nNFIni><nNFFin>%9</nNFFin><xJust>%10</xJust></infInut>")
                                .arg(id, TpAmb(), cUF, ano, Autor(documento), modelo, QString::number(serie), QString::number(inicio),
                                     QString::number(fim))
                                .arg(EscapaXml(aJustificativa.trimmed()));
        const QByteArray inut = QByteArray("<inutNFe xmlns=\"") + kNs + "\" versao=\"4.00\">" + inf.toUtf8() + "</inutNFe>";
        const QByteArray assinado = SemDeclaracao(AssinaXml(inut, CertificadoAberto(), kAssinadoInutNFe));
        ValidaEsquema(assinado, QStringLiteral("nfe-4.00/inutNFe_v4.00.xsd"));
        // The voiding of numbers has no contingency server.
        const QString servidor = ModoOperacao == moSVCAN || ModoOperacao == moSVCRS ? UF.trimmed().toUpper() : ServidorNFe();
        return QString::fromUtf8(ChamaServico(servidor, servicos::NFeInutilizacao, assinado));
    });
}

QString TspdNFe::StatusDoServico() {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString cUF = CodigoUF(UF);
        if (cUF.isEmpty()) throw ErroConfiguracao(QStringLiteral("A UF da empresa não está configurada no kit: \"%1\".").arg(UF));
        const QByteArray cons = QByteArray("<consStatServ xmlns=\"") + kNs + "\" versao=\"4.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><cUF>" + cUF.toLatin1() + "</cUF><xServ>STATUS</xServ></consStatServ>";
        return QString::fromUtf8(ChamaServico(ServidorNFe(), servicos::NFeStatusServico, cons));
    });
}

QString TspdNFCe::CancelarNF(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                             const QDateTime& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario, const QString& aIdLote) {
    return CancelarNFeEvento(aNotaID, aNumProtocolo, aJustificativa, aDataHoraEvento, aSequenciaEvento, aFusoHorario, aIdLote);
}

}  // namespace platform::fiscal
