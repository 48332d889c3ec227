// The steps after an NF-e send, as the document-server panel runs them, for a load of 10 and one
// of 1,000 authorised notes of an expedition customer (a "P" layout of 15 fields, 20 boxes per
// note): the payment supplier's billing and slip requests, the slip step and the expedition file
// of each note written, queued with its attachment and deleted. Prints ms per note beside bare
// writes of files of the same size, and the statements per note the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per note constant (the layout's formats read once per file, not per value).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_PassosAposEnvio.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Charset.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_after_send";

// Order 987001 (a copy of demo order 9331 with one item of 20 boxes) and notes 9880001-9881010 of
// customer 9331 pointing at it; the customer's layout 1320 gets 15 fields.
const char kNotas[] = R"SQL(
CREATE TEMP TABLE b_pedido AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 9331;
UPDATE b_pedido SET sequencial_pedido = 987001;
INSERT INTO velmo_ven.pedido SELECT * FROM b_pedido;
CREATE TEMP TABLE b_item AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9331 ORDER BY sequencial_item_pedido LIMIT 1;
UPDATE b_item SET sequencial_item_pedido = 9870011, sequencial_pedido = 987001;
INSERT INTO velmo_ven.item_pedido SELECT * FROM b_item;
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, peso, data_producao)
SELECT 98700000 + g, 9870011, 'CX' || g, 12.345 + g, timestamp '2026-12-18 06:30:00' FROM generate_series(1, 20) g;
DELETE FROM velmo_ven.layout_exp_rec_campos WHERE id_layout_arquivo_exp_rec = 1320;
INSERT INTO velmo_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem)
SELECT 1320, c, f, n FROM (VALUES (1, 'NUMERO_NOTA', '999999999'), (2, 'SERIE', 'XXX'), (3, 'DATA_EMISSAO', 'dd/mm/yyyy'),
  (4, 'CNPJ_CLIENTE', 'XXXXXXXXXXXXXXXXXX'), (5, 'RAZAO_SOCIAL_CLIENTE', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'), (6, 'NUMERO_PEDIDO', '99999999'),
  (7, 'SEQUENCIAL_ROMANEIO', '99999999'), (8, 'PLACA_VEICULO', 'XXXXXXXX'), (9, 'CODIGO_PRODUTO', '99999999'),
  (10, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'), (11, 'UNIDADE_MEDIDA', 'XX'), (12, 'NUMERO_CAIXA', 'XXXXXXXXXX'),
  (13, 'DATA_PRODUCAO', 'yyyymmdd'), (14, 'PESO_LIQUIDO', '99990,000'), (15, 'PESO_BRUTO', '99990,000')) v(n, c, f);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
       data_emissao, tipo_documento, origem, id_entidade_dest, usuario_criacao, data_criacao)
SELECT 9880000 + g, 3, 'A', 1, 9880000 + g, 'NF', '1', 'EMPORIO DAS CARNES LTDA', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', 9331, 'VELMO',
       TIMESTAMP '2026-12-15 08:30:00' FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT 9880000 + g, 9880000 + g, 9880000 + g, 3, 9331, 9331, 987001, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00',
       459.00, 110 FROM generate_series(1, 1010) g;
ANALYZE;
)SQL";

class Log : public edoc::TPainelEDoc {
public:
    int vermelhas = 0;
    QString primeira;
    void exibirLog(const QString& t, edoc::TColor cor) override {
        if (cor == edoc::clRed && vermelhas++ == 0) primeira = t;
    }
    bool Exibindo() const override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temporaria;
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_edoc_after_send", kQuem, kNotas, 3);
    edoc::RegistraPassosEnvioNFe();
    const edoc::PassosAposEnvioNFe& passos = edoc::PassosAposEnvio();
    int falhas = 0;

    struct Caso {
        const char* nome;
        int primeira, notas;
    };
    for (const Caso& c : {Caso{"10 notes", 1, 10}, Caso{"1,000 notes", 11, 1000}}) {
        QList<long long> ids;
        for (int i = 0; i < c.notas; ++i) ids << 9880000 + c.primeira + i;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, ids);
        platform::db::Query notas;
        notas.SetSql(QStringLiteral("SELECT id_nota_fiscal, situacao, CAST(NULL AS varchar) AS linha_digitavel FROM velmo_nfe.nota_fiscal "
                                    "WHERE id_nota_fiscal IN (SELECT numero FROM velmo.clausula_in WHERE chave = 1) ORDER BY id_nota_fiscal"));
        notas.Open();
        const long long filaAntes = b.db().scalar(QStringLiteral("SELECT count(*) FROM velmo.notificacao_anexo")).toLongLong();
        Log log;
        const long long antes = b.db().log().count();
        auto t0 = Clock::now();
        passos.EnviarFaturamentoSupplierPay(log);
        passos.SolicitarBoletosSupplierPay(log);
        passos.GerarBoletosNotas(log, notas);
        passos.EnviarArquivoExpedicaoEmail(log, edoc::GetNomeDiretorioTemp());
        const double nosso = bench::seconds(t0, Clock::now());
        const long long instrucoes = b.db().log().count() - antes;
        const long long filas = b.db().scalar(QStringLiteral("SELECT count(*) FROM velmo.notificacao_anexo")).toLongLong() - filaAntes;
        if (log.vermelhas || filas != c.notas) {
            std::printf("%s: %lld files queued, %d red lines (%s)\n", c.nome, filas, log.vermelhas, log.primeira.toUtf8().constData());
            ++falhas;
        }
        // Files of the same size written bare, one per note.
        const QByteArray linha = rtl::ToWindows1252(QString(QStringLiteral("x;")).repeated(15), '?') + "\r\n";
        const QByteArray arquivo = linha.repeated(20);
        QTemporaryDir nua;
        t0 = Clock::now();
        for (int i = 0; i < c.notas; ++i) {
            QFile f(nua.filePath(QString::number(i) + QStringLiteral(".txt")));
            if (f.open(QIODevice::WriteOnly)) f.write(arquivo);
            f.close();
            QFile::remove(f.fileName());
        }
        const double nu = bench::seconds(t0, Clock::now());
        std::printf("%-12s after-send steps %.3f ms per note (bare file writes %.3f), %.2f statements per note\n", c.nome,
                    nosso * 1000 / c.notas, nu * 1000 / c.notas, double(instrucoes) / c.notas);
        if (c.notas == 1000) std::printf("ratio %.2f (ours/bare file writes, ms per note, 1,000 notes)\n", nu > 0 ? nosso / nu : 0.0);
    }
    velmo::LimpaClausulaIn(1);
    return falhas ? 2 : 0;
}
