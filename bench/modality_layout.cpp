// Lays the payment-modality screen out for every (paying bank, form) pair the layout tables
// list, 10 and 1,000 times each, and prints the microseconds of one layout beside a bare switch
// of the bank's page; then the statements of one exit of the paying-bank field per bank. Needs
// the test cluster (scripts/pg start test) and its template database.
// Goal: a layout as cheap as a few page switches, and no statement of its own but the paying
// company's read on Itaú.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Leiaute.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modality_layout";

// Title 99711 of the demo's supplier 99501 with one line, whose paying banks send files.
const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (33, 'Santander'), (356, 'Banco Real'), (409, 'Unibanco'),
  (745, 'Citibank') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (1, 33, 237, 341, 356, 409, 745);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99711, 'B-L', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice) VALUES (99711, 99711, 10, 341, '01', 1);
)SQL";

}  // namespace

int main(int argc, char** argv) {
    using namespace payables::modalidade;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Biblioteca lib("velmo_bench_leiaute", kQuem, std::string(kTitulo) + bench::kTitulosPagarVisiveis, 1);
    auto& db = lib.db();
    auto* lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
    lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
    lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(99711);
    lista->Show();
    auto* d = lista->Detalhe;
    d->PreparaAlteracao(lista->Q_TituloPagar);
    d->Show();
    auto& tela = *payables::F_Titulo_Pagar_Detalhe_Modalidade;
    tela.PreparaAlteracao(d->Q_Titulo_Modalidade);
    tela.Show();
    auto& linha = *d->Q_Titulo_Modalidade;

    // Every pair, its bank's tab shown once before the layouts are timed.
    std::vector<std::pair<const LeiauteBanco*, QString>> pares;
    for (const LeiauteBanco& b : LeiautesBanco())
        for (const LinhaLeiaute& l : b.linhas)
            for (const QString& c : QString::fromLatin1(l.codigos).split(QLatin1Char(' '))) pares.push_back({&b, c});
    for (int vezes : {10, 1000}) {
        double leiaute = 0, troca = 0;
        long long comandos = 0;
        for (const auto& [b, codigo] : pares) {
            tela.leiaute_pagfor = b->leiaute == Leiaute::Cnab240 ? QStringLiteral("CNAB 240") : QStringLiteral("PAGFOR");
            linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(b->banco);
            linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetValue(codigo);
            tela.MostraTabBanco();
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            for (int v = 0; v < vezes; ++v) tela.AjustaLayoutModalidade();
            leiaute += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
            auto* paginas = tela.Componente<platform::ui::PageControl>(QString::fromLatin1(b->paginas));
            const auto abas = paginas->Pages();
            t0 = Clock::now();
            for (int v = 0; v < vezes; ++v) paginas->SetActivePage(abas[size_t(v) % abas.size()]);
            troca += bench::seconds(t0, Clock::now());
        }
        const double n = double(pares.size()) * vezes;
        std::printf("%s: %zu pairs x %d: %.1f us per layout (%.2f statements), a bare page switch %.1f us\n", kQuem, pares.size(), vezes,
                    leiaute * 1e6 / n, double(comandos) / n, troca * 1e6 / n);
    }
    for (int banco : {1, 33, 237, 341, 356, 409, 745}) {
        linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(banco);
        const long long antes = db.log().count();
        tela.DBEdit2Exit(tela.DBEdit2);
        std::printf("%s: paying bank %d: %lld statements per exit of the paying-bank field\n", kQuem, banco, db.log().count() - antes);
    }
    linha.Cancel();
    lista->Free();
    return 0;
}
