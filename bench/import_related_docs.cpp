// The third-generation import screen's related documents written at save time, for a CT-e that
// refers to 10 and to 1,000 NF-e keys (half the company's outgoing notes, half its incoming ones),
// in ms and statements per document, beside the bare writing of the same rows: one insert from the
// keys' array looking each key up in the company's NF-e, and the note's kind set from the last
// one found, on a raw connection. Needs the test cluster (scripts/pg start test) and its template
// database.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "frame/U_NotaEntrada.h"
#include "platform/db/Transacao.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_related_docs";

// Note 5110 of company 1 takes the rows; the company's NF-e 5110001 ... 5111000 carry the keys
// 4126125110... (odd ones outgoing); category 5110 relates documents.
const char kFixture[] =
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, relacionar_documentos) "
    "VALUES (5110, 'BENCH DOCUMENTOS', 1);"
    "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, codigo_fornecedor) "
    "VALUES (5110, 1, 5110, '1', 'A', 'CTE', 9471);"
    "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, codigo_fornecedor) "
    "SELECT 5110000 + i, 1, 5110000 + i, '1', 'F', 'NFE', 9471 FROM generate_series(1, 1000) i WHERE i % 2 = 0;"
    "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, chave_acesso, tipo_documento, sequencial_nota) "
    "SELECT 5110000 + i, 'A', 1, '41261211222333000181550010' || lpad((5110000 + i)::text, 8, '0') || '1000000000', i % 2, "
    "CASE WHEN i % 2 = 0 THEN 5110000 + i END FROM generate_series(1, 1000) i;"
    "ANALYZE;";

std::string chave(int i) {
    char b[64];
    std::snprintf(b, sizeof b, "41261211222333000181550010%08d1000000000", 5110000 + i);
    return b;
}

// The least the same rows need: one insert from the keys' array, each looked up by company and
// key, and the kind of the last found.
const char kInsereCru[] =
    "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
    "nota_entrada_relacionada, nota_saida_relacionada, chave_acesso, modelo) "
    "SELECT nextval('velmo_mat.sq_nota_entrada_documentos'), CAST(:NOTA AS numeric), CASE WHEN e.tipo_documento = 1 THEN 'S' ELSE 'E' END, "
    "CASE WHEN e.tipo_documento <> 1 THEN e.sequencial_nota END, CASE WHEN e.tipo_documento = 1 THEN e.sequencial_nota END, k.chave, 'NFE' "
    "FROM unnest(CAST(:CHAVES AS varchar[])) WITH ORDINALITY AS k (chave, ordem) "
    "JOIN velmo_nfe.nota_fiscal e ON e.chave_acesso = k.chave AND e.codigo_empresa = 1 ORDER BY k.ordem";
const char kTipoCru[] =
    "UPDATE velmo_mat.nota_entrada SET tipo_documentos_relacionados = 'NS' WHERE sequencial_nota_entrada = CAST(:NOTA AS numeric)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_documentos_v3", kQuem, kFixture, 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::Bare b(cru, kQuem);
    b.prepare("insere", kInsereCru);
    b.prepare("tipo", kTipoCru);
    double pior = 0, primeiro = 0;
    for (int n : {10, 1000}) {
        auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
        t->CodigoEmpresa = 1;
        t->q_CategoriaEntrada->Close();
        t->q_CategoriaEntrada->SetSql(QString::fromUtf8(purchase::Q_CategoriaEntradaV3_SQL));
        t->q_CategoriaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(5110);
        t->q_CategoriaEntrada->Open();
        auto& r = *t->RxMemoryDocRelacionados;
        std::string chaves = "{";
        for (int i = 1; i <= n; ++i) {
            r.Append();
            r.FieldByName(QStringLiteral("chaveacesso")).SetValue(QString::fromStdString(chave(i)));
            r.FieldByName(QStringLiteral("Mod")).SetValue(QStringLiteral("55"));
            r.Post();
            chaves += (i > 1 ? "," : "") + chave(i);
        }
        chaves += '}';
        const int vezes = n > 100 ? 5 : 50;
        long long comandos = 0;
        Clock::duration passe{};
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            t->GravaDocumentosRelacionados(5110);
            passe += Clock::now() - t0;
            comandos += db.log().count() - antes;
            db.exec(QStringLiteral("DELETE FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 5110"));
        }
        const auto c0 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            PQclear(b.query("insere", {{"NOTA", "5110"}, {"CHAVES", chaves}}));
            PQclear(b.query("tipo", {{"NOTA", "5110"}}));
            bench::mustRun(cru, "DELETE FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 5110", kQuem);
        }
        const double puro = bench::seconds(c0, Clock::now()) * 1000 / vezes;
        const double nosso = std::chrono::duration<double, std::milli>(passe).count() / vezes;
        std::printf("%s: %d related documents: ours %.4f ms per document (%.1f statements a save, %.4f per document), "
                    "bare %.4f ms per document (%.2fx)\n",
                    kQuem, n, nosso / n, double(comandos) / vezes, double(comandos) / vezes / n, puro / n, nosso / puro);
        pior = std::max(pior, nosso / puro);
        if (n == 10) primeiro = nosso / n;
        else std::printf("%s: per document, 1,000 against 10: %.2fx\n", kQuem, (nosso / n) / primeiro);
        t->Free();
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare insert from the keys' array and the kind set, the worse of 10 and 1,000 documents)\n", pior);
    return 0;
}
