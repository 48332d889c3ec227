#pragma once
// The texts of the order detail's credit panel.

namespace orders {

// The outside credit-analysis supplier's logo of a customer analysed outside (codigo_cliente).
extern const char Q_LogoAnaliseCredito_SQL[];
// Whether the company controls credit analysis and the session user may ask for credit (CODIGO_EMPRESA).
extern const char Q_ValidaBotaoSolicitaCredito_SQL[];

}  // namespace orders
