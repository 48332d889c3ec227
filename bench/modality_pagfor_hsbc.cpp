// Chooses every item of the older Bradesco (PAGFOR) and the HSBC lists on a new line, 10 and
// 1,000 changes each, and prints the microseconds of one change beside a bare write of the
// line's code column, with the statements of one change (a bank lookup is one). Needs the test
// cluster (scripts/pg start test) and its template database.
// Goal: a change as cheap as a handful of column writes, and no statement but its bank lookup.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "platform/ui/DataControls.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modality_pagfor_hsbc";

const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (399, 'HSBC') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240') WHERE codigo_banco IN (237, 399);
UPDATE velmo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99713, 'B-PH', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice) VALUES (99713, 99713, 10, 399, '01', 1);
)SQL";

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Biblioteca lib("velmo_bench_pagfor_hsbc", kQuem, std::string(kTitulo) + bench::kTitulosPagarVisiveis, 1);
    auto& db = lib.db();
    bench::TelaModalidade aberta(99713);
    auto& tela = *aberta.tela;
    auto& linha = *aberta.linha;
    auto& codigo = linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"));

    double razao = 0;
    for (int vezes : {10, 1000}) {
        for (int banco : {237, 399}) {
            tela.leiaute_pagfor = QStringLiteral("PAGFOR");
            linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(banco);
            tela.MostraTabBanco();
            auto* combo = tela.Componente<platform::ui::DBComboBox>(banco == 399 ? QStringLiteral("DBComboBox2") : QStringLiteral("DBComboBox1"));
            const int itens = combo->count();
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            for (int v = 0; v < vezes; ++v)
                for (int i = 0; i < itens; ++i) combo->Choose(i);
            const double troca = bench::seconds(t0, Clock::now());
            const long long comandos = db.log().count() - antes;
            t0 = Clock::now();
            for (int v = 0; v < vezes; ++v)
                for (int i = 0; i < itens; ++i) codigo.SetValue(QString::number(i));
            const double escrita = bench::seconds(t0, Clock::now());
            const double n = double(itens) * vezes;
            std::printf("%s: bank %d, %d items x %d: %.1f us per change (%.2f statements), a bare column write %.2f us\n", kQuem, banco,
                        itens, vezes, troca * 1e6 / n, double(comandos) / n, escrita * 1e6 / n);
            razao = escrita > 0 ? troca / escrita : 0;
        }
    }
    std::printf("ratio %.1f (ours/bare: one HSBC form change / one column write)\n", razao);
    return 0;
}
