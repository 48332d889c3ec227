// The marks of a purchase note's items ("Marcar Todos" / "Desmarcar Todos") on notes of 10 and of
// 1,000 items: every row of the item list edited and posted in the list's cache, the current row
// kept, the grid shown again once. Prints, for each, the time per run beside a bare loop over the
// same rows of a plain cached query (edit, set, post) shown once in a grid of the same columns,
// and the statements a run sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: no statement per run; time per run at most 3 times the bare loop's, flat from 10 to 1,000.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 2591 (10 items) and 2592 (1,000 items) of company 1, copies of the demo's open note.
    bench::Biblioteca b("velmo_bench_purchase_note_marks", "purchase_note_marks", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 2501, 2501, 'A', 'M', 2501 FROM (VALUES (2591), (2592)) v(k);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, valor_total)
SELECT 2590000 + g, CASE WHEN g <= 10 THEN 2591 ELSE 2592 END, '25002', 2501, 1, 10 FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    auto* modulo = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    auto& tela = *modulo->Detalhe();
    platform::db::Query& itens = *tela.Q_Item_Entrada;

    std::string linha;
    long long enviados[2] = {0, 0};
    double razoes[2] = {0, 0};
    int i = 0, falhas = 0;
    for (const auto& [nota, n] : {std::pair{2591LL, 10}, std::pair{2592LL, 1000}}) {
        itens.Close();
        itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        itens.Open();
        platform::db::Query bare(nullptr);
        bare.SetSql(QString::fromUtf8(purchase::Q_Item_Entrada_SQL));
        bare.CachedUpdates = true;
        bare.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        bare.Open();
        platform::ui::DataSource fonte(nullptr, QString(), &bare);
        platform::ui::DBGrid grade(nullptr, QString(), &fonte);
        for (const auto& banda : tela.view_ItensEntrada->Bands()) grade.AddBand(banda);
        for (const auto& c : tela.view_ItensEntrada->Columns()) grade.AddColumn(c);
        if (itens.RecordCount() != n || bare.RecordCount() != n) ++falhas;
        itens.SetRecNo(n / 2);
        const int vezes = n == 10 ? 2000 : 20;
        double sOurs = 0, sBare = 0;
        for (int v = 0; v < vezes; ++v) {
            const int marca = v % 2 == 0 ? 1 : 0;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            tela.MarcaItensEntrada(marca);
            auto t1 = Clock::now();
            enviados[i] = db.log().count() - antes;
            sOurs += bench::seconds(t0, t1);
            if (itens.RecNo() != n / 2 || itens.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != marca) ++falhas;

            auto t2 = Clock::now();
            bare.DisableControls();
            for (bare.First(); !bare.Eof(); bare.Next()) {
                bare.Edit();
                bare.FieldByName(QStringLiteral("SELECIONADO")).SetValue(marca);
                bare.Post();
            }
            bare.EnableControls();
            auto t3 = Clock::now();
            sBare += bench::seconds(t2, t3);
        }
        const double msOurs = sOurs * 1000 / vezes, msBare = sBare * 1000 / vezes;
        razoes[i] = msBare > 0 ? msOurs / msBare : 0;
        std::printf("%4d items: marks %.3f ms, bare loop %.3f ms, %lld statements per run\n", n, msOurs, msBare, enviados[i]);
        char buf[220];
        std::snprintf(buf, sizeof buf, "ratio %.2f (ours/bare per run over 1,000 items: %.3f ms / %.3f ms; %.2f over 10), %lld statements per run",
                      razoes[i], msOurs, msBare, razoes[0], enviados[i]);
        linha = buf;
        ++i;
    }
    modulo->Free();
    if (enviados[0] != 0 || enviados[1] != 0) ++falhas;
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
