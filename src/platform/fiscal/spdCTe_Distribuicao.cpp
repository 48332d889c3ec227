// The CT-e component's national distribution to an interested party, by sequence number. No
// schema of this request is published with the CT-e packages: it is written by the manual's
// elements and checked here for what the service rejects.
#include "platform/fiscal/spdCTe.h"

#include "platform/fiscal/Autoridade.h"

namespace platform::fiscal {

QString TspdCTe::ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU, TNSUKind aTipoNSU) {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QString orgao = Digitos(aCodigoUF, QStringLiteral("O código da UF do interessado"), 2);
        const QString nsu = Digitos(aNSU.trimmed(), QStringLiteral("O NSU"));
        if (nsu.isEmpty() || nsu.size() > 15) throw ErroParametro(QStringLiteral("O NSU deve ter de 1 a 15 dígitos: \"%1\".").arg(aNSU));
        const QString parte = aCNPJCPF.trimmed();
        const QString interessado = parte.size() == 11
                                        ? QStringLiteral("<CPF>") + Digitos(parte, QStringLiteral("O CPF do interessado"), 11) + QStringLiteral("</CPF>")
                                        : QStringLiteral("<CNPJ>") + Digitos(parte, QStringLiteral("O CNPJ do interessado"), 14) + QStringLiteral("</CNPJ>");
        const QString numero = nsu.rightJustified(15, u'0');
        const QString consulta = aTipoNSU == nkEspecifico ? QStringLiteral("<consNSU><NSU>") + numero + QStringLiteral("</NSU></consNSU>")
                                                          : QStringLiteral("<distNSU><ultNSU>") + numero + QStringLiteral("</ultNSU></distNSU>");
        const QByteArray dist = QByteArray("<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.00\"><tpAmb>") + TpAmb().toLatin1() +
                                "</tpAmb><cUFAutor>" + orgao.toLatin1() + "</cUFAutor>" + interessado.toLatin1() + consulta.toLatin1() +
                                "</distDFeInt>";
        return QString::fromUtf8(ChamaServico(QStringLiteral("AN"), servicos::CTeDistribuicaoDFe, dist));
    });
}

}  // namespace platform::fiscal
