// F3 in a field of the purchase-note screen opens that field's search, as its button does.
#include <gtest/gtest.h>

#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "purchase/TelaNotaEntrada.h"

using namespace platform::ui;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// The demo's open purchase note still without items: its party may change.
constexpr long long kCompraSemItens = 2701;

// Fixture for the key test alone: it starts the clone under a name of its own and takes everything
// else, such as detalhe and script, from TelaNotaEntrada.
class NotaEntradaTeclas : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override { iniciaClone("t_nota_teclas_"); }
};

TEST_F(NotaEntradaTeclas, F3InAFieldOpensItsSearch) {
    const struct {
        const char* caso;
        long long nota;
        // A pointer to member, because the table is built before a screen exists; d.*c.campo turns
        // it into the edit of the instance that detalhe hands over.
        DBEdit* D::*campo;
        const char* pesquisa;
    } casos[] = {
        {"fornecedor", kCompraSemItens, &D::DBEdit1, "F_PesquisaGlobal5"},
        {"transportadora", kCompraSemItens, &D::DBEdit13, "F_PesquisaGlobal"},
        {"solicitante", kCompraSemItens, &D::DBEdit11, "F_PesquisaGlobal"},
        {"fechamento de comissão de compra", 4180, &D::DBE_ComissaoEntidade, "F_PesquisaGlobal5"},
        {"fechamento de comissão de venda", 3742, &D::DBContaCorrente, "F_PesquisaGlobal5"},
        {"município de origem", 4182, &D::DBEdit19, "F_PesquisaGlobal2"},
        {"município de destino", 4182, &D::DBEdit22, "F_PesquisaGlobal2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        detalhe(c.nota, [&](D& d) {
            DBEdit* campo = d.*c.campo;
            ASSERT_TRUE(d.SetActiveControl(campo));
            bool aberta = false;
            // The expectation must be in place before F3 is pressed, since the press runs the
            // modal. The handler cancels, so the note's field is left as it was.
            script.ExpectModal(c.pesquisa, [&aberta](Form& f) {
                aberta = true;
                f.SetModalResult(mrCancel);
            });
            // The key goes to the form, not to the edit, so the active control set above decides
            // which search opens.
            d.PressKey(Qt::Key_F3);
            EXPECT_TRUE(aberta);
            EXPECT_TRUE(script.Done());
            // Another key opens nothing.
            d.PressKey(Qt::Key_F2);
            EXPECT_TRUE(script.Done());
        });
    }
}

}  // namespace
