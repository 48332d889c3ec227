#include "platform/fiscal/spdMDFe.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Autoridade.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Mdfe.h"
#include "platform/fiscal/RespostaAutoridade.h"

namespace platform::fiscal {

namespace {

constexpr char kNsMdfe[] = "http://www.portalfiscal.inf.br/mdfe";

// Every state's MDF-e goes to the one national authorising server.
const QString kServidor = QStringLiteral("SVRS");

constexpr ServicoAutoridade kRecepcaoSinc{"MDFeRecepcaoSinc", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoSinc", "mdfeRecepcao",
                                          "mdfeDadosMsg", true};
constexpr ServicoAutoridade kConsulta{"MDFeConsulta", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeConsulta", "mdfeConsultaMDF",
                                      "mdfeDadosMsg", false};
constexpr ServicoAutoridade kRecepcaoEvento{"MDFeRecepcaoEvento", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoEvento",
                                            "mdfeRecepcaoEvento", "mdfeDadosMsg", false};

QString Autor(const QString& documento) {
    const QString d = documento.trimmed();
    if (d.size() == 11) return QStringLiteral("<CPF>") + Digitos(d, QStringLiteral("O CPF do emitente"), 11) + QStringLiteral("</CPF>");
    return QStringLiteral("<CNPJ>") + Digitos(d, QStringLiteral("O CNPJ do emitente"), 14) + QStringLiteral("</CNPJ>");
}

// dhEvento: the time with its own zone, or joined with the zone given.
QString DataHoraEvento(const QString& dataHora, const QString& fuso) {
    static const QRegularExpression re(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d)[T ](\\d\\d:\\d\\d:\\d\\d)([-+]\\d\\d:?\\d\\d)?$"));
    const QRegularExpressionMatch m = re.match(dataHora.trimmed());
    if (!m.hasMatch())
        throw ErroParametro(QStringLiteral("A data e hora do evento deve ser aaaa-mm-ddThh:mm:ss, com ou sem o fuso (-03:00): \"%1\".").arg(dataHora));
    const QString zona = m.captured(3).isEmpty() ? fuso : m.captured(3);
    if (zona.trimmed().isEmpty()) throw ErroParametro(QStringLiteral("O fuso horário do evento não foi informado."));
    return m.captured(1) + u'T' + m.captured(2) + FusoHorario(zona);
}

int Sequencia(const QString& texto) {
    const int seq = Digitos(texto, QStringLiteral("A sequência do evento")).toInt();
    if (seq < 1 || seq > 99) throw ErroParametro(QStringLiteral("A sequência do evento deve estar entre 1 e 99: %1.").arg(texto.trimmed()));
    return seq;
}

// The detail of an event in a document of its own, for the event's own schema.
QByteArray Detalhe(const QString& det) {
    QByteArray r = det.toUtf8();
    r.insert(r.indexOf('>'), QByteArray(" xmlns=\"") + kNsMdfe + '"');
    return r;
}

struct Evento {
    QString tipo, esquema, detalhe;
};

// The event of the issuer (the Id: "ID", type, key and the sequence in two digits).
QByteArray MontaEvento(const QString& chave, const QString& tpAmb, const QString& autor, const QString& dhEvento, int seq, const Evento& e) {
    const QString inf = QStringLiteral("<infEvento Id=\"ID%1%2%3\"><cOrgao>%4</cOrgao><tpAmb>%5</tpAmb>%6<chMDFe>%2</chMDFe>"
                                       "<dhEvento>%7</dhEvento><tpEvento>%1</tpEvento><nSeqEvento>%8</nSeqEvento>"
                                       "<detEvento versaoEvento=\"3.00\">%9</detEvento></infEvento>")
                            .arg(e.tipo, chave, QString::number(seq).rightJustified(2, u'0'), chave.left(2), tpAmb, autor, dhEvento,
                                 QString::number(seq), e.detalhe);
    return QByteArray("<eventoMDFe xmlns=\"") + kNsMdfe + "\" versao=\"3.00\">" + inf.toUtf8() + "</eventoMDFe>";
}

}  // namespace

void TspdMDFe::GravaProcessados(const QByteArray& resultado, const QString& chave) {
    for (const autoridade::Protocolo& p : autoridade::Protocolos(resultado, "protMDFe"))
        if (p.chave == chave && p.cStat == QLatin1String("100"))
            GravaProcessado(Assinados({chave}).value(chave), p.xml, DiretorioXmlDestinatario() + chave + QStringLiteral("-mdfe.xml"));
}

QString TspdMDFe::StatusDoServicoMDFe() {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QByteArray cons = QByteArray("<consStatServMDFe xmlns=\"") + kNsMdfe + "\" versao=\"3.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><xServ>STATUS</xServ></consStatServMDFe>";
        return QString::fromUtf8(ChamaServico(kServidor, servicos::MDFeStatusServico, cons));
    });
}

QString TspdMDFe::EnviarMDFeSincrono(const QString& aXml) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QByteArray mdfe = SemDeclaracao(aXml.toUtf8());
        const qsizetype id = mdfe.indexOf("Id=\"MDFe");
        if (!mdfe.startsWith("<MDFe") || id < 0 || !mdfe.contains("<Signature"))
            throw ErroParametro(QStringLiteral("O XML a enviar não é um MDF-e assinado."));
        const QString chave = QString::fromLatin1(mdfe.mid(id + 8, 44));
        mdfe::Valida(mdfe);
        const QString tpEmis = autoridade::Campo(mdfe, "tpEmis");
        GuardaAssinados({{chave, mdfe}});
        if (ModoOperacao == moContingencia) {
            if (tpEmis != QLatin1String("2"))
                throw ErroParametro(QStringLiteral("Em contingência o MDF-e deve ter o tipo de emissão 2; o MDF-e %1 traz %2.").arg(chave, tpEmis));
            // Issued in contingency it goes with the vehicle unsent: the panel keeps it in processing.
            const QString cUF = chave.left(2);
            const QString r = QStringLiteral("<retMDFe versao=\"3.00\" xmlns=\"%1\"><tpAmb>%2</tpAmb><cUF>%3</cUF><verAplic>VELMO-KIT</verAplic>"
                                             "<cStat>999</cStat><xMotivo>MDF-e %4 REGISTRADA em contingência: não enviada à SEFAZ</xMotivo></retMDFe>")
                                  .arg(QString::fromLatin1(kNsMdfe), autoridade::Campo(mdfe, "tpAmb"), cUF, chave);
            return r;
        }
        const QByteArray r = ChamaServico(kServidor, kRecepcaoSinc, mdfe);
        GravaProcessados(r, chave);
        return QString::fromUtf8(r);
    });
}

QString TspdMDFe::ConsultarMDFe(const QString& aChave) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString chave = Digitos(aChave, QStringLiteral("A chave de acesso"), 44);
        const QByteArray cons = QByteArray("<consSitMDFe xmlns=\"") + kNsMdfe + "\" versao=\"3.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><xServ>CONSULTAR</xServ><chMDFe>" + chave.toLatin1() + "</chMDFe></consSitMDFe>";
        ValidaEsquema(cons, QStringLiteral("mdfe-3.00/consSitMDFe_v3.00.xsd"));
        const QByteArray r = ChamaServico(kServidor, kConsulta, cons);
        // A manifest already kept stays as it was written at its authorisation.
        if (!QFile::exists(DiretorioXmlDestinatario() + chave + QStringLiteral("-mdfe.xml"))) GravaProcessados(r, chave);
        return QString::fromUtf8(r);
    });
}

QString TspdMDFe::CancelarMDFe(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                               const QString& aDataHoraEvento, const QString& aSequenciaEvento, const QString& aFusoHorario) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString chave = Digitos(aChave, QStringLiteral("A chave de acesso"), 44);
        const QString protocolo = Digitos(aProtocolo, QStringLiteral("O número do protocolo"), 15);
        const int seq = Sequencia(aSequenciaEvento);
        const QString dh = DataHoraEvento(aDataHoraEvento, aFusoHorario);
        const QString justificativa = aJustificativa.simplified();
        if (justificativa.size() < 15 || justificativa.size() > 255)
            throw ErroParametro(QStringLiteral("A justificativa do cancelamento deve ter de 15 a 255 caracteres (tem %1).").arg(justificativa.size()));
        const Evento e{QStringLiteral("110111"), QStringLiteral("mdfe-3.00/evCancMDFe_v3.00.xsd"),
                       QStringLiteral("<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>%1</nProt><xJust>%2</xJust></evCancMDFe>")
                           .arg(protocolo, EscapaXml(justificativa))};
        ValidaEsquema(Detalhe(e.detalhe), e.esquema);
        const QByteArray assinado = SemDeclaracao(AssinaXml(MontaEvento(chave, TpAmb(), Autor(CNPJ), dh, seq, e), CertificadoAberto(),
                                                            mdfe::kAssinadoEventoMDFe));
        ValidaEsquema(assinado, QStringLiteral("mdfe-3.00/eventoMDFe_v3.00.xsd"));
        return QString::fromUtf8(ChamaServico(kServidor, kRecepcaoEvento, assinado));
    });
}

QString TspdMDFe::EncerrarMDFe(const QString& aChave, const QString& aProtocolo, const QString& aDataHoraEvento,
                               const QString& aSequenciaEvento, const QString& aDataEncerramento, const QString& aCodigoUF,
                               const QString& aCodigoMunicipio, const QString& aFusoHorario, const QString& aEncerramentoPorTerceiro) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString chave = Digitos(aChave, QStringLiteral("A chave de acesso"), 44);
        const QString protocolo = Digitos(aProtocolo, QStringLiteral("O número do protocolo"), 15);
        const int seq = Sequencia(aSequenciaEvento);
        const QString dh = DataHoraEvento(aDataHoraEvento, aFusoHorario);
        static const QRegularExpression data(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$"));
        const QString dtEnc = aDataEncerramento.trimmed();
        if (!data.match(dtEnc).hasMatch())
            throw ErroParametro(QStringLiteral("A data de encerramento deve ser aaaa-mm-dd: \"%1\".").arg(aDataEncerramento));
        const QString cUF = Digitos(aCodigoUF, QStringLiteral("O código IBGE da UF de encerramento"), 2);
        const QString cMun = Digitos(aCodigoMunicipio, QStringLiteral("O código IBGE do município de encerramento"), 7);
        const QString terceiro = aEncerramentoPorTerceiro.trimmed();
        if (!terceiro.isEmpty() && terceiro != QLatin1String("1"))
            throw ErroParametro(QStringLiteral("O encerramento por terceiro é \"1\" ou vazio: \"%1\".").arg(terceiro));
        const Evento e{QStringLiteral("110112"), QStringLiteral("mdfe-3.00/evEncMDFe_v3.00.xsd"),
                       QStringLiteral("<evEncMDFe><descEvento>Encerramento</descEvento><nProt>%1</nProt><dtEnc>%2</dtEnc><cUF>%3</cUF>"
                                      "<cMun>%4</cMun>%5</evEncMDFe>")
                           .arg(protocolo, dtEnc, cUF, cMun,
                                terceiro.isEmpty() ? QString() : QStringLiteral("<indEncPorTerceiro>1</indEncPorTerceiro>"))};
        ValidaEsquema(Detalhe(e.detalhe), e.esquema);
        const QByteArray assinado = SemDeclaracao(AssinaXml(MontaEvento(chave, TpAmb(), Autor(CNPJ), dh, seq, e), CertificadoAberto(),
                                                            mdfe::kAssinadoEventoMDFe));
        ValidaEsquema(assinado, QStringLiteral("mdfe-3.00/eventoMDFe_v3.00.xsd"));
        return QString::fromUtf8(ChamaServico(kServidor, kRecepcaoEvento, assinado));
    });
}

}  // namespace platform::fiscal
