#include "printing/ContextoImpressaoHost.h"

#include <QStringList>

#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

namespace printing {

void* PreparaContextoImpressao(const std::vector<long long>& chaves) {
    using invoicing::F_Nota_Faturada;
    if (!F_Nota_Faturada.Assigned()) F_Nota_Faturada = platform::ui::Form::Create<invoicing::TF_Nota_Faturada>(nullptr);
    // The screen puts a key in the selection table or in its list by the note's company; a host
    // that prints by key gives both, so the forms that read only the list print them too.
    QStringList lista;
    velmo::LimpaClausulaIn(0);
    for (long long chave : chaves) {
        velmo::InsereClausulaIn(0, chave);
        lista << QString::number(chave);
    }
    F_Nota_Faturada->clausula_in = lista.join(QLatin1Char(','));
    return &F_Nota_Faturada;
}

namespace {

// Where a routine that cannot run on note keys prints from.
QString telaDaRotina(velmo::TipoDocumento tipo) {
    using velmo::TipoDocumento;
    switch (tipo) {
        case TipoDocumento::Duplicata: return QStringLiteral("imprime duplicatas pela tela de notas faturadas de uma carga");
        case TipoDocumento::Boleto:
            return QStringLiteral("imprime boletos pela tela de boletos das notas faturadas, com o banco e o número do "
                                  "primeiro boleto");
        case TipoDocumento::NotaSaidaAvulsaServico: return QStringLiteral("imprime pela tela de notas avulsas");
        case TipoDocumento::CertificadoSanitario:
        case TipoDocumento::GuiaTransito: return QStringLiteral("imprime pela tela de certificados e guias de trânsito");
        case TipoDocumento::NotaEntrada: return QStringLiteral("imprime pela tela de notas de entrada");
        // These print by key.
        case TipoDocumento::NotaAvulsa:
        case TipoDocumento::NotaDevolucao:
        case TipoDocumento::NotaSaida: break;
    }
    return QString();
}

}  // namespace

ResultadoImpressaoHost ImprimePorChaves(const QString& nome, const std::vector<long long>& chaves) {
    const velmo::RotinaImpressao* rotina = nullptr;
    try {
        rotina = &velmo::LocalizaRotinaImpressao(nome);
    } catch (const velmo::ErroCarregandoDll&) {
        return ResultadoImpressaoHost::NaoDisponivel;
    }
    bool impresso = false;
    platform::ui::Dispatch(nullptr, [&] {
        if (rotina->tipo == velmo::TipoDocumento::NotaDevolucao || rotina->tipo == velmo::TipoDocumento::NotaAvulsa) {
            // Return ids or hand-made note keys under key 0, an owner without a rural property,
            // a printer of its own.
            if (chaves.empty())
                throw rtl::Exception(rotina->tipo == velmo::TipoDocumento::NotaDevolucao
                                         ? QStringLiteral("Informe os números das devoluções a imprimir.")
                                         : QStringLiteral("Informe as chaves das notas avulsas a imprimir."));
            velmo::LimpaClausulaIn(0);
            for (long long chave : chaves) velmo::InsereClausulaIn(0, chave);
            QObject dono;
            platform::print::DotMatrixPrinter impressora(&dono);
            velmo::ExecutaImpressao(rotina->tipo, nome, &dono, &impressora);
            impresso = true;
            return;
        }
        if (rotina->tipo != velmo::TipoDocumento::NotaSaida)
            throw rtl::Exception(QStringLiteral("A rotina de impressão %1 %2: não é impressa por chave de nota.")
                                     .arg(nome.trimmed(), telaDaRotina(rotina->tipo)));
        if (chaves.empty()) throw rtl::Exception(QStringLiteral("Informe as chaves das notas a imprimir."));
        velmo::ExecutaImpressao(rotina->tipo, nome, PreparaContextoImpressao(chaves));
        impresso = true;
    });
    return impresso ? ResultadoImpressaoHost::Impresso : ResultadoImpressaoHost::Recusado;
}

}  // namespace printing
