// The order detail's two-decimal rounding of totals.
#include <gtest/gtest.h>

#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"

TEST(Truncar, AThirdDecimalOfFiveOrMoreAddsOneHundredth) {
    struct Caso {
        double valor, esperado;
    };
    // The double nearest 1.005 lies just below it, so 1.005 * 100 gives 100.49999999999999 and
    // plain rounding would return 1.00 instead of the expected 1.01.
    const Caso casos[] = {{1.234, 1.23}, {1.235, 1.24}, {1.005, 1.01}, {10.999, 11.0}, {3.1, 3.1}, {0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_DOUBLE_EQ(orders::TF_DigitacaoPedidoDetalhe::Truncar(c.valor), c.esperado);
    }
}
