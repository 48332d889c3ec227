#pragma once
// The purchase-note screen on a clone of the demo as a clerk reaches it: the header module's
// list, the note located and "&Altera" pressed; the case's steps drive the screen, which is then
// left without saving what they did not save themselves.
#include <functional>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchasetest {

class TelaNotaEntrada : public billingtest::BibliotecaClonada {
protected:
    using D = purchase::TF_Nota_Entrada_Detalhe_Novo;
    void TearDown() override {
        if (modulo) modulo->Free();
        BibliotecaClonada::TearDown();
    }
    // `empresa`: the list shows that company's notes, as when another screen opens them.
    void detalhe(long long chave, const std::function<void(D&)>& passos, qint64 empresa = 0) {
        if (modulo) modulo->Free();
        modulo = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
        modulo->FormShow(modulo);
        if (empresa) modulo->AbreNotas(empresa, 0);
        script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&](platform::ui::Form& f) {
            auto& d = static_cast<D&>(f);
            passos(d);
            if (!d.isVisible()) return;
            if (d.MainTable->Editing()) d.MainTable->Cancel();
            d.MainTable->CancelUpdates();
            d.B_Sair->Press();
        });
        ASSERT_TRUE(modulo->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", chave));
        modulo->B_Altera->Press();
        EXPECT_TRUE(script.Done());
    }
    QPointer<purchase::TF_Nota_Entrada_Novo> modulo;
};

}  // namespace purchasetest
