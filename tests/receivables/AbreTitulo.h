#pragma once
// A receivable title found and opened as the clerk does it: the list shown, the company chosen,
// every state box ticked, the field "Chave" searched for the key with "Pesquisar", the title's row
// clicked and "&Altera" pressed; the test looks at the modal detail while it shows.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/Grade.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace tituloreceberteste {

// The list shown for a company with every state box ticked.
inline void todosEstados(receivables::TF_Titulo_Receber_Novo& lista, qint64 empresa) {
    if (!lista.isVisible()) lista.Show();
    if (lista.lcEmpresa->KeyValue().toLongLong() != empresa) ASSERT_TRUE(lista.lcEmpresa->ChooseKey(empresa)) << empresa;
    for (auto* caixa : {lista.cbAbertos, lista.cbLiquidados, lista.cbVencidos})
        if (!caixa->Checked()) ASSERT_TRUE(caixa->Press()) << caixa->Caption().toStdString();
}

// The list searched for every title of a company in every state, no text typed.
inline void pesquisaTodos(receivables::TF_Titulo_Receber_Novo& lista, qint64 empresa) {
    todosEstados(lista, empresa);
    if (::testing::Test::HasFatalFailure()) return;
    lista.edConteudo->clear();
    ASSERT_TRUE(lista.B_Pesquisa->Press());
}

// The list searched for one title and its row clicked; fails the test when the title is not listed.
inline void pesquisaTitulo(receivables::TF_Titulo_Receber_Novo& lista, qint64 empresa, qint64 titulo) {
    using receivables::TF_Titulo_Receber_Novo;
    todosEstados(lista, empresa);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(lista.cbCampo->Choose(TF_Titulo_Receber_Novo::cChave));
    ASSERT_TRUE(lista.cbOperador->Choose(lista.cbOperador->Items().indexOf(QStringLiteral("="))));
    lista.edConteudo->TypeText(QString::number(titulo));
    ASSERT_TRUE(lista.B_Pesquisa->Press());
    ASSERT_TRUE(testes::clicaLinhaMostrando(lista.view_TituloReceber, QStringLiteral("CHAVE"), titulo)) << titulo;
    ASSERT_EQ(lista.Q_Titulo_Receber->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value().toLongLong(), titulo);
}

// The title's detail opened for change; `ver` runs while it shows, then the clerk leaves it with
// "&Sair" unless `ver` closed it.
inline void abreTitulo(platform::ui::DialogScript& script, receivables::TF_Titulo_Receber_Novo& lista, qint64 titulo,
                       const std::function<void(receivables::TF_Titulo_Receber_Novo_Detalhe&)>& ver, qint64 empresa = 1) {
    using namespace platform::ui;
    pesquisaTitulo(lista, empresa, titulo);
    if (::testing::Test::HasFatalFailure()) return;
    bool mostrou = false;
    script.ExpectModal(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), [&](Form& f) {
        mostrou = true;
        auto& d = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(f);
        ver(d);
        if (f.isVisible()) d.B_Sair->Press();
    });
    lista.B_Altera->Press();
    EXPECT_TRUE(mostrou) << titulo;
}

// A new title typed from the list as it shows; `ver` runs while the detail shows.
inline void novoTitulo(platform::ui::DialogScript& script, receivables::TF_Titulo_Receber_Novo& lista,
                       const std::function<void(receivables::TF_Titulo_Receber_Novo_Detalhe&)>& ver) {
    using namespace platform::ui;
    if (!lista.isVisible()) lista.Show();
    bool mostrou = false;
    script.ExpectModal(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"), [&](Form& f) {
        mostrou = true;
        ver(static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(f));
    });
    lista.B_Novo->Press();
    EXPECT_TRUE(mostrou);
}

}  // namespace tituloreceberteste
