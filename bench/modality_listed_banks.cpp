// Lays the payment-modality screen out for every code of the Banrisul, Safra, Sofisa and SICOOB
// page rules, 10 and 1,000 times each, and prints the microseconds of one layout beside a bare
// switch of the bank's inner page, with the statements of one layout. Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: the rule tables cost no more than a few page switches, and a layout reads the database
// only where a bank lookup runs.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modality_listed_banks";

const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (41, 'Banrisul'), (422, 'Safra'), (637, 'Sofisa'), (756, 'Sicoob')
  ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240') WHERE codigo_banco IN (41, 422, 637, 756);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99712, 'B-LB', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice) VALUES (99712, 99712, 10, 41, '01', 1);
)SQL";

}  // namespace

int main(int argc, char** argv) {
    using namespace payables::modalidade;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Biblioteca lib("velmo_bench_listas", kQuem, std::string(kTitulo) + bench::kTitulosPagarVisiveis, 1);
    auto& db = lib.db();
    bench::TelaModalidade aberta(99712);
    auto& tela = *aberta.tela;
    auto& linha = *aberta.linha;

    // Every (bank, code) of the page rules.
    std::vector<std::pair<const RegrasLista*, QString>> pares;
    for (const RegrasLista& r : RegrasListas())
        for (const RamoAbas& a : r.abas)
            for (const QString& c : QString::fromLatin1(a.codigos).split(QStringLiteral(", "))) pares.push_back({&r, c});
    double razao = 0;
    for (int vezes : {10, 1000}) {
        double leiaute = 0, troca = 0;
        long long comandos = 0;
        for (const auto& [r, codigo] : pares) {
            linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(r->banco);
            linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetValue(codigo);
            tela.MostraTabBanco();
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            for (int v = 0; v < vezes; ++v) tela.AjustaLayoutModalidade();
            leiaute += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
            const char* nome = "";
            for (const AbaBanco& a : Abas())
                if (a.banco == r->banco) nome = a.paginas;
            auto* paginas = tela.Componente<platform::ui::PageControl>(QString::fromLatin1(nome));
            const auto abas = paginas->Pages();
            t0 = Clock::now();
            for (int v = 0; v < vezes; ++v) paginas->SetActivePage(abas[size_t(v) % abas.size()]);
            troca += bench::seconds(t0, Clock::now());
        }
        const double n = double(pares.size()) * vezes;
        std::printf("%s: %zu codes x %d: %.1f us per layout (%.2f statements), a bare page switch %.1f us\n", kQuem, pares.size(), vezes,
                    leiaute * 1e6 / n, double(comandos) / n, troca * 1e6 / n);
        razao = troca > 0 ? leiaute / troca : 0;
    }
    std::printf("ratio %.2f (ours/bare: one layout of a listed bank's code / one page switch)\n", razao);
    return 0;
}
