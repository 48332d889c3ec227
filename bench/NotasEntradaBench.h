#pragma once
// The purchase note module as a clerk reaches it, for the purchase benchmarks: the item screen
// registered as the library's start-up does, the module shown to a clerk who may see every company
// with company 1's notes listed, a note opened for change ("Alterar") and one of its items opened
// from the note screen, each with the benchmark's work run inside and the screen left without
// storing anything.
#include <cstdio>
#include <functional>

#include <QString>

#include "BenchBiblioteca.h"
#include "platform/ui/Form.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace bench {

class NotasEntrada {
public:
    using Tela = purchase::TF_Nota_Entrada_Detalhe_Novo;
    using TelaItem = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;

    NotasEntrada(Biblioteca& b, const char* quem, bool lista = true) : b_(b), quem_(quem) {
        // The list shows only the companies the clerk may see.
        mustRun(b.conn, visibilidade({}), quem);
        purchase::item::RegistraItemNotaEntrada();
        modulo = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
        modulo->FormShow(modulo);
        if (lista) modulo->AbreNotas(1);
    }
    ~NotasEntrada() { modulo->Free(); }
    NotasEntrada(const NotasEntrada&) = delete;
    NotasEntrada& operator=(const NotasEntrada&) = delete;

    // Note `nota` of the list opened for change, `trabalho` run on its screen, then its edits
    // given up and the screen left. False (and said) when the note is not listed or its screen
    // did not come as scripted.
    bool altera(long long nota, const std::function<void(Tela&)>& trabalho) {
        if (!modulo->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) {
            std::fprintf(stderr, "%s: note %lld not listed\n", quem_, nota);
            return false;
        }
        b_.script.ExpectModal(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"), [&](platform::ui::Form& f) {
            auto& tela = static_cast<Tela&>(f);
            trabalho(tela);
            if (tela.MainTable->Editing()) tela.MainTable->Cancel();
            tela.MainTable->CancelUpdates();
            tela.B_Sair->Press();
        });
        modulo->B_Altera->Press();
        if (b_.script.Done()) return true;
        std::fprintf(stderr, "%s: the screen of note %lld did not run as scripted\n", quem_, nota);
        return false;
    }

    // Item `item` of the note screen `tela` opened with its button, `trabalho` run on the item
    // screen, which is then left. False when the item is not in the note's list.
    bool abreItem(Tela& tela, long long item, const std::function<void(TelaItem&)>& trabalho) {
        if (!tela.Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item)) {
            std::fprintf(stderr, "%s: item %lld not listed\n", quem_, item);
            return false;
        }
        return abreItemAtual(tela, trabalho);
    }
    // The item the note screen's list is on.
    bool abreItemAtual(Tela& tela, const std::function<void(TelaItem&)>& trabalho) {
        bool aberta = false;
        b_.script.ExpectModal(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"), [&](platform::ui::Form& fi) {
            aberta = true;
            auto& t = static_cast<TelaItem&>(fi);
            trabalho(t);
            t.B_Sair->Press();
        });
        tela.b_modifica_item->Press();
        if (tela.Q_Item_Entrada->Editing()) tela.Q_Item_Entrada->Cancel();
        return aberta;
    }

    purchase::TF_Nota_Entrada_Novo* modulo = nullptr;

private:
    Biblioteca& b_;
    const char* quem_;
};

}  // namespace bench
