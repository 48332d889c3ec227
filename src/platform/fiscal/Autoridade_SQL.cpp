#include "platform/fiscal/Autoridade_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace platform::fiscal {

VELMO_SQL_CATALOG(Autoridade, kAutoridade_EnderecoServico);

}  // namespace platform::fiscal
