// Promissory notes of 10 and 1,000 titles to PDF, beside the band report engine printing the same
// note (band, sub-report, each note's titles) with the texts in words made once; and the confirmation of a conversion of 10 and 1,000 origin
// titles into one new title, with the statements it sends. Needs the test cluster (scripts/pg
// start test) and its template.
// Goal: ms per note at most 3x the engine's printing of the same note, flat from 10 to 1,000; a constant number of statements per confirmation.
#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_RRelatorioNotaPromissoria.h"
#include "receivables/U_RRelatorioNotaPromissoria_SQL.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Conversao.h"
#include "receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "receivables_promissory";

// 1,010 open titles of customer 1 at company 1 with a revenue account: keys 1790001-1790010 and
// 1791001-1792000.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, codigo_especie, codigo_indice, origem, codigo_empenho)
SELECT k, 'NP' || k, 1, 1, 1, 1, 237, 1, TIMESTAMP '2029-12-01', TIMESTAMP '2031-03-05', TIMESTAMP '2031-03-05',
       100 + k % 97, 0, 'DM', 1, 'F', 1101
  FROM (SELECT 1790000 + n AS k FROM generate_series(1, 10) n UNION ALL SELECT 1791000 + n FROM generate_series(1, 1000) n) s;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_nota_promissoria", kQuem, kTitulos, 1);
    auto& db = lib.db();
    receivables::RegistraInstrucaoRecebimento();
    receivables::RegistraRecebimentoTituloConversao();
    const QString pdf = QDir::temp().filePath(QStringLiteral("velmo_bench_nota.pdf"));
    double razao = 0;
    for (int titulos : {10, 1000}) {
        const long long de = titulos == 10 ? 1790001 : 1791001;
        QList<long long> chaves;
        for (long long k = de; k < de + titulos; ++k) chaves << k;
        velmo::LimpaClausulaIn(0);
        velmo::InsereClausulaInNumeros(0, chaves);
        auto t0 = Clock::now();
        {
            receivables::TF_RRelatorioNotaPromissoria nota;
            nota.Q_Relatorio->Open();
            nota.SalvarPdf(pdf);
        }
        const double nossa = bench::seconds(t0, Clock::now());
        // The bare side: the engine printing the same note, band and sub-report, each note's
        // titles read as ours reads them, with the texts in words of the first note kept instead
        // of being made for each note.
        auto b0 = Clock::now();
        {
            receivables::TF_RRelatorioNotaPromissoria nota;
            nota.Q_Relatorio->Open();
            nota.DetailBand1BeforePrint(*nota.DetailBand1);
            nota.DetailBand1->BeforePrint = [&nota](platform::print::BandaRelatorio&) {
                nota.Q_Titulos->Close();
                nota.Q_Titulos->ParamByName(QStringLiteral("sequencial_titulo_receber"))
                    .setValue(nota.Q_Relatorio->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
                nota.Q_Titulos->Open();
            };
            nota.SalvarPdf(pdf);
        }
        const double nua = bench::seconds(b0, Clock::now());
        std::printf("%d notes: ours %.3f ms per note, bare engine %.3f ms per note\n", titulos, nossa / titulos * 1000, nua / titulos * 1000);
        if (titulos == 1000) razao = nossa / nua;
    }

    for (int titulos : {10, 1000}) {
        const long long de = titulos == 10 ? 1790001 : 1791001, ate = de + titulos - 1;
        velmo::telas::BaixaDevolucao baixa;
        baixa.codigoCliente = 1;
        baixa.sqlTitulosAbertos = QString::fromUtf8(receivables::Q_Titulo_Aberto_Devolucao_SQL) +
                                  QStringLiteral("   AND V.SEQUENCIAL_TITULO_RECEBER BETWEEN %1 AND %2\n").arg(de).arg(ate);
        auto* tela = platform::ui::Form::Create<receivables::TF_Recebimento_Titulo>(nullptr);
        tela->BaixaDevolucao(baixa);
        tela->Show();
        tela->Edit3->setText(QStringLiteral("6"));
        tela->Edit3Exit(nullptr);
        QApplication::processEvents();
        tela->DBGrid3->SelectAll();
        long long comandos = 0;
        double ms = 0;
        lib.script.ExpectModal("F_Recebimento_Titulo_Conversao", [&](platform::ui::Form& f) {
            auto& c = static_cast<receivables::TF_Recebimento_Titulo_Conversao&>(f);
            lib.script.ExpectModal("F_Recebimento_Titulo_Conversao_Detalhe", [](platform::ui::Form& d) {
                static_cast<receivables::TF_Recebimento_Titulo_Conversao_Detalhe&>(d).B_Grava->Press();
            });
            c.b_adiciona->Press();
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            c.B_OK->Press();
            ms = bench::seconds(t0, Clock::now()) * 1000;
            comandos = db.log().count() - antes;
            if (c.isVisible()) c.B_Cancela->Press();
        });
        tela->b_baixarClick(nullptr);
        tela->Free();
        std::printf("conversion of %d titles: confirmation %.1f ms, %lld statements\n", titulos, ms, comandos);
    }
    std::printf("ratio %.2f (ours/bare promissory notes of 1000 titles)\n", razao);
    return 0;
}
