// The helpers of the e-document module that ask the database or the system; kept apart from the
// readers, which are pure and built into the fuzz targets on their own.
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_ControleTipoDocumento_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"

namespace edoc {

QString RetornaFusoHorarioUF(const QString& pUF) {
    return platform::db::Sql(RetornaFusoHorarioUF_SQL, {{QStringLiteral("pUF"), pUF}}).Text();
}

QString RetornaPastaTemporaria() { return velmo::RetornaDiretorioTemp(); }

}  // namespace edoc
