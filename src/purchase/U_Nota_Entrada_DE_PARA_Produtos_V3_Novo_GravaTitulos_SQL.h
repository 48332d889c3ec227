/*
 * Declares the two statements gravaTitulos and especieTituloGravacao run for payable titles.
 */
#pragma once

namespace purchase {

extern const char Q_EspecieTituloV3_SQL[];
extern const char Q_VinculaAdiantamentoNotaV3_SQL[];

}  // namespace purchase
