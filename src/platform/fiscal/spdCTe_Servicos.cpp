#include "platform/fiscal/spdCTe.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Autoridade.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/RespostaAutoridade.h"

namespace platform::fiscal {

namespace {

constexpr char kNs[] = "http://www.portalfiscal.inf.br/cte";

QString UFConfigurada(const QString& uf) {
    if (CodigoUF(uf).isEmpty()) throw ErroConfiguracao(QStringLiteral("A UF da empresa não está configurada no kit: \"%1\".").arg(uf));
    return uf.trimmed().toUpper();
}

QString Autor(const QString& documento) {
    const QString d = documento.trimmed();
    if (d.size() == 11) return QStringLiteral("<CPF>") + Digitos(d, QStringLiteral("O CPF do emitente"), 11) + QStringLiteral("</CPF>");
    return QStringLiteral("<CNPJ>") + Digitos(d, QStringLiteral("O CNPJ do emitente"), 14) + QStringLiteral("</CNPJ>");
}

}  // namespace

QString TspdCTe::ServidorCTe() const {
    if (ModoOperacao == moSVCRS) return QStringLiteral("SVC-RS");
    if (ModoOperacao == moSVCSP) return QStringLiteral("SVC-SP");
    return UFConfigurada(UF);
}

QString TspdCTe::GetDiretorioXmlTomadorServico() const { return PastaKit(QStringLiteral("XmlTomadorServico")); }

void TspdCTe::GravaProcessados(const QByteArray& resultado, const QString& chave) {
    for (const autoridade::Protocolo& p : autoridade::Protocolos(resultado, "protCTe"))
        if (p.chave == chave && (p.cStat == QLatin1String("100") || p.cStat == QLatin1String("150")))
            GravaProcessado(Assinados({chave}).value(chave), p.xml, GetDiretorioXmlTomadorServico() + chave + QStringLiteral("-cte.xml"));
}

QString TspdCTe::EnviarCTSincrono(const QString& aXml) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QByteArray cte = SemDeclaracao(aXml.toUtf8());
        const qsizetype id = cte.indexOf("Id=\"CTe");
        if (!cte.startsWith("<CTe") || id < 0) throw ErroParametro(QStringLiteral("O XML a enviar não é um CT-e assinado."));
        const QString chave = QString::fromLatin1(cte.mid(id + 7, 44));
        ValidaEsquema(cte, QStringLiteral("cte-4.00/cte_v4.00.xsd"));
        GuardaAssinados({{chave, cte}});
        const QByteArray r = ChamaServico(ServidorCTe(), servicos::CTeRecepcaoSinc, cte);
        GravaProcessados(r, chave);
        return QString::fromUtf8(r);
    });
}

QString TspdCTe::ConsultarCT(const QString& aChave) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString chave = Digitos(aChave, QStringLiteral("A chave de acesso"), 44);
        const QByteArray cons = QByteArray("<consSitCTe xmlns=\"") + kNs + "\" versao=\"4.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><xServ>CONSULTAR</xServ><chCTe>" + chave.toLatin1() + "</chCTe></consSitCTe>";
        const QByteArray r = ChamaServico(ServidorCTe(), servicos::CTeConsulta, cons);
        // A CT-e already kept stays as it was written at its authorisation.
        if (!QFile::exists(GetDiretorioXmlTomadorServico() + chave + QStringLiteral("-cte.xml"))) GravaProcessados(r, chave);
        return QString::fromUtf8(r);
    });
}

namespace {

// "aaaa-mm-ddThh:mm:ss" with its zone, the zone as the layout writes it.
QString DataHoraComFuso(const QString& dataHora) {
    static const QRegularExpression comFuso(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)([-+]\\d\\d:?\\d\\d)$"));
    const QRegularExpressionMatch m = comFuso.match(dataHora.trimmed());
    if (!m.hasMatch())
        throw ErroParametro(QStringLiteral("A data e hora do evento deve trazer o fuso horário (aaaa-mm-ddThh:mm:ss-03:00): \"%1\".").arg(dataHora));
    return m.captured(1) + FusoHorario(m.captured(2));
}

int SequenciaEvento(const QString& sequencia) {
    const QString texto = Digitos(sequencia, QStringLiteral("A sequência do evento"));
    const int seq = texto.toInt();
    if (seq < 1 || seq > 999) throw ErroParametro(QStringLiteral("A sequência do evento deve estar entre 1 e 999: %1.").arg(texto));
    return seq;
}

// The detail of an event whose schema the envelope leaves open, checked against its own schema.
void ValidaDetalheEvento(const QString& detalhe, const char* esquema) {
    QString comNs = detalhe;
    comNs.insert(comNs.indexOf(u'>'), QStringLiteral(" xmlns=\"") + QString::fromLatin1(kNs) + u'"');
    ValidaEsquema(comNs.toUtf8(), QString::fromLatin1(esquema));
}

}  // namespace

QString TspdCTe::enviaEvento(const QString& aChaveCTe, const char* tpEvento, const QString& aDataHoraEvento, const QString& aSequenciaEvento,
                             const std::function<QString(const QString& chave)>& detalhe) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString chave = Digitos(aChaveCTe, QStringLiteral("A chave de acesso"), 44);
        const int seq = SequenciaEvento(aSequenciaEvento);
        const QString dh = DataHoraComFuso(aDataHoraEvento);
        const QString tipo = QString::fromLatin1(tpEvento);
        const QString inf =
            QStringLiteral("<infEvento Id=\"ID%1%2%3\"><cOrgao>%4</cOrgao><tpAmb>%5</tpAmb>%6<chCTe>%2</chCTe><dhEvento>%7</dhEvento>"
                           "<tpEvento>%1</tpEvento><nSeqEvento>%8</nSeqEvento><detEvento versaoEvento=\"4.00\">")
                .arg(tipo, chave, QString::number(seq).rightJustified(3, u'0'), chave.left(2), TpAmb(), Autor(CNPJ), dh, QString::number(seq)) +
            detalhe(chave) + QStringLiteral("</detEvento></infEvento>");
        const QByteArray evento = QByteArray("<eventoCTe xmlns=\"") + kNs + "\" versao=\"4.00\">" + inf.toUtf8() + "</eventoCTe>";
        const QByteArray assinado = SemDeclaracao(AssinaXml(evento, CertificadoAberto(), kAssinadoEventoCTe));
        ValidaEsquema(assinado, QStringLiteral("cte-4.00/eventoCTe_v4.00.xsd"));
        return QString::fromUtf8(ChamaServico(ServidorCTe(), servicos::CTeRecepcaoEvento, assinado));
    });
}

QString TspdCTe::CancelarCTEvento(const QString& aChaveCTe, const QString& aNumProtocolo, const QString& aJustificativa,
                                  const QString& aDataHoraEvento, const QString& aSequenciaEvento) {
    return enviaEvento(aChaveCTe, "110111", aDataHoraEvento, aSequenciaEvento, [&](const QString&) {
        const QString protocolo = Digitos(aNumProtocolo, QStringLiteral("O número do protocolo"), 15);
        return QStringLiteral("<evCancCTe><descEvento>Cancelamento</descEvento><nProt>%1</nProt><xJust>%2</xJust></evCancCTe>")
            .arg(protocolo, EscapaXml(aJustificativa.trimmed()));
    });
}

QString TspdCTe::EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                                 const QString& aSequenciaEvento) {
    return enviaEvento(aChaveCTe, "610110", aDataHoraEvento, aSequenciaEvento, [&](const QString&) {
        const QString detalhe = QStringLiteral("<evPrestDesacordo><descEvento>Prestação do Serviço em Desacordo</descEvento>"
                                               "<indDesacordoOper>1</indDesacordoOper><xObs>%1</xObs></evPrestDesacordo>")
                                    .arg(EscapaXml(aObservacao.trimmed()));
        ValidaDetalheEvento(detalhe, "cte-4.00/evPrestDesacordo_v4.00.xsd");
        return detalhe;
    });
}

QString TspdCTe::CancelarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aNumProtocolo,
                                   const QString& aSequenciaEvento) {
    return enviaEvento(aChaveCTe, "610111", aDataHoraEvento, aSequenciaEvento, [&](const QString&) {
        const QString protocolo = Digitos(aNumProtocolo, QStringLiteral("O número do protocolo do desacordo"), 15);
        const QString detalhe = QStringLiteral("<evCancPrestDesacordo><descEvento>Cancelamento Prestação do Serviço em Desacordo</descEvento>"
                                               "<nProtEvPrestDes>%1</nProtEvPrestDes></evCancPrestDesacordo>")
                                    .arg(protocolo);
        ValidaDetalheEvento(detalhe, "cte-4.00/evCancPrestDesacordo_v4.00.xsd");
        return detalhe;
    });
}

QString TspdCTe::InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                              const QString& aNumeroInicial, const QString& aNumeroFinal, const QString& aJustificativa) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString ano = Digitos(aAno, QStringLiteral("O ano da inutilização"), 2);
        const QString modelo = Digitos(aModelo, QStringLiteral("O modelo do documento"), 2);
        const qint64 serie = Digitos(aSerie, QStringLiteral("A série")).toLongLong();
        const qint64 inicio = Digitos(aNumeroInicial, QStringLiteral("O número inicial")).toLongLong();
        const qint64 fim = Digitos(aNumeroFinal, QStringLiteral("O número final")).toLongLong();
        if (serie > 999 || inicio < 1 || fim < inicio || fim > 999999999)
            throw ErroParametro(QStringLiteral("A faixa a inutilizar é inválida: série %1, números %2 a %3.").arg(serie).arg(inicio).arg(fim));
        const QString cnpj = Digitos(aCNPJ, QStringLiteral("O CNPJ do emitente"), 14);
        const QString cUF = CodigoUF(UFConfigurada(UF));
        const QString id = QStringLiteral("ID") + cUF + cnpj + modelo + QString::number(serie).rightJustified(3, u'0') +
                           QString::number(inicio).rightJustified(9, u'0') + QString::number(fim).rightJustified(9, u'0');
        const QString inf = QStringLiteral("<infInut Id=\"%1\"><tpAmb>%2</tpAmb><xServ>INUTILIZAR</xServ><cUF>%3</cUF><ano>%4</ano>"
                                           "<CNPJ>%5</CNPJ><mod>%6</mod><serie>%7</serie><nCTIni>%8</nCTIni><nCTFin>%9</nCTFin>"
                                           "<xJust>%10</xJust></infInut>")
                                .arg(id, TpAmb(), cUF, ano, cnpj, modelo, QString::number(serie), QString::number(inicio), QString::number(fim))
                                .arg(EscapaXml(aJustificativa.trimmed()));
        const QByteArray inut = QByteArray("<inutCTe xmlns=\"") + kNs + "\" versao=\"4.00\">" + inf.toUtf8() + "</inutCTe>";
        const QByteArray assinado = SemDeclaracao(AssinaXml(inut, CertificadoAberto(), kAssinadoInutCTe));
        ValidaEsquema(assinado, QStringLiteral("cte-4.00/inutCTe_v4.00.xsd"));
        return QString::fromUtf8(ChamaServico(UFConfigurada(UF), servicos::CTeInutilizacao, assinado));
    });
}

QString TspdCTe::StatusDoServico() {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString cUF = CodigoUF(UFConfigurada(UF));
        const QByteArray cons = QByteArray("<consStatServCTe xmlns=\"") + kNs + "\" versao=\"4.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><cUF>" + cUF.toLatin1() + "</cUF><xServ>STATUS</xServ></consStatServCTe>";
        return QString::fromUtf8(ChamaServico(ServidorCTe(), servicos::CTeStatusServico, cons));
    });
}

}  // namespace platform::fiscal
