#pragma once
// The payment-modality screen opened on a title's first line as the title detail opens it,
// the line left in edit for the benchmark to change; the title list frees it all.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "EstadoTela.h"
#include "Reenvio.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace bench {

// The benchmark's clerk sees its payable titles (99700 to 99899) in the list: a species it may
// use, its companies, its own titles; so the screens work on the title's whole row.
inline std::string titulosPagarVisiveis() {
    return visibilidade({"visualizar_titulo_pagar"}, true) +
           "UPDATE velmo_fin.titulo_pagar SET sequencial_especie_titulo = 25501, usuario_criacao = upper(session_user), codigo_empresa = 1"
           " WHERE id_titulo_pagar BETWEEN 99700 AND 99899;\n";
}
struct TelaModalidade {
    explicit TelaModalidade(long long titulo) {
        lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
        lista->Show();
        auto* d = lista->Detalhe;
        d->PreparaAlteracao(lista->Q_TituloPagar);
        d->Show();
        tela = payables::F_Titulo_Pagar_Detalhe_Modalidade.get();
        tela->PreparaAlteracao(d->Q_Titulo_Modalidade);
        tela->Show();
        linha = d->Q_Titulo_Modalidade;
        if (!linha->Editing()) linha->Edit();
    }
    ~TelaModalidade() {
        linha->Cancel();
        lista->Free();
    }
    TelaModalidade(const TelaModalidade&) = delete;
    TelaModalidade& operator=(const TelaModalidade&) = delete;

    payables::TF_Titulo_Pagar* lista = nullptr;
    payables::TF_Titulo_Pagar_Detalhe_Modalidade* tela = nullptr;
    platform::db::Query* linha = nullptr;
};

// Lays the screen out `vezes` times, line `v` first written by `escreve(v)` on the screen the layout
// before left, and prints the microseconds of one layout beside its bare side: what the layout left
// (values, controls, tabs) applied straight from the state before it, and its statements sent again
// bare. `pares` and `quais` name what the layouts go over. Returns ours / bare.
template <class Escreve>
double medeLeiautes(Biblioteca& lib, payables::TF_Titulo_Pagar_Detalhe_Modalidade& tela, platform::db::Query& linha, int vezes,
                    std::size_t pares, const char* quais, const char* quem, Escreve escreve) {
    auto& log = lib.db().log();
    double leiaute = 0, nu = 0;
    log.clear();
    for (int v = 0; v < vezes; ++v) {
        const EstadoTela inicio = EstadoTela::De(tela, linha);
        escreve(v);
        log.keepSent = true;
        const auto t0 = std::chrono::steady_clock::now();
        tela.MostraTabBanco();
        leiaute += seconds(t0, std::chrono::steady_clock::now());
        log.keepSent = false;
        const EstadoTela fim = EstadoTela::De(tela, linha);
        aplica(fim, inicio, linha);
        nu += aplica(inicio, fim, linha) / 1000;
    }
    const long long comandos = log.count();
    nu += reenvia(lib.conn, log.sent(), {}, quem).ms / 1000;
    std::printf("%s: %d layouts over %zu %s: %.1f us per layout (%.2f statements), bare %.1f us\n", quem, vezes, pares, quais,
                leiaute * 1e6 / vezes, double(comandos) / vezes, nu * 1e6 / vezes);
    return nu > 0 ? leiaute / nu : 0;
}

}  // namespace bench
