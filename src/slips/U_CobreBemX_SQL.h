#pragma once
// The look-up of the slip COM route.
namespace slips {

// The bank :BANCO's receipt template; no row when it has none.
extern const char Q_HTMLBoletoCobreBemX_SQL[];

}  // namespace slips
