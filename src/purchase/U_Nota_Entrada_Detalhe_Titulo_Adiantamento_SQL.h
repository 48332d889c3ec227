#pragma once

namespace purchase {

extern const char Q_Titulo_Adiantamento_SQL[];
extern const char VinculaAdiantamentoNota_SQL[];

}  // namespace purchase
