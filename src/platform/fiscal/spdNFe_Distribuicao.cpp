// The NF-e component's calls of the national environment for a recipient: the distribution of a
// supplier's documents by access key and the recipient's manifestation events.
#include "platform/fiscal/spdNFe.h"

#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Autoridade.h"
#include "platform/fiscal/Esquema.h"

namespace platform::fiscal {

namespace {

constexpr char kNs[] = "http://www.portalfiscal.inf.br/nfe";

// The party's CNPJ (14 digits) or CPF (11) as its element.
QString Interessado(const QString& documento) {
    const QString d = documento.trimmed();
    if (d.size() == 11) return QStringLiteral("<CPF>") + Digitos(d, QStringLiteral("O CPF do destinatário"), 11) + QStringLiteral("</CPF>");
    return QStringLiteral("<CNPJ>") + Digitos(d, QStringLiteral("O CNPJ do destinatário"), 14) + QStringLiteral("</CNPJ>");
}

struct EventoDestinatario {
    const char* codigo;
    const char* descricao;
    bool justificativa;
};

const EventoDestinatario* EventoDoTipo(int tipo) {
    static const EventoDestinatario eventos[] = {{"210200", "Confirmacao da Operacao", false},
                                                 {"210220", "Desconhecimento da Operacao", false},
                                                 {"210240", "Operacao nao Realizada", true},
                                                 {"210210", "Ciencia da Operacao", false}};
    return tipo >= 1 && tipo <= 4 ? &eventos[tipo - 1] : nullptr;
}

}  // namespace

QString TspdNFe::ConsultarDistribuicaoDFeChave(const QString& aCodigoOrgao, const QString& aCNPJ, const QString& aChave) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString orgao = Digitos(aCodigoOrgao, QStringLiteral("O código do órgão do interessado"), 2);
        const QString chave = Digitos(aChave, QStringLiteral("A chave de acesso"), 44);
        const QByteArray dist = QByteArray("<distDFeInt xmlns=\"") + kNs + "\" versao=\"1.01\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><cUFAutor>" + orgao.toLatin1() + "</cUFAutor>" + Interessado(aCNPJ).toLatin1() +
                                "<consChNFe><chNFe>" + chave.toLatin1() + "</chNFe></consChNFe></distDFeInt>";
        ValidaEsquema(dist, QStringLiteral("nfe-4.00/distDFeInt_v1.01.xsd"));
        return QString::fromUtf8(ChamaServico(QStringLiteral("AN"), servicos::NFeDistribuicaoDFe, dist));
    });
}

QString TspdNFe::EnviarManifestacaoDestinatario(int aTipo, const QString& aChave, const QString& aCNPJ, const QString& aJustificativa,
                                                const QString& aDataHora, int aSequencia, const QString& aFusoHorario,
                                                const QString& aOrgao) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const EventoDestinatario* evento = EventoDoTipo(aTipo);
        if (!evento) throw ErroParametro(QStringLiteral("O tipo da manifestação deve estar entre 1 e 4: %1.").arg(aTipo));
        const QString chave = Digitos(aChave, QStringLiteral("A chave de acesso"), 44);
        const QString orgao = Digitos(aOrgao, QStringLiteral("O órgão do evento"), 2);
        if (aSequencia < 1 || aSequencia > 20)
            throw ErroParametro(QStringLiteral("A sequência do evento deve estar entre 1 e 20: %1.").arg(aSequencia));
        const QString dataHora = aDataHora.trimmed();
        if (dataHora.size() != 19 || dataHora.at(10) != u'T')
            throw ErroParametro(QStringLiteral("A data e hora do evento não estão no formato aaaa-mm-ddThh:mm:ss: \"%1\".").arg(dataHora));
        const QString justificativa = aJustificativa.trimmed();
        if (evento->justificativa && (justificativa.size() < 15 || justificativa.size() > 255))
            throw ErroParametro(QStringLiteral("A justificativa da operação não realizada deve ter de 15 a 255 caracteres."));
        const QString seq = QString::number(aSequencia).rightJustified(2, u'0');
        const QString inf =
            QStringLiteral("<infEvento Id=\"ID%1%2%3\"><cOrgao>%4</cOrgao><tpAmb>%5</tpAmb>%6<chNFe>%2</chNFe><dhEvento>%7</dhEvento>"
                           "<tpEvento>%1</tpEvento><nSeqEvento>%8</nSeqEvento><verEvento>1.00</verEvento>"
                           "<detEvento versao=\"1.00\"><descEvento>%9</descEvento>")
                .arg(QString::fromLatin1(evento->codigo), chave, seq, orgao, TpAmb(), Interessado(aCNPJ),
                     dataHora + FusoHorario(aFusoHorario), QString::number(aSequencia), QString::fromLatin1(evento->descricao)) +
            (evento->justificativa ? QStringLiteral("<xJust>") + EscapaXml(justificativa) + QStringLiteral("</xJust>") : QString()) +
            QStringLiteral("</detEvento></infEvento>");
        const QByteArray env = QByteArray("<envEvento xmlns=\"") + kNs + "\" versao=\"1.00\"><idLote>1</idLote><evento versao=\"1.00\">" +
                               inf.toUtf8() + "</evento></envEvento>";
        const QByteArray assinado = SemDeclaracao(AssinaXml(env, CertificadoAberto(), kAssinadoEventoNFe));
        ValidaEsquema(assinado, QStringLiteral("nfe-4.00/envConfRecebto_v1.00.xsd"));
        return QString::fromUtf8(ChamaServico(QStringLiteral("AN"), servicos::NFeRecepcaoEvento, assinado));
    });
}

}  // namespace platform::fiscal
