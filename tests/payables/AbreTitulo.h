#pragma once
// A payable title opened as the clerk opens it: the list created as the menu creates it, the
// title's row clicked and "&Altera" pressed; the test looks at the modal detail while it shows.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "fixtures/Grade.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace titulopagarteste {

// The list shown as the menu opens it, the title's row clicked (0: none); `devolucao` opens the list of a goods return.
inline void abreLista(QPointer<payables::TF_Titulo_Pagar>& lista, long long titulo, int devolucao = 0) {
    using namespace platform::ui;
    if (lista) lista->Free();
    // The library's start-up registers it; a test binary does not run that start-up.
    if (!ScreenRegistry::Registered(QStringLiteral("TF_Titulo_Pagar"))) payables::RegistraTituloPagar();
    lista = static_cast<payables::TF_Titulo_Pagar*>(ScreenRegistry::Create(QStringLiteral("TF_Titulo_Pagar")));
    ASSERT_TRUE(lista);
    lista->utiliza_devolucao = devolucao;
    lista->Show();
    if (titulo == 0) return;
    ASSERT_TRUE(testes::clicaLinhaMostrando(lista->DBGrid1, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), titulo)) << titulo;
    ASSERT_EQ(lista->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value().toLongLong(), titulo);
}

// `ver` runs while the detail shows; the clerk then leaves it with "&Sair", unless `ver` closed it.
inline void abreTitulo(platform::ui::DialogScript& script, QPointer<payables::TF_Titulo_Pagar>& lista, long long titulo,
                       const std::function<void(payables::TF_Titulo_Pagar_Detalhe&)>& ver, int devolucao = 0) {
    using namespace platform::ui;
    abreLista(lista, titulo, devolucao);
    if (::testing::Test::HasFatalFailure()) return;
    bool mostrou = false;
    script.ExpectModal(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](Form& f) {
        mostrou = true;
        auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
        ver(d);
        if (f.isVisible()) d.B_Sair->Press();
    });
    lista->B_Altera->Press();
    EXPECT_TRUE(mostrou) << titulo;
}

}  // namespace titulopagarteste
