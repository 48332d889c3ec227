#pragma once
// The purchase note module as a clerk reaches it, for the purchase benchmarks: the item screen
// registered as the library's start-up does, the module shown to a clerk who may see every company
// with company 1's notes listed, a note opened for change ("Alterar") and one of its items opened
// from the note screen, each with the benchmark's work run inside and the screen left without
// storing anything.
#include <cstdio>
#include <functional>
#include <string>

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

// The figures of a benchmark timed per item at 10 and at 1,000 items: each size's line as it is
// measured, and the figure line of the last size beside the one at 10.
class FigurasPorItem {
public:
    // `comandosPuros`: the statements of one run of the bare side.
    explicit FigurasPorItem(int comandosPuros) : puros_(comandosPuros) {}
    // One size: the seconds of `vezes` runs of each side over `n` items, and the statements of one run of ours.
    void mede(int n, double sOurs, double sBare, int vezes, long long comandos) {
        const double usOurs = sOurs * 1e6 / vezes / n, usBare = sBare * 1e6 / vezes / n;
        const double razao = usBare > 0 ? usOurs / usBare : 0;
        const long long porItem = comandos / n;
        if (n == 10) {
            razao10_ = razao;
            us10_ = usOurs;
            porItem10_ = porItem;
        }
        std::printf("%4d items: %.1f us and %lld statements per item (%lld a run); bare %.1f us per item, %d statement%s a run\n", n,
                    usOurs, porItem, comandos, usBare, puros_, puros_ == 1 ? "" : "s");
        char buf[300];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare per item at 1,000 items: %.1f us / %.1f us; %.2f at 10 with %.1f us), %lld statements per item "
                      "at 1,000, %lld at 10",
                      razao, usOurs, usBare, razao10_, us10_, porItem, porItem10_);
        linha = buf;
    }
    std::string linha;

private:
    int puros_;
    double razao10_ = 0, us10_ = 0;
    long long porItem10_ = 0;
};

// The end of a purchase benchmark: a failed check is said with the dialogs shown and the script's
// failures that explain it, then the figure line; the exit code (2 with a failed check).
inline int Conclui(const Biblioteca& b, int falhas, const std::string& linha) {
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
        for (const auto& f : b.script.failures) std::printf("  %s\n", qPrintable(f));
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

}  // namespace bench
