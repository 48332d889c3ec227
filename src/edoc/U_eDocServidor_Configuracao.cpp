// The document-server panel's small configuration operations: the CT-e issuer handed in by the
// caller and the server's taxable-unit printing.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_SQL.h"
#include "platform/db/Sql.h"

namespace edoc {

using platform::db::Sql;

void TF_eDoc::parametroControleCTe(long long vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

void TF_eDoc::configurarUnidadeTributada() {
    // 1., 2. A site that always prints the taxable unit says so in its setting.
    QString flag = Sql(UnidadeTributadaDiferente_SQL, {}).Value().toLongLong() > 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (qEnvironmentVariable("VELMO_EDOC_UNIDADE_TRIBUTADA_SEMPRE").trimmed() == QLatin1String("1")) flag = QStringLiteral("1");
    // 3.
    validaException(servidor.get(QStringLiteral("/VoruzizEROVad/nfe/modo?ImprimirUnidadeTributada=") + flag));
}

}  // namespace edoc
