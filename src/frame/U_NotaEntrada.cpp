#include "frame/U_NotaEntrada.h"

#include "frame/U_VELMO.h"

namespace velmo {

bool ImportacaoXMLEmAndamento = false;
bool NotaGeradaPorXML = false;
bool ImportacaoComInconsistencia = false;

bool UtilizaImpostoEntradaAutomatico() { return !RetornaInicioImpostoEntradaAutomatico().isNull(); }

QVariant RetornaInicioImpostoEntradaAutomatico() {
    const QVariant v = RetornaConfig(QStringLiteral("inicio_imposto_entrada_auto"));
    if (v.isNull() || !v.isValid()) return {};
    return v;
}

}  // namespace velmo
