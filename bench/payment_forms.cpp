// Chooses every payment form of the Real, Unibanco, Citibank, Itaú, Santander and Bradesco
// CNAB 240 lists as the clerk does, 10 and 1,000 changes in turn over all the forms, and prints
// the microseconds of one change beside its bare side: what the change left (the line's values,
// the controls shown and enabled, the tabs, their captions, the active pages) applied straight
// from the state before it, only what differs, and the statements it sent sent again bare; and the statements of a change by list and for the
// forms that read the database. Needs the test cluster (scripts/pg start test) and its template
// database.
// Goal: a change costs at most 3x its outcome applied straight, flat from 10 to 1,000 changes; no
// statement but the Santander bank recovery and the PIX key lookups.

#include <chrono>
#include <cstdio>
#include <string>
#include <map>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "EstadoTela.h"
#include "Reenvio.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Formas.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "payment_forms";

// Title 99721 of the demo's supplier 99501 with one line, whose paying banks send files.
const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (33, 'Santander'), (356, 'Banco Real'), (409, 'Unibanco'),
  (745, 'Citibank') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (33, 237, 341, 356, 409, 745);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99721, 'B-F', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice) VALUES (99721, 99721, 10, 341, '01', 1);
)SQL";

struct Escolha {
    const payables::modalidade::AbaBanco* aba;
    int item;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace payables::modalidade;
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_formas", kQuem, std::string(kTitulo) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    auto* lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
    lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
    lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(99721);
    lista->Show();
    auto* d = lista->Detalhe;
    d->PreparaAlteracao(lista->Q_TituloPagar);
    d->Show();
    auto& tela = *payables::F_Titulo_Pagar_Detalhe_Modalidade;
    tela.PreparaAlteracao(d->Q_Titulo_Modalidade);
    tela.Show();
    auto& linha = *d->Q_Titulo_Modalidade;
    if (!linha.Editing()) linha.Edit();
    auto campo = [&linha](const char* c) -> platform::db::Field& { return linha.FieldByName(QString::fromLatin1(c)); };

    std::vector<Escolha> escolhas;
    for (const RegrasFormas& r : RegrasFormasLancamento())
        for (const AbaBanco& a : Abas())
            if (QLatin1String(a.seletor) == QLatin1String(r.seletor))
                for (int i = 0; i < int(a.formas.size()); ++i) escolhas.push_back({&a, i});
    const AbaBanco* mostrada = nullptr;
    // The tab of the list shown (not timed); Santander's supplier banks there, so no box stops the run.
    auto mostra = [&](const AbaBanco* a) {
        if (a == mostrada) return;
        tela.leiaute_pagfor = a->leiaute == Leiaute::Cnab240 ? QStringLiteral("CNAB 240") : QStringLiteral("PAGFOR");
        campo("CODIGO_BANCO_MODALIDADE").SetValue(a->banco);
        tela.MostraTabBanco();
        mostrada = a;
    };
    auto escolhe = [&](const Escolha& e) {
        if (e.aba->banco == 33) campo("CODIGO_BANCO_FORNECEDOR").SetValue(33);
        tela.Componente<platform::ui::DBComboBox>(QString::fromLatin1(e.aba->seletor))->Choose(e.item);
    };
    double porMudanca = 0, porEscrita = 0;
    for (int vezes : {10, 1000}) {
        double total = 0, bare = 0;
        long long comandos = 0;
        std::map<std::string, std::pair<long long, long long>> porLista;  // statements, changes
        for (int v = 0; v < vezes; ++v) {
            const Escolha& e = escolhas[size_t(v) % escolhas.size()];
            mostra(e.aba);
            const bench::EstadoTela inicio = bench::EstadoTela::De(tela, linha);
            const long long antes = db.log().count();
            db.log().keepSent = true;
            auto t0 = Clock::now();
            escolhe(e);
            total += bench::seconds(t0, Clock::now());
            db.log().keepSent = false;
            const bench::EstadoTela fim = bench::EstadoTela::De(tela, linha);
            const long long n = db.log().count() - antes;
            comandos += n;
            auto& p = porLista[e.aba->seletor];
            p.first += n;
            ++p.second;
            bench::aplica(fim, inicio, linha);
            bare += bench::aplica(inicio, fim, linha) / 1000;
        }
        // The statements of the changes (the bank recovery, the PIX key lookups) sent again bare.
        bare += bench::reenvia(lib.conn, db.log().sent(), {}, kQuem).ms / 1000;
        db.log().clear();
        porMudanca = total * 1e6 / vezes;
        porEscrita = bare * 1e6 / vezes;
        std::printf("%s: %d changes over %zu forms: %.1f us per change (%.2f statements), bare %.2f us\n", kQuem, vezes,
                    escolhas.size(), porMudanca, double(comandos) / vezes, porEscrita);
        for (const auto& [s, p] : porLista)
            std::printf("%s:   %s: %.2f statements per change over %lld changes\n", kQuem, s.c_str(), double(p.first) / double(p.second),
                        p.second);
    }
    // The forms that read: Itaú's and Bradesco's PIX transfer on a line without key, Santander's
    // recovery; and one that reads nothing.
    for (const auto& [seletor, item] : {std::pair{"dbFormaLancamentoItau", 21}, {"DBCBFormaLancamentoBradesco", 18},
                                        {"dbFormaLancamentoSantander", 3}, {"dbFormaLancamentoReal", 14}}) {
        for (const Escolha& e : escolhas)
            if (QLatin1String(e.aba->seletor) == QLatin1String(seletor) && e.item == item) {
                mostra(e.aba);
                campo("CHAVE_PIX").Clear();
                campo("TIPO_CHAVE").Clear();
                const long long antes = db.log().count();
                escolhe(e);
                std::printf("%s: %s item %d: %lld statements\n", kQuem, seletor, item, db.log().count() - antes);
            }
    }
    linha.Cancel();
    lista->Free();
    std::printf("ratio %.2f (ours/bare per change, its outcome applied straight: %.1f us / %.2f us)\n", porMudanca / porEscrita, porMudanca,
                porEscrita);
    return 0;
}
