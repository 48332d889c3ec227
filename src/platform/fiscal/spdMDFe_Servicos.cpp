#include "platform/fiscal/spdMDFe.h"

#include "platform/fiscal/Autoridade.h"

namespace platform::fiscal {

namespace {

constexpr char kNsMdfe[] = "http://www.portalfiscal.inf.br/mdfe";

}  // namespace

QString TspdMDFe::StatusDoServicoMDFe() {
    return Responde([&]() -> QString {
        if (const QString vencido = CertificadoVencido(); !vencido.isEmpty()) return vencido;
        const QByteArray cons = QByteArray("<consStatServMDFe xmlns=\"") + kNsMdfe + "\" versao=\"3.00\"><tpAmb>" + TpAmb().toLatin1() +
                                "</tpAmb><xServ>STATUS</xServ></consStatServMDFe>";
        // Every state's MDF-e goes to the one national authorising server.
        return QString::fromUtf8(ChamaServico(QStringLiteral("SVRS"), servicos::MDFeStatusServico, cons));
    });
}

}  // namespace platform::fiscal
