// The receivables a clerk offsets against a note's payable, over 10 and 1,000 open receivables:
// the offset dialog opened, every row ticked, the ticks turned over and back, the choice kept,
// and the offset rows written for the payable; milliseconds and statements per receivable beside
// the least the same work needs: a bare query of the same rows into a plain Qt dialog with a
// table of the same eleven columns, the ticks set, turned over and back in its model, and a bare
// insert of the same offsets. Each side takes its best run. Needs the test cluster (scripts/pg
// start test) and its template database. (The carrier instalments of rule sets of 10 and 1,000
// rules have their own benchmark, carrier_instalments.)
// Goal: the same statements for 10 and for 1,000 receivables, time per receivable flat, within 3x
// of the bare side.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <QDialog>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "purchase/TitulosPagarNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "purchase_note_offsets";

// Customers 29180 (10 open receivables) and 29181 (1,000), in reais, of company 1; payable 29180
// of note 2501 takes the offsets.
const char kFixture[] = R"SQL(
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (29180, 'Cliente Dez'), (29181, 'Cliente Mil');
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente, codigo_empresa, codigo_empresa_local,
  codigo_indice, valor, data_emissao, data_vencimento)
  SELECT 2918000 + n, 'R-' || n, 29180, 1, 1, 1, 10 + n, current_date, current_date + n FROM generate_series(1, 10) n
  UNION ALL SELECT 2919000 + n, 'R-' || n, 29181, 1, 1, 1, 10 + n, current_date, current_date + n FROM generate_series(1, 1000) n;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_fornecedor, valor, codigo_empresa, origem)
  VALUES (29180, '10-1', 2501, 100, 1, 'M');
ANALYZE;
)SQL";

// The same rows read bare (their open value as the title's own value) and the offsets written bare.
const char kBrutoLe[] =
    "SELECT 0 AS selecionado, t.codigo_especie, t.sequencial_titulo_receber, t.numero_titulo, t.data_emissao, t.data_vencimento, "
    "c.razao_social, t.valor, t.codigo_empresa, t.codigo_empresa_local FROM velmo_fin.titulo_receber t "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente WHERE t.codigo_cliente = CAST(:cliente AS numeric) "
    "AND t.data_baixa IS NULL ORDER BY t.data_vencimento";
const char kBrutoGrava[] =
    "INSERT INTO velmo_mat.nota_entrada_compensacao (sequencial_nota_entrada, sequencial_titulo_receber, sequencial_titulo_pagar) "
    "SELECT 2501, t.sequencial_titulo_receber, 29180 FROM velmo_fin.titulo_receber t WHERE t.codigo_cliente = CAST(:cliente AS numeric)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_compensacao", kQuem, kFixture, 1);
    auto& db = lib.db();
    double pior = 0;
    std::vector<double> porTitulo;
    for (const auto& [cliente, n] : {std::pair{29180, 10}, std::pair{29181, 1000}}) {
        const int vezes = n == 10 ? 20 : 3;
        double nosso = 0, bruto = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            db.exec(QStringLiteral("DELETE FROM velmo_mat.nota_entrada_compensacao"));
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            auto* d = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
            d->vSequencialNotaEntrada = 2501;
            platform::db::Query& q = *d->Q_Titulo_Compensacao;
            q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
            q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
            q.ParamByName(QStringLiteral("MOEDA")).setValue(1);
            q.Open();
            d->MarcaTitulos(1);
            d->InverteSelecao();
            d->InverteSelecao();
            if (d->ContaSelecionados() != n) return 1;
            d->btnAdicionaClick(d->btnAdiciona);
            platform::db::EmTransacao(db, [] {
                platform::db::Sql(purchase::InsereCompensacaoEscolhida_SQL, {{QStringLiteral("nota"), 2501}, {QStringLiteral("titulo"), 29180}})
                    .Exec();
            });
            d->Free();
            const double n0 = bench::seconds(t0, Clock::now());
            if (v == 0 || n0 < nosso) nosso = n0;
            comandos = db.log().count() - antes;
            if (platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_mat.nota_entrada_compensacao")).Value().toInt() != n) return 1;
            db.exec(QStringLiteral("DELETE FROM velmo_mat.nota_entrada_compensacao"));
            const auto t1 = Clock::now();
            {
                QDialog janela;
                auto* leiaute = new QVBoxLayout(&janela);
                auto* tabela = new QTableView(&janela);
                leiaute->addWidget(tabela);
                QStandardItemModel modelo(0, 11);
                platform::db::Sql le(QString::fromLatin1(kBrutoLe), {{QStringLiteral("cliente"), cliente}});
                platform::db::Query& b = le.Open();
                const int colunas = std::min(11, b.FieldCount());
                for (b.First(); !b.Eof(); b.Next()) {
                    QList<QStandardItem*> linha;
                    for (int c = 0; c < colunas; ++c) linha << new QStandardItem(b.Fields(c).AsString());
                    modelo.appendRow(linha);
                }
                tabela->setModel(&modelo);
                if (modelo.rowCount() != n) return 1;
                // Every row ticked, the ticks turned over and back.
                for (int vez = 0; vez < 3; ++vez)
                    for (int r = 0; r < modelo.rowCount(); ++r)
                        modelo.item(r, 0)->setData(vez == 1 ? 0 : 1, Qt::EditRole);
                tabela->setModel(nullptr);
            }
            platform::db::Sql(QString::fromLatin1(kBrutoGrava), {{QStringLiteral("cliente"), cliente}}).Exec();
            const double b0 = bench::seconds(t1, Clock::now());
            if (v == 0 || b0 < bruto) bruto = b0;
        }
        const double msNosso = nosso * 1000 / n, msBruto = bruto * 1000 / n;
        std::printf("%s: %d receivables: %.3f ms per receivable (%lld statements per offset choice, %.4f per receivable), bare %.3f ms "
                    "(best of %d)\n",
                    kQuem, n, msNosso, comandos, double(comandos) / n, msBruto, vezes);
        pior = std::max(pior, msNosso / msBruto);
        porTitulo.push_back(msNosso);
    }
    std::printf("ratio %.2f (ours/bare time per receivable, the worse of 10 and 1,000; 1,000/10 per receivable %.2f)\n", pior,
                porTitulo[1] / porTitulo[0]);
    return 0;
}
