// Settles open titles of the demo's first customer by pre-dated cheques on the settlement screen
// of a goods return (type 4, the titles marked, the cheques entered, the cheque dialog confirmed):
// 10 and 1,000 titles paid by one cheque, and one title paid by 10 and 1,000 cheques. Beside it,
// the very statements the confirmation sent, with their values, sent again bare through libpq on a
// second session after the confirmation's receipts and links are taken out (its titles open
// again), all rolled back. Prints ms per link of both and the statements of one confirmation.
// Needs the test cluster (scripts/pg start test) and its template.
// Goal: ms per link at most 3x its statements sent bare; a constant number of statements per
// confirmation.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "Reenvio.h"
#include "frame/U_Telas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Cheque.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "settlement_cheque";

// Open titles of customer 1 at company 1, not yet due: 10 (1810001-1810010) and 1,000
// (1820001-1821000) of 1,00 each, and 1830001 of 10,00 and 1830002 of 1.000,00.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, codigo_especie, codigo_indice, origem)
SELECT k, 'CQ' || k, 1, 1, 1, 1, 237, 1, TIMESTAMP '2029-12-01', TIMESTAMP '2031-01-01', TIMESTAMP '2031-01-01',
       CASE k WHEN 1830001 THEN 10 WHEN 1830002 THEN 1000 ELSE 1 END, 0, 'DM', 1, 'F'
  FROM (SELECT 1810000 + n AS k FROM generate_series(1, 10) n UNION ALL SELECT 1820000 + n FROM generate_series(1, 1000) n
        UNION ALL SELECT 1830001 UNION ALL SELECT 1830002) s;
ANALYZE;
)SQL";

// The confirmation's receipts and links of titles de..ate taken out: their titles open again.
std::string reabre(long long de, long long ate) {
    const std::string faixa = " BETWEEN " + std::to_string(de) + " AND " + std::to_string(ate);
    return "DELETE FROM velmo_fin.link_recebimento_cheque l USING velmo_fin.recebimento_titulo_cheque r"
           " WHERE r.sequencial_recebimento_cheque = l.sequencial_recebimento_cheque AND r.sequencial_titulo_receber" + faixa + ";"
           "DELETE FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber" + faixa;
}

struct Caso {
    long long de, ate;
    int cheques;
    const char* nome;
};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_liquidacao_cheque", kQuem, kTitulos, 1);
    auto& db = lib.db();
    receivables::RegistraInstrucaoRecebimento();
    receivables::RegistraRecebimentoTituloCheque();
    const Caso casos[] = {{1810001, 1810010, 1, "10 titles by 1 cheque"},
                          {1820001, 1821000, 1, "1000 titles by 1 cheque"},
                          {1830001, 1830001, 10, "1 title by 10 cheques"},
                          {1830002, 1830002, 1000, "1 title by 1000 cheques"}};
    double nossaTotal = 0, nuaTotal = 0;
    for (const Caso& k : casos) {
        velmo::telas::BaixaDevolucao baixa;
        baixa.codigoCliente = 1;
        baixa.sqlTitulosAbertos = QString::fromUtf8(receivables::Q_Titulo_Aberto_Devolucao_SQL) +
                                  QStringLiteral("   AND V.SEQUENCIAL_TITULO_RECEBER BETWEEN %1 AND %2\n").arg(k.de).arg(k.ate);
        const long long titulos = k.ate - k.de + 1, links = titulos * k.cheques;
        double nossa = 0, nua = 0;
        long long comandos = 0;
        std::vector<qint64> chequesPre;
        std::vector<platform::db::SentStatement> enviadas;
        auto* tela = platform::ui::Form::Create<receivables::TF_Recebimento_Titulo>(nullptr);
        tela->BaixaDevolucao(baixa);
        tela->Show();
        tela->Edit3->setText(QStringLiteral("4"));
        tela->Edit3Exit(nullptr);
        QApplication::processEvents();
        tela->DBGrid3->SelectAll();
        lib.script.ExpectModal("F_Recebimento_Titulo_Cheque", [&](platform::ui::Form& f) {
            auto& c = static_cast<receivables::TF_Recebimento_Titulo_Cheque&>(f);
            // The cheques, saved as the entry dialog saves them (not timed).
            auto& q = *tela->Q_Cheque_Pre;
            const rtl::Decimal total = c.AtualizaTotal();
            for (int i = 0; i < k.cheques; ++i) {
                q.Append();
                q.FieldByName("CODIGO_CLIENTE").SetValue(1);
                q.FieldByName("CODIGO_BANCO").SetValue(237);
                q.FieldByName("CODIGO_AGENCIA").SetAsString(QStringLiteral("1234"));
                q.FieldByName("NUMERO_CHEQUE").SetValue(i + 1);
                q.FieldByName("VALOR").SetAsDecimal(k.cheques == 1 ? total : rtl::Decimal::fromString(u"1"));
                q.Post();
                chequesPre.push_back(q.FieldByName("SEQUENCIAL_CHEQUE_PRE").Value().toLongLong());
            }
            platform::db::EmTransacao(db, [&] { q.ApplyUpdates(); });
            q.CommitUpdates();
            const long long antes = db.log().count();
            bench::GravaEnviadas grava(db, enviadas);
            auto t0 = Clock::now();
            c.B_OK->Press();
            nossa = bench::seconds(t0, Clock::now());
            comandos = db.log().count() - antes;
        });
        tela->b_baixarClick(nullptr);
        tela->Free();
        const long long gravados = platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_fin.link_recebimento_cheque l "
                                                                    "JOIN velmo_fin.recebimento_titulo_cheque r ON r.sequencial_recebimento_cheque = "
                                                                    "l.sequencial_recebimento_cheque WHERE r.sequencial_titulo_receber BETWEEN :DE AND :ATE"))
                                       .Bind("DE", k.de)
                                       .Bind("ATE", k.ate)
                                       .Value()
                                       .toLongLong();
        nua = bench::reenvia(lib.conn, enviadas, reabre(k.de, k.ate), kQuem).ms / 1000;
        std::printf("%s (%lld links written): confirmation %.4f ms per link, its statements sent bare %.4f ms per link, %lld statements per confirmation\n",
                    k.nome, gravados, nossa / links * 1000, nua / links * 1000, comandos);
        nossaTotal += nossa;
        nuaTotal += nua;
    }
    std::printf("ratio %.2f (ours/bare: the cheque confirmations / their statements sent bare, all four cases)\n", nossaTotal / nuaTotal);
    return 0;
}
