// The row rules of the invoiced-notes screen: state × branch × form control × the user's right
// × butcher load, and the row colours.
#include <gtest/gtest.h>

#include "invoicing/U_Nota_Faturada.h"

using invoicing::BotoesLinha;
using invoicing::EstadoLinha;

TEST(NotaFaturadaRegras, ButtonsFollowTheCurrentNote) {
    // RegrasLinha receives the previous buttons because some states leave a button as it was.
    // Starting from all on or all off makes the difference visible: a generated note keeps
    // menu_nota on from tudo and off from nada.
    const BotoesLinha tudo{true, true, true, true, true, true, true, true};
    const BotoesLinha nada{false, false, false, false, false, false, false, false};
    // Fields of EstadoLinha that a row does not name keep their defaults. The last three rows
    // concern deletion under a butcher load: with nothing distributed it is switched on, with
    // boxes distributed it stays as it was, and it is switched on again once gera_nota_existe is
    // set. Starting from nada is what separates "unchanged" from "switched on" there.
    const struct {
        const char* caso;
        EstadoLinha e;
        BotoesLinha antes;
        BotoesLinha esperado;  // imprime, menu, cancelar, modifica, exclui, adiciona, liberar, obs
    } casos[] = {
        {"impressa com formulario controlado: botao desligado, item do menu ligado",
         {.situacao = "I", .frig = true, .controla_formulario = 1, .alterar_nota_saida = 1, .permite_cancelar = true},
         nada, {false, true, true, false, false, true, true, false}},
        {"impressa sem controle de formulario",
         {.situacao = "I", .frig = false, .controla_formulario = 0, .alterar_nota_saida = 0},
         tudo, {true, true, false, false, false, false, true, false}},
        {"cancelada desliga tudo menos adiciona",
         {.situacao = "C", .frig = true, .alterar_nota_saida = 1}, tudo,
         {false, false, false, false, false, true, false, false}},
        {"denegada", {.situacao = "R", .alterar_nota_saida = 0}, tudo,
         {false, false, false, false, false, false, true, false}},
        {"gerada sem direito de alterar",
         {.situacao = "G", .frig = true, .alterar_nota_saida = 0}, tudo,
         {true, true, false, false, false, false, false, true}},
        {"gerada com direito, pedido com nota cancelada",
         {.situacao = "G", .alterar_nota_saida = 1, .pedido_com_cancelada = true}, nada,
         {true, false, false, true, false, true, false, true}},
        {"gerada, carga marchant sem nada distribuido",
         {.situacao = "G", .frig = true, .alterar_nota_saida = 1, .carga_marchant = true, .distribuido_aberto = true,
          .distribuido_faturamento = true},
         nada, {true, false, false, true, true, true, false, true}},
        {"gerada, caixas distribuidas sem a geracao aberta: exclusao inalterada",
         {.situacao = "G", .frig = true, .alterar_nota_saida = 1, .carga_marchant = true, .distribuido_aberto = true,
          .algo_distribuido = true},
         nada, {true, false, false, true, false, true, false, true}},
        {"gerada, caixas distribuidas com a geracao aberta",
         {.situacao = "G", .frig = true, .alterar_nota_saida = 1, .carga_marchant = true, .distribuido_aberto = true,
          .algo_distribuido = true, .gera_nota_existe = true},
         nada, {true, false, false, true, true, true, false, true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const BotoesLinha b = invoicing::RegrasLinha(c.e, c.antes);
        // The buttons are compared one at a time so that a failure names the button as well as the
        // case from the trace.
        EXPECT_EQ(b.imprime_nota, c.esperado.imprime_nota);
        EXPECT_EQ(b.menu_nota, c.esperado.menu_nota);
        EXPECT_EQ(b.cancelar, c.esperado.cancelar);
        EXPECT_EQ(b.modifica, c.esperado.modifica);
        EXPECT_EQ(b.exclui, c.esperado.exclui);
        EXPECT_EQ(b.adiciona, c.esperado.adiciona);
        EXPECT_EQ(b.liberar, c.esperado.liberar);
        EXPECT_EQ(b.alterar_obs, c.esperado.alterar_obs);
    }
}

TEST(NotaFaturadaRegras, RowColoursByState) {
    // The state is passed as its displayed word, not as the letter used in EstadoLinha. Cancelled
    // is grey, generated green and printed black. With the second argument true, a generated row
    // turns white instead of green, so the flag takes precedence over the state.
    EXPECT_EQ(invoicing::CorSituacao("Cancelada", false), QColor(0x808080));
    EXPECT_EQ(invoicing::CorSituacao("Gerada", false), QColor(0x008000));
    EXPECT_EQ(invoicing::CorSituacao("Impressa", false), QColor(Qt::black));
    EXPECT_EQ(invoicing::CorSituacao("Gerada", true), QColor(Qt::white));
}

TEST(NotaFaturadaRegras, DuplicateQueryOfTheLoad) {
    using invoicing::TextoDuplicata;
    // The conditions are ranked. Outside frig the general query is used even with a count of 3. A
    // butcher load gives Marchant. Otherwise the count decides: 0 gives MetodoC and 2 gives
    // SemTitulo, unless the list is empty, in which case the count is disregarded and MetodoC
    // remains.
    const struct {
        const char* caso;
        bool frig, carga_marchant, lista_vazia;
        int marchant_primeira_carga;
        TextoDuplicata esperado;
    } casos[] = {
        {"empresa fora de FRIG e SOAP", false, true, false, 3, TextoDuplicata::Impressao_Duplicata},
        {"carga sem marchant", true, false, false, 0, TextoDuplicata::MetodoC},
        {"carga sem marchant, mas pedidos de marchant na carga da primeira nota", true, false, false, 2,
         TextoDuplicata::SemTitulo},
        {"lista vazia fica no metodo C", true, false, true, 2, TextoDuplicata::MetodoC},
        {"carga de marchant ou distribuicao C", true, true, false, 0, TextoDuplicata::Marchant},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(invoicing::RegraDuplicata(c.frig, c.carga_marchant, c.lista_vazia, c.marchant_primeira_carga), c.esperado);
    }
}
