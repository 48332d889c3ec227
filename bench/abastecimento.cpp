// Trip supply orders (previewAbastecimentoViagem, printed: the orders of the ticked CT-e read in
// one query, one detail band an order, printed to a PDF file) for 10 and 1,000 trips of one order
// each, on the demo data. Prints ms per order beside the bare report engine laying out and
// printing the same text fields from the same query without the report's handlers and labels,
// and the statements per run the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per run constant whatever the number of orders.
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Abastecimento.h"
#include "edoc/U_eDoc_Abastecimento_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/print/Report.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "abastecimento";

// Trips 2039001-2040010 of company 3, each with one closed authorised CT-e and one supply order
// at the demo's fuel station, driver and vehicle.
const char kViagens[] = R"SQL(
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, codigo_veiculo)
SELECT 2039000 + g, 3, 197001, 197001 FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, codigo_funcionario)
SELECT 2039000 + g, 2039000 + g, 197001 FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, id_categoria_cte, situacao, fechado, numero_documento, serie, tipo_cte,
       forma_emissao)
SELECT 2039000 + g, 2039000 + g, 3, 936001, 'A', 1, 2039000 + g, '7', 0, 1 FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte_viagem_abastecimento (codigo_ordem_abastecimento, id_cte_viagem, codigo_fornecedor, completar_tanque, quantidade,
       id_entidade_gerente)
SELECT 2039000 + g, 2039000 + g, 197001, g % 2, CASE WHEN g % 2 = 0 THEN 250 END, 197003 FROM generate_series(1, 1010) g;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_abastecimento", kQuem, kViagens, 3);

    QObject dono;
    edoc::RelatorioAbastecimento& ordens = edoc::RelatorioAbastecimento::de(dono);
    ordens.impressora.setOutputFormat(QPrinter::PdfFormat);
    ordens.impressora.setOutputFileName(temporaria.filePath(QStringLiteral("ordens.pdf")));
    // The ticked CT-e, as a panel's selection gives them.
    platform::db::Query selecao;
    selecao.SetSql(QStringLiteral("SELECT c.id_cte FROM velmo_fis.cte c WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1)"));
    const auto seleciona = [&selecao]() -> platform::db::Query* {
        selecao.Close();
        selecao.Open();
        return &selecao;
    };

    // The bare engine: the same query (the CT-e under key 5), one band an order with the fields
    // the order prints.
    platform::db::Query bare;
    bare.SetSql(QString::fromUtf8(edoc::Q_CTE_Viagem_Abastecimento_SQL));
    platform::print::Relatorio nu;
    nu.DataSet = &bare;
    auto& det = nu.adicionaBanda(platform::print::TipoBanda::Detalhe, QStringLiteral("d"), 480);
    double y = 0;
    for (const char* c : {"RAZAO_SOCIAL_EMITENTE", "P_ENDERECO_EMITENTE", "P_CNPJ_INSCRICAO_EMITENTE", "P_FONE_EMITENTE",
                          "CODIGO_ORDEM_ABASTECIMENTO", "DATA", "RAZAO_SOCIAL_FORNECEDOR", "CIDADE_UF_FORNECEDOR", "NUMERO_PLACA",
                          "NOME_MOTORISTA", "CPF_MOTORISTA", "QUANTIDADE", "DESCRICAO_COMBUSTIVEL", "DESC_NOME_MOTORISTA", "NOME_GERENTE",
                          "DESC_CPF_MOTORISTA"}) {
        auto e = platform::print::ElementoRelatorio::Em(platform::print::ElementoRelatorio::Campo, 0, y, 300);
        e.campo = QString::fromLatin1(c);
        det.adiciona(e);
        y += 18;
    }
    QPrinter nuImpressora(QPrinter::HighResolution);
    nuImpressora.setOutputFormat(QPrinter::PdfFormat);
    nuImpressora.setOutputFileName(temporaria.filePath(QStringLiteral("nu.pdf")));

    int falhas = 0;
    double razao = 0;
    for (int viagens : {10, 1000}) {
        QList<long long> ids;
        for (int g = viagens == 10 ? 1 : 11; g <= (viagens == 10 ? 10 : 1010); ++g) ids << 2039000 + g;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, ids);
        const long long antes = b.db().log().count();
        const auto t0 = Clock::now();
        ordens.previewAbastecimentoViagem(true, seleciona, [](bool) {});
        const double nossas = bench::seconds(t0, Clock::now());
        const long long statements = b.db().log().count() - antes;
        const int impressas = ordens.Q_CTE_Viagem_Abastecimento.RecordCount();
        const auto t1 = Clock::now();
        bare.Close();
        bare.Open();
        nu.Gerar();
        nu.Imprimir(nuImpressora);
        const double puro = bench::seconds(t1, Clock::now());
        if (impressas != viagens || bare.RecordCount() != viagens) {
            std::printf("%d trips: %d supply orders, %d bare\n", viagens, impressas, bare.RecordCount());
            ++falhas;
        }
        std::printf("%5d trips: supply orders %.2f ms per order, bare engine %.2f ms per order, %lld statements per run\n", viagens,
                    nossas * 1000 / std::max(1, impressas), puro * 1000 / std::max(1, int(bare.RecordCount())), statements);
        if (viagens == 1000) razao = puro > 0 ? nossas / puro : 0;
    }
    velmo::LimpaClausulaIn(1);
    velmo::LimpaClausulaIn(5);
    std::printf("ratio %.2f (ours/bare report engine, 1,000 supply orders)\n", razao);
    return falhas ? 2 : 0;
}
