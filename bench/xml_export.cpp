// The supplier-XML export of purchase notes at 10 and at 1,000 ticked notes of one company and
// day: the export screen's list read, every row ticked and "&Exportar" writing each note's XML into
// the company's month folder, in ms per file, beside a bare reference doing the same work with
// libpq and QFile: the company's folder and CNPJ read, one SELECT of the keys and XML texts, the
// folder made, each file written. Each side takes its best run.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare reference, and flat from 10 to 1,000 notes.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_ExportarXml.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "xml_export";

std::string notas(int n) {
    return "DELETE FROM velmo_fis.mde_xmlnfe WHERE chave LIKE '4126129999%';"
           "DELETE FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada >= 7000000;"
           "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
           "data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_indice, codigo_modelo_documento, "
           "total_produtos, valor_total, tipo_frete, conferida, importada, tipo_documentos_relacionados, chave_acesso) "
           "SELECT 7000000 + i, 1, 7000000 + i, '1', 'NFe', date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()), "
           "2501, 2701, 'A', 'M', 1, '55', 100, 100, 'C', 'N', 1, 'NE', '4126129999' || lpad(CAST(i AS text), 34, '0') "
           "FROM generate_series(1, " + std::to_string(n) + ") i;"
           "INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) "
           "SELECT nextval('velmo_fis.sq_mde_xmlnfe'), n.chave_acesso, convert_to(repeat('<nfeProc>' || n.chave_acesso || '</nfeProc>', 40), 'UTF8') "
           "FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada >= 7000000";
}

double nossa(const QString& base, int n) {
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript ativo(script);
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja exportar"), int(platform::ui::mrYes));
    script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Arquivos exportados"), int(platform::ui::IDOK));
    // The screen made before the clock starts: the bare side has none to make.
    auto* tela = platform::ui::Form::Create<purchase::TF_Nota_Entrada_ExportarXml>(nullptr);
    tela->EmpresaNavegador = 1;
    const auto t0 = Clock::now();
    tela->AtualizaDados();
    tela->b_SelecionarTodos->Click();
    try {
        tela->B_Grava->Click();
    } catch (const std::exception&) {
        for (const auto& d : script.shown) std::fprintf(stderr, "%s: %s\n", kQuem, d.text.toUtf8().constData());
        std::exit(1);
    }
    const double ms = bench::ms(t0, Clock::now());
    tela->Free();
    if (!script.Done()) std::fprintf(stderr, "%s: the export did not end with its success message\n", kQuem);
    if (QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) std::fprintf(stderr, "%s: nothing was written\n", kQuem);
    return ms / n;
}

double nua(PGconn* c, const QString& pasta, int n) {
    const auto t0 = Clock::now();
    // The company's folder and CNPJ, as the export needs them too.
    PQclear(PQexec(c, "SELECT p.caminho_base, e.cgc FROM velmo_fis.empresa e LEFT JOIN velmo_fis.parametro_livros p "
                      "ON p.codigo_empresa = e.codigo_empresa WHERE e.codigo_empresa = 1"));
    PGresult* r = PQexecParams(c,
                               "SELECT n.chave_acesso, x.arquivo_xml, to_char(n.data_entrada, 'YYYY-MM') FROM velmo_mat.nota_entrada n "
                               "JOIN velmo_fis.mde_xmlnfe x ON x.chave = n.chave_acesso WHERE n.codigo_empresa = 1 "
                               "AND n.data_entrada = date_trunc('day', velmo.sysdate()) AND n.sequencial_nota_entrada >= 7000000",
                               0, nullptr, nullptr, nullptr, nullptr, 1);
    for (int i = 0; i < PQntuples(r); ++i) {
        const QString dir = pasta + QStringLiteral("/12345678000195/") + QString::fromUtf8(PQgetvalue(r, i, 2), PQgetlength(r, i, 2));
        QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("/NF") + QString::fromUtf8(PQgetvalue(r, i, 0), PQgetlength(r, i, 0)) + QStringLiteral(".xml"));
        if (!f.exists() && f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) f.write(PQgetvalue(r, i, 1), PQgetlength(r, i, 1));
    }
    PQclear(r);
    return bench::ms(t0, Clock::now()) / n;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir pasta;
    const QString base = pasta.path() + QStringLiteral("/nossa"), nuaBase = pasta.path() + QStringLiteral("/nua");
    bench::Biblioteca lib("velmo_bench_xml_export", kQuem,
                          bench::visibilidade({}) +
                              "INSERT INTO velmo_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1, '" + base.toStdString() +
                              "') ON CONFLICT (codigo_empresa) DO UPDATE SET caminho_base = EXCLUDED.caminho_base",
                          1);
    double razao = 0, razao10 = 0;
    for (int n : {10, 1000}) {
        bench::run(lib.conn, notas(n), kQuem);
        // Each side's best of a few runs: the first run of either pays the session's first reads
        // of the tables, which the other side then finds done.
        const int vezes = n == 10 ? 10 : 3;
        double a = 0, b = 0;
        for (int v = 0; v < vezes; ++v) {
            QDir(base).removeRecursively();
            QDir(nuaBase).removeRecursively();
            const double x = nossa(base, n);
            const double y = nua(lib.conn, nuaBase, n);
            if (v == 0 || x < a) a = x;
            if (v == 0 || y < b) b = y;
        }
        std::printf("%s: %d ticked notes: %.3f ms per file, bare %.3f ms (best of %d)\n", kQuem, n, a, b, vezes);
        (n == 10 ? razao10 : razao) = a / b;
    }
    std::printf("%s: ratio %.2f (ours/bare list, tick and write, 1,000 notes; %.2f at 10)\n", kQuem, razao, razao10);
    return 0;
}
